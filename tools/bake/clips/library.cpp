/*
 * Turns written poses and clips into postures and motions. Poses are kept as nodes and resolved
 * anew at each lookup, so those that a clip uses have to be added before it is read. A clip's keys
 * run through `ReadKeys` and `Changed`, which lays the written channels over a posture, places the
 * hands and lets the solver settle the result. Mirroring turns finished postures round, while
 * strides swap their own numbers.
 */
#include "bake/clips/library.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Node;

constexpr float kDefaultLift = 0.04f;
/// A figure that stays where it is breathes: the chest opens and the shoulders rise once in about this long.
constexpr float kBreathSeconds = 3.6f;
constexpr float kBreathCurl = -1.5f;
constexpr float kBreathShrug = 2.0f;

void ReadChannel(Posture& posture, std::string_view name, const Node::Entry& entry, bool add) {
    const std::span<float> numbers = Channel(posture, name);
    if (numbers.empty()) entry.key.Fail("no channel \"{}\"", name);
    const std::span<const Node> values = entry.value.Items();
    if (values.size() != numbers.size()) entry.value.Fail("\"{}\" takes {} numbers", name, numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = (add ? numbers[i] : 0.0f) + values[i].As<float>();
}

/// `key` with each channel that ends in "2" written out for both sides: as it stands on the right, mirrored on the
/// left.
Node BothSidesWritten(const Node& key) {
    // For example, place2: [0.1, 1.4, 0.3] becomes placeL: [-0.1, 1.4, 0.3] and placeR: [0.1, 1.4,
    // 0.3]. A leading "+" stays in the stem, so relative channels split the same way.
    std::vector<Node::Entry> entries;
    for (const auto& [name, value] : key.Entries()) {
        if (!name.Text().ends_with('2')) {
            entries.push_back({name, value});
            continue;
        }
        const std::string stem = name.Text().substr(0, name.Text().size() - 1);
        std::vector<Node> left(value.Items().begin(), value.Items().end());
        // Only the first number changes sign. A single number is the same on both sides, unless
        // its channel ends in "toe".
        if (value.IsList() || stem.ends_with("toe"))
            left[0] = Node::MakeText(fmt::to_string(-left[0].As<float>()), value);
        entries.push_back({Node::MakeText(stem + "L", name), Node::MakeList(std::move(left), value)});
        entries.push_back({Node::MakeText(stem + "R", name), value});
    }
    return Node::MakeMap(std::move(entries), key);
}

Arrival ReadArrival(const Node& ease) {
    if (!ease) return Arrival::Smooth;
    if (ease.Text() != "strike" && ease.Text() != "jolt") ease.Fail("expected \"strike\" or \"jolt\"");
    return ease.Text() == "strike" ? Arrival::Strike : Arrival::Jolt;
}

Stride ReadStride(const Node& node, bool mirrored) {
    node.AllowOnly({"by", "body", "left", "right", "lift"});
    const Vec2 by = node.Get("by", Vec2(0.0f));
    Stride stride{.by = {mirrored ? -by.x : by.x, 0.0f, by.y},
                  .body = node.Get("body", Vec2(0.0f)),
                  .feet = {node.Get("left", Vec2(0.0f)), node.Get("right", Vec2(0.0f))},
                  .lift = node.Get("lift", kDefaultLift)};
    if (mirrored) std::swap(stride.feet[kLeft], stride.feet[kRight]);
    return stride;
}

}  // namespace

void Library::AddPoses(const Node& poses) {
    for (const auto& [name, description] : poses.Entries())
        if (!descriptions.emplace(name.Text(), description).second)
            name.Fail("two poses are named \"{}\"", name.Text());
}

// A leading "-" gives the mirror image of the pose named after it. A pose may build on another,
// which is resolved first in the same way, so the chain has to end in one without "pose".
Posture Library::Pose(const Node& name) const {
    if (name.Text().starts_with('-')) return Mirrored(Pose(Node::MakeText(name.Text().substr(1), name)));
    const auto found = descriptions.find(name.Text());
    if (found == descriptions.end()) name.Fail("no pose \"{}\"", name.Text());
    const Node& description = found->second;
    const Posture base = description.Has("pose") ? Pose(description["pose"]) : Posture();
    return Changed(base, base, description);
}

Motion Library::ReadMotion(const Node& clip, bool mirrored) const {
    Motion motion{.loops = clip.Has("loop")};
    for (const Key& key : ReadKeys(clip["keys"], Pose(clip.Required("from")), mirrored)) motion.Append(key);
    // The loop closes on the first key's posture. Without written keys that is the start pose, so
    // the length of a loop is enough to make a clip that holds still.
    if (motion.loops) motion.Append({clip["loop"].As<float>(), motion.keys.front().posture});
    if (motion.keys.size() < 2) clip.Fail("a clip needs keys, or the length of its loop");

    for (const Node& stride : clip["strides"].Items()) motion.strides.push_back(ReadStride(stride, mirrored));
    for (const Node& sway : clip["sway"].Items()) {
        const Posture size = ReadChange(sway, {"cycles", "phase"});
        motion.sways.push_back({mirrored ? Mirrored(size) : size, sway.Get("cycles", 1.0f), sway.Get("phase", 0.0f)});
    }
    for (const auto& [name, times] : clip["marks"].Entries())
        for (const Node& time : times.Items()) motion.marks.push_back({name.Text(), time.As<float>()});
    return motion;
}

