#include "game/core/game_mode.h"

#include <array>
#include <utility>

#include "engine/storage/storage.h"

namespace game {
namespace {

using enum GameMode;

constexpr engine::SaveKey<std::string> kGameMode{"Current_GameMode.txt?tag=Name"};

constexpr auto kModeNames = std::to_array<std::pair<GameMode, std::string_view>>({
    {QuickFight, "QuickFight"},
    {QuickBrawl, "QuickBrawl"},
    {Career, "Career"},
    {Journey, "Journey"},
    {Survival, "Survival"},
    {Training, "Training"},
    {Tryout, "Tryout"},
    {Multiplayer, "Multiplayer"},
    {Cup, "Cup"},
    {Cup_PlayOffs, "Cup_PlayOffs"},
    {StandardLeague, "StandardLeague"},
    {StandardLeague_PlayOffs, "StandardLeague_PlayOffs"},
    {CyberLeague, "CyberLeague"},
    {CyberLeague_PlayOffs, "CyberLeague_PlayOffs"},
    {League_Event, "League_Event"},
    {League_Event_PlayOffs, "League_Event_PlayOffs"},
    {LW_Challenge, "LW_Challenge"},
    {MW_Challenge, "MW_Challenge"},
    {HW_Challenge, "HW_Challenge"},
    {Rumble_Challenge, "Rumble_Challenge"},
    {Prison_Challenge, "Prison_Challenge"},
    {LW_Tournament, "LW_Tournament"},
    {MW_Tournament, "MW_Tournament"},
    {HW_Tournament, "HW_Tournament"},
    {Rumble_Tournament, "Rumble_Tournament"},
});

}  // namespace

std::string_view NameOf(GameMode mode) {
    for (auto [known, name] : kModeNames)
        if (known == mode) return name;
    return {};
}

GameMode ParseGameMode(std::string_view name) {
    for (auto [mode, known] : kModeNames)
        if (known == name) return mode;
    return name.empty() ? None : Other;
}

bool IsQuickBout(GameMode mode) {
    return IsAnyOf(mode, {QuickFight, QuickBrawl});
}

bool IsChallenge(GameMode mode) {
    return IsAnyOf(mode, {LW_Challenge, MW_Challenge, HW_Challenge, Rumble_Challenge, Prison_Challenge});
}

bool IsTournament(GameMode mode) {
    return IsAnyOf(mode, {LW_Tournament, MW_Tournament, HW_Tournament, Rumble_Tournament});
}

bool IsEventLeague(GameMode mode) {
    return IsAnyOf(mode, {League_Event, League_Event_PlayOffs});
}

bool IsCareerEvent(GameMode mode) {
    return IsAnyOf(mode, {LW_Tournament, LW_Challenge, Cup, Cup_PlayOffs, CyberLeague, CyberLeague_PlayOffs,
                          StandardLeague, StandardLeague_PlayOffs});
}

std::string_view NameOf(RuleSet rules) {
    return rules == RuleSet::Street ? "BRAWLING" : "PARAGON";
}

std::optional<RuleSet> ParseRuleSet(std::string_view name) {
    for (RuleSet rules : {RuleSet::Ring, RuleSet::Street})
        if (NameOf(rules) == name) return rules;
    return std::nullopt;
}

GameMode CurrentGameMode(engine::Storage& stores) {
    return ParseGameMode(kGameMode(stores).Get());
}

void SetGameMode(engine::Storage& stores, GameMode mode) {
    SetGameMode(stores, NameOf(mode));
}

void SetGameMode(engine::Storage& stores, std::string_view name) {
    kGameMode(stores).Set(std::string(name));
}

}  // namespace game
