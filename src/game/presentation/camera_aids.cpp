// Small components for the cameras of shows and cinematics, which only content refers to.

#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/game_component.h"

namespace game {

/// Puts a camera on one of several paths, drawn anew for each scene.
class CameraDollyChooser : public GameComponent {
public:
    List<Handle<DollyPath>> dolliesBigArena;
    Handle<VirtualCamera> introCamera;

private:
    void OnWake() override { introCamera->path = Rng().Pick(dolliesBigArena); }
};

RC_COMPONENT(CameraDollyChooser) {
    RC_FIELDS(dolliesBigArena, introCamera);
}

/// Turns its object towards another.
class CameraLookAtTarget : public GameComponent {
public:
    Handle<Object> targetGO;

private:
    void OnLateFrame() override { Owner().LookAt(targetGO->Position()); }
};

RC_COMPONENT(CameraLookAtTarget) {
    RC_FIELDS(targetGO);
}

/// Jolts its object about for as long as `shakeDuration` lasts. Setting that field starts a shake.
class CamShake : public GameComponent {
public:
    float shakeDuration = 0.0f;
    /// In metres.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

private:
    void OnEnable() override { originalPos = Owner().LocalPosition(); }

    void OnFrame() override {
        const bool shaking = shakeDuration > 0.0f;
        shakeDuration = std::max(shakeDuration - Time().Delta() * decreaseFactor, 0.0f);
        Owner().SetLocalPosition(shaking ? originalPos + PointInUnitSphere() * shakeAmount : originalPos);
    }

    Vec3 PointInUnitSphere() const {
        const Vec3 point{Rng().Real(-1.0f, 1.0f), Rng().Real(-1.0f, 1.0f), Rng().Real(-1.0f, 1.0f)};
        return glm::length(point) <= 1.0f ? point : PointInUnitSphere();
    }

    Vec3 originalPos{0.0f};
};

RC_COMPONENT(CamShake) {
    RC_FIELDS(shakeDuration, shakeAmount, decreaseFactor);
}

/// A trigger inside which a camera tagged "Cam" sees what is close to its lens. Outside, it looks through the ropes.
class CamInside : public GameComponent {
    void OnTriggerEnter(Object& other) override { SetNearPlane(other, 0.01f); }
    void OnTriggerExit(Object& other) override { SetNearPlane(other, 0.8f); }

    static void SetNearPlane(Object& other, float metres) {
        if (other.tag == "Cam") other.Get<Camera>()->nearPlane = metres;
    }
};

RC_COMPONENT(CamInside) {}

}  // namespace game
