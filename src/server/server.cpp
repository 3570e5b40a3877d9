#include "server/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

#include "engine/cipher/cipher.h"
#include "engine/url/origin.h"
#include "server/doorman.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr int kIdleSeconds = 5;
/// How long a client that goes on sending after its answer is read from before the connection is closed.
constexpr int kLingerSeconds = 2;

/// The HTTP library's parsing and routing, on connections that the doorman hands over.
class Router final : public httplib::Server {
public:
    /// One request, answered with "Connection: close".
    void Serve(httplib::Stream& stream) {
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
};

/// Waits until the socket is ready, for at most the idle time.
bool Ready(int socket, short events) {
    pollfd waiting{socket, events, 0};
    int ready = 0;
    do ready = poll(&waiting, 1, kIdleSeconds * 1000);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

/// A connection as the HTTP library reads and writes it, in the clear or through TLS. The answer is sent in as few
/// writes as fit, and its first byte tells the doorman that the server has answered.
class Conversation final : public httplib::Stream {
public:
    Conversation(Doorman::Visit& visit, SSL* tls) : visit(visit), fd(visit.Socket()), tls(tls) {}

    bool is_readable() const override { return offset < filled || (tls && SSL_pending(tls) > 0); }
    bool is_writable() const override { return Ready(fd, POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        if (offset == filled) {
            const ssize_t got = Receive();
            if (got <= 0) return got;
            offset = 0;
            filled = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, filled - offset);
        std::memcpy(bytes, incoming.data() + offset, count);
        offset += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        visit.Answering();
        outgoing.append(bytes, size);
        if (outgoing.size() >= kWholeWrite && !Flush()) return -1;
        return static_cast<ssize_t>(size);
    }

    /// Sends what is left of the answer. False if the client has gone.
    bool Flush() {
        std::string_view left = outgoing;
        while (!left.empty()) {
            const ssize_t sent =
                tls ? SSL_write(tls, left.data(), static_cast<int>(std::min<std::size_t>(left.size(), INT_MAX)))
                    : send(fd, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent <= 0 && !tls && errno == EINTR) continue;
            if (sent <= 0) return false;
            left.remove_prefix(static_cast<std::size_t>(sent));
        }
        outgoing.clear();
        return true;
    }

    // The server keeps no addresses of its clients.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return fd; }

private:
    static constexpr std::size_t kWholeWrite = 64 << 10;

    ssize_t Receive() {
        if (!(tls && SSL_pending(tls) > 0) && !Ready(fd, POLLIN)) return -1;
        if (tls) return SSL_read(tls, incoming.data(), static_cast<int>(incoming.size()));
        ssize_t got = 0;
        do got = recv(fd, incoming.data(), incoming.size(), 0);
        while (got < 0 && errno == EINTR);
        return got;
    }

    Doorman::Visit& visit;
    int fd;
    SSL* tls;
    std::array<char, 4096> incoming;
    std::size_t offset = 0, filled = 0;
    std::string outgoing;
};

/// Reads and drops what the client still sends after its answer, for a moment, so that closing with bytes unread does
/// not reset the connection and lose the answer on its way, such as a refusal of a body too long.
void Linger(int socket) {
    std::array<char, 4096> bytes;
    if (recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0) return;
    shutdown(socket, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kLingerSeconds);
    while (std::chrono::steady_clock::now() < until) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kLingerSeconds * 1000) <= 0 || recv(socket, bytes.data(), bytes.size(), 0) <= 0) return;
    }
}

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext NewTlsContext(const ServerOptions& options) {
    if (options.certificate.empty() && options.privateKey.empty()) {
        if (!engine::IsLoopback(options.host))
            throw std::runtime_error("Beyond loopback the server insists on HTTPS: give it a certificate and a key");
        return {nullptr, SSL_CTX_free};
    }
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context) throw std::runtime_error("Cannot set up TLS");
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
    if (SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        throw std::runtime_error("The certificate or its key cannot be read, or they do not match");
    return context;
}

