/*
 * Builds and restores the fighters' records, and builds the separate upload of the online fighter.
 * The table kFields drives all of it: Saved reads a field from a file, Received reads it from a
 * reply, and each Field's kind picks the conversion in both. On the way in, IsComplete must accept
 * a record before Save_FighterData writes it. On the way out, FighterRecord fills the gaps in a
 * save from the fighter's template, and OnlineFighterRecord builds on its result.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "game/appearance/owned_items.h"
#include "game/backend/sync/channel.h"
#include "game/backend/sync/channel_records.h"
#include "game/career/career_records.h"
#include "game/economy/reputation_rules.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/purchase_records.h"
#include "game/multiplayer/online_account_records.h"

namespace game {

using namespace engine;

namespace {

enum class Kind { Text, Integer, Real };

/// A key of the fighter's record, which is also the tag that it is read from and written to.
struct Field {
    std::string_view name;
    // Decides how the value is read from the file and what is accepted from a reply, so it must
    // agree with the type of the tag.
    Kind kind;
    /// The online fighter's record carries it too.
    bool online = true;
};

template <Storable T>
constexpr Field Of(const SaveTag<T>& tag, bool online = true) {
    // The kind follows from the tag's own type, so the table cannot disagree with it. Whatever is
    // neither text nor float counts as an integer, and so must pass AsCount on a restore.
    if constexpr (std::same_as<T, std::string>)
        return {tag.name, Kind::Text, online};
    else if constexpr (std::same_as<T, float>)
        return {tag.name, Kind::Real, online};
    else
        return {tag.name, Kind::Integer, online};
}

constexpr Field Of(Attribute attribute) {
    return {AttributeName(attribute), Kind::Real};
}

namespace tag = fighter_tag;

constexpr std::string_view kCareerProgress = "CareerProgress";
/// What the backend takes of an online fighter's bought moves.
constexpr std::string_view kPurchasedMovesField = "Purchased_Moves";
// Both limits apply to OnlineFighterRecord alone, the first in bytes and the second in moves.
constexpr std::size_t kLongestMoveName = 64;
constexpr std::size_t kMostMovesSent = 64;

// clang-format off
constexpr auto kFields = std::to_array<Field>({
    Of(tag::kName), Of(tag::kShownName), Of(tag::kSurname), Of(tag::kCountryName),
    Of(tag::kShortsName), Of(tag::kGlovesName), Of(tag::kEyesName), Of(tag::kSkinName),
    Of(tag::kNormalMapName), Of(tag::kSpecularMapName), Of(tag::kPrefabMeshName),
    Of(tag::kHairName), Of(tag::kBeardName),
    Of(tag::kHairColor), Of(tag::kHairColorChoice), Of(tag::kHeight),
    Of(tag::kFat), Of(tag::kMuscle), Of(tag::kSlim), Of(tag::kChinese),
    Of(tag::kButterbelly), Of(tag::kWhite), Of(tag::kVantry), Of(tag::kQuillan),
    Of(tag::kQuillan2), Of(tag::kDunmore), Of(tag::kAfro),
    Of(Attribute::Power), Of(Attribute::Health), Of(Attribute::Speed), Of(Attribute::Stamina),
    Of(Attribute::Defense),
    Of(tag::kTrainingTickets, false), Of(tag::kAbillityPoints, false), Of(tag::kReputation, false),
    Of(tag::kPermanentBoosts, false),
    Of(tag::kIdleFloat, false), Of(tag::kWeightClass),
    Of(tag::kFightingStyle, false), Of(tag::kFightingStyleName),
    Of(tag::kCareerWins), Of(tag::kCareerLoses), Of(tag::kCareerTotalFights, false),
});
// clang-format on

struct CareerField {
    std::string_view name;
    // A pointer to the accessor lets one table serve for reading, checking and writing. It is
    // called on a CareerFile as (career.*slot)().
    Slot<int> (CareerFile::*slot)() const;
};

constexpr std::array kCareerFields{
    CareerField{"CareerStage", &CareerFile::Stage},
    CareerField{"MatchStage", &CareerFile::MatchStage},
    CareerField{"RoadMapStage", &CareerFile::RoadMapStage},
    CareerField{"BeltFightCounter", &CareerFile::BeltFightCounter},
};

/// Null if the file has no usable value for the field.
Json Saved(const SaveFile& file, const Field& field) {
    const auto orNull = [](const auto& value) { return value ? Json(*value) : Json(); };
    if (field.kind == Kind::Text) return orNull(file.Find<std::string>(field.name));
    if (field.kind == Kind::Integer) return orNull(file.Find<int>(field.name));
    const std::optional<float> real = file.Find<float>(field.name);
    // JSON has no way to write NaN or infinity, so such a value counts as missing and the
    // template's takes its place.
    return real && std::isfinite(*real) ? Json(*real) : Json();
}

// Empty if the value is absent or of the wrong sort. IsComplete relies on that to refuse a record
// before anything is written.
std::optional<StoredValue> Received(const Json& record, const Field& field) {
    const Json& value = Member(record, field.name);
    if (field.kind == Kind::Text) return AsText(value);
    // Each whole number of a fighter is a balance, a counter, a size or an index.
    if (field.kind == Kind::Integer) return AsCount(value);
    return AsFloat(value);
}

Json FighterRecord(Storage& stores, const FighterStats& stock, std::string_view saveName) {
    // A tag that the save file lacks is sent as the template would have written it, and a missing counter as 0.
    Storage scratch;
    // The template is written to a storage of its own, so the player's stores do not change. It
    // goes under the template's name while the save is read under `saveName`, and the two differ
    // for the online fighter.
    const FighterFile stockFile(scratch, stock.Name);
    stockFile.Write(stock, {.eyes = true, .allShapes = true});

    const FighterFile file(stores, saveName);
    Json record;
    for (const Field& field : kFields) {
        Json value = Saved(file, field);
        // Each field falls back in turn: a saved 12 is sent as 12, a missing tag takes what the
        // template wrote, and one that neither has becomes 0.
        if (value.is_null()) value = Saved(stockFile, field);
        record[field.name] = value.is_null() ? Json(0) : value;
    }
    // The colour travels as "ColorEnum".
    record[tag::kHairColorChoice.name] = 0;

    const CareerFile career(stores, std::string(saveName));
    for (const auto& [name, slot] : kCareerFields) record[kCareerProgress][name] = (career.*slot)().Get();
    return record;
}

/// A record that names a body this game lacks could not be shown anywhere.
bool IsComplete(World& world, const Json& record) {
    const Json& progress = Member(record, kCareerProgress);
    // The name becomes part of save addresses, so it must pass the same test as the keys of a map.
    // A missing one turns into "", which fails.
    return IsSafeSaveName(AsText(Member(record, tag::kName.name)).value_or("")) &&
           HasBodyModel(world, AsText(Member(record, tag::kPrefabMeshName.name)).value_or("?")) &&
           std::ranges::all_of(kFields, [&](const Field& field) { return Received(record, field).has_value(); }) &&
           std::ranges::all_of(kCareerFields, [&](const CareerField& field) {
               // Read with AsInt here and in Save_FighterData alike, so a value that passes can be
               // dereferenced there.
               return AsInt(Member(progress, field.name)).has_value();
           });
}

// Call it only with a record that IsComplete has accepted: the optionals below are dereferenced
// unchecked. The fighter is identified by the name inside the record.
void Save_FighterData(Storage& stores, const Json& record) {
    const std::string name = *AsText(Member(record, tag::kName.name));
    if (const Roster roster(stores); !roster.Owns(name)) roster.Add(name);

    const FighterFile file(stores, name);
    for (const Field& field : kFields) file.SetValue(field.name, *Received(record, field));

    const CareerFile career(stores, name);
    for (const auto& [key, slot] : kCareerFields)
        (career.*slot)().Set(*AsInt(Member(Member(record, kCareerProgress), key)));
    LogDebug("Overwritten save data for {}!", name);
}

}  // namespace

Json FightersRecord(World& world) {
    Storage& stores = world.Service<Storage>();
    Json record = Json::object();
    // A fighter in the roster that has no save file yet is left out, not sent as a bare template.
    for (const FighterStats* stock : OwnedFighterTemplates(world))
        if (FighterFile(stores, stock->Name).Exists()) record[stock->Name] = FighterRecord(stores, *stock, stock->Name);
    return record;
}

bool RestoreFighters(World& world, const Json& record) {
    bool restoredAny = false;
    for (const Json& fighter : record) {
        // One bad fighter does not hold up the rest, and nothing of his is written.
        if (!IsComplete(world, fighter)) continue;
        Save_FighterData(world.Service<Storage>(), fighter);
        restoredAny = true;
    }
    // An empty record is a valid save with no fighters. Of three fighters with one incomplete, two
    // are written and the answer is true; with all three incomplete it is false, and the stores
    // are as they were.
    return restoredAny || record.empty();
}

std::vector<const FighterStats*> OwnedFighterTemplates(World& world) {
    const Roster roster(world.Service<Storage>());
    std::vector<const FighterStats*> owned = AllFighterTemplates(world.Service<Resources>());
    // Filtering the catalogue, instead of walking the roster, keeps its order and passes over
    // owned names that have no template.
    std::erase_if(owned, [&](const FighterStats* stock) { return !roster.Owns(stock->Name); });
    return owned;
}

int OnlineGearReputation(World& world) {
    const FighterFile file(world.Service<Storage>(), kMyOnlineFighter);
    if (!file.Exists()) return 0;
    return GearReputation(WornReputation(world, ItemKind::Gloves, file[tag::kGlovesName].Get())) +
           GearReputation(WornReputation(world, ItemKind::Shorts, file[tag::kShortsName].Get()));
}

int OnlineReputation(World& world) {
    // The sum saturates, so a large stored reputation cannot overflow when the gear's is added.
    return SaturatingAdd(kOnlineReputation(world.Service<Storage>()).Get(), OnlineGearReputation(world));
}

std::string OnlineFighterRecord(World& world) {
    Storage& stores = world.Service<Storage>();
    const FighterFile file(stores, kMyOnlineFighter);
    if (!file.Exists()) return {};
    // A new player's file lacks some tags until he first changes them: they go as the template would write them.
    const FighterStats* stock = nullptr;
    // If several templates carry the flag, the last one counts.
    for (const FighterStats* fighter : AllFighterTemplates(world.Service<Resources>()))
        if (fighter->Your_Customize_Fighter_Multiplayer) stock = fighter;
    // Without a template there is nothing to fill the gaps with, so the answer is empty, as it is
    // without a file.
    if (!stock) return {};
    const Json filled = FighterRecord(stores, *stock, kMyOnlineFighter);
    Json record;
    for (const Field& field : kFields) {
        if (!field.online) continue;
        const Json saved = Saved(file, field);
        // The file's own value goes first because `filled` is not always the same: FighterRecord
        // sets the hair colour choice to 0, while this upload carries the saved one.
        record[field.name] = saved.is_null() ? filled[field.name] : saved;
    }
    // Replaces whatever name the file or the template gave, so the name inside matches the key
    // that the record is sent under.
    record[tag::kName.name] = kMyOnlineFighter;
    record["EQ_Reputation"] = OnlineGearReputation(world);
    // The custom moves he has bought travel with him, so that other players see them.
    Json moves = Json::object();
    // A name that is too long is skipped and takes no place in the count. With 70 bought moves, 3
    // of them too long, the first 64 of the remaining 67 are sent.
    for (const std::string& move : kPurchasedMove.File(stores, kMyOnlineFighter).Tags())
        if (move.size() <= kLongestMoveName && moves.size() < kMostMovesSent) moves[move] = move;
    record[kPurchasedMovesField] = std::move(moves);
    // Wrapped under the fighter's name, the same shape as FightersRecord gives.
    return JsonText({{kMyOnlineFighter, record}});
}

}  // namespace game
