#pragma once

#include <optional>

#include "bake/clips/library.h"

namespace bake {

/// Builds attacks from the blows, feints and manners of content/motion/blows.yaml.
///
/// An attack is a list of parts such as "slip_left" or "lead_hook body heavy". Each blow finds its own range from the
/// length of the arm, and the figure steps in or out so that the glove lands on the target's surface.
class AttackBuilder {
public:
    AttackBuilder(const engine::Node& book, const Library& library, const Solver& solver);

    /// The distances between the two fighters for which an attack gets a take.
    std::vector<float> Distances() const;

    /// Without a `distance` the blows are thrown at the air, on the spot. The last blow is marked with `id`.
    Motion Build(const engine::Node& parts, std::optional<float> distance, const std::string& id) const;

private:
    struct Part;

    static void MarkBlow(Motion& motion, const Part& part, float start, const std::string& id);
    Part ReadPart(const engine::Node& words) const;
    void ApplyManner(Part& part, const engine::Node& manner) const;
    Vec3 OnTarget(const Part& part, std::size_t key) const;
    float Range(const Part& part) const;
    void Aim(Part& part, float distance) const;

    engine::Node book;
    const Library& library;
    const Solver& solver;
    Posture stance;
};

}  // namespace bake
