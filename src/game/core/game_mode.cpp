/*
 * Answers questions about a game mode from its row in the mode table, and keeps the current mode
 * in storage as text. Modes and rule sets are turned into names and back here, so what is stored
 * depends on those spellings.
 */
#include "game/core/game_mode.h"

#include "engine/storage/storage.h"
#include "game/core/mode_table.h"

namespace game {
namespace {

using enum GameMode;

constexpr engine::SaveKey<std::string> kGameMode{"Current_GameMode.txt?tag=Name"};

}  // namespace

std::string_view NameOf(GameMode mode) {
    return TraitsOf(mode).name;
}

GameMode ParseGameMode(std::string_view name) {
    // `None` and `Other` both have empty names, so without this check an empty text would go to
    // whichever row came first.
    if (name.empty()) return None;
    for (const ModeTraits& row : AllModes())
        if (row.name == name) return row.mode;
    return Other;
}

bool IsQuickBout(GameMode mode) {
    return TraitsOf(mode).kind == ModeKind::Quick;
}

bool IsPractice(GameMode mode) {
    const ModeKind kind = TraitsOf(mode).kind;
    return kind == ModeKind::Training || kind == ModeKind::Tryout;
}

bool IsChallenge(GameMode mode) {
    return TraitsOf(mode).kind == ModeKind::Challenge;
}

bool IsTournament(GameMode mode) {
    return TraitsOf(mode).kind == ModeKind::Tournament;
}

bool IsEventLeague(GameMode mode) {
    return TraitsOf(mode).kind == ModeKind::EventLeague;
}

// Reads a flag of its own rather than the kind, so a mode can be a career event and a tournament
// at once.
bool IsCareerEvent(GameMode mode) {
    return TraitsOf(mode).careerEvent;
}

std::string_view NameOf(RuleSet rules) {
    return rules == RuleSet::Street ? "BRAWLING" : "PARAGON";
}

std::optional<RuleSet> ParseRuleSet(std::string_view name) {
    // A new rule set must join this list, or its name will not parse.
    for (RuleSet rules : {RuleSet::Ring, RuleSet::Street})
        if (NameOf(rules) == name) return rules;
    return std::nullopt;
}

GameMode CurrentGameMode(engine::Storage& stores) {
    return ParseGameMode(kGameMode(stores).Get());
}

// `Other` has an empty name, so storing it this way reads back as `None`; an event's name needs
// the text overload.
void SetGameMode(engine::Storage& stores, GameMode mode) {
    SetGameMode(stores, NameOf(mode));
}

void SetGameMode(engine::Storage& stores, std::string_view name) {
    kGameMode(stores).Set(std::string(name));
}

}  // namespace game
