// The mark on the way to the season pass that a prize waits there to be claimed.

#include "engine/core/declare.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/season_pass_records.h"
#include "game/economy/season_pass_rules.h"
#include "game/services/games_service.h"
#include "server/protocol.h"

namespace game {

/// Shows `dot` while the season pass holds a prize that can be claimed. It asks the backend when the screen starts and
/// again whenever the pass has heard from it or paid a claim, so that it counts what the pass would show.
class SeasonPassNotice : public GameComponent {
public:
    Handle<Object> dot;

private:
    void OnStart() override {
        dot->Hide();
        Notices<SeasonPassChanged>::Of(GetWorld()).Listen(*this, [this](const SeasonPassChanged&) { Recount(); });
        Recount();
    }

    void Recount() {
        asking.Cancel();
        asking = Run(Ask());
    }

    Routine Ask() {
        if (!Service<GamesService>().SignedIn()) {
            dot->Hide();
            co_return;
        }
        const auto call = Service<Backend>().PostAsPlayer(server::kSeasonPassProgressPath);
        co_await UntilDone(call);
        // A reply that does not come leaves the mark as it was.
        if (!call->Reply().Succeeded()) co_return;
        const SeasonReply reply = ReadSeasonReply(call->Reply().body);
        const auto* season = std::get_if<SeasonProgress>(&reply);
        const std::vector<PendingClaim> unsent = ReadPendingClaims(kSeasonUnsentClaims(Stores()).Get());
        dot->SetActive(season && ClaimablePrizes(*season, unsent, Time().WallNow()) > 0);
    }

    RoutineHandle asking;
};

RC_COMPONENT(SeasonPassNotice) {
    RC_FIELDS(dot);
}

}  // namespace game
