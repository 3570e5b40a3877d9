#pragma once

namespace engine {
class Object;
class Storage;
}  // namespace engine

namespace game {

struct FighterStats;

/// Hands the perks of a fighter's record to the `SpecialAbillities` of its rig, which must not have started yet.
/// With `earned`, the fighter also gets those that the player has earned on this device.
void GivePerks(engine::Object& rig, const FighterStats& fighter, engine::Storage* earned);

}  // namespace game
