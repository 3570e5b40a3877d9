#include <fmt/format.h>

#include "game/appearance/owned_items.h"
#include "game/appearance/skin_script.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace tag = fighter_tag;

constexpr const char* kFighter = "My_LW_Fighter";

/// What the gear store's purchases and the editor's changes have left in a save.
struct LookLedger {
    int gold = 0;
    int cash = 0;
    /// The Gold and Cash prices of the gloves and shorts bought, and how many.
    int goldWorth = 0;
    int cashWorth = 0;
    int bought = 0;
    std::vector<std::string> broken;
};

LookLedger Read(World& catalogue, const std::filesystem::path& profile) {
    Storage stores(profile);
    LookLedger ledger;
    ledger.gold = Wallet(stores).Balance(Currency::Gold);
    ledger.cash = Wallet(stores).Balance(Currency::Silver);
    const OwnedItems owned(stores);
    const FighterFile file(stores, kFighter);
    for (const ItemKind kind : {ItemKind::Gloves, ItemKind::Shorts}) {
        for (const Handle<SkinScript>& item : Catalogue(catalogue, kind)) {
            if (item->AvaibleByStart || !owned.Lists(kind, item->NameString)) continue;
            ++ledger.bought;
            // Gold comes first, and there is always enough of it.
            (item->Gold_PriceInt > 0 ? ledger.goldWorth : ledger.cashWorth) +=
                item->Gold_PriceInt > 0 ? item->Gold_PriceInt : item->Silver_PriceInt;
        }
        // A grid purchase owns and dresses in one go.
        const std::string worn = file.Get<std::string>(InfoOf(kind).wornTag);
        const Handle<SkinScript> wornItem = FindItem(catalogue, kind, worn);
        if (!wornItem || (!wornItem->AvaibleByStart && !owned.Lists(kind, worn)))
            ledger.broken.push_back(fmt::format("wears {} without owning it", worn));
    }
    // A colour goes to the hair and the beard together, and the weight trades fat for muscle with its normal map.
    if (file[tag::kHairColor].Get() != file[tag::kBeardColor].Get()) ledger.broken.push_back("hair and beard colours");
    const float fat = file[tag::kFat].Get(), muscle = file[tag::kMuscle].Get();
    if (fat > 0.0f && muscle > 0.0f) ledger.broken.push_back("fat and muscle at once");
    const std::string normal = file[tag::kNormalMapName].Get();
    if (fat > 50.0f ? normal != "Smooth" : fat > 0.0f && normal != "Toned")
        ledger.broken.push_back(fmt::format("fat {} with {}", fat, normal));
    return ledger;
}

/// Whatever the moment of the kill, each gear purchase is paid and owned, or neither, and each look change is whole.
TEST(LooksKill, AGameKilledAtAnyMomentKeepsEachGearPurchaseAndLookChangeWholeOrNotAtAll) {
    TestGame catalogue;
    for (const int killAfterMs : {700, 1000, 1300, 1700}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), killAfterMs);
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu(fmt::format(
                                            "set obscured Gold 10000000\nset obscured Silver 10000000\n"
                                            "set obscured Current_Career_Fighter \"{}\"\nload Customization\nwait 0.5",
                                            kFighter))));
        const LookLedger before = Read(catalogue.World(), profile.Path());
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load EquipmentStore\nwait 0.5"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Gloves and shorts from the grids, each tapped twice, and from the swipe view, and the look changed
            // between, until the kill.
            for (int round = 0;; ++round) {
                if (!game.Ask(fmt::format("load EquipmentStore\nwait 0.3\n"
                                          "call Store:Gloves_Store.ChangeVisualStore SHORTS 0\ncall "
                                          "Store:Gloves_Store.BuyThisShortsSpecific\n"
                                          "call Store:Gloves_Store.BuyThisShortsSpecific\n"
                                          "call Store:Gloves_Store.ChangeVisualStore GLOVES 0\ncall "
                                          "Store:Gloves_Store.BuyThisGlovesSpecific\n"
                                          "call Store:Gloves_Store.BuyThisGloves\nwait 0.1\n"
                                          "load Customization\nwait 0.3\ncall Customize:InventorySystem.Pick COLOR {}\n"
                                          "call Customize:Customize_Body.Body_Weight_New {}\nwait 0.1",
                                          round % 15, (round % 10) / 10.0f)))
                    break;
            }
            EXPECT_TRUE(game.Killed());
        }
        const LookLedger after = Read(catalogue.World(), profile.Path());
        EXPECT_GT(after.bought, before.bought) << "nothing reached the disk";
        EXPECT_TRUE(after.broken.empty()) << fmt::format("{}", fmt::join(after.broken, "; "));
        EXPECT_EQ(before.gold - after.gold, after.goldWorth - before.goldWorth) << "killed after " << killAfterMs;
        EXPECT_EQ(before.cash - after.cash, after.cashWorth - before.cashWorth) << "killed after " << killAfterMs;
    }
}

}  // namespace
}  // namespace game
