/*
 * Carries the player from one scene to the next. Most requests pass through Follow, which claims
 * the way out, shows a loading screen or blocker and runs a routine that waits before LoadLevel2
 * starts the load. The claim is held once for the scene, so later requests are dropped. The exits
 * after a bout take their scene from the stored progress and fall back to the stored menu scene,
 * and leaving an online bout early also records its result.
 */
#include "game/shell/load_level.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "game/backend/backend.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_rules.h"
#include "game/shell/shell_records.h"
#include "server/protocol.h"

namespace game {
namespace {

constexpr float kDelaySeconds = 1.0f;
constexpr float kReadySeconds = 0.75f;
constexpr float kHoldSeconds = 1.7f;

FormField OnlineUserField(Storage& stores) {
    return {server::kBoutUserIdField, std::to_string(kOnlineUserId(stores).Get())};
}

FormField OnlineKeyField(Storage& stores) {
    return {server::kOnlineKeyField, kOnlineKey(stores).Get()};
}

}  // namespace

bool LoadLevel::TakeWayOut() {
    // The flag refuses a second request to this object, and the world refuses one while another
    // object holds the way out.
    if (leaving || !GetWorld().HoldWayOut(*this)) {
        LogDebug("the way out of {} is taken already", GetWorld().SceneName());
        return false;
    }
    leaving = true;
    return true;
}

bool LoadLevel::BeginLeaving() {
    // The claim comes first, so a refused request leaves time, animations and panels alone. With
    // DelayBool only the blocker shows now, and Delay brings up the loading screen later.
    if (!TakeWayOut()) return false;
    Time().SetScale(1.0f);
    if (SelectionSceneBool) Play2Anims();
    (DelayBool ? UIBlockerGO : LoadingScreen)->Show();
    return true;
}

void LoadLevel::LoadLevelFunc(std::string scene) {
    const std::string& here = GetWorld().SceneName();
    // A back button ignores the scene it was given. Otherwise, leaving the main menu or the career
    // makes that scene the one to come back to.
    if (BackBtn)
        scene = kMenuScene(Stores()).Get();
    else if (here == kMainMenuScene || here == kCareerScene)
        kMenuScene(Stores()).Set(here);
    Follow(ExitRoute{std::move(scene)});
}

// Skips Delay, but still holds for 1.7 seconds before the load. It leaves the stored menu scene
// alone and does not look at BackBtn.
void LoadLevel::LoadLevelFuncInstant(std::string scene) {
    if (!BeginLeaving()) return;
    Run(LoadSceneF(std::move(scene), kHoldSeconds));
}

void LoadLevel::LoadLevelFunc_Multiplayer(std::string scene) {
    // Both tests must pass: any scene but the online hub gets the notice, even with a connection.
    if (Connected_Bool && scene == kOnlineHubScene) return LoadLevelFunc(std::move(scene));
    if (connectNotice) connectNotice->Show();
    LogDebug("Connect with the internet");
}

void LoadLevel::LoadLevel2(std::string scene) {
    GetWorld().LoadScene(std::move(scene), *this);
}

void LoadLevel::LoadMenuScene() {
    Follow(std::nullopt);
}

Routine LoadLevel::Delay() {
    if (!DelayBool) co_return;
    co_await Seconds(kDelaySeconds + (SelectionSceneBool ? kReadySeconds : 0.0f));
    LoadingScreen->Show();
}

Routine LoadLevel::StartLoading(std::string scene) {
    // Follow has claimed the way out already by the time this runs. Started on its own, the
    // routine claims it here, without the reset of time and the panel that BeginLeaving adds.
    if (!leaving && !TakeWayOut()) co_return;
    co_await Delay();
    // The loading screen must have been drawn before the load holds the picture still.
    co_await NextFrame();
    LoadLevel2(scene);
}

Routine LoadLevel::StartLoadingInstant(std::string scene) {
    if (!leaving && !TakeWayOut()) co_return;
    co_await Delay();
    LoadLevel2(scene);
}

Routine LoadLevel::LoadSceneF(std::string scene, float waitTime) {
    if (!leaving && !TakeWayOut()) co_return;
    co_await Seconds(waitTime);
    LoadLevel2(scene);
}

void LoadLevel::Play2Anims() {
    if (FlashLightsGO) FlashLightsGO->Show();
    // Each stand must be set, while its animators are searched for and may be none.
    for (const Handle<Object>& stand : stands)
        for (const Handle<Animator>& animator : stand->GetAllInChildren<Animator>()) animator->SetBool("Ready", true);
    if (const Handle<AudioSource> source = Owner().Get<AudioSource>()) source->PlayClip(BoostSound);
}

void LoadLevel::AnimationTrigger(std::string trigger) {
    for (const Handle<Object>& object : mmb)
        if (object) object->Get<Animator>()->SetTrigger(trigger);
}

void LoadLevel::SaveGameMode(std::string mode) {
    SetGameMode(Stores(), mode);
}

void LoadLevel::OpenPanel(std::string key) {
    Stores().Obscured().Set(key, 1);
}

void LoadLevel::SetLocation(std::string venue) {
    kMap(Stores()).Set(venue);
}

void LoadLevel::Follow(std::optional<ExitRoute> route) {
    // No route, whether from LoadMenuScene or from a mode that has none, means the stored menu
    // scene.
    if (!route) route = ExitRoute{kMenuScene(Stores()).Get()};
    if (!BeginLeaving()) return;
    Run(route->instant ? StartLoadingInstant(route->scene) : StartLoading(route->scene));
}

void LoadLevel::Exit_InGame() {
    // Read before LeaveBout, which can change the stored mode when a tryout ends.
    const GameMode mode = CurrentGameMode(Stores());
    const Handle<StartScript> driver = GetWorld().Scene().GetInChildren<StartScript>();
    // A bout settled at its verdict has counted its result already; only one left before it is a loss here.
    if (mode == GameMode::Multiplayer && !(driver && driver->resultSettled)) {
        MultiplayerServer_WinLose(0);
        // Holds back only the local tally; the call above has run either way.
        if (!DoNotCalcLooseBool) {
            kOnlineLosses(Stores()).Add(1);
            kOnlineStageCounter(Stores()).Add(-1);
        }
    }
    Follow(LeaveBout(Stores(), mode));
}

void LoadLevel::LoadLevel_Challenge(std::string mode) {
    // The mode comes from the caller's text, not from the stored current mode.
    Follow(LeaveForLadder(Stores(), ParseGameMode(mode)));
}

void LoadLevel::LoadLevel_Tournament(std::string mode) {
    Follow(LeaveForBracket(Stores(), ParseGameMode(mode)));
}

void LoadLevel::LoadLevel_League(std::string mode) {
    Follow(LeaveForLeague(Stores(), ParseGameMode(mode)));
}

void LoadLevel::LoadLevel_Cup(std::string /*cup*/) {
    LoadLevel2(kCupScene);
}

void LoadLevel::ExitFromCelebration() {
    // The events scene waits for the loading screen to be drawn; the career scene follows after
    // the fixed hold.
    if (TraitsOf(CurrentGameMode(Stores())).hub == Hub::Events)
        LoadLevelFunc(kEventsScene);
    else
        LoadLevelFuncInstant(kCareerScene);
}

void LoadLevel::LoadLeagueCelebration() {
    LoadLevelFunc(LeagueCelebrationScene(CurrentGameMode(Stores())));
}

void LoadLevel::Load_CelebrationScene() {
    // Without a career there is no scene, and the player stays where they are.
    if (const auto scene = CareerCelebrationScene(Stores())) Run(StartLoading(*scene));
}

void LoadLevel::LoadLocker() {
    if (const auto scene = LockerRoomScene(Stores())) Run(StartLoading(*scene));
}

void LoadLevel::MultiplayerServer_WinLose(int experience) {
    // Nothing is reported unless the player is quitting from the fight scene itself.
    if (!isQuitting || GetWorld().SceneName() != kFightScene) return;
    const Handle<StartScript> driver = GetWorld().Scene().GetInChildren<StartScript>();
    if (driver && driver->resultSettled) return;
    // Without a driver the bout counts as not won.
    const bool won = driver && driver->MP_MatchOver;
    // A bout that is won already earns twice the Gold of its online stage. The report is kept until the backend has
    // it, under the bout's own id, which the board's post of the same bout carries too.
    if (won) experience = 2 * OnlineStageAt(kOnlineStage(Stores()).Get()).gold;
    // Without an online account no report is kept, but the fighter's own file is still updated
    // below.
    if (kOnlineUserId(Stores()).Get() > 0)
        KeepOnlinePost(Stores(), server::kBoutResultPath,
                       {{"fight_status", won ? "1" : "0"},
                        {"mxp", std::to_string(experience)},
                        {server::kBoutIdField, OnlineBoutId(Stores())}});
    FighterFile(Stores(), kCareerFighter(Stores()).Get())[fighter_tag::kMultiplayerLoses].Add(1);
}

Routine LoadLevel::MultiplayerServer_BeltWin(float waitTime) {
    co_await Seconds(waitTime);
    // Posted directly, with the user and key fields added here, where the bout's result goes
    // through KeepOnlinePost instead.
    Service<Backend>().Post(server::kBeltResultPath,
                            {OnlineUserField(Stores()), OnlineKeyField(Stores()), {"belt_fight", "1"}});
}

RC_COMPONENT(LoadLevel) {
    RC_FIELDS(Connected_Bool, BackBtn, DelayBool, SelectionSceneBool, DoNotCalcLooseBool, UIBlockerGO, LoadingScreen);
    // The notice and the lights are tested before use, and empty lists simply loop over nothing.
    // LoadingScreen, and UIBlockerGO when DelayBool is on, are used without a test and must be
    // set.
    RC_OPTIONAL(connectNotice, FlashLightsGO, BoostSound, stands, mmb);
    RC_OPERATIONS(LoadLevelFunc, LoadLevelFuncInstant, LoadLevelFunc_Multiplayer, LoadLevel2, LoadMenuScene,
                  StartLoading, StartLoadingInstant, LoadSceneF);
    RC_OPERATIONS(Play2Anims, AnimationTrigger, SaveGameMode, OpenPanel, SetLocation, QuitExit);
    RC_OPERATIONS(Exit_InGame, LoadLevel_Challenge, LoadLevel_Tournament, LoadLevel_League, LoadLevel_Cup,
                  ExitFromCelebration, LoadLeagueCelebration, Load_CelebrationScene, LoadLocker);
    RC_OPERATIONS(MultiplayerServer_WinLose, MultiplayerServer_BeltWin);
}

}  // namespace game
