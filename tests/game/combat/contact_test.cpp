#include "devtools/bot/staged_bout.h"
#include "engine/animation/animator.h"
#include "engine/assets/clip_data.h"
#include "engine/assets/neck_reach.h"
#include "engine/core/resources.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/combat/tackle.h"
#include "game/combat/touch_script.h"
#include "game/fight/fighting_form.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/moves/load_moves.h"
#include "game/results/ending.h"
#include "support/body_hull.h"
#include "support/live_bout.h"

namespace game {
namespace {

using testing_support::ContactWatch;

constexpr float kShortest = 155;
constexpr float kTallest = 210;
// Surfaces may pass 1 cm into each other, as far as skin and cloth give, and no deeper, in anything that people do.
constexpr float kGive = 1;

/// Fails unless the deepest contact that `watch` saw is within the give, and tells where it was. The depth, in
/// centimetres, goes to the test's report under `what`.
void ExpectNoDeeper(const ContactWatch& watch, const std::string& what) {
    const ContactWatch::Worst& worst = watch.Deepest();
    testing::Test::RecordProperty(what, std::to_string(-worst.gap * 100));
    EXPECT_GT(worst.gap * 100, -kGive) << what << ": " << worst.who << ", " << worst.bones;
}

/// Gives the two fighters, and the figures that stand in for them in the show, the builds of these heights.
void MatchBuilds(CombatScene& fight, float player1, float player2) {
    const RigScales scales = MatchHeights(player1, player2);
    fight.Human().object.SetLocalScale(Vec3(scales.player1));
    fight.Computer().object.SetLocalScale(Vec3(scales.player2));
    if (const Handle<Object>& stand = fight.spawnScript->secondaryModel) stand->SetLocalScale(Vec3(scales.player1));
    if (const Handle<Object>& stand = fight.spawnScript->secondaryModelAI) stand->SetLocalScale(Vec3(scales.player2));
}

class Bout : public LiveBout {
public:
    Bout(float human, float computer, GameMode mode = GameMode::Tryout) : LiveBout({.mode = mode}) {
        MatchBuilds(bout, human, computer);
    }

