/*
 * Brings up the real fight scene in a test game and sets its fighters up for single blows. The
 * constructor launches the bout and runs until the touch script is enabled. After that the helpers
 * write straight into the boxers' fields and leave the outcome to the game's own frames.
 */
#include "support/live_bout.h"

#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/punches.h"
#include "game/combat/touch_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/create_new_player.h"
#include "game/results/ending.h"

namespace testing_support {

using namespace engine;
using namespace game;

LiveBout::LiveBout(const devtools::StagedBout& staged, std::uint64_t seed, Ads ads)
    : TestGame([seed](WorldConfig& config) { config.seed = seed; }),
      bout(Open(staged, ads)),
      human(bout.Human()),
      computer(bout.Computer()) {
    bout.StartScriptS->FirstStartFight();
    EXPECT_TRUE(WaitUntil([this] { return Fighting(); }, 5));
}

// Runs while the references are still unbound, so it may use only what TestGame offers.
CombatScene& LiveBout::Open(const devtools::StagedBout& staged, Ads ads) {
    LoadText(ads == Ads::Served ? "- {name: FirstStart, CreateNewPlayer: }\n- {name: Ads, AdCommands: }"
                                : "- {name: FirstStart, CreateNewPlayer: }");
    devtools::LaunchBout(World(), staged);
    Step(2);
    return Get<CombatScene>();
}

void LiveBout::FaceDummy(float distance) {
    bout.SetComputerInControl(false);
    bout.AI_CombatScript->Blockchance = 0;
    // The two stand evenly about the middle: 1.1 puts them at -0.55 and 0.55. Both are placed
    // before either turns.
    human.object.SetPosition({0, 1, -distance / 2});
    computer.object.SetPosition({0, 1, distance / 2});
    for (Boxer& boxer : bout.Both()) boxer.facing.InstantRotation();
    Step(4);
}

void LiveBout::Throw(Boxer& attacker, int attack) {
    attacker.health.energy = attacker.health.StartEnergy = attacker.health.MaxEnergyPool;
    attacker.SetAttack(attack);
    // `settled` also describes a boxer who has not begun to punch, so two frames pass before it is
    // first asked. It watches the attacker alone; the other may still be reeling.
    Step(2);
    const auto settled = [&] {
        return attacker.Attack() == kNoAttack && attacker.IsIdle(rig::kFalls) && attacker.IsIdle(rig::kSpecials);
    };
    EXPECT_TRUE(WaitUntil(settled, 5)) << "attack " << attack << " never ends";
}

void LiveBout::LandFinishingBlow(Boxer& winner) {
    // Compared by address, so `winner` must be one of this bout's own two boxers.
    Boxer& loser = &winner == &human ? computer : human;
    loser.attacks.DodgeChance = 0;
    loser.health.life = 1;
    loser.health.RecorveryDamage = 0;
    // Only starts the punch: the caller has to run the frames until Over holds.
    winner.SetAttack(kHook.left);
}

bool LiveBout::Fighting() const {
    return bout.touchscript->Enabled();
}

bool LiveBout::Over() const {
    return static_cast<bool>(bout.EndingS->WinnerPlayer);
}

float LiveBout::Distance() const {
    return glm::distance(human.object.Position(), computer.object.Position());
}

}  // namespace testing_support
