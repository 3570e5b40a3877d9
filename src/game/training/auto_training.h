#pragma once

#include <array>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/util/render_extensions.h"

namespace engine {
class AudioClip;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Abillity_Script;
class TrainingPoints;

/// A flip book of a ticket training's gain: plays its frames at 20 a second with a bolt, and in loop mode tells the
/// training once, when its frames have run through, which attributes it stands for.
class UI_Training_Sequence : public GameComponent {
public:
    bool SequenceOnStart = false;
    /// The frames are the textures Seq0, Seq1 and so on of this folder, after any in `Sprite_List`.
    std::string SequenceFolder;
    List<Asset<Texture>> Sprite_List;
    Asset<AudioClip> LightningBoltSound;
    bool Do_Not_Disable_It = false;
    bool LoopBool = false;
    bool PowerBool = false;
    bool HealthBool = false;
    bool StaminaBool = false;
    bool SpeedBool = false;
    bool DefenceBool = false;
    Handle<TrainingPoints> TrainingP_Script;

    int LoopCounter = 0;
    bool DoneBool = false;

    void BlizzardFunc();
    void PlayLightingBoltSound();

private:
    void OnWake() override;
    void OnFrame() override;

    TextureExtensions::FlipBookRun run;
};

/// Ticket training: a ticket rolls 1 to 3 for each attribute, fifteen roll 10 to 30, and Collect adds the gains to the
/// career fighter through the attribute screen beside it, in three portions.
class TrainingPoints : public GameComponent {
public:
    float PowerFloat = 0, HealthFloat = 0, StaminaFloat = 0, SpeedFloat = 0, DefenceFloat = 0;
    int StepCounterPower = 0, StepCounterHealth = 0, StepCounterStamina = 0, StepCounterSpeed = 0,
        StepCounterDefence = 0;
    bool hyperTrain = false;

    Handle<Abillity_Script> abilities;
    List<Handle<Object>> hyperTrainStuff;
    Handle<Object> hyperTrainPanel;
    Handle<Object> trainingPanel;
    Handle<Object> No_Tickets;
    Handle<Object> No_Tickets_AutoTrain;
    Handle<Object> Training_Border_GO;
    Handle<Text> TrainingInProgress_Text;
    List<Handle<Object>> ALL_Seq;
    List<Handle<UI_Training_Sequence>> Sequences;
    Handle<Text> PowerText, HealthText, StaminaText, SpeedText, DefenceText;
    Handle<Object> CollectButtonGO;
    Handle<Object> Watch_Btn;
    Handle<Object> Watch_Btn_HyperTrain;
    Handle<Object> trainSEQ;
    /// TRAIN, hidden with the hyper controls from the start of a training until its gains are collected, when it would
    /// do nothing.
    Handle<Object> trainButton;
    Actions endSound;
    Actions collectSound;
    Actions addPointsSound;

    void CheckTickets();
    void CheckTraining();
    void StartTraining() { Start(false); }
    void StartHyperTraining() { Start(true); }
    void EndTraining();
    void CalcPower();
    void CalcHealth() { --StepCounterHealth; }
    void ClacStamina() { --StepCounterStamina; }
    void ClacSpeed() { --StepCounterSpeed; }
    void CalcDefence() { --StepCounterDefence; }

    /// Gains rolled and not yet collected.
    bool Pending() const { return pending; }

private:
    void OnStart() override;

    int Tickets();
    void ShowHyperStuff();
    void Start(bool hyper);
    void ShowGains();
    void AddPortion();

    bool pending = false;
    bool ended = false;
};

}  // namespace game
