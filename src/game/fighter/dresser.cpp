/*
 * Creates fighter models and dresses them from a fighter's record. SpawnFighterModel instantiates
 * the body, passes it to ChangeTextures and sets the animator's controller last; menus can call
 * ChangeTextures again on a model they keep. One short-lived Dresser does the work, and the rig
 * chosen by the record's mesh name tells it which material slots and blend shapes the body has.
 * Later steps may paint over earlier ones, so their order counts.
 */
#include "game/fighter/dresser.h"

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/core/mode_table.h"
#include "game/fighter/rigs.h"

namespace game {
namespace {

using namespace engine;

// The order matters: beard shapes that follow several body shapes keep the weight of the last
// entry here that reaches them.
constexpr std::array<std::pair<std::string_view, float FighterStats::*>, 5> kBeardFollows{{
    {"Fat", &FighterStats::Fat},
    {"Afro", &FighterStats::Afrof},
    {"Butter", &FighterStats::ButterBelly},
    {"Dunmore", &FighterStats::Tobrin},
    {"Vantry", &FighterStats::Vantry},
}};

// Takes the record by value, because the colour is read from it after the two switch calls and the
// caller's record must stay unchanged.
Color HairColorOf(FighterStats fighter) {
    fighter.HairColorSwitch();
    fighter.ColorSwitchFunc();
    return fighter.HairColorSetup;
}

void Tint(Object& attachment, Color color) {
    const auto renderer = attachment.Get<MeshRenderer>();
    if (renderer && renderer->SlotCount() > 0) renderer->OwnMaterial().color = color;
}

/// One dressing of one model.
class Dresser {
public:
    // Holds references only, so it must not outlive the call that made it; ChangeTextures builds
    // and uses it in one expression.
    Dresser(Object& model, MeshRenderer& body, const FighterStats& fighter, const DressOptions& options)
        : model(model), body(body), fighter(fighter), options(options), rig(RigOf(fighter.Prefab_MeshName)) {}

    // A rig without a shorts slot gets skin and body shapes, but neither head nor clothes. Turning
    // clothes off also skips the game mode's gear.
    void Dress() const {
        PaintSkin();
        Shape(body, rig.bodyShapes);
        if (rig.shortsSlot) DressHead();
        if (!options.clothes) return;
        if (rig.shortsSlot) PutOnClothes();
        if (options.gameModeGear) PutOnGameModeGear();
    }

private:
    Asset<Texture> Picture(std::string_view folder, const std::string& name) const {
        return model.GetWorld().Service<Resources>().Load<Texture>(fmt::format("{}/{}", folder, name));
    }

    void Paint(MeshRenderer& renderer, int slot, std::string_view folder, const std::string& name) const {
        // A slot past the renderer's last one is skipped, so a mesh with fewer materials is left
        // as it is.
        if (slot < renderer.SlotCount()) renderer.OwnMaterial(slot).albedo = Picture(folder, name);
    }

    void Shape(MeshRenderer& renderer, std::span<const ShapeBinding> shapes) const {
        for (const auto& [index, weight] : shapes) renderer.SetShapeWeight(index, fighter.*weight);
    }

    // The part is hidden in both cases. When the model is redressable the object stays, so a later
    // dressing can find it by name and show it again.
    void TakeOff(Object& part) const {
        part.Hide();
        if (!options.redressable) part.Destroy();
    }

    void PaintSkin() const {
        Material& skin = body.OwnMaterial(kSkinSlot);
        skin.albedo = Picture(fighter.monster ? "ZombieSkins" : "Skins", fighter.Skin_Name);
        skin.normal = Picture(fighter.monster ? "ZombieNormals" : "Normalmap", fighter.NormalMap_Name);
        // Monsters stop here: they get a skin and normal map from their own folders, but no
        // specular map, tattoo or eyes.
        if (fighter.monster) return;
        skin.specular = Picture("SpecularMap", fighter.SpecularMap_Name);
        if (options.tattoo) skin.tattoo = Picture("Tattoos", fighter.Tattoo_Name);
        Paint(body, rig.eyesSlot, "Eyes", fighter.Eyes_Name);
    }

