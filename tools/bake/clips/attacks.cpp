#include "bake/clips/attacks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace bake {

using engine::Node;

struct AttackBuilder::Part {
    Node description;
    std::string target = "head";
    /// The first is the stance, and for a blow the second is the wind-up.
    std::vector<Key> keys;
    /// For each key, where the glove is from the target's centre, if it is aimed at all.
    std::vector<std::optional<Vec3>> aims;
    /// The key at which a blow lands; 0 for a part that throws nothing.
    std::size_t hit = 0;
    /// The key after which the next part takes over.
    std::size_t link = 0;
    Side side = kLeft;
    float hop = 0.0f;
    /// The marker that slows the fight as the blow lands, if there is one.
    std::string impact;

    float HitTime() const { return keys[hit].time; }
};

namespace {

/// A fighter who stands too close gives this much ground, and shortens the blow for the rest.
constexpr float kMaxRetreat = 0.14f;
constexpr float kLiftPerMetre = 0.25f;
constexpr float kMaxStrideSeconds = 0.34f;
/// A leaping blow lands on the way down, with this share of the way up still to fall.
constexpr float kAirAfterLanding = 0.55f;
/// How much longer an attack takes for each metre that it has to cover.
constexpr float kSlowingPerMetre = 0.3f;

// Moments around the landing of a blow, in seconds.
constexpr float kArmBefore = 0.06f;
constexpr float kSpentAfter = 0.08f;
constexpr float kHeavyPause = 0.03f;
constexpr float kDodgeRoll = 0.01f;
/// The share of the final recovery after which the fighter is free again.
constexpr float kFreeShare = 0.55f;

/// The foot nearer the goal leaves first, and the other follows sooner the longer the way.
Stride StrideInto(float advance, float start, float landing, float hop) {
    const float begin = std::max(start, landing - kMaxStrideSeconds);
    const float length = landing - begin;
    const float lag = engine::Lerp(0.45f, 0.15f, advance);
    Stride stride{.by = engine::kForward * advance,
                  .body = {begin, landing + 0.02f},
                  .feet = {Vec2(begin, landing - 0.01f), Vec2(begin + length * lag, landing + length * lag)},
                  .lift = std::min(0.06f, std::abs(advance) * kLiftPerMetre),
                  .hop = hop,
                  .air = {begin, landing + length * kAirAfterLanding}};
    if (advance < 0.0f) std::swap(stride.feet[kLeft], stride.feet[kRight]);
    return stride;
}

/// Springs back out of a close exchange while the hands return to the guard.
Stride StrideOut(float retreat, float start, float end) {
    const float middle = (start + end) / 2.0f;
    const float overlap = (end - start) * 0.12f;
    return {.by = engine::kForward * -retreat,
            .body = {start, end},
            .feet = {Vec2(middle - overlap, end), Vec2(start, middle + overlap)},
            .lift = retreat * kLiftPerMetre};
}

void Stretch(Motion& motion, float factor) {
    for (Key& key : motion.keys) key.time *= factor;
    for (Mark& mark : motion.marks) mark.time *= factor;
    for (Stride& stride : motion.strides)
        for (Vec2* span : {&stride.body, &stride.air, &stride.feet[kLeft], &stride.feet[kRight]}) *span *= factor;
}

}  // namespace

AttackBuilder::AttackBuilder(const Node& book, const Library& library, const Solver& solver)
    : book(book), library(library), solver(solver), stance(library.Pose(book.Required("stance"))) {}

std::vector<float> AttackBuilder::Distances() const {
    std::vector<float> distances;
    for (const Node& distance : book.Required("distances").Items()) distances.push_back(distance.As<float>());
    return distances;
}

Motion AttackBuilder::Build(const Node& written, std::optional<float> distance, const std::string& id) const {
    Motion motion{.keys = {{0.0f, stance}}};
    float covered = 0.0f;
    float landing = 0.0f;
    float chain = 0.0f;
    for (const Node& words : written.Items()) {
        const bool last = &words == &written.Items().back();
        const float start = motion.Seconds();
        Part part = ReadPart(words);
        if (part.hit > 0) {
            if (last && landing > 0.0f && part.impact.empty()) part.impact = "caps_combo";
            const float gap = distance ? *distance - covered : Range(part);
            const float advance = std::max(gap - Range(part), -kMaxRetreat);
            const float setOff = std::max(landing, part.hop > 0.0f ? start + part.keys[1].time : 0.0f);
            landing = start + part.HitTime();
            covered += advance;
            Aim(part, gap - advance);
            motion.strides.push_back(StrideInto(advance, setOff, landing, part.hop));
            MarkBlow(motion, part, start, last ? id : part.description["ids"][part.target].Text());
        }
        for (std::size_t index = 1; index <= (last ? part.keys.size() - 1 : part.link); ++index)
            motion.Append({start + part.keys[index].time, part.keys[index].posture, part.keys[index].arrival});
        chain = std::max(start + part.keys[part.link].time, landing + kSpentAfter + kDodgeRoll);
    }
    motion.marks.push_back({"chain", chain});
    motion.marks.push_back({"free", engine::Lerp(chain, motion.Seconds(), kFreeShare)});
    if (distance) {
        const float retreat = std::max(0.0f, book.Required("rest").As<float>() - (*distance - covered));
        motion.strides.push_back(
            StrideOut(retreat, std::max(landing + kSpentAfter, chain - kSpentAfter), motion.Seconds()));
    }
    Stretch(motion, 1.0f + kSlowingPerMetre * std::max(0.0f, covered) / static_cast<float>(written.Items().size()));
    return motion;
}

