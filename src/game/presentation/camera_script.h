#pragma once

#include <optional>

#include "game/core/game_component.h"

namespace engine {
class Camera;
class PostVolume;
}  // namespace engine

namespace game {

/// The fight camera. It keeps both fighters in view from behind player 1; the bout steers it through these flags.
class CameraScript : public GameComponent {
public:
    Handle<Object> Player1;
    Handle<Object> Player2;
    Handle<Object> HeadPlayer1;
    Handle<Object> HeadPlayer2;
    /// From the orbit point to the camera.
    Vec3 AdjustOffset{0.0f, 1.4f, 0.0f};
    /// Degrees around the fighters from straight behind player 1.
    float CameraAngle = 45.0f;
    /// The angles that the camera option chooses between.
    float backAngle = 45.0f;
    float sideAngle = 90.0f;
    /// The angle while the fighters are on the ground.
    float groundAngle = 0.0f;
    /// Metres added to the camera's distance and height but not to its aim, to fit whole figures in over the ropes.
    float standOff = 0.0f;
    float lift = 0.0f;
    Handle<engine::Camera> lens;
    Handle<engine::PostVolume> colourDrain;
    /// Others in the ring whom the camera keeps off, as it does the fighters.
    List<Handle<Object>> bystanders;

    /// Stares at a downed fighter: at player 1 if `Player1WinsBool` is set, else at player 2.
    bool KnockDownBool = false;
    bool Player1WinsBool = false;
    /// Rolls slowly, after a knock-out.
    bool RotateCamBool = false;
    /// The fighters are on the ground.
    bool GroundBool = false;
    /// Swings to the side, while player 1 rages.
    bool CamRotatePlayer1 = false;
    /// Trembles for as long as it is set, as in a clinch.
    bool CamShakeLoop = false;

    void StartSingleShake();
    /// The quick zoom that a heavy blow gives.
    void PunchZoom();
    /// Drains the colour from the picture, or gives it back.
    void Colorize(bool on);
    /// Eases back after a ground phase.
    void GroundTONormal_Cam();
    void UseSideView(bool side);
    /// For a slider from 0 to 1.
    void CameraAngleFunc(float anglevalue);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void Orbit();
    /// Whether a fighter lies on the canvas, outside a fight on the ground.
    bool SomeoneLies() const;
    /// How far the aim sinks while one does and the other stands.
    float DownStoop() const;
    /// Moves the camera toward the orbit of this frame about the fighters: the point it circles follows them, and the
    /// camera goes round that point rather than across it, the way that stays within the ropes and off the fighters.
    void Follow(float seconds, bool atOnce = false);
    /// Whether the camera may stand there; or, without `ofBystanders`, pass there, stepping round the referee.
    bool IsClear(Vec3 spot, bool ofBystanders = true) const;
    void Aim(Vec3 point);
    /// Turns the orbit about the fighters, or brings it closer, where the ropes or a fighter would be in the way.
    void KeepInTheRing();
    /// Holds the camera itself within the ropes and off the fighters, whatever the smoothing makes of the orbit.
    void StayClear();
    float RingClearance() const;
    bool ClearOfFighters(Vec3 spot, bool ofBystanders = true) const;
    /// Whether `spot` is at least `room` from everyone along the floor.
    bool KeepsOff(Vec3 spot, float room, bool ofBystanders) const;
    /// Whether at `spot` the camera would be within arm's reach of a fighter, or too near the pair to take in both.
    bool Cramped(Vec3 spot) const;
    /// Whether from `spot` the heads are so far apart up and down, as with one lying near it, that the picture would
    /// only just take both in.
    bool TooTall(Vec3 spot) const;
    /// How far from the point it circles the camera stands at `heading`: within the ropes if it can come in that far
    /// clear of the fighters, and beyond arm's reach of them if the ropes leave room.
    float ReachAt(float heading, float clearance) const;
    /// Where the people in the ring are, along the floor: the fighters, and the others unless not `withBystanders`.
    List<Vec3> People(bool withBystanders = true) const;
    Routine Zoom();

    Vec3 MiddlePoint{0.0f};
    Vec3 dir1{0.0f};
    Vec3 Offset{0.0f};
    Vec3 velocity{0.0f};
    float distance = 0.0f;
    float roll = 0.0f;
    float stoop = 0.0f;
    /// From 0 to 1 as the orbit moves from the fighters' feet to their heads, while one of them lies.
    float lying = 0.0f;
    float easeBackLeft = 0.0f;
    /// How far the orbit is turned (degrees), brought closer and raised (metres) to keep the ring out of the view.
    Vec3 dodge{0.0f};
    /// The point that the camera circles, and where it is on its circle: the heading in degrees, the distance and the
    /// height above the point. Each approaches the orbit of the frame.
    Vec3 centre{0.0f};
    Vec3 circle{0.0f};
    Vec3 circleVelocity{0.0f};
    /// The heading that the camera wanted at the last frame.
    float lastWished = 0.0f;
    /// The heading chosen to keep the ring out of the view, and how long a choice far from it has been the choice.
    std::optional<float> chosen;
    float farChoiceFor = 0.0f;
    /// The view let go of at once for one far from it, for a little while after.
    std::optional<float> leftBehind;
    float leftFor = 0.0f;
    RoutineHandle zoom;
    RoutineHandle drain;
};

/// The camera of the count, which watches the downed fighter's head.
class GettingUpCam : public GameComponent {
public:
    Handle<Object> HeadPlayer1GO;
    Handle<Object> HeadPlayer2GO;

    void InstantRotation(bool Player1Bool);

private:
    void OnLateFrame() override;

    bool LookAtPlayer1Bool = false;
};

}  // namespace game
