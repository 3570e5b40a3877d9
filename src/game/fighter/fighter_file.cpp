#include "game/fighter/fighter_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/appearance/owned_items.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

template <class T>
struct SavedField {
    std::string_view tag;
    T FighterStats::*field;
};

constexpr std::array<SavedField<std::string>, 12> kTexts{{
    {fighter_tag::kName.name, &FighterStats::Name},
    {"ShownName", &FighterStats::ShownName},
    {"Skin_Name", &FighterStats::Skin_Name},
    {"Surname", &FighterStats::Surname},
    {"CountryName", &FighterStats::CountryName},
    {"Prefab_MeshName", &FighterStats::Prefab_MeshName},
    {"Shorts_Name", &FighterStats::Shorts_Name},
    {"Gloves_Name", &FighterStats::Gloves_Name},
    {"NormalMap_Name", &FighterStats::NormalMap_Name},
    {"SpecularMap_Name", &FighterStats::SpecularMap_Name},
    {"Hair_Name", &FighterStats::Hair_Name},
    {"Beard_Name", &FighterStats::Beard_Name},
}};

/// Every writer stores the first `kBasicShapes`.
constexpr size_t kBasicShapes = 4;
constexpr std::array<SavedField<float>, 11> kShapes{{
    {"Fat", &FighterStats::Fat},
    {"Muscle", &FighterStats::Muscle},
    {"Afro", &FighterStats::Afrof},
    {"Chinese", &FighterStats::Chinesef},
    {"Slim", &FighterStats::Slim},
    {"White", &FighterStats::White},
    {"Butterbelly", &FighterStats::ButterBelly},
    {"Dunmore", &FighterStats::Tobrin},
    {"Quillan", &FighterStats::Quillan},
    {"Quillan2", &FighterStats::Quillan2},
    {"Vantry", &FighterStats::Vantry},
}};

constexpr std::string_view kEyesTag = "Eyes_Name";
constexpr std::string_view kTattooTag = "Tattoo_Name";
constexpr std::string_view kHeightTag = "Height";
constexpr std::string_view kIdleTag = "IdleFloat";
constexpr std::string_view kWeightClassTag = "weightclass";
constexpr std::string_view kStyleNameTag = "fightingStyle";
constexpr std::string_view kStyleTag = "fightingStyleInt";
constexpr std::string_view kHairColorTag = "ColorEnum";

/// Reads tags into fields and keeps the names of the required ones that are missing.
struct TagReader {
    template <class T>
    bool Optional(std::string_view tag, T& field) const {
        const std::optional<T> value = file.Find<T>(tag);
        if (value) field = *value;
        return value.has_value();
    }
    template <class T>
    void Required(std::string_view tag, T& field) {
        if (!Optional(tag, field)) missing.push_back(tag);
    }

    const engine::SaveFile& file;
    std::vector<std::string_view> missing;
};

}  // namespace

FighterFile::FighterFile(engine::Storage& stores, std::string_view saveName) : FighterFile(stores, "", saveName) {}

FighterFile::FighterFile(engine::Storage& stores, std::string_view prefix, std::string_view saveName)
    : SaveFile(stores.Saves(), fmt::format("{}{}.txt", prefix, saveName)), stores(&stores), saveName(saveName) {}

FighterFile FighterFile::Hired(engine::Storage& stores, std::string_view saveName) {
    return {stores, "_HIRED_", saveName};
}

void FighterFile::ReadInto(FighterStats& fighter, const FighterReadOptions& options) const {
    TagReader reader{*this};
    for (const auto& [tag, field] : kTexts) reader.Required(tag, fighter.*field);
    for (const auto& [tag, field] : kShapes) reader.Optional(tag, fighter.*field);
    for (Attribute attribute : kAttributes) reader.Required(AttributeName(attribute), fighter[attribute]);
    reader.Optional(kTattooTag, fighter.Tattoo_Name);
    reader.Required(kEyesTag, fighter.Eyes_Name);
    reader.Required(kHeightTag, fighter.Height);
    reader.Required(kIdleTag, fighter.IdleFloat);
    reader.Required(kWeightClassTag, fighter.WeightClassString);
    reader.Required(kStyleNameTag, fighter.FightinStyle_String);
    reader.Required(kStyleTag, fighter.fightingStyle);
    reader.Required(kHairColorTag, fighter.haircolor);
    if (!reader.missing.empty())
        engine::LogWarning("{} lacks {}; the template's values stand in", Name(), fmt::join(reader.missing, ", "));

    fighter.PantsBool = fighter.Shorts_Name.empty() || fighter.Shorts_Name == options.trousersName;
    if (options.markOwned) fighter.QuickFight = fighter.YourFighter = true;
}

void FighterFile::Write(const FighterStats& source, const FighterWriteOptions& options) const {
    FighterStats fighter = source;
    fighter.HairColorSwitch();
    fighter.Weight_Classes();
    fighter.Fighting_Style();

    for (const auto& [tag, field] : kTexts) Set(tag, fighter.*field);
    for (const auto& [tag, field] : std::span(kShapes).first(options.allShapes ? kShapes.size() : kBasicShapes))
        Set(tag, fighter.*field);
    for (Attribute attribute : kAttributes)
        (*this)[attribute].Set(options.FinalValues ? fighter[attribute] : fighter[attribute] / kWonFighterDivisor);
    if (options.eyes) Set(kEyesTag, fighter.Eyes_Name);
    if (options.tattoo) Set(kTattooTag, fighter.Tattoo_Name);
    Set("PantsBool", fighter.PantsBool);
    Set(kHeightTag, fighter.Height);
    Set(kIdleTag, fighter.IdleFloat);
    Set(kWeightClassTag, fighter.WeightClassString);
    Set(kStyleTag, fighter.fightingStyle);
    Set(kStyleNameTag, fighter.FightinStyle_String);
    Set(kHairColorTag, fighter.ColorSwitchInt);
    Set("ColorEnum_Beard", fighter.ColorSwitchInt);
    Set("haircolor", fighter.haircolor);

    if (options.gearLists) OwnedItems(*stores).GiveWornGear(fighter.Name, fighter.Gloves_Name, fighter.Shorts_Name);
}

void FighterFile::WriteNew(const FighterStats& stock, int hairColor) const {
    FighterStats fighter = stock;
    for (Attribute attribute : kAttributes) fighter[attribute] = kNewFighterAttribute;
    for (const auto& shape : kShapes) fighter.*shape.field = 0.0f;
    fighter.Eyes_Name = "Eye Brown";
    fighter.haircolor = static_cast<FighterStats::HairColor>(hairColor);
    fighter.fightingStyle = FighterStats::FightingStyle::STANDARD;
    Write(fighter, {.eyes = true, .tattoo = false, .allShapes = true});
}

BoostPercents FighterFile::Boosts() const {
    return {.permanent = kPermanentBoost(*stores, saveName).Get(), .nextBout = (*this)[fighter_tag::kBoosts].Get()};
}

}  // namespace game
