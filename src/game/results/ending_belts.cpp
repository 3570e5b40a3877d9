// The ending's celebrations and title belts.

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/dresser.h"
#include "game/leagues/competition_files.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/results/ending.h"

namespace game {
namespace {

/// The stage that stands for a competition's own belt.
constexpr int kCompetitionBelt = 10;
/// The stages of a bracket, of the lightweight ladder and of the play-offs from which the belt is at stake.
constexpr int kBracketBeltStage = 3;
constexpr int kLadderBeltStage = 6;
constexpr int kPlayOffBeltStage = 2;

bool IsMilestone(int stage) {
    return IsGateStage(stage) || stage == 85 || stage == 95;
}

}  // namespace

void Ending::StartBigCelebration() {
    for (const Handle<Object>& object : BigCelebrationShow) object->Show();
    kFinalStageMatch(Stores()).Set(1);
}

void Ending::StartBigCelebration_Career() {
    celebrating = true;
    TakeFinalShot("FinalEndCam");
    StartBigCelebration();
    bout->Human().PlaceAt(*BigCelebrationPosition);
    bout->Computer().PlaceAt(*WinnerPlaceEndGO);
}

void Ending::CheckCelebration(int Career_Stage_Counter) {
    if (!IsMilestone(Career_Stage_Counter)) return;
    kCareerIsBelt(Stores()).Set(1);
    StartBigCelebration_Career();
    BigCelebration_130->Show();
}

void Ending::ShowBelt(std::string_view name, const Asset<Texture>& face) {
    const Handle<Object> belt = Winner().object.Find(name);
    if (!belt) return;
    if (face) belt->Get<MeshRenderer>()->OwnMaterial().albedo = face;
    belt->Show();
}

void Ending::BeltFightResults(int stage) {
    if (IsGateStage(stage)) ShowBelt(model_part::kBelt);
}

void Ending::Multiplayer_ShowBelt() {
    ShowBelt(model_part::kOnlineBelt,
             Service<Resources>().Load<Texture>("Belts/Belt " + kOnlineBeltName(Stores()).Get()));
}

void Ending::ShowChampionBelt() {
    if (Player1WinsBool) kCareerIsBelt(Stores()).Set(1);
    StartBigCelebration();
    ShowBelt(model_part::kChampionBelt, beltFighters[kTitleCategory(Stores()).Get()]);
}

void Ending::ShowPendingBelt() {
    const Slot<int> pending = kBeltPending(Stores());
    if (pending.Get() == 1) BeltFightResults(kCompetitionBelt);
    if (pending.Get() == 1 || !pending.Exists()) pending.Set(0);
}

void Ending::ShowRunBelt(GameMode mode) {
    const RunFiles run = *RunFiles::Of(Stores(), mode);
    const int stage = run.FoughtStage();
    if (run.Stage().Find() != stage) return;
    if (IsChallenge(mode)) ShowPendingBelt();
    if (IsTournament(mode) ? stage >= kBracketBeltStage : mode == GameMode::LW_Challenge && stage >= kLadderBeltStage)
        BeltFightResults(kCompetitionBelt);
}

void Ending::ShowBelts() {
    using enum GameMode;
    const GameMode mode = Driver().gameMode;
    if (bout->spawnScript->beltFightBool) {
        ShowChampionBelt();
    } else if (mode == Multiplayer && kOnlineBeltFight(Stores()).Get() == 1) {
        Multiplayer_ShowBelt();
    } else if (IsAnyOf(mode, {LW_Tournament, MW_Tournament, HW_Tournament, LW_Challenge, MW_Challenge, HW_Challenge})) {
        ShowRunBelt(mode);
    } else if (IsAnyOf(mode, {StandardLeague_PlayOffs, CyberLeague_PlayOffs, League_Event_PlayOffs})) {
        const std::optional<int> stage = LeagueFiles::Of(Stores(), mode)->PlayOffStage().Find();
        if (stage && mode != League_Event_PlayOffs) ShowPendingBelt();
        if (stage >= kPlayOffBeltStage) BeltFightResults(kCompetitionBelt);
    } else if (mode == Career) {
        ShowPendingBelt();
        if (kFinalStageMatch(Stores()).Get() == 1) ShowBelt(model_part::kBelt);
    }
    // TODO: MedicalStatus::SaveInjuryStatus, after a lost career or title bout.
}

}  // namespace game
