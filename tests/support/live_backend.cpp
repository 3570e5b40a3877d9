/*
 * Sends a form to a backend and blocks until the reply is in or the wait runs out. The overload
 * without a client makes one for a single call, and PostWonBout goes through it with a ready form.
 */
#include "support/live_backend.h"

namespace testing_support {

constexpr std::chrono::seconds kLongestWait{20};

engine::HttpReply PostTo(engine::HttpClient& client, const std::string& address, std::string_view path,
                         std::optional<engine::Form> form) {
    const auto call = client.Send({.url = address + std::string(path), .form = std::move(form)});
    // This waits for the whole client, so another call still open on it counts against the same 20
    // s. The reply is read only once the client is idle.
    if (!client.WaitUntilIdle(std::chrono::steady_clock::now() + kLongestWait)) return {.error = "no reply in time"};
    return call->Reply();
}

engine::HttpReply PostTo(const std::string& address, std::string_view path, std::optional<engine::Form> form) {
    engine::HttpClient client;
    return PostTo(client, address, path, std::move(form));
}

void PostWonBout(const std::string& address, const std::string& userId, const std::string& key, int experience,
                 const std::string& bout) {
    // The reply is dropped, so a caller who needs to know that the bout was taken has to look at
    // the backend.
    PostTo(address, server::kOnlineFightPath,
           engine::Form{{server::kOnlineUserIdField, userId},
                        {server::kOnlineKeyField, key},
                        {"mp_fight_status", "1"},
                        {server::kGeneralValuesField, "{}"},
                        {"mp_user_xp", std::to_string(experience)},
                        {"division_step", "0"},
                        {"mp_reputation", "0"},
                        {"mp_ability_points", "2"},
                        {server::kOnlineStageField, "0"},
                        {server::kBoutIdField, bout}});
}

}  // namespace testing_support
