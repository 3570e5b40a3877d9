// Draws "MoveSprites/NAME" and "GroundSprites/NAME" for every move of content/moves, from the move's own clip.

#include <cstdio>
#include <optional>

#include "bake/move_pictures/poster.h"
#include "engine/animation/clip.h"
#include "engine/core/node.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Clip;
using engine::Node;

// The colours are those of skin, trunks and gloves, in that order.
constexpr Poster::Outfit kAttacker{Color::Bytes(244, 226, 204), Color::Bytes(214, 48, 49), Color::Bytes(230, 52, 48)};
constexpr Poster::Outfit kOpponent{Color::Bytes(70, 88, 128), Color::Bytes(40, 54, 90), Color::Bytes(52, 70, 112)};
constexpr Color kGold = Color::Bytes(255, 204, 64);
constexpr float kFightingDistance = 1.15f;
// How far back a trail reaches before its hit. It is drawn in kTrailPoints steps, which makes one
// point more than that.
constexpr float kTrailSeconds = 0.11f;
constexpr int kTrailPoints = 14;

class Studio {
public:
    Studio(const fs::path& project, const fs::path& baked)
        : bones(Node::Load(project / "content/bodies/skeleton.yaml")["bones"]),
          plan(Node::Load(project / "content/moves/pictures.yaml")),
          clips(baked / "Clips") {}

    // A move listed under `paired` is drawn from a scene with two clips; the others use the attack
    // clip named after their id. The kind only chooses the tint and must have one in the plan.
    void Draw(const Node& move, const std::string& kind, const fs::path& file) const {
        const auto tint = plan["tints"].Required(kind).As<Color>();
        if (const Node scene = plan["paired"][move["name"].Text()])
            DrawPair(scene, tint, file);
        else
            DrawAttack(Load("attacks/" + move["id"].Text()), tint, file);
    }

private:
    Clip Load(const std::string& name) const { return Clip(engine::ReadClip(clips / (name + ".clip"))); }

    /// With a `facing` distance, the figure stands that far ahead and looks back.
    Joints Posed(const Clip& clip, float phase, std::optional<float> facing = {}) const {
        // Turns a clip at one phase, from 0 at its start to 1 at its end, into joint positions.
        // The joints are worked out from the hips outwards, each from its parent.
        const engine::Pose pose = clip.Sample(facing ? 0.0f : kFightingDistance, phase);
        const engine::Quat turn = engine::AngleAxis(facing ? 180.0f : 0.0f, engine::kUp);
        const Vec3 hips = pose.hips + clip.Travel(kFightingDistance, phase);
        // Drops a prefix up to the colon: "rig:LeftArm" becomes "LeftArm". Without a colon, find
        // gives npos, which plus one wraps to 0 and keeps the whole name, so the root's empty
        // parent stays empty.
        const auto shortName = [](const Node& name) { return name.Text().substr(name.Text().find(':') + 1); };

        Joints joints;
        Joints rest;
        std::map<std::string, engine::Quat> rotations;
        // The skeleton has to list parents before their children, because a parent not yet placed
        // would be read as a new, empty entry. Its order must also match that of the pose's
        // rotations, which are taken by index.
        for (std::size_t index = 0; const Node& bone : bones.Items()) {
            const std::string name = shortName(bone["name"]);
            const std::string parent = shortName(bone["parent"]);
            rest[name] = bone["at"].As<Vec3>();
            // Rest positions are measured from one common origin, so the difference between bone
            // and parent is the bone's offset. A parent at height 1.0 and a child at 1.4 give 0.4
            // upwards, which is then turned by the parent's accumulated rotation.
            joints[name] = parent.empty() ? turn * hips + engine::kForward * facing.value_or(0.0f)
                                          : joints[parent] + rotations[parent] * (rest[name] - rest[parent]);
            rotations[name] = (parent.empty() ? turn : rotations[parent]) * pose.rotations[index++];
        }
        // The offset is turned with the head, so the skull's centre follows a nod or a tilt.
        joints["Skull"] = joints["Head"] + rotations["Head"] * Vec3(0.0f, 0.06f, 0.02f);
        // A factor above 1 goes past the hand: if forearm and hand are 0.2 apart, the glove's
        // centre lies 0.074 beyond the hand.
        for (const std::string side : {"Left", "Right"})
            joints[side + "Glove"] = glm::mix(joints[side + "ForeArm"], joints[side + "Hand"], 1.37f);
        return joints;
    }

