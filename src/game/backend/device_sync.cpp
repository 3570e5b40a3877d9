/*
 * Writes progress, fighters and move levels as texts of tokens ended by "/", and reads such texts
 * back into storage. Each writer has a reader that depends on its layout: ProgressText and
 * ReadProgress share the marks in kSections, FightersText and ReadFighters share the order of
 * kTextTags and the fields after it, and MovesText and ReadMoves share the form of a move's
 * address. A change to one side needs the same change on the other. The readers take the text as
 * coming from outside: they check names and numbers before storing them, and they add or overwrite
 * entries but remove none.
 */
#include "game/backend/device_sync.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "game/appearance/owned_items.h"
#include "game/appearance/skin_script.h"
#include "game/backend/backend_records.h"
#include "game/backend/sync/channel_records.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/move_records.h"
#include "game/moves/moves.h"
#include "game/moves/purchase_records.h"

namespace game {

using namespace engine;

namespace {

namespace tag = fighter_tag;

constexpr std::string_view kFighterMark = "_FIGHTER";
constexpr std::string_view kStylesMark = "_STYLES";
// Written for a fighter with no stored maximum, and assumed by the reader when that field is not a
// number.
constexpr int kDefaultCareerStages = 26;

struct Section {
    std::string_view mark;
    ItemKind kind;
    /// Whether the items that everyone has from the start are listed too.
    bool withStarters;
};

// The reader finds a section by its mark, so the order here only fixes the layout of the text. The
// writer puts down each mark even when its list is empty.
constexpr std::array kSections{Section{"_SKINS", ItemKind::Skin, true}, Section{"_CLOTHES", ItemKind::Gloves, true},
                               Section{"_SHORTS", ItemKind::Shorts, false}, Section{"_HAIRS", ItemKind::Hair, false},
                               Section{"_TATTOOS", ItemKind::Tattoo, false}};

/// The texts of a fighter's file that travel, in the writer's order after the name.
constexpr std::array kTextTags{tag::kShownName,        tag::kSkinName,   tag::kSurname,    tag::kCountryName,
                               tag::kPrefabMeshName,   tag::kShortsName, tag::kGlovesName, tag::kNormalMapName,
                               tag::kSpecularMapName,  tag::kHairName,   tag::kBeardName,  tag::kWeightClass,
                               tag::kFightingStyleName};
/// The body's place among them.
constexpr std::size_t kMeshTag = 4;
// ReadFighters takes the body from field 1 + 4 = 5, after the name. A tag inserted before the body
// would make it check another text, and this stops the build instead.
static_assert(kTextTags[kMeshTag].name == tag::kPrefabMeshName.name);

/// A name from outside that becomes part of a save address, a tag or a resource path.
bool IsSafeName(std::string_view name) {
    // The length 3 is given because the zero character would otherwise end the literal and go
    // unchecked.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos && IsSafeSaveName(name);
}

/// A count from outside: a number that does not read is 0, and one below zero, which no count is, is refused.
std::optional<int> Count(std::string_view text) {
    // So "7" gives 7, "x" gives 0 and "-3" gives nothing.
    const int number = ParseInt(text).value_or(0);
    if (number < 0) return std::nullopt;
    return number;
}

/// Stores a count from outside, and leaves the stored value where the count is refused.
void SetCount(const Slot<int>& slot, std::string_view text) {
    if (const std::optional<int> number = Count(text)) slot.Set(*number);
}

std::vector<std::string> Tokens(std::string_view text) {
    // "red/blue/" gives red and blue, while "red/blu", cut short, gives only red.
    std::vector<std::string> tokens = Split(text, '/');
    // Every token is ended by "/", so the piece after the last one is no token.
    if (!tokens.empty()) tokens.pop_back();
    return tokens;
}

// Nothing is escaped, so a token must not contain "/" itself, or it would read back as two.
void Put(std::string& text, std::string_view token) {
    text.append(token);
    text.push_back('/');
}

std::string Decimal(float value) {
    // This gives the shortest text that reads back as the same float, such as "0.5", where
    // std::to_string would give "0.500000" and round small values away.
    return fmt::format("{}", value);
}

}  // namespace

std::string ProgressText(World& world, const std::vector<std::string>& keys) {
    Storage& stores = world.Service<Storage>();
    const OwnedItems owned(stores);
    std::string text;
    for (const auto& [mark, kind, withStarters] : kSections) {
        Put(text, mark);
        std::vector<std::string> names = owned.List(kind).Tags();
        // Items that everyone has are first taken out of the owned names and then added only where
        // the section lists them. With A and B owned and A a starter, the skins list reads B, A
        // and the shorts list only B. Erasing before adding keeps a starter that is also owned
        // from appearing twice.
        for (const Handle<SkinScript>& item : Catalogue(world, kind)) {
            if (!item->AvaibleByStart) continue;
            std::erase(names, item->NameString);
            if (withStarters) names.push_back(item->NameString);
        }
        for (const std::string& name : names) Put(text, name);
    }
    // The pairs have no mark of their own: the reader knows that the lists are over when it meets
    // one of its keys.
    for (const std::string& key : keys) {
        Put(text, key);
        // The version is stored as a string and the other keys as integers, so it has to be read
        // with its own type.
        Put(text, key == kCurrentGameVersion.name ? stores.Obscured().Get<std::string>(key)
                                                  : std::to_string(stores.Obscured().Get<int>(key)));
    }
    return text;
}

std::string FightersText(World& world) {
    Storage& stores = world.Service<Storage>();
    Resources& resources = world.Service<Resources>();
    std::string text;
    for (const FighterStats* stock : OwnedFighterTemplates(world)) {
        const std::string& name = stock->Name;
        const FighterFile file(stores, name);
        // A fighter without a saved file is left out.
        if (!file.Exists()) continue;
        const CareerFile career(stores, name);
        Put(text, kFighterMark);
        Put(text, name);
        // ReadFighters takes these fields by position, so a field added, dropped or moved from
        // here to the eyes must change there as well, together with kFixedFields.
        for (const auto& textTag : kTextTags) Put(text, file[textTag].Get());
        Put(text, Decimal(file[tag::kAfro].Get()));
        Put(text, Decimal(file[tag::kChinese].Get()));
        Put(text, stock->PantsBool ? "true" : "false");
        Put(text, std::to_string(career.ReadStage()));
        Put(text, std::to_string(career.MaxStages().Exists() ? career.MaxStages().Get() : kDefaultCareerStages));
        // The name goes out a second time, in the roster's place; the reader steps over it.
        Put(text, name);
        Put(text, file[tag::kFightingStyleName].Get());
        Put(text, std::to_string(file[tag::kFightingStyle].Get()));
        Put(text, std::to_string(kPermanentBoost(stores, name).Get()));
        Put(text, file[tag::kEyesName].Get());
        // The styles follow in a looser form: an owned style ends with "-", one available from the
        // start with "/". With Box available and Judo owned, the list reads "_STYLES-Box/Judo-".
        text += std::string(kStylesMark) + "-";
        for (const Fighting_Styles& style : AllStyles(resources)) {
            // The online fighter's styles are stored under a key of their own. ReadFighters makes
            // the same choice by name, and the two must agree.
            const bool owns = name == kMyOnlineFighter ? kOwnedOnlineStyle(stores, name, style.FightingStyle).Exists()
                                                       : kOwnedStyle(stores, name, style.FightingStyle).Exists();
            if (owns) text += style.FightingStyle + "-";
            if (style.AvaibleOnStart) text += style.FightingStyle + "/";
        }
    }
    return text;
}

std::string MovesText(World& world) {
    Storage& stores = world.Service<Storage>();
    Resources& resources = world.Service<Resources>();
    std::string text;
    for (const FighterStats* stock : OwnedFighterTemplates(world)) {
        const std::string& name = stock->Name;
        // The candidates are the stand-up moves plus the ground moves of the style stored in the
        // fighter's file. If that style does not load, only the stand-up moves are considered.
        std::vector<const Moves*> moves;
        for (const Moves& move : StandUpMoveTemplates(resources)) moves.push_back(&move);
        if (const auto style =
                Fighting_Styles::Load(resources, FighterFile(stores, name)[tag::kFightingStyleName].Get()))
            for (const Moves& move : style->Ground_List) moves.push_back(&move);
        for (const Moves* move : moves) {
            const auto level = kMoveLevel(stores, name, move->Name);
            if (!level.Exists()) continue;
            // Level 3 of the move Jab for the fighter Rex becomes "Rex.txt?tag=Jab/3/".
            Put(text, name + ".txt?tag=" + move->Name);
            Put(text, std::to_string(level.Get()));
        }
    }
    return text;
}

// The first key after the last list must be among the given keys. Without it the reader would
// still be inside that list and would take the key and its value for item names.
void ReadProgress(World& world, std::string_view text, const std::vector<std::string>& keys) {
    Storage& stores = world.Service<Storage>();
    const OwnedItems owned(stores);
    const auto isKey = [&](std::string_view token) { return std::ranges::find(keys, token) != keys.end(); };
    // Set while a list is being read, null while key and value pairs are.
    const Section* section = nullptr;
    const std::vector<std::string> tokens = Tokens(text);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const auto marked = std::ranges::find(kSections, token, &Section::mark);
        if (marked != kSections.end()) {
            section = &*marked;
            continue;
        }
        // The first key of the pairs ends the last list.
        if (section && !isKey(token)) {
            // A refused name is skipped alone; the list goes on with the next token.
            if (IsSafeName(token)) owned.Add(section->kind, token);
            continue;
        }
        section = nullptr;
        if (i + 1 >= tokens.size()) break;
        // The value is consumed before the key is judged, so a pair that is passed over does not
        // shift the ones behind it. The career fighter is such a pair: this device keeps its own.
        const std::string& value = tokens[++i];
        if (!isKey(token) || token == kCareerFighter.name) continue;
        if (token == kCurrentGameVersion.name)
            stores.Obscured().Set(token, value);
        else if (const std::optional<int> count = Count(value))
            stores.Obscured().Set(token, *count);
    }
}

