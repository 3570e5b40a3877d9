/*
 * Throws, moves and draws particles as quads that face the camera. Starting a system marks its
 * burst as due; each step then emits, moves, ages and removes particles, and building the mesh
 * only reads those that are left. Positions and velocities are in world space, so moving the
 * object later does not drag living particles along. The systems share one random source, so what
 * one draws affects what the next one gets.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/model_data.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The limit is for each system, not for all of them together.
constexpr std::size_t kMostParticles = 1500;
constexpr int kPrewarmSteps = 30;
constexpr float kFullTurn = 6.2831853f;

struct ParticleRandom {
    Random source{1};
};

// Draws the cosine evenly rather than the angle, which would crowd directions around the axis. At
// 180 degrees the cosine runs from -1 to 1, the whole sphere.
Vec3 DirectionInCone(Random& random, float degrees) {
    const float ahead = random.Real(std::cos(glm::radians(degrees)), 1.0f);
    const float aside = std::sqrt(std::max(0.0f, 1.0f - ahead * ahead));
    const float around = random.Real(0.0f, kFullTurn);
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        if (system->ActiveAndEnabled()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Emit(int count) {
    Random& random = Service<ParticleRandom>().source;
    const auto within = [&](Vec2 range) { return random.Real(range.x, range.y); };
    // Particles beyond the limit are dropped, not kept for later: with 1490 alive, a count of 40
    // adds 10.
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        Vec3 offset;
        for (int axis = 0; axis < Vec3::length(); ++axis) offset[axis] = random.Real(-0.5f, 0.5f) * box[axis];
        const Vec3 direction = Owner().Rotation() * DirectionInCone(random, spread);
        particles.push_back({.position = Owner().ToWorld(offset),
                             .velocity = direction * within(speed),
                             .size = within(size),
                             .turn = random.Real(0.0f, kFullTurn),
                             .lifetime = within(lifetime)});
    }
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    if (autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    emitting = true;
    elapsed = 0.0f;
    burstDue = true;
    // Skipped while old particles live, since the steps would age them too. The steps add up to
    // the longest lifetime: 3 seconds become 30 steps of 0.1, and the first one also throws the
    // burst.
    if (!prewarm || !particles.empty()) return;
    for (int step = 0; step < kPrewarmSteps; ++step) Advance(lifetime.y / kPrewarmSteps);
}

void ParticleSystem::Advance(float seconds) {
    // The burst waits for the frame's end, so that whoever starts an effect can still place it.
    if (std::exchange(burstDue, false)) Emit(burst);
    if (emitting) {
        // Carries the fraction over, so that low rates work at any frame rate. At 20 a second and
        // 0.03 seconds a frame, 0.6 is owed and nothing is thrown; the next frame owes 1.2, throws
        // one and keeps 0.2.
        owed += rate * seconds;
        Emit(FloorToInt(owed));
        owed = glm::fract(owed);
        elapsed += seconds;
        emitting = looped || elapsed < duration;
    }
    for (Particle& particle : particles) {
        // The clamp stops a long frame from reversing the flight: a drag of 4 over 0.5 seconds
        // would give a factor of -1, and 0 is used.
        particle.velocity = (particle.velocity - kUp * gravity * seconds) * Clamp01(1.0f - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Build(MeshData& mesh, const Mat4& cameraToWorld) const {
    const glm::mat3 view(cameraToWorld);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * Lerp(1.0f, growth, life) * 0.5f;
        // Multiplying with the vector on the left applies the transpose, which undoes a rotation.
        // This turns the velocity into the camera's space, where X and Y lie across the view.
        const Vec2 flight = Vec2(particle.velocity * view) * stretch;
        const float length = glm::length(flight);
        // Without stretch there is no direction to follow, so the particle's random turn is used,
        // which also avoids dividing by 0.
        const Vec2 axis = length > 0.0f ? flight / length : Vec2(std::cos(particle.turn), std::sin(particle.turn));
        // A radius of 0.1 and a flight of 0.4 give a quad 0.6 long and 0.2 wide.
        const Vec3 along = view * Vec3(axis * (radius + length * 0.5f), 0.0f);
        const Vec3 across = view * Vec3(-axis.y, axis.x, 0.0f) * radius;

        Color shade = Lerp(color, endColor.value_or(color.WithAlpha(0.0f)), life);
        // With `fadeIn` at 0 the test fails, so there is no division by 0.
        if (life < fadeIn) shade.a *= life / fadeIn;
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            mesh.positions.push_back(particle.position + across * (corner.x * 2 - 1) + along * (1 - corner.y * 2));
            mesh.uvs.push_back(corner);
            mesh.colors.push_back(Pixel::From(shade));
        }
        // Two triangles for each quad, numbered from its first vertex. The mesh must already have
        // a sub-mesh.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].indices.push_back(first + corner);
    }
}

RC_COMPONENT(ParticleSystem) {
    RC_FIELDS(additive, autoPlay, burst, rate, duration, looped, prewarm, box, spread, speed, lifetime, gravity, drag,
              size, growth, stretch, color, endColor, fadeIn);
    RC_OPTIONAL(texture);
    RC_OPERATIONS(Play, Stop, Emit);
}

}  // namespace engine
