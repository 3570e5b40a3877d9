/*
 * Merges the fighter record that a game client posts into the one already stored, and renames a
 * stored fighter. A post is checked in full against the field table before anything is merged, so
 * one unknown or unfit field refuses the whole post. The merged record is then built by walking
 * that same table, which therefore decides both what may come in and what is kept. The code works
 * from text to text and holds no state; storing the result is up to the caller.
 */
#include "server/online_fighter.h"

#include <array>
#include <cmath>

#include "engine/json/json.h"
#include "server/protocol.h"

namespace server {
namespace {

/// `Names`: a set of plain names, each its own value, such as the custom moves the fighter has bought.
enum class Kind { Real, Whole, Text, Names };

struct Field {
    std::string_view name;
    Kind kind;
    /// The game sends the field as 0 whatever it holds; a 0 keeps the stored value.
    bool sentAsZero = false;
};

// Names match exactly, case included. The count must equal the number of rows: a larger one would
// leave entries with an empty name, which the lookup would accept as a field.
constexpr std::array<Field, 45> kFields{{
    {"Vantry", Kind::Real},
    {"Fat", Kind::Real},
    {"Afro", Kind::Real},
    {"Name", Kind::Text},
    {"Dunmore", Kind::Real},
    {"Slim", Kind::Real},
    {"Power", Kind::Real},
    {"Speed", Kind::Real},
    {"White", Kind::Real},
    {"Quillan", Kind::Real},
    {"Health", Kind::Real},
    {"Height", Kind::Whole},
    {"Muscle", Kind::Real},
    {"Quillan2", Kind::Real},
    {"Chinese", Kind::Real},
    {"Defense", Kind::Real},
    {"Stamina", Kind::Real},
    {"Surname", Kind::Text},
    {"ColorEnum", Kind::Whole},
    {"Eyes_Name", Kind::Text},
    {"Hair_Name", Kind::Text},
    {"IdleFloat", Kind::Real, true},
    {"ShownName", Kind::Text},
    {"Skin_Name", Kind::Text},
    {"haircolor", Kind::Whole},
    {"Beard_Name", Kind::Text},
    {"Reputation", Kind::Whole, true},
    {"EQ_Reputation", Kind::Whole},
    {"Butterbelly", Kind::Real},
    {"Career_Wins", Kind::Whole},
    {"CountryName", Kind::Text},
    {"Gloves_Name", Kind::Text},
    {"Shorts_Name", Kind::Text},
    {"weightclass", Kind::Text},
    {"Career_Loses", Kind::Whole},
    {"fightingStyle", Kind::Text},
    {"AbillityPoints", Kind::Whole, true},
    {"NormalMap_Name", Kind::Text},
    {"SpecularMap_Name", Kind::Text},
    {"PermanentBoosts", Kind::Whole, true},
    {"Prefab_MeshName", Kind::Text},
    {"TrainingTickets", Kind::Whole, true},
    {"fightingStyleInt", Kind::Whole},
    {"Career_TotalFights", Kind::Whole, true},
    {"Purchased_Moves", Kind::Names},
}};

// Counted in bytes, so a name in a non-Latin script reaches the limit with fewer characters.
constexpr std::size_t kMostTextBytes = 64;
constexpr double kMostNumber = 1e7;
constexpr std::size_t kMostNames = 64;

bool IsText(const engine::Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().size() <= kMostTextBytes;
}

// {"Jab": "Jab"} passes and {"Jab": "Hook"} does not. An empty object is a valid set. As each key
// equals its checked value, the text limit bounds the keys too.
bool IsNameSet(const engine::Json& value) {
    if (!value.is_object() || value.size() > kMostNames) return false;
    for (const auto& [name, same] : value.items())
        if (!IsText(same) || same.get_ref<const std::string&>() != name) return false;
    return true;
}

bool Fits(const engine::Json& value, Kind kind) {
    switch (kind) {
        case Kind::Text: return IsText(value);
        case Kind::Names: return IsNameSet(value);
        // A number written as 3.0 is refused, since it parses as a floating-point value. The
        // magnitude is taken as a double because std::abs of the smallest 64-bit integer would
        // overflow.
        case Kind::Whole: return value.is_number_integer() && std::abs(value.get<double>()) <= kMostNumber;
        case Kind::Real:
            return value.is_number() && std::isfinite(value.get<double>()) &&
                   std::abs(value.get<double>()) <= kMostNumber;
    }
    return false;
}

bool IsZero(const engine::Json& value) {
    return value.is_number() && value.get<double>() == 0;
}

// Empty text, text that does not parse and JSON that is not an object all give an empty record, so
// callers can look up fields without a further check.
engine::Json Stored(std::string_view stored) {
    if (stored.empty()) return engine::Json::object();
    std::optional<engine::Json> record = engine::ParseJson(stored);
    return record && record->is_object() ? *record : engine::Json::object();
}

}  // namespace

std::optional<std::string> MergedFighter(std::string_view posted, std::string_view stored) {
    const std::optional<engine::Json> outer = engine::ParseJson(posted);
    if (!outer || !outer->is_object() || outer->size() != 1 || !outer->contains(kOnlineFighterName))
        return std::nullopt;
    // Indexing a const object needs a key that exists, which the check above ensures.
    const engine::Json& record = (*outer)[kOnlineFighterName];
    if (!record.is_object()) return std::nullopt;
    for (const auto& [name, value] : record.items()) {
        const auto field = std::ranges::find(kFields, name, &Field::name);
        if (field == kFields.end() || !Fits(value, field->kind)) return std::nullopt;
    }
    const engine::Json old = Stored(stored);
    engine::Json merged = engine::Json::object();
    for (const Field& field : kFields) {
        const bool sent = record.contains(field.name);
        // With a stored Reputation of 120, a posted 0 keeps 120 and a posted 130 replaces it.
        // Health is not marked, so its 0 is stored. With nothing stored, even a marked field takes
        // the posted 0.
        const bool keepOld = !sent || (field.sentAsZero && IsZero(record[field.name]));
        if (keepOld && old.contains(field.name))
            merged[field.name] = old[field.name];
        else if (sent)
            merged[field.name] = record[field.name];
    }
    return engine::JsonText(merged);
}

// Fields other than these three stay as stored, in or out of the table. Without a stored record
// the result holds just the three.
std::string RenamedFighter(std::string_view stored, std::string_view shownName, std::string_view surname) {
    engine::Json record = Stored(stored);
    record["Name"] = kOnlineFighterName;
    record["ShownName"] = shownName;
    record["Surname"] = surname;
    return engine::JsonText(record);
}

}  // namespace server
