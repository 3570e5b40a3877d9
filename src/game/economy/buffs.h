#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/storage.h"

namespace engine {
class Random;
}

/// Buffs: one-bout changes to the damage tables that the player collects, arms on a fighter before a bout, and that
/// the bout spends.
namespace game {

/// One kind of buff. Its side says whose table it scales, its range which entries of it.
struct Buff {
    std::string_view Name;
    /// Scales player 1's table, so the player hits harder.
    bool offensive = false;
    /// Scales player 2's table, so the player is hit softer: its factor is below 1.
    bool defensive = false;
    /// Scales player 1's table by `buffPerc` and player 2's by `debuffPerc`.
    bool both = false;
    bool allMoves = false;
    /// The basic punches and body shots, the first `kRegularEntries` of a table.
    bool regularMoves = false;
    /// The combos and specials, the rest of the table.
    bool specialMoves = false;
    float buffPerc = 1.0f;
    float debuffPerc = 1.0f;
    /// The picture of its cards.
    std::string_view icon;
};

/// The entries of a damage table that `regularMoves` scales.
inline constexpr int kRegularEntries = 13;

/// The six kinds, in the order of the inventory.
std::span<const Buff> AllBuffs();
/// The last kind of that name; none for a name that is no buff.
const Buff* FindBuff(std::string_view name);
/// The kinds that a claim draws its defensive card from, and its offensive card; a kind of neither side is in
/// neither list.
std::vector<const Buff*> DefensiveBuffs();
std::vector<const Buff*> OffensiveBuffs();

/// Scales the two fighters' damage tables, whose entries are negative damages, as the buff says. Several of its
/// flags may apply, each in turn.
void ApplyBuff(const Buff& buff, std::span<float> player1, std::span<float> player2);

/// The name of the buff armed on a fighter, by the fighter's save name, until a bout spends it.
inline constexpr engine::ObscuredKey<std::string> kArmedBuff{"_BuffActive{}"};

/// How many buffs a run of random buffs draws at each stage; 0 for a stage that is none.
int BuffsOfStage(int stage);

enum class ArmOutcome {
    Armed,
    /// The fighter has a buff armed already.
    AlreadyArmed,
    NoneLeft,
};

/// The buffs in stock, which every fighter draws from.
class BuffInventory {
public:
    explicit BuffInventory(engine::Storage& stores) : stores(&stores) {}

    /// Creates the stock with none of each kind, when it has never been kept.
    void Open() const;
    int Count(std::string_view name) const;
    void Add(std::string_view name, int amount) const;

    /// Takes one of `name` from the stock and arms it on `fighter`.
    ArmOutcome Arm(const std::string& fighter, std::string_view name) const;

    /// Pays the pair that a won bout left waiting, one offensive and one defensive kind; nothing when no pair waits.
    /// The pair and its flag are written together.
    std::vector<const Buff*> ClaimPair(engine::Random& random) const;
    /// Draws the buffs of a stage, each from all six kinds, and adds them to the stock.
    std::vector<const Buff*> ClaimRun(int stage, engine::Random& random) const;

private:
    engine::Storage* stores;
};

}  // namespace game
