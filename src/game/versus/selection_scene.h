#pragma once

#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/versus/online_versus.h"
#include "game/versus/versus_side.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

class LoadCustomPlayers;
class LoadSpecialAbilities;

/// The versus screen. In the quick modes it picks both fighters; in a competition it shows the two who are drawn.
/// Whoever it has shown last fights the next bout.
class SelectionScene : public GameComponent {
public:
    Handle<LoadCustomPlayers> roster;
    Handle<VersusSide> player1Side;
    Handle<VersusSide> player2Side;
    /// The needle that compares the two, and its angles for no opponent at all and for one more than twice as strong.
    Handle<Object> powerCalculator;
    Vec3 minAngle{0.0f, -180.0f, 0.0f};
    Vec3 maxAngle{0.0f, -180.0f, 200.0f};
    /// Set, the middleweight competitions show `brawlingBG` on `background`.
    bool TournamentOrChallenegeSelectionScene = false;
    Handle<Image> background;
    Asset<Texture> brawlingBG;
    /// The rows of both fighters' special abilities; player 1 also has those that the career has earned.
    Handle<LoadSpecialAbilities> abilities;

    /// The online screen's. The opponent's attributes are the online fighter's times a factor drawn from this window.
    float minStrength = 0.85f;
    float maxStrength = 1.15f;
    /// The most custom moves that an opponent gets, by the player's division.
    List<int> maxMovesByDivision;
    /// Above this difficulty the opponent brings his club's boost.
    float clubBoostRangeMin = 3.0f;
    /// How many custom moves each side has, and the caption beside the number.
    Handle<Text> player1_CustomMovesMP;
    Handle<Text> player1_CustomMovesMP_Value;
    Handle<Text> player2_CustomMovesMP;
    Handle<Text> player2_CustomMovesMP_Value;
    /// The rows of booster icons, copied from the hidden `boosterSlot`, and the icons of each booster.
    Handle<Object> boosterGrid;
    Handle<Object> boosterGridP2;
    Handle<Object> boosterSlot;
    std::string defBooster = "shield", atkBooster = "local_fire_department", godBooster = "auto_awesome",
                clubBooster = "groups";

    /// The fighters on show; empty until a side has been built.
    Asset<FighterStats> Script_Prefab_Player1;
    Asset<FighterStats> Script_Prefab_Player2;
    /// With the permanent boost.
    float TotalStrengthPlayer1 = 0.0f;

    void CheckGameMode(std::string GameModeString);
    void CreatePlayer1(Asset<FighterStats> List_Player);
    /// In a competition, shows a copy that is sized up against player one.
    void CreatePlayer2(Asset<FighterStats> List_Player);

    void Player1SwipeL() { StepPlayer1(-1); }
    void Player1SwipeR() { StepPlayer1(1); }
    void Player2SwipeL() { StepPlayer2(-1); }
    void Player2SwipeR() { StepPlayer2(1); }
    /// Each flips a side between its two pages and then steps it. A side moves only while it is on its first page.
    void SwipeL_WeightClass_player1();
    void SwipeR_WeightClass_player1();
    void SwipeL_WeightClass_player2() { SwipeR_WeightClass_player2(); }
    void SwipeR_WeightClass_player2();
    void SelectFighterSpecific(std::string name);
    void SelectFighterSpecificP2(std::string name);

    void GenerateSlots(bool player2);
    void ClearSlots(bool player2) { (player2 ? player2Side : player1Side)->ClearSlots(); }
    /// Turns the needle.
    void CalculatePower();
    void SaveMultiplayerOppoenentStrenght(int StrenghtInt);

    /// The online build: the online fighter against the opponent that the search has written, sized up by the tuning.
    void ShowFighters_Online(const server::OnlineSliders& tuning);
    /// The icons of the boosters that an opponent of `sliderValue` difficulty brings.
    void CheckForBoostersP2(float sliderValue);

private:
    void OnStart() override;

    void BuildLists();
    void ShowFighters_QuickFight();
    /// Whether the fighter is at least half as strong as some stock fighter of player two's list.
    bool StandsAChance(const FighterStats& fighter) const;
    void ShowCompetition(GameMode mode);
    void StepPlayer1(int step);
    void StepPlayer2(int step);
    /// A woman on side two gets a woman to fight.
    void CheckPairing();
    void ShowCards();
    List<std::string> SpecialMovesOf(const FighterStats& fighter, bool player1) const;
    /// Draws the online opponent's difficulty and attributes.
    void SizeUpOnline(FighterStats& opponent);
    /// The online move icons of a side; for player two, draws the opponent's custom moves and stores them for the bout.
    List<std::string> CheckSpecialMoves_MP(bool player);
    /// Draws the levels of the opponent's moves from player one's and the stage, and stores them for the bout.
    void UpdateMovesOpponent();
    void CheckForBoosters();
    void AddBoosterIcon(Object& grid, List<Handle<Object>>& icons, std::optional<OnlineBooster> booster);

    VersusSide::Fighters Light_Weight_list, Light_Weight_list_Player2, Light_Weight_list_Female;
    int Player1Counter = 0, Player2Counter = 0, femaleCounter = 0;
    int WeightClass_Counter = 0, WeightClass_Counter_Player2 = 0;
    /// `None` in the quick modes.
    GameMode competition = GameMode::None;
    float prevClockValue = 100.0f;
    RoutineHandle turning;

    /// Online: the custom moves that the opponent may still be given, and those he has; the stand-up moves of both
    /// sides, and the levels of player one's.
    std::vector<Moves> customMoves, customMoves_Opponent, ourMoves, opponentMoves;
    std::vector<int> ourMoveLevels;
    int ourMoveLevelAverage = 0;
    server::OnlineSliders onlineTuning = server::kOnlineSliders;
    List<Handle<Object>> boosterSlots, boosterSlotsP2;
};

}  // namespace game