    /// The limb that is farthest forward, if it is raised at all.
    static std::string Striker(const Joints& joints) {
        // A right knee no more than 0.15 below the hips counts as a kick: with the hips at 1.0,
        // that is a knee above 0.85. Otherwise the glove with the larger z wins, and a tie goes to
        // the right.
        if (joints.at("RightLeg").y > joints.at("Hips").y - 0.15f) return "RightLeg";
        return joints.at("LeftGlove").z > joints.at("RightGlove").z ? "LeftGlove" : "RightGlove";
    }

    void DrawAttack(const Clip& clip, Color tint, const fs::path& file) const {
        // The clip needs at least one "hit" marker, since the first and last are used without a
        // test. The last one is taken as the blow that lands and sets the camera.
        std::vector<float> hits;
        for (const engine::ClipMarker& marker : clip.markers)
            if (marker.name == "hit") hits.push_back(marker.phase);
        const Joints landed = Posed(clip, hits.back());
        const Vec3 impact = landed.at(Striker(landed));
        const Vec3 middle = glm::mix(landed.at("Spine2"), impact, 0.5f);
        Poster poster(middle, 1.5f, Striker(landed) == "LeftGlove" ? 112.0f : 78.0f, tint);

        // The ghost shows how the move begins: the slip, the wind-up, or a combination's first punch.
        poster.AddFigure(Posed(clip, hits.size() > 1 ? hits.front() : hits.front() * 0.45f), kAttacker);
        // Painting also empties the poster's list of figures, so each call forms its own layer:
        // the faint ghost, the opponent over it, then trails and bursts, and the attacker on top.
        // A single hit at phase 0.6 puts the ghost at 0.27.
        poster.PaintFigures(0.2f);
        poster.AddFigure(Posed(Load("footwork/idle"), 0.0f, kFightingDistance), kOpponent);
        poster.PaintFigures();
        for (const float hit : hits) {
            const std::string limb = Striker(Posed(clip, hit));
            // Converts the trail's time into a share of the clip: 0.11 seconds of a clip that
            // lasts 1.1 are 0.1 of its phase.
            const float span = kTrailSeconds / clip.Seconds(kFightingDistance);
            std::vector<Vec3> trail;
            // Counts down so that the oldest point comes first and the hit last, where PaintTrail
            // is widest.
            for (int step = kTrailPoints; step >= 0; --step)
                trail.push_back(Posed(clip, hit - span * static_cast<float>(step) / kTrailPoints).at(limb));
            poster.PaintTrail(trail, kGold.WithAlpha(0.75f));
            poster.PaintBurst(trail.back() + engine::kForward * 0.06f, hit == hits.back() ? 0.23f : 0.14f, kGold);
        }
        poster.AddFigure(landed, kAttacker);
        poster.PaintFigures();
        poster.Write(file);
    }

    // The first clip is the attacker's and the last the opponent's. Both are sampled at the same
    // phase, so the two bodies fit together as they do in the game's hold, and they are painted in
    // one call so that their limbs can interleave.
    void DrawPair(const Node& scene, Color tint, const fs::path& file) const {
        const auto phase = scene.Required("phase").As<float>();
        const Joints attacker = Posed(Load(scene["clips"].Items().front().Text()), phase);
        const Joints opponent = Posed(Load(scene["clips"].Items().back().Text()), phase, scene["apart"].As<float>());
        Poster poster((attacker.at("Spine2") + opponent.at("Spine2")) / 2.0f, 1.85f, scene.Get("yaw", 95.0f), tint);
        poster.AddFigure(opponent, kOpponent);
        poster.AddFigure(attacker, kAttacker);
        poster.PaintFigures();
        poster.Write(file);
    }

    Node bones;
    Node plan;
    fs::path clips;
};

void BakePictures(const fs::path& project, const fs::path& out, const fs::path& baked) {
    const Studio studio(project, baked);
    // Each table maps a kind to its moves, and the kind is passed on to pick the tint.
    for (const auto& [table, folder] : {std::pair("stand_up.yaml", "MoveSprites"), {"ground.yaml", "GroundSprites"}}) {
        const Node kinds = Node::Load(project / "content/moves" / table);
        for (const auto& [kind, moves] : kinds.Entries())
            for (const Node& move : moves.Items())
                studio.Draw(move, kind.Text(), out / folder / (move["name"].Text() + ".png"));
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("usage: bake-move_pictures PROJECT_DIR OUT_DIR BAKED_DIR");
    bake::BakePictures(argv[1], argv[2], argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
