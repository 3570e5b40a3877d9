#include "server/doorman.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 1024;
/// The files that a server keeps open besides its connections: its databases' connections and files, its log, its
/// listener.
constexpr int kFilesOfItsOwn = 192;
/// How late past its patience a connection may be shut.
constexpr std::chrono::milliseconds kWatchInterval{100};
/// How long a connection may wait for a thread while as many serve as there are cores, before one more is started for
/// it: threads past the cores mostly fight the others for them, but clients that send slowly must hold up no one for
/// long.
constexpr std::chrono::milliseconds kLongestWait{50};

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
    int Release() { return std::exchange(fd, -1); }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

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

}  // namespace

/// The listener, the threads that serve and the watch over connections that have had no answer yet.
class Doorman::Hall {
public:
    explicit Hall(Options options)
        : options(std::move(options)),
          door(Listen(this->options.host, this->options.port)),
          stop(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (!stop) throw std::runtime_error("Cannot watch the server's connections");
        watching = std::thread([this] { Watch(); });
        accepting = std::thread([this] { Accept(); });
    }

    ~Hall() {
        const std::uint64_t once = 1;
        if (write(stop.Get(), &once, sizeof once) != sizeof once) std::terminate();
        accepting.join();
        {
            const std::lock_guard lock(watch);
            watchEnds = true;
            for (const auto& [id, waiting] : unanswered) shutdown(waiting.socket, SHUT_RDWR);
            unanswered.clear();
        }
        watchEnded.notify_one();
        watching.join();
        {
            const std::lock_guard lock(queue);
            stopping = true;
        }
        woken.notify_all();
        for (std::thread& server : servers) server.join();
    }

    int Port() const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(door.Get(), reinterpret_cast<sockaddr*>(&address), &length);
        const auto& as4 = reinterpret_cast<const sockaddr_in&>(address);
        const auto& as6 = reinterpret_cast<const sockaddr_in6&>(address);
        return ntohs(address.ss_family == AF_INET6 ? as6.sin6_port : as4.sin_port);
    }

    void Answering(std::uint64_t id) {
        const std::lock_guard lock(watch);
        unanswered.erase(id);
    }

private:
    struct Waiting {
        int socket;
        Clock::time_point deadline;
    };
    struct Arrival {
        std::uint64_t id;
        int socket;
        Clock::time_point at;
    };

    void Accept() {
        std::array<pollfd, 2> watched{{{door.Get(), POLLIN, 0}, {stop.Get(), POLLIN, 0}}};
        for (;;) {
            if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return;
            if (watched[1].revents) return;
            for (;;) {
                Socket client(accept4(door.Get(), nullptr, nullptr, SOCK_CLOEXEC));
                if (!client) break;
                if (open >= options.most) continue;
                ++open;
                Admit(std::move(client));
            }
        }
    }

    /// Watches the connection until it is answered, and gives it to a thread: one waiting, or a new one.
    void Admit(Socket client) {
        const std::uint64_t id = nextId++;
        {
            const std::lock_guard lock(watch);
            unanswered.emplace(id, Waiting{client.Get(), Clock::now() + options.patience});
        }
        std::unique_lock lock(queue);
        arrivals.push_back({id, client.Release(), Clock::now()});
        if (arrivals.size() <= idle) {
            lock.unlock();
            woken.notify_one();
        } else if (servers.size() < busiest) {
            servers.emplace_back([this] { Serve(); });
        } else {
            // The watch starts a thread for it if none is free in time.
            lock.unlock();
            const std::lock_guard watching(watch);
            if (!std::exchange(crowded, true)) watchEnded.notify_one();
        }
    }

    /// Starts a thread for each connection that has waited too long for one; returns when the next may have, if any
    /// still waits.
    std::optional<Clock::time_point> Relieve(Clock::time_point now) {
        const std::lock_guard lock(queue);
        std::size_t free = idle;
        for (const Arrival& arrival : arrivals) {
            if (free > 0) {
                --free;
                continue;
            }
            if (arrival.at + kLongestWait > now) return arrival.at + kLongestWait;
            servers.emplace_back([this] { Serve(); });
        }
        return std::nullopt;
    }

    void Serve() {
        std::unique_lock lock(queue);
        for (;;) {
            ++idle;
            woken.wait(lock, [this] { return stopping || !arrivals.empty(); });
            --idle;
            if (arrivals.empty()) return;
            const Arrival arrival = arrivals.front();
            arrivals.pop_front();
            lock.unlock();
            {
                Visit visit(*this, arrival.id, arrival.socket);
                try {
                    options.serve(visit);
                } catch (const std::exception& error) {
                    fmt::print(stderr, "A connection failed: {}\n", error.what());
                }
            }
            // Once it is out of the watch, no shutdown can reach a number that the system gives out again.
            Answering(arrival.id);
            ::close(arrival.socket);
            --open;
            lock.lock();
        }
    }

    /// Shuts each connection that has had no answer in time; those that wait longest come first. It looks a few times
    /// a second rather than being told of each arrival, which would cost a thread switch a connection.
    void Watch() {
        std::unique_lock lock(watch);
        while (!watchEnds) {
            const Clock::time_point now = Clock::now();
            while (!unanswered.empty() && unanswered.begin()->second.deadline <= now) {
                shutdown(unanswered.begin()->second.socket, SHUT_RDWR);
                unanswered.erase(unanswered.begin());
            }
            Clock::time_point next = now + kWatchInterval;
            if (!unanswered.empty()) next = std::min(next, unanswered.begin()->second.deadline);
            if (crowded) {
                const std::optional<Clock::time_point> waiting = Relieve(now);
                crowded = waiting.has_value();
                if (waiting) next = std::min(next, *waiting);
            }
            watchEnded.wait_until(lock, next);
        }
    }

    const Options options;
    Socket door;
    Socket stop;
    std::atomic<int> open = 0;

    std::mutex watch;
    /// By arrival, and so by deadline.
    std::map<std::uint64_t, Waiting> unanswered;
    std::condition_variable watchEnded;
    bool watchEnds = false;
    /// Connections may be waiting for a thread while the busiest number serve.
    bool crowded = false;

    std::mutex queue;
    std::deque<Arrival> arrivals;
    std::condition_variable woken;
    std::size_t idle = 0;
    /// Threads that are started for connections as they come, before those past them wait for one.
    const std::size_t busiest = std::max(4u, std::thread::hardware_concurrency());
    std::uint64_t nextId = 1;
    bool stopping = false;
    std::vector<std::thread> servers;
    std::thread watching, accepting;
};

void Doorman::Visit::Answering() {
    if (!std::exchange(answering, true)) hall.Answering(id);
}

Doorman::Doorman(Options options) : hall(std::make_unique<Hall>(std::move(options))) {}

Doorman::~Doorman() = default;

int Doorman::Port() const {
    return hall->Port();
}

int Doorman::MostConnectionsThatFit() {
    constexpr int kFewest = 16, kMost = 4096;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMost;
    const auto fit = static_cast<long long>(files.rlim_cur) - kFilesOfItsOwn;
    return static_cast<int>(std::clamp<long long>(fit, kFewest, kMost));
}

}  // namespace server
