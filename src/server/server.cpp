#include "server/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/cipher/cipher.h"
#include "engine/url/origin.h"
#include "server/doorman.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr int kBacklog = 1024;
constexpr int kIdleSeconds = 5;

/// A thread for each connection, so that a slow one holds up no other. The doorman bounds how many there are. A
/// thread that has finished its connection waits for the next, since starting a thread costs more than most requests.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
        // Every task waiting has a thread waiting for it, or is given a new one.
        if (tasks.size() > idle)
            workers.emplace_back([this] { Work(); });
        else
            woken.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        woken.notify_all();
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
            woken.wait(lock, [this] { return stopping || !tasks.empty(); });
            --idle;
            if (tasks.empty()) return;
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> tasks;
    std::size_t idle = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};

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

std::unique_ptr<httplib::Server> NewHttpServer(const ServerOptions& options) {
    if (options.certificate.empty() && options.privateKey.empty()) {
        if (!engine::IsLoopback(options.host))
            throw std::runtime_error("Beyond loopback the server insists on HTTPS: give it a certificate and a key");
        return std::make_unique<httplib::Server>();
    }
    auto secure = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!secure->is_valid())
        throw std::runtime_error("The certificate or its key cannot be read, or they do not match");
    SSL_CTX_set_min_proto_version(secure->ssl_context(), TLS1_2_VERSION);
    return secure;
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
        : http(NewHttpServer(options)),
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
        Bind(options);
        thread = std::thread([this] {
            http->listen_after_bind();
            ended = true;
        });
    }

    ~Listener() {
        // A stop that comes before the listening has begun would be lost.
        while (!http->is_running() && !ended) std::this_thread::yield();
        http->stop();
        thread.join();
    }

    std::string address;

private:
    void Configure() {
        http->new_task_queue = [] { return new ThreadPerConnection(); };
        // One request a connection: an idle client holds no thread, and a refused body is never read as a request.
        http->set_keep_alive_max_count(1);
        http->set_keep_alive_timeout(kIdleSeconds);
        http->set_read_timeout(kIdleSeconds);
        http->set_tcp_nodelay(true);
        http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Refusal> refusal = Screen(request);
            if (refusal) Refuse(response, *refusal);
            return refusal ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
        });
        if (!downloads.empty())
            http->Get(std::string(kContentFolder) + "(.+)",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          ServeContent(request.matches[1], response);
                      });
        // The opponent search asks for names with a plain GET.
        http->Get(std::string(kOnlineRandomNamesPath), [this](const httplib::Request&, httplib::Response& response) {
            Answer(std::string(kOnlineRandomNamesPath), nullptr, response);
        });
        http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) { Answer(request.path, &reader, response); });
    }

    void Bind(const ServerOptions& options) {
        // The library's own options would let a second server share the port unnoticed.
        http->set_socket_options([this](socket_t created) {
            const int on = 1;
            setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket = created;
        });
        // The server itself answers only the doorman, which alone listens where clients reach it.
        const int innerPort = http->bind_to_any_port("127.0.0.1");
        if (innerPort < 0) throw std::runtime_error("Cannot listen on loopback");
        // The library queues only five connections; a burst of clients would wait a second for their retry.
        listen(socket, kBacklog);
        doorman = std::make_unique<Doorman>(Doorman::Options{.host = options.host,
                                                             .port = options.port,
                                                             .innerPort = innerPort,
                                                             .patience = options.patience,
                                                             .most = Doorman::MostConnectionsThatFit()});

        const bool bracketed = options.host.find(':') != std::string::npos;
        address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                              bracketed ? "[" + options.host + "]" : options.host, doorman->Port());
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

    std::unique_ptr<httplib::Server> http;
    std::filesystem::path downloads;
    PlayerDatabase database;
    std::unique_ptr<OnlineStore> onlineStore;
    OnlineContext online;
    Endpoints endpoints;
    socket_t socket = INVALID_SOCKET;
    std::atomic<bool> ended = false;
    std::thread thread;
    std::unique_ptr<Doorman> doorman;
};

Server::Server(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return listener->address;
}

}  // namespace server
