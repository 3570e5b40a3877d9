/*
 * Chooses the moves that a fighter brings to a bout and works out their damage. One of the two kit
 * builders copies templates into the decks; ScaleKit then multiplies the damage of those copies in
 * place, so it belongs after the builder and runs once for each kit. OpponentMoves applies the
 * rule set too, but returns attack ids and leaves damage alone.
 */
#include "game/moves/move_kit.h"

#include <algorithm>

namespace game {
namespace {

/// Calls `take` with each move of `all` that carries one of `ids`, in the order of the ids.
void ForEachListed(std::span<const Moves> all, std::span<const int> ids, auto take) {
    // An id listed twice gives its move twice; an id that no move carries is passed over.
    for (int id : ids)
        for (const Moves& move : all)
            if (move.Attack_Int == id) take(move);
}

bool Allowed(const Moves& move, RuleSet rules) {
    return rules == RuleSet::Ring || !move.notBrawling;
}

}  // namespace

MoveKit CreatedFighterKit(std::span<const Moves> all, const Fighting_Styles& style, RuleSet rules,
                          const std::function<bool(const Moves&)>& isEquipped, const MoveLevels& levels) {
    MoveKit kit;
    // One test for both reasons keeps a street-only move that is also equipped from entering the
    // deck twice.
    for (const Moves& move : all)
        if ((rules == RuleSet::Street && move.IllegalMove) || (isEquipped(move) && Allowed(move, rules)))
            kit.specials.push_back(move);

    for (Moves move : style.Standup_List) {
        // `move` is a copy, so the style keeps its base damage. With a gain of 0.1, level 5 turns
        // 100 into 150 here, and the same factor in ScaleKit makes that 225 before specialFactor.
        move.BaseDamage *= levels.Factor(move, 1.0f);
        if (move.IsSpecial()) kit.specials.push_back(move);
        if (move.IsRegular()) kit.regulars.push_back(move);
    }
    return kit;
}

MoveKit TemplateFighterKit(std::span<const Moves> all, const ListedMoves& listed, RuleSet rules, Occasion occasion) {
    MoveKit kit;
    if (rules == RuleSet::Street) std::ranges::copy_if(all, std::back_inserter(kit.specials), &Moves::IllegalMove);

    // Under street rules the street-only moves are already in the deck, so a listed one is barred
    // to avoid a second copy. A title bout takes neither street-only nor ring-only moves from the
    // list.
    const bool strict = rules == RuleSet::Street || occasion == Occasion::TitleBout;
    ForEachListed(all, listed.specials, [&](const Moves& move) {
        const bool barred =
            strict ? move.notBrawling || move.IllegalMove : occasion == Occasion::Tutorial && move.notBrawling;
        if (!barred) kit.specials.push_back(move);
    });
    ForEachListed(all, listed.regulars, [&](const Moves& move) { kit.regulars.push_back(move); });
    return kit;
}

void ScaleKit(MoveKit& kit, float specialFactor, float strengthBonus, const MoveLevels& levels) {
    // A special without a level gains as much as one at level 1, while strengthBonus reaches only
    // regular moves without a level.
    for (Moves& move : kit.specials)
        move.BaseDamage = specialFactor * move.BaseDamage * levels.Factor(move, 1.0f + levels.gain);
    for (Moves& move : kit.regulars)
        move.BaseDamage = specialFactor * move.BaseDamage * levels.Factor(move, strengthBonus);
}

ListedMoves OpponentMoves(std::span<const Moves> all, const Fighting_Styles& style, const OpponentMoveTerms& terms) {
    ListedMoves ids;
    const auto addSpecial = [&](const Moves& move) {
        if (Allowed(move, terms.rules)) ids.specials.push_back(move.Attack_Int);
    };
    for (const Moves& move : all)
        if (terms.streetMoves && move.IllegalMove) addSpecial(move);

    if (!terms.listed) {
        for (const Moves& move : style.Standup_List) {
            if (move.IsSpecial()) addSpecial(move);
            if (move.IsRegular()) ids.regulars.push_back(move.Attack_Int);
        }
    } else {
        ids.regulars = terms.listed->regulars;
        // In an online street bout the record's specials are left out, but its regular moves stay.
        if (terms.rules == RuleSet::Ring || !terms.online) ForEachListed(all, terms.listed->specials, addSpecial);
    }
    for (const Moves& move : all)
        if (terms.custom.contains(move.Attack_Int)) addSpecial(move);
    return ids;
}

int GroundMoveId(std::span<const std::string_view> names, const Moves& move) {
    const auto found = std::ranges::find(names, move.Name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

}  // namespace game
