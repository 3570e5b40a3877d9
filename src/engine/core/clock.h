#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment of the wall clock.
using Date = std::chrono::sys_time<Ticks>;

/// Signed decimal text of the 100 ns ticks since year 1, with bit 63 marking local time.
std::string EncodeDate(Date date);
std::optional<Date> DecodeDate(std::string_view text);
/// Negative when `to` lies before `from`.
double SecondsBetween(Date from, Date to);

inline constexpr float kPhysicsStepSeconds = 0.02f;

/// A world's time. Scaled time slows and stops with the time scale; real time does not.
class Clock {
public:
    /// With a `startDate` the wall clock starts there and moves with the frames; without, it is the system's.
    explicit Clock(std::optional<Date> startDate) : startDate(startDate) {}

    /// Scaled seconds of this frame, or of the physics step while one runs.
    float Delta() const { return inPhysicsStep ? kPhysicsStepSeconds : delta; }
    float RealDelta() const { return realDelta; }
    /// Seconds since the world was made.
    double Now() const { return now; }
    double RealNow() const { return realNow; }
    std::int64_t Frame() const { return frame; }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = value < 0.0f ? 0.0f : value; }

    Date WallNow() const;
    void MoveWallClock(double seconds) { wallOffset += seconds; }

private:
    friend class World;

    void Advance(float realSeconds);
    /// Tells whether another physics step is due, and marks it as running.
    bool NextPhysicsStep();
    /// Starts the physics steps afresh from this frame, as if the world had just been made.
    void RestartPhysics() { physicsNow = now; }

    std::optional<Date> startDate;
    double wallOffset = 0.0;
    double now = 0.0;
    double realNow = 0.0;
    double physicsNow = 0.0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace engine
