/*
 * Rebuilds the list of selectable fighters by walking the templates in name order and keeping
 * either the regular ones or those the roster owns. Positions from IndexOf hold only until the
 * next Reload.
 */
#include "game/fighter/load_custom_players.h"

#include "engine/core/declare.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {

RC_COMPONENT(LoadCustomPlayers) {
    RC_FIELDS(debugSelection);
}

void LoadCustomPlayers::Reload() {
    const Roster roster(Stores());
    const auto add = [this](FighterStats fighter) {
        All_MY_Avaible_CustomFighters.push_back(std::make_shared<FighterStats>(std::move(fighter)));
    };
    All_MY_Avaible_CustomFighters.clear();
    for (const FighterStats* stock : AllFighterTemplates(Service<Resources>())) {
        if (debugSelection) {
            // Plain template copies, whether owned or not.
            if (!stock->generic && !stock->isPrisoner && !stock->monster) add(*stock);
        } else if (roster.Owns(stock->Name) && !stock->Your_Customize_Fighter_Multiplayer) {
            // The online opponent is loaded like the others but not marked as owned.
            add(LoadOwnFighter(GetWorld(), stock->Name,
                               {.trousersName = kTrousersName, .markOwned = stock->Name != kOnlineOpponent}));
        }
    }
}

int LoadCustomPlayers::IndexOf(std::string_view name) const {
    for (int index = 0; index < All_MY_Avaible_CustomFighters.Count(); ++index)
        if (All_MY_Avaible_CustomFighters[index]->Name == name) return index;
    return -1;
}

}  // namespace game
