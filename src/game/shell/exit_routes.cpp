/*
 * Turns a game mode and the stored progress into the scene that follows a bout. LeaveBout picks by
 * the mode's exit trait, and sends brackets and ladders on to the functions that callers can also
 * use directly. Runs of bouts share FollowRun, which chooses between three prepared routes: no
 * run, a run that goes on, and a finished one. Asking for a route can change the stores, since
 * finished stages are deleted and one-time flags are cleared, so ask once for each exit.
 */
#include "game/shell/exit_routes.h"

#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/league_records.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

using engine::Slot;
using engine::Storage;
using enum GameMode;

// This name and the next are also stems: LadderRoutes adds " EVENT" to them for the events hub.
constexpr const char* kLadderScene = "Ch_Tree";
constexpr const char* kBracketScene = "Tournament_Tree";
constexpr const char* kLeagueScene = "League";
constexpr const char* kRingCelebrationScene = "CelebrationScene";
constexpr const char* kStreetCelebrationScene = "Celebration BRAWLING";

// A route written as a plain braced scene leaves `instant` false, so in the tables below this call
// is what marks the routes that skip the wait.
ExitRoute Instant(std::string scene) {
    return {std::move(scene), true};
}

/// Where a run of bouts leads when there is none, while it goes on, and once it is over.
struct RunRoutes {
    ExitRoute none, running, over;
};

/// A run that is over loses its stage, so that the next one begins at the first.
ExitRoute FollowRun(bool exists, const Slot<int>& stage, int bouts, const RunRoutes& routes) {
    // Tested first, so that the stage of a run that does not exist is neither read nor deleted.
    if (!exists) return routes.none;
    // With three bouts, stages 0 to 2 go on, and stage 3 or higher is over.
    if (stage.Get() < bouts) return routes.running;
    stage.Delete();
    return routes.over;
}

// The entrant's record is what tells that a run exists, whatever its stage says.
ExitRoute FollowRun(const RunFiles& run, const RunRoutes& routes) {
    return FollowRun(run.Entrant().Exists(), run.Stage(), run.Bouts(), routes);
}

/// A run of the menus goes on where its bout was started: the runs board or the tree.
ExitRoute MenuRunGoesOn(Storage& stores, const std::string& tree) {
    return {kBoardBout(stores).Get() == 1 ? "Rumble_Board" : tree};
}

// All three routes are built before FollowRun picks one, so building them must only read the
// stores.
RunRoutes LadderRoutes(Storage& stores, GameMode mode) {
    const std::string tree = IsChallenge(mode) ? kLadderScene : kBracketScene;
    switch (TraitsOf(mode).hub) {
        case Hub::Career: return {Instant(kCareerScene), {tree}, {kMainMenuScene}};
        // A challenge goes on at "Ch_Tree EVENT", other runs at "Tournament_Tree EVENT".
        case Hub::Events: return {{kEventsScene}, {tree + " EVENT"}, {kEventsScene}};
        case Hub::Menu: break;
    }
    return {
        {IsChallenge(mode) ? "Ch_Selection" : "TournamentSelection"}, MenuRunGoesOn(stores, tree), {kMainMenuScene}};
}

// The custom event is tested before the title bout, so it wins when both are marked. Each mark is
// cleared as it is used, or the next quick bout would be sent the same way.
ExitRoute LeaveQuickBout(Storage& stores, GameMode mode) {
    if (kCustomEvent(stores).Get() == 1) {
        kCustomEvent(stores).Set(0);
        return Instant("Rivals");
    }
    if (TraitsOf(mode).titleBouts && kTitleBoutBegun(stores).Exists()) {
        kOpenBeltPanel(stores).Set(1);
        kTitleBoutBegun(stores).Delete();
        return Instant(kCareerScene);
    }
    return Instant(kQuickFightScene);
}

// Changes the stored mode, so a caller that still needs the tryout's mode must read it beforehand.
ExitRoute LeaveTryout(Storage& stores) {
    SetGameMode(stores, QuickFight);
    kOpenFighterPanel(stores).Set(1);
    kLastStoreFighter(stores).Set(kPlayer1(stores).Get());
    return Instant("Store");
}

}  // namespace

