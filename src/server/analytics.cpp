#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr std::size_t kMaxEventNameBytes = 40;
constexpr std::size_t kMaxParameters = 8;
constexpr std::size_t kMaxParameterBytes = 128;
/// The oldest events go once there are more.
constexpr std::int64_t kMaxStoredEvents = 200'000;

/// As the game names its events and their parameters: letters, digits and underscores.
bool IsName(std::string_view text) {
    return !text.empty() && text.size() <= kMaxEventNameBytes && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

/// A flat object of a few short texts, kept as the game sent it.
void CheckParameters(const std::string& text) {
    const engine::Json parameters = *engine::ParseJson(text);
    if (parameters.size() > kMaxParameters)
        throw Refusal(Status::BadRequest, fmt::format("the field parameters has more than {} members", kMaxParameters));
    for (const auto& [name, value] : parameters.items()) {
        if (!IsName(name) || !value.is_string() || value.get_ref<const std::string&>().size() > kMaxParameterBytes)
            throw Refusal(
                Status::BadRequest,
                fmt::format("the field parameters must map names to texts of at most {} bytes", kMaxParameterBytes));
    }
}

}  // namespace

// The events carry no player: they tell how the game is played, not by whom. The time is the server's own.
void AddAnalytics(Endpoints& endpoints, PlayerDatabase& database) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, received TEXT NOT NULL,"
        " event TEXT NOT NULL, parameters TEXT NOT NULL)");
    endpoints[kAnalyticsEventPath] = [&database](const Request& request) {
        const std::string& event = request.Word(kAnalyticsEventField);
        if (!IsName(event)) throw Refusal(Status::BadRequest, "the field event is not the name of an event");
        const std::string& parameters = request.Record(kAnalyticsParametersField);
        CheckParameters(parameters);
        const std::string received =
            fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));

        PlayerDatabase::Transaction transaction(database);
        transaction
            ->Query("INSERT INTO analytics_events (received, event, parameters) VALUES (?, ?, ?)", received, event,
                    parameters)
            .Step();
        transaction
            ->Query("DELETE FROM analytics_events WHERE id <= (SELECT MAX(id) FROM analytics_events) - ?",
                    kMaxStoredEvents)
            .Step();
        transaction.Commit();
        return std::string(kSaved);
    };
}

}  // namespace server
