/*
 * Checks that whatever each fighter in the table refers to can be loaded: textures, style, moves,
 * model and the parts on the model's head. `TexturesOf` lists the texture names, `MissingFrom`
 * reduces them to those that fail to load and appends the other failures, and the rule at the end
 * reports one problem per fighter.
 */
#include "engine/core/content_check.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_table.h"
#include "game/fighter/rigs.h"
#include "game/moves/fighting_styles.h"

namespace game {
namespace {

using namespace engine;

std::vector<std::string> TexturesOf(const FighterStats& fighter) {
    std::vector<std::string> textures{"Flags/" + fighter.CountryName, "Icons/" + fighter.Name};
    const auto add = [&](std::string_view folder, const std::string& name) {
        textures.push_back(fmt::format("{}/{}", folder, name));
    };
    // Only the skin and the normal map have folders of their own for monsters; the other textures
    // share theirs with everyone.
    add(fighter.monster ? "ZombieSkins" : "Skins", fighter.Skin_Name);
    add(fighter.monster ? "ZombieNormals" : "Normalmap", fighter.NormalMap_Name);
    add("SpecularMap", fighter.SpecularMap_Name);
    add("Eyes", fighter.Eyes_Name);
    add("Tattoos", fighter.Tattoo_Name);
    add("Shorts", fighter.Shorts_Name);
    for (const std::string& gloves : {fighter.Gloves_Name, fighter.PrisonerCloth, fighter.Shorts_Warzone})
        add("Gloves", gloves);
    // The name matters only on a rig with a slot for a top, so on other rigs it goes unchecked.
    if (RigOf(fighter.Prefab_MeshName).topSlot) add("Bras", fighter.Bra_Name);
    return textures;
}

/// The names of what the fighter refers to and the game lacks.
std::vector<std::string> MissingFrom(World& world, const FighterStats& fighter) {
    Resources& resources = world.Service<Resources>();
    std::vector<std::string> missing = TexturesOf(fighter);
    // An empty name is not skipped: it is looked up as its bare folder, such as "Tattoos/".
    std::erase_if(missing, [&](const std::string& name) { return resources.Load<Texture>(name) != nullptr; });
    const auto require = [&](const auto& found, const std::string& name) {
        if (!found) missing.push_back(name);
    };

    const std::string style = "Styles/" + fighter.FightinStyle_String;
    require(resources.Load<Fighting_Styles>(style), style);
    // A move is loaded from "MovesPrefab/" but reported by its bare name, and twice if two of the
    // lists hold it.
    for (const auto* moves : {&fighter.Specials, &fighter.Combos, &fighter.SpecialMoves})
        for (const std::string& move : *moves) require(resources.Load<Moves>("MovesPrefab/" + move), move);

    const Handle<Object> model = world.Template("PrefabMeshes/" + fighter.Prefab_MeshName);
    // A missing model and a model without a head both end as a null head, are reported under the
    // model's path, and skip the checks on the head's children.
    const Handle<Object> head = model ? model->Find(model_part::kHead) : nullptr;
    require(head, "PrefabMeshes/" + fighter.Prefab_MeshName);
    const Rig& rig = RigOf(fighter.Prefab_MeshName);
    if (head && rig.shortsSlot) require(head->Child(fighter.Hair_Name), fighter.Hair_Name);
    if (head && rig.wearsBeard) require(head->Child(fighter.Beard_Name), fighter.Beard_Name);
    return missing;
}

}  // namespace

RC_CONTENT_RULE(EverythingAFighterNamesExists, End) {
    for (const auto& [name, row] : check.world.Service<FighterTable>().rows) {
        const std::vector<std::string> missing = MissingFrom(check.world, *row.fighter);
        // The separator closes one quotation and opens the next, so two names read: lacks
        // "Flags/A", "Eyes/B".
        if (!missing.empty())
            check.problems.push_back(fmt::format("{}: {} lacks \"{}\"", row.place, name, fmt::join(missing, "\", \"")));
    }
}

}  // namespace game