std::optional<ExitRoute> LeaveBout(Storage& stores, GameMode mode) {
    switch (TraitsOf(mode).exit) {
        case ExitBy::CareerHub: return Instant(kCareerScene);
        case ExitBy::SurvivalHub: return Instant("VuvorIdiroduv");
        case ExitBy::QuickBout: return LeaveQuickBout(stores, mode);
        case ExitBy::Tryout: return LeaveTryout(stores);
        case ExitBy::OnlineHub: return Instant(kOnlineHubScene);
        // Goes back to the table without looking at the stage; LeaveForLeague is what tests the
        // stage and closes it.
        case ExitBy::LeagueTable: return Instant(kLeagueScene);
        case ExitBy::EventLeagueScreen: return Instant("League_Event");
        case ExitBy::Bracket: return LeaveForBracket(stores, mode);
        case ExitBy::Ladder: return LeaveForLadder(stores, mode);
    }
    return std::nullopt;
}

// Cups are settled by their group file alone and never reach FollowRun. Other modes need run
// files, and a mode without them gets no route.
std::optional<ExitRoute> LeaveForLadder(Storage& stores, GameMode mode) {
    if (TraitsOf(mode).kind == ModeKind::Cup)
        return CupFiles(stores).GroupFile().Exists() ? ExitRoute{kCupScene} : Instant(kCareerScene);
    if (const std::optional<RunFiles> run = RunFiles::Of(stores, mode))
        return FollowRun(*run, LadderRoutes(stores, mode));
    return std::nullopt;
}

std::optional<ExitRoute> LeaveForBracket(Storage& stores, GameMode mode) {
    // A bracket that the career opens is followed as the career's ladders are.
    if (IsTournament(mode) && TraitsOf(mode).hub == Hub::Career) return LeaveForLadder(stores, mode);
    // The result of RunFiles::Of is used without a test, so every tournament mode that gets here
    // must have run files.
    if (IsTournament(mode))
        return FollowRun(RunFiles::Of(stores, mode)->Shared(),
                         {{"TournamentSelection"}, MenuRunGoesOn(stores, kBracketScene), {kMainMenuScene}});
    if (TraitsOf(mode).exit != ExitBy::Bracket) return std::nullopt;

    // Only modes that leave by a bracket and are no tournaments come this far, and each of them
    // must have league files.
    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    const RunRoutes routes =
        IsEventLeague(mode)
            ? RunRoutes{Instant(kMainMenuScene), {"Tournament_Tree League Event PlayOff"}, {kMainMenuScene}}
            : RunRoutes{Instant(kCareerScene), {kBracketScene}, {kCareerScene}};
    // The finals file plays the part that the entrant plays for other runs: without it there are
    // no play-offs to go on with.
    return FollowRun(league.FinalsFile().Exists(), league.PlayOffStage(), kPlayOffBouts, routes);
}

// A league exists once its fighter has a name. Its selection stage is measured against the number
// of play-off bouts, and is deleted when it reaches that.
std::optional<ExitRoute> LeaveForLeague(Storage& stores, GameMode mode) {
    if (TraitsOf(mode).exit != ExitBy::LeagueTable) return std::nullopt;
    const LeagueFiles league = *LeagueFiles::Of(stores, mode);
    return FollowRun(league.FighterName().Exists(), kLeagueSelectionStage(stores, league.League()), kPlayOffBouts,
                     {{"League_Fighter"}, {kLeagueScene}, {kMainMenuScene}});
}

std::string LeagueCelebrationScene(GameMode mode) {
    return TraitsOf(mode).celebration == Celebration::Street ? kStreetCelebrationScene : kRingCelebrationScene;
}

std::optional<std::string> CareerCelebrationScene(Storage& stores) {
    const CareerFile career(stores);
    if (!career.Exists()) return std::nullopt;
    const int stage = career.ReadStage();
    if (stage < kFirstRingStage) return kStreetCelebrationScene;
    // The last event of the career is won: its champion joins the Hall of Fame.
    if (stage == kCareerBouts && career.CompletedEvent().Get() == EventProgress::Won) return "HOF Celebration";
    return kRingCelebrationScene;
}

// The title test comes before the career test, so a mode with title bouts gets its room even when
// no career file exists.
std::optional<std::string> LockerRoomScene(Storage& stores) {
    const GameMode mode = CurrentGameMode(stores);
    const CareerFile career(stores);
    if (TraitsOf(mode).titleBouts) return "LockerRoom BELT";
    if (mode != Career || !career.Exists()) return std::nullopt;
    // The same boundary parts street from ring in CareerCelebrationScene, so the two change
    // scenery at the same stage.
    return career.ReadStage() < kFirstRingStage ? "LockerRoom" : "LockerRoom 1";
}

}  // namespace game
