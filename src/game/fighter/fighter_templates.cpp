/*
 * Reads the fighter tables into shared records once, when FighterTable is built, and answers
 * lookups by name from them. A row passes through the file's defaults, its own values, Complete
 * and Derive before it enters the map. The free functions reach the table as a service of the
 * world and hand out its records themselves, not copies. A saved fighter starts as a copy of the
 * record with the same name, has its file read over it and is then derived again.
 */
#include "game/fighter/fighter_templates.h"

#include <map>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_table.h"
#include "game/fighter/roster.h"

namespace game {

using engine::Node;
using engine::Resources;

RC_ENUM(FighterStats::Class, Bronze, Silver, Gold, Legendary);
RC_ENUM(FighterStats::mentallity, Kind, Neutral, Aggressive, Coward);
RC_ENUM(FighterStats::WeightClass, Lightweight, Middleweight, Heavyweight);
RC_ENUM(FighterStats::FightingStyle, STANDARD, CLASSIC, FREESTYLE, BRAWLER, BRUISER, STING, FURY, OLD_SCHOOLD);
RC_ENUM(FighterStats::HairColor, Blond_Light, Medium_Blond, Blond_Dark, Brown, Brown_Dark, Brown_VeryDark, Black,
        LightRed, Medium_Red, Red, Orange, Gray, Purple, Blue, Green, Ginger, Pink, Cyan);

// Complete asks for ShownName, Surname, IdleFloat and SpecialMoves by these same spellings as
// strings, so a field renamed here must be renamed there too.
RC_RECORD(FighterStats) {
    RC_FIELDS(Name, ShownName, Surname, CountryName, MentalState, Female, weightclass);
    RC_FIELDS(Health, Power, Speed, Stamina, Defense, TrainingBoost);
    RC_FIELDS(Prefab_MeshName, Skin_Name, NormalMap_Name, SpecularMap_Name, Eyes_Name, Tattoo_Name, Hair_Name,
              Beard_Name, haircolor, Gloves_Name, Shorts_Name, Bra_Name, PrisonerCloth, Shorts_Warzone, PantsBool);
    RC_FIELDS(Height, Slim, Slim2, Fat, Muscle, Afrof, Chinesef, White, Brask, ButterBelly, Tobrin, Kessic, Quillan,
              Quillan2, Vantry, Mirelle, Mirelle2);
    RC_FIELDS(fightingStyle, AnimationName, IdleFloat, customMoves, Specials, Combos, SpecialMoves);
    RC_FIELDS(StoreCategory, startingReputation, Price, hiringPrice, FinalPrice, Avaible_Store);
    RC_FIELDS(monster, warzone, generic, isPrisoner, isDebug, notForLeague, Not_In_Career, QuickFight, ChallengeUnlock,
              Lightweight_Challange, Middleweight_Challange, Heavyweight_Challange, Rumble_Challange,
              Your_Customize_Fighter_LW, Your_Customize_Fighter_MW, Your_Customize_Fighter_HW,
              Your_Customize_Fighter_Multiplayer);
}

namespace {

constexpr std::string_view kTablesFolder = "fighters";
// Load strips this prefix and takes the rest as a fighter's name, so it is no folder of files.
constexpr std::string_view kPathPrefix = "Fighters/";

// Needed after every read that changes the fields. ReadFighterFile does not call it, so whoever
// uses that function directly must see to the derived values.
void Derive(FighterStats& fighter, Resources& resources) {
    fighter.CalcAvaiblePunches(resources);
    fighter.HairColorSwitch();
    fighter.ColorSwitchFunc();
    fighter.IzracunajTotalStrength();
}

/// Fills in what a row may leave out because it follows from the rest.
void Complete(FighterStats& fighter, const Node& row) {
    // For "Ann Lee Ray" the space is at 3, which gives the shown name "Ann" and the surname "Lee
    // Ray". Without a space the whole name is shown and the surname stays as the defaults have it.
    const size_t space = fighter.Name.find(' ');
    // Has looks at the row alone, so a shown name given only in the defaults is replaced; the same
    // holds for IdleFloat and SpecialMoves below.
    if (!row.Has("ShownName")) fighter.ShownName = fighter.Name.substr(0, space);
    if (!row.Has("Surname") && space != std::string::npos) fighter.Surname = fighter.Name.substr(space + 1);
    if (!row.Has("IdleFloat")) fighter.IdleFloat = static_cast<float>(fighter.fightingStyle);
    if (!row.Has("SpecialMoves")) fighter.SpecialMoves = fighter.Specials;
}

}  // namespace

FighterTable::FighterTable(engine::World& world) {
    Resources& resources = world.Service<Resources>();
    engine::List<std::string> files;
    for (const std::string& table : resources.ListFiles(kTablesFolder, ".yaml"))
        files.push_back(fmt::format("{}/{}.yaml", kTablesFolder, table));
    // The tables are the most text that a first start reads.
    resources.ParseAhead(files);
    for (const std::string& name : files) {
        // Each file brings its own defaults; they do not carry over to the next file.
        const Node file = resources.Yaml(name);
        file.AllowOnly({"defaults", "fighters"});
        const auto defaults = engine::Decode<FighterStats>(file.Required("defaults"), {world});
        for (const Node& row : file["fighters"].Items()) {
            // A fresh copy for each row keeps the values of one row out of the next.
            const auto fighter = std::make_shared<FighterStats>(defaults);
            engine::Codec<FighterStats>::Read(*fighter, row, {world});
            // Complete goes first so that Derive works on the row's final fields.
            Complete(*fighter, row);
            Derive(*fighter, resources);
            // The map spans all the tables, so a name must be unique across files too. On a
            // duplicate, emplace keeps the first entry and reports false.
            if (!rows.emplace(fighter->Name, Row{fighter, row.Where()}).second)
                row.Fail("a second fighter is named \"{}\"", fighter->Name);
        }
    }
    // The map iterates in key order, so no sort is needed. The pointers do not own anything: they
    // hold only while rows keeps the records.
    for (const auto& [name, row] : rows) inNameOrder.push_back(row.fighter.get());
}

// The transparent comparison of the map lets it search by a string_view without building a string.
// The result is the shared record, so a change made through it reaches everyone who uses that
// fighter.
std::shared_ptr<FighterStats> FighterTable::Find(std::string_view name) const {
    const auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second.fighter;
}

// "Fighters/Ann Lee" loses its first 9 characters and is looked up as "Ann Lee". Another prefix,
// or a name without a row, gives null.
std::shared_ptr<FighterStats> FighterStats::Load(Resources& resources, std::string_view path) {
    if (!path.starts_with(kPathPrefix)) return nullptr;
    return resources.GetWorld().Service<FighterTable>().Find(path.substr(kPathPrefix.size()));
}

std::shared_ptr<engine::Texture> FighterStats::profileImage(Resources& resources) const {
    return resources.Load<engine::Texture>("Icons/" + Name);
}

std::shared_ptr<engine::Texture> FighterStats::Flag(Resources& resources) const {
    return resources.Load<engine::Texture>("Flags/" + CountryName);
}

const FighterStats* FindFighterTemplate(Resources& resources, std::string_view name) {
    // The temporary shared pointer ends here, but the table's own reference keeps the record
    // alive.
    return resources.GetWorld().Service<FighterTable>().Find(name).get();
}

const FighterStats& FighterTemplate(Resources& resources, std::string_view name) {
    const FighterStats* fighter = FindFighterTemplate(resources, name);
    // The dereference below relies on Fail not returning.
    if (!fighter) engine::Fail("no fighter is named \"{}\"", name);
    return *fighter;
}

const std::vector<const FighterStats*>& AllFighterTemplates(Resources& resources) {
    return resources.GetWorld().Service<FighterTable>().inNameOrder;
}

void ReadFighterFile(engine::World& world, const FighterFile& file, FighterStats& fighter,
                     const FighterReadOptions& options) {
    // Set aside first, because ReadInto may overwrite the model name.
    std::string stockModel = fighter.Prefab_MeshName;
    file.ReadInto(fighter, options);
    if (HasBodyModel(world, fighter.Prefab_MeshName)) return;
    engine::LogWarning("{} names the body model \"{}\", which there is not; the template's stands in", file.Name(),
                       fighter.Prefab_MeshName);
    fighter.Prefab_MeshName = std::move(stockModel);
}

FighterStats LoadOwnFighter(engine::World& world, std::string_view name, const FighterReadOptions& options) {
    Resources& resources = world.Service<Resources>();
    // Held by value, so the save file is read into a copy and the stock record keeps its values.
    FighterStats fighter = FighterTemplate(resources, name);
    ReadFighterFile(world, FighterFile(world.Service<engine::Storage>(), name), fighter, options);
    Derive(fighter, resources);
    return fighter;
}

FighterStats LoadFighter(engine::World& world, std::string_view name) {
    // An owned name needs a template as well, since LoadOwnFighter starts from one.
    if (Roster(world.Service<engine::Storage>()).Owns(name)) return LoadOwnFighter(world, name);
    return FighterTemplate(world.Service<Resources>(), name);
}

}  // namespace game
