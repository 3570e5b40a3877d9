/*
 * Tests the look editor on a small scene written in the fixture, with picks given as a kind and a
 * grid position. A priced item is first tried on the model and reaches the fighter's file when
 * BuySelected pays for it, whereas colours, eyes and items already owned are written as soon as
 * they are picked. The tests therefore compare three places that must agree: the model on the
 * stand, the marks on the cards and the file.
 */
#include "game/appearance/inventory_system.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace tag = fighter_tag;

struct Looks {
    Looks() {
        kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
        // The editor finds its stand, grids and button by these object names, so renaming an
        // object means changing its reference in the InventorySystem entry too.
        game.LoadText(R"(
            - {name: Stand, FighterStand: {}}
            - {use: ui/item_grid, name: Hairs}
            - {use: ui/item_grid, name: Tattoos}
            - {use: ui/item_grid, name: Colours}
            - {use: ui/item_grid, name: BeardColours}
            - {name: Buy}
            - name: Editor
              InventorySystem: {preview: Stand, hairSlotGrid: Hairs, tattooSlotGrid: Tattoos, buyButton: Buy,
                                colorSlotGrid: Colours, beardColorSlotGrid: BeardColours,
                                allEyes: [Eye Brown, Eye Blue]})");
        // The hair is stored after the scene loads but before Build, so the editor is built for a
        // fighter whose file already names it.
        FighterFile(stores(), kMyLightweight)[tag::kHairName].Set(std::string("Bald"));
        inventory = &game.Get<InventorySystem>("Editor");
        inventory->goldShort.Add([this] { ++goldShorts; });
        inventory->Build();
    }
    Storage& stores() { return game.Service<Storage>(); }
    FighterFile File() { return FighterFile(stores(), kMyLightweight); }
    /// The position of an item in its grid, by the caption of its card.
    int Position(const std::string& grid, const std::string& item) {
        ItemGrid& cards = game.Get<ItemGrid>(grid);
        for (int i = 0; i < cards.Count(); ++i)
            if (cards.CardOf(i)->caption->text == item) return i;
        // A caption that no card carries gives -1, and Pick ignores that, so a misspelt item shows
        // up as a failed expectation later in the test. Look positions up again after a purchase,
        // because bought items move within the grid.
        return -1;
    }
    bool Shows(const std::string& head) {
        const Handle<Object> piece = game.Get<FighterStand>("Stand").Model()->Find(head);
        // A piece the model lacks counts as not shown, and the null check comes first so that it
        // is not dereferenced.
        return piece && piece->ActiveSelf();
    }

    TestGame game;
    InventorySystem* inventory = nullptr;
    int goldShorts = 0;
};

TEST(InventorySystem, TriesOnAnItemThenBuysItOnceAndWearsIt) {
    Looks looks;
    const Wallet wallet(looks.stores());
    // The Afro costs 500, so 1000 would cover it twice; the 500 left after two calls proves that
    // one was charged.
    wallet.Set(Currency::Silver, 1000);
    looks.inventory->Pick("HAIR", looks.Position("Hairs", "Afro"));
    EXPECT_TRUE(looks.Shows("Afro"));
    EXPECT_EQ(looks.File()[tag::kHairName].Get(), "Bald");

    looks.inventory->BuySelected();
    looks.inventory->BuySelected();
    EXPECT_EQ(wallet.Balance(Currency::Silver), 500);
    EXPECT_EQ(looks.File()[tag::kHairName].Get(), "Afro");
    EXPECT_TRUE(OwnedItems(looks.stores()).Owns(ItemKind::Hair, "Afro"));
    // Owned now, it moves among the owned ones and is worn at once when picked again.
    EXPECT_LT(looks.Position("Hairs", "Afro"), looks.Position("Hairs", "Fade"));
    // Bald is put on in between so that the second pick of the Afro is a real change, which must
    // cost nothing.
    looks.inventory->Pick("HAIR", looks.Position("Hairs", "Bald"));
    looks.inventory->Pick("HAIR", looks.Position("Hairs", "Afro"));
    EXPECT_EQ(wallet.Balance(Currency::Silver), 500);
    EXPECT_EQ(looks.File()[tag::kHairName].Get(), "Afro");
}

TEST(InventorySystem, AGoldShortfallOpensTheGoldShopAndChangesNothing) {
    Looks looks;
    const Wallet wallet(looks.stores());
    // Less than the Mohawk's price, yet not zero, so a partial charge would be noticed.
    wallet.Set(Currency::Gold, 10);
    looks.inventory->Pick("HAIR", looks.Position("Hairs", "Mohawk"));
    looks.inventory->BuySelected();
    EXPECT_EQ(looks.goldShorts, 1);
    EXPECT_EQ(wallet.Balance(Currency::Gold), 10);
    EXPECT_EQ(looks.File()[tag::kHairName].Get(), "Bald");
    EXPECT_FALSE(OwnedItems(looks.stores()).Owns(ItemKind::Hair, "Mohawk"));
}

