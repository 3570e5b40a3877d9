#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/bracket.h"
#include "engine/ui/dropdown.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/events/tree_rules.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Bracket;
class Image;
class Repeater;
class Text;
}  // namespace engine

namespace game {

class FighterCard;
class FighterStand;
class LoadLevel;
class PlaySingleAudio;
class RunFiles;
struct CupGroups;

/// What one step of a ladder shows.
struct LadderLine {
    const FighterStats* opponent = nullptr;
    StepState state = StepState::Upcoming;
    /// The venue title of a street ladder's step; empty elsewhere.
    std::string ring;
    /// The step after which the street ladders let the player take their gold.
    bool cashOut = false;
};

/// One card of the ladder.
class LadderStep : public GameComponent {
public:
    Handle<Image> portrait;
    Handle<Text> name;
    Handle<Text> number;
    Handle<Text> ring;
    Handle<Object> wonMark;
    Handle<Object> currentMark;
    Handle<Object> lockedMark;
    Handle<Object> goldMark;

    void Fill(const LadderLine& line, int index);
};

/// The two fighters of the player's coming bracket bout, side by side, with an arrow on the stronger.
class Tournament_Opponents : public GameComponent {
public:
    Handle<FighterCard> left;
    Handle<FighterCard> right;
    Handle<Object> arrow;
    Handle<Object> arrow1;

    /// `shown` is the opponent's strength as the bout will meet it, where the tree knows it; the arrows compare the two
    /// records as they are.
    void Fill(const FighterStats& player, const FighterStats& opponent, const FighterStats* shown);
};

/// The event tree between the bouts of a ladder or a bracket: builds the run from its files on every visit, decides
/// the bouts that the player is not in, launches the player's next bout, and lets the player cash a street ladder's
/// gold out or give the run up.
class ChallengeScript : public GameComponent {
public:
    /// The ladders that no event defines.
    List<Asset<FighterStats>> Challange_Fighters_HW;
    List<Asset<FighterStats>> Challange_Fighters_Warzone;
    List<Asset<FighterStats>> Challange_Fighters_Prison;
    /// Stand in for the entrant where a list holds the entrant's own template.
    Asset<FighterStats> DummyFighter_LW;
    Asset<FighterStats> DummyFighter_HW;
    /// Venue names whose titles the street ladders show on their steps, one drawn for each step once a run.
    List<std::string> standardRingsSprites;
    List<std::string> prisonRingsSprites;

    Handle<LoadLevel> LoadLevelGO;
    Handle<PlaySingleAudio> cashSound;
    Handle<Text> title;
    Handle<FighterStand> stand;
    Handle<FighterCard> playerCard;
    /// The ladder's seven cards; absent on a bracket scene.
    Handle<engine::Repeater> ladder;
    /// Absent on a ladder scene.
    Handle<engine::Bracket> bracket;
    Handle<Tournament_Opponents> comparison;
    Handle<Text> CurrentMatchText;
    Handle<Text> stageText;
    /// The gold banked by a street ladder, and the button that takes it.
    Handle<Object> goldPanel;
    Handle<Text> currentGoldReward;
    Handle<Object> goldCase;
    Handle<Object> fightButton;
    Handle<Object> resetButton;
    /// Shown while the run cannot be built.
    Handle<Object> emptyNotice;
    /// The tabs of the menus' own runs, one per mode of `kMenuTabs`; their row shows only in those modes.
    List<Handle<Object>> ChallengeImages;
    /// The street venues that a ladder fought where the player chooses offers, and the choice.
    List<std::string> brawlingRingNames;
    Handle<Object> venuePanel;
    Handle<engine::Dropdown> venuePicker;

    int YourStageInt = 0;
    GameMode mode = GameMode::None;

    /// Rebuilds the screen for the mode from the run's files, creating those that a career or weekly run lacks.
    void CheckGameMode(const std::string& GameModeString);
    /// The fight button: the bout of the stored stage.
    void StartChallengeNew();
    void StartChallenge(int StageID);
    Routine StartDelay(int StageID_Send);
    /// Pays a street ladder's banked gold out and ends the run.
    Routine TakeTheGold();
    void Reset_Challenge();
    /// A tab: the other run of the menus on its tree, or its entry screen while it has not begun.
    void ChangeGameMode(const std::string& GameModeString_ToChange);
    /// A venue button: the next bout is fought at that place of `brawlingRingNames`.
    void SaveGameMap(int gameMap);
    /// Back to where the run opened from: the career for its events, the events screen for the weekly runs, the main
    /// menu for the rest.
    void GoBack();

    /// The player's record as the tree measures it, the ladder or the bracket in order; for tests and the console.
    const FighterStats& Entrant() const { return currentStats; }
    const std::optional<TreeBracket>& Bracket() const { return shownBracket; }
    const List<const FighterStats*>& Ladder() const { return ChallengeSorted_List; }

private:
    void OnStart() override;

    void BuildEventLadder(const RunFiles& run, const CupGroups& event);
    void BuildHeavyweightLadder(const RunFiles& run);
    void BuildStreetLadder(const RunFiles& run);
    void BuildEventBracket(const RunFiles& run, const CupGroups& event);
    void BuildMenuBracket(const RunFiles& run);
    void ShowLadder(const std::vector<std::string>& rings);
    void ShowBracket(const List<const FighterStats*>& opponents);
    void ShowComingBout();
    /// The two fighters of a match of the bracket, tapped.
    void CompareMatch(int match);
    /// Works out and stores the strength that the player's next bracket opponent will have.
    FighterStats CalcCurrentOpponentStrength(const FighterStats& opponent, int stage);
    /// The entrant as the bout and the card over the tree show him: raised by his permanent boost.
    FighterStats Boosted() const;
    /// Draws a career or weekly ladder's strength curve once, and hands the current stage's on to the bout.
    float CalculateOpponentStats(const RunFiles& run, int stage);
    void CreatePlayer(const std::string& name);
    const FighterStats* Template(const std::string& name) const;
    void ShowUnbuildable();
    /// Offers the venues, the stored one chosen; the first while none of them is.
    void ShowVenueChoice();

    FighterStats currentStats;
    /// What the ladder or the bracket hold; they point at templates or at `currentStats`.
    List<const FighterStats*> ChallengeSorted_List;
    std::optional<TreeBracket> shownBracket;
    engine::KnockoutDraw shownDraw;
    bool launching = false;
    bool cashing = false;
};

/// A ladder's field weakest first and without the entrant: the placeholder comes in for the entrant's own template.
std::vector<const FighterStats*> LadderByStrength(const List<Asset<FighterStats>>& field, std::string_view entrant,
                                                  const FighterStats* placeholder);

/// Where a competition of the menus opens: its tree while a run is on, else its entry screen.
std::string TreeSceneFor(engine::Storage& stores, GameMode mode);
/// The tree of a weekly run: the weekly events' ladder or bracket, which make their entrant themselves.
std::string WeeklyTreeScene(GameMode mode);

/// The main menu's way into the competitions.
class CompetitionEntry : public GameComponent {
public:
    Handle<LoadLevel> LoadLevelGO;

    void Enter(const std::string& gameMode);
};

}  // namespace game
