#pragma once

#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"
#include "game/leagues/competition_files.h"

namespace engine {
class Image;
class Table;
class Text;
}  // namespace engine

namespace game {

struct CupGroups;
class FighterCard;
class FighterStand;
class LoadLevel;

/// The pictures of one kind of league.
struct LeagueLook {
    std::string logo;
    std::string background;
    std::string title;
};

/// The screen of a league season: the standard and the street league of the career fighter, and the event league of
/// a hired fighter. Each visit draws a new season or moves the running one on: it simulates the round that the
/// player's last bout finished, shows the standings and the coming opponent, and at the season's end sends the best
/// eight to the play-offs and pays the qualifier.
class League : public GameComponent {
public:
    Handle<engine::Table> standings;
    /// The player's fighter with its own attributes, and again with its boosts.
    Handle<FighterCard> playerCard;
    Handle<FighterCard> detailCard;
    Handle<FighterStand> playerFighter;
    /// The coming opponent, as strong as the bout will make them.
    Handle<FighterCard> opponentCard;
    Handle<Text> currentOpponentName;
    Handle<Text> roundText;
    /// The bouts of the last row of the table.
    Handle<Text> matchNumber;
    Handle<Text> title;
    Handle<Image> leagueCategory;
    Handle<Image> leagueBackground;
    LeagueLook standardLook;
    LeagueLook streetLook;
    LeagueLook eventRingLook;
    LeagueLook eventStreetLook;

    Handle<Object> FightButton;
    Handle<Object> playOffsBTN;
    Handle<Object> resetLeague;
    Handle<Object> POFFwinPanel;
    Handle<Object> POFFlosePanel;
    Handle<Text> positionGoldReward;
    Handle<Text> playOffPosGoldReward;
    Handle<LoadLevel> loader;

    /// Deletes the season and starts the screen again, which draws a new one; a hired fighter goes with the season.
    void ResetLeagueF();
    /// Stores the play-off mode of this screen's league.
    void PlayOffsMode();
    void PlayOffsModeStandard();
    /// On to the play-off bracket.
    void StartPlayOffs();
    /// The fight button: on to the bout.
    void Fight();
    /// Counts the player's coming bout as fought, and simulates it on the next visit. A cheat of the debug console.
    void DebugSkipStage();
    void PreviewStandardUI();
    void PreviewBrawlingUI();

    /// What the visit found; empty outside the three league modes.
    const std::optional<LeagueFiles>& Files() const { return files; }

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowLook(const LeagueLook& look);
    /// The pool's template names, and those that fill a pool that is too short.
    void DrawSeason();
    void MatchMaker();
    /// The computer bouts of round `round` that are still due, by the table's own counts.
    void MatchMakerAI(int round);
    void AI_FightMatch(int first, int second);
    void CalcCurrentOpponentStrength(int fighterID);
    void WrapUpSeason();
    void ShowStandings();
    const FighterStats& RowFighter(int row) const;
    /// Whether every row of the table names a fighter that exists, the player last.
    bool TableIsWhole() const;
    /// The career event whose gate opened this league; none outside the career.
    const CupGroups* CareerGate() const;

    GameMode leagueMode = GameMode::None;
    std::optional<LeagueFiles> files;
    /// The league's fighter as its save gives it.
    FighterStats ourFighterStats;
    /// The street league: its simulated ties go to the second fighter, its opponents scale closer to the player.
    bool street = false;
};

}  // namespace game
