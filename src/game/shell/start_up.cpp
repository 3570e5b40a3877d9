#include "game/shell/start_up.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/backend/backend_records.h"
#include "game/multiplayer/online_account_records.h"
#include "game/services/consent.h"
#include "game/services/games_service.h"
#include "game/shell/shell_records.h"
#include "game/shell/signal_colors.h"
#include "game/tutorial/tutorial_records.h"
#include "server/protocol.h"

namespace game {

void MyDownloadObbExample::StartNewScene() {
    GetWorld().LoadScene(kMovieScene);
}

void MyDownloadObbExample::log(std::string text) {
    if (logtxt) logtxt->text += text + "\n";
    LogDebug("MYLOG {}", text);
}

Routine PlayMovie::StartLoginScene() {
    constexpr float kPauseAfterIntro = 1.0f, kPauseBeforeCheck = 0.5f;
    // A game that was killed in a tutorial bout had no chance to do this itself.
    EndTutorialBouts(Stores());
    db_connection_image->color = Color{};
    // A first start asks the privacy question before anything else: the intro, which would play unseen under it, and
    // its music wait behind the loading screen until it is answered.
    if (Service<Consent>().FormShown()) {
        intro->Owner().Hide();
        while (Service<Consent>().FormShown()) co_await NextFrame();
        intro->Owner().Show();
    }
    intro->Play();
    while (intro->IsPlaying()) co_await NextFrame();
    intro->Owner().Hide();
    co_await Seconds(kPauseAfterIntro);

    if (!Service<GamesService>().SignedIn()) {
        LogDebug("User is not logged in!");
        db_connection_image->color = kSignalRed;
        GetWorld().LoadScene(kMainMenuScene);
        co_return;
    }
    LogDebug("User is logged in! Checking battle pass status!");
    Service<Backend>().PostAsPlayer(server::kSeasonPassProgressPath);
    db_connection_image->color = kSignalYellow;
    co_await CheckDBForExistingData(kPauseBeforeCheck);
}

Routine PlayMovie::CheckDBForExistingData(float waitTime) {
    constexpr double kPatienceSeconds = 5.0;
    co_await Seconds(waitTime);
    const double giveUpAt = Time().RealNow() + kPatienceSeconds;
    const RoutineHandle check = Run(Service<Backend>().CheckAccount(userData));
    while (check.Running() && Time().RealNow() < giveUpAt) co_await NextFrame();
    check.Cancel();

    std::string next = kMainMenuScene;
    switch (userData.finding) {
        case AccountCheck::Finding::NewPlayer:
            kOnlineAccountExists(Stores()).Set(false);
            db_connection_image->color = kSignalMagenta;
            // A backend that has lost the player, or a new one, says the same of one who has played here before.
            if (kCompletedTutorial(Stores()).Get() == 0) next = kTutorialScene;
            break;
        case AccountCheck::Finding::KnownPlayer:
            kOnlineAccountOnBackend(Stores()).Set(userData.mp_user_exists);
            db_connection_image->color = kSignalGreen;
            break;
        case AccountCheck::Finding::Unreadable: db_connection_image->color = kSignalRed; break;
    }
    GetWorld().LoadScene(next);
}

RC_COMPONENT(MyDownloadObbExample) {
    RC_OPTIONAL(logtxt);
    RC_OPERATIONS(StartNewScene, log);
}

RC_COMPONENT(PlayMovie) {
    RC_FIELDS(intro, db_connection_image);
}

}  // namespace game
