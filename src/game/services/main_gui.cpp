#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "game/core/game_component.h"
#include "game/multiplayer/online_account_records.h"
#include "game/services/games_service.h"
#include "game/services/milestones.h"
#include "game/shell/load_level.h"

namespace game {

/// The sign-in panel of the menus, with its buttons for achievements and leaderboards.
class MainGui : public GameComponent {
public:
    /// The player's picture. A local account has none of its own, so this keeps the one that the scene gave it.
    Handle<Image> G_Play_Image;
    /// A sign-in through this panel unlocks its way to the online hub.
    Handle<LoadLevel> LoadLeveGO;
    bool LoggedIN = false;

    void TryLogin() {
        const bool signedIn = Service<GamesService>().SignIn();
        G_Play_Image->color = {1.0f, 1.0f, 1.0f, signedIn ? 1.0f : 0.0f};
        if (!signedIn) return;
        G_Play_Image->Owner().Show();
        LoggedIN = true;
        if (LoadLeveGO) LoadLeveGO->Connected_Bool = true;
    }

    void ShowAchivements() {
        CheckAllAchievments();
        if (LoggedIN) Service<GamesService>().ShowAchievements();
    }

    /// At most once in the panel's life.
    void CheckAllAchievments() {
        if (!LoggedIN || std::exchange(checkOnce, true)) return;
        for (const std::string_view id : EarnedMilestones(Stores())) {
            const Slot<bool> reported = kAchievementReported(Stores(), id);
            if (!reported.Get() && Service<GamesService>().ReportAchievement(id)) reported.Set(true);
        }
    }

    void ShowLeaderBoard() {
        const OnlineTally tally{kOnlineWins(Stores()).Get(), kOnlineLosses(Stores()).Get(),
                                kOnlineEventDifficulty(Stores()).Get(), kOnlineEventsStarted(Stores()).Get()};
        GamesService& games = Service<GamesService>();
        games.ReportScore(tally.wins, kOnlineWinsBoard);
        for (const std::int64_t rating : OnlineRatings(tally)) games.ReportScore(rating, kOnlineRatingBoard);
        games.ShowLeaderboards();
    }

private:
    bool checkOnce = false;
};

RC_COMPONENT(MainGui) {
    RC_FIELDS(G_Play_Image, LoggedIN);
    RC_OPTIONAL(LoadLeveGO);
    RC_OPERATIONS(TryLogin, ShowAchivements, CheckAllAchievments, ShowLeaderBoard);
}

}  // namespace game
