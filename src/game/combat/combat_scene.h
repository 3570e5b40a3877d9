#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/input/input.h"
#include "game/combat/boxer.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"

namespace game {

class AICombat;
class AIMovement;
class CameraScript;
class Controller;
class CornerMiniGame;
class CountDown;
class Ending;
class FightControls;
class Load_Moves;
class MidPosition;
class RoundPoints;
class RoundTimer;
class Sounds;
class SpawnScript;
class StartScript;
class TouchScript;
class TutorialListener;

/// The two fighters and what they share, wired once for all combat components. It sits on the game-logic object.
class CombatScene : public GameComponent {
public:
    Boxer& Human();
    Boxer& Computer();
    /// The human first.
    std::array<std::reference_wrapper<Boxer>, 2> Both() { return {Human(), Computer()}; }

    /// Gives or takes the human's commands: the command layer and the touch controls.
    void SetHumanInControl(bool on);
    /// Starts or stops the computer's decisions and footwork.
    void SetComputerInControl(bool on);
    void SetFacing(bool on);
    /// Sets "SubmissionInt" on both fighters.
    void SetPose(int pose);
    /// Gives each fighter back its style's stance, which a rebind forgets.
    void RestoreStances();
    /// Forgets the blows under way, so that none can land after the fight has stopped.
    void CancelAttacks();

    /// Whether the key of a cheat went down this frame. Cheats work only while the debug console is switched on.
    bool CheatPressed(Key key) const;
    /// Faces stay blank in the prison, in try-outs and in training.
    bool ShowsEmotion() const;

    Handle<Object> Player1;
    Handle<Object> Player2;
    Handle<AICombat> AI_CombatScript;
    Handle<AIMovement> Ai_Movment_Script;

    Handle<Controller> ControllerScript;
    Handle<TouchScript> touchscript;
    Handle<CornerMiniGame> cornerMinigameS;
    Handle<CountDown> countDownS;
    Handle<FightControls> controls;
    Handle<Object> JoyStickGO;
    /// The stand-up fight's buttons.
    Handle<Object> AllButtonsGO;

    Handle<StartScript> StartScriptS;
    Handle<SpawnScript> spawnScript;
    Handle<Load_Moves> loadMoves;
    Handle<Ending> EndingS;
    Handle<RoundTimer> roundTimerScript;
    Handle<RoundPoints> roundpointScript;
    Handle<MidPosition> MidPositionScript;
    Handle<CameraScript> CamScript;
    Handle<Sounds> sounds;
    /// Empty outside the tutorial.
    Handle<TutorialListener> totorialS;

private:
    std::optional<Boxer> human;
    std::optional<Boxer> computer;
};

/// A component that takes part in a bout.
class CombatComponent : public GameComponent {
public:
    Handle<CombatScene> bout;

protected:
    /// For a component on a fighter: that fighter and the other one.
    Boxer& Self() const;
    Boxer& Opponent() const;
    /// For a component on a fighter: 1 on player 1, 2 on player 2.
    int Side() const;

    /// Tells whoever listens for such notices (combat_records.h).
    template <class Notice>
    void Tell(const Notice& notice) const {
        Notices<Notice>::Of(GetWorld()).Publish(notice);
    }
    /// For a component on a fighter: hears, for as long as this component lives, the notices about that fighter.
    template <class Notice, class React>
    void HearOwn(React react) const {
        Notices<Notice>::Of(GetWorld()).Listen(*this, [side = Side(), react](const Notice& notice) {
            if (notice.side == side) react(notice);
        });
    }

    /// The count hides the standing fighter, so combat's timers must not end with their object's visibility.
    void Start(Routine routine);
    void Later(float seconds, std::function<void()> call);
};

}  // namespace game