    /// Runs frames until `done` holds or `seconds` pass, measuring every one.
    bool Watch(
        ContactWatch& watch, float seconds, const std::function<bool()>& done = [] { return false; }) {
        const auto frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Step(1);
            watch.Sample();
        }
        return done();
    }
};

using Heights = std::pair<float, float>;
class Contacts : public testing::TestWithParam<Heights> {};

INSTANTIATE_TEST_SUITE_P(, Contacts, testing::Values(Heights{kShortest, kTallest}, Heights{kTallest, kShortest}));

TEST_P(Contacts, NoMoveGoesDeeperThanTheGive) {
    const auto [attacker, defender] = GetParam();
    Bout game(attacker, defender);
    for (const Moves& move : game.bout.loadMoves->All_Moves) {
        if (move.ClinchBool) continue;
        for (const float distance : {0.8f, 1.1f}) {
            game.FaceDummy(distance);
            game.computer.health.CriticalCounter = 0;
            ContactWatch watch(game.World());
            game.human.health.energy = game.human.health.MaxEnergyPool;
            game.human.SetAttack(move.Attack_Int);
            game.Step(2);
            game.Watch(watch, 5, [&] {
                return game.human.Attack() == kNoAttack && game.human.IsIdle(rig::kFalls) &&
                       game.human.IsIdle(rig::kSpecials) && game.computer.IsIdle(rig::kReactions);
            });
            ExpectNoDeeper(watch, move.Name + " at " + std::to_string(distance));
        }
    }
}

/// Something two fighters do together, from a standing start 1.2 m apart, watched until both are back on their feet
/// or, for a takedown that leaves them on the ground, for as long as a submission would take.
struct Act {
    std::string name;
    std::function<void(Bout&)> begin;
};

void FillBar(Bout& game) {
    while (game.bout.cornerMinigameS->Running() != Struggle::None) game.Do("tap MiniGameButton");
}

/// Takes the computer down and holds `submission` on it until it runs out.
std::function<void(Bout&)> Submits(void (Tackle::*submission)()) {
    return [submission](Bout& game) {
        game.bout.ControllerScript->GroundFunction();
        FillBar(game);
        game.WaitUntil([&] { return game.bout.AI_CombatScript->GroundBool2; }, 5);
        (game.human.ground.*submission)();
    };
}

const Act kActs[] = {{"clinch", [](Bout& game) { game.bout.ControllerScript->ClinchFunction(); }},
                     {"defensive clinch", [](Bout& game) { game.bout.ControllerScript->DefensiveClinchFunction(); }},
                     {"clinch knee", [](Bout& game) { game.bout.ControllerScript->Clinch_Knee_Kick(); }},
                     {"slam that is fought off", [](Bout& game) { game.bout.ControllerScript->GroundFunction(); }},
                     {"throw-down",
                      [](Bout& game) {
                          game.bout.ControllerScript->GroundFunction_ThrowDown();
                          FillBar(game);
                      }},
                     {"trip",
                      [](Bout& game) {
                          game.bout.ControllerScript->GroundFunction_TripTakedown();
                          FillBar(game);
                      }},
                     {"armbar", Submits(&Tackle::Submission1)},
                     {"kneebar", Submits(&Tackle::Submission5)},
                     {"guillotine", Submits(&Tackle::Submission4)},
                     {"escape from below", [](Bout& game) {
                          game.bout.ControllerScript->GroundFunction();
                          FillBar(game);
                          game.WaitUntil([&] { return game.bout.AI_CombatScript->GroundBool2; }, 5);
                          game.computer.ground.Submission2(0);
                      }}};

TEST_P(Contacts, NoClinchTakedownOrSubmissionGoesDeeperThanTheGive) {
    const auto [attacker, defender] = GetParam();
    for (const Act& act : kActs) {
        Bout game(attacker, defender, GameMode::QuickFight);
        game.FaceDummy(1.2f);
        game.computer.health.life = game.computer.health.StartLife = 1e6f;
        ContactWatch watch(game.World());
        act.begin(game);
        game.Step(2);
        game.Watch(watch, 25, [&] { return game.Fighting(); });
        ExpectNoDeeper(watch, act.name);
    }
}

/// The show from the opening shot to the first bell: the walk-ins with their entourages, the announcer and the corner
/// crews at the ropes, the interview, and the two fighters lined up with the referee between them.
TEST_P(Contacts, TheShowBeforeTheFirstBellGoesNoDeeperThanTheGive) {
    const auto [player1, player2] = GetParam();
    TestGame game;
    game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
    devtools::LaunchBout(game.World(), {.map = "BigArena"});
    game.Step(2);
    CombatScene& fight = game.Get<CombatScene>();
    MatchBuilds(fight, player1, player2);
    ContactWatch watch(game.World());
    bool greeted = false;
    const bool belled = game.WaitUntil(
        [&] {
            watch.Sample();
            greeted = greeted || fight.StartScriptS->Ref->Active();
            return fight.touchscript->Enabled();
        },
        60);
    ASSERT_TRUE(belled && greeted) << "the show never came to the bell with the referee in the ring";
    ExpectNoDeeper(watch, "the show");
}

/// Fails unless a head turned so from the chest keeps within a neck's reach, with a degree for the rounding of the
/// stored clips.
void ExpectWithinNeckReach(Quat face, const std::string& where) {
    constexpr float kSlack = 1;
    const engine::HeadAngles angles = engine::AnglesOf(face);
    EXPECT_LE(std::abs(angles.right), engine::kHeadTurn + kSlack) << where;
    EXPECT_LE(angles.down, engine::kHeadDown + kSlack) << where;
    EXPECT_GE(angles.down, -engine::kHeadUp - kSlack) << where;
    EXPECT_LE(std::abs(angles.tip), engine::kHeadTip + kSlack) << where;
}

/// Knocks the computer out, as the last blow of a round or of the bout.
void KnockOut(Bout& game) {
    game.FaceDummy(1.1f);
    game.LandFinishingBlow(game.human);
    ASSERT_TRUE(game.WaitUntil([&] { return game.computer.health.gameOver; }, 2));
}

/// The break after a round with the corner crews at work on the stools, and the walk back to the middle; then the end
/// of the bout, from the knock-out through the replay to the board, with the referee raising the winner's hand and
/// the corner crews lined up behind, while the winner's head keeps within a neck's reach as it celebrates.
TEST_P(Contacts, TheBreakAndTheEndingGoNoDeeperThanTheGive) {
    const auto [winner, loser] = GetParam();
    Bout game(winner, loser, GameMode::QuickFight);
    {
        ContactWatch watch(game.World());
        KnockOut(game);
        ASSERT_TRUE(game.Watch(watch, 30, [&] { return game.Fighting(); })) << "the break never ended";
        ExpectNoDeeper(watch, "the break");
    }
    KnockOut(game);
    game.WaitUntil([&] { return game.Find("SkipBtn").Active(); }, 4);
    game.Do("wait 0.5\ntap \"NEXT ROUND\"");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Fighting(); }, 5));

    ContactWatch watch(game.World());
    KnockOut(game);
    ASSERT_TRUE(game.Watch(watch, 12, [&] { return game.Find("recordingPanel").Active(); })) << "no replay";
    game.Watch(watch, 10);
    game.Do("tap CONTINUE");
    const Animator& referee = *game.bout.StartScriptS->Ref->Get<Animator>();
    const Object& chest = *game.human.object.Find("mixamorig:Spine2");
    const Object& head = *game.human.object.Find("mixamorig:Head");
    bool raised = false;
    const bool boarded = game.Watch(watch, 20, [&] {
        raised = raised || referee.IsInState(0, "RaiseLeft");
        // The winner celebrates as he is drawn, his head where the contacts left it.
        ExpectWithinNeckReach(glm::conjugate(chest.Rotation()) * head.Rotation(), "the winner's head");
        return HasFailure() || game.Find("WinBoard").Active();
    });
    EXPECT_TRUE(boarded && raised) << "the bout never came to the board with the winner's hand raised";
    ExpectNoDeeper(watch, "the ending");
}

TEST(Heads, StayWithinTheNeckReachInEveryClip) {
    TestGame game;
    Resources& resources = game.Service<Resources>();
    const List<std::string> names = resources.ListFiles("Clips", ".clip", true);
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        const ClipData clip = ReadClip(*resources.Find("Clips/" + name + ".clip"));
        const auto bone = [&](std::string_view part) {
            return std::ranges::find_if(clip.bones, [&](const std::string& bone) { return bone.ends_with(part); }) -
                   clip.bones.begin();
        };
        const auto neck = bone(":Neck");
        const auto head = bone(":Head");
        for (const ClipTake& take : clip.takes)
            for (std::size_t frame = 0; frame * clip.bones.size() < take.rotations.size(); ++frame) {
                const auto at = [&](std::ptrdiff_t part) {
                    return take.rotations[frame * clip.bones.size() + static_cast<std::size_t>(part)].Unpacked();
                };
                ExpectWithinNeckReach(glm::normalize(at(neck) * at(head)), name + " frame " + std::to_string(frame));
                if (HasFailure()) return;
            }
    }
}

}  // namespace
}  // namespace game
