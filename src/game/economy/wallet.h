#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace game {

enum class Currency {
    /// Shown to the player as Cash.
    Silver,
    Gold,
    Boosts,
    PermanentBoosts,
    TrainingTickets,
    Blueprints,
    AbillityPoints,
    MedicalPacks,
    MultiplayerAbillityPoints,
    /// The currency of earlier versions, which can still unlock a fighter.
    Coins,
};

struct CurrencyAmount {
    Currency currency = Currency::Silver;
    int amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

/// The currency's name, which is also its key.
std::string_view NameOf(Currency currency);
/// Its picture, such as "Currencies/Cash"; the online fighter's points have their own, "Currencies/OnlinePoints".
std::string PictureOf(Currency currency);
/// By its key, or by the name of its picture in Currencies/, which the player's words give: "Cash", "AbilityPoints",
/// "OnlinePoints".
std::optional<Currency> CurrencyNamed(std::string_view name);

/// Set by any change of currencies or progress; the cloud save clears it. The wallet itself never sets it.
inline constexpr engine::ObscuredKey<int> kChangedData{"_ChangedData"};
/// The currency of earlier versions: the first start turns it into Cash, and it can still unlock a fighter.
inline constexpr engine::ObscuredKey<int> kCoins{"Coins"};

/// The player's balances. Ability points, training tickets and permanent boosts belong to the career fighter: its save
/// file holds them, and their keys are mirrors that every change here keeps in step.
class Wallet {
public:
    explicit Wallet(engine::Storage& stores) : stores(&stores) {}

    int Balance(Currency currency) const;
    void Set(Currency currency, int balance) const;
    /// Answers the new balance. There is no floor: a purchase goes through `TrySpend`.
    int Add(Currency currency, int amount) const;
    /// Takes `price` if the balance covers it.
    bool TrySpend(Currency currency, int price) const;

    /// The key alone, without the fighter's file.
    engine::Slot<int> Key(Currency currency) const;
    /// Copies the career fighter's balance into its key.
    void Mirror(Currency currency) const;

private:
    engine::Slot<int> Holder(Currency currency) const;

    engine::Storage* stores;
};

/// Nine digits no longer fit a display with their dots, and go without.
inline constexpr int kFirstUndottedBalance = 100'000'000;

/// A balance as the large displays show it: "13.000".
std::string DottedThousands(int balance);

}  // namespace game