TEST(InventorySystem, TheBeardTakesAColourOfItsOwnUntilTheHairColourChanges) {
    Looks looks;
    // The beard goes straight into the file, as this scene gives the editor no grid of beards to
    // pick from.
    looks.File()[tag::kBeardName].Set(std::string("Beard Full"));
    // Looks up the model and its material on every call, so it reads the colour left by the latest
    // pick.
    const auto tint = [&](const std::string& piece) {
        const Handle<Object> head = looks.game.Get<FighterStand>("Stand").Model()->Find(model_part::kHead);
        return head->Find(piece)->Get<MeshRenderer>()->SharedMaterial()->color;
    };
    const auto swatch = [&](const std::string& grid, int colour) {
        return looks.game.Get<ItemGrid>(grid).CardOf(colour)->equippedMark->ActiveSelf();
    };
    looks.inventory->Pick("HAIR", looks.Position("Hairs", "Buzz Cut"));
    // A swatch's position is also the number stored for the colour: picking 6 here puts 6 in the
    // file, for the beard as well as the hair.
    looks.inventory->Pick("COLOR", 6);
    const Color black = tint("Buzz Cut");
    EXPECT_EQ(tint("Beard Full"), black);

    looks.inventory->Pick("BEARDCOLOR", 9);
    EXPECT_NE(tint("Beard Full"), black);
    EXPECT_EQ(tint("Buzz Cut"), black);
    EXPECT_EQ(looks.File()[tag::kBeardColor].Get(), 9);
    EXPECT_EQ(looks.File()[tag::kHairColor].Get(), 6);
    EXPECT_TRUE(swatch("BeardColours", 9));
    EXPECT_TRUE(swatch("Colours", 6));
    // It stays through other changes of the look, and the hair colour takes the beard back.
    looks.inventory->Pick("TATTOO", 0);
    EXPECT_NE(tint("Beard Full"), black);
    // Colour 6 is already the hair's, but picking it again must still reset the beard from 9 to 6.
    // Skipping a pick that leaves the hair unchanged would break this.
    looks.inventory->Pick("COLOR", 6);
    EXPECT_EQ(tint("Beard Full"), black);
    EXPECT_TRUE(swatch("BeardColours", 6));
}

TEST(InventorySystem, AWornTattooIsDrawnOnTheSkin) {
    Looks looks;
    looks.inventory->Pick("TATTOO", looks.Position("Tattoos", "Armbands"));
    EXPECT_EQ(looks.File()[tag::kTattooName].Get(), "Armbands");
    const auto body = looks.game.Get<FighterStand>("Stand").Model()->Find("Mesh")->Get<MeshRenderer>();
    // Asserted, not just expected, because the next line dereferences the tattoo.
    ASSERT_TRUE(body->SharedMaterial()->tattoo);
    EXPECT_EQ(body->SharedMaterial()->tattoo->Name(), "Armbands");
}

TEST(InventorySystem, TheCardOfWhatTheModelWearsIsMarkedThoughTheFileNamesNoTattoo) {
    Looks looks;
    // The premise of the test: with no tattoo tag in the file, the mark on the NONE card has to
    // come from what the model wears.
    ASSERT_FALSE(looks.File()[tag::kTattooName].Exists());
    const auto equipped = [&](const std::string& item) {
        return looks.game.Get<ItemGrid>("Tattoos").CardOf(looks.Position("Tattoos", item))->equippedMark->ActiveSelf();
    };
    EXPECT_TRUE(equipped("NONE"));
    EXPECT_FALSE(equipped("Armbands"));
}

TEST(InventorySystem, ColoursAndEyesCostNothingAndAPositionOutsideChangesNothing) {
    Looks looks;
    const Wallet wallet(looks.stores());
    wallet.Set(Currency::Silver, 0);
    looks.inventory->Pick("COLOR", 9);
    // Positions follow the order of allEyes, counted from 0, so 1 is Eye Blue.
    looks.inventory->Pick("EYES", 1);
    EXPECT_EQ(looks.File()[tag::kHairColor].Get(), 9);
    EXPECT_EQ(looks.File()[tag::kBeardColor].Get(), 9);
    EXPECT_EQ(looks.File()[tag::kEyesName].Get(), "Eye Blue");

    const auto before = looks.File().Tags();
    for (const char* kind : {"COLOR", "EYES", "HAIR"})
        for (int position : {-1, 99}) looks.inventory->Pick(kind, position);
    looks.inventory->Pick("HATS", 0);
    EXPECT_EQ(looks.File().Tags(), before);
    EXPECT_EQ(looks.File()[tag::kHairColor].Get(), 9);
}

}  // namespace
}  // namespace game
