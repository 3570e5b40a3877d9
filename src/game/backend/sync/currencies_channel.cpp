#include "engine/core/log.h"
#include "game/backend/sync/channel_records.h"
#include "game/career/career_records.h"
#include "game/economy/account_records.h"
#include "game/economy/wallet.h"
#include "game/services/games_service.h"

namespace game {

using namespace engine;

namespace {

/// One number of the record, and where the device keeps it.
struct Amount {
    /// The object within the record that holds it, or "" for the record itself.
    std::string_view part;
    std::string_view key;
    Slot<int> slot;
};

std::vector<Amount> Amounts(Storage& stores) {
    constexpr std::string_view kBuffs = "buffs";
    constexpr std::string_view kStatus = "accountStatus";
    const Wallet wallet(stores);
    return {
        {"", "cash", wallet.Key(Currency::Silver)},
        {"", "gold", wallet.Key(Currency::Gold)},
        {"", "boost", wallet.Key(Currency::Boosts)},
        {"", "blueprints", wallet.Key(Currency::Blueprints)},
        {"", "medical_packs", wallet.Key(Currency::MedicalPacks)},
        {"", "multiplayer_ability_points", wallet.Key(Currency::MultiplayerAbillityPoints)},
        {kBuffs, "raging_bull", kBuffStock(stores, "Raging Bull")},
        {kBuffs, "iron_fist", kBuffStock(stores, "Iron Fist")},
        {kBuffs, "rampage", kBuffStock(stores, "Rampage")},
        {kBuffs, "deflector", kBuffStock(stores, "Deflector")},
        {kBuffs, "exhauster", kBuffStock(stores, "Exhauster")},
        {kBuffs, "brick_wall", kBuffStock(stores, "Brick Wall")},
        {kStatus, kNoCommercial.name, kNoCommercial(stores)},
        {kStatus, kNoCommercialVip.name, kNoCommercialVip(stores)},
        {kStatus, kVip.name, kVip(stores)},
    };
}

}  // namespace

Json CurrenciesRecord(World& world) {
    Json record{{"accountName", world.Service<GamesService>().DisplayName()}};
    for (const auto& [part, key, slot] : Amounts(world.Service<Storage>()))
        (part.empty() ? record : record[part])[key] = slot.Get();
    // The welcome pack was paid into these balances: a device that takes them must not pay it again.
    record["accountStatus"][kWelcomePackReceived.name] = kWelcomePackReceived(world.Service<Storage>()).Get();
    return record;
}

bool RestoreCurrencies(World& world, const Json& record) {
    const std::vector<Amount> amounts = Amounts(world.Service<Storage>());
    const auto sent = [&](const Amount& amount) -> const Json& {
        return Member(amount.part.empty() ? record : Member(record, amount.part), amount.key);
    };
    // Every amount is a balance or a flag, and a debt in the cloud is junk.
    const auto isNumber = [&](const Amount& amount) { return AsCount(sent(amount)).has_value(); };
    const auto isJunk = [&](const Amount& amount) { return !sent(amount).is_null() && !isNumber(amount); };
    // An absent amount is 0, but something with no amount at all is not a wallet.
    if (std::ranges::any_of(amounts, isJunk) || std::ranges::none_of(amounts, isNumber)) return false;

    LogDebug("Updating progress...");
    for (const Amount& amount : amounts) amount.slot.Set(AsCount(sent(amount)).value_or(0));
    // Records from before the flag travelled leave the device's own.
    if (const Json& welcome = Member(Member(record, "accountStatus"), kWelcomePackReceived.name); welcome.is_boolean())
        kWelcomePackReceived(world.Service<Storage>()).Set(welcome.get<bool>());
    LogDebug("Progress updated!");
    return true;
}

}  // namespace game
