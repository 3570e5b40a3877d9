/*
 * Reads and writes the player's balances and maps currencies to their names and pictures. Balance
 * and Set go through Holder, which picks the career fighter's file or the plain key, and Set then
 * mirrors the result into the key. Add and TrySpend build on these two.
 */
#include "game/economy/wallet.h"

#include <array>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

struct CurrencyRow {
    std::string_view name;
    bool fighterHeld = false;
};

// The rows must follow the order of Currency: NameOf and Holder index by the enumerator's value,
// and CurrencyNamed turns an index back into one.
constexpr std::array kCurrencies{
    CurrencyRow{"Silver"},
    CurrencyRow{"Gold"},
    CurrencyRow{"Boosts"},
    CurrencyRow{fighter_tag::kPermanentBoosts.name, true},
    CurrencyRow{fighter_tag::kTrainingTickets.name, true},
    CurrencyRow{"Blueprints"},
    CurrencyRow{fighter_tag::kAbillityPoints.name, true},
    CurrencyRow{"MedicalPacks"},
    CurrencyRow{fighter_tag::kMultiplayerAbillityPoints.name},
    CurrencyRow{kCoins.name},
};

struct PictureName {
    std::string_view picture;
    Currency currency;
};

constexpr std::array kPictureNames{PictureName{"Cash", Currency::Silver},
                                   PictureName{"AbilityPoints", Currency::AbillityPoints},
                                   PictureName{"OnlinePoints", Currency::MultiplayerAbillityPoints}};

}  // namespace

std::optional<Currency> CurrencyNamed(std::string_view name) {
    // Picture names are tried before keys, so both "Cash" and "Silver" give Currency::Silver.
    for (const PictureName& row : kPictureNames)
        if (row.picture == name) return row.currency;
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        if (kCurrencies[i].name == name) return static_cast<Currency>(i);
    return std::nullopt;
}

std::string PictureOf(Currency currency) {
    for (const PictureName& row : kPictureNames)
        if (row.currency == currency) return fmt::format("Currencies/{}", row.picture);
    return fmt::format("Currencies/{}", NameOf(currency));
}

std::string_view NameOf(Currency currency) {
    return kCurrencies[static_cast<size_t>(currency)].name;
}

engine::Slot<int> Wallet::Key(Currency currency) const {
    return {stores->Obscured(), std::string(NameOf(currency))};
}

engine::Slot<int> Wallet::Holder(Currency currency) const {
    if (!kCurrencies[static_cast<size_t>(currency)].fighterHeld) return Key(currency);
    return FighterFile(*stores, kCareerFighter(*stores).Get()).At<int>(NameOf(currency));
}

int Wallet::Balance(Currency currency) const {
    return Holder(currency).Get();
}

void Wallet::Set(Currency currency, int balance) const {
    Holder(currency).Set(balance);
    Mirror(currency);
}

int Wallet::Add(Currency currency, int amount) const {
    // The sum saturates, so a large gain stops at the end of int's range instead of wrapping to a
    // negative balance.
    const int balance = engine::SaturatingAdd(Balance(currency), amount);
    Set(currency, balance);
    return balance;
}

bool Wallet::TrySpend(Currency currency, int price) const {
    // A price equal to the balance is paid and leaves 0; a refusal writes nothing.
    if (Balance(currency) < price) return false;
    Add(currency, -price);
    return true;
}

void Wallet::Mirror(Currency currency) const {
    // For a currency that the fighter does not hold, Holder is this same key, and the value is
    // written back unchanged.
    Key(currency).Set(Balance(currency));
}

std::string DottedThousands(int balance) {
    // 99999999 still gets its dots; 100000000 is written plain.
    return balance < kFirstUndottedBalance ? engine::FormatThousands(balance) : std::to_string(balance);
}

}  // namespace game
