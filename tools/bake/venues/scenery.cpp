/*
 * Bakes one place into a model, the pictures that are its own and a sheet of signs. BakePlace
 * first adds the place's surfaces to its copy of the shared ones, then passes the laid-out pieces
 * to a PlaceBuilder. That works in two passes: Add collects shapes, occluders, lamps and signs,
 * and Finish drops faces that cannot be seen, cuts up the rest and lights them. Lighting has to
 * wait for the second pass, as a later piece may shade or light an earlier one.
 */
#include "bake/venues/scenery.h"

#include <algorithm>

#include "bake/venues/light_baker.h"
#include "bake/venues/sign_sheet.h"
#include "engine/assets/model_data.h"

namespace bake {
namespace {

/// Every place has these meshes, if only empty, so that one template fits all.
constexpr std::array kGroups{"Set", "Props", "Crowd", "Show", "Sky"};
/// Cameras stay within this many metres of the middle unless a place says otherwise; what faces away from all of that
/// space is left out.
constexpr float kUsualReach = 16.0f;
constexpr float kLowestCamera = 0.3f;
/// Faces are cut into cells to carry the light: this small near the ring, and growing with distance.
constexpr float kSmallestCell = 1.6f;
// Growth takes over about 9.4 m from the middle; at 20 m a cell is 3.4 m.
constexpr float kCellPerMetre = 0.17f;
/// Light is sampled this far in from a face's edge, where it is not buried in whatever the face meets.
constexpr float kEdgeInset = 0.25f;

Corner Mix(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.alpha, b.alpha, t)};
}

// Corners go round from (0, 0) by (0, 1) and (1, 1) to (1, 0), so x runs from corner 0 to 3 and y
// from 0 to 1.
Corner PointOf(const Quad& quad, Vec2 share) {
    const auto& c = quad.corners;
    return Mix(Mix(c[0], c[3], share.x), Mix(c[1], c[2], share.x), share.y);
}

bool CanBeSeen(const Quad& quad, float reach) {
    const auto& c = quad.corners;
    // Crossing the diagonals still gives a direction when one side of the quad has shrunk to a
    // point.
    const Vec3 facing = glm::normalize(glm::cross(c[2].position - c[0].position, c[3].position - c[1].position));
    const Vec3 level = engine::Normalized({facing.x, 0.0f, facing.z});
    // This is the camera position furthest out on the face's side; if even that is behind the
    // face, no camera sees it. A face looking down at height 0 is tested from 0.3 m, gives -0.3
    // and is dropped.
    const Vec3 bestCamera = level * reach + engine::kUp * (facing.y > 0.0f ? reach : kLowestCamera);
    return glm::dot(facing, bestCamera - c[0].position) > 0.0f;
}

/// A mesh that shares the vertices that are alike.
class Group {
public:
    explicit Group(std::string name) { mesh.name = std::move(name); }

    std::uint32_t Vertex(const Corner& corner, Color color) {
        const engine::Pixel pixel = engine::Pixel::From(color.WithAlpha(color.a * corner.alpha));
        const Vec3 &p = corner.position, &n = corner.normal;
        // Red, green and blue take 24 bits, which a float holds exactly. The size before the push
        // is the index that a new vertex will get.
        const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, corner.uv.x, corner.uv.y,
                                                       static_cast<float>(pixel.r << 16 | pixel.g << 8 | pixel.b)},
                                                      mesh.positions.size());
        if (isNew) {
            mesh.positions.push_back(p);
            mesh.normals.push_back(n);
            mesh.uvs.push_back(corner.uv);
            mesh.colors.push_back(pixel);
        }
        return entry->second;
    }

    /// Slots are made in the order in which their materials are first used.
    void AddQuad(const std::string& material, std::array<std::uint32_t, 4> v) {
        auto slot = std::ranges::find(mesh.subMeshes, material, &engine::SubMesh::material);
        if (slot == mesh.subMeshes.end()) slot = mesh.subMeshes.insert(slot, {.material = material});
        // A quad pinched to a point at one side loses the empty triangle and keeps the other.
        for (const auto [a, b, c] : {std::array{v[0], v[1], v[2]}, {v[0], v[2], v[3]}}) {
            const Vec3 origin = mesh.positions[a];
            const bool hasArea =
                glm::length(glm::cross(mesh.positions[b] - origin, mesh.positions[c] - origin)) > 1e-7f;
            // A halo's corners all lie at its middle, and are spread by the shader.
            if (hasArea || mesh.positions[v[0]] == mesh.positions[v[2]])
                slot->indices.insert(slot->indices.end(), {a, b, c});
        }
    }

    engine::MeshData mesh;