std::vector<Key> Library::ReadKeys(const Node& written, const Posture& start, bool mirrored) const {
    // Mirrored keys are read as they stand, from the mirror image of the start, and turned round afterwards.
    const Posture first = mirrored ? Mirrored(start) : start;
    std::vector<Key> keys{{0.0f, first}};
    Posture base = first;
    for (const auto& [time, key] : written.Entries()) {
        const Node pose = key.IsScalar() ? key : key["pose"];
        if (pose) base = pose.Text() == "start" ? first : Pose(pose);
        // A key without a pose goes on from the key before, yet its "+" channels still count from
        // the last pose named. If a channel is 10 in that pose and two keys in a row write +5,
        // both get 15, not 15 and then 20.
        const Key next{time.As<float>(), Changed(pose ? base : keys.back().posture, base, key),
                       ReadArrival(key["ease"])};
        // The start is dropped only now, since a key at time 0 that names no pose has just been
        // built on it.
        if (next.time == 0.0f) keys.clear();
        if (!keys.empty() && next.time <= keys.back().time) time.Fail("keys must be in order of time");
        keys.push_back(next);
    }
    if (mirrored)
        for (Key& key : keys) key.posture = Mirrored(key.posture);
    return keys;
}

// Leaves motions alone that stride or do not loop. A loop of 8 seconds gets round(2.2) = 2 breaths
// of 4 seconds each, and one of 1.5 seconds gets 1, where rounding alone would give 0.
void Library::Breathe(Motion& motion) {
    if (!motion.loops || !motion.strides.empty()) return;
    // A whole number of breaths, so that the loop closes.
    Sway breath{.cycles = std::max(1.0f, std::round(motion.Seconds() / kBreathSeconds))};
    breath.size.curl = kBreathCurl;
    for (Posture::Arm& arm : breath.size.arms) arm.shrug = kBreathShrug;
    motion.sways.push_back(breath);
}

Posture Library::ReadChange(const Node& channels, std::initializer_list<std::string_view> ignored) {
    Posture change;
    const Node written = BothSidesWritten(channels);
    for (const Node::Entry& entry : written.Entries())
        if (std::ranges::count(ignored, entry.Name()) == 0) ReadChannel(change, entry.Name(), entry, false);
    return change;
}

Posture Library::Changed(Posture posture, const Posture& base, const Node& key) const {
    if (!key.IsMap()) return posture;
    const Node written = BothSidesWritten(key);
    for (const Node::Entry& entry : written.Entries()) {
        std::string_view name = entry.Name();
        if (name == "pose" || name == "ease" || name == "aim" || name.starts_with("place") || name.starts_with("cover"))
            continue;
        const bool relative = name.starts_with('+');
        if (relative) {
            name.remove_prefix(1);
            // The channel first goes back to its value in the base, so that `ReadChannel` adds to
            // that and not to what an earlier key left there.
            Posture from = base;
            std::ranges::copy(Channel(from, name), Channel(posture, name).begin());
        }
        ReadChannel(posture, name, entry, relative);
        // Writing "grip" pins the arm and writing "hand" frees it, so the later entry decides for
        // an arm that has both.
        if (name.starts_with("hand") || name.starts_with("grip"))
            posture.arms[name.ends_with('L') ? kLeft : kRight].pin = name.starts_with("grip") ? 1.0f : 0.0f;
    }
    // Comes after all channels, because "cover" measures from the head, which has to be where this
    // key puts it.
    PlaceHands(posture, written);
    solver.Settle(posture);
    return posture;
}

/// "place" puts a fist at a point of the figure's space and "cover" at an offset from the head. Either way the chest
/// carries it from there.
void Library::PlaceHands(Posture& posture, const Node& key) const {
    for (const auto& [side, letter] : {std::pair(kLeft, "L"), std::pair(kRight, "R")}) {
        const Node place = key[std::string("place") + letter];
        const Node cover = key[std::string("cover") + letter];
        if (!place && !cover) continue;
        Posture::Arm& arm = posture.arms[side];
        arm.grip = place ? place.As<Vec3>() : solver.HeadCentre(posture) + cover.As<Vec3>();
        // The pin holds only while the solver settles the arm on the point. Without taking it off
        // again, the fist would stay there instead of moving with the chest.
        arm.pin = 1.0f;
        solver.Settle(posture);
        arm.pin = 0.0f;
    }
}

}  // namespace bake
