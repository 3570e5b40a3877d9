/*
 * Writes the selected fighter to the save file that the player 1 key or the hired fighter key
 * names; without a selection, which is optional, both operations leave the saves alone.
 */
#include "game/fighter/save_fighter.h"

#include "engine/core/declare.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_file.h"
#include "game/leagues/competition_files.h"

namespace game {

RC_COMPONENT(SaveFighter) {
    declare.AwaitsItsScreen();
    RC_OPTIONAL(selection);
    RC_OPERATIONS(SaveCurrentFighter, SaveCurrentFighterHIRED);
}

void SaveFighter::SaveCurrentFighter() {
    if (selection) FighterFile(Stores(), kPlayer1(Stores()).Get()).Write(*selection);
}

void SaveFighter::SaveCurrentFighterHIRED() {
    if (selection) FighterFile::Hired(Stores(), kHiredFighter(Stores()).Get()).Write(*selection, kWriteHired);
}

}  // namespace game
