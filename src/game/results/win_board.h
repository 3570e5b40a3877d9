#pragma once

#include "game/core/game_component.h"
#include "game/results/settlement.h"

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

/// The results panel of the fight scene. It shows what the bout has been settled for: when the ending first shows it,
/// it tells the statistics row by row, counts the rewards up and then offers the way out.
class WinBoard : public GameComponent {
public:
    Handle<CombatScene> bout;
    Handle<Ending> ending;
    Handle<SpawnScript> fighters;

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
    /// The event's name, where it has no logo.
    Handle<Text> eventTitle;
    Handle<Object> celebrationTextCam;
    /// A line for the bout that ends a run that one loss ends: where it was lost, or that it was won.
    Handle<Text> runEndText;

    Handle<Object> MissionBorderGO;
    Handle<Text> missionTitle;
    Handle<Text> GoldMIssionText;
    Handle<Text> BoostMissionText;
    Handle<Text> AbilityText;

    Handle<AudioSource> speaker;
    Asset<AudioClip> CashSound;

    void CashSoundFunc();
    /// Ends the ladder or tournament that this bout has lost. Every way out calls it.
    void HandleLooseAfterFight();
    /// Shows at once all that is still to come, counts ended, so that a tap on a way on acts at once.
    void FinishShowing();
    void ResetCustomModeDelay();

private:
    void OnStart() override;

    Object& Item(BoardItem item) const;
    /// What the receipt shows from the start.
    void ShowSettlement();
    void ShowBag(Asset<Texture> picture);
    void ShowGold(int amount);
    void ShowChampion();
    void CheckEventGraphics();
    void ShowReputationAtStake(int change);
    void ShowRunEnd(const RunEnd& end);

    Routine ShowWinBoard();
    void Reveal(std::size_t step);
    Routine UploadIfReachable();
    void ShowBoutPay();
    Routine AnnounceMissions();
    /// Runs while no ad covers the screen, `seconds` in all.
    Routine InView(float seconds);

    /// How many steps of the board's reveal are on screen.
    std::size_t revealed = 0;

    /// Empty until the board is shown.
    std::optional<Receipt> receipt;
};

}  // namespace game
