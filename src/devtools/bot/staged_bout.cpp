/*
 * Writes the bout's settings to storage first and only then asks for the fight scene, so that they
 * are in place before it loads.
 */
#include "devtools/bot/staged_bout.h"

#include "game/career/career_records.h"
#include "game/core/bout_keys.h"

namespace devtools {

void LaunchBout(engine::World& world, const StagedBout& bout) {
    using namespace game;
    auto& stores = world.Service<engine::Storage>();
    SetGameMode(stores, bout.mode);
    kPlayer1(stores).Set(bout.player1);
    kPlayer2(stores).Set(bout.player2);
    if (!bout.map.empty()) kMap(stores).Set(bout.map);
    kStreetRulesExplained(stores).Set(1);
    kOptionsOffered(stores).Set(1);
    // Tests whether a stage was given, not its value, so stage 0 also counts.
    if (bout.careerStage) {
        kCareerFighter(stores).Set(bout.player1);
        CareerFile(stores).Stage().Set(*bout.careerStage);
    }
    world.LoadSceneAnyway(std::string(kFightScene));
}

}  // namespace devtools
