/*
 * Moves the content by `scroll`, which runs from zero at the top left to Range(), rightward and
 * downward. OnDrag may push it past either end and measures `velocity`; once the finger is gone,
 * OnFrame lets the fling run out and pulls the content back. The other ways to scroll stay within
 * the range and stop the fling.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/notation.h"

namespace engine {
namespace {

/// Turns a finger's movement into movement through the content.
constexpr Vec2 kAgainstFinger{-1.0f, 1.0f};
/// The share of a drag that moves content which is already past its end.
constexpr float kOverpull = 0.35f;
/// Rates of decay, per second.
constexpr float kFriction = 3.0f, kSpringBack = 14.0f, kVelocitySmoothing = 20.0f;

}  // namespace

Vec2 ScrollView::Range() const {
    // Content of 300 by 1000 in a view of 300 by 400 gives (0, 600) when vertical; an axis that is
    // switched off gives 0.
    return glm::max(SizeOf(*content) - SizeOf(Owner()), 0.0f) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    return {InverseLerp(0.0f, range.x, scroll.x), 1.0f - InverseLerp(0.0f, range.y, scroll.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    scroll = Vec2(Clamp01(position.x), 1.0f - Clamp01(position.y)) * Range();
    velocity = Vec2(0.0f);
}

void ScrollView::ScrollToStart() {
    scroll = velocity = Vec2(0.0f);
}

void ScrollView::CenterOn(Handle<Object> item) {
    // An item 50 units below the middle lies at y = -50, which becomes a scroll of +50.
    ScrollBy(-ToWidget(Owner(), ScreenBoxOf(*item).Center()) * kAgainstFinger);
}

void ScrollView::BringIntoView(Handle<Object> item) {
    const Box box = ScreenBoxOf(*item);
    const Vec2 one = ToWidget(Owner(), box.min), other = ToWidget(Owner(), box.max);
    const Vec2 low = glm::min(one, other), high = glm::max(one, other);
    const Vec2 half = SizeOf(Owner()) * 0.5f;
    Vec2 shift(0.0f);
    for (int axis : {0, 1}) {
        // With a view 400 high, an item from -260 to -180 gives a shift of -60, so the content
        // scrolls down by 60.
        if (high[axis] - low[axis] > 2 * half[axis])
            shift[axis] = (low[axis] + high[axis]) * 0.5f;
        else if (low[axis] < -half[axis])
            shift[axis] = low[axis] + half[axis];
        else if (high[axis] > half[axis])
            shift[axis] = high[axis] - half[axis];
    }
    ScrollBy(-shift * kAgainstFinger);
}

void ScrollView::ScrollBy(Vec2 distance) {
    scroll = glm::clamp(scroll + distance, Vec2(0.0f), Range());
    velocity = Vec2(0.0f);
}

bool ScrollView::Follows(Vec2 travel) const {
    return Range()[std::abs(travel.x) > std::abs(travel.y) ? 0 : 1] > 0.0f;
}

void ScrollView::Apply(Look& look) const {
    look.clips = true;
    look.childShift += scroll * kAgainstFinger;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 range = Range();
    Vec2 step = pointer.delta * kAgainstFinger;
    for (int axis : {0, 1}) {
        if (range[axis] <= 0.0f) step[axis] = 0.0f;
        // Past an end, a movement of 10 units counts as 3.5.
        if (scroll[axis] < 0.0f || scroll[axis] > range[axis]) step[axis] *= kOverpull;
    }
    scroll += step;
    // The old velocity's weight shrinks with the frame's length, about 0.37 after 0.05 seconds, so
    // smoothing does not depend on the frame rate. A zero delta would divide by zero.
    if (const float seconds = Time().RealDelta(); seconds > 0.0f)
        velocity = glm::mix(step / seconds, velocity, std::exp(-kVelocitySmoothing * seconds));
}

void ScrollView::OnFrame() {
    const Vec2 range = Range();
    // Done before the check for a finger, so the thumb also follows a drag.
    if (thumb) ShowThumb(range);
    if (IsHeld()) return;
    const float seconds = Time().RealDelta();
    scroll += velocity * seconds;
    const Vec2 within = glm::clamp(scroll, Vec2(0.0f), range);
    // Past an end on either axis the fling decays at 28 per second instead of 3. The line after it
    // leaves a scroll inside the range unchanged.
    velocity *= std::exp(-(within == scroll ? kFriction : 2 * kSpringBack) * seconds);
    scroll = glm::mix(within, scroll, std::exp(-kSpringBack * seconds));
}

void ScrollView::ShowThumb(Vec2 range) {
    const int axis = vertical ? 1 : 0;
    thumb->Owner().SetActive(range[axis] > 0.0f);
    if (range[axis] <= 0.0f) return;
    const float view = SizeOf(Owner())[axis];
    // A view of 400 with a range of 600 gives 0.4; at the top the position is 1, so the thumb
    // spans 0.6 to 1.
    const float length = view / (view + range[axis]);
    thumb->area[axis] = NormalizedPosition()[axis] * (1.0f - length);
    thumb->area[axis + 2] = thumb->area[axis] + length;
}

RC_COMPONENT(ScrollView) {
    RC_FIELDS(content, horizontal, vertical);
    RC_OPTIONAL(thumb);
    RC_OPERATIONS(ScrollToStart, SetNormalizedPosition, CenterOn);
}

}  // namespace engine