private:
    std::map<std::array<float, 8>, std::uint32_t> known;
};

class PlaceBuilder {
public:
    PlaceBuilder(const Node& place, const Surfaces& surfaces)
        : surfaces(surfaces), light(place["light"]), reach(place.Get("reach", kUsualReach)) {
        // These come first and in this order; groups that only a design names are added after
        // them.
        for (const char* name : kGroups) groups.emplace_back(name);
    }

    void Add(const Placed& placed) {
        const Node& design = placed.design;
        design.AllowOnly({"box",   "panel",   "floor", "cylinder", "ball",  "lathe",  "rod",    "prism", "ground",
                          "sign",  "size",    "ink",   "back",     "font",  "lamp",   "power",  "halo",  "taper",
                          "sides", "arc",     "rough", "sag",      "depth", "radius", "inside", "fade",  "flat",
                          "color", "surface", "group", "glow",     "casts", "shaded"});
        if (design.Has("lamp")) light.AddLamp(placed);
        if (design.Has("halo")) AddHalo(placed);

        // The shape points into the map of surfaces, which must outlive the builder. Signs use
        // their own surface whatever the design's `surface` says.
        Shape shape{design, &SurfaceOf(design, design.Has("sign") ? "signs" : "")};
        shape.quads = BuildShape(placed, *shape.surface, random);
        if (design.Has("sign")) Letter(shape);
        // Rods, ground and surfaces that are not opaque cast no shade unless `casts` says so.
        // Faces that Finish later drops as unseen still cast it.
        if (design.Get("casts", shape.surface->opaque && !design.Has("rod") && !design.Has("ground")))
            for (const Quad& quad : shape.quads) light.AddOccluder(quad);
        shapes.push_back(std::move(shape));
    }

    // The meshes are moved out, so this can be called only once.
    engine::ModelData Finish() {
        for (const Shape& shape : shapes)
            for (const Quad& quad : shape.quads)
                if (shape.surface->twoSided || CanBeSeen(quad, reach)) AddLit(shape, quad);
        engine::ModelData model;
        for (Group& group : groups) model.meshes.push_back(std::move(group.mesh));
        return model;
    }

    SignSheet signs;

private:
    struct Shape {
        Node design;
        const Surface* surface;
        std::vector<Quad> quads;
    };

    const Surface& SurfaceOf(const Node& design, std::string name) const {
        if (name.empty()) name = design.Get<std::string>("surface", "plain");
        if (!surfaces.contains(name)) design.Fail("there is no surface \"{}\"", name);
        return surfaces.at(name);
    }

    Group& GroupOf(const Node& design) {
        const std::string name = design.Get<std::string>("group", kGroups.front());
        const auto found = std::ranges::find(groups, name, [](const Group& group) { return group.mesh.name; });
        // Adding a group may move the others, so the reference holds only until the next call.
        return found == groups.end() ? groups.emplace_back(name) : *found;
    }

    static Color Stored(Color color, Vec3 light) {
        // Dividing by the headroom lets light brighter than one be kept in a vertex colour.
        const Vec3 lit = Vec3(color.r, color.g, color.b) * light / kLightHeadroom;
        return {lit.r, lit.g, lit.b, color.a};
    }

    // Squeezes the shape's 0 to 1 coordinates into the sign's part of the sheet: with a place of
    // (0.5, 0, 1, 0.25), the middle (0.5, 0.5) becomes (0.75, 0.125). It has to follow BuildShape,
    // which makes the quads.
    void Letter(Shape& shape) {
        const Vec4 place = signs.Add(shape.design);
        for (Quad& quad : shape.quads)
            for (Corner& corner : quad.corners) corner.uv = glm::mix(Vec2(place), Vec2(place.z, place.w), corner.uv);
    }

