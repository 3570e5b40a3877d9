#include "server/doorman.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// What waits in either direction before the relay stops reading from that side.
constexpr std::size_t kBufferBytes = 64 << 10;
constexpr int kBacklog = 1024;
/// The files that a server keeps open besides its connections: its database, its log, its listeners.
constexpr int kFilesOfItsOwn = 64;
/// A client's socket, the relay's socket to the server and the server's end of it.
constexpr int kFilesPerConnection = 3;
constexpr int kLongestWaitMs = 1000;
constexpr std::uint64_t kDoorKey = ~std::uint64_t{0};
constexpr std::uint64_t kStopKey = kDoorKey - 1;
/// Threads that relay connections; each takes about a core under load.
constexpr int kMostLoops = 4;

class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd(fd) {}
    Socket(Socket&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ENOTCONN;
}

Socket Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            Socket door(socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            const int on = 1;
            // Lets a restarted server take its port at once, but not share it with a second one.
            if (door) setsockopt(door.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (door && bind(door.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
                listen(door.Get(), kBacklog) == 0)
                return door;
        }
    }
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
}

Socket ConnectInward(int port) {
    Socket inner(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!inner) return inner;
    if (connect(inner.Get(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) return {};
    return inner;
}

void Undelayed(const Socket& socket) {
    const int on = 1;
    setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

/// Reads what has come, as far as `into` has room. False on an error.
bool Receive(const Socket& from, std::string& into, bool& ended, bool& heard) {
    std::array<char, 16 << 10> bytes;
    while (!ended && into.size() < kBufferBytes) {
        const ssize_t got = recv(from.Get(), bytes.data(), std::min(bytes.size(), kBufferBytes - into.size()), 0);
        if (got == 0) ended = true;
        if (got <= 0) return got == 0 || WouldBlock();
        into.append(bytes.data(), static_cast<std::size_t>(got));
        heard = true;
    }
    return true;
}

/// Writes what it can of `from`. False on an error.
bool Send(const Socket& to, std::string& from) {
    while (!from.empty()) {
        const ssize_t sent = send(to.Get(), from.data(), from.size(), MSG_NOSIGNAL);
        if (sent < 0) return WouldBlock();
        from.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

/// One thread's share of the connections: it accepts some of them and relays them to the end.
class Loop {
public:
    Loop(const Doorman::Options& options, const Socket& door, const Socket& stop, std::atomic<int>& open)
        : options(options), door(door), open(open), events(epoll_create1(EPOLL_CLOEXEC)) {
        if (!events) throw std::runtime_error("Cannot watch the server's connections");
        // Each connection wakes one loop only.
        Watch(door, kDoorKey, EPOLLIN | EPOLLEXCLUSIVE, EPOLL_CTL_ADD);
        Watch(stop, kStopKey, EPOLLIN, EPOLL_CTL_ADD);
        thread = std::thread([this] { Run(); });
    }

    ~Loop() {
        thread.join();
        open -= static_cast<int>(connections.size());
    }

private:
    struct Connection {
        Socket client, server;
        /// Bytes read from one side that the other has yet to take.
        std::string toServer, toClient;
        bool clientEnded = false, serverEnded = false, serverTold = false;
        bool answered = false;
        Clock::time_point deadline;
    };
    using Entry = std::unordered_map<std::uint64_t, Connection>::iterator;

    void Run() {
        std::array<epoll_event, 64> ready;
        for (;;) {
            const int count = epoll_wait(events.Get(), ready.data(), ready.size(), MillisecondsToNextDeadline());
            for (int i = 0; i < count; ++i) {
                const std::uint64_t key = ready[i].data.u64;
                if (key == kStopKey) return;
                if (key == kDoorKey) {
                    Admit();
                } else if (const auto found = connections.find(key >> 1); found != connections.end()) {
                    Pump(found);
                }
            }
            DropTheSlow();
        }
    }

    void Admit() {
        for (;;) {
            Socket client(accept4(door.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!client) return;
            if (open >= options.most) continue;
            Socket server = ConnectInward(options.innerPort);
            if (!server) continue;
            Undelayed(client);
            Undelayed(server);
            const std::uint64_t id = nextId++;
            Connection& connection = connections[id];
            ++open;
            connection.client = std::move(client);
            connection.server = std::move(server);
            connection.deadline = Clock::now() + options.patience;
            Watch(connection.client, id << 1, EPOLLIN, EPOLL_CTL_ADD);
            Watch(connection.server, id << 1 | 1, EPOLLIN, EPOLL_CTL_ADD);
        }
    }

    void Pump(Entry entry) {
        const std::uint64_t id = entry->first;
        Connection& c = entry->second;
        bool clientSpoke = false;
        const bool sound = Receive(c.client, c.toServer, c.clientEnded, clientSpoke) &&
                           Receive(c.server, c.toClient, c.serverEnded, c.answered) && Send(c.server, c.toServer) &&
                           Send(c.client, c.toClient);
        if (sound && c.clientEnded && c.toServer.empty() && !std::exchange(c.serverTold, true))
            shutdown(c.server.Get(), SHUT_WR);
        if (!sound || (c.serverEnded && c.toClient.empty())) {
            Drop(entry);
            return;
        }
        Watch(c.client, id << 1, Interest(!c.clientEnded && c.toServer.size() < kBufferBytes, !c.toClient.empty()),
              EPOLL_CTL_MOD);
        Watch(c.server, id << 1 | 1, Interest(!c.serverEnded && c.toClient.size() < kBufferBytes, !c.toServer.empty()),
              EPOLL_CTL_MOD);
    }

    void Drop(Entry entry) {
        connections.erase(entry);
        --open;
    }

    void DropTheSlow() {
        const Clock::time_point now = Clock::now();
        open -= static_cast<int>(std::erase_if(
            connections, [now](const auto& entry) { return !entry.second.answered && entry.second.deadline <= now; }));
    }

    int MillisecondsToNextDeadline() const {
        Clock::time_point next = Clock::now() + std::chrono::milliseconds(kLongestWaitMs);
        for (const auto& [id, connection] : connections)
            if (!connection.answered) next = std::min(next, connection.deadline);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    static std::uint32_t Interest(bool reads, bool writes) { return (reads ? EPOLLIN : 0u) | (writes ? EPOLLOUT : 0u); }

    void Watch(const Socket& socket, std::uint64_t key, std::uint32_t interest, int operation) const {
        epoll_event event{};
        event.events = interest;
        event.data.u64 = key;
        epoll_ctl(events.Get(), operation, socket.Get(), &event);
    }

    const Doorman::Options& options;
    const Socket& door;
    std::atomic<int>& open;
    Socket events;
    std::unordered_map<std::uint64_t, Connection> connections;
    std::uint64_t nextId = 1;
    std::thread thread;
};

}  // namespace

class Doorman::Relay {
public:
    explicit Relay(const Options& options)
        : options(options), door(Listen(options.host, options.port)), stop(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (!stop) throw std::runtime_error("Cannot watch the server's connections");
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostLoops);
        for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<Loop>(this->options, door, stop, open));
    }

    ~Relay() {
        // The signal stays up, so that it wakes every loop.
        const std::uint64_t once = 1;
        if (write(stop.Get(), &once, sizeof once) != sizeof once) std::terminate();
        loops.clear();
    }

    int Port() const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(door.Get(), reinterpret_cast<sockaddr*>(&address), &length);
        const auto& as4 = reinterpret_cast<const sockaddr_in&>(address);
        const auto& as6 = reinterpret_cast<const sockaddr_in6&>(address);
        return ntohs(address.ss_family == AF_INET6 ? as6.sin6_port : as4.sin_port);
    }

private:
    const Options options;
    Socket door;
    Socket stop;
    std::atomic<int> open = 0;
    std::vector<std::unique_ptr<Loop>> loops;
};

Doorman::Doorman(const Options& options) : relay(std::make_unique<Relay>(options)) {}

Doorman::~Doorman() = default;

int Doorman::Port() const {
    return relay->Port();
}

int Doorman::MostConnectionsThatFit() {
    constexpr int kFewest = 16, kMost = 4096;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMost;
    const auto fit = (static_cast<long long>(files.rlim_cur) - kFilesOfItsOwn) / kFilesPerConnection;
    return static_cast<int>(std::clamp<long long>(fit, kFewest, kMost));
}

}  // namespace server
