/*
 * Holds the fixed table of buffs, applies one to the damage tables of a bout and keeps the
 * player's stock of them in storage. Buffs enter the stock through Add, which both claims use, and
 * leave it through Arm, which moves one onto a fighter. The lists and finders return pointers into
 * the constant table, so they stay valid for the whole run and must not be freed.
 */
#include "game/economy/buffs.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/economy/account_records.h"
#include "game/results/result_records.h"

namespace game {
namespace {

constexpr std::array kBuffs{
    Buff{.Name = "Raging Bull", .offensive = true, .allMoves = true, .buffPerc = 1.2f, .icon = "whatshot"},
    Buff{.Name = "Iron Fist", .offensive = true, .regularMoves = true, .buffPerc = 1.3f, .icon = "sports_mma"},
    Buff{.Name = "Rampage", .offensive = true, .specialMoves = true, .buffPerc = 1.3f, .icon = "bolt"},
    Buff{.Name = "Deflector", .defensive = true, .allMoves = true, .buffPerc = 0.8f, .icon = "shield"},
    Buff{.Name = "Brick Wall", .defensive = true, .regularMoves = true, .buffPerc = 0.7f, .icon = "security"},
    Buff{.Name = "Exhauster", .defensive = true, .specialMoves = true, .buffPerc = 0.7f, .icon = "battery_alert"},
};

constexpr std::string_view kStockFile = "ALL_MY_BUFFS.txt";
// Indexed by stage from 0: stage 0 draws 2 buffs and stage 3 draws 10.
constexpr std::array kStageBuffs{2, 5, 7, 10};

void Scale(std::span<float> entries, float factor) {
    for (float& entry : entries) entry *= factor;
}

// The cut is clamped to the table's size, as a span may not be split past its end. A table of 20
// gives 13 regular and 7 special entries; one of 10 gives 10 and none.
std::span<float> Regular(std::span<float> table) {
    return table.first(std::min<std::size_t>(table.size(), kRegularEntries));
}
std::span<float> Special(std::span<float> table) {
    return table.subspan(std::min<std::size_t>(table.size(), kRegularEntries));
}

}  // namespace

std::span<const Buff> AllBuffs() {
    return kBuffs;
}

const Buff* FindBuff(std::string_view name) {
    for (auto buff = kBuffs.rbegin(); buff != kBuffs.rend(); ++buff)
        if (buff->Name == name) return &*buff;
    return nullptr;
}

std::vector<const Buff*> DefensiveBuffs() {
    std::vector<const Buff*> side;
    for (const Buff& buff : kBuffs)
        if (buff.defensive) side.push_back(&buff);
    return side;
}

std::vector<const Buff*> OffensiveBuffs() {
    std::vector<const Buff*> side;
    // A kind with both flags goes to the defensive list alone, so the two lists never share a
    // kind.
    for (const Buff& buff : kBuffs)
        if (!buff.defensive && buff.offensive) side.push_back(&buff);
    return side;
}

// Damages are negative, so a factor above 1 takes more health: -10 becomes -12 at 1.2 and -8 at
// 0.8. The ranges are not exclusive, and a buff with two of them set scales the shared entries
// twice.
void ApplyBuff(const Buff& buff, std::span<float> player1, std::span<float> player2) {
    if (buff.allMoves) {
        if (buff.offensive) Scale(player1, buff.buffPerc);
        if (buff.defensive) Scale(player2, buff.buffPerc);
        if (buff.both) {
            Scale(player1, buff.buffPerc);
            Scale(player2, buff.debuffPerc);
        }
    }
    if (buff.regularMoves) {
        if (buff.offensive) Scale(Regular(player1), buff.buffPerc);
        if (buff.defensive) Scale(Regular(player2), buff.buffPerc);
    }
    if (buff.specialMoves) {
        if (buff.offensive) Scale(Special(player1), buff.buffPerc);
        if (buff.defensive) Scale(Special(player2), buff.buffPerc);
    }
}

int BuffsOfStage(int stage) {
    return stage >= 0 && stage < static_cast<int>(kStageBuffs.size()) ? kStageBuffs[stage] : 0;
}

void BuffInventory::Open() const {
    // Tests the file and not the single counts, so a stock that exists is never set back to 0.
    if (stores->Saves().File(kStockFile).Exists()) return;
    for (const Buff& buff : kBuffs) kBuffStock(*stores, buff.Name).Set(0);
}

int BuffInventory::Count(std::string_view name) const {
    return kBuffStock(*stores, name).Get();
}

void BuffInventory::Add(std::string_view name, int amount) const {
    kBuffStock(*stores, name).Add(amount);
}

ArmOutcome BuffInventory::Arm(const std::string& fighter, std::string_view name) const {
    // Both refusals come before any write, so a refused call costs nothing. The stock is shared:
    // with one left, arming it on one fighter leaves none for the next.
    if (kArmedBuff(*stores, fighter).Exists()) return ArmOutcome::AlreadyArmed;
    if (Count(name) <= 0) return ArmOutcome::NoneLeft;
    Add(name, -1);
    kArmedBuff(*stores, fighter).Set(std::string(name));
    return ArmOutcome::Armed;
}

std::vector<const Buff*> BuffInventory::ClaimPair(engine::Random& random) const {
    // The count of pairs waiting is the claim's only guard: a tap too many finds none left.
    if (kBuffBagPending(*stores).Get() <= 0) return {};
    std::vector<const Buff*> pair;
    for (const std::vector<const Buff*>& side : {OffensiveBuffs(), DefensiveBuffs()}) {
        if (side.empty()) continue;
        pair.push_back(random.Pick(side));
        Add(pair.back()->Name, 1);
    }
    // Taken once for the pair, not once for each card: 3 waiting pairs become 2 after two buffs
    // are added.
    kBuffBagPending(*stores).Add(-1);
    return pair;
}

std::vector<const Buff*> BuffInventory::ClaimRun(int stage, engine::Random& random) const {
    std::vector<const Buff*> drawn;
    for (int draw = 0; draw < BuffsOfStage(stage); ++draw) {
        // Each draw is independent, so a kind may come up more than once. No record is kept of a
        // stage already paid; every call adds to the stock again.
        drawn.push_back(&random.Pick(kBuffs));
        Add(drawn.back()->Name, 1);
    }
    return drawn;
}

}  // namespace game
