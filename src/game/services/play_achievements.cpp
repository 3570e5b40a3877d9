/*
 * Passes a scene's achievement and leaderboard requests on to the games service, keeping no state
 * of its own.
 */
#include "game/services/play_achievements.h"

#include "engine/core/declare.h"
#include "game/services/games_service.h"

namespace game {

// The list has to keep step with the enum in the header.
RC_ENUM(AchievementNames, WelcomeToVKR, FirstBlood, StartingOut, WelcomeFavela, WelcomeMexico, WelcomeBeijing,
        WelcomeDubai, WelcomeBelgrade, WelcomeMoscow, WelcomeDublin, WelcomeLondon, WelcomeBrooklyn, WelcomeBronx,
        BigLeague, WelcomeBerlin, WelcomeManilla, WelcomeTokyo, ReturnMexico, WelcomeHavana, ThisIsMadness, NewChampion,
        CalmBeforeTheStorm, LastStretch, LetMeSeeIt, FirstBag, CommonBag, BronzeBag, SilverBag, GoldBag, LegendaryBag,
        EpicBag, TimeToShine, EventWon, PARAGONCHAMPION, JustAScratch, SafetyFirst, BuffFactory, CleaningUp,
        GreenerGrass, HitTheHay, OneMansTrash, Test);

RC_COMPONENT(PlayAchievements) {
    RC_OPERATIONS(ClaimAchievement, ShowAchievementsUI, ShowLeaderboardsUI);
}

void PlayAchievements::ClaimAchievement(AchievementNames achievementName) {
    // The text of the enum value serves as the service's id, so changing that text would point the
    // claim at a different achievement.
    const std::string id = ShowValue(achievementName);
    // Asking first keeps a feature that claims on every occasion from reporting a finished
    // achievement again.
    if (auto& games = Service<GamesService>(); !games.IsComplete(id)) games.ReportAchievement(id);
}

void PlayAchievements::ShowAchievementsUI() {
    Service<GamesService>().ShowAchievements();
}

void PlayAchievements::ShowLeaderboardsUI() {
    Service<GamesService>().ShowLeaderboards();
}

}  // namespace game
