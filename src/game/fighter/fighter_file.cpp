/*
 * Moves a fighter's record between `FighterStats` and a save file. Tables that pair a tag with a
 * field drive both directions, so reading and writing agree on the names; the remaining tags are
 * handled one by one. `ReadInto` lays the saved values over a template's copy, while `Write` first
 * brings the derived fields up to date on a copy of its own. `WriteNew` prepares a beginner's
 * record and hands it to `Write`.
 */
#include "game/fighter/fighter_file.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/log.h"
#include "game/appearance/owned_items.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

// The pointer to member lets one loop serve every field of a type, for reading and for writing.
template <class T>
struct SavedField {
    std::string_view tag;
    T FighterStats::*field;
};

namespace tag = fighter_tag;

// A row added here is read and saved at once, but files written before it then appear in the
// warning about missing tags.
constexpr std::array<SavedField<std::string>, 12> kTexts{{
    {tag::kName.name, &FighterStats::Name},
    {tag::kShownName.name, &FighterStats::ShownName},
    {tag::kSkinName.name, &FighterStats::Skin_Name},
    {tag::kSurname.name, &FighterStats::Surname},
    {tag::kCountryName.name, &FighterStats::CountryName},
    {tag::kPrefabMeshName.name, &FighterStats::Prefab_MeshName},
    {tag::kShortsName.name, &FighterStats::Shorts_Name},
    {tag::kGlovesName.name, &FighterStats::Gloves_Name},
    {tag::kNormalMapName.name, &FighterStats::NormalMap_Name},
    {tag::kSpecularMapName.name, &FighterStats::SpecularMap_Name},
    {tag::kHairName.name, &FighterStats::Hair_Name},
    {tag::kBeardName.name, &FighterStats::Beard_Name},
}};

/// Every writer stores the first `kBasicShapes`.
constexpr size_t kBasicShapes = 4;
// The order counts: `Write` stores the first `kBasicShapes` rows for every caller and the rest
// only with `allShapes`. Reading tries all rows, and a shape that is not in the file keeps the
// template's value.
constexpr std::array<SavedField<float>, 11> kShapes{{
    {tag::kFat.name, &FighterStats::Fat},
    {tag::kMuscle.name, &FighterStats::Muscle},
    {tag::kAfro.name, &FighterStats::Afrof},
    {tag::kChinese.name, &FighterStats::Chinesef},
    {tag::kSlim.name, &FighterStats::Slim},
    {tag::kWhite.name, &FighterStats::White},
    {tag::kButterbelly.name, &FighterStats::ButterBelly},
    {tag::kDunmore.name, &FighterStats::Tobrin},
    {tag::kQuillan.name, &FighterStats::Quillan},
    {tag::kQuillan2.name, &FighterStats::Quillan2},
    {tag::kVantry.name, &FighterStats::Vantry},
}};

