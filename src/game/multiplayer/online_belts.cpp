/*
 * Finds a belt by name in the shared table, turns its place there into a texture name and puts
 * that texture on the model's belt part.
 */
#include "game/multiplayer/online_belts.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/fighter/dresser.h"

namespace game {
namespace {

// Same order as server::kOnlineBelts, since rows are matched by index; reordering one list alone
// would dress fighters in the wrong belt.
constexpr std::array<std::string_view, server::kOnlineBelts.size()> kTextures{
    "Belts/Belt Bronze",      "Belts/Belt Silver",      "Belts/Belt Middleweight",
    "Belts/Belt Lightweight", "Belts/Belt Heavyweight", "Belts/Belt World"};

}  // namespace

const server::OnlineBelt* OnlineBeltNamed(std::string_view name) {
    const auto found = std::ranges::find(server::kOnlineBelts, name, &server::OnlineBelt::name);
    return found == server::kOnlineBelts.end() ? nullptr : &*found;
}

// The index comes from the address, so `belt` must be an element of the table and not a copy: the
// third gives 2, "Belts/Belt Middleweight".
std::string_view OnlineBeltTexture(const server::OnlineBelt& belt) {
    return kTextures[static_cast<std::size_t>(&belt - server::kOnlineBelts.data())];
}

void WearOnlineBelt(engine::Object& model, std::string_view beltName) {
    const engine::Handle<engine::Object> belt = model.Find(model_part::kOnlineBelt);
    if (!belt) return;
    belt->Show();
    const server::OnlineBelt* worn = OnlineBeltNamed(beltName);
    const engine::Handle<engine::MeshRenderer> renderer = belt->Get<engine::MeshRenderer>();
    if (!worn || !renderer) return;
    // A texture that does not load leaves the material as it was.
    if (const auto texture =
            model.GetWorld().Service<engine::Resources>().Load<engine::Texture>(std::string(OnlineBeltTexture(*worn))))
        renderer->OwnMaterial().albedo = texture;
}

}  // namespace game
