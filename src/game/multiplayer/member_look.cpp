/*
 * Turns the JSON text of an online record into values the game can use: a fighter's look, the
 * names of his bought moves and the icons of those moves. Text passes IsPlainName and numbers are
 * clamped before a caller sees them. The look and the move list each parse the record for
 * themselves, and the icon list is built from the move list.
 */
#include "game/multiplayer/member_look.h"

#include <algorithm>
#include <utility>

#include "engine/json/json.h"
#include "game/moves/moves.h"
#include "game/multiplayer/online_profile.h"

namespace game {
namespace {

using engine::Json;

// A missing tag, a value of another type and a text that is not a plain name all come back empty,
// so callers test for empty alone.
std::string TextOf(const Json& record, std::string_view tag) {
    const auto found = record.find(tag);
    if (found == record.end() || !found->is_string()) return {};
    std::string text = found->get<std::string>();
    return IsPlainName(text) ? text : std::string();
}

// A number written as a string, such as "80", counts as missing and gives the fallback.
float NumberOf(const Json& record, std::string_view tag, float fallback) {
    const auto found = record.find(tag);
    return found != record.end() && found->is_number() ? engine::ClampedFloat(*found) : fallback;
}

}  // namespace

std::optional<FighterStats> OnlineFighterLook(std::string_view record, bool bodyShape) {
    const std::optional<Json> json = engine::ParseJson(record);
    if (!json || !json->is_object()) return std::nullopt;
    FighterStats fighter;
    fighter.Name = TextOf(*json, "name");
    if (fighter.Name.empty()) fighter.Name = TextOf(*json, "Name");
    fighter.ShownName = TextOf(*json, "ShownName");
    fighter.Surname = TextOf(*json, "Surname");
    // Either shown name is enough. A record that has just "name" is turned away, because that one
    // is not tested here.
    if (fighter.ShownName.empty() && fighter.Surname.empty()) return std::nullopt;
    fighter.CountryName = TextOf(*json, "CountryName");
    fighter.FightinStyle_String = TextOf(*json, "fightingStyle");
    // The fallback is the field's present value, so an attribute that the record lacks keeps the
    // default of FighterStats.
    for (auto [field, tag] : {std::pair{&FighterStats::Health, "Health"},
                              {&FighterStats::Power, "Power"},
                              {&FighterStats::Speed, "Speed"},
                              {&FighterStats::Stamina, "Stamina"},
                              {&FighterStats::Defense, "Defense"}})
        fighter.*field = NumberOf(*json, tag, fighter.*field);
    // Unlike the attributes, these are overwritten even when the record has no usable text, which
    // leaves them empty.
    for (auto [field, tag] : {std::pair{&FighterStats::Skin_Name, "Skin_Name"},
                              {&FighterStats::NormalMap_Name, "NormalMap_Name"},
                              {&FighterStats::Gloves_Name, "Gloves_Name"},
                              {&FighterStats::Shorts_Name, "Shorts_Name"},
                              {&FighterStats::Eyes_Name, "Eyes_Name"},
                              {&FighterStats::Beard_Name, "Beard_Name"},
                              {&FighterStats::Hair_Name, "Hair_Name"}})
        fighter.*field = TextOf(*json, tag);
    // The mesh is the exception: an empty one keeps the default name.
    if (std::string mesh = TextOf(*json, "Prefab_MeshName"); !mesh.empty()) fighter.Prefab_MeshName = std::move(mesh);
    // The dresser works the hair's colour out of its number, so the record's colour goes there as well.
    const auto color = json->find("ColorEnum");
    fighter.ColorSwitchInt = color == json->end() ? 0 : engine::ClampedInt(*color);
    fighter.haircolor = static_cast<FighterStats::HairColor>(fighter.ColorSwitchInt);
    fighter.ColorSwitchFunc();
    // A missing shape value becomes 0. The tag is not always the field's own name (ButterBelly is
    // read from "Butterbelly"), so renaming a field must leave its tag alone.
    if (bodyShape) {
        for (auto [field, tag] : {std::pair{&FighterStats::Afrof, "Afro"},
                                  {&FighterStats::Fat, "Fat"},
                                  {&FighterStats::Muscle, "Muscle"},
                                  {&FighterStats::White, "White"},
                                  {&FighterStats::Slim, "Slim"},
                                  {&FighterStats::Vantry, "Vantry"},
                                  {&FighterStats::Quillan, "Quillan"},
                                  {&FighterStats::Quillan2, "Quillan2"},
                                  {&FighterStats::ButterBelly, "Butterbelly"},
                                  {&FighterStats::Chinesef, "Chinese"},
                                  {&FighterStats::Tobrin, "Dunmore"}})
            fighter.*field = NumberOf(*json, tag, 0.0f);
    }
    return fighter;
}

std::vector<std::string> OnlineFighterMoves(std::string_view record) {
    std::vector<std::string> moves;
    const std::optional<Json> json = engine::ParseJson(record);
    if (!json || !json->is_object()) return moves;
    const auto bought = json->find("Purchased_Moves");
    if (bought == json->end() || !bought->is_object()) return moves;
    // The key alone names the move; its value is not looked at.
    for (const auto& [name, value] : bought->items())
        if (IsPlainName(name)) moves.push_back(name);
    return moves;
}

std::vector<std::string> BoughtMoveIcons(engine::Resources& resources, std::string_view record) {
    const std::vector<std::string> bought = OnlineFighterMoves(record);
    std::vector<std::string> icons;
    // Walking the catalogue rather than the record drops names that the catalogue lacks, and moves
    // without a price get no icon.
    for (const Moves& move : StandUpMoveTemplates(resources))
        if (move.Price > 0 && std::ranges::find(bought, move.Name) != bought.end())
            icons.push_back("MoveSprites/" + move.Name);
    return icons;
}

}  // namespace game
