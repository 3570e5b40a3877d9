#pragma once

#include <optional>

#include "engine/ui/bracket.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/events/tree_rules.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Bracket;
class Repeater;
class Text;
}  // namespace engine

namespace game {

class FighterCard;
class FighterStand;
class LoadLevel;
class RunFiles;

/// The runs board: one screen for the runs of the menus that belong to no career fighter, a ladder and a bracket
/// side by side behind mode tabs. It draws the run from its files as the event tree does, with the same builders,
/// and sends the player's next bout through the versus screen of its kind.
class League_PlayOffs : public GameComponent {
public:
    /// Each ladder's seven, in any order: the board orders them by strength.
    List<Asset<FighterStats>> Challange_Fighters_HW;
    List<Asset<FighterStats>> Challange_Fighters_Rumble;
    /// Stand in for the entrant where a list holds the entrant's own template; every bracket takes the lightweight one.
    Asset<FighterStats> DummyFighter_LW;
    Asset<FighterStats> DummyFighter_HW;
    Asset<FighterStats> DummyFighter_Rumble;

    Handle<LoadLevel> LoadLevelGO;
    Handle<Text> title;
    Handle<FighterStand> stand;
    Handle<FighterCard> playerCard;
    Handle<engine::Repeater> ladder;
    Handle<engine::Bracket> bracket;
    Handle<Text> CurrentMatchText;
    Handle<Text> stageText;
    Handle<Object> fightButton;
    Handle<Object> resetButton;
    /// Shown while the chosen mode has no run to draw.
    Handle<Object> emptyNotice;
    /// The mode tabs, in the order of `kBoardModes`; each shows its child "Mark" while its mode is drawn.
    List<Handle<Object>> ChallengeImages;

    int YourStageInt = 0;
    GameMode mode = GameMode::None;

    /// Draws the run of that mode; a mode the board does not serve changes nothing.
    void CheckGameMode(const std::string& GameModeString);
    /// A tab: the mode's run, or its entry screen while there is none.
    void ChangeGameMode(const std::string& GameModeString_ToChange);
    /// The bout of the stage the run stands at, whichever step was tapped.
    void StartChallenge(int StageID);
    Routine StartDelay(int StageID_Send);
    /// Gives the run up: its entrant and its stage go; the board is drawn again without it.
    void Reset_Challenge();
    void GoBack();

    const FighterStats& Entrant() const { return currentStats; }
    const List<const FighterStats*>& Ladder() const { return ChallengeSorted_List; }
    const std::optional<TreeBracket>& Bracket() const { return shownBracket; }

private:
    void OnStart() override;

    void BuildLadder(const RunFiles& run);
    void BuildBracket(const RunFiles& run);
    void ShowUnbuildable();
    void MarkTab();

    FighterStats currentStats;
    List<const FighterStats*> ChallengeSorted_List;
    std::optional<TreeBracket> shownBracket;
    bool launching = false;
};

/// The modes the board serves, in the order of its tabs.
inline constexpr GameMode kBoardModes[] = {GameMode::Rumble_Challenge, GameMode::Rumble_Tournament};
/// Whether the board can draw a run of the mode: the owner-less runs whose stage the results move on.
bool OnBoard(GameMode mode);

/// The versus screen between the board and the bout: both fighters, the stage, and the way into the ring.
class VersusScreen : public GameComponent {
public:
    Handle<LoadLevel> LoadLevelGO;
    Handle<FighterStand> ourStand;
    Handle<FighterStand> theirStand;
    Handle<FighterCard> ours;
    Handle<FighterCard> theirs;
    Handle<Text> stageText;
    Handle<Object> fightButton;
    /// Shown when the hand-over names nobody to fight.
    Handle<Object> emptyNotice;

    void Fight();
    void GoBack();

private:
    void OnStart() override;

    std::string entrant;
    std::string opponent;
    bool leaving = false;
};

}  // namespace game
