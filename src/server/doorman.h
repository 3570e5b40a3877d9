#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {

/// Stands at the server's port and relays each connection, byte for byte, to the HTTP server behind it on loopback.
/// A connection that has had no answer `patience` after it was accepted is dropped, so that clients who send their
/// requests a byte at a time hold the server's threads no longer than that, and a request of a client who does not
/// dawdle is answered at once however many do. It knows nothing of HTTP or TLS: an answer is any byte from behind.
///
/// A few threads relay the connections, each its share. Beyond `most` connections at once, a new one is closed as soon
/// as it comes.
class Doorman {
public:
    struct Options {
        std::string host;
        /// 0 takes any free port.
        int port = 0;
        /// Where the HTTP server listens, on 127.0.0.1.
        int innerPort = 0;
        std::chrono::milliseconds patience{10'000};
        int most = 256;
    };

    /// Listens at once. Throws, with a message for the operator, if it cannot.
    explicit Doorman(const Options& options);
    /// Drops every connection under way.
    ~Doorman();

    /// The port actually taken.
    int Port() const;

    /// As many connections as the process's limit of open files allows, with room for the server's own.
    static int MostConnectionsThatFit();

private:
    class Relay;
    std::unique_ptr<Relay> relay;
};

}  // namespace server
