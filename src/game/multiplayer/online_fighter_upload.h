#pragma once

#include "engine/core/routine.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

/// Sends the online fighter with its reputation and online points to the backend, which keeps them for the next
/// sync. Tells whether the backend took them; with no account or no fighter file there is nothing to send, which
/// counts as taken. One upload is in flight at a time: an ask made meanwhile is carried, with the fighter as he is
/// then, by one more upload once it ends, whichever scene is on.
engine::Routine UploadOnlineFighter(engine::World& world, bool& taken);

/// What a purchase of online points costs in Gold, whatever the amount bought.
inline constexpr int kOnlinePointsPrice = 2000;

/// Keeps, in the same frame, a post of the online balances that the device has just credited (a purchase, a board's
/// reward), so that the next sync, which brings the backend's balances, cannot take them back. Nothing without an
/// account. `SendOnlinePosts` sends it.
void KeepOnlineBalances(engine::World& world);

/// Buys `amount` online points for Gold; false, with nothing bought, when the Gold is short. The new total is
/// kept for the backend (`KeepOnlineBalances`).
bool BuyOnlinePoints(engine::World& world, int amount);

}  // namespace game
