#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/storage/storage.h"
#include "game/events/belt_records.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace game {

/// What a won belt bout has paid, for the reward screen's rows: each amount is the sum of all that was paid of it.
struct BeltPayout {
    /// The category whose belt is worn; none when no belt bout was pending.
    const BeltFighters* belt = nullptr;
    int gold = 0;
    int cash = 0;
    int reputation = 0;
    int boosts = 0;
    /// Gold for gear or a fighter that the player owned already.
    int compensation = 0;
    /// The picture of the gear given, which takes the place of the boosts on the screen.
    engine::Asset<engine::Texture> gear;
    bool gearInPlaceOfBoosts = false;
    /// The fighter given, by template name.
    std::optional<std::string> fighter;
    /// The title was won, so the belt panel opens when the hub is next built; a defence closes it.
    bool title = false;
    bool defence = false;
};

/// Pays the won title or defence that is pending, and consumes it: the title's category and the defence's keys go with
/// the payment, so everything happens in the caller's frame, and a second call pays nothing. A first defence, which
/// finds the title still unpaid, pays the title and then the defence, and marks the belt defended.
BeltPayout PayBeltRewards(engine::Storage& stores, engine::Resources& resources);

/// A belt bout won on its board whose reward screen has not paid it: the game was closed on the way there. A defence
/// accepted and then backed out of owes nothing.
bool BeltRewardsOwed(engine::Storage& stores);

}  // namespace game