void ReadFighters(World& world, std::string_view text) {
    Storage& stores = world.Service<Storage>();
    Resources& resources = world.Service<Resources>();
    // A styles list that ends with an owned style has the next section's mark glued to it.
    std::vector<std::vector<std::string>> sections;
    for (std::string token : Tokens(text)) {
        const bool startsSection = token.ends_with(kFighterMark);
        if (startsSection) token.resize(token.size() - kFighterMark.size());
        // What stood before a glued mark still belongs to the earlier fighter, so it is stored
        // before the new section opens: "Judo-_FIGHTER" adds "Judo-" to the last section and then
        // starts the next. Tokens ahead of the first mark belong to no fighter and are dropped.
        if (!token.empty() && !sections.empty()) sections.back().push_back(token);
        if (startsSection) sections.emplace_back();
    }
    for (const std::vector<std::string>& fields : sections) {
        // The name, the texts, two shapes, the trousers, the career, the roster, the style twice, the boost, the eyes.
        constexpr std::size_t kFixedFields = 1 + kTextTags.size() + 2 + 1 + 2 + 1 + 2 + 1 + 1;
        // The fixed part is 1 + 13 + 2 + 1 + 2 + 1 + 2 + 1 + 1 = 24 fields. The check comes before
        // anything is stored and lets the code below index them without further tests; a shorter
        // section is passed over whole.
        if (fields.size() < kFixedFields || !IsSafeName(fields[0])) continue;
        // A fighter whose body this game lacks could not be shown anywhere.
        if (!HasBodyModel(world, fields[1 + kMeshTag])) continue;
        const std::string& name = fields[0];
        const FighterStats* stock = FindFighterTemplate(resources, name);
        if (!stock) continue;
        const FighterFile file(stores, name);
        // A new fighter starts as a copy of the template, so a field refused below keeps the
        // template's value.
        if (!file.Exists()) file.Write(*stock);
        std::size_t at = 1;
        for (const auto& textTag : kTextTags) {
            // The position moves on whether or not the value is accepted, here and in the steps
            // below, so one refused field does not displace the next.
            const std::string& value = fields[at++];
            if (IsSafeName(value)) file[textTag].Set(value);
        }
        // The finite check keeps an infinity or a NaN out of the saved shape.
        for (const auto& shape : {tag::kAfro, tag::kChinese})
            if (const std::optional<double> value = ParseReal(fields[at++]); value && std::isfinite(*value))
                file[shape].Set(static_cast<float>(*value));
        ++at;  // The trousers come from the template.
        const CareerFile career(stores, name);
        SetCount(career.Stage(), fields[at++]);
        // An unreadable maximum stores 26, while "0" or a negative number leaves the stored one.
        if (const int most = ParseInt(fields[at++]).value_or(kDefaultCareerStages); most > 0)
            career.MaxStages().Set(most);
        // The roster is asked first, so reading the same text again does not add the name twice.
        if (const Roster roster(stores); !roster.Owns(name)) roster.Add(name);
        ++at;
        // The style's name was already among the texts above; this second copy is stored later and
        // so wins.
        if (const std::string& style = fields[at++]; IsSafeName(style)) file[tag::kFightingStyleName].Set(style);
        SetCount(file[tag::kFightingStyle], fields[at++]);
        SetCount(kPermanentBoost(stores, name), fields[at++]);
        if (const std::string& eyes = fields[at++]; IsSafeName(eyes)) file[tag::kEyesName].Set(eyes);

        std::string styles;
        // Tokens has cut the list at each "/", so the pieces are joined again with "-".
        // "_STYLES-Box" and "Judo-" become "_STYLES-Box-Judo--", which without the mark splits
        // into Box, Judo and empty pieces; IsSafeName refuses the empty ones.
        for (; at < fields.size(); ++at) styles += fields[at] + "-";
        // Without the mark only the styles are skipped; what was stored above for this fighter
        // stays.
        if (!styles.starts_with(kStylesMark)) continue;
        for (const std::string& style : Split(ReplaceAll(styles.substr(kStylesMark.size()), " ", ""), '-')) {
            if (!IsSafeName(style)) continue;
            if (name == kMyOnlineFighter)
                kOwnedOnlineStyle(stores, name, style).Set(style);
            else
                kOwnedStyle(stores, name, style).Set(style);
        }
    }
}

void ReadMoves(World& world, std::string_view text) {
    Storage& stores = world.Service<Storage>();
    const std::vector<std::string> tokens = Tokens(text);
    // Tokens come as an address and its level, so a last address without a level is ignored.
    // Stepping by two keeps the pairs aligned when one of them is skipped.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string& address = tokens[i];
        const std::size_t split = address.find(".txt?tag=");
        if (split == std::string::npos) continue;
        const std::string fighter = address.substr(0, split);
        const std::string move = address.substr(split + std::string_view(".txt?tag=").size());
        if (!IsSafeName(fighter) || !IsSafeName(move)) continue;
        // A level that does not read has no stand-in: the stored one stays.
        if (const std::optional<int> level = ParseInt(tokens[i + 1]); level && *level >= 0)
            kMoveLevel(stores, fighter, move).Set(*level);
    }
}

}  // namespace game
