/*
 * Loads the career fighter named in the save and hands it to the scene: one component to a stand
 * and a card, the other to lists of suited models. Both check that a template exists before they
 * load, because LoadOwnFighter fails without one.
 */
#include "game/fighter/menu_fighters.h"

#include "engine/core/declare.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {

RC_COMPONENT(SpawnFighterForRenderTexture) {
    RC_FIELDS(playerPos);
    RC_OPTIONAL(card);
    RC_OPERATIONS(SpawnPlayer, ShowCareerFighter);
}

void SpawnFighterForRenderTexture::OnWake() {
    ShowCareerFighter();
}

void SpawnFighterForRenderTexture::ShowCareerFighter() {
    // With no career fighter stored, playerStats and the stand stay as they were.
    if (const std::optional<std::string> name = kCareerFighter(Stores()).Find()) SpawnPlayer(*name);
}

void SpawnFighterForRenderTexture::SpawnPlayer(const std::string& fighterName) {
    if (!FindFighterTemplate(Service<Resources>(), fighterName)) return;
    playerStats = LoadOwnFighter(GetWorld(), fighterName);
    playerPos->Show(*playerStats);
    // The strength reads as on the career's hub: raised by the boosts that the next bout will count.
    if (card) card->Show(*playerStats, FighterFile(Stores(), fighterName).Boosts());
}

RC_COMPONENT(BoxerSuitScript) {
    RC_FIELDS(PlayersGOList, trophyGiverGOList);
    RC_OPTIONAL(trophyGiverFS);
}

void BoxerSuitScript::OnStart() {
    const auto dress = [](const List<Handle<Object>>& models, const FighterStats& fighter) {
        // Clothes are left out so that the models keep their suits.
        for (const Handle<Object>& model : models) ChangeTextures(*model, fighter, {.clothes = false});
    };
    const std::string name = kCareerFighter(Stores()).Get();
    // Without the file check, a fighter never saved would be dressed with the plain template's
    // values.
    if (FighterFile(Stores(), name).Exists() && FindFighterTemplate(Service<Resources>(), name)) {
        PlayerFS = LoadOwnFighter(GetWorld(), name);
        dress(PlayersGOList, *PlayerFS);
    }
    if (trophyGiverFS) dress(trophyGiverGOList, *trophyGiverFS);
}

}  // namespace game
