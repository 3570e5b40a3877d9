#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/storage/storage.h"
#include "game/events/event_records.h"
#include "game/timing/timed_slot.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

/// The career fighter's title belts: the categories, what each is worth, and every key that a belt keeps.
namespace game {

/// The five belts of the belt screen, in slot order. The special title has no slot.
inline constexpr std::array<std::string_view, 5> kBeltCategories{"Bronze", "Silver", "Gold", "Legendary",
                                                                 "Hall_Of_Fame"};
inline constexpr std::string_view kSpecialTitle = "PARAGON";
/// The fighter whom the special title is fought against, and who is won with it.
inline constexpr std::string_view kSpecialTitleHolder = "Dorvan Karst";
inline constexpr int kSpecialTitleReputation = 100000;
/// The category whose titles also pay gloves and shorts.
inline constexpr std::string_view kGearCategory = "Hall_Of_Fame";
/// The rejection that costs the belt.
inline constexpr int kRejectionsThatLoseABelt = 3;

/// The category of a slot, or "" for a number outside 0 to 4.
std::string_view BeltCategory(int slot);
/// The slot of a category; none for the special title or an unknown name.
std::optional<int> BeltSlot(std::string_view category);

/// One category: who holds and challenges it, the reputation it asks, how hard its bouts are and what it pays.
struct BeltFighters {
    std::string Category;
    /// Template names.
    std::vector<std::string> fighters;
    /// The first is the gate; the screen shows any one of them.
    std::vector<int> reputationNeeded;
    /// The first of each: the press conference makes the opponent the player's attributes times both factors, and the
    /// bout's opponent hits harder by the hidden one.
    std::vector<float> startingValue;
    std::vector<float> hiddenValue;
    std::vector<float> categoryBuffDebuff;
    int cashReward = 0;
    int reputationReward = 0;
    int reputationLost = 0;
    int goldReward = 0;
    int boostReward = 0;
    /// Gold instead of gear or a fighter that the player owns already.
    int compensationReward = 0;
    std::string glovesName;
    std::string shortsName;
    /// Won with the special title.
    std::string fighterName;
    engine::Asset<engine::Texture> eqIcon;
    std::string glovesName_Defence;
    std::string shortsName_Defence;
    engine::Asset<engine::Texture> eqIcon_Defence;
    std::string beltName;
    engine::Asset<engine::Texture> beltIcon;
    /// What a worn belt of the category looks like.
    engine::Asset<engine::Texture> beltTexture;
};

/// The five categories and the special title, from content/events/belts.yaml.
const engine::List<BeltFighters>& BeltTable(engine::Resources& resources);
/// Null for a category that the table lacks.
const BeltFighters* FindBelt(const engine::List<BeltFighters>& table, std::string_view category);

/// The defence countdown of a belt awaiting its first defence, by category and fighter.
inline constexpr TimedSlotKeys kDefenceTimerKeys{.status = {"_BeltDefense{}Status{}"},
                                                 .statusNames = {"", "Unlocking", "Ready"},
                                                 .remaining = {"_BeltDefense{}Remaining{}"},
                                                 .savedAt = {"_BeltDefense{}Started{}"}};

/// What the career fighter holds of one category, and what is pending about it.
class BeltRecord {
public:
    enum class Held { No, Won, Defended };

    BeltRecord(engine::Storage& stores, std::string_view category, std::string_view fighter);

    std::string_view Category() const { return category; }
    Held State() const;
    /// "WON" or "DEFENDED"; absent while the belt is not held.
    engine::Slot<std::string> Status() const;
    /// Present while the pending belt bout is a defence.
    engine::Slot<std::string> Defence() const;
    engine::Slot<std::string> DefenceResult() const;
    TimedSlot Timer() const;
    /// Career bouts until the next challenger comes, and the challengers rejected since the last defence.
    engine::Slot<int> BoutsUntilChallenge() const;
    engine::Slot<int> Rejections() const;
    /// Career bouts until the computer holder is drawn again, and that holder.
    engine::Slot<int> BoutsUntilShuffle() const;
    engine::Slot<std::string> Holder() const;
    /// The holder the belt was won from.
    engine::Slot<std::string> FormerHolder() const;
    engine::Slot<int> BeltsWon() const;

    /// The timer and the pending defence's keys.
    void ForgetDefence() const;
    /// The belt is open again: its status, the former holder, the pending defence and its timer go.
    void Lose() const;
    /// Counts one more challenger rejected, and answers whether that cost the belt: the third since the last
    /// defence does, and the count of belts won falls by one. The next challenger is drawn anew either way.
    bool Reject() const;
    /// Every key of the category but its holder, its shuffle and its count of belts.
    void Reset() const;

private:
    engine::Storage& stores;
    std::string category;
    std::string fighter;
};

}  // namespace game
