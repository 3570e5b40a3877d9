/*
 * Builds the crowd's loop as one mesh per frame, each holding the same 27 cards. Every frame
 * starts its random numbers afresh and draws them in the same order, so only the angle taken from
 * the frame number moves the people. A draw that depended on the frame would make them jump about.
 */
#include "bake/venues/ringside.h"

#include "engine/core/random.h"

namespace bake {
namespace {

using namespace engine;

constexpr int kFrames = 60;
constexpr int kRows = 3;
constexpr int kInARow = 9;
constexpr float kArcDegrees = 42.0f;
constexpr float kFirstRowRadius = 8.4f;
constexpr float kRowDepth = 0.8f;
constexpr float kDarkerEachRow = 0.16f;
constexpr glm::ivec2 kSheetCells{16, 4};
constexpr Vec2 kCardSize{1.1f, 2.2f};

void AddCard(MeshData& mesh, Vec3 feet, float lean, glm::ivec2 cell, float brightness) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.push_back(feet + Vec3(lean, kCardSize.y, 0.0f) * corner.y);
        // Both sides of a card share one position; the normal carries the sideways offset, -0.55
        // or 0.55, in place of a direction.
        mesh.normals.emplace_back((corner.x - 0.5f) * kCardSize.x, 0.0f, 0.0f);
        mesh.uvs.push_back((Vec2(cell) + Vec2(corner.x, 1.0f - corner.y)) / Vec2(kSheetCells));
        const float shade = brightness * glm::mix(0.45f, 1.0f, corner.y);
        mesh.colors.push_back(Pixel::From({shade, shade, shade}));
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].indices.push_back(first + corner);
}

MeshData Frame(int frame) {
    MeshData mesh{.name = std::to_string(frame), .subMeshes = {{.material = "Scenery/bystanders"}}};
    Random random(1);  // The same people in every frame.
    // The last frame stops one step short of a full turn, so it leads straight into the first.
    const float turn = glm::two_pi<float>() * static_cast<float>(frame) / kFrames;
    for (int person = 0; person < kRows * kInARow; ++person) {
        const int row = person / kInARow;
        // The jitter stays within a person's own slot, which keeps neighbours at least 0.4 of a
        // slot apart.
        const float along = (static_cast<float>(person % kInARow) + random.Real(0.2f, 0.8f)) / kInARow - 0.5f;
        const float radius = kFirstRowRadius + kRowDepth * static_cast<float>(row) + random.Real(-0.2f, 0.2f);
        const float phase = random.Real(0.0f, glm::two_pi<float>());
        // Whole multiples of the turn bring each hop back to its start when the loop ends.
        const float hop = std::max(0.0f, std::sin(turn * static_cast<float>(random.Int(1, 4)) + phase));
        const Vec3 feet =
            AngleAxis(along * kArcDegrees, kUp) * kForward * radius + kUp * hop * random.Real(0.0f, 0.08f);
        // 7 and 64 share no factor, so no picture repeats among the 27: person 10 gets 70 % 64 =
        // 6.
        const int picture = person * 7 % (kSheetCells.x * kSheetCells.y);
        AddCard(mesh, feet, 0.05f * std::sin(turn + phase), {picture % kSheetCells.x, picture / kSheetCells.x},
                1.0f - kDarkerEachRow * static_cast<float>(row));
    }
    return mesh;
}

}  // namespace

ModelData RingsideCrowd() {
    ModelData model;
    for (int frame = 0; frame < kFrames; ++frame) model.meshes.push_back(Frame(frame));
    return model;
}

}  // namespace bake
