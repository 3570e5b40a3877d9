#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Storage;
}

namespace game {

/// What the next bout is fought for. The screen that chooses a bout stores it; the fight scene and the results read it.
enum class GameMode {
    /// No mode has been stored.
    None,
    /// A stored text that names no mode, such as an event's name.
    Other,
    QuickFight,
    QuickBrawl,
    Career,
    Journey,
    Survival,
    Training,
    Tryout,
    Multiplayer,
    Cup,
    Cup_PlayOffs,
    StandardLeague,
    StandardLeague_PlayOffs,
    CyberLeague,
    CyberLeague_PlayOffs,
    League_Event,
    League_Event_PlayOffs,
    LW_Challenge,
    MW_Challenge,
    HW_Challenge,
    Rumble_Challenge,
    Prison_Challenge,
    LW_Tournament,
    MW_Tournament,
    HW_Tournament,
    Rumble_Tournament,
};

/// The stored spelling; empty for `None` and `Other`.
std::string_view NameOf(GameMode mode);
/// Names compare exactly. An empty text is `None`.
GameMode ParseGameMode(std::string_view name);

bool IsQuickBout(GameMode mode);
/// Training or a tryout: sparring without a verdict.
bool IsPractice(GameMode mode);
bool IsChallenge(GameMode mode);
bool IsTournament(GameMode mode);
/// The hired fighter's league, regular season or play-offs.
bool IsEventLeague(GameMode mode);
/// A cup, league, ladder or bracket that the career opens from an event definition.
bool IsCareerEvent(GameMode mode);

enum class RuleSet {
    /// "PARAGON": a referee, round markers and the count.
    Ring,
    /// "BRAWLING": the first knock-out ends the bout, and a long one turns into a rampage.
    Street,
};

std::string_view NameOf(RuleSet rules);
std::optional<RuleSet> ParseRuleSet(std::string_view name);

GameMode CurrentGameMode(engine::Storage& stores);
void SetGameMode(engine::Storage& stores, GameMode mode);
/// Stores `name` as it stands, whether or not it names a mode.
void SetGameMode(engine::Storage& stores, std::string_view name);

}  // namespace game
