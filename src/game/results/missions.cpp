/*
 * Tests a bout against the missions, keeps their progress in the save and pays for those that it
 * completes. `Credit` goes through the open missions, steps the progress of each one that the bout
 * qualifies for, and adds the rewards to the wallet at the end. Whether a mission is done is
 * decided by its own progress slot. The done count of a category, written by `StoreDoneCounts`,
 * serves `Credit` as a shortcut past a finished category.
 */
#include "game/results/missions.h"

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "game/economy/wallet.h"

namespace game {

using namespace engine;

RC_ENUM(Catetegory, QuickFight, Tournament, Challanges, Special, Multiplayer);

RC_RECORD(MissionPrefab) {
    RC_FIELDS(name, category, MissionName, MissionText, icon, colour);
    RC_FIELDS(WinningBy_Submission_Bool, WinningBy_KO_Bool, WinningBy_Points_Bool, gamemode, YourFighterName,
              OpponentName, Your_TotalStrength_Advantage, PercentageMoreHits, In_A_Row, Wins_In_A_Row);
    RC_FIELDS(RewardGold, RewardBoost, RewardAbiilityPoints);
}

namespace {

/// By mission: 1 for a one-off that is done; for a streak, its count or `kStreakDone`.
constexpr SaveKey<int> kProgress{"MissionName.txt?tag={}"};
// A finished streak keeps this mark in place of its count, so it stays done even if the content
// later changes the streak's length.
constexpr int kStreakDone = 999;

struct CategoryCounter {
    Catetegory category;
    ObscuredKey<int> done;
};

// `Credit` walks this table, so missions of a category without an entry would never be credited.
constexpr std::array<CategoryCounter, 5> kCategories{{
    {Catetegory::QuickFight, {"QuickFightsDone"}},
    {Catetegory::Tournament, {"TournamentDone"}},
    {Catetegory::Challanges, {"ChallangeDone"}},
    {Catetegory::Special, {"SpecialDone"}},
    {Catetegory::Multiplayer, {"MultiplayerDone"}},
}};

struct MissionTable {
    explicit MissionTable(World& world)
        : rows(Decode<std::vector<MissionPrefab>>(world.Service<Resources>().Yaml("missions/missions.yaml"), {world})) {
    }

    std::vector<MissionPrefab> rows;
};

}  // namespace

RC_CONTENT_RULE(MissionsCanBeCompleted, End) {
    for (const MissionPrefab& mission : AllMissions(check.world)) {
        if (ParseGameMode(mission.gamemode) == GameMode::Other)
            check.problems.push_back(fmt::format("the mission {} names no game mode", mission.name));
        // The length defaults to 0, and with a goal of 0 or 1 `Advance` would finish the streak at
        // its first qualifying bout.
        if (mission.In_A_Row && mission.Wins_In_A_Row < 2)
            check.problems.push_back(fmt::format("the streak {} needs at least two bouts", mission.name));
    }
}

const std::vector<MissionPrefab>& AllMissions(World& world) {
    return world.Service<MissionTable>().rows;
}

bool Qualifies(const MissionPrefab& mission, const MissionBout& bout) {
    const auto matches = [](std::string_view wanted, std::string_view actual) {
        return wanted.empty() || wanted == actual;
    };
    const float advantage = mission.Your_TotalStrength_Advantage;
    const auto hits = static_cast<float>(bout.player.hits);
    // All conditions must hold together. With 50 hits and a percentage of 20 the sum is 60, so an
    // opponent with 60 hits passes and one with 61 does not. An advantage of 50 against strength
    // 300 admits 349 but not 350.
    return (!mission.WinningBy_KO_Bool || bout.wonByKnockOut) && (!mission.WinningBy_Points_Bool || bout.wonOnPoints) &&
           (!mission.WinningBy_Submission_Bool || bout.wonBySubmission) &&
           matches(mission.gamemode, NameOf(bout.mode)) && matches(mission.YourFighterName, bout.player.name) &&
           matches(mission.OpponentName, bout.opponent.name) &&
           (advantage == 0.0f || bout.player.strength < bout.opponent.strength + advantage) &&
           (mission.PercentageMoreHits == 0.0f ||
            mission.PercentageMoreHits * hits / 100.0f + hits >= bout.opponent.hits);
}

bool MissionLog::IsDone(const MissionPrefab& mission) const {
    const Slot<int> progress = kProgress(*stores, mission.name);
    // A streak's slot exists from its first qualifying bout, so it takes the mark to tell that it
    // is done.
    return mission.In_A_Row ? progress.Get() == kStreakDone : progress.Exists();
}

int MissionLog::Count(const MissionPrefab& mission) const {
    return IsDone(mission) ? Goal(mission) : kProgress(*stores, mission.name).Get();
}

// Call it for open missions only: a finished streak would step from 999 to 1000, pass its goal and
// be paid again. A streak of 3 stores 1, then 2, then the mark.
bool MissionLog::Advance(const MissionPrefab& mission) const {
    const Slot<int> progress = kProgress(*stores, mission.name);
    if (progress.Add(1) < Goal(mission)) return false;
    if (mission.In_A_Row) progress.Set(kStreakDone);
    return true;
}

std::vector<const MissionPrefab*> MissionLog::Credit(const std::vector<MissionPrefab>& missions,
                                                     const MissionBout& bout) const {
    // These point into `missions`, which must outlive the result.
    std::vector<const MissionPrefab*> completed;
    for (const auto& [category, done] : kCategories) {
        if (std::ranges::count(missions, category, &MissionPrefab::category) <= done(*stores).Get()) continue;
        // `Advance` comes last because it writes to the save: the tests before it keep done and
        // unqualified missions from being stepped.
        for (const MissionPrefab& mission : missions)
            if (mission.category == category && !IsDone(mission) && Qualifies(mission, bout) && Advance(mission))
                completed.push_back(&mission);
    }

    const Wallet wallet(*stores);
    for (const MissionPrefab* mission : completed) {
        wallet.Add(Currency::Gold, mission->RewardGold);
        wallet.Add(Currency::Boosts, mission->RewardBoost);
        wallet.Add(Currency::AbillityPoints, mission->RewardAbiilityPoints);
    }
    return completed;
}

void MissionLog::StoreDoneCounts(const std::vector<MissionPrefab>& missions) const {
    for (const CategoryCounter& counter : kCategories) {
        if (counter.category == Catetegory::Special) continue;
        const auto counts = [&](const MissionPrefab& mission) {
            return mission.category == counter.category && IsDone(mission);
        };
        counter.done(*stores).Set(static_cast<int>(std::ranges::count_if(missions, counts)));
    }
}

}  // namespace game
