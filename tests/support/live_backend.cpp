#include "support/live_backend.h"

namespace testing_support {

constexpr std::chrono::seconds kLongestWait{20};

engine::HttpReply PostTo(engine::HttpClient& client, const std::string& address, std::string_view path,
                         std::optional<engine::Form> form) {
    const auto call = client.Send({.url = address + std::string(path), .form = std::move(form)});
    if (!client.WaitUntilIdle(std::chrono::steady_clock::now() + kLongestWait)) return {.error = "no reply in time"};
    return call->Reply();
}

engine::HttpReply PostTo(const std::string& address, std::string_view path, std::optional<engine::Form> form) {
    engine::HttpClient client;
    return PostTo(client, address, path, std::move(form));
}

}  // namespace testing_support
