#pragma once

#include "game/core/game_component.h"

namespace game {

/// The achievements that features claim as they are earned. The template "Services/Achievements" describes them.
// clang-format off
enum class AchievementNames {
    WelcomeToVKR, FirstBlood, StartingOut, WelcomeFavela, WelcomeMexico, WelcomeBeijing, WelcomeDubai, WelcomeBelgrade,
    WelcomeMoscow, WelcomeDublin, WelcomeLondon, WelcomeBrooklyn, WelcomeBronx, BigLeague, WelcomeBerlin,
    WelcomeManilla, WelcomeTokyo, ReturnMexico, WelcomeHavana, ThisIsMadness, NewChampion, CalmBeforeTheStorm,
    LastStretch, LetMeSeeIt, FirstBag, CommonBag, BronzeBag, SilverBag, GoldBag, LegendaryBag, EpicBag, TimeToShine,
    EventWon, PARAGONCHAMPION, JustAScratch, SafetyFirst, BuffFactory, CleaningUp, GreenerGrass, HitTheHay,
    OneMansTrash, Test,
};
// clang-format on

/// A scene's way to the achievements of the games service.
class PlayAchievements : public GameComponent {
public:
    /// Does nothing if it is complete already, or if nobody is signed in.
    void ClaimAchievement(AchievementNames achievementName);
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();
};

}  // namespace game
