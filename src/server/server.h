#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free port.
    std::filesystem::path data;
    /// PEM files. With them the server speaks HTTPS; without them it listens on loopback only.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// How long a client has to send its whole request before its connection is dropped.
    std::chrono::milliseconds patience{10'000};
    /// The newest version of the game, which alone may play online. Empty: the version of this server.
    std::string gameVersion;
    /// The content that games download, served to GET requests under "/content/". Empty serves none.
    std::filesystem::path downloads;
    /// Where the online accounts live: empty for SQLite in `data`, or a "postgresql://" address.
    std::string database;
    /// Seconds that the online clock runs ahead of the system's, so that a test can cross the ladders' closings.
    std::int64_t clockAhead = 0;
};

/// The backend. It answers on threads of its own from construction to destruction.
class Server {
public:
    /// Throws, with a message for the operator, if it cannot serve as asked.
    explicit Server(const ServerOptions& options);
    /// Finishes the requests under way.
    ~Server();

    /// "http://host:port" or "https://host:port", with the port actually taken.
    const std::string& Address() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

}  // namespace server
