#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// Stands at the server's port and hands each connection, as it comes, to a thread that serves it. Up to as many
/// threads as there are cores are started as connections come; past them a connection waits for a thread that has
/// finished its own, since more threads would mostly fight the others, the clients and the database's processes for the
/// cores, but for a moment only: one that waits longer gets a thread of its own, so that a slow connection holds up no
/// other for long. A thread that has finished its connection waits for the next, since starting a thread costs more
/// than most requests. A connection that has had no answer `patience` after it was accepted is shut, so that clients
/// who send their requests a byte at a time hold the server's threads no longer than that, and a request of a client
/// who does not dawdle is answered within a moment however many do. It knows nothing of HTTP or TLS: the server says
/// when its answer begins.
///
/// Beyond `most` connections at once, a new one is closed as soon as it comes.
class Doorman {
    class Hall;

public:
    /// One connection, while a thread serves it.
    class Visit {
    public:
        int Socket() const { return socket; }
        /// The answer has begun: from now on the connection is the server's to end.
        void Answering();

    private:
        friend class Hall;
        Visit(Hall& hall, std::uint64_t id, int socket) : hall(hall), id(id), socket(socket) {}

        Hall& hall;
        std::uint64_t id;
        int socket;
        bool answering = false;
    };

    struct Options {
        std::string host;
        /// 0 takes any free port.
        int port = 0;
        std::chrono::milliseconds patience{10'000};
        int most = 256;
        /// Serves one connection. The doorman closes its socket after.
        std::function<void(Visit&)> serve;
    };

    /// Listens at once. Throws, with a message for the operator, if it cannot.
    explicit Doorman(Options options);
    /// Stops taking connections, shuts those that have had no answer and waits for the rest to be served.
    ~Doorman();

    /// The port actually taken.
    int Port() const;

    /// As many connections as the process's limit of open files allows, with room for the server's own.
    static int MostConnectionsThatFit();

private:
    std::unique_ptr<Hall> hall;
};

}  // namespace server
