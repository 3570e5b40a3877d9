#include "engine/render/solid_body.h"

#include "engine/core/declare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skeleton.h"

namespace engine {
namespace {

/// Two bodies whose roots are further apart than this, in metres of an unscaled body, cannot touch.
constexpr float kOutOfReach = 3.0f;
/// Passes of the contacts: each mends what the last one's pushes moved into touch. A limb caught between two parts of
/// the other body, such as the referee's forearm under the winner's raised arm, takes some forty before it slips out.
constexpr int kPasses = 64;
/// How deep two surfaces may pass before they are pushed apart, as far as skin and cloth give, in metres.
constexpr float kGive = 0.002f;
/// The joints above a capsule's bone that turn to move it, its own included.
constexpr std::size_t kJoints = 4;
/// Moving the whole body costs as much as turning a joint that lies this far from the contact, in metres.
constexpr float kCarryLever = 0.2f;
/// The furthest that a joint turns from its animated pose, in degrees, and that the body is carried, in metres.
constexpr float kMostTurn = 40.0f;
constexpr float kMostCarry = 0.15f;
/// How long, in seconds, a push fades over once its contact has gone: to a third in this time.
constexpr float kLetGo = 0.1f;
/// The share of a blend shape's full weight that it may change by before the hull is fitted again.
constexpr float kShapeSlack = 0.25f;

Quat Arc(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-8f) return kNoRotation;
    const Vec3 axis = glm::cross(from, to);
    return glm::normalize(Quat(lengths + glm::dot(from, to), axis.x, axis.y, axis.z));
}

}  // namespace

RC_COMPONENT(SolidBody) {
    RC_FIELDS(give);
}

void SolidBody::OnEnable() {
    Listed<SolidBody>::OnEnable();
    Service<BodyContacts>();
}

std::vector<std::pair<const void*, float>> SolidBody::Wearing() const {
    std::vector<std::pair<const void*, float>> wearing;
    for (const Handle<MeshRenderer>& renderer : const_cast<Object&>(Owner()).GetAllInChildren<MeshRenderer>()) {
        const bool shown = renderer->Enabled() && renderer->Owner().Active() && renderer->model;
        wearing.emplace_back(shown ? renderer->SharedMesh().get() : nullptr, 0.0f);
        if (!shown) continue;
        const MeshData& mesh = renderer->SharedMesh()->Data();
        if (mesh.skin.empty()) continue;
        for (std::size_t i = 0; i < mesh.shapes.size(); ++i)
            wearing.emplace_back(nullptr, renderer->ShapeWeight(static_cast<int>(i)));
    }
    return wearing;
}

bool SolidBody::Fitted() {
    const Handle<Skeleton> skeleton = Owner().Get<Skeleton>();
    if (!skeleton || !skeleton->model) return false;
    std::vector<std::pair<const void*, float>> wearing = Wearing();
    // A face that changes its look moves the surface too little to fit again for.
    const auto near = [](const std::pair<const void*, float>& now, const std::pair<const void*, float>& then) {
        return now.first == then.first && std::abs(now.second - then.second) <= kShapeSlack * MeshRenderer::kFullWeight;
    };
    if (hull && std::ranges::equal(wearing, worn, near)) return !parts.empty();
    worn = std::move(wearing);
    hull.emplace(Owner());
    parts.clear();
    for (const BodyHull::Fitted& capsule : hull->Fit()) {
        Part part{capsule, {}};
        Handle<Object> bone = capsule.bone;
        while (bone && bone->Parent() && bone->Parent().Get() != &Owner()) {
            if (part.joints.size() < kJoints) part.joints.push_back(bone);
            bone = bone->Parent();
        }
        if (!bone) continue;
        root = bone;
        parts.push_back(std::move(part));
    }
    return !parts.empty();
}

void BodyContacts::BeginFrame() {
    unsettled = false;
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        if (it->bone) {
            it->bone->SetLocalPosition(it->position);
            it->bone->SetLocalRotation(it->rotation);
        }
    moved.clear();
}

const BodyContacts::Moved& BodyContacts::Keep(const Handle<Object>& bone) {
    for (const Moved& known : moved)
        if (known.bone.Get() == bone.Get()) return known;
    moved.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
    return moved.back();
}

