#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/url/form.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::optional<Form> form;  ///< Makes the request a post.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::size_t maxReplyBytes = 2 << 20;
};

struct HttpReply {
    int status = 0;
    std::string body;
    std::string error;  ///< Why no whole reply came. The body is empty then.

    bool Succeeded() const { return error.empty() && status / 100 == 2; }
};

/// A request under way, to be polled. Dropping it does not stop the request.
class HttpCall {
public:
    /// A call that failed before it could be sent.
    static std::shared_ptr<const HttpCall> Failed(std::string error);

    bool Done() const { return done; }
    /// Only once Done.
    const HttpReply& Reply() const { return reply; }

private:
    friend class HttpTransfer;

    std::atomic<bool> done = false;
    HttpReply reply;
};

/// Sends requests from a thread of its own, so that no name look-up, handshake or slow server can hold up a frame.
/// Certificates are always verified, against the system's authorities or those in the file that SSL_CERT_FILE names.
/// Redirections are not followed.
class HttpClient {
public:
    HttpClient();
    /// Abandons what is still in flight.
    ~HttpClient();

    std::shared_ptr<const HttpCall> Send(HttpRequest request);

    bool Busy() const;
    /// Blocks until nothing is in flight or `deadline` has come; true in the first case.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

/// Whether this machine has a working network interface besides loopback. Sends nothing.
bool IsNetworkReachable();

}  // namespace engine
