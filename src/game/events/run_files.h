#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/events/tree_rules.h"

namespace engine {
class Resources;
}  // namespace engine

namespace game {

/// The save files of the current run up a challenge ladder or through a tournament bracket.
class RunFiles {
public:
    enum class Outcome { Completed, Lost };

    /// Nothing for any other mode.
    static std::optional<RunFiles> Of(engine::Storage& stores, GameMode mode);

    /// The same mode's run that belongs to no career fighter.
    RunFiles Shared() const;

    int Bouts() const;
    /// Who is on the run; absent while there is none.
    engine::Slot<std::string> Entrant() const;
    /// The template name of the next opponent.
    engine::Slot<std::string> Opponent() const;
    /// The bouts won so far; absent before the first.
    engine::Slot<int> Stage() const;
    /// The stage of the bout that was launched last.
    int FoughtStage() const;
    /// The Gold that a street ladder has put aside; nothing for the runs that have no bank.
    std::optional<engine::Slot<int>> Bank() const;

    /// "LW", "MW", "HW", "Rumble" or "Prison". A class's ladder and bracket share it.
    std::string_view WeightClass() const;
    /// The ladder opponent's strength against player 1's, as `kChallengeStrength` describes it.
    engine::Slot<float> Strength() const;
    /// Whether a run of this mode has been won to its end.
    bool Completed() const;

    /// How the last run that ended went: the bouts it won, and whether that was all of them.
    struct LastRun {
        int won = 0;
        bool completed = false;
    };
    /// Kept by the weekly runs alone, whose cards show it once the run is over; nothing before one has ended.
    std::optional<LastRun> Last() const;

    /// Deletes the run's files, but not its bank. A completed run is remembered for the achievements, and a weekly run
    /// that was on remembers how far it came.
    void Close(Outcome outcome) const;

    /// The opponents drawn for the run: a street ladder's under "Opponent" 0 to 6, a bracket's under "Name" 1 to 7
    /// (the career's own brackets keep their entrant under "Name" 0). Empty name for the other ladders.
    engine::SaveFile OpponentsFile() const;
    /// The ring picture of each step of a street ladder, drawn once a run. Empty name for the other runs.
    engine::SaveFile RingsFile() const;
    /// The rescaled next opponent of a career or weekly bracket. Empty name for the other runs.
    engine::SaveFile CurrentOpponentFile() const;
    /// The strength of each stage of a career or weekly ladder, drawn once a run.
    engine::SaveFile MultipliersFile() const;
    /// Gives the run up: its entrant, its stage, its drawn opponents and its bank go.
    void Reset() const;

private:
    struct Layout;

    RunFiles(engine::Storage& stores, const Layout& layout) : stores(&stores), layout(&layout) {}
    std::string Fighter() const;
    std::string Spell(std::string_view pattern) const;

    engine::Storage* stores;
    const Layout* layout;
    bool shared = false;
};

struct FighterStats;

/// The templates of a bracket's drawn opponents, slots 1 to 7 in order; a slot that names none is left out.
std::vector<const FighterStats*> DrawnOpponents(engine::Resources& resources, const RunFiles& run);

/// The stock template of the player's entrant in that challenge; null in any other mode, or before one is entered.
const FighterStats* ChallengeEntrant(engine::World& world, std::string_view gameMode);

}  // namespace game
