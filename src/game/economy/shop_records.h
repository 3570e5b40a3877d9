#pragma once

#include <string>
#include <vector>

#include "game/backend/sync/channel.h"
#include "game/economy/wallet.h"

namespace game {

/// Told on the world's `Notices<PurchaseMade>` once a purchase has been paid and granted.
struct PurchaseMade {
    /// The offer's name, as its screen knows it: "TrainingTickets", a fighter's or an item's name.
    std::string item;
    std::vector<CurrencyAmount> paid;
    /// The part of the cloud save that the purchase changed.
    CloudChannel upload = CloudChannel::Currencies;
};

}  // namespace game
