/*
 * Reads the move and style tables from YAML into one library per world and answers lookups from
 * it. Each row passes through ReadMove, which turns its kind and traits into flags; styles are
 * then put together by looking up moves by name, so the move tables have to be read first. A name
 * that the tables do not know stops the reading. The template accessors return references into the
 * shared library, while the two Load functions and CostSlots hand out copies that the caller may
 * change.
 */
#include "game/moves/move_library.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/combat/attack_table.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;

struct Trait {
    std::string_view name;
    bool Moves::*flag;
};

constexpr auto kKinds = std::to_array<Trait>({
    {"basic", &Moves::PunchBool},
    {"combo", &Moves::ComboBool},
    {"special", &Moves::specials},
    {"clinch", &Moves::ClinchBool},
    {"takedown", &Moves::TakeDownBool},
    {"submission", &Moves::SubmissionBool},
    {"ground-punch", &Moves::GroundPunchesBool},
});

constexpr auto kTraits = std::to_array<Trait>({
    {"street-only", &Moves::IllegalMove},
    {"ring-only", &Moves::notBrawling},
    {"kick", &Moves::KickBool},
    {"signature", &Moves::signature},
    {"critical", &Moves::critical},
    {"knockout", &Moves::knockout},
    {"double", &Moves::doubleBool},
    {"instant-critical", &Moves::instantCritical},
    {"instant-ko", &Moves::instantKO},
    {"instant-knock-down", &Moves::instantKND},
});

void SetTrait(Moves& move, std::span<const Trait> known, const Node& name) {
    const auto trait = std::ranges::find(known, name.Text(), &Trait::name);
    // Fail must not return, because the next line uses the entry that was found.
    if (trait == known.end()) name.Fail("a move cannot be \"{}\"", name.Text());
    move.*trait->flag = true;
}

// The order of the tests is the precedence: a signature move that is also a special flashes in the
// signature's colour. The flags must be final before this is called.
Color FlashOf(const Moves& move) {
    if (move.signature) return Color::Bytes(255, 220, 40);
    if (move.IllegalMove) return Color::Bytes(255, 50, 40);
    if (move.specials) return Color::Bytes(255, 140, 40);
    return move.ComboBool ? Color::Bytes(90, 180, 255) : Color{};
}

Moves ReadMove(const Node& kind, const Node& row) {
    row.AllowOnly({"name", "id", "damage", "energy", "drain", "ko", "price", "traits"});
    // Only the name and the id are required. A missing price reads as 0, which means that the move
    // is not a custom one.
    Moves move{
        .Name = row.Required("name").Text(),
        .Price = row.Get("price", 0),
        .BaseDamage = row.Get("damage", 0.0f),
        .EnergyCost = row.Get("energy", 0.0f),
        .staminaDrain = row.Get("drain", 0.0f),
        .KnockoutValue = row.Get("ko", 0.0f),
        .Attack_Int = row.Required("id").As<int>(),
    };
    SetTrait(move, kKinds, kind);
    for (const Node& trait : row["traits"].Items()) SetTrait(move, kTraits, trait);
    // This has to follow the traits, because "kick" is one of them. A special thus ends up as
    // either a punch or a kick, while a basic move with the "kick" trait keeps both flags.
    if (move.specials) move.PunchBool = !move.KickBool;
    move.moveColor = FlashOf(move);
    return move;
}

std::vector<Moves> ReadMoves(const Node& file) {
    std::vector<Moves> moves;
    for (const auto& [kind, rows] : file.Entries())
        for (const Node& row : rows.Items()) moves.push_back(ReadMove(kind, row));
    // The file groups its rows by kind; sorting merges them into one name order, which decides the
    // order of the decks and which move a search by id meets first. Rows with equal names keep the
    // order of the file.
    std::ranges::stable_sort(moves, {}, &Moves::Name);
    return moves;
}

void AppendNamed(std::vector<Moves>& list, const Node& names, const std::vector<Moves>& known) {
    for (const Node& name : names.Items()) {
        const auto move = std::ranges::find(known, name.Text(), &Moves::Name);
        if (move == known.end()) name.Fail("no move \"{}\"", name.Text());
        // The style gets its own copy, so a later change to the library's move would not reach it.
        list.push_back(*move);
    }
}

Fighting_Styles ReadStyle(const Node& row, int number, const MoveLibrary& library) {
    row.AllowOnly({"name", "description", "price", "specials", "combos", "ground", "taunts"});
    Fighting_Styles style{
        .idleStyle = number,
        .FightingStyle = row.Required("name").Text(),
        .StyleDescription = row["description"].Text(),
        .SilverPrice = row.Get("price", 0),
    };
    // A row without a price counts as free, so its style is available from the start.
    style.AvaibleOnStart = style.SilverPrice == 0;
    AppendNamed(style.Standup_List, row["specials"], library.standUp);
    AppendNamed(style.Standup_List, row["combos"], library.standUp);
    AppendNamed(style.Ground_List, row["ground"], library.ground);
    for (const Node& taunt : row["taunts"].Items()) style.Taunts.push_back(taunt.Text());
    return style;
}

