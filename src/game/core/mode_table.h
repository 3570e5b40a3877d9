#pragma once

#include <span>
#include <string_view>

#include "game/core/game_mode.h"

/// What each game mode is, in one row: how its rules are found, who its opponent is, where it is fought, how it pays
/// and where it leads afterwards. Features ask the row rather than list modes, so that a new competition is a new
/// row. The columns name kinds of behaviour that live in the features; a feature keeps the numbers and the names of
/// its own files and scenes.
namespace game {

enum class ModeKind {
    None,
    Other,
    /// A bout chosen on the quick-fight screen, or a rivals bout.
    Quick,
    Career,
    Journey,
    Survival,
    Training,
    Tryout,
    Online,
    Cup,
    League,
    /// The hired fighter's league.
    EventLeague,
    Challenge,
    Tournament,
};

/// Where a mode keeps the rules that it is fought under, and, online and in the event league, its difficulty.
enum class Keeper {
    None,
    /// Street before the career's first ring stage, ring from it.
    CareerStage,
    OnlineHub,
    EventLeague,
};

/// Where one of the fight scene's questions about the rules finds its answer. Where the source has none, the question
/// keeps its own fallback: the answer so far for the move sets, the ring elsewhere.
enum class RulesFrom {
    /// Nothing: the fallback.
    SoFar,
    Ring,
    Street,
    /// From the mode's `Keeper`.
    Kept,
    /// The career event's, found by its stored name or by its stored index.
    NamedEvent,
    IndexedEvent,
    /// Street up to and including the career's first ring stage.
    CareerStageThrough,
};

/// What decides the share of stamina below which the opponent starts no attack.
enum class StaminaFloor {
    /// The career fighter's stage, where there is one; it decides the rules as well.
    CareerStage,
    /// The quick bout's own floor.
    Quick,
    /// The scene's value; the stage has no say.
    Scene,
};

enum class WarZone { Never, Always, OnWarZoneMap };

/// How the opponent's attributes are set against player 1's.
enum class OpponentFrom {
    /// As the competition stored them, or as the record has them.
    Stored,
    /// Its own record, times the mode's multiplier.
    Own,
    /// Player 1's attributes, times the multiplier.
    Player1,
    /// Player 1's, but with its own power.
    Player1Mirrored,
    /// Its own record, scaled to player 1's total times the multiplier.
    Player1Total,
    /// The online opponent's shown attributes.
    Online,
    /// Its own record, fighting with player 1's attributes.
    Bracket,
    CareerClimb,
    JourneyClimb,
    SurvivalClimb,
};

/// Which competition file holds the next opponent's attributes.
enum class OpponentFile { None, Cup, League };

/// What the opponent's strength is multiplied by.
enum class StrengthFrom {
    None,
    /// The ladder's stored strength.
    Run,
    /// One plus the ladder's stored strength.
    RunBonus,
    /// The online search's multiplier, once online rules are stored.
    Online,
};

/// What the opponent's damage is multiplied by.
enum class DamageFrom {
    /// Nothing.
    Flat,
    /// The difficulty of the options, of the online search or of the event league; a rivals bout's takes its place.
    Difficulty,
    /// The career stage's multiplier, at least 1.
    CareerStage,
};

/// What player 1 wears over their own gear.
enum class Gear { Own, Prison, WarZone };

/// How a mode finds its venue.
enum class VenueFrom {
    None,
    /// Drawn from the running event's group or play-off locations, and stored as the map.
    EventGroups,
    EventPlayOffs,
    /// Drawn from the ring or street pool, or the ring or street finals, by the event league's rules.
    LeaguePool,
    LeagueFinals,
    /// The stored map, if it is a venue of that kind.
    RingMap,
    StreetMap,
    AnyMap,
    CareerTier,
    JourneyChapter,
    LadderStage,
    BracketRound,
    /// The row's `venueName`.
    Named,
};

/// Where a mode's run opens from, and so where its screens lead.
enum class Hub {
    /// Its own selection screen, off the main menu.
    Menu,
    Career,
    /// The events screen.
    Events,
};

/// Where leaving a bout leads.
enum class ExitBy {
    /// A cup or a run goes to its tree or hub; anything else goes back to the menu.
    Ladder,
    CareerHub,
    SurvivalHub,
    QuickBout,
    Tryout,
    OnlineHub,
    LeagueTable,
    EventLeagueScreen,
    /// A league's play-off bracket.
    Bracket,
};

/// How a won competition is celebrated.
enum class Celebration { Ring, Street, Prison, WarZone };

struct ModeTraits {
    GameMode mode = GameMode::None;
    /// The stored spelling; empty for `None` and `Other`.
    std::string_view name;
    ModeKind kind = ModeKind::None;
    bool playOffs = false;
    /// A cup, league, ladder or bracket that the career opens from an event definition.
    bool careerEvent = false;
    /// A league's name in its files: "Standard" or "Cyber".
    std::string_view league;
    Hub hub = Hub::Menu;

    Keeper keeper = Keeper::None;
    /// Both fighters use their street moves, whatever the rules.
    bool streetMoves = false;
    /// The rules by which player 1's damage is tuned while the fighters are built.
    RulesFrom buildUpRules = RulesFrom::Kept;
    RulesFrom createdMoveRules = RulesFrom::SoFar;
    RulesFrom templateMoveRules = RulesFrom::SoFar;
    RulesFrom opponentMoveRules = RulesFrom::Kept;
    /// The bout's rules before the career stage and the mode's last word.
    RulesFrom boutRules = RulesFrom::Ring;
    RulesFrom lastWord = RulesFrom::Kept;
    StaminaFloor staminaFloor = StaminaFloor::CareerStage;
    WarZone warZone = WarZone::Never;
    /// A stored title bout is fought in this mode.
    bool titleBouts = false;

    OpponentFrom opponent = OpponentFrom::Stored;
    OpponentFile opponentFile = OpponentFile::None;
    StrengthFrom strength = StrengthFrom::None;
    DamageFrom damage = DamageFrom::Flat;

    /// The fighters walk in when the venue is a big arena.
    bool walkIns = true;
    /// The ring's staff attend and greet.
    bool staff = true;
    /// Cuts swell the face.
    bool swelling = true;
    /// The fighters show joy and pain.
    bool emotions = true;
    Gear gear = Gear::Own;

    VenueFrom venue = VenueFrom::None;
    std::string_view venueName;

    ExitBy exit = ExitBy::Ladder;
    Celebration celebration = Celebration::Ring;
    /// What a run's prizes are multiplied by.
    float prizeFactor = 1.0f;
};

/// The row of `mode`; every mode has one.
const ModeTraits& TraitsOf(GameMode mode);
/// Every row, `None` and `Other` first.
std::span<const ModeTraits> AllModes();

}  // namespace game
