/*
 * Maps a game mode to the save entries of its ladder or bracket run through one static table, and
 * reads, closes or resets that run. `Of` picks the table row, and the accessors turn its name
 * patterns into files through `Spell`, which looks up the career fighter and the event afresh on
 * each call, so the object caches neither. The stage, the completion flag and the bank are reached
 * by key instead of by pattern. `Close` ends a run and records its outcome, while `Reset` drops it
 * without a record; both have to run while the fighter and event that name the files are still
 * current.
 */
#include "game/events/run_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "game/core/mode_table.h"
#include "game/events/event_records.h"
#include "game/events/tree_rules.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/leagues/league_records.h"

namespace game {

/// In a name, {F} stands for the career fighter and {E} for the running event.
struct RunFiles::Layout {
    // `Over` files go on either outcome, the other two only on the outcome they name. `Close`
    // applies this by skipping the value that belongs to the opposite outcome.
    enum class DeletedWhen { Over, Completed, Lost };
    struct File {
        std::string_view name;
        DeletedWhen when = DeletedWhen::Over;
    };

    GameMode mode;
    std::string_view weightClass;
    /// Whether each career fighter has a run of their own.
    bool perFighter = false;
    /// Deleted with the stage when the run is over.
    std::string_view entrant;
    // Whole files that `Close` deletes besides the entrant and the stage. The entrant's own file
    // can be listed here too, so that its other entries go with it.
    std::vector<File> others;
    // Null for the modes that record no completion, such as `HW_Challenge`; `Completed` then
    // answers false.
    const engine::ObscuredKey<int>* completionKey = nullptr;
    std::string_view bankKey;
    /// What the event tree keeps beside the run: the drawn opponents, the rings, the opponent of the next bout.
    std::string_view opponents;
    std::string_view rings;
    std::string_view currentOpponent;
    /// Where a run that ends leaves how far it came; empty for the runs that do not show it.
    std::string_view lastRun;
};

namespace {

// `Entrant` appends this to the file name to address one entry, because the same file also holds
// the `MyOpponent` entry that `Opponent` reads.
constexpr std::string_view kEntrantTag = "?tag=Name";
constexpr const char* kLastRunWon = "Won";
constexpr const char* kLastRunCompleted = "Completed";

}  // namespace

std::optional<RunFiles> RunFiles::Of(engine::Storage& stores, GameMode mode) {
    using enum GameMode;
    using enum Layout::DeletedWhen;
    // Static because each `RunFiles` keeps a pointer to its row, so the rows must outlive every
    // copy. A file listed without a second value is deleted as `Over`.
    static const Layout kLayouts[] = {
        {.mode = LW_Tournament,
         .weightClass = "LW",
         .perFighter = true,
         .entrant = "{F}MY_Tournament_Lightweight.txt",
         .others = {{"{F}MY_Tournament_Lightweight.txt"},
                    {"{F}MY_Tournament_Lightweight_Opponents.txt"},
                    {"{F}Tournament_Stage_LW.txt"},
                    {"My_LW_Tournament_Current_Opponent{F}.txt", Lost}},
         .completionKey = &kTournamentCompleted,
         .opponents = "{F}MY_Tournament_Lightweight_Opponents.txt",
         .currentOpponent = "My_LW_Tournament_Current_Opponent{F}.txt"},
        {.mode = MW_Tournament,
         .weightClass = "MW",
         .perFighter = true,
         .entrant = "{F}MY_Tournament_Middleweight.txt",
         .others = {{"{F}MY_Tournament_Middleweight.txt"},
                    {"{F}MY_Tournament_Middleweight_Opponents.txt"},
                    {"{F}Tournament_Stage_MW.txt"},
                    {"My_MW_Tournament_Current_Opponent{F}.txt"}},
         .completionKey = &kTournamentCompleted,
         .opponents = "{F}MY_Tournament_Middleweight_Opponents.txt",
         .currentOpponent = "My_MW_Tournament_Current_Opponent{F}.txt",
         .lastRun = "{F}Weekly_Knockout_Last_Run.txt"},
        {.mode = HW_Tournament,
         .weightClass = "HW",
         .entrant = "MY_Tournament_Heavyweight.txt",
         .opponents = "MY_Tournament_Heavyweight_Opponents.txt"},
        {.mode = Rumble_Tournament,
         .weightClass = "Rumble",
         .entrant = "MY_Tournament_Rumble.txt",
         .completionKey = &kTournamentCompleted,
         .opponents = "MY_Tournament_Rumble_Opponents.txt"},
        {.mode = LW_Challenge,
         .weightClass = "LW",
         .perFighter = true,
         .entrant = "{F}MY_Challange_Lightweight.txt",
         .others = {{"{F}{E}.txt"}, {"{F}MY_Challange_Lightweight.txt", Lost}, {"{F}Challenge_Stage_LW.txt", Lost}},
         .completionKey = &kChallengeCompleted},
        {.mode = MW_Challenge,
         .weightClass = "MW",
         .perFighter = true,
         .entrant = "{F}MY_Challange_Middleweight.txt",
         .others = {{"{F}Challenge_Brawling_Rings.txt"},
                    {"{F}MY_Challenge_MW_Opponents.txt"},
                    {"{F}MY_Challange_Middleweight.txt", Completed},
                    {"{F}Challenge_Stage_MW.txt", Completed}},
         .completionKey = &kChallengeCompleted,
         .opponents = "{F}MY_Challenge_MW_Opponents.txt",
         .lastRun = "{F}Weekly_Ladder_Last_Run.txt"},
        {.mode = HW_Challenge, .weightClass = "HW", .entrant = "MY_Challange_Heavyweight.txt"},
        {.mode = Rumble_Challenge,
         .weightClass = "Rumble",
         .entrant = "MY_Challange_Rumble.txt",
         .others = {{"MY_Challenge_Rumble_Opponents.txt"},
                    {"Challenge_Standard_Rings.txt"},
                    {"Challenge_Stage_Rumble.txt", Completed}},
         .completionKey = &kChallengeCompleted,
         .bankKey = "Rumble_Challenge_StoredGold",
         .opponents = "MY_Challenge_Rumble_Opponents.txt",
         .rings = "Challenge_Standard_Rings.txt"},
        {.mode = Prison_Challenge,
         .weightClass = "Prison",
         .entrant = "MY_Challange_Prison.txt",
         .others = {{"Challenge_Stage_Prison.txt"},
                    {"MY_Challange_Prison.txt", Completed},
                    {"Challenge_Prison_Rings.txt", Completed},
                    {"MY_Challenge_Prison_Opponents.txt", Completed}},
         .bankKey = "Prison_Challenge_StoredGold",
         .opponents = "MY_Challenge_Prison_Opponents.txt",
         .rings = "Challenge_Prison_Rings.txt"},
    };
    for (const Layout& layout : kLayouts)
        if (layout.mode == mode) return RunFiles(stores, layout);
    return std::nullopt;
}

RunFiles RunFiles::Shared() const {
    RunFiles run = *this;
    run.shared = true;
    return run;
}

// Empty for a shared run and for the modes that have one run for all fighters. The `{F}` then
// vanishes from the names: "{F}Tournament_Stage_LW.txt" is spelled "Tournament_Stage_LW.txt".
std::string RunFiles::Fighter() const {
    return layout->perFighter && !shared ? kCareerFighter(*stores).Get() : "";
}

int RunFiles::Bouts() const {
    return IsChallenge(layout->mode) ? kLadderSteps : kBracketRounds;
}

engine::Slot<std::string> RunFiles::Entrant() const {
    return {stores->Saves(), Spell(layout->entrant).append(kEntrantTag)};
}

engine::Slot<std::string> RunFiles::Opponent() const {
    return stores->Saves().File(Spell(layout->entrant)).At<std::string>("MyOpponent");
}

engine::Slot<int> RunFiles::Stage() const {
    const auto& key = IsChallenge(layout->mode) ? kChallengeStage : kTournamentStage;
    return key(*stores, Fighter(), layout->weightClass);
}

// Kept once for all ladders and once for all brackets, not per fighter or weight class, so another
// launch in the same family overwrites it.
int RunFiles::FoughtStage() const {
    return (IsChallenge(layout->mode) ? kSelectedChallengeStage : kSelectedTournamentStage)(*stores).Get();
}

std::optional<engine::Slot<int>> RunFiles::Bank() const {
    if (layout->bankKey.empty()) return std::nullopt;
    // The key is used as it stands, without `Spell`, so a run and its `Shared` counterpart reach
    // the same bank.
    return engine::Slot<int>(stores->Obscured(), std::string(layout->bankKey));
}

std::string_view RunFiles::WeightClass() const {
    return layout->weightClass;
}

engine::Slot<float> RunFiles::Strength() const {
    return kChallengeStrength(*stores, layout->weightClass);
}

bool RunFiles::Completed() const {
    // The flag is keyed by weight class alone, so it is common to all career fighters.
    return layout->completionKey && (*layout->completionKey)(*stores, layout->weightClass).Get() == 1;
}

std::optional<RunFiles::LastRun> RunFiles::Last() const {
    if (layout->lastRun.empty()) return std::nullopt;
    const engine::SaveFile file = stores->Saves().File(Spell(layout->lastRun));
    // The presence of the count marks that a run has ended; without it there is no result to show.
    if (!file.Has(kLastRunWon)) return std::nullopt;
    // The clamp keeps a damaged count within what the run can hold: a stored 9 is read as 7 on a
    // ladder and as 3 in a bracket.
    return LastRun{.won = std::clamp(file.Get<int>(kLastRunWon), 0, Bouts()),
                   .completed = file.Get<int>(kLastRunCompleted) == 1};
}

void RunFiles::Close(Outcome outcome) const {
    const bool completed = outcome == Outcome::Completed;
    if (completed && layout->completionKey) (*layout->completionKey)(*stores, layout->weightClass).Set(1);
    // Every way out of a lost bout closes its run again: only a run that is still on has a result to remember.
    if (!layout->lastRun.empty() && Entrant().Exists()) {
        const engine::SaveFile file = stores->Saves().File(Spell(layout->lastRun));
        // A completed run counts as all of its bouts whatever the stage entry says. A lost one
        // takes its count from the stage, which is why this comes before the deletions below.
        file.Set(kLastRunWon, completed ? Bouts() : Stage().Get());
        file.Set(kLastRunCompleted, completed ? 1 : 0);
    }

    // Deleting the entrant is also what makes a second `Close` leave the last run's record alone.
    Entrant().Delete();
    Stage().Delete();
    // Names the files that stay, not those that go. A lost `MW_Challenge` keeps the two files
    // marked `Completed` and loses its rings and opponents; a completed one loses all four.
    const auto spared = completed ? Layout::DeletedWhen::Lost : Layout::DeletedWhen::Completed;
    for (const Layout::File& file : layout->others)
        if (file.when != spared) stores->Saves().Delete(Spell(file.name));
}

// An empty pattern spells an empty name, which is how callers such as `Reset` recognise a run
// without drawn opponents.
engine::SaveFile RunFiles::OpponentsFile() const {
    return stores->Saves().File(Spell(layout->opponents));
}

engine::SaveFile RunFiles::RingsFile() const {
    return stores->Saves().File(Spell(layout->rings));
}

engine::SaveFile RunFiles::CurrentOpponentFile() const {
    return stores->Saves().File(Spell(layout->currentOpponent));
}

// `LW_Challenge` lists this same pattern among its files, so closing that ladder discards the
// strengths. A change to the pattern has to be made in both places.
engine::SaveFile RunFiles::MultipliersFile() const {
    return stores->Saves().File(Spell("{F}{E}.txt"));
}

void RunFiles::Reset() const {
    // A run entered from the menus keeps no owner's name; the weekly ladder's may have been left under either.
    const bool bothFamilies = layout->mode == GameMode::MW_Challenge && !shared;
    // For the weekly ladder the loop covers the fighter's own run and the shared one; for any
    // other mode, or when called on a shared run, just this one.
    for (const RunFiles& run : bothFamilies ? std::vector{*this, Shared()} : std::vector{*this}) {
        run.Entrant().Delete();
        run.Stage().Delete();
        // Most of the table's rows name an opponents file, but `LW_Challenge` and `HW_Challenge`
        // do not, and an empty name must not reach the deletion.
        if (const auto opponents = run.OpponentsFile(); !opponents.Name().empty()) opponents.DeleteFile();
    }
    // Outside the loop because the bank has one key, whichever run it is asked through.
    if (const auto bank = Bank()) bank->Delete();
}

// Fills in a name pattern: with fighter "A" and event "B", "{F}{E}.txt" becomes "AB.txt". A
// pattern without placeholders comes back unchanged, and an empty one stays empty.
std::string RunFiles::Spell(std::string_view pattern) const {
    // A weekly run is named after the weekly event, so that it shares no file with a career event.
    const auto& event = TraitsOf(layout->mode).hub == Hub::Events ? kCurrentCustomEventName : kCurrentEventName;
    const std::string withEvent = engine::ReplaceAll(pattern, "{E}", event(*stores).Get());
    return engine::ReplaceAll(withEvent, "{F}", Fighter());
}

// The result can hold fewer than seven fighters, while `BuildBracket` takes exactly seven, so a
// caller has to check the size before building a bracket from it.
std::vector<const FighterStats*> DrawnOpponents(engine::Resources& resources, const RunFiles& run) {
    const engine::SaveFile file = run.OpponentsFile();
    std::vector<const FighterStats*> drawn;
    // Starts at 1 because slot 0 can hold the entrant, who is no opponent.
    for (int slot = 1; slot <= kBracketOpponents; ++slot)
        if (const FighterStats* fighter =
                FindFighterTemplate(resources, file.Get<std::string>(fmt::format("Name{}", slot))))
            drawn.push_back(fighter);
    return drawn;
}

const FighterStats* ChallengeEntrant(engine::World& world, std::string_view gameMode) {
    const GameMode mode = ParseGameMode(gameMode);
    if (!IsChallenge(mode) || mode == GameMode::Prison_Challenge) return nullptr;
    // The lookup is dereferenced unchecked, so every mode that passes the test above needs a row
    // in the table. `Shared` makes this read the entrant stored without a fighter's name, not a
    // career fighter's own run.
    const std::string name = RunFiles::Of(world.Service<engine::Storage>(), mode)->Shared().Entrant().Get();
    return FindFighterTemplate(world.Service<engine::Resources>(), name);
}

}  // namespace game
