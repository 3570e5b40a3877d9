/*
 * Reads the human body, its joints, morph targets and proxies from the asset package and converts
 * them to the game's space. The constructor loads the neutral points first, because the joint
 * influences are sized by them. The skin, tights and teeth refer to those points through anchors,
 * so one set of faces serves any body that Morphed returns. Target offsets stay on disk until
 * AddTarget reads them, while ReadProxy and ReadSkin open their own files when called.
 */
#include "bake/bodies/human_data.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::json;

/// The package measures in decimetres and is right-handed.
constexpr Vec3 kToGameSpace{-0.1f, 0.1f, 0.1f};
constexpr float kTargetUnit = 0.001f;
constexpr int kSkinMaterial = 0;
constexpr int kTightsMaterial = 1;
constexpr std::array kTeethMaterials{9, 11};
constexpr std::string_view kJointSuffix = "____head";

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(stream);
}

Vec3 PointAt(const Json& numbers, std::size_t first) {
    return Vec3(numbers[first].get<float>(), numbers[first + 1].get<float>(), numbers[first + 2].get<float>()) *
           kToGameSpace;
}

/// A face is ten numbers: its kind, four vertices, a material and four texture coordinates.
Surface ReadFaces(const Json& mesh, int material, const std::function<Vertex(int)>& vertexAt) {
    const auto faces = mesh["faces"].get<std::vector<int>>();
    const auto uvs = mesh["uvs"][0].get<std::vector<float>>();
    Surface surface;
    // A vertex on a texture seam has several texture coordinates, and each pairing of vertex and
    // coordinate becomes a vertex of its own. Corners that agree in both share one, which keeps
    // the surface connected.
    std::map<std::pair<int, int>, int> indexOf;
    for (std::size_t face = 0; face < faces.size(); face += 10) {
        if (faces[face + 5] != material) continue;
        std::array<int, 4> quad{};
        for (int k = 0; k < 4; ++k) {
            const int vertex = faces[face + 1 + k];
            const int uv = faces[face + 6 + k];
            // The size is read before the push below, so it is the index that a new vertex is
            // about to get.
            const auto [found, isNew] = indexOf.try_emplace({vertex, uv}, surface.vertices.size());
            if (isNew) {
                surface.vertices.push_back(vertexAt(vertex));
                // The vertical texture coordinate is flipped: 0.25 in the data becomes 0.75 here.
                surface.vertices.back().uv = {uvs[uv * 2], 1.0f - uvs[uv * 2 + 1]};
            }
            quad[k] = found->second;
        }
        // Mirroring X turned the faces inside out.
        surface.triangles.push_back({quad[0], quad[2], quad[1]});
        // A triangle is stored as a quad whose fourth corner repeats the first. Corners are
        // compared after merging, so the repeat must match in its texture coordinate as well as
        // its vertex.
        if (quad[3] != quad[0]) surface.triangles.push_back({quad[0], quad[3], quad[2]});
    }
    return surface;
}

// Keeps an entry for every bone, even a nameless one, because parents and skin indices refer to
// joints by their place in this list.
std::vector<HumanData::Joint> ReadJoints(const Json& mesh) {
    const Json& bones = mesh["bones"];
    std::vector<HumanData::Joint> joints;
    for (const Json& bone : bones) {
        HumanData::Joint joint{.name = bone["name"], .parent = bone["parent"]};
        if (joint.name.ends_with(kJointSuffix)) {
            // The joint sits at the average of its vertices: with eight of them, each has a share
            // of 0.125. The lookup needs the full name, so the suffix comes off afterwards.
            const Json& vertices = mesh["metadata"]["joint_pos_idxs"][joint.name];
            for (const int vertex : vertices) joint.anchor.shares.emplace_back(vertex, 1.0f / vertices.size());
            joint.name.resize(joint.name.size() - kJointSuffix.size());
        } else {
            // The far end of a bone: only a link in the chain of parents.
            joint.name.clear();
        }
        joints.push_back(std::move(joint));
    }
    return joints;
}

}  // namespace

