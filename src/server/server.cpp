#include "server/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/url/origin.h"
#include "server/endpoints.h"

namespace server {
namespace {

constexpr int kBacklog = 1024;
constexpr int kIdleSeconds = 5;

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
    explicit Listener(const ServerOptions& options) : http(NewHttpServer(options)), database(options.data) {
        AddCloudSave(endpoints, database);
        AddDeveloperMode(endpoints, database);
        AddOnline(endpoints);
        AddSeasonPass(endpoints);
        Configure(options.threads);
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
    void Configure(int threads) {
        http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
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
        http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) { Answer(request.path, reader, response); });
    }

    void Bind(const ServerOptions& options) {
        // The library's own options would let a second server share the port unnoticed.
        http->set_socket_options([this](socket_t created) {
            const int on = 1;
            setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket = created;
        });
        int port = options.port;
        if (port == 0)
            port = http->bind_to_any_port(options.host);
        else if (!http->bind_to_port(options.host, port))
            port = -1;
        if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
        // The library queues only five connections; a burst of clients would wait a second for their retry.
        listen(socket, kBacklog);

        const bool bracketed = options.host.find(':') != std::string::npos;
        address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                              bracketed ? "[" + options.host + "]" : options.host, port);
    }

    /// What can be refused before a byte of the body is read.
    std::optional<Refusal> Screen(const httplib::Request& request) const {
        if (!endpoints.contains(request.path)) return Refusal(Status::NotFound, "no such endpoint");
        if (request.method != "POST") return Refusal(Status::MethodNotAllowed, "endpoints take posts only");
        if (!request.get_header_value("Content-Type").starts_with(engine::kFormContentType))
            return Refusal(Status::UnsupportedType, "the body must be a URL-encoded form");
        return std::nullopt;
    }

    void Answer(const std::string& path, const httplib::ContentReader& reader, httplib::Response& response) const {
        try {
            const std::string reply = endpoints.at(path)(Request(ReadBody(reader)));
            response.set_content(reply, reply.starts_with('[') ? "application/json" : "text/plain");
        } catch (const Refusal& refusal) {
            Refuse(response, refusal);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The backend failed at {}: {}\n", path, error.what());
            Refuse(response, Refusal(Status::InternalError, "the request could not be carried out"));
        }
    }

    std::unique_ptr<httplib::Server> http;
    PlayerDatabase database;
    Endpoints endpoints;
    socket_t socket = INVALID_SOCKET;
    std::atomic<bool> ended = false;
    std::thread thread;
};

Server::Server(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return listener->address;
}

}  // namespace server