void BodyContacts::Push(SolidBody& body, const SolidBody::Part& part, Vec3 point, Vec3 shift) {
    const float length = glm::length(shift);
    if (length <= 0.0f) return;
    const Vec3 along = shift / length;
    // Each joint takes the share of the shift that its lever squared has of all: the least turning in all that moves
    // the point so far.
    std::vector<float> levers;
    float total = kCarryLever * kCarryLever;
    for (const Handle<Object>& joint : part.joints) {
        const float lever = glm::length(glm::cross(point - joint->Position(), along));
        levers.push_back(lever * lever);
        total += levers.back();
    }
    for (std::size_t i = 0; i < part.joints.size(); ++i) {
        const Handle<Object>& joint = part.joints[i];
        const Vec3 pivot = joint->Position();
        const Vec3 arm = point - pivot;
        const Quat turn = Arc(arm, arm + shift * (levers[i] / total));
        const Moved& before = Keep(joint);
        const Quat was = joint->Rotation();
        joint->SetRotation(turn * was);
        // No joint bends further than a body would give at a touch.
        const Quat local = joint->LocalRotation();
        const float angle = glm::degrees(glm::angle(glm::normalize(glm::conjugate(before.rotation) * local)));
        if (angle > kMostTurn) joint->SetLocalRotation(glm::slerp(before.rotation, local, kMostTurn / angle));
        point = pivot + joint->Rotation() * glm::conjugate(was) * arm;
    }
    const Handle<Object>& root = body.root;
    const Object& person = *root->Parent();
    const Vec3 animated = person.ToWorld(Keep(root).position);
    Vec3 carried = root->Position() + shift * (kCarryLever * kCarryLever / total) - animated;
    // The floor holds a body up: it is carried aside or up, never down.
    carried.y = std::max(carried.y, 0.0f);
    const float most = kMostCarry * person.Scale().x;
    if (const float far = glm::length(carried); far > most) carried *= most / far;
    root->SetPosition(animated + carried);
}

void BodyContacts::Resume() {
    const float hold = std::exp(-world.Time().Delta() / kLetGo);
    for (const Change& change : last) {
        if (!change.bone) continue;
        const Moved& before = Keep(change.bone);
        change.bone->SetLocalRotation(before.rotation * glm::slerp(kNoRotation, change.turn, hold));
        change.bone->SetLocalPosition(before.position + change.shift * hold);
    }
}

void BodyContacts::Remember() {
    last.clear();
    for (const Moved& bone : moved)
        if (bone.bone)
            last.push_back({bone.bone, glm::normalize(glm::conjugate(bone.rotation) * bone.bone->LocalRotation()),
                            bone.bone->LocalPosition() - bone.position});
}

void BodyContacts::Settle() {
    if (!std::exchange(unsettled, false)) return;
    Resume();
    std::vector<SolidBody*> bodies;
    for (SolidBody* body : SolidBody::All(world))
        if (body->Owner().Active()) bodies.push_back(body);
    std::vector<std::pair<SolidBody*, SolidBody*>> near;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            const Object& one = bodies[i]->Owner();
            const Object& other = bodies[j]->Owner();
            if (glm::distance(one.Position(), other.Position()) <= kOutOfReach * std::max(one.Scale().x, 1.0f) &&
                bodies[i]->Fitted() && bodies[j]->Fitted())
                near.emplace_back(bodies[i], bodies[j]);
        }
    const auto place = [](const SolidBody& body) {
        std::vector<BodyHull::Placed> placed;
        for (const SolidBody::Part& part : body.parts) placed.push_back(BodyHull::Place(part.capsule));
        return placed;
    };
    for (int pass = 0; pass < kPasses; ++pass) {
        bool touched = false;
        for (auto [one, other] : near) {
            const float oneShare = one->give / std::max(one->give + other->give, 1e-6f);
            // Where the capsules are, placed again after every push.
            std::vector<BodyHull::Placed> ones = place(*one);
            std::vector<BodyHull::Placed> others = place(*other);
            for (std::size_t i = 0; i < ones.size(); ++i)
                for (std::size_t j = 0; j < others.size(); ++j) {
                    if (SegmentsApart(ones[i].from, ones[i].to, others[j].from, others[j].to) >
                        ones[i].radius + others[j].radius - kGive)
                        continue;
                    const SolidBody::Part& a = one->parts[i];
                    const SolidBody::Part& b = other->parts[j];
                    const BodyHull::Placed& pa = ones[i];
                    const BodyHull::Placed& pb = others[j];
                    const auto [onA, onB] = ClosestPoints(pa.from, pa.to, pb.from, pb.to);
                    const float apart = glm::distance(onA, onB);
                    const float depth = pa.radius + pb.radius - apart;
                    touched = true;
                    Vec3 normal =
                        apart > 1e-5f ? (onA - onB) / apart : one->Owner().Position() - other->Owner().Position();
                    normal = glm::length(normal) > 1e-6f ? Normalized(normal) : kUp;
                    Push(*one, a, onA, normal * (depth * oneShare));
                    Push(*other, b, onB, -normal * (depth * (1.0f - oneShare)));
                    ones = place(*one);
                    others = place(*other);
                }
        }
        if (!touched) break;
    }
    Remember();
}

}  // namespace engine
