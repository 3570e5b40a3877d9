#pragma once

#include "engine/core/declare.h"
#include "game/economy/wallet.h"

/// How content writes currencies and prices. Include it from .cpp files only.
namespace game {

RC_ENUM(Currency, Silver, Gold, Boosts, PermanentBoosts, TrainingTickets, Blueprints, AbillityPoints, MedicalPacks,
        MultiplayerAbillityPoints, Coins);

RC_RECORD(CurrencyAmount) {
    RC_FIELDS(currency, amount);
}

}  // namespace game