/// Only an attack's first blow gives the opponent his chance to block or dodge.
void AttackBuilder::MarkBlow(Motion& motion, const Part& part, float start, const std::string& id) {
    std::vector<Mark>& marks = motion.marks;
    const float landing = start + part.HitTime();
    if (marks.empty())
        marks = {{"tell_" + part.target, 0.0f},
                 {"dodge", std::max(kDodgeRoll, start), part.description["dodge"].Text()}};
    marks.insert(marks.end(), {{"arm", landing - kArmBefore, id}, {"hit", landing}, {"spent", landing + kSpentAfter}});
    if (!part.impact.empty()) marks.insert(marks.end(), {{part.impact, landing}, {"resume", landing + kHeavyPause}});
}

AttackBuilder::Part AttackBuilder::ReadPart(const Node& written) const {
    const std::vector<std::string> words = engine::Split(written.Text(), ' ');
    Part part{.description = book["parts"][words.front()]};
    if (!part.description) written.Fail("no part \"{}\"", words.front());
    part.description.AllowOnly({"hand", "extension", "range", "ids", "dodge", "hit", "link", "keys"});
    part.side = part.description["hand"].Text() == "right" ? kRight : kLeft;
    part.keys = library.ReadKeys(part.description.Required("keys"), stance);
    part.aims.emplace_back();
    for (const auto& [time, key] : part.description["keys"].Entries()) {
        if (time.Text() == part.description["hit"].Text()) part.hit = part.aims.size();
        if (time.Text() == part.description["link"].Text()) part.link = part.aims.size();
        part.aims.push_back(key.Has("aim") ? std::optional(key["aim"].As<Vec3>()) : std::nullopt);
    }
    if (part.link == 0) part.link = part.keys.size() - 1;

    for (const std::string& word : std::span(words).subspan(1)) {
        if (!book["manners"].Has(word)) written.Fail("no manner \"{}\"", word);
        ApplyManner(part, book["manners"][word]);
    }
    return part;
}

void AttackBuilder::ApplyManner(Part& part, const Node& manner) const {
    manner.AllowOnly({"target", "add", "windUp", "followThrough", "tempo", "hop", "impact"});
    part.target = manner.Get("target", part.target);
    part.hop = manner.Get("hop", part.hop);
    part.impact = manner.Get("impact", part.impact);

    // The wind-up and the follow-through grow in size and in time alike.
    const auto exaggerate = [&](std::size_t index, float factor) {
        Key& key = part.keys[index];
        const Posture& before = part.keys[index - 1].posture;
        key.posture = Mixed(before, key.posture, factor);
        if (part.aims[index] && part.aims[index - 1])
            part.aims[index] = glm::mix(*part.aims[index - 1], *part.aims[index], factor);
        const float delay = (key.time - part.keys[index - 1].time) * (factor - 1.0f) * 2.0f;
        for (Key& later : std::span(part.keys).subspan(index)) later.time += delay;
    };
    exaggerate(1, manner.Get("windUp", 1.0f));
    if (part.hit > 0) exaggerate(part.hit + 1, manner.Get("followThrough", 1.0f));

    Posture change = Library::ReadChange(manner["add"]);
    if (part.side == kRight) change = Mirrored(change);
    for (std::size_t index = 1; index < part.keys.size(); ++index) {
        Key& key = part.keys[index];
        const bool inBlow = index > 1 && index <= part.hit + 1;
        key.posture = Added(key.posture, change, inBlow ? 1.0f : index + 1 < part.keys.size() ? 0.55f : 0.0f);
        key.time /= manner.Get("tempo", 1.0f);
        solver.Settle(key.posture);
    }
}

/// Where a key aims, from the opponent's feet.
Vec3 AttackBuilder::OnTarget(const Part& part, std::size_t key) const {
    const Node target = book["targets"].Required(part.target);
    if (!part.aims[key]) part.description.Fail("the key that hits needs an aim");
    return target["centre"].As<Vec3>() + *part.aims[key] * target["spread"].As<Vec3>();
}

/// The distance between the fighters at which the blow lands with the arm stretched as far as it should be.
float AttackBuilder::Range(const Part& part) const {
    if (part.description.Has("range")) return part.description["range"].As<float>();
    const Vec3 mark = OnTarget(part, part.hit);
    const float length = solver.ArmLength() * part.description.Required("extension").As<float>();

    Posture posture = part.keys[part.hit].posture;
    Posture::Arm& arm = posture.arms[part.side];
    arm.pin = 1.0f;
    arm.grip = {mark.x, mark.y, 1.0f};
    // The shoulder follows the glove, so the two are found in turn.
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 shoulder = solver.Shoulder(posture, part.side);
        const Vec2 aside = Vec2(mark) - Vec2(shoulder);
        arm.grip.z = shoulder.z + std::sqrt(std::max(0.0f, length * length - glm::dot(aside, aside)));
    }
    return arm.grip.z - mark.z;
}

/// Pins the glove to its aims, for an opponent who is `distance` away when the blow lands.
void AttackBuilder::Aim(Part& part, float distance) const {
    constexpr Vec2 kCrampedLean{-28.0f, 0.0f};
    constexpr float kCrampedShift = 0.3f;

    const float cramped = std::max(0.0f, Range(part) - distance);
    for (std::size_t index = 0; index < part.keys.size(); ++index) {
        if (!part.aims[index]) continue;
        Posture& posture = part.keys[index].posture;
        posture.lean += kCrampedLean * cramped;
        posture.hips.z -= kCrampedShift * cramped;
        Posture::Arm& arm = posture.arms[part.side];
        arm.pin = 1.0f;
        arm.grip = OnTarget(part, index) + engine::kForward * distance;
        solver.Settle(posture);
    }
}

}  // namespace bake
