#pragma once

#include <string>
#include <vector>

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"

namespace engine {
class World;
}

namespace game {

enum class Catetegory { QuickFight, Tournament, Challanges, Special, Multiplayer };

/// A goal for a bout, or for several. A condition that has its default value is no condition.
struct MissionPrefab {
    /// Identifies it in the save.
    std::string name;
    Catetegory category = Catetegory::QuickFight;
    std::string MissionName;
    std::string MissionText;
    std::string icon;
    /// From 1 to 5: how the screen tints the icon.
    int colour = 1;

    bool WinningBy_Submission_Bool = false;
    bool WinningBy_KO_Bool = false;
    bool WinningBy_Points_Bool = false;
    /// The name of a game mode.
    std::string gamemode;
    std::string YourFighterName;
    std::string OpponentName;
    /// Player 1 must be weaker than player 2 plus this.
    float Your_TotalStrength_Advantage = 0.0f;
    /// Player 1's hits, raised by this percentage, must reach player 2's.
    float PercentageMoreHits = 0.0f;
    /// Needs `Wins_In_A_Row` qualifying bouts. Others in between do no harm.
    bool In_A_Row = false;
    int Wins_In_A_Row = 0;

    int RewardGold = 0;
    int RewardBoost = 0;
    int RewardAbiilityPoints = 0;
};

/// The rows of content/missions/missions.yaml.
const std::vector<MissionPrefab>& AllMissions(engine::World& world);

struct MissionBout {
    struct Side {
        std::string name;
        float strength = 0.0f;
        int hits = 0;
    };

    GameMode mode = GameMode::None;
    bool wonByKnockOut = false;
    bool wonOnPoints = false;
    bool wonBySubmission = false;
    Side player;
    Side opponent;
};

bool Qualifies(const MissionPrefab& mission, const MissionBout& bout);

/// The player's progress in the missions.
class MissionLog {
public:
    explicit MissionLog(engine::Storage& stores) : stores(&stores) {}

    bool IsDone(const MissionPrefab& mission) const;
    /// The qualifying bouts so far, and how many it takes.
    int Count(const MissionPrefab& mission) const;
    static int Goal(const MissionPrefab& mission) { return mission.In_A_Row ? mission.Wins_In_A_Row : 1; }

    /// Counts the bout for each open mission that it qualifies for, and pays and returns those that it completes.
    std::vector<const MissionPrefab*> Credit(const std::vector<MissionPrefab>& missions, const MissionBout& bout) const;
    void StoreDoneCounts(const std::vector<MissionPrefab>& missions) const;

private:
    /// Tells whether that completes it.
    bool Advance(const MissionPrefab& mission) const;

    engine::Storage* stores;
};

}  // namespace game
