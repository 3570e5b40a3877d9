#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/economy/fighter_store_rules.h"
#include "support/test_game.h"

namespace testing_support {

/// What the fighter store's and the moves screens' purchases have left in a save: the Gold, the fighters, the bag paid
/// for and not yet claimed, and the Gold worth of the moves bought and levelled.
struct Holdings {
    int gold = 0;
    std::set<std::string> fighters;
    std::optional<game::BagRank> pendingBag;
    int movesWorth = 0;
    /// The fighters with an injury, and the packs that heal them.
    std::set<std::string> injured;
    int medicalPacks = 0;
    /// The buffs in stock, and whether the buff centre's first slot runs a period since its last claim.
    int buffs = 0;
    bool buffSlotRunning = false;
    /// Purchases found half made: a fighter without his file, a move owned and not equipped or the other way.
    std::vector<std::string> broken;
};

/// Reads saves left by a killed game and tells whether the Gold spent between two of them is paid for.
class StoreLedger {
public:
    StoreLedger();

    Holdings Read(const std::filesystem::path& profile);
    /// Whether the Gold that went between two saves is paid for by what came: each new fighter at his price or a
    /// bag's, the bag left pending, the moves, and for each sale asked for at most the part of a bag that a sale does
    /// not give back.
    bool AddsUp(const Holdings& before, const Holdings& after, int sales) const;
    /// The fighters who joined between two saves, each with his price in the store, for a failure's message.
    std::string Joined(const Holdings& before, const Holdings& after) const;
    /// Whether packs went exactly when injuries did, and no more than the full price of the heals.
    static bool HealsAddUp(const Holdings& before, const Holdings& after);
    /// Between two games: gives the career fighter an injury that costs `kInjuryPacks` packs to heal, and packs.
    static void Injure(const std::filesystem::path& profile, int packs);
    /// Whether the buff centre's claim has paid exactly when its slot started a period, and paid its yield once.
    static bool ClaimAddsUp(const Holdings& before, const Holdings& after);
    /// Between two games: opens the buff centre's first slot, ready to claim.
    static void ReadyBuffSlot(const std::filesystem::path& profile);

    static constexpr int kBuffSlotYield = 2;

    static constexpr int kInjuryPacks = 6;

private:
    TestGame templates;
    std::map<std::string, int> fighterPrices;
};

}  // namespace testing_support

using testing_support::Holdings;
using testing_support::StoreLedger;
