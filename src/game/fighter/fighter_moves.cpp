// The operations of the fighter record that need the move and style templates.

#include <algorithm>
#include <utility>

#include "game/fighter/fighter_stats.h"
#include "game/moves/fighting_styles.h"

namespace game {
namespace {

// The ids follow the order of `names`. A name without a template is dropped silently, and a name
// given twice yields its id twice.
std::vector<int> AttackIdsOf(const std::vector<std::string>& names, const std::vector<Moves>& templates) {
    std::vector<int> ids;
    for (const std::string& name : names) {
        const auto move = std::ranges::find(templates, name, &Moves::Name);
        if (move != templates.end()) ids.push_back(move->Attack_Int);
    }
    return ids;
}

// Walks the templates rather than the ids, so the names come out in template order and a repeated
// id adds nothing: ids 7, 3, 7 name each matching template once.
std::vector<std::string> NamesOf(const std::vector<int>& ids, const std::vector<Moves>& templates) {
    std::vector<std::string> names;
    for (const Moves& move : templates)
        if (std::ranges::count(ids, move.Attack_Int) > 0) names.push_back(move.Name);
    return names;
}

}  // namespace

void FighterStats::CalcAvaiblePunches(engine::Resources& resources) {
    // The style's name must be current before a generic fighter's moves are looked up by it.
    Fighting_Style();
    Weight_Classes();

    // The enum lists are emptied and the id lists replaced, so ids that `Super_Punches1` or
    // `Super_Combo1` appended earlier are lost.
    SuperPunchesEnums.clear();
    SuperCombosEnums.clear();
    SuperPunchesList = AttackIdsOf(Specials, StandUpMoveTemplates(resources));
    SuperKicksList = AttackIdsOf(Combos, StandUpMoveTemplates(resources));
    if (!generic) return;
    for (const Moves& move : StyleNamed(resources, FightinStyle_String).Standup_List)
        (move.ComboBool || move.specialCombo ? SuperKicksList : SuperPunchesList).push_back(move.Attack_Int);
}

// The names are cleared first so that the id lists receive the style's moves alone. Afterwards
// both id lists are empty, having been moved out to be turned into names.
void FighterStats::TransferSpecials(engine::Resources& resources) {
    Specials.clear();
    Combos.clear();
    CalcAvaiblePunches(resources);
    Specials = NamesOf(std::exchange(SuperPunchesList, {}), StandUpMoveTemplates(resources));
    Combos = NamesOf(std::exchange(SuperKicksList, {}), StandUpMoveTemplates(resources));
}

}  // namespace game
