#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace game {

/// The events that tell how the game is played, one JSON object a line in the profile; one per world. Nothing is
/// recorded unless the player has allowed it. The file keeps its newest lines within `kFileBytes`.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t kFileBytes = 256 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Hears of the bouts settled in this world from now on.
    explicit Analytics(engine::World& world);

    void Log(std::string_view event, const Parameters& parameters = {});
    /// The lines of the file, oldest first.
    std::vector<std::string> Recorded() const;

private:
    std::filesystem::path File() const;

    engine::World& world;
};

/// Tells analytics what an ad impression earned: `adRevenue` in millionths of the unit of `adCurrency`, for the ad
/// type "All", "Banner", "Interstitial" or "RewardAd". Any other type sends nothing.
void SendEvent(Analytics& analytics, float adRevenue, const std::string& adCurrency, std::string_view type);

}  // namespace game
