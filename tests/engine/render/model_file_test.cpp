/*
 * Writes a small model to a temporary folder and reads it back whole, cut short and under other
 * signatures. Reading must give the model back or throw, and writing must refuse a model whose
 * parts do not fit together.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/assets/model_data.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// Two bones and three vertices: Tip hangs above Root, the middle vertex follows bone 1, and the
// shape moves only vertex 2.
ModelData Triangle() {
    return {.bones = {{"Root"}, {"Tip", 0, kUp}},
            .meshes = {{.name = "Sail",
                        .positions = {kUp, kRight, kForward},
                        .normals = {kUp, kUp, kUp},
                        .skin = {{}, {{1}}, {}},
                        .subMeshes = {{"Cloth", {0, 1, 2}}},
                        .shapes = {{"Billow", {2}, {kRight}}}}}};
}

TEST(ModelFile, ComesBackAsWrittenAndIsRefusedWhenCutShort) {
    const TempDir folder;
    const auto file = folder.Path() / "boat.model";
    WriteModel(file, Triangle());
    const ModelData model = ReadModel(file);
    EXPECT_EQ(model.FindMesh("Sail")->positions, Triangle().meshes[0].positions);
    EXPECT_EQ(model.FindMesh("Sail")->shapes.at(0).positionOffsets.at(0), kRight);
    // Column 3 of a pose matrix holds its translation: Root at the origin plus Tip's offset.
    EXPECT_EQ(Vec3(model.RestPose().at(model.FindBone("Tip"))[3]), kUp);

    // The comparison comes before the decrement, so the lengths run from one byte short down to an
    // empty file.
    for (auto size = std::filesystem::file_size(file); size-- > 0;) {
        std::filesystem::resize_file(file, size);
        EXPECT_THROW(ReadModel(file), std::runtime_error) << size << " bytes";
    }
}

// The first four bytes name the kind and the version of the layout: a file of another version says so.
TEST(ModelFile, RefusesAnotherKindOrVersionByName) {
    const TempDir folder;
    const auto file = folder.Path() / "boat.model";
    WriteModel(file, Triangle());
    std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    ASSERT_EQ(bytes.substr(0, 4), "RCM1");
    for (const auto& [signature, complaint] : {std::pair{"RCM2",
                                                         "baked in version 2 of its layout, where this game "
                                                         "reads version 1: bake the assets again"},
                                               std::pair{"RCC1", "not a file of this kind"}}) {
        // Both signatures have four characters, so the second replaces the first and the other
        // bytes stay as written.
        bytes.replace(0, 4, signature);
        folder.Write("boat.model", bytes);
        EXPECT_THAT([&] { ReadModel(file); }, testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(complaint)));
    }
}

TEST(ModelFile, RefusesWhatWouldBeReadOutOfBounds) {
    const TempDir folder;
    // With three vertices and two bones, index 3 and bone 2 are the first out of range. The last
    // two leave one normal too few and give the root a parent that comes after it.
    const std::function<void(ModelData&)> faults[] = {
        [](ModelData& model) { model.meshes[0].subMeshes[0].indices[1] = 3; },
        [](ModelData& model) { model.meshes[0].skin[0].bones[3] = 2; },
        [](ModelData& model) { model.meshes[0].shapes[0].vertices[0] = 3; },
        [](ModelData& model) { model.meshes[0].normals.pop_back(); },
        [](ModelData& model) { model.bones[0].parent = 1; },
    };
    for (const auto& spoil : faults) {
        ModelData model = Triangle();
        spoil(model);
        EXPECT_THROW(WriteModel(folder.Path() / "bad.model", model), std::runtime_error);
    }
}

}  // namespace
}  // namespace engine
