#pragma once

#include "engine/render/effect_renderer.h"

namespace engine {

/// Throws particles along its object's Z axis; once thrown they stay in the world. A pair of numbers is a range to draw
/// from. It has a random source of its own, so effects never change a game's outcome.
class ParticleSystem : public EffectRenderer {
public:
    /// Starts whenever it is enabled.
    bool autoPlay = true;
    /// How many it throws at the start, and how many a second for `duration` seconds after (or for ever, when looped).
    int burst = 0;
    float rate = 0.0f;
    float duration = 1.0f;
    bool looped = false;
    /// Starts as if it had been running for a lifetime already.
    bool prewarm = false;

    /// The size of the box in which they are born.
    Vec3 box{0.0f};
    /// Degrees off the axis; 180 is every direction.
    float spread = 25.0f;
    Vec2 speed{1.0f, 2.0f};
    Vec2 lifetime{0.5f, 1.0f};
    /// Metres a second squared, downwards.
    float gravity = 0.0f;
    /// The share of its speed that a particle loses each second.
    float drag = 0.0f;

    /// Metres across at birth, and the factor that it has grown by at death.
    Vec2 size{0.05f, 0.1f};
    float growth = 1.0f;
    /// Seconds of its flight that a particle is drawn stretched over.
    float stretch = 0.0f;
    Color color;
    /// Left out, `color` fades away.
    std::optional<Color> endColor;
    /// The share of its life over which a particle appears.
    float fadeIn = 0.0f;

    /// These two also reach the systems below its object. Stopping lets the living particles finish.
    void Play();
    void Stop();
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override { Advance(Time().Delta()); }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float turn;
        float lifetime;
        float age = 0.0f;
    };

    void Begin();
    void Advance(float seconds);
    void Build(MeshData& mesh, const Mat4& cameraToWorld) const override;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0.0f;
    float owed = 0.0f;
};

}  // namespace engine
