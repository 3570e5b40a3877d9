#include "game/fighter/menu_fighters.h"

#include "engine/core/declare.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {

RC_COMPONENT(SpawnFighterForRenderTexture) {
    RC_FIELDS(playerPos);
    RC_OPTIONAL(card);
    RC_OPERATIONS(SpawnPlayer);
}

void SpawnFighterForRenderTexture::OnWake() {
    if (const std::optional<std::string> name = kCareerFighter(Stores()).Find()) SpawnPlayer(*name);
}

void SpawnFighterForRenderTexture::SpawnPlayer(const std::string& fighterName) {
    if (!FindFighterTemplate(Service<Resources>(), fighterName)) return;
    playerStats = LoadOwnFighter(GetWorld(), fighterName);
    playerPos->Show(*playerStats);
    if (card) card->Show(*playerStats);
}

RC_COMPONENT(FighterMeshSet) {
    declare.AwaitsItsScreen();
    RC_FIELDS(playerGO, multiplayer);
}

void FighterMeshSet::OnWake() {
    const std::string name = (multiplayer ? kMultiplayerFighter : kCareerFighter)(Stores()).Get();
    if (!FindFighterTemplate(Service<Resources>(), name)) return;
    currentStats = LoadOwnFighter(GetWorld(), name, {.trousersName = kTrousersName});
    playerGO->Show(*currentStats);
}

RC_COMPONENT(BoxerSuitScript) {
    RC_FIELDS(PlayersGOList, trophyGiverGOList);
    RC_OPTIONAL(trophyGiverFS);
}

void BoxerSuitScript::OnStart() {
    const auto dress = [](const List<Handle<Object>>& models, const FighterStats& fighter) {
        for (const Handle<Object>& model : models) ChangeTextures(*model, fighter, {.clothes = false});
    };
    const std::string name = kCareerFighter(Stores()).Get();
    if (FighterFile(Stores(), name).Exists() && FindFighterTemplate(Service<Resources>(), name)) {
        PlayerFS = LoadOwnFighter(GetWorld(), name);
        dress(PlayersGOList, *PlayerFS);
    }
    if (trophyGiverFS) dress(trophyGiverGOList, *trophyGiverFS);
}

RC_COMPONENT(Show_Your_Fighter) {
    declare.AwaitsItsScreen();
    RC_FIELDS(Player1GO, card);
    RC_OPERATIONS(CheckGameMode);
}

void Show_Your_Fighter::OnStart() {
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
}

void Show_Your_Fighter::CheckGameMode(const std::string& GameModeString) {
    const FighterStats* entrant = ChallengeEntrant(GetWorld(), GameModeString);
    if (!entrant) return;
    Script_Prefab_Player1 = *entrant;
    Player1GO->Show(*entrant);
    card->Show(*entrant, FighterFile(Stores(), entrant->Name).Boosts());
    kPlayer1(Stores()).Set(entrant->Name);
}

RC_COMPONENT(Show_PrefabFighterVisual) {
    declare.AwaitsItsScreen();
    RC_FIELDS(PlayerGO);
    RC_OPERATIONS(ShowFighter);
}

void Show_PrefabFighterVisual::ShowFighter(Asset<FighterStats> fighter) {
    if (fighter) ChangeTextures(*PlayerGO, *fighter, {.gameModeGear = false, .tattoo = true, .redressable = true});
}

}  // namespace game
