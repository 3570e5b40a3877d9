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

/// What a bout's result is written into, and what the result then advances.
enum class Standing {
    None,
    /// The career fighter's stage and record.
    Career,
    /// A ladder's or a bracket's run files.
    Run,
    /// A league's table for the season.
    Season,
    /// A cup's groups, and its play-offs.
    CupGroups,
    CupPlayOffs,
    /// A league's play-off bracket.
    PlayOffs,
};

/// When a bout counts round markers, so that it is decided on them rather than by its first knock-out.
enum class MarkerCount {
    /// When it is fought by ring rules.
    RingRules,
    Always,
    Never,
};

/// How the cut man treats the fighters of a bout that counts markers.
enum class CutMan {
    /// The winner of a round while the bout goes on, and player 1 at its end.
    Usual,
    /// Player 1 after every round.
    Career,
    /// Player 1 after every round, and the winner while the bout goes on and when it ends on a count.
    Season,
    /// The winner while the bout goes on.
    PlayOffs,
};

/// Which fighters the show and press scenes put on stage before a bout, and the celebrations after it.
enum class OnStage {
    None,
    /// Player 1 alone: the opponent is not billed.
    Player1,
    Both,
    /// Player 1, in the celebrations only.
    Celebrated,
};

/// Whose armed buff a bout spends.
enum class BuffFor { None, CareerFighter, HiredFighter };

/// What the selection screen before a bout does.
enum class Selection {
    /// Nothing: the mode is not chosen there.
    None,
    /// The player picks both fighters.
    Pick,
    /// It shows the competition's entrant against the opponent drawn for the stage.
    Drawn,
    /// It shows the online fighter against the opponent that the search has generated.
    Online,
};

/// How the selection screen sizes a drawn opponent up against player 1.
enum class SizeUp {
    /// As the record has it.
    None,
    /// Player 1's attributes, times the ladder's stored strength.
    MirrorRunStrength,
    /// Player 1's attributes, times a factor that grows with the ladder's stage.
    MirrorLadderStage,
    /// Player 1's attributes, times a factor that grows with the bracket's round.
    MirrorBracketRound,
    /// Its own attributes, scaled to player 1's shown total and a share drawn for the ladder's stage: from well
    /// below player 1 to well above, or from level to a third above.
    ScaleWideWindows,
    ScaleRisingWindows,
    /// Scaled to player 1's shown total, a little more each play-off stage.
    ScalePlayOffStage,
};

struct ModeTraits {
    GameMode mode = GameMode::None;
    /// The stored spelling; empty for `None` and `Other`.
    std::string_view name;
    ModeKind kind = ModeKind::None;
    bool playOffs = false;
    /// A cup, league, ladder or bracket that the career opens from an event definition. Completing it opens the
    /// career's gate; a career ladder's late bouts are fought for its belt, as a bracket's are.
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

    /// The result records: what a bout's result is written into and advances.
    Standing standing = Standing::None;
    /// The rules that a league's season is fought under, for its table: `Ring`, `Street`, or the keeper's (`Kept`).
    RulesFrom seasonRules = RulesFrom::Ring;
    MarkerCount markers = MarkerCount::RingRules;
    CutMan cutMan = CutMan::Usual;
    /// A won bout of the run pays a bag of buffs.
    bool buffBags = false;
    /// The run is over at its first lost bout.
    bool suddenDeath = false;
    /// The winner of a run's late bouts wears its belt, and a ladder's pending belt is taken.
    bool runBelt = false;
    /// A completed run shows the events screen's winner panel.
    bool eventPanel = false;
    /// Between a run's bouts, the board's way out shows as soon as the board does.
    bool exitAtOnce = false;
    /// The fighter whose armed buff the bout spends; a title bout spends the career fighter's in any mode.
    BuffFor armedBuff = BuffFor::None;

    /// Player 1 is the career fighter, not the fighter chosen for the bout.
    bool careerFighter = false;
    OnStage onStage = OnStage::None;
    Selection selection = Selection::None;
    SizeUp sizeUp = SizeUp::None;
};

/// The row of `mode`; every mode has one.
const ModeTraits& TraitsOf(GameMode mode);
/// Every row, `None` and `Other` first.
std::span<const ModeTraits> AllModes();

}  // namespace game
