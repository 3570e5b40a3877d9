/*
 * Plays the moves screen, its store and its perks in a running test game, then follows the same
 * records into a bout and through a killed process. Tests prepare a fighter by writing records to
 * the storage, load a scene that reads them, act by script taps or direct calls, and check both
 * the records and what is shown. Records written after a scene has loaded reach the screen only
 * through a later pick, refresh or reload, so the order of these steps matters. The last two tests
 * start the game as a separate process, kill it amid purchases and compare what was spent with
 * what is owned on disk.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "engine/core/resources.h"

#include "engine/animation/animator.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/career/career_perks.h"
#include "game/career/career_records.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/special_abillities.h"
#include "game/core/bout_keys.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/fight/spawn_script.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "game/moves/ability_rows.h"
#include "game/moves/custom_moves.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/load_moves.h"
#include "game/moves/move_records.h"
#include "game/moves/move_rules.h"
#include "game/moves/moves_screen.h"
#include "game/moves/purchase_records.h"
#include "support/killed_game.h"
#include "support/live_bout.h"
#include "support/new_player.h"
#include "support/process.h"
#include "support/store_ledger.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// The name under which the created fighter's records are kept. It must be the name that creating a
// player gives, or the tests would write records for a fighter whom the screen does not show.
constexpr const char* kMine = "My_LW_Fighter";

/// The career hub of a new player with the moves view open.
class MovesView : public testing::Test {
protected:
    // The balances are set before the scene loads. The tests count on these sums: 2500 Silver is
    // exactly the price of the CLASSIC style, and 1000 Gold covers the upgrades from 1 to 2 and
    // from 9 to 10 with 500 left.
    MovesView() {
        CreatePlayerPastTheWelcome(game);
        Wallet(Stores()).Set(Currency::Gold, 1000);
        Wallet(Stores()).Set(Currency::Silver, 2500);
        game.Load("Career");
        game.Do("wait 0.4\n tap MovesButton\n wait 0.3");
    }

    Storage& Stores() { return game.Service<Storage>(); }
    int Balance(Currency currency) { return Wallet(Stores()).Balance(currency); }
    Moves_Custom& Screen() { return game.Get<Moves_Custom>("MovesView"); }
    std::string Shown(const std::string& path) { return game.Get<Text>(path).Shown(); }
    // Lets the double-tap window run out, so that the next purchase counts as a new one and not as
    // the second half of a double tap.
    void Pause() { game.Wait(kDoubleTapSeconds + 0.1f); }
    // Empty when no level was ever stored, which the screen shows as level 1.
    std::optional<int> Level(const std::string& move) { return kMoveLevel(Stores(), kMine, move).Find(); }

    TestGame game;
};

TEST_F(MovesView, AnUpgradeCostsFiftyPerLevelPaysOnceForADoubleTapAndStopsAtTen) {
    EXPECT_EQ(Shown("StyleName"), "STANDARD");
    ASSERT_EQ(Screen().Row().at(0).Name, "Power Jab");
    EXPECT_EQ(Shown("MoveLevel"), "LEVEL 1");
    EXPECT_EQ(Shown("UpgradeButton/Price"), "50");

    // No wait stands between the taps, so the second falls into the double-tap window. One upgrade
    // is paid, 1000 - 50 = 950, and the next price is 2 * 50 = 100.
    game.Do("tap UpgradeButton\n tap UpgradeButton");
    EXPECT_EQ(Level("Power Jab"), 2);
    EXPECT_EQ(Balance(Currency::Gold), 950);
    EXPECT_EQ(Shown("UpgradeButton/Price"), "100");

    // Level 9 to 10 costs 450 and leaves the marker in place of the button; at 10 nothing more is taken.
    kMoveLevel(Stores(), kMine, "Power Jab").Set(9);
    Pause();
    // The level was written straight to the storage, so the card is picked again before the
    // upgrade. The price of 450 then takes the Gold from 950 to 500.
    Screen().Move_StandUp_Btn_Pressed(0);
    game.Do("tap UpgradeButton");
    EXPECT_EQ(Level("Power Jab"), 10);
    EXPECT_EQ(Balance(Currency::Gold), 500);
    EXPECT_TRUE(game.Find("MaxLevel").Active() && !game.Find("UpgradeButton").Active());
    // Without the pause a refusal could come from the double-tap guard instead of the level cap.
    // The method is called directly because the button is hidden by now.
    Pause();
    Screen().UpgradeMove();
    EXPECT_EQ(Balance(Currency::Gold), 500);

    // Short of Gold, nothing changes.
    Wallet(Stores()).Set(Currency::Gold, 99);
    // 99 is one short of the 100 that leaving level 2 costs, so this tries the closest balance
    // that must be refused.
    Screen().Move_StandUp_Btn_Pressed(1);
    kMoveLevel(Stores(), kMine, Screen().Row()[1].Name).Set(2);
    Pause();
    Screen().UpgradeMove();
    EXPECT_EQ(Level(Screen().Row()[1].Name), 2);
    EXPECT_EQ(Balance(Currency::Gold), 99);
}

// The cards of the three rows are small: each must still leave its picture room above the name.
TEST_F(MovesView, EachMoveCardShowsItsPictureAboveItsNameAndItsLevelInTheCorner) {
    // Looks the picture up among the widgets that the layout really placed, by the address of its
    // object. A picture that was not placed at all counts as not shown, just like one squeezed
    // below 20 units in height.
    const auto pictureShown = [&](const std::string& card) {
        const Object& picture = game.Find(card + "/Picture");
        for (const Widget& widget : game.Service<Ui>().Arrange())
            if (widget.object == &picture) return widget.ScreenBox().Size().y >= 20.0f;
        return false;
    };
    // Both records are written before the scene is loaded anew, so the cards are built from them.
    // The custom move is bought but not equipped, since the owned list has to show it either way.
    kMoveLevel(Stores(), kMine, Screen().Row().at(1).Name).Set(4);
    kPurchasedMove(Stores(), kMine, "Body Backfist").Set("Body Backfist");
    game.Load("Career");
    game.Do("wait 0.4\n tap MovesButton\n wait 0.3");
    EXPECT_TRUE(pictureShown("StyleMoves/Item1"));
    EXPECT_EQ(Shown("StyleMoves/Item1/Level/Number"), "1") << "a move never raised is at level 1";
    EXPECT_EQ(Shown("StyleMoves/Item2/Level/Number"), "4");
    // No card has been picked since the view opened, so the upgrade goes to the first one, and its
    // corner number must follow without a reload.
    game.Do("tap UpgradeButton");
    EXPECT_EQ(Shown("StyleMoves/Item1/Level/Number"), "2");

    game.Do("tap GROUND\n wait 0.2");
    EXPECT_TRUE(pictureShown("GroundMoveCards/Item1"));
    EXPECT_EQ(Shown("GroundMoveCards/Item1/Level/Number"), "1");
    game.Do("tap \"MY MOVES\"\n wait 0.2");
    EXPECT_TRUE(pictureShown("OwnedMoveCards/Item1"));
    EXPECT_EQ(Shown("OwnedMoveCards/Item1/Caption"), "Body Backfist");
}

TEST_F(MovesView, TheBoxerThrowsThePickedMoveAndTheWayBackGivesHimHisIdle) {
    FighterStand& stand = game.Get<FighterStand>("Boxer/Stand");
    // Asks the stand for its model on each call instead of keeping a reference to the animator, so
    // the value is that of the model standing there at that moment.
    const auto attack = [&] { return stand.Model()->Get<Animator>()->GetInteger("Attack"); };
    EXPECT_EQ(attack(), 0) << "the row is built without a throw";
    game.Do("tap StyleMoves/Item2\n wait 0.3");
    EXPECT_EQ(stand.controller, "NewBoxerAC 1");
    // 0.3 seconds after the tap the throw is still running; half a second later the parameter must
    // be back at 0, or the boxer would go on throwing.
    EXPECT_EQ(attack(), Screen().Row().at(1).Attack_Int);
    const Vec3 spot = stand.Model()->Position();
    game.Wait(0.5f);
    EXPECT_EQ(attack(), 0);
    EXPECT_EQ(stand.Model()->Position(), spot) << "he throws on the spot";
    // False also when the hand carries no trail renderer, so a missing trail reads as one that is
    // not emitting.
    const auto trailing = [&](std::string_view hand) {
        const Handle<TrailRenderer> trail = stand.Model()->Find(hand)->Get<TrailRenderer>();
        return trail && trail->emitting;
    };
    EXPECT_FALSE(trailing("mixamorig:RightHand")) << "an ordinary move leaves no trail";

    // A signature move trails both fists while it is thrown.
    kPurchasedMove(Stores(), kMine, "Whirlwind").Set("Whirlwind");
    // The purchase record says that the move is owned, and this one puts it in the row.
    kEquippedMove(Stores(), kMine, "Whirlwind").Set("Whirlwind");
    // Rebuilds the row from the records just written. Equipped custom moves come last, which is
    // why the new one is found at the back and picked by size - 1.
    Screen().CheckFighterMoves();
    ASSERT_EQ(Screen().Row().back().Name, "Whirlwind");
    Screen().Move_StandUp_Btn_Pressed(static_cast<int>(Screen().Row().size()) - 1);
    game.Wait(0.3f);
    EXPECT_TRUE(trailing("mixamorig:LeftHand") && trailing("mixamorig:RightHand"));
    game.Wait(0.5f);
    EXPECT_FALSE(trailing("mixamorig:LeftHand") || trailing("mixamorig:RightHand"));
    // An ordinary move picked while the signature is thrown stops its trails.
    Screen().Move_StandUp_Btn_Pressed(static_cast<int>(Screen().Row().size()) - 1);
    // Picked with no wait after the signature move, so its throw has had no time to end by itself;
    // the trails can only have been stopped by this pick.
    Screen().Move_StandUp_Btn_Pressed(0);
    EXPECT_FALSE(trailing("mixamorig:LeftHand") || trailing("mixamorig:RightHand"));

    // The store's offer, on request.
    game.Do("tap STORE\n wait 0.2\n tap PreviewButton\n wait 0.1");
    EXPECT_EQ(attack(), game.Get<CustomMovesStore>("CustomStore").Offered()->Attack_Int);

    game.Do("call Career.Back\n wait 0.2");
    EXPECT_EQ(stand.controller, "MenuBoxer");
}

TEST_F(MovesView, AStyleIsBoughtWithCashAndPagingOntoAnOwnedStyleMakesItTheFightersStyle) {
    const FighterFile file(Stores(), kMine);
    // Paging only shows the style. The fighter's file changes when the style shown is owned, so
    // here it must still say STANDARD.
    game.Do("tap StyleRight\n wait 0.1");
    EXPECT_EQ(Shown("StyleName"), "CLASSIC");
    EXPECT_TRUE(game.Find("StyleOffer").Active());
    EXPECT_EQ(file[fighter_tag::kFightingStyleName].Get(), "STANDARD") << "a style not owned is not taken";

    game.Do("tap BuyStyleButton");
    // A second purchase right after the tap. The style costs the whole 2500, so the balance ends
    // at 0, and the bought style becomes the fighter's at once, with the row rebuilt from its
    // moves.
    Screen().Buy_New_Style();
    EXPECT_EQ(Balance(Currency::Silver), 0);
    EXPECT_TRUE(kOwnedStyle(Stores(), kMine, "CLASSIC").Exists());
    EXPECT_EQ(file[fighter_tag::kFightingStyleName].Get(), "CLASSIC");
    EXPECT_EQ(file[fighter_tag::kFightingStyle].Get(), 1);
    EXPECT_EQ(Screen().Row().at(0).Name, "Up Jab");

    // From the first style a step back shows the last, which costs more than there is. Passing the first, which is
    // owned, made it the fighter's style again.
    game.Do("tap StyleLeft\n tap StyleLeft\n wait 0.1");
    EXPECT_EQ(Shown("StyleName"), "OLD SCHOOL");
    // Keeps the earlier purchase from blocking this tap, so that the refusal is due to the empty
    // purse.
    Pause();
    game.Do("tap BuyStyleButton");
    EXPECT_FALSE(kOwnedStyle(Stores(), kMine, "OLD SCHOOL").Exists());
    // Name and index are separate fields of the file and must change together; STANDARD belongs to
    // 0 as CLASSIC does to 1.
    EXPECT_EQ(file[fighter_tag::kFightingStyleName].Get(), "STANDARD");
    EXPECT_EQ(file[fighter_tag::kFightingStyle].Get(), 0);
}

TEST_F(MovesView, ABoughtCustomMoveIsEquippedJoinsTheRowAndCanBeTakenOff) {
    game.Do("tap STORE\n wait 0.2");
    CustomMovesStore& store = game.Get<CustomMovesStore>("CustomStore");
    ASSERT_NE(store.Offered(), nullptr);
    // Name and price are copied before the purchase, because the store moves on to another offer
    // once this one is bought.
    const std::string bought = store.Offered()->Name;
    const int price = store.Offered()->Price;
    // The second tap comes at once and must not buy the offer that has just moved up; the balance
    // falls by a single price.
    game.Do("tap BuyMoveButton\n tap BuyMoveButton");
    EXPECT_EQ(Balance(Currency::Gold), 1000 - price);
    EXPECT_TRUE(kPurchasedMove(Stores(), kMine, bought).Exists());
    EXPECT_TRUE(kEquippedMove(Stores(), kMine, bought).Exists());
    EXPECT_NE(store.Offered()->Name, bought) << "a bought move leaves the offers";
    EXPECT_EQ(Screen().Row().back().Name, bought);

    // Taking the move off deletes only the equipped record. The purchase stays, so the move can be
    // put on again without paying.
    game.Do("tap \"MY MOVES\"\n wait 0.2\n tap EquipButton");
    EXPECT_FALSE(kEquippedMove(Stores(), kMine, bought).Exists());
    EXPECT_TRUE(kPurchasedMove(Stores(), kMine, bought).Exists());
    EXPECT_NE(Screen().Row().back().Name, bought);
}

TEST_F(MovesView, WithEveryCustomMoveBoughtTheStoreOffersNothingAndSellsNothing) {
    // Only moves with a price are sold, so marking these as bought empties the store without
    // spending any Gold.
    for (const Moves& move : StandUpMoveTemplates(game.Service<Resources>()))
        if (move.Price > 0) kPurchasedMove(Stores(), kMine, move.Name).Set(move.Name);
    CustomMovesStore& store = game.Get<CustomMovesStore>("CustomStore");
    // Steps before and after the refresh, in both directions, since the list may shrink to nothing
    // while a position is still held. There must then be no offer, and buying must leave the Gold
    // alone.
    store.SwitchMove("Right");
    store.RefreshCustomoves();
    store.SwitchMove("Left");
    EXPECT_EQ(store.Offered(), nullptr);
    store.PurchaseMove();
    EXPECT_EQ(Balance(Currency::Gold), 1000);
    game.Do("tap STORE\n wait 0.2");
    EXPECT_TRUE(game.Find("AllMovesBought").Active());
    EXPECT_FALSE(game.Find("StoreOffer").Active());
}

TEST_F(MovesView, TheStoreKeepsRingOnlyMovesFromAStreetCareerUpToAndWithTheFirstRingStage) {
    CustomMovesStore& store = game.Get<CustomMovesStore>("CustomStore");
    // Pages right until a name comes round again, which ends the walk after one full circle; an
    // empty store ends it at once because the offer is null.
    const auto ringOnlyOffered = [&] {
        std::set<std::string> seen;
        bool ringOnly = false;
        for (const Moves* move = store.Offered(); move && seen.insert(move->Name).second; move = store.Offered()) {
            ringOnly = ringOnly || move->notBrawling;
            store.SwitchMove("Right");
        }
        return ringOnly;
    };
    // Stage 100 still counts as street for the offers, and 101 is the first stage at which
    // ring-only moves appear. The refresh in the loop brings each new stage into the offers.
    for (const auto& [stage, offered] : {std::pair{99, false}, {100, false}, {101, true}}) {
        CareerFile(Stores(), kMine).Stage().Set(stage);
        store.RefreshCustomoves();
        EXPECT_EQ(ringOnlyOffered(), offered) << "stage " << stage;
    }
}

TEST_F(MovesView, PerksOpenATierEachTenStagesGreetItOnceAndOneOfATierIsEquipped) {
    CareerFile(Stores(), kMine).Stage().Set(25);
    game.Do("tap PERKS\n wait 0.2");
    auto& perks = game.Get<CareerSpecialAbillities>("PerksView");
    // Stage 25 opens 25 / 10 = 2 tiers of three perks, so the buttons 0 to 5 take a tap and the
    // rest do not.
    for (int perk = 0; perk < 18; ++perk) EXPECT_EQ(perks.perkButtons[perk]->interactable, perk < 6) << perk;
    EXPECT_TRUE(game.Find("NewTierGreeting").Active());
    EXPECT_FALSE(game.Find("PerksGreeting").Active()) << "the first tier's greeting is past";
    // Only the newest open tier is greeted and recorded; the first one, passed without a visit,
    // gets no record.
    EXPECT_EQ(Stores().Obscured().Get<int>("FirstTimeSpecialAbillity2", 0), 1);
    EXPECT_EQ(Stores().Obscured().Get<int>("FirstTimeSpecialAbillity1", 0), 0);

    // One perk of the second tier and one of another tier are equipped beforehand, to tell
    // clearing a tier from clearing everything.
    Stores().Obscured().Set("ExtraTimeOnClinch_Bool", 1);
    Stores().Obscured().Set("ExtraTimeBlock_Bool", 1);
    game.Find("NewTierGreeting").Hide();
    // The object names count from 1, so this is button 4, in the second tier with Perk4 and Perk6.
    // Equipping it must clear the other two.
    game.Do("tap Perk5");
    EXPECT_EQ(Stores().Obscured().Get<int>("ComboBoost_Gives_More_Damage", 0), 1);
    EXPECT_EQ(Stores().Obscured().Get<int>("ExtraTimeOnClinch_Bool", 0), 0);
    EXPECT_EQ(Stores().Obscured().Get<int>("Hits_25_InRow_GivesStaminaBoost", 0), 0);
    EXPECT_EQ(Stores().Obscured().Get<int>("ExtraTimeBlock_Bool", 0), 1) << "another tier keeps its perk";
    EXPECT_TRUE(game.Find("Perk5/Equipped").Active() && !game.Find("Perk4/Equipped").Active());
    EXPECT_EQ(game.Get<Text>("PerkNoteTitle").Shown(), "COMBO POWER");

    // The note says what the perk does, with the streak that the fight counts.
    game.Do("tap PerkNote\n tap Perk6");
    EXPECT_EQ(game.Get<Text>("PerkNoteText").Shown(), "25 hits in a row give stamina back");
}

TEST_F(MovesView, EveryPerkNameReadsAtTheSameSize) {
    // Stage 65 is past 60, where the sixth and last tier opens, so the captions are checked with
    // every perk available.
    CareerFile(Stores(), kMine).Stage().Set(65);
    game.Do("tap PERKS\n wait 0.2");
    for (const Handle<Text>& caption : game.Get<CareerSpecialAbillities>("PerksView").perkCaptions) {
        // An empty caption would fit at any size and pass the check below without proving
        // anything.
        ASSERT_FALSE(caption->Shown().empty());
        // A scale of 1 means that the text fits its box without being shrunk. One longer name
        // would otherwise stand smaller than its neighbours.
        EXPECT_FLOAT_EQ(caption->FittingScale(engine::SizeOf(caption->Owner())), 1.0f) << caption->Shown();
    }
}

TEST(MovesViewOfATemplateFighter, ShowsItsOwnMovesWithoutStylesAndTheStoreStaysClosed) {
    TestGame game;
    CreatePlayerPastTheWelcome(game);
    Storage& stores = game.Service<Storage>();
    // The fighter has to be in the roster and chosen for the career before the scene loads, since
    // the view is built for the career's fighter.
    Roster(stores).Add("Ebbo");
    kCareerFighter(stores).Set("Ebbo");
    kEquippedMove(stores, "Ebbo", "Lights Out").Set("Lights Out");
    game.Load("Career");
    game.Do("wait 0.4\n tap MovesButton\n wait 0.3");

    const Moves_Custom& screen = game.Get<Moves_Custom>("MovesView");
    EXPECT_FALSE(screen.MY_OwnFighters_Bool);
    EXPECT_FALSE(game.Find("StyleLeft").Active() || game.Find("StyleOffer").Active());
    std::vector<std::string> names;
    for (const Moves& move : screen.Row()) names.push_back(move.Name);
    // The specials in the order of the moves, then the combos, then the equipped custom moves.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Check Hook", "Piston Cross", "Rocket Cross"}));
    EXPECT_EQ(names.back(), "Lights Out");
    EXPECT_EQ(game.Get<Text>("StyleName").Shown(), "CLASSIC");
    EXPECT_TRUE(game.Find("NotYourFighterBlocker").ActiveSelf());

    // In a street career its instant knock-out is barred, and the bar goes with the move.
    CareerFile(stores, "Ebbo").Stage().Set(5);
    // The stage was changed after the view was built, and nothing reloads it in between, so the
    // pick itself has to apply the street's rule.
    game.Get<Moves_Custom>("MovesView").Move_StandUp_Btn_Pressed(static_cast<int>(names.size()) - 1);
    EXPECT_TRUE(game.Find("InstantMovesBlocker").Active());
    game.Get<Moves_Custom>("MovesView").Move_StandUp_Btn_Pressed(0);
    EXPECT_FALSE(game.Find("InstantMovesBlocker").Active());
}

TEST(AbilityRows, PlayerOneShowsWhatTheCareerEarnedAndATapTellsWhatItDoes) {
    TestGame game;
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    // Both perks are stored before the scene loads. They fill the slots from 0 without gaps, so
    // the second one is found at Ability1_1.
    game.Do("set obscured ExtraBlock_Bool 1\n set obscured ComboBoost_Gives_More_Damage 1");
    game.Load("CharacterScene");
    game.Wait(1.0f);
    EXPECT_TRUE(game.Find("Ability1_0").Active() && game.Find("Ability1_1").Active());
    EXPECT_FALSE(game.Find("Ability1_2").Active());
    // The opponent has earned nothing: its six slots stand empty and take no tap.
    const auto& abilities = game.Get<LoadSpecialAbilities>("Versus");
    EXPECT_EQ(abilities.ShowCounterPlayer2, 0);
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(abilities.Player2Abilites[slot]->Get<Button>()->interactable);

    game.Do("tap Ability1_1\n wait 0.1");
    EXPECT_EQ(game.Get<Text>("AbilityTitle1").Shown(), "COMBO POWER");
}

/// The fight scene of a career bout of the fighter that the player made.
void OpenCareerBout(TestGame& game, const std::function<void(Storage&)>& prepare) {
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    prepare(game.Service<Storage>());
    devtools::LaunchBout(game.World(), {.mode = GameMode::Career, .player1 = kMine, .careerStage = 0});
    game.Step(2);
}

TEST(MovesInTheBout, ALevelledStyleMoveAndAnEquippedCustomMoveDealTheirDamageAfterTheFirstSecond) {
    TestGame game;
    OpenCareerBout(game, [](Storage& stores) {
        kMoveLevel(stores, kMine, "Power Jab").Set(2);
        kPurchasedMove(stores, kMine, "Body Backfist").Set("Body Backfist");
        kEquippedMove(stores, kMine, "Body Backfist").Set("Body Backfist");
    });
    // The damage table gets its final values in an update after the first second, so reading it
    // earlier would give other figures.
    game.Wait(1.0f);
    const Load_Moves& kit = game.Get<Load_Moves>();
    const InputScript& player = game.Get<InputScript>("Player1");
    const float specials = kit.DamageMultiplicatorSpecials;
    const float gain = kit.moveUpgradeMultiplier;
    ASSERT_EQ(gain, 0.1f);
    // A style move's level counts at the copy and again in the update; a custom move's level once, and none is 1 + m.
    EXPECT_FLOAT_EQ(player.AttackListDmg2[100], -specials * 130 * 1.2f * 1.2f);
    EXPECT_FLOAT_EQ(player.AttackListDmg2[107], -specials * 220 * 1.1f);
    // Regular moves without a level gain by the fighter's strength; any other id keeps the basic damage.
    const float strength = game.Get<SpawnScript>().Script_Prefab_Player1.Total();
    // The gain is linear in the fighter's total: at 3500, for example, the base of 60 would become
    // 60 * 1.5 = 90.
    EXPECT_FLOAT_EQ(player.AttackListDmg2[20], -specials * 60 * (1 + strength / 7000));
    // Id 150 is not in this fighter's kit, so its entry keeps 50 times the general factor and not
    // the one for specials.
    EXPECT_FLOAT_EQ(player.AttackListDmg2[150], -50 * kit.DamageMultiplicator);

    const auto count = [](const List<int>& deck, int id) { return std::ranges::count(deck, id); };
    EXPECT_EQ(count(player.SuperPunchesF, 100), 1);
    EXPECT_EQ(count(player.SuperPunchesF, 107), 1);
    EXPECT_EQ(count(player.SuperKicksF, 20), 2) << "each combo stands twice in its deck";
    // The custom move was equipped for the player's fighter and must not leak into the opponent's
    // deck.
    EXPECT_EQ(count(game.Get<InputScript>("Player2").SuperPunchesF, 107), 0);
}

TEST(MovesInTheBout, ThePlayerThrowsAnEquippedCustomMoveFromTheSpecialButtonAtItsOwnDamage) {
    TestGame game;
    OpenCareerBout(game, [](Storage& stores) {
        kPurchasedMove(stores, kMine, "Body Backfist").Set("Body Backfist");
        kEquippedMove(stores, kMine, "Body Backfist").Set("Body Backfist");
    });
    game.Wait(1.0f);
    const InputScript& player = game.Get<InputScript>("Player1");
    constexpr int kBodyBackfist = 107;
    // Read before the bot starts, as the figure to expect at the hit.
    const float damage = player.AttackListDmg2[kBodyBackfist];
    // Each landed blow earns the special here, and takes next to nothing, so that the deck comes round to the custom
    // move within the bout. The bot plays by touches: it presses SPECIAL whenever the button shows.
    game.Get<HealthScript>("Player2").SuperPunchIntervall = 1;
    game.Get<HealthScript>("Player2").DefenceValue = 0.01f;
    game.Do("bot on");
    // Stops as soon as the custom move begins, before another blow can replace the figure checked
    // next. If the move never comes within 300 seconds the test ends here, as the comparison would
    // mean nothing.
    ASSERT_TRUE(game.WaitUntil([&] { return player.startedAttack == kBodyBackfist; }, 300.0f));
    // The opponent holds the value from the player's table in full; the defence of 0.01 set above
    // has not been applied to it.
    EXPECT_FLOAT_EQ(game.Get<HealthScript>("Player2").LifeFloat2, damage);
}

TEST(MovesInTheBout, AnEquippedPerkActsForThePlayerAndNotForTheComputer) {
    TestGame game;
    // The perk is written once to the shared storage, not to a fighter, so it is the bout that
    // must give it to player one alone.
    OpenCareerBout(game, [](Storage& stores) { stores.Obscured().Set("ExtraTimeBlock_Bool", 1); });
    EXPECT_TRUE(game.Get<SpecialAbillities>("Player1").ExtraTimeBlock_Bool);
    EXPECT_FALSE(game.Get<SpecialAbillities>("Player2").ExtraTimeBlock_Bool);
    EXPECT_GT(game.Get<Controller>().ExtraBlockTime, 0.0f);
}

TEST(MovesStore, AGameKilledAtAnyMomentKeepsEachMovePurchaseWhole) {
    StoreLedger ledger;
    // Each kill falls inside a run of purchases long enough, in real time, for the save writer to have stored some.
    for (const int killAfterMs : {650, 900}) {
        // A new profile for each kill time, so that the second run does not start with the moves
        // bought in the first.
        const TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        // Far more Gold than the run can spend, so purchases are not cut short by an empty purse
        // before the kill.
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Gold 100000\nwait 0.1")));
        const Holdings before = ledger.Read(profile.Path());
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load Career\nwait 0.5"));
            // The clock starts once a purchase has gone through, so that a busy machine still kills amid them.
            const std::string purchases =
                "call CustomMovesStore.PurchaseMove\ncall Moves_Custom.UpgradeMove\nwait 0.45";
            ASSERT_TRUE(game.Ask(purchases));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // The loop ends when the game no longer answers. The check after it makes sure that
            // the kill was the reason and not an exit of the game's own.
            while (game.Ask(purchases)) {
            }
            EXPECT_TRUE(game.Killed());
        }
        // Read only after the scope above has closed the killed game, so nothing else is using the
        // profile.
        const Holdings after = ledger.Read(profile.Path());
        // A profile without any stored purchase would add up as well, so the run counts only if
        // some reached the disk.
        EXPECT_GT(after.movesWorth, before.movesWorth) << "nothing reached the disk";
        EXPECT_THAT(after.broken, testing::IsEmpty());
        EXPECT_TRUE(ledger.AddsUp(before, after, 0))
            << "killed after " << killAfterMs << " ms: Gold " << before.gold << " -> " << after.gold;
    }
}

TEST(MovesStore, AGameKilledWhileBuyingStylesKeepsEachStylePaidAndOwned) {
    constexpr int kCash = 100000;
    for (const int killAfterMs : {650, 1000}) {
        // Adds the kill time to the messages of failures inside the loop.
        SCOPED_TRACE(killAfterMs);
        const TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu(fmt::format("set obscured Silver {}\nwait 0.1", kCash))));
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load Career\nwait 0.5"));
            // Each style is paged to and its purchase tapped twice; the clock starts after the first.
            const std::string purchases =
                "call Moves_Custom.SwipeStyleR\ncall Moves_Custom.Buy_New_Style\ncall Moves_Custom.Buy_New_Style\nwait "
                "0.45";
            ASSERT_TRUE(game.Ask(purchases));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            while (game.Ask(purchases)) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(profile.Path());
        // A second game, used only to read the style templates; the balance and the records come
        // from the killed game's profile.
        TestGame templates;
        int paid = 0;
        int bought = 0;
        for (const Fighting_Styles& style : AllStyles(templates.Service<Resources>())) {
            // Styles available from the start cost nothing and are left out, or their price would
            // be counted as paid.
            if (style.AvaibleOnStart || !kOwnedStyle(stores, kMine, style.FightingStyle).Exists()) continue;
            paid += style.SilverPrice;
            ++bought;
        }
        EXPECT_GT(bought, 0) << "nothing reached the disk";
        // Exact equality catches both halves of a torn purchase: a style paid but not owned leaves
        // less Silver than this, and one owned but not paid leaves more.
        EXPECT_EQ(Wallet(stores).Balance(Currency::Silver), kCash - paid);
        const std::string style = FighterFile(stores, kMine)[fighter_tag::kFightingStyleName].Get();
        // The style in use is stored apart from the ownership records, so after the kill it must
        // still be a starting style or one whose purchase was also saved.
        EXPECT_TRUE(StyleNamed(templates.Service<Resources>(), style).AvaibleOnStart ||
                    kOwnedStyle(stores, kMine, style).Exists())
            << style;
    }
}

}  // namespace
}  // namespace game
