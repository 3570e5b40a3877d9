#pragma once

#include <array>

/// The fighters act only through their state machine. These are its layers, idle states and shared parameters.
namespace game::rig {

struct Layer {
    int index;
    /// The state in which the layer has nothing to do.
    const char* idle;
};

inline constexpr Layer kBase{0, "idle"};
inline constexpr Layer kReactions{1, "New State"};
inline constexpr Layer kPaired{2, "New State"};
inline constexpr Layer kSpecials{3, "New State"};
inline constexpr Layer kGuard{4, "NoBlock"};
/// Falls and get-ups. It also leaves its idle state for as long as an attack plays.
inline constexpr Layer kFalls{5, "Layer5Idle"};
inline constexpr int kGroundGuardLayer = 6;
inline constexpr int kGroundLayer = 8;

inline constexpr const char* kAttack = "Attack";
inline constexpr const char* kBlockUp = "BlockUp";
/// True while any attack plays.
inline constexpr const char* kStriking = "Striking";
inline constexpr const char* kInjured = "Injured";
inline constexpr const char* kKnockOut = "KO";
inline constexpr const char* kReaction = "Passiv";
inline constexpr const char* kDodge = "DodgeInt";
inline constexpr const char* kGroundPunch = "GroundInt";
inline constexpr const char* kRejectTakedown = "RejectTacle";
inline constexpr const char* kSpeed = "Speed";
inline constexpr const char* kStepSpeed = "MovementSpeed";
inline constexpr const char* kStance = "IdleFloat";
/// Held while the fighters walk in, and set once the bout is over for good.
inline constexpr const char* kWalkingIn = "StartFight";
inline constexpr const char* kStopFight = "StopFightBool";
/// Drops a guard that has taken one blow too many.
inline constexpr const char* kBlockBreaker = "BlockBreaker";
/// Which of the celebrations, or the dejected pose, plays once the bout has ended; 0 for none.
inline constexpr const char* kEnding = "EndingInt";
inline constexpr const char* kVictoryJump = "VictoryJump";
inline constexpr const char* kDefeatCelebration = "DefeatCelebration";
/// Fired together: the one who is taken down, and the one on top.
inline constexpr const char* kGroundClinchBottom = "GroundClinchBottom";
inline constexpr const char* kGroundClinchTop = "GroundClinchTop";

/// Selects a paired pose.
inline constexpr const char* kPose = "SubmissionInt";
inline constexpr int kPoseRelease = 500;
inline constexpr int kPoseStayDown = 501;

inline constexpr const char* kStepForward = "StepForward";
inline constexpr const char* kStepBackward = "StepBackward";
inline constexpr const char* kStepLeft = "StepLeft";
inline constexpr const char* kStepRight = "StepRight";
inline constexpr const char* kBigStepForward = "BigStepForward";
inline constexpr const char* kBigStepBackward = "BigStepBackward";
inline constexpr std::array kSteps{kStepForward,    kStepBackward,    kStepLeft,     kStepRight,
                                   kBigStepForward, kBigStepBackward, "BigStepLeft", "BigStepRight"};

}  // namespace game::rig
