#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A loopback server that misbehaves on request. Given each whole request, `answer` returns the bytes to send before
/// hanging up, or nothing to leave the client waiting for ever.
class ScriptedServer {
public:
    using Answer = std::function<std::optional<std::string>(const std::string& request)>;

    explicit ScriptedServer(Answer answer);
    ~ScriptedServer();

    const std::string& Address() const { return address; }
    std::vector<std::string> Requests();

    /// The bytes of a well-formed reply.
    static std::string Reply(const std::string& body, int status = 200);

private:
    void Serve(const Answer& answer);

    int listener;
    std::string address;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace testing_support

using testing_support::ScriptedServer;