const MoveLibrary& LibraryOf(engine::Resources& resources) {
    return resources.GetWorld().Service<MoveLibrary>();
}

/// A copy of the entry whose `name`, after `folder`, makes up `path`.
template <class T>
std::shared_ptr<T> CopyOf(const std::vector<T>& entries, std::string T::*name, std::string_view folder,
                          std::string_view path) {
    // `folder` ends in its slash, so "GroundPrefabs/Armbar" leaves exactly "Armbar" to search for.
    // A path from another folder gives null, which is what lets Moves::Load try its second folder.
    if (!path.starts_with(folder)) return nullptr;
    const auto found = std::ranges::find(entries, path.substr(folder.size()), name);
    return found == entries.end() ? nullptr : std::make_shared<T>(*found);
}

}  // namespace

MoveLibrary::MoveLibrary(engine::World& world) {
    auto& resources = world.Service<engine::Resources>();
    standUp = ReadMoves(resources.Yaml("moves/stand_up.yaml"));
    ground = ReadMoves(resources.Yaml("moves/ground.yaml"));
    // Both move tables must be filled by now, because ReadStyle copies moves out of them through
    // *this. The size is taken before the new style is added, so the first style gets the number
    // 0.
    for (const Node& row : resources.Yaml("moves/styles.yaml")["styles"].Items())
        styles.push_back(ReadStyle(row, static_cast<int>(styles.size()), *this));
    std::ranges::copy_if(standUp, std::back_inserter(streetMoves.Standup_List), &Moves::IllegalMove);
}

std::shared_ptr<Moves> Moves::Load(engine::Resources& resources, std::string_view name) {
    const MoveLibrary& library = LibraryOf(resources);
    if (auto move = CopyOf(library.standUp, &Moves::Name, "MovesPrefab/", name)) return move;
    return CopyOf(library.ground, &Moves::Name, "GroundPrefabs/", name);
}

const std::vector<Moves>& StandUpMoveTemplates(engine::Resources& resources) {
    return LibraryOf(resources).standUp;
}

const std::vector<Moves>& GroundMoveTemplates(engine::Resources& resources) {
    return LibraryOf(resources).ground;
}

std::vector<Moves> CostSlots(engine::Resources& resources) {
    constexpr int kFirstSpecial = 100;
    std::vector<Moves> slots(1);
    for (int slot = 1; slot < kMoveListSlots; ++slot) {
        // Slots up to the last regular strike equal their ids; the specials follow without a gap,
        // from id 100. With 27 regular strikes, slot 28 gives 28 - 27 - 1 + 100 = 100 and slot 44
        // gives 116.
        const int id = slot <= kLastRegularStrike ? slot : slot - kLastRegularStrike - 1 + kFirstSpecial;
        const Moves* move = FindMove(StandUpMoveTemplates(resources), id);
        // A missing id fails instead of being skipped, since a gap would shift the slots after it
        // away from their ids.
        if (!move) engine::Fail("moves/stand_up.yaml needs a move with the id {}", id);
        slots.push_back(*move);
    }
    return slots;
}

const Moves* FindMove(const std::vector<Moves>& moves, int attackId) {
    // The first match wins. The pointer leads into the caller's vector, so it is good only while
    // that vector lives and does not reallocate.
    const auto found = std::ranges::find(moves, attackId, &Moves::Attack_Int);
    return found == moves.end() ? nullptr : &*found;
}

std::shared_ptr<Fighting_Styles> Fighting_Styles::Load(engine::Resources& resources, std::string_view name) {
    return CopyOf(AllStyles(resources), &Fighting_Styles::FightingStyle, "Styles/", name);
}

const Fighting_Styles& StyleNamed(engine::Resources& resources, std::string_view name) {
    const auto& styles = AllStyles(resources);
    const auto found = std::ranges::find(styles, name, &Fighting_Styles::FightingStyle);
    // Unlike Load, which returns null, an unknown name falls back on the first style; at(0) throws
    // if the table is empty.
    return found == styles.end() ? styles.at(0) : *found;
}

const std::vector<Fighting_Styles>& AllStyles(engine::Resources& resources) {
    return LibraryOf(resources).styles;
}

const Fighting_Styles& StreetMoveSet(engine::Resources& resources) {
    return LibraryOf(resources).streetMoves;
}

}  // namespace game
