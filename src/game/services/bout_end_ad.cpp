/*
 * Wraps a plain callback as a listener for `ResultShown`, bound to `owner`, and drops the notice's
 * contents.
 */
#include "game/core/notices.h"
#include "game/results/settlement.h"
#include "game/services/house_ads.h"

namespace game {

void AtEveryBoutEnd(const engine::Component& owner, std::function<void()> call) {
    Notices<ResultShown>::Of(owner.GetWorld()).Listen(owner, [call = std::move(call)](const ResultShown&) { call(); });
}

}  // namespace game
