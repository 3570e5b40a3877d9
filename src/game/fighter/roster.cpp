/*
 * Keeps the career fighter's key, the registry of owned fighters and their separate save files in
 * step.
 */
#include "game/fighter/roster.h"

#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"

namespace game {

void SettleCareerFighter(engine::Storage& stores) {
    const engine::Slot<std::string> fighter = kCareerFighter(stores);
    if (fighter.Get().empty() || fighter.Get() == kMyOnlineFighter) fighter.Set(std::string(kMyLightweight));
}

Roster::Roster(engine::Storage& stores) : stores(&stores), registry(stores.Saves(), "ALL_MY_FIGHTERS.txt") {}

void Roster::Recruit(const FighterStats& stock, const FighterWriteOptions& options) const {
    Add(stock.Name);
    const FighterFile file(*stores, stock.Name);
    // Tests for the name entry within the file; where it exists, nothing is written, so recruiting
    // a fighter again keeps his saved values.
    if (!file[fighter_tag::kName].Exists()) file.Write(stock, options);
}

void Roster::Release(std::string_view saveName) const {
    registry.Delete(saveName);
    FighterFile(*stores, saveName).DeleteFile();
}

}  // namespace game
