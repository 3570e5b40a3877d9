#pragma once

#include "game/core/game_component.h"
#include "game/results/board_items.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class CombatScene;
class Ending;
class SpawnScript;
struct MissionPrefab;
struct RunProgress;

/// One line of the statistics, for one side.
struct StrikeTexts {
    Handle<Text> landed;
    Handle<Text> started;
    Handle<Text> percentage;
    Handle<Image> bar;
};

/// One line of the statistics, hidden until its turn comes.
class StrikeRow : public GameComponent {
public:
    struct Count {
        int landed = 0;
        int started = 0;
    };

    StrikeTexts player1;
    StrikeTexts player2;

    void Reveal(Count count1, Count count2);

private:
    void Fill(const StrikeTexts& texts, Count count);
};

/// What a title bout of one category is worth.
struct BeltFighters {
    std::string Category;
    int reputationReward = 0;
    int reputationLost = 0;
};

/// The results panel of the fight scene. It settles the bout's competition and pays the rewards; when the ending first
/// shows it, it tells the statistics row by row and then offers the way out.
class WinBoard : public GameComponent {
public:
    /// Set by the ending, before the board is shown.
    bool WinningByPointsBool = false;
    int Player1_WinningByPoints = 0;
    int Player2_WinningByPoints = 0;
    bool YouWonByKOBool = false;
    bool YouWonBySubmissionBool = false;

    bool YouWonByPointsBool = false;
    bool MultiplayerBool = false;
    bool You_Won_Gold = false;
    float TotalPointsF = 0.0f;
    int Player1TotalPunches = 0;
    int Player2TotalPunches = 0;

    Handle<CombatScene> bout;
    Handle<Ending> ending;
    Handle<SpawnScript> fighters;
    List<BeltFighters> allBeltFighters;

    Handle<Text> VictoryLooseText;
    Color lossColor;
    Handle<StrikeRow> PunchRow;

    /// Each reward's text lies in a chip of its own, which is hidden until there is something to show.
    Handle<Text> TotalPointsText;
    Handle<Text> TotalGoldText;
    Handle<Text> totalXP;
    Handle<Text> reputationAmount;
    Handle<Image> bagIcon;
    Asset<Texture> buffBag;

    /// The competition's panel.
    Handle<Text> GoldText;
    Handle<Image> eventLogo;
    Handle<Object> celebrationTextCam;

    Handle<Object> MissionBorderGO;
    Handle<Text> missionTitle;
    Handle<Text> GoldMIssionText;
    Handle<Text> BoostMissionText;
    Handle<Text> AbilityText;

    Handle<AudioSource> speaker;
    Asset<AudioClip> CashSound;

    /// Stores everything that the bout earns, in one frame and only once. Showing the board does it at the latest.
    void Settle();

    void ShowBuffBag() { ShowBag(buffBag); }
    void GiveGoldReward(int Amount);
    void CashSoundFunc();
    /// Ends the ladder or tournament that this bout has lost. Every way out calls it.
    void HandleLooseAfterFight();
    void ResetCustomModeDelay();

private:
    void OnStart() override;

    bool Player1Won() const;
    Object& Item(BoardItem item) const;
    void ShowBag(Asset<Texture> picture);

    /// The bout's part in its competition or career; tells whether it completed a competition.
    bool CheckGameMode();
    void CalcGoldPrice(const RunProgress& progress);
    void ShowGold(int amount);
    void ShowChampion();
    void CheckEventGraphics();
    void DropCareerBag();
    void SettleTitleBout();
    void SettleRivalsBout();

    Routine ShowWinBoard();
    Routine UploadIfReachable();
    void PayBout();
    void ShowBoutPay();
    void MissionSystem_Brellan();
    Routine AnnounceMissions();

    GameMode mode = GameMode::None;
    /// Empty until the bout is settled.
    std::optional<BoardExits> exits;
    std::vector<const MissionPrefab*> completedMissions;
};

}  // namespace game