HumanData::HumanData(const std::filesystem::path& package) : folder(package / "public/data") {
    const Json mesh = ReadJson(folder / "models/human_full_size.json");
    for (std::size_t i = 0; i < mesh["vertices"].size(); i += 3) neutral.push_back(PointAt(mesh["vertices"], i));

    // Each vertex hangs entirely on one body vertex, so its place is simply that point of
    // whichever body it is put on.
    const auto anchored = [](int vertex) { return Vertex{.anchor = {{{vertex, 1.0f}}}}; };
    skin = ReadFaces(mesh, kSkinMaterial, anchored);
    tights = ReadFaces(mesh, kTightsMaterial, anchored);
    for (const int material : kTeethMaterials) teeth.Append(ReadFaces(mesh, material, anchored));
    joints = ReadJoints(mesh);

    const std::size_t perVertex = mesh["influencesPerVertex"];
    influences.resize(neutral.size());
    // The indices and weights are flat lists with a fixed number of entries per vertex. With four
    // per vertex, entries 8 to 11 belong to vertex 2. Entries without weight are padding and are
    // dropped.
    for (std::size_t i = 0; i < mesh["skinIndices"].size(); ++i) {
        const float weight = mesh["skinWeights"][i];
        if (weight > 0.0f) influences[i / perVertex].emplace_back(mesh["skinIndices"][i], weight);
    }

    // The targets are stored in the sorted order of their names, which is also how the library lists them.
    const Json list = ReadJson(package / "src/json/targets/target-list.json");
    // The JSON type keeps the keys of an object sorted, so a name's position here is also the
    // number of its block in targets.bin. A type that keeps the file's order would break
    // AddTarget.
    for (const auto& target : list["targets"].items()) targetNames.push_back(target.key());
}

Points HumanData::Morphed(const std::map<std::string, float>& targets) const {
    Points points = neutral;
    for (const auto& [name, weight] : targets) {
        if (const std::size_t side = name.find('*'); side != std::string::npos) {
            // The replacement works on a fresh copy for each side, so "a*b" adds "alb" and then
            // "arb", both with the full weight.
            for (const char* letter : {"l", "r"}) AddTarget(points, std::string(name).replace(side, 1, letter), weight);
        } else {
            AddTarget(points, name, weight);
        }
    }
    return points;
}

Proxy HumanData::ReadProxy(const std::string& name) const {
    const std::filesystem::path home = folder / "proxies" / name;
    // The last part of the name occurs twice: "hair/short02" is read from
    // hair/short02/short02.json.
    const Json mesh = ReadJson(home / (home.filename().string() + ".json"));
    const auto vertexAt = [&](int index) {
        // Offsets go through the same conversion as the body's points, so they can be added to
        // anchors in game space.
        Vertex vertex{.position = PointAt(mesh["offsets"][index], 0)};
        for (std::size_t k = 0; k < mesh["ref_vIdxs"][index].size(); ++k)
            vertex.anchor.shares.emplace_back(mesh["ref_vIdxs"][index][k], mesh["weights"][index][k]);
        return vertex;
    };
    return {.surface = ReadFaces(mesh, kSkinMaterial, vertexAt), .textures = home / "textures"};
}

engine::ImageData HumanData::ReadSkin(const std::string& name) const {
    const std::filesystem::path home = folder / "skins" / name;
    const std::string file = ReadJson(home / (name + ".json"))["mapDiffuse"];
    return engine::ReadImage(home / file).value();
}

int HumanData::JointIndex(const std::string& name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    if (found == joints.end()) throw std::runtime_error("the body data has no joint " + name);
    return static_cast<int>(found - joints.begin());
}

void HumanData::AddTarget(Points& points, const std::string& name, float weight) const {
    const auto found = std::ranges::find(targetNames, "data/targets/" + name + ".target");
    if (found == targetNames.end()) throw std::runtime_error("the body data has no target " + name);

    // The file is a row of equal blocks, one per target, with three 16-bit numbers for each body
    // vertex. With 1000 vertices a block has 6000 bytes, and the target at index 2 starts at byte
    // 12000. The points must therefore be the whole body, as any other count would shift the
    // blocks. A block that ends early fails the read and throws.
    std::vector<glm::i16vec3> offsets(points.size());
    const std::streamsize size = offsets.size() * sizeof(offsets[0]);
    std::ifstream stream(folder / "targets/targets.bin", std::ios::binary);
    if (!stream.seekg((found - targetNames.begin()) * size).read(reinterpret_cast<char*>(offsets.data()), size))
        throw std::runtime_error("cannot read the target " + name);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] += Vec3(offsets[i]) * kToGameSpace * kTargetUnit * weight;
}

}  // namespace bake