/// Reads tags into fields and keeps the names of the required ones that are missing.
struct TagReader {
    template <class T>
    bool Optional(std::string_view tag, T& field) const {
        // An absent tag leaves the field untouched, which is how the template's value survives;
        // the result lets `Required` note the name.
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

// The prefix goes into the file's name only: a hired "Bo" is stored in "_HIRED_Bo.txt" while
// `saveName` stays "Bo". `Boosts` therefore looks up the permanent boost under the same key for
// both files, but takes the next bout's boost from the file itself.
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
    // Not required, because `Write` can leave the tattoo out, as it does for `WriteNew`.
    reader.Optional(tag::kTattooName.name, fighter.Tattoo_Name);
    reader.Required(tag::kEyesName.name, fighter.Eyes_Name);
    reader.Required(tag::kHeight.name, fighter.Height);
    reader.Required(tag::kIdleFloat.name, fighter.IdleFloat);
    // Only the text comes back; the enumerator `weightclass` keeps the template's value, and the
    // next `Write` derives the text from that again.
    reader.Required(tag::kWeightClass.name, fighter.WeightClassString);
    reader.Required(tag::kFightingStyleName.name, fighter.FightinStyle_String);
    reader.Required(tag::kFightingStyle.name, fighter.fightingStyle);
    // This tag holds the `ColorSwitchInt` that `Write` stored, which equals the enumerator's
    // number for any colour in the table. The choice saved under `kHairColorChoice` is not read
    // here.
    reader.Required(tag::kHairColor.name, fighter.haircolor);
    if (!reader.missing.empty())
        engine::LogWarning("{} lacks {}; the template's values stand in", Name(), fmt::join(reader.missing, ", "));

    // Worked out from the shorts, not from the saved `kPantsBool`. With the default options only
    // an empty name means trousers; with `kTrousersName` passed in, "NoShorts" does as well.
    fighter.PantsBool = fighter.Shorts_Name.empty() || fighter.Shorts_Name == options.trousersName;
    // Without `markOwned` both flags keep the template's values; they are not cleared.
    if (options.markOwned) fighter.QuickFight = fighter.YourFighter = true;
}

void FighterFile::Write(const FighterStats& source, const FighterWriteOptions& options) const {
    // The derivations below change fields, so they run on a copy. They must come before the first
    // `Set`, or the style, weight class and hair colour could be saved stale.
    FighterStats fighter = source;
    fighter.HairColorSwitch();
    fighter.Weight_Classes();
    fighter.Fighting_Style();

    for (const auto& [tag, field] : kTexts) Set(tag, fighter.*field);
    for (const auto& [tag, field] : std::span(kShapes).first(options.allShapes ? kShapes.size() : kBasicShapes))
        Set(tag, fighter.*field);
    // Without `FinalValues` an attribute of 850 is saved as 85.
    for (Attribute attribute : kAttributes)
        (*this)[attribute].Set(options.FinalValues ? fighter[attribute] : fighter[attribute] / kWonFighterDivisor);
    if (options.eyes) Set(tag::kEyesName.name, fighter.Eyes_Name);
    if (options.tattoo) Set(tag::kTattooName.name, fighter.Tattoo_Name);
    Set(tag::kPantsBool.name, fighter.PantsBool);
    Set(tag::kHeight.name, fighter.Height);
    Set(tag::kIdleFloat.name, fighter.IdleFloat);
    Set(tag::kWeightClass.name, fighter.WeightClassString);
    Set(tag::kFightingStyle.name, fighter.fightingStyle);
    Set(tag::kFightingStyleName.name, fighter.FightinStyle_String);
    Set(tag::kHairColor.name, fighter.ColorSwitchInt);
    // The beard is saved with the hair's number; the record's own `beardColor` is not stored.
    Set(tag::kBeardColor.name, fighter.ColorSwitchInt);
    Set(tag::kHairColorChoice.name, fighter.haircolor);

    // The gear is filed under the record's `Name`, not under this file's `saveName`.
    if (options.gearLists) OwnedItems(*stores).GiveWornGear(fighter.Name, fighter.Gloves_Name, fighter.Shorts_Name);
}

void FighterFile::WriteNew(const FighterStats& stock, int hairColor) const {
    FighterStats fighter = stock;
    // Saved undivided, since the options below leave `FinalValues` at true: each attribute starts
    // at 240.
    for (Attribute attribute : kAttributes) fighter[attribute] = kNewFighterAttribute;
    for (const auto& shape : kShapes) fighter.*shape.field = 0.0f;
    fighter.Eyes_Name = "Eye Brown";
    // The number is not checked. One outside the colour table is still stored as the choice, while
    // `ColorSwitchInt` keeps the stock record's value.
    fighter.haircolor = static_cast<FighterStats::HairColor>(hairColor);
    fighter.fightingStyle = FighterStats::FightingStyle::STANDARD;
    Write(fighter, {.eyes = true, .tattoo = false, .allShapes = true});
}

BoostPercents FighterFile::Boosts() const {
    return {.permanent = kPermanentBoost(*stores, saveName).Get(), .nextBout = (*this)[fighter_tag::kBoosts].Get()};
}

}  // namespace game
