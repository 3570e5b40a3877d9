/*
 * Serves one client at a time on a thread of its own: it reads a request, records it, asks the
 * answer function, then replies and hangs up or keeps the socket open. A request is recorded
 * before it is answered, so a client that has its reply finds its request in the list. The mutex
 * guards that list, which the test's thread copies while the server may be adding to it. Shutting
 * down the listener ends the loop.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace testing_support {
namespace {

// Whole means the head's blank line and as many bytes after it as Content-Length says: a head that
// ends at 60 with a length of 5 needs 60 + 4 + 5 = 69 bytes. Without the header the search gives
// npos, which is greater than headEnd, so the head alone is enough.
bool IsWhole(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const std::size_t headEnd = request.find(kBlankLine);
    if (headEnd == std::string::npos) return false;
    const std::size_t length = request.find(kLength);
    return length > headEnd ||
           request.size() >= headEnd + kBlankLine.size() + std::stoul(request.substr(length + kLength.size(), 10));
}

std::string ReadRequest(int client) {
    std::string request;
    char bytes[4096];
    // A client that hangs up early, or a failed read, also ends the loop and leaves a partial
    // request.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(client, bytes, sizeof bytes)) > 0;)
        request.append(bytes, count);
    return request;
}

}  // namespace

ScriptedServer::ScriptedServer(Answer answer) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the kernel picks a free one and getsockname reads it back.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&place), size) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size) != 0)
        throw std::system_error(errno, std::generic_category(), "the scripted server cannot listen");
    address = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
    // Started last, when the socket listens and the address is set.
    thread = std::thread([this, answer = std::move(answer)] { Serve(answer); });
}

ScriptedServer::~ScriptedServer() {
    // The shutdown wakes the blocked accept4. The descriptor is closed only after the join, so its
    // number cannot be reused while the thread still accepts on it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void ScriptedServer::Serve(const Answer& answer) {
    std::vector<int> leftWaiting;
    for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::string request = ReadRequest(client);
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        if (const std::optional<std::string> bytes = answer(request)) {
            // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and end the
            // test process.
            send(client, bytes->data(), bytes->size(), MSG_NOSIGNAL);
            close(client);
        } else {
            leftWaiting.push_back(client);
        }
    }
    for (const int client : leftWaiting) close(client);
}

std::vector<std::string> ScriptedServer::Requests() {
    const std::lock_guard lock(mutex);
    return requests;
}

std::string ScriptedServer::Reply(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

}  // namespace testing_support