    void AddHalo(const Placed& halo) {
        Group& group = GroupOf(halo.design);
        const Color color = Stored(ReadColor(halo.design["color"]), Vec3(1.0f));
        // The size follows the scale of the placement's x axis: a halo of 2 scaled by 1.5 gets 3.
        const float radius = halo.design["halo"].As<float>() * glm::length(Vec3(halo.transform[0]));
        const auto corner = [&](Vec2 uv) {
            // All four corners sit at the middle, and the normal carries the offset to spread them
            // by, from -radius to radius.
            return group.Vertex({halo.transform[3], {(uv * 2.0f - 1.0f) * radius, 0}, uv}, color);
        };
        group.AddQuad(SurfaceOf(halo.design, "halo").material,
                      {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }

    void AddLit(const Shape& shape, const Quad& quad) {
        const Node& design = shape.design;
        const Color color = ReadColor(design["color"]);
        const float glow = design.Get("glow", 0.0f);
        const bool shaded = design.Get("shaded", true);

        const auto edge = [&](int a, int b) {
            return glm::distance(quad.corners[a].position, quad.corners[b].position);
        };
        // The longer of two opposite edges counts, so a tapering face is cut finely enough at its
        // wide end.
        const Vec2 metres(std::max(edge(0, 3), edge(1, 2)), std::max(edge(0, 1), edge(3, 2)));
        const float cell = std::max(kSmallestCell, glm::length(PointOf(quad, Vec2(0.5f)).position) * kCellPerMetre);
        const bool uncut = glow > 0.0f || design.Has("rod") || design.Has("ground") || design.Has("prism");
        // A face 10 by 3 m whose middle is 20 m out has cells of 3.4 m, and is cut 3 by 1.
        const glm::ivec2 cells = uncut ? glm::ivec2(1) : glm::max(glm::ivec2(glm::round(metres / cell)), 1);
        // The inset is a share of the face: 0.05 on a side of 5 m. Sides under half a metre are
        // sampled at their middle. Seamless quads have no inset, so that neighbours sample the
        // same points along a shared edge.
        const Vec2 inset = quad.seamless ? Vec2(0.0f) : glm::min(kEdgeInset / metres, 0.5f);

        Group& group = GroupOf(design);
        std::vector<std::uint32_t> grid;
        for (int y = 0; y <= cells.y; ++y) {
            for (int x = 0; x <= cells.x; ++x) {
                const Vec2 share = Vec2(x, y) / Vec2(cells);
                // Only the light is taken from the inset point; the vertex itself stays at the
                // true edge.
                const Corner probe = PointOf(quad, glm::clamp(share, inset, 1.0f - inset));
                const Vec3 lit =
                    glow > 0.0f ? Vec3(glow) : light.LightAt(probe.position, engine::Normalized(probe.normal), shaded);
                grid.push_back(group.Vertex(PointOf(quad, share), Stored(color, lit)));
            }
        }
        // A row holds one more vertex than it has cells.
        const auto at = [&](int x, int y) { return grid[y * (cells.x + 1) + x]; };
        for (int y = 0; y < cells.y; ++y)
            for (int x = 0; x < cells.x; ++x)
                group.AddQuad(shape.surface->material, {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)});
    }

    const Surfaces& surfaces;
    LightBaker light;
    float reach;
    // One generator serves all the shapes in turn, so the order of the parts matters to whatever
    // is drawn from it.
    engine::Random random{1};
    std::vector<Shape> shapes;
    std::vector<Group> groups;
};

/// The surfaces that a place has to itself: its signs, and its sky and canvas if it paints them.
Node OwnSurfaces(const Node& place, const std::string& name) {
    const Node painted = Node::Parse(
        "sky: {size: [4096, 512], area: [0, -5, 360, 55], material: {fog: 0}}\n"
        "canvas: {size: 1024, area: [-4.7, -4.7, 4.7, 4.7], material: {takesShadows: true}}");
    // The signs' surface is there for every place, and names the picture that BakePlace writes
    // last.
    std::vector<Node::Entry> designs{
        {Node::MakeText("signs"), Node::Parse("material: {blend: cutout, cutoff: 0.4, albedo: " + name + "/signs}")}};
    for (const auto& [key, design] : painted.Entries()) {
        if (!place.Has(key.Text())) continue;
        std::vector<Node::Entry> keys(design.Entries().begin(), design.Entries().end());
        // The template gives the size and area, and the place's own entry becomes what is painted.
        keys.push_back({Node::MakeText("paint"), place[key.Text()]});
        designs.push_back({key, Node::MakeMap(std::move(keys))});
    }
    return Node::MakeMap(std::move(designs));
}

}  // namespace

void BakePlace(const std::filesystem::path& file, const Kit& kit, Surfaces surfaces,
               const std::filesystem::path& output) {
    const Node place = Node::Load(file);
    place.AllowOnly({"light", "reach", "sky", "canvas", "parts"});
    const std::string name = "Scenery/" + file.stem().string();
    // This must come before the builder, which looks up `signs` and the place's other surfaces by
    // name.
    BakeSurfaces(OwnSurfaces(place, name), kit, name + "/", output, surfaces);

    PlaceBuilder builder(place, surfaces);
    // The name is also the seed, so renaming the file changes what chance decides.
    for (const Placed& placed : kit.Lay(place["parts"], name)) builder.Add(placed);
    engine::WriteModel(output / (name + ".model"), builder.Finish());
    // The sheet is complete only once all the pieces are added; a place without signs gets none.
    if (!builder.signs.IsEmpty()) engine::WriteImage(output / name / "signs.png", builder.signs.Picture());
}

}  // namespace bake
