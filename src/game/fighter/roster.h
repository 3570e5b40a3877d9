#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/storage.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_file.h"
#include "server/protocol.h"

namespace game {

struct FighterStats;

/// Save names of the fighters that the player creates, and of the online opponent that is built on the device.
inline constexpr std::string_view kMyLightweight = "My_LW_Fighter";
inline constexpr std::string_view kMyMiddleweight = "My_MW_Fighter";
inline constexpr std::string_view kMyHeavyweight = "My_HW_Fighter";
/// The online fighter's save is named as the backend names his record.
inline constexpr std::string_view kMyOnlineFighter = server::kOnlineFighterName;
inline constexpr std::string_view kOnlineOpponent = "MultiplayerOpponent";

/// Makes the lightweight the career fighter while there is none, or while the online fighter stands in its place.
void SettleCareerFighter(engine::Storage& stores);

/// The registry of the fighters that the player owns.
class Roster {
public:
    explicit Roster(engine::Storage& stores);

    bool Exists() const { return registry.Exists(); }
    bool Owns(std::string_view saveName) const { return registry.Has(saveName); }
    /// In the order in which they joined.
    std::vector<std::string> Names() const { return registry.Tags(); }

    /// Registers the name alone; the caller sees to the save file.
    void Add(std::string_view saveName) const { registry.Set(saveName, saveName); }
    /// Registers a won fighter and, unless it has a save file already, writes one, by default with a tenth of its
    /// attributes.
    void Recruit(const FighterStats& stock, const FighterWriteOptions& options = kWriteCareerReward) const;
    /// Forgets the fighter and deletes its save file.
    void Release(std::string_view saveName) const;

private:
    engine::Storage* stores;
    engine::SaveFile registry;
};

}  // namespace game
