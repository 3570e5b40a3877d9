// Bakes each clip of content/motion/FILE.yaml to Clips/FILE/NAME.clip.

#include <algorithm>
#include <cstdio>

#include "bake/clips/attacks.h"
#include "engine/assets/clip_data.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Node;

/// Long clips are calm ones, and get by with fewer frames.
constexpr float kQuickClipSeconds = 1.6f;
constexpr float kQuickFrameRate = 60.0f;
constexpr float kCalmFrameRate = 30.0f;

// `blend` places a take among the others of its clip: the distance between the fighters for an
// attack, the index for a clip with "takes", and 0 for a lone take.
struct Take {
    float blend;
    Motion motion;
};

class ClipBaker {
public:
    ClipBaker(const Solver& solver, const Library& library, const AttackBuilder& attacks)
        : solver(solver), library(library), attacks(attacks) {}

    /// Figures outside the fight breathe in every loop; in the fight, stances keep to their own sway, which the blows
    /// aim by.
    engine::ClipData Bake(const Node& clips, const Node::Entry& clip, bool breathes) const {
        std::vector<Take> takes = Takes(clips, clip);
        if (breathes)
            for (Take& take : takes) Library::Breathe(take.motion);
        // The first take speaks for the whole clip on looping and markers. A mark becomes a share
        // of that take's length, so one at 0.3 s in a take of 1.2 s is stored as 0.25.
        const Motion& first = takes.front().motion;
        engine::ClipData data{.bones = solver.BoneNames(), .lookBones = solver.LookBones(), .loops = first.loops};
        for (const Mark& mark : first.marks)
            data.markers.push_back({mark.name, mark.time / first.Seconds(), mark.value});
        for (const Take& take : takes) data.takes.push_back(Sampled(take));
        return data;
    }

private:
    std::vector<Take> Takes(const Node& clips, const Node::Entry& clip) const {
        std::vector<Take> takes;
        // A list is an attack, built once for each distance in the book.
        if (clip.value.IsList()) {
            for (const float distance : attacks.Distances())
                takes.push_back({distance, attacks.Build(clip.value, distance, clip.Name())});
            return takes;
        }

        clip.value.AllowOnly({"from", "keys", "loop", "strides", "sway", "marks", "takes", "mirror", "throws"});
        if (clip.value.Has("throws")) return {{0.0f, attacks.Build(clip.value["throws"], std::nullopt, {})}};
        const bool mirrored = clip.value.Has("mirror");
        // The clip's own entries replace those of the clip it mirrors. Only one step is followed:
        // if that clip names a "mirror" too, it lends just what is written in it.
        const Node description =
            mirrored ? Overridden(clips.Required(clip.value["mirror"].Text()), clip.value) : clip.value;
        if (!description.Has("takes")) return {{0.0f, library.ReadMotion(description, mirrored)}};
        // Each take is the whole description with its own entries on top, numbered 0, 1, 2 by how
        // many came before it.
        for (const Node& take : description["takes"].Items())
            takes.push_back(
                {static_cast<float>(takes.size()), library.ReadMotion(Overridden(description, take), mirrored)});
        return takes;
    }

    /// A lone name stands for the pose to start from.
    static Node Overridden(const Node& clip, const Node& changes) {
        if (changes.IsScalar()) return Overridden(clip, Node::MakeMap({{Node::MakeText("from"), changes}}));
        // Entries are replaced whole and not merged, so a take that writes "keys" keeps none of
        // the clip's keys.
        std::vector<Node::Entry> entries(changes.Entries().begin(), changes.Entries().end());
        std::ranges::copy_if(clip.Entries(), std::back_inserter(entries),
                             [&](const Node::Entry& entry) { return !changes.Has(entry.Name()); });
        return Node::MakeMap(std::move(entries), clip);
    }

    // Both ends are sampled, so there is one frame more than there are steps: 0.5 s at 60 a second
    // gives 30 steps and 31 frames. The rotations lie in one flat list, all those of the first
    // frame, then all those of the next.
    engine::ClipTake Sampled(const Take& take) const {
        engine::ClipTake sampled{.blend = take.blend, .seconds = take.motion.Seconds()};
        const int steps = engine::CeilToInt(sampled.seconds *
                                            (sampled.seconds < kQuickClipSeconds ? kQuickFrameRate : kCalmFrameRate));
        for (int step = 0; step <= steps; ++step) {
            const float time = sampled.seconds * static_cast<float>(step) / static_cast<float>(steps);
            const Solver::Solution solution = solver.Solve(take.motion.At(time));
            sampled.hips.push_back(solution.hips);
            sampled.travel.push_back(take.motion.Travel(time));
            for (const Quat rotation : solution.rotations)
                sampled.rotations.push_back(engine::PackedRotation::From(rotation));
        }
        return sampled;
    }

    const Solver& solver;
    const Library& library;
    const AttackBuilder& attacks;
};

void BakeClips(const fs::path& project, const fs::path& out) {
    const Solver solver(Node::Load(project / "content/bodies/skeleton.yaml"));
    Library library(solver);
    std::map<std::string, Node> files;
    // All files are read before any clip is baked, since a clip may use a pose from another file
    // and the directory gives its entries in no fixed order.
    for (const fs::directory_entry& entry : fs::directory_iterator(project / "content/motion")) {
        const Node file = Node::Load(entry.path());
        library.AddPoses(file["poses"]);
        files.emplace(entry.path().stem(), file);
    }

    // The builder looks up its stance as it is made, so the poses have to be in the library by
    // now.
    const AttackBuilder attacks(files.at("blows"), library, solver);
    const ClipBaker baker(solver, library, attacks);
    for (const auto& [folder, file] : files) {
        const Node clips = file["clips"];
        for (const Node::Entry& clip : clips.Entries())
            engine::WriteClip(out / "Clips" / folder / (clip.Name() + ".clip"),
                              baker.Bake(clips, clip, file.Get("breathes", false)));
    }
}

}  // namespace
}  // namespace bake

// A wrong call and a failed bake both end with the message on stderr and status 1. Clips written
// before the failure stay in the output folder.
int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: bake-clips PROJECT_DIR OUT_DIR");
    bake::BakeClips(argv[1], argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
