#pragma once

#include <map>

#include "bake/clips/motion.h"
#include "bake/clips/solver.h"

namespace bake {

/// Reads the poses and keyed clips of content/motion. docs/motion.md describes the notation.
class Library {
public:
    explicit Library(const Solver& solver) : solver(solver) {}

    /// Poses may be used before they are added, and across files.
    void AddPoses(const engine::Node& poses);
    Posture Pose(const engine::Node& name) const;

    /// The take that `clip` describes. Mirrored, it keeps the pose that it starts `from` and swaps all else.
    Motion ReadMotion(const engine::Node& clip, bool mirrored = false) const;
    /// Only the keys, the first of which is `start` unless one is written for time 0.
    std::vector<Key> ReadKeys(const engine::Node& keys, const Posture& start, bool mirrored = false) const;

    /// Lays a breath over a loop in which the figure stays where it is.
    static void Breathe(Motion& motion);

    /// Channels as amounts to add. What is not written is 0.
    static Posture ReadChange(const engine::Node& channels, std::initializer_list<std::string_view> ignored = {});

private:
    /// `posture` with the channels of `key`. Those that begin with "+" count from `base`.
    Posture Changed(Posture posture, const Posture& base, const engine::Node& key) const;
    void PlaceHands(Posture& posture, const engine::Node& key) const;

    const Solver& solver;
    std::map<std::string, engine::Node> descriptions;
};

}  // namespace bake