/// The media type without its parameters, such as "; charset=UTF-8", in lower case.
std::string MediaType(std::string_view header) {
    std::string_view type = header.substr(0, header.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
    while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
    std::string lower(type);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Two lengths that disagree let a proxy in front and this server read different requests from the same bytes.
bool HasLengthsThatDisagree(const httplib::Request& request) {
    const std::size_t count = request.get_header_value_count("Content-Length");
    for (std::size_t i = 1; i < count; ++i)
        if (request.get_header_value("Content-Length", i) != request.get_header_value("Content-Length", 0)) return true;
    return false;
}

/// The secret from which the online keys are derived. Every server that shares a database must be given the same file.
std::string KeySecret(const std::filesystem::path& data) {
    const std::filesystem::path file = data / "online-key-secret";
    std::filesystem::create_directories(data);
    if (!std::filesystem::exists(file)) {
        const std::filesystem::path fresh = data / "online-key-secret.new";
        {
            std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
            out << engine::ToHex(engine::SecureRandomBytes(32));
            if (!out.flush()) throw std::runtime_error("Cannot write the online key secret in the data folder");
        }
        std::filesystem::permissions(fresh, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::rename(fresh, file);
    }
    std::ifstream in(file, std::ios::binary);
    std::string secret((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (secret.size() < 32) throw std::runtime_error("The online key secret in the data folder is too short");
    return secret;
}

void Refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = static_cast<int>(refusal.status);
    response.set_content(fmt::format("Error: {}", refusal.what()), "text/plain");
}

/// Counts the bytes as they arrive, so that the bound also holds for chunked and compressed bodies.
std::string ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    const bool whole = reader([&](const char* bytes, std::size_t count) {
        tooLarge = body.size() + count > kMaxBodyBytes;
        if (!tooLarge) body.append(bytes, count);
        return !tooLarge;
    });
    if (tooLarge) throw Refusal(Status::TooLarge, fmt::format("the body is longer than {} bytes", kMaxBodyBytes));
    if (!whole) throw Refusal(Status::BadRequest, "the body is incomplete");
    return body;
}

}  // namespace

class Server::Listener {
public:
    explicit Listener(const ServerOptions& options)
        : tls(NewTlsContext(options)),
          downloads(options.downloads),
          database(options.data),
          onlineStore(OpenOnlineStore(options.database, options.data)),
          online{*onlineStore, KeySecret(options.data)} {
        if (options.clockAhead != 0)
            online.clock = [ahead = options.clockAhead] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count() +
                       ahead;
            };
        AddAnalytics(endpoints, database);
        AddCloudSave(endpoints, database, online);
        AddDeveloperMode(endpoints, database);
        AddDeviceSync(endpoints, database);
        AddOnline(endpoints, online);
        AddOnlineResults(endpoints, online);
        AddPromotion(endpoints, database);
        AddReferrals(endpoints, database);
        AddSeasonPass(endpoints, database);
        AddVersion(endpoints, options.gameVersion.empty() ? RINGCRAFT_VERSION : options.gameVersion);
        Configure();
        Open(options);
    }

    std::string address;

private:
    void Configure() {
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Refusal> refusal = Screen(request);
            if (refusal) Refuse(response, *refusal);
            return refusal ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
        });
        if (!downloads.empty())
            http.Get(std::string(kContentFolder) + "(.+)",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         ServeContent(request.matches[1], response);
                     });
        // The opponent search asks for names with a plain GET.
        http.Get(std::string(kOnlineRandomNamesPath), [this](const httplib::Request&, httplib::Response& response) {
            Answer(std::string(kOnlineRandomNamesPath), nullptr, response);
        });
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { Answer(request.path, &reader, response); });
    }

    void Open(const ServerOptions& options) {
        doorman = std::make_unique<Doorman>(Doorman::Options{.host = options.host,
                                                             .port = options.port,
                                                             .patience = options.patience,
                                                             .most = Doorman::MostConnectionsThatFit(),
                                                             .serve = [this](Doorman::Visit& visit) { Serve(visit); }});
        const bool bracketed = options.host.find(':') != std::string::npos;
        address = fmt::format("{}://{}:{}", tls ? "https" : "http", bracketed ? "[" + options.host + "]" : options.host,
                              doorman->Port());
    }

    /// One request a connection: an idle client holds no thread, and a refused body is never read as a request.
    void Serve(Doorman::Visit& visit) {
        const std::unique_ptr<SSL, decltype(&SSL_free)> session(tls ? SSL_new(tls.get()) : nullptr, SSL_free);
        if (tls && (!session || SSL_set_fd(session.get(), visit.Socket()) != 1 || SSL_accept(session.get()) != 1))
            return;
        Conversation conversation(visit, session.get());
        http.Serve(conversation);
        if (!conversation.Flush()) return;
        if (session) SSL_shutdown(session.get());
        Linger(visit.Socket());
    }

    void ServeContent(const std::string& path, httplib::Response& response) const {
        try {
            response.set_content(ContentFile(downloads, path), "application/octet-stream");
        } catch (const Refusal& refusal) {
            Refuse(response, refusal);
        }
    }

    /// What can be refused before a byte of the body is read.
    std::optional<Refusal> Screen(const httplib::Request& request) const {
        if (request.method == "GET" && request.path.starts_with(kContentFolder) && !downloads.empty())
            return std::nullopt;
        if (!endpoints.contains(request.path)) return Refusal(Status::NotFound, "no such endpoint");
        if (request.method == "GET" && request.path == kOnlineRandomNamesPath) return std::nullopt;
        if (request.method != "POST") return Refusal(Status::MethodNotAllowed, "endpoints take posts only");
        if (HasLengthsThatDisagree(request))
            return Refusal(Status::BadRequest, "the request has two Content-Length headers that disagree");
        if (MediaType(request.get_header_value("Content-Type")) != engine::kFormContentType)
            return Refusal(Status::UnsupportedType, "the body must be a URL-encoded form");
        return std::nullopt;
    }

    /// `reader` is null for a GET, which has no body.
    void Answer(const std::string& path, const httplib::ContentReader* reader, httplib::Response& response) const {
        try {
            const std::string reply = endpoints.at(path)(Request(reader ? ReadBody(*reader) : std::string()));
            response.set_content(reply,
                                 reply.starts_with('[') || reply.starts_with('{') ? "application/json" : "text/plain");
        } catch (const Refusal& refusal) {
            Refuse(response, refusal);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The backend failed at {}: {}\n", path, error.what());
            Refuse(response, Refusal(Status::InternalError, "the request could not be carried out"));
        }
    }

    TlsContext tls;
    Router http;
    std::filesystem::path downloads;
    PlayerDatabase database;
    std::unique_ptr<OnlineStore> onlineStore;
    OnlineContext online;
    Endpoints endpoints;
    /// Last, so that its threads have stopped before what they use goes.
    std::unique_ptr<Doorman> doorman;
};

Server::Server(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return listener->address;
}

}  // namespace server
