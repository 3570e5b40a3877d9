#pragma once

#include <deque>

#include "game/core/game_component.h"
#include "game/presentation/camera_room.h"

namespace game {

/// Keeps the last seconds of its subjects' motion, and plays them back in the live scene over and over.
class ReplayRecorder : public GameComponent {
public:
    /// Each is recorded with the bones below it.
    List<Handle<Object>> subjects;
    float secondsKept = 6.0f;

    /// It records from the start of the scene until this is called. Each round's bell starts it anew, with nothing
    /// kept from before, so that a replay never reaches back past the bell.
    void StopRecording() { recording = false; }
    void StartPlayback(float speed);
    /// Hands the subjects back to their animators.
    void StopPlayback();
    bool IsReplaying() const { return playbackSpeed > 0.0f; }

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    struct Frame {
        double time;
        /// One for each of `joints`.
        std::vector<Placement> placements;
        /// One for each of `subjects`.
        std::vector<bool> shown;
    };

    void OnWake() override;
    void OnLateFrame() override;

    void FindJoints();
    void Record();
    void Replay();
    void SetAnimatorsLive(bool live);

    List<Handle<Object>> joints;
    std::deque<Frame> frames;
    bool recording = true;
    float playbackSpeed = 0.0f;
    double playhead = 0.0;
};

/// A camera that circles the two fighters while it keeps the point between their heads in view.
class ReplayCams : public GameComponent {
public:
    Handle<Object> Player1Head;
    Handle<Object> Player2Head;
    /// Degrees around the pair from behind player 1, and how many it adds each second.
    float angle = 90.0f;
    float drift = 0.0f;
    /// Metres from the pair, and above the ground.
    float distance = 2.5f;
    float height = 2.4f;
    /// Seconds that it takes to catch up.
    float SpeedOfCam = 0.25f;

private:
    void OnEnable() override { placed = false; }
    void OnLateFrame() override;
    float SmoothDampTurn(float turn);
    Vec3 Aim(Vec3 spot, Vec3 first, Vec3 second) const;

    bool placed = false;
    float yaw = 0.0f;
    float turnVelocity = 0.0f;
    /// The distance and height of this frame, which come closer and climb where the ring is too small for the shot.
    float reach = 0.0f;
    float climb = 0.0f;
    camera_room::Bodies bodies;
    Vec3 focus{0.0f};
    Vec3 velocity{0.0f};
    Vec3 lastMiddle{0.0f};
};

}  // namespace game
