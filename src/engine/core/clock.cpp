/*
 * Converts dates to and from tick-count text and drives the time totals of a world. Advance adds
 * each frame to the real and the scaled total, and NextPhysicsStep then lets physics time catch up
 * with the scaled one in fixed steps. WallNow never reads the scaled total, so the time scale does
 * not touch it.
 */
#include "engine/core/clock.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

Ticks ToTicks(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::string EncodeDate(Date date) {
    const auto ticks = static_cast<std::uint64_t>(date.time_since_epoch().count() + kTicksBefore1970);
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalBit));
}

std::optional<Date> DecodeDate(std::string_view text) {
    std::int64_t encoded = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, encoded);
    if (error != std::errc() || last != end) return std::nullopt;
    // The mask drops the two top bits, so a number decodes to the same date with or without the
    // local mark.
    return Date(Ticks((encoded & kTicksMask) - kTicksBefore1970));
}

double SecondsBetween(Date from, Date to) {
    return std::chrono::duration<double>(to - from).count();
}

Date Clock::WallNow() const {
    if (startDate) return *startDate + ToTicks(realNow + wallOffset);
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()) + ToTicks(wallOffset);
}

void Clock::Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realNow += realDelta;
    now += delta;
}

bool Clock::NextPhysicsStep() {
    // With now at 0.05 and physicsNow at 0, two calls return true and the third false; the
    // remaining 0.01 carries over to later frames. The false result also clears the flag, which
    // gives Delta back its frame value.
    inPhysicsStep = physicsNow + kPhysicsStepSeconds <= now;
    if (inPhysicsStep) physicsNow += kPhysicsStepSeconds;
    return inPhysicsStep;
}

}  // namespace engine
