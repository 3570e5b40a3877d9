/*
 * Assembles figures, clothes and head pieces into model files and writes their materials.
 * BakeModel has BuildSlots dress a figure: OutfitNamed finds each part by its name, and the bare
 * skin is then cut to what the parts leave open. BakeHeadModel puts head pieces into a model as
 * separate meshes, and BakeHeadPieceLook bakes the texture and material that those meshes refer to
 * by name.
 */
#include "bake/bodies/models.h"

#include "bake/bodies/gear.h"
#include "bake/bodies/head_pieces.h"
#include "bake/bodies/mesh_builder.h"
#include "engine/assets/material_data.h"

namespace bake {
namespace {

/// Swells the head, and the face most, so that simplifying spends the triangles where people look.
Vec3 FaceMagnified(const Vertex& vertex) {
    // The effect is full within 12 cm of this centre and gone at 20 cm. A point 10 cm straight
    // ahead moves out to 20 cm, while one 10 cm straight behind moves only to 12 cm.
    constexpr Vec3 kHeadCentre{0.0f, 1.66f, 0.06f};
    const Vec3 offset = vertex.position - kHeadCentre;
    const float head = 1.0f - glm::smoothstep(0.12f, 0.2f, glm::length(offset));
    const float face = glm::smoothstep(0.0f, 0.06f, offset.z);
    return vertex.position + offset * head * (0.2f + 0.8f * face);
}

/// The skin that the outfits leave bare.
Surface BareSkin(const Figure& figure, const std::vector<Field>& covered, int triangles) {
    // Depths are negative on bare skin and reach 0 where the cover starts. Sinking begins 2.4 cm
    // before that line and is complete at 0.8 cm, so skin 1.6 cm away sinks by half, 4.5 mm.
    constexpr float kSinkFrom = -0.024f;
    constexpr float kSunk = 0.009f;
    const auto hidden = [&](const Vertex& vertex) {
        // Where several covers overlap the deepest counts. Without any, the depth stays at -1, so
        // the skin is neither cut nor sunk.
        float depth = -1.0f;
        for (const Field& covers : covered) depth = std::max(depth, covers(vertex));
        return depth;
    };
    Surface skin = figure.Skin();
    skin.Clip([&](const Vertex& vertex) { return -hidden(vertex); });
    // What reaches in under a hem sinks away from the cloth, so that no pose or shape pushes it through.
    for (Vertex& vertex : skin.vertices)
        vertex.position -= vertex.normal * kSunk * glm::smoothstep(kSinkFrom, kSinkFrom / 3.0f, hidden(vertex));
    // Simplifying comes last, so no triangles are spent on skin that the clip removes.
    skin.Simplify(triangles, FaceMagnified);
    return skin;
}

/// Writes a material of models.yaml with some of its properties changed, and gives its resource name.
std::string BakeMaterial(const Workshop& workshop, const std::string& name, const Design& base,
                         std::map<std::string, std::string> properties) {
    const Design defaults = workshop.Designs("models").Required("materials").Required(base.Text());
    // A default is added only where the caller has not set the property, so the changes win.
    for (const auto& property : defaults.Entries()) properties.try_emplace(property.Name(), property.value.Text());
    engine::MaterialData material;
    for (const auto& [property, value] : properties) material.Set(property, value);
    material.Write(workshop.Output(name + ".material"));
    return name;
}

// Meshes and materials of head pieces are baked by separate jobs, and this name is all that links
// them.
std::string HeadPieceResource(const std::string& name) {
    return "Bodies/Heads/" + name;
}

std::vector<Slot> BuildSlots(const Workshop& workshop, const Figure& figure, const std::string& name,
                             const Design& designs) {
    // Takes two passes over the designs. The first builds the parts of all slots and gathers what
    // they cover. The skin has to wait for the second, since a later slot may cover it too.
    std::vector<Slot> slots;
    std::vector<Field> covered;
    for (const Design& design : designs.Items()) {
        std::map<std::string, std::string> changes;
        for (const auto& change : design["with"].Entries()) changes[change.Name()] = change.value.Text();
        // The slot's number keeps the names apart when a mesh uses the same base material twice.
        Slot slot{.material = BakeMaterial(workshop, fmt::format("Bodies/Materials/{} {}", name, slots.size()),
                                           design.Required("material"), changes)};
        for (const Design& part : design["parts"].Items()) {
            const Outfit outfit = OutfitNamed(workshop, figure, part);
            slot.surface.Append(outfit.surface);
            if (outfit.covers) covered.push_back(outfit.covers);
        }
        slots.push_back(std::move(slot));
    }
    for (std::size_t i = 0; const Design& design : designs.Items()) {
        // The value of "skin" is its triangle budget. The skin replaces the surface that the first
        // pass gave this slot.
        if (design["skin"]) slots[i].surface = BareSkin(figure, covered, design["skin"].As<int>());
        ++i;
    }
    return slots;
}

}  // namespace

// The first match wins, in the order of eyes and teeth, garments, gear and head pieces, so a
// garment hides a piece of gear with the same name. A word found nowhere fails.
Outfit OutfitNamed(const Workshop& workshop, const Figure& figure, const Design& name) {
    const std::string& word = name.Text();
    if (word == "Eyes") return {.surface = figure.Placed(workshop.human.ReadProxy("eyes/Low-Poly").surface)};
    if (word == "Teeth") return {.surface = figure.Placed(workshop.human.teeth)};

    if (const Design garment = workshop.Designs("garments")[word]) {
        if (garment["proxy"]) return ReadyMade(figure, garment);
        // A garment may be cut on another figure, whose shape it is designed for, and is then
        // refitted. Without "cutOn" the figure serves as its own dummy.
        const Figure& dummy = garment["cutOn"] ? workshop.FigureNamed(garment["cutOn"].Text()) : figure;
        Outfit outfit = Garment(dummy, garment);
        outfit.surface = figure.Refitted(outfit.surface, dummy);
        return outfit;
    }
    if (const Design gear = workshop.Designs("gear")[word]) {
        // The kind of gear shows in its keys: a thumb means gloves, rings mean a belt, and
        // anything else is built as boots.
        if (gear["thumb"]) return Gloves(figure, gear);
        return gear["rings"] ? Belt(figure, gear) : Boots(figure, workshop.Reference(), gear);
    }
    for (const char* kind : kHeadPieceKinds)
        if (const Design piece = workshop.Designs("heads")[kind][word]) return {HeadPiece(workshop, figure, piece)};
    name.Fail("nothing to wear is called {}", word);
}

void BakeModel(const Workshop& workshop, const std::string& name, const Design& design) {
    const Figure& figure = workshop.FigureNamed(design.Required("figure").Text());
    engine::ModelData model{.bones = figure.rig.Bones()};
    const Design meshes = design.Required("meshes");
    for (const auto& mesh : meshes.Entries()) {
        const std::vector<Slot> slots = BuildSlots(workshop, figure, name + " " + mesh.Name(), mesh.value);
        // The first mesh of a model keeps all shapes, so a shape's index there is the same as in
        // the figure. Later meshes keep those that move them.
        model.meshes.push_back(BuildMesh(mesh.Name(), slots, figure, model.meshes.empty()));
    }
    engine::WriteModel(workshop.Output("Bodies/" + name + ".model"), model);
}

void BakeHeadModel(const Workshop& workshop, const std::string& name, const Design& design) {
    const Figure& figure = workshop.FigureNamed(design.Required("figure").Text());
    engine::ModelData model{.bones = figure.rig.Bones()};
    for (const Design& kind : design.Required("pieces").Items()) {
        const Design pieces = workshop.Designs("heads").Required(kind.Text());
        for (const auto& piece : pieces.Entries()) {
            // The material is named here but not written, which is left to BakeHeadPieceLook.
            const Slot slot{HeadPieceResource(piece.Name()), HeadPiece(workshop, figure, piece.value)};
            model.meshes.push_back(BuildMesh(piece.Name(), {slot}, figure, false));
        }
    }
    engine::WriteModel(workshop.Output("Bodies/" + name + ".model"), model);
}

void BakeHeadPieceLook(const Workshop& workshop, const std::string& name, const Design& design) {
    const std::string resource = HeadPieceResource(name);
    workshop.Save(resource + ".png", HeadPieceTexture(workshop, design));
    // The order matches HeadPieceTexture: a proxy decides first, then a colour of its own makes it
    // a mask, and the rest is hair.
    const Design material = Design::MakeText(design["proxy"] ? "Strands" : design["color"] ? "Mask" : "Hair");
    BakeMaterial(workshop, resource, material, {{"albedo", resource}});
}

}  // namespace bake
