/*
 * Builds a body by summing morph targets, fitting the result to the skeleton and storing the
 * points that everything else is placed by. Surfaces refer to those points through anchors, so the
 * same mesh can be put on a body, or moved between bodies, by evaluating its anchors again.
 */
#include "bake/bodies/figure.h"

#include <algorithm>

namespace bake {
namespace {

using Targets = std::map<std::string, float>;

Targets Plus(Targets targets, const Design& more) {
    for (const auto& target : more["targets"].Entries()) targets[target.Name()] += target.value.As<float>();
    return targets;
}

// Follows `from` down to the base and adds each figure's own targets on the way back: 0.5 in the
// base and 0.2 here make 0.7. The chain has to end.
Targets TargetsOf(const Design& figures, const std::string& name) {
    const Design figure = figures.Required(name);
    return Plus(figure["from"] ? TargetsOf(figures, figure["from"].Text()) : Targets(), figure);
}

}  // namespace

Figure::Figure(const HumanData& human, const Design& skeleton, const Design& figures, const std::string& name)
    : human(human), rig(human, skeleton, figures[name].Get("shoulderInset", 0.0f) * kCentimetre) {
    const Targets targets = TargetsOf(figures, name);

    points = rig.Fit(human.Morphed(targets));

    const int neck = rig.Bone("Neck");
    // Each shape is morphed and fitted as a whole body, then stored as its difference from
    // `points`, which must be final by now.
    for (const Design& entry : figures[name]["shapes"].Items()) {
        Shape shape{.name = entry["name"].Text(), .offsets = rig.Fit(human.Morphed(Plus(targets, entry)))};
        const bool headOnly = entry.Get("headOnly", false);
        for (int i = 0; i < std::ssize(points); ++i)
            shape.offsets[i] = (shape.offsets[i] - points[i]) * (headOnly ? rig.Share({{{i, 1.0f}}}, neck) : 1.0f);
        shapes.push_back(std::move(shape));
    }
}

Surface Figure::Placed(Surface surface) const {
    for (Vertex& vertex : surface.vertices) vertex.position += vertex.anchor.Of(points);
    surface.UpdateNormals();
    return surface;
}

Surface Figure::Refitted(Surface surface, const Figure& other) const {
    for (Vertex& vertex : surface.vertices)
        vertex.position += vertex.anchor.Of(points) - vertex.anchor.Of(other.points);
    return surface;
}

void Figure::Attach(Surface& surface, const Field& region) const {
    constexpr int kNeighbours = 6;
    Surface skin = Skin();
    if (region) skin.Trim(region);

    std::vector<std::pair<float, int>> nearest(skin.vertices.size());
    for (Vertex& vertex : surface.vertices) {
        std::ranges::transform(skin.vertices, nearest.begin(), [&](const Vertex& candidate) {
            return std::pair(glm::distance(candidate.position, vertex.position), candidate.anchor.shares[0].first);
        });
        // Needs at least six skin vertices left after the trim.
        std::ranges::partial_sort(nearest, nearest.begin() + kNeighbours);

        // Weight falls with the square of the distance, so a vertex twice as far counts about a
        // quarter. The small term keeps a distance of zero from dividing by zero.
        const auto closeness = [&](int k) { return 1.0f / (nearest[k].first * nearest[k].first + 1e-6f); };
        float total = 0.0f;
        for (int k = 0; k < kNeighbours; ++k) total += closeness(k);
        vertex.anchor.shares.clear();
        for (int k = 0; k < kNeighbours; ++k)
            vertex.anchor.shares.emplace_back(nearest[k].second, closeness(k) / total);
    }
}

}  // namespace bake
