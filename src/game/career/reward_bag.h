#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/wallet.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace game {

struct FighterStats;

enum class Rarity { Common, Bronze, Silver, Gold, Epic, Legendary };
inline constexpr size_t kRarityCount = 6;

std::string_view NameOf(Rarity rarity);
std::optional<Rarity> ParseRarity(std::string_view name);
/// The picture of a bag of that rarity.
std::shared_ptr<engine::Texture> BagPicture(engine::Resources& resources, Rarity rarity);

/// What a bag holds. Slots store a bag by its name alone.
struct RewardBag {
    /// The template at "BagPrefabs/" + name; empty when there is none.
    static std::shared_ptr<RewardBag> Load(engine::Resources& resources, std::string_view path);

    /// The currencies that a career grant pays, in the order of the prize panel; none with an amount of zero.
    std::vector<CurrencyAmount> Amounts() const;

    std::string name;
    Rarity rarity = Rarity::Common;
    /// Never granted by the career.
    int multiplayerAbilityPoints = 0;
    int abilityPoints = 0;
    int cash = 0;
    int gold = 0;
    int trainingTickets = 0;
    int blueprints = 0;
    int boosts = 0;
    int permBoosts = 0;
    int medPacks = 0;
    /// Names of an item of each kind and of a fighter template; empty for none.
    std::string gloves;
    std::string shorts;
    std::string fighter;
    /// Paid once for each of those three that the player owns already.
    Currency currencyName = Currency::Silver;
    int currencyValue = 0;
};

std::shared_ptr<const RewardBag> FindBag(engine::Resources& resources, std::string_view name);
/// The bag that the win which raised the career to `stage` drops; empty past the last bout.
std::shared_ptr<const RewardBag> CareerBag(engine::Resources& resources, int stage);
/// The pack that rewards the event at the gate of `stage`; empty where there is no gate.
std::shared_ptr<const RewardBag> EventPack(engine::Resources& resources, int stage);

/// Which of a bag's items were owned already, and so were paid out as its compensation.
struct Compensated {
    bool shorts = false;
    bool gloves = false;
    bool fighter = false;
};

/// Moves the bag's contents to the current career fighter. `fighter` is the template that the bag names, if it names
/// one.
Compensated GrantBag(engine::Storage& stores, const RewardBag& bag, const FighterStats* fighter);

}  // namespace game
