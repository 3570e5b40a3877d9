/*
 * Turns game events into JSON lines, kept in a size-limited file in the profile and also posted to
 * the backend when that is on. Settled multiplayer bouts arrive through a notice and ad revenue
 * through SendEvent; both end in Log. Log asks for consent on each call, before it posts or
 * writes, so a refusal stops both.
 */
#include "game/services/analytics.h"

#include <fmt/chrono.h>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/platform/private_file.h"
#include "game/backend/backend.h"
#include "game/core/notices.h"
#include "game/results/settlement.h"
#include "game/services/consent.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

Analytics::Analytics(World& world) : world(world) {
    Notices<BoutSettled>::Of(world).Listen([this](const BoutSettled& bout) {
        if (bout.facts.mode == GameMode::Multiplayer)
            Log("match_played", {{"Multiplayer", bout.receipt.won ? "Won" : "Lost"}});
    });
}

std::filesystem::path Analytics::File() const {
    return world.Config().profileDir / kFileName;
}

void Analytics::Log(std::string_view event, const Parameters& parameters) {
    if (!world.Service<Consent>().Allowed()) return;
    // Flooring to whole seconds keeps fractions out of the time text.
    Json line = Json::object();
    line["time"] = fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(world.Time().WallNow()));
    line["event"] = event;
    Json fields = Json::object();
    for (const auto& [name, value] : parameters) fields[name] = value;
    // The text for the backend is taken here because the next line moves the fields away.
    const std::string parameterText = JsonText(fields);
    line["parameters"] = std::move(fields);
    const std::string text = JsonText(line) + "\n";
    Backend& backend = world.Service<Backend>();
    if (backend.IsOn())
        backend.Post(server::kAnalyticsEventPath, {{server::kAnalyticsEventField, std::string(event)},
                                                   {server::kAnalyticsParametersField, parameterText}});

    std::error_code error;
    // A file that does not exist yet sets the error, and is then started with this line alone.
    const std::uintmax_t size = std::filesystem::file_size(File(), error);
    try {
        if (error) return WritePrivateFile(File(), text);
        if (size + text.size() > kFileBytes) {
            // The oldest lines go, so that what is left and the new one fill half the file's room.
            std::string kept;
            std::vector<std::string> lines = Recorded();
            std::size_t room = kFileBytes / 2 - std::min(text.size(), kFileBytes / 2);
            // Walks from the newest line back and stops at the first that does not fit, so the
            // kept lines have no gaps. The extra 1 is the newline that reading stripped. With a
            // new line of 200 bytes, the room starts at 131072 - 200 = 130872.
            for (auto it = lines.rbegin(); it != lines.rend() && it->size() + 1 <= room; ++it) {
                kept.insert(0, *it + "\n");
                room -= it->size() + 1;
            }
            WritePrivateFile(File(), kept + text);
            return;
        }
        std::ofstream out(File(), std::ios::app | std::ios::binary);
        out << text;
        if (!out) LogWarning("Could not record the event {}", event);
    } catch (const std::exception& failure) {
        LogWarning("Could not record the event {}: {}", event, failure.what());
    }
}

std::vector<std::string> Analytics::Recorded() const {
    std::vector<std::string> lines;
    std::ifstream in(File(), std::ios::binary);
    // A file that cannot be opened yields an empty list.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void SendEvent(Analytics& analytics, float adRevenue, const std::string& adCurrency, std::string_view type) {
    static const std::pair<std::string_view, std::string_view> kEvents[] = {
        {"All", "impression_revenue_total"},
        {"Banner", "impression_revenue_banner"},
        {"Interstitial", "impression_revenue_interstitial"},
        {"RewardAd", "impression_revenue_reward_ad"},
    };
    // 2,500,000 millionths become 2.5.
    const float revenue = adRevenue / 1'000'000.0f;
    engine::LogDebug("Ad revenue: {}", revenue);
    for (const auto& [named, event] : kEvents)
        if (named == type)
            return analytics.Log(event, {{"currency", adCurrency}, {"value", fmt::format("{}", double{revenue})}});
}

}  // namespace game