    void DressHead() const {
        const Handle<Object> head = model.Find(model_part::kHead);
        if (!head) return;
        const Color tint = options.hairTint.value_or(HairColorOf(fighter));
        for (Object* child : head->Children()) {
            // Children are chosen by name. The beard counts only on a rig that wears one;
            // otherwise it falls through to the last branch and is taken off with the unused hair.
            if (child->name == fighter.Hair_Name) {
                child->Show();
                Tint(*child, tint);
            } else if (rig.wearsBeard && child->name == fighter.Beard_Name) {
                child->Show();
                for (const auto& [morph, weight] : kBeardFollows) CheckActiveBeard(*child, morph, fighter.*weight);
                // Masks follow the face's shape like a beard but keep their own colour.
                if (!Contains(child->name, "Mask")) Tint(*child, tint);
            } else if (child->name != "NotDestroy" && child->name != "Teeth") {
                TakeOff(*child);
            }
        }
    }

    void PutOnClothes() const {
        Paint(body, kGlovesSlot, "Gloves", fighter.Gloves_Name);
        // Dereferenced without a check, because Dress calls this only for a rig with a shorts
        // slot.
        Paint(body, *rig.shortsSlot, "Shorts", fighter.Shorts_Name);
        if (rig.topSlot) Paint(body, *rig.topSlot, "Bras", fighter.Bra_Name);

        const Handle<Object> shorts = model.Find(model_part::kShorts);
        if (!shorts) return;
        // Long pants remove the separate shorts mesh, but the body's own shorts slot has been
        // painted by then.
        if (fighter.PantsBool) return TakeOff(*shorts);
        shorts->Show();
        if (const auto renderer = shorts->Get<MeshRenderer>()) {
            Paint(*renderer, 0, "Shorts", fighter.Shorts_Name);
            Shape(*renderer, rig.shortsShapes);
        }
    }

    // Has to run after PutOnClothes, because it repaints the same glove slot. Only the fighter
    // whose name is stored as player 1 is affected, and Gear::Own keeps the gloves already
    // painted.
    void PutOnGameModeGear() const {
        Storage& stores = model.GetWorld().Service<Storage>();
        if (fighter.Name != kPlayer1(stores).Get()) return;
        switch (TraitsOf(CurrentGameMode(stores)).gear) {
            case Gear::Prison: return Paint(body, kGlovesSlot, "Gloves", fighter.PrisonerCloth);
            case Gear::WarZone: return Paint(body, kGlovesSlot, "Gloves", fighter.Shorts_Warzone);
            case Gear::Own: return;
        }
    }

    Object& model;
    MeshRenderer& body;
    const FighterStats& fighter;
    const DressOptions& options;
    const Rig& rig;
};

}  // namespace

void ChangeTextures(Object& model, const FighterStats& fighter, const DressOptions& options) {
    const Handle<Object> mesh = model.Find(model_part::kBody);
    // A model without the body part, or with no renderer on it, is left untouched.
    if (const auto body = mesh ? mesh->Get<MeshRenderer>() : nullptr) Dresser(model, *body, fighter, options).Dress();
}

namespace {

// HasBodyModel and SpawnFighterModel both look the model up here, so they agree on which meshes
// exist; an empty name gives "PrefabMeshes/Base".
Handle<Object> BodyModel(World& world, std::string_view mesh) {
    return world.Template(fmt::format("PrefabMeshes/{}", mesh.empty() ? "Base" : mesh));
}

}  // namespace

bool HasBodyModel(World& world, std::string_view mesh) {
    return BodyModel(world, mesh) != nullptr;
}

Object& SpawnFighterModel(Object& stand, const FighterStats& fighter, std::string_view controller,
                          const DressOptions& options) {
    const Handle<Object> body = BodyModel(stand.GetWorld(), fighter.Prefab_MeshName);
    // A missing model is an error here, so a caller unsure of the mesh name can ask HasBodyModel
    // first.
    if (!body) Fail("{} has no body model \"{}\"", fighter.Name, fighter.Prefab_MeshName);

    Object& model = stand.GetWorld().Instantiate(body, stand);
    ChangeTextures(model, fighter, options);
    if (!controller.empty()) SetModelController(model, controller);
    return model;
}

void SetModelController(Object& model, std::string_view controller) {
    // A model without an animator gets one.
    Animator& animator = model.GetOrAdd<Animator>();
    animator.SetController(controller);
    animator.SetEnabled(true);
}

}  // namespace game
