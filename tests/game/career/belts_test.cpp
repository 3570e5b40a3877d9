/*
 * Tests the career belts from the drawing of their holders to the payment of their rewards, mostly
 * by writing the stored records, loading a scene and reading the records and the screen back. A
 * title's category is stored first, RecordTitleWin marks that bout as won, and PayBeltRewards pays
 * what is pending and clears it. The career hub acts on these records when it loads, so a test
 * changes them and then visits it again. BeltScreen supplies the player and the shortcuts that the
 * payment and press conference fixtures build on. The last test runs the game as its own process,
 * kills it amid a series of rewards and compares the storage before and after.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/appearance/owned_items.h"
#include "game/career/belt_fight_system.h"
#include "game/career/belt_press.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/economy/reputation.h"
#include "game/economy/wallet.h"
#include "game/events/belt_records.h"
#include "game/events/belt_rewards.h"
#include "game/events/belt_rules.h"
#include "game/events/title_records.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/shell/shell_records.h"
#include "game/sound/sound_bank.h"
#include "support/body_hull.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

// Belt records are kept per fighter under this name: the kill test at the end writes the Bronze
// status with it joined to the key.
constexpr const char* kFighter = "My_LW_Fighter";
constexpr int kDay = 24 * 3600;
/// Longer than any line of the press conference, and the wait of the turn after it.
constexpr float kLongestLine = 4.5f;

// A draw that falls on the career fighter moves one place back, 3 to 2 for Dee and 2 to 1 for Cy.
// Ace at 0 has nobody before him, so the draw moves on to 1. Bo keeps a draw of 0, which is Ace.
TEST(BeltRules, TheCareerFighterIsNeverDrawnAsAHolder) {
    const std::vector<std::string> list{"Ace", "Bo", "Cy", "Dee"};
    struct Case {
        std::string fighter;
        int drawn;
        int holder;
    };
    for (const auto& [fighter, drawn, holder] : {Case{"Bo", 0, 0}, {"Ace", 0, 1}, {"Dee", 3, 2}, {"Cy", 2, 1}})
        EXPECT_EQ(ReplacementHolder(list, fighter, drawn), holder) << fighter << " drawn at " << drawn;
}

// The factor is 1.2 * 1.5 = 1.8, from the first starting value; the 9.0 after it plays no part.
// Health goes from 100 to 180 and Power from 200 to 360, and the opponent's own 5000 is replaced,
// not scaled. The damage odds are the hidden value of 1.4 by itself.
TEST(BeltRules, ATitleOpponentIsThePlayerTimesBothFactorsOfTheCategory) {
    BeltFighters silver{
        .Category = "Silver", .startingValue = {1.2f, 9.0f}, .hiddenValue = {1.4f}, .categoryBuffDebuff = {1.5f}};
    FighterStats player;
    player.Health = 100.0f;
    player.Power = 200.0f;
    FighterStats opponent;
    opponent.Health = 5000.0f;
    const std::optional<TitleOdds> odds = MatchForTitle(player, opponent, silver);
    ASSERT_TRUE(odds);
    EXPECT_FLOAT_EQ(opponent.Health, 180.0f);
    EXPECT_FLOAT_EQ(opponent.Power, 360.0f);
    EXPECT_FLOAT_EQ(odds->strength, 1.8f) << "his health over the player's";
    EXPECT_FLOAT_EQ(odds->damage, 1.4f);

    // A category without factors gives no odds and must leave the opponent as he came, here with
    // the 180 of the match above.
    FighterStats untouched = opponent;
    EXPECT_FALSE(MatchForTitle(player, untouched, {.Category = "Bronze"}));
    EXPECT_FLOAT_EQ(untouched.Health, 180.0f);
}

/// A welcomed player on the career hub, whose career fighter is the created lightweight.
class BeltScreen : public testing::Test {
protected:
    // The career fighter has to be stored before the first visit, as the belts are looked up under
    // his name.
    BeltScreen() {
        CreatePlayerPastTheWelcome(game);
        kCareerFighter(Stores()).Set(kFighter);
    }

    Storage& Stores() { return game.Service<Storage>(); }
    // Built from the game's current storage on each call, so a test keeps no record across a
    // restart unless it stores one itself.
    BeltRecord Belt(std::string_view category) { return {Stores(), category, kFighter}; }
    BeltFightSystem& Screen() { return game.Get<BeltFightSystem>(); }
    // The category must be in the belt table, as the result of the search is dereferenced
    // unchecked by the helper.
    const BeltFighters& Table(std::string_view category) {
        return *FindBelt(BeltTable(game.Service<Resources>()), category);
    }
    int Gold() { return Wallet(Stores()).Balance(Currency::Gold); }
    void SetReputation(int reputation) { FighterFile(Stores(), kFighter)[fighter_tag::kReputation].Set(reputation); }

    // The hub reads the belts as it loads, so a record written by a test shows its effect after
    // the next visit.
    void Visit() {
        game.Load("Career");
        game.Wait(0.5f);
    }
    // A negative number of seconds sets the clock back, which the timer test uses.
    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        Visit();
    }
    /// The belt as a won title bout leaves it, before its reward screen.
    void WinTitle(std::string_view category, const std::string& from) {
        // RecordTitleWin is given no category and takes it from storage, so this has to be written
        // first.
        kTitleCategory(Stores()).Set(std::string(category));
        RecordTitleWin(Stores(), from);
    }
    /// The belt as its reward screen leaves it, awaiting its first defence.
    void HoldTitle(std::string_view category, const std::string& from) {
        WinTitle(category, from);
        // Paying also clears the pending category and asks for the belt panel to be open, so the
        // next visit shows the slots without a tap on BELTS.
        PayBeltRewards(Stores(), game.Service<Resources>());
    }
    int Remaining(std::string_view category) {
        // Valid while a countdown is stored, since the saved value is dereferenced. It reads the
        // record and not the text on the screen.
        return Belt(category).Timer().Saved(game.World().Time().WallNow())->remainingSeconds;
    }

    TestGame game;
};

TEST_F(BeltScreen, EachHolderIsDrawnOnceAndKeptUntilHisCounterRunsDown) {
    Visit();
    std::map<std::string, std::string> holders;
    for (const std::string_view category : kBeltCategories) {
        const BeltRecord belt = Belt(category);
        ASSERT_TRUE(belt.Holder().Exists()) << category;
        // A new counter is 2, 3 or 4 bouts.
        EXPECT_THAT(belt.BoutsUntilShuffle().Get(), testing::AllOf(testing::Ge(2), testing::Lt(5))) << category;
        EXPECT_THAT(Table(category).fighters, testing::Contains(belt.Holder().Get()));
        holders[std::string(category)] = belt.Holder().Get();
    }
    // A counter of 1 keeps the holder; one that has run down to 0 draws again, and stores a new counter.
    Belt("Silver").BoutsUntilShuffle().Set(1);
    Belt("Gold").BoutsUntilShuffle().Set(0);
    // A name that no draw can give: had the real holder stayed in place, a new draw could pick him
    // again and look like no draw at all.
    Belt("Gold").Holder().Set("Nobody");
    Visit();
    EXPECT_EQ(Belt("Silver").Holder().Get(), holders["Silver"]);
    // Visiting the hub doesn't count as a bout, so the counter is still 1 here. The countdown
    // below takes it to 0, where the next visit would draw.
    EXPECT_EQ(Belt("Silver").BoutsUntilShuffle().Get(), 1);
    EXPECT_NE(Belt("Gold").Holder().Get(), "Nobody");
    EXPECT_GE(Belt("Gold").BoutsUntilShuffle().Get(), 2);
    // A career bout brings every counter one nearer.
    CountDownTitleTimers(Stores());
    EXPECT_EQ(Belt("Silver").BoutsUntilShuffle().Get(), 0);
}

TEST_F(BeltScreen, ATitleBoutOpensAtItsReputationAndGoesToTheLockerRoom) {
    // The first value of reputationNeeded opens the title; one below it must refuse and the value
    // itself must let the player in.
    const int gate = Table("Bronze").reputationNeeded.front();
    SetReputation(gate - 1);
    Visit();
    EXPECT_FALSE(game.Find("BronzeSlot/Challenge").Get<Button>()->interactable);
    // Called directly, since the disabled button would hide whether the method itself refuses.
    // Slot 0 is Bronze.
    Screen().StartBeltPress(0);
    EXPECT_FALSE(kTitleCategory(Stores()).Exists()) << "refused, it writes nothing";
    EXPECT_EQ(CurrentGameMode(Stores()), GameMode::Career);

    SetReputation(gate);
    // A defence accepted and backed out of earlier must not turn this title bout into one.
    Belt("Bronze").Defence().Set("Bronze");
    Visit();
    game.Do("tap BELTS\nwait 0.5\ntap BronzeSlot/Challenge\nuntil scene \"LockerRoom BELT\" 5");
    // The bout is set up in storage for the scenes that follow: the holder as the second player,
    // the category, and the quick fight mode. The old defence is gone, or a win would be recorded
    // as one.
    EXPECT_EQ(kPlayer2(Stores()).Get(), Belt("Bronze").Holder().Get());
    EXPECT_EQ(kTitleCategory(Stores()).Get(), "Bronze");
    EXPECT_EQ(CurrentGameMode(Stores()), GameMode::QuickFight);
    EXPECT_FALSE(Belt("Bronze").Defence().Exists());
}

TEST_F(BeltScreen, AWonBeltMustBeDefendedBeforeItsTimerRunsOutAcrossRestartsAndAMovedClock) {
    HoldTitle("Gold", "Lucio Jaguarez");
    Visit();
    // Index 2 is Gold's in the screen's arrays, as for the holder below.
    const int full = Screen().defenceTimes[2].Seconds();
    // Slightly more than two seconds, so that two steps of one second are surely over; the margin
    // of 1 takes up a step more or less.
    game.Wait(2.05f);
    EXPECT_NEAR(Remaining("Gold"), full - 2, 1);
    EXPECT_EQ(Screen().currentBeltHolders[2], "Lucio Jaguarez") << "defended against the fighter it was won from";
    EXPECT_TRUE(game.Find("GoldSlot/Defend").ActiveSelf());
    EXPECT_FALSE(game.Find("GoldSlot/Challenge").ActiveSelf());

    const int before = Remaining("Gold");
    ComeBackAfter(3600);
    game.Wait(1.05f);
    // The time away and one step after the return come off together: 10000 seconds left would
    // become 6399.
    EXPECT_NEAR(Remaining("Gold"), before - 3600 - 1, 1);
    const int later = Remaining("Gold");
    ComeBackAfter(-7200);
    // The clock moved back by two hours counts as time gained, so 6399 would become 13598 after
    // the first step.
    game.Wait(1.05f);
    EXPECT_NEAR(Remaining("Gold"), later + 7200 - 1, 1) << "a clock set back lengthens it";

    // Away for longer than is left: the first step loses the belt, but not the count of belts won.
    ComeBackAfter(full + kDay);
    game.Wait(1.2f);
    EXPECT_EQ(Belt("Gold").State(), BeltRecord::Held::No);
    // The default time is enough here, because the question is whether a countdown is stored and
    // not how much of it is left.
    EXPECT_FALSE(Belt("Gold").Timer().Saved({}));
    EXPECT_FALSE(Belt("Gold").FormerHolder().Exists());
    // Losing a belt to its timer keeps the count, unlike the third rejection of a challenger,
    // which takes one off.
    EXPECT_EQ(Belt("Gold").BeltsWon().Get(), 1);
}

TEST_F(BeltScreen, ASlotAwaitingItsDefenceShowsThePlayerAsChampionAndItsCountdownInView) {
    HoldTitle("Bronze", "Piotr Mlotek");
    // The reward screen asks for the belt panel to be open.
    Visit();
    game.Wait(1.2f);
    const FighterStats own = LoadOwnFighter(game.World(), kFighter);
    // The expected name is built from the player's own file, so a slot that still showed the
    // former holder would fail.
    EXPECT_EQ(game.Find("BronzeSlot/HolderName").Get<Text>()->text, own.ShownName + " " + own.Surname)
        << "the name under the champion's badge";
    // Both objects can be active and still hide one another, so their boxes are compared as they
    // lie on the screen.
    const Box countdown = Locate(game.Find("BronzeSlot/Timer")).ScreenBox();
    const Box button = Locate(game.Find("BronzeSlot/Defend")).ScreenBox();
    EXPECT_TRUE(countdown.Overlap(button).IsEmpty()) << "the defence button covers the countdown";
    EXPECT_TRUE(game.Find("BronzeSlot/Timer/TimerPanel").ActiveSelf());
}

TEST_F(BeltScreen, AfterASwitchOfFighterTheOldFightersTimersStandStill) {
    HoldTitle("Bronze", "Piotr Mlotek");
    Visit();
    // The countdown has to be running first; otherwise a timer that never started would pass as
    // one that stopped.
    game.Wait(1.5f);
    const int left = Remaining("Bronze");
    Screen().ChangeFighterBlock();
    // Long enough for three steps, so a countdown still running for the old fighter would show in
    // the record.
    game.Wait(3.0f);
    EXPECT_EQ(Remaining("Bronze"), left);
}

TEST_F(BeltScreen, AChallengerIsAcceptedOrRejectedAndTheThirdRejectionLosesTheBelt) {
    // Written directly to skip the title bout and its first defence: challengers come for a belt
    // that has been defended.
    Belt("Silver").Status().Set("DEFENDED");
    Belt("Silver").BeltsWon().Set(1);
    Visit();
    const int delay = Belt("Silver").BoutsUntilChallenge().Get();
    // The delay before the first challenger is 3, 4 or 5 bouts, drawn by the visit.
    EXPECT_THAT(delay, testing::AllOf(testing::Ge(3), testing::Lt(6)));
    EXPECT_FALSE(game.Find("BeltChallengedPanel").ActiveSelf());

    for (int rejected = 1; rejected <= 3; ++rejected) {
        // Stands for the bouts played in between; at 0 the challenger appears on the next visit.
        Belt("Silver").BoutsUntilChallenge().Set(0);
        Visit();
        ASSERT_TRUE(game.Find("BeltChallengedPanel").ActiveSelf()) << rejected;
        game.Do("tap REJECT\nwait 0.3");
        EXPECT_FALSE(Belt("Silver").BoutsUntilChallenge().Exists()) << "the next challenger is drawn anew";
        // After the third rejection the belt is lost, so the count of rejections is checked for
        // the first two.
        if (rejected < 3) {
            EXPECT_EQ(Belt("Silver").Rejections().Get(), rejected);
        }
    }
    EXPECT_TRUE(game.Find("LostBeltPanel").ActiveSelf());
    EXPECT_EQ(Belt("Silver").State(), BeltRecord::Held::No);
    // The belt is taken off the count of those won, from 1 to 0.
    EXPECT_EQ(Belt("Silver").BeltsWon().Get(), 0);

    // Accepting starts a defence and clears the rejections.
    Belt("Silver").Status().Set("DEFENDED");
    Belt("Silver").Rejections().Set(2);
    // Below zero counts as due as well, so a counter that went past 0 still brings the challenger.
    Belt("Silver").BoutsUntilChallenge().Set(-1);
    Visit();
    game.Do("tap ACCEPT\nuntil scene \"LockerRoom BELT\" 5");
    EXPECT_EQ(Belt("Silver").Defence().Get(), "Silver");
    EXPECT_FALSE(Belt("Silver").Rejections().Exists());
    // The challenger comes from the fighters of this belt, and accepting makes him the second
    // player of the bout.
    EXPECT_THAT(Table("Silver").fighters, testing::Contains(kPlayer2(Stores()).Get()));
}

TEST_F(BeltScreen, TheSpecialTitleIsOfferedFromItsReputationUntilItsHolderHasBeenWon) {
    // Each question is a fresh visit, because the offer is decided when the hub loads.
    const auto offered = [&](int reputation) {
        SetReputation(reputation);
        Visit();
        return game.Find("Special100KPanel").ActiveSelf();
    };
    EXPECT_FALSE(offered(kSpecialTitleReputation - 1));
    EXPECT_TRUE(offered(kSpecialTitleReputation));
    // Lost: a delay of one or two career bouts, then the offer again.
    Belt(kSpecialTitle).DefenceResult().Set("LOST");
    EXPECT_FALSE(offered(kSpecialTitleReputation));
    EXPECT_THAT(Belt(kSpecialTitle).BoutsUntilChallenge().Get(), testing::AnyOf(1, 2));
    Belt(kSpecialTitle).BoutsUntilChallenge().Set(0);
    EXPECT_TRUE(offered(kSpecialTitleReputation));
    // With its holder on the roster the title has nothing left to give, so the offer ends although
    // the reputation still suffices.
    Roster(Stores()).Recruit(FighterTemplate(game.Service<Resources>(), kSpecialTitleHolder));
    EXPECT_FALSE(offered(kSpecialTitleReputation));
}

TEST_F(BeltScreen, ResettingForgetsWhatIsHeldAndPendingButKeepsTheHoldersAndTheCount) {
    // Gold is won and has a timer, Silver is defended and has rejections, the special title was
    // lost: between them they cover what a reset clears and what it leaves.
    HoldTitle("Gold", "Lucio Jaguarez");
    Belt("Silver").Status().Set("DEFENDED");
    Belt("Silver").Rejections().Set(2);
    Belt("Silver").BeltsWon().Set(1);
    Belt(kSpecialTitle).DefenceResult().Set("LOST");
    Visit();
    game.Wait(1.5f);
    // Bronze was never won, so its drawn holder must be the same after the reset.
    const std::string holder = Belt("Bronze").Holder().Get();
    EXPECT_TRUE(game.Find("BeltFightPanel").ActiveSelf()) << "back from the title's reward screen, the panel is open";
    game.Do("tap ResetBeltsButton\nwait 0.3\ntap CANCEL\nwait 0.3");
    EXPECT_EQ(Belt("Gold").State(), BeltRecord::Held::Won) << "cancelled, nothing goes";

    // The wait after the reload lasts longer than one step of a countdown, so a timer still
    // running would have stored itself again by the time of the checks.
    game.Do("tap ResetBeltsButton\nwait 0.3\ntap ConfirmResetButton\nuntil scene Career 5\nwait 1.5");
    for (const std::string_view category : {"Gold", "Silver"}) {
        EXPECT_EQ(Belt(category).State(), BeltRecord::Held::No) << category;
        EXPECT_FALSE(Belt(category).Timer().Saved({})) << category;
        EXPECT_FALSE(Belt(category).FormerHolder().Exists()) << category;
    }
    EXPECT_FALSE(Belt("Silver").Rejections().Exists());
    EXPECT_EQ(Belt("Silver").BeltsWon().Get(), 1);
    EXPECT_EQ(Belt("Gold").BeltsWon().Get(), 1);
    EXPECT_EQ(Belt("Bronze").Holder().Get(), holder);
    EXPECT_EQ(Belt(kSpecialTitle).DefenceResult().Get(), "LOST");
    // The screen is built again for what is left: no countdown steps, and the panel stands open.
    EXPECT_TRUE(game.Find("BeltFightPanel").ActiveSelf());
    EXPECT_FALSE(game.Find("GoldSlot/Defend").ActiveSelf());
    EXPECT_TRUE(game.Find("GoldSlot/Challenge").ActiveSelf());
}

/// The reward screen's payment, called as the screen calls it.
class BeltPayment : public BeltScreen {
protected:
    BeltPayout Pay() { return PayBeltRewards(Stores(), game.Service<Resources>()); }
};

// A title and its first defence are paid one after the other on the same belt, and both amounts
// are taken from the belt table, so a change of the rewards doesn't break the test.
TEST_F(BeltPayment, ATitlePaysOnceAndAFirstDefencePaysTitleAndDefence) {
    const BeltFighters& bronze = Table("Bronze");
    WinTitle("Bronze", "Piotr Mlotek");
    // Read between the win and the payment, so that the difference is what the payment gave.
    const int gold = Gold();
    const BeltPayout title = Pay();
    EXPECT_TRUE(title.title);
    EXPECT_EQ(Gold(), gold + bronze.goldReward);
    EXPECT_EQ(title.gold, bronze.goldReward);
    EXPECT_EQ(Belt("Bronze").State(), BeltRecord::Held::Won);
    EXPECT_FALSE(kTitleCategory(Stores()).Exists());
    // A title leaves the panel to be opened on the hub, so that the player sees the belt waiting
    // for its defence. The defence further down leaves 0.
    EXPECT_EQ(kOpenBeltPanel(Stores()).Get(), 1);
    EXPECT_FALSE(Pay().belt) << "nothing is pending any more";
    EXPECT_EQ(Gold(), gold + bronze.goldReward);

    // The first defence, won: the title is still unpaid by the reward screen's reckoning, so it pays both.
    kTitleCategory(Stores()).Set("Bronze");
    Belt("Bronze").Defence().Set("Bronze");
    // Gives the payment a countdown to clear; without one its absence afterwards would prove
    // nothing.
    Belt("Bronze").Timer().SaveCountdown(100, {});
    RecordTitleWin(Stores(), "Piotr Mlotek");
    const BeltPayout defence = Pay();
    // Both rewards come in one payout, so the amount reported is twice the table's and not the
    // defence's share alone.
    EXPECT_EQ(defence.gold, 2 * bronze.goldReward);
    EXPECT_EQ(Belt("Bronze").State(), BeltRecord::Held::Defended);
    EXPECT_FALSE(Belt("Bronze").Timer().Saved({}));
    EXPECT_FALSE(Belt("Bronze").FormerHolder().Exists());
    EXPECT_FALSE(Belt("Bronze").Defence().Exists());
    EXPECT_EQ(kOpenBeltPanel(Stores()).Get(), 0);
}

TEST_F(BeltPayment, ABeltWonBeforeTheGameWasClosedIsPaidOnTheRewardScreenAtTheNextVisitAndOnlyThen) {
    const BeltFighters& bronze = Table("Bronze");
    // A defence accepted and backed out of owes nothing: the hub stays.
    WinTitle("Bronze", "Piotr Mlotek");
    Pay();
    kTitleCategory(Stores()).Set("Bronze");
    // The category and the defence are stored as after an accepted challenge, but no win is
    // recorded. That record is what tells a bout that is owed a reward from one that was left.
    Belt("Bronze").Defence().Set("Bronze");
    Visit();
    EXPECT_EQ(game.World().SceneName(), "Career");

    // Its board won, the defence's reward screen never came: the hub sends the player there, which pays it once.
    kTitleCategory(Stores()).Set("Bronze");
    Belt("Bronze").Defence().Set("Bronze");
    RecordTitleWin(Stores(), "Piotr Mlotek");
    const int gold = Gold();
    // The hub is asked for, and the reward screen must come up in its place without a tap.
    game.Do("load Career\nuntil scene BeltRewards 5\nwait 1");
    EXPECT_EQ(Gold(), gold + 2 * bronze.goldReward) << "a first defence pays title and defence";
    EXPECT_EQ(Belt("Bronze").State(), BeltRecord::Held::Defended);
    game.Do("tap CONTINUE\nuntil scene Career 8\nwait 1\nexpect scene Career");
    // Going back to the hub must not find the same win pending and pay or redirect again.
    EXPECT_EQ(Gold(), gold + 2 * bronze.goldReward);
}

TEST_F(BeltPayment, GearOrAFighterThatIsOwnedAlreadyIsPaidInGold) {
    const BeltFighters& top = Table("Hall_Of_Fame");
    // The gloves are owned before the win and the shorts are not, so one payment shows both ways:
    // gold in place of the gloves, and the shorts added to the owned items.
    OwnedItems(Stores()).Add(ItemKind::Gloves, top.glovesName, kFighter);
    WinTitle("Hall_Of_Fame", "Titus Vandermark");
    const int gold = Gold();
    const BeltPayout gear = Pay();
    EXPECT_EQ(gear.compensation, top.compensationReward);
    // The compensation comes on top of the belt's usual gold and doesn't replace it.
    EXPECT_EQ(Gold(), gold + top.goldReward + top.compensationReward);
    EXPECT_TRUE(OwnedItems(Stores()).Lists(ItemKind::Shorts, top.shortsName, kFighter));
    EXPECT_TRUE(gear.gearInPlaceOfBoosts);

    // The special title gives its holder, with a tenth of his attributes, and no money.
    const std::string holder(kSpecialTitleHolder);
    kTitleCategory(Stores()).Set(std::string(kSpecialTitle));
    // The special title is stored both as the category and as its own defence before the win is
    // recorded, which is how this belt's bout is told apart here.
    Belt(kSpecialTitle).Defence().Set(std::string(kSpecialTitle));
    RecordTitleWin(Stores(), holder);
    const BeltPayout special = Pay();
    EXPECT_EQ(special.fighter, holder);
    EXPECT_EQ(special.gold + special.cash + special.compensation, 0);
    EXPECT_TRUE(Roster(Stores()).Owns(holder));
    // Health stands for the attributes: a holder with 500 in his template would join the roster
    // with 50.
    EXPECT_FLOAT_EQ(FighterFile(Stores(), holder)[Attribute::Health].Get(),
                    FighterTemplate(game.Service<Resources>(), holder).Health / 10.0f);
    EXPECT_FALSE(Belt(kSpecialTitle).DefenceResult().Exists());

    // The holder is on the roster since the payout above, so the same title now pays its
    // compensation in his place.
    kTitleCategory(Stores()).Set(std::string(kSpecialTitle));
    EXPECT_EQ(Pay().compensation, Table(kSpecialTitle).compensationReward);
}

/// The title bout's press conference, for a Gold title of the created lightweight against a fighter of that belt.
class PressConference : public BeltScreen {
protected:
    // The fighters, the category and the mode must be stored before the scene loads, as it builds
    // its two fighters and scales the opponent from them.
    void Open(std::string_view category, const std::string& opponent, const std::string& player = kFighter) {
        kPlayer1(Stores()).Set(player);
        kPlayer2(Stores()).Set(opponent);
        kTitleCategory(Stores()).Set(std::string(category));
        SetGameMode(Stores(), GameMode::QuickFight);
        game.Load("Press BELT FIGHT");
        game.Wait(0.2f);
    }
    BeltPressVoiceSystem& Press() { return game.Get<BeltPressVoiceSystem>(); }
};

TEST_F(PressConference, TheOpponentIsMadeAsStrongAsTheTitleAsksAndTheBeltAtStakeIsOnShow) {
    const BeltFighters& gold = Table("Gold");
    Open("Gold", "Lucio Jaguarez");
    // The same product as in MatchForTitle: a starting value of 1.2 and a category factor of 1.5
    // would give 1.8.
    const float factor = gold.startingValue.front() * gold.categoryBuffDebuff.front();
    // The multipliers are left in storage as well as applied to the opponent here, so both places
    // must agree with the table.
    EXPECT_FLOAT_EQ(kTitleStrengthMultiplier(Stores()).Get(), factor);
    EXPECT_FLOAT_EQ(kTitleDamageMultiplier(Stores()).Get(), gold.hiddenValue.front());
    ASSERT_TRUE(Press().player1 && Press().player2);
    // The total over the attributes scales by the same factor, which shows that no attribute was
    // left out.
    EXPECT_FLOAT_EQ(Press().player2->Total(), Press().player1->Total() * factor);
    EXPECT_EQ(Press().beltGO->picture, gold.beltTexture);
    EXPECT_TRUE(Press().meshP1 && Press().meshP2) << "both fighters' lips follow their voices";
}

TEST_F(PressConference, EachLineZoomsOnItsSpeakerAndBackAndHoldsTheNextTurn) {
    Open("Bronze", "Piotr Mlotek");
    struct Case {
        std::string tone;
        Asset<SoundBank> lines;
    };
    // SHOUT has no bank of lines. It stands for a tone that the screen doesn't know: the camera
    // still goes in and comes back, and the turn is not left blocked.
    for (const auto& [tone, lines] : {Case{"KIND", Press().respectVoicesPlayer},
                                      {"NEUTRAL", Press().neutralVoicesPlayer},
                                      {"TRASH", Press().trashVoicesPlayer},
                                      {"SHOUT", nullptr}}) {
        // Clears the clip of the turn before, so that the check below can't be met by an old line.
        Press().player1Voice->clip = nullptr;
        Press().SaySomething(tone);
        game.Step();
        EXPECT_TRUE(Press().voiceCamP1->ActiveSelf()) << tone;
        EXPECT_EQ(Press().player1Voice->IsPlaying(), lines != nullptr) << tone;
        if (lines) {
            EXPECT_THAT(lines->clips, testing::Contains(Press().player1Voice->clip)) << tone;
        }
        // The button to the opponent stays off during the line, which keeps a second turn from
        // starting on top of it.
        EXPECT_FALSE(Press().switchToOpponentBtn->interactable) << tone;
        game.Wait(kLongestLine);
        EXPECT_FALSE(Press().voiceCamP1->ActiveSelf()) << tone << ": the camera ends where it began";
        EXPECT_TRUE(Press().switchToOpponentBtn->interactable) << tone;
    }
    // The opponent answers in his temper; a coward keeps quiet, and the zoom comes back all the same.
    for (const auto temper : {FighterStats::mentallity::Aggressive, FighterStats::mentallity::Coward}) {
        // The temper is set on the loaded fighter, since the answer depends on it at the moment he
        // speaks.
        Press().player2->MentalState = temper;
        Press().SaySomethingAI(0);
        game.Step();
        EXPECT_TRUE(Press().voiceCamP2->ActiveSelf());
        EXPECT_EQ(Press().player2Voice->IsPlaying(), temper != FighterStats::mentallity::Coward);
        game.Wait(kLongestLine);
        EXPECT_FALSE(Press().voiceCamP2->ActiveSelf());
    }
    // The press room swaps the cameras and puts the voice buttons away, and its FIGHT button leads
    // to the bout.
    game.Do("tap \"PRESS ROOM\"\nwait 2.5");
    EXPECT_TRUE(Press().fightBtn->ActiveSelf());
    EXPECT_TRUE(Press().pressCam->ActiveSelf());
    EXPECT_FALSE(Press().voiceCam->ActiveSelf());
    EXPECT_FALSE(game.Find("Voices").ActiveSelf());
    game.Do("tap FIGHT\nuntil scene MMA_GameScene 5");
    // The fight scene learns from these two records that a belt is at stake and which arena to
    // use.
    EXPECT_EQ(kTitleBout(Stores()).Get(), 1);
    EXPECT_EQ(kMap(Stores()).Get(), "BigArenaBELT");
}

TEST_F(PressConference, TheHourglassOfALineBeingSaidCoversNeitherTheCaptionNorAButton) {
    Open("Bronze", "Piotr Mlotek");
    Press().SaySomething("KIND");
    // Two steps, so that the hourglass is both switched on and laid out before its box is read.
    game.Step(2);
    ASSERT_TRUE(Press().waitIcon->Active());
    const Box hourglass = Locate(*Press().waitIcon).ScreenBox();
    // The caption's words stand in the middle of their line, as wide as they are laid out.
    const Object& words = game.Find("Voices/Caption/Words");
    const engine::Widget line = Locate(words);
    const Box lineBox = line.ScreenBox();
    const float toScreen = lineBox.Size().x / line.size.x;
    const float inkWidth = words.Get<Text>()->PreferredSize(line.size.x).x * toScreen;
    // The line's own box is wider than its words, so its full width would report an overlap where
    // no letter stands.
    const Box caption = Box::Around(lineBox.Center(), {inkWidth, lineBox.Size().y});
    EXPECT_TRUE(hourglass.Overlap(caption).IsEmpty()) << "the hourglass covers YOUR ANSWER";
    for (const char* button : {"KindButton", "NeutralButton", "TrashButton", "OpponentButton", "PressRoomButton"})
        EXPECT_TRUE(hourglass.Overlap(Locate(game.Find(button)).ScreenBox()).IsEmpty()) << button;
}

TEST_F(PressConference, ACloseShotKeepsTheSpeakersWholeHeadClearOfTheWordsTheCaptionAndTheButtons) {
    // In pixels of the 1280 x 720 screen: a caption that touches a chin covers it to the eye.
    constexpr float kClearance = 8.0f;
    constexpr float kShotSettles = 0.8f;
    constexpr float kSampleEvery = 0.2f;
    // The tallest fighter, with a full beard, and the shortest, each once as the player and once as the opponent.
    const std::pair<std::string, std::string> pairings[] = {{"Lucien Corbeval", "Mei Lanfeng"},
                                                            {"Mei Lanfeng", "Lucien Corbeval"}};
    // Swapping the pair puts both heights on either side, as the two close cameras frame their
    // speakers separately.
    for (const auto& [player1, player2] : pairings) {
        Open("Bronze", player2, player1);
        // Fetched anew for each pairing, because Open loads the scene again and the objects of the
        // last one are gone.
        const Camera& camera = game.Get<Camera>("FaceOff/Camera");
        const Object& panel = *Press().subtitleGO;
        for (const bool player : {true, false}) {
            const std::string& speaker = player ? player1 : player2;
            if (player) {
                Press().SaySomething("TRASH");
            } else {
                // An aggressive opponent is sure to speak; a coward would stay silent and leave no
                // words to check against.
                Press().player2->MentalState = FighterStats::mentallity::Aggressive;
                Press().SaySomethingAI(0);
            }
            game.Wait(kShotSettles);
            ASSERT_TRUE(panel.Active()) << speaker;
            // The panels are measured once, after the shot has settled, while the head is measured
            // again at every sample below.
            std::vector<std::pair<std::string, Box>> cover{{"the words said", ScreenBoxOf(panel)},
                                                           {"YOUR ANSWER", ScreenBoxOf(game.Find("Voices/Caption"))}};
            for (const char* button : {"KindButton", "NeutralButton", "TrashButton"})
                cover.emplace_back(button, ScreenBoxOf(game.Find(button)));
            const Object& stand = game.Find(player ? "FaceOff/Player1GO" : "FaceOff/Player2GO");
            // Through the rest of the line, as the head moves and the camera sways.
            for (float said = kShotSettles; panel.Active() && said < kLongestLine; said += kSampleEvery) {
                // Starts inside out, so that the first point sets both corners and later ones
                // widen them. With no points it stays empty, and the assertion after the loop
                // fails instead of passing a head that was never found.
                Box head{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
                for (const Vec3 point : testing_support::SkinOf(stand, model_part::kHead)) {
                    const Vec2 onScreen(camera.WorldToScreen(point));
                    head = {glm::min(head.min, onScreen), glm::max(head.max, onScreen)};
                }
                ASSERT_FALSE(head.IsEmpty()) << speaker;
                for (const auto& [name, box] : cover) {
                    // Grown by the clearance on all sides: a box from y 100 to 200 counts as 92 to
                    // 208, so a head that ends at 95 is too close.
                    const Box near{box.min - kClearance, box.max + kClearance};
                    EXPECT_TRUE(head.Overlap(near).IsEmpty())
                        << name << " comes within " << kClearance << " px of " << speaker << "'s head: head from y "
                        << head.min.y << " to " << head.max.y << ", " << name << " from " << box.min.y << " to "
                        << box.max.y;
                }
                game.Wait(kSampleEvery);
            }
            // Lets the line and its zoom end before the other fighter speaks, so that his shot
            // doesn't begin from a camera still on its way.
            game.Wait(kLongestLine);
        }
    }
}

TEST_F(PressConference, ShowsTheWordsOfTheLineBeingSaidAndNothingBetweenLines) {
    Open("Bronze", "Piotr Mlotek");
    const Object& panel = *Press().subtitleGO;
    const Text& words = *Press().subtitleText;
    // Checked before anyone speaks: the panel must not show an empty frame or the words of the
    // scene file.
    EXPECT_FALSE(panel.Active());
    Press().SaySomething("TRASH");
    game.Step();
    ASSERT_TRUE(panel.Active());
    const std::string said = words.Shown();
    // The line is picked from the tone's bank, so any of its three may come up; the check after it
    // ties the words to the clip that is really playing.
    EXPECT_THAT(std::vector<std::string>({"He has never been hit like I am going to hit him.",
                                          "Enjoy the belt tonight. It is mine tomorrow.",
                                          "Look at him. He is already scared."}),
                testing::Contains(said));
    EXPECT_EQ(said, SpokenWords(game.Service<Resources>(), *Press().player1Voice->clip));

    // An answer that cuts in takes the panel over, and it goes with the answer.
    Press().player2->MentalState = FighterStats::mentallity::Kind;
    // Called while the player's line is still running, without the wait that the buttons impose.
    Press().SaySomethingAI(0);
    game.Step();
    EXPECT_EQ(words.Shown(), SpokenWords(game.Service<Resources>(), *Press().player2Voice->clip));
    EXPECT_NE(words.Shown(), said);
    // Measured by the answer's own clip, so the panel must go when the answer ends and not when
    // the interrupted line would have.
    game.Wait(Press().player2Voice->clip->Length() + 0.1f);
    EXPECT_FALSE(panel.Active());

    // A coward says nothing, and nothing shows.
    Press().player2->MentalState = FighterStats::mentallity::Coward;
    Press().SaySomethingAI(0);
    game.Step();
    EXPECT_FALSE(panel.Active());
}

// The lookup goes by the clip's name alone, as these clips hold no samples. Numbers outside the
// bank, a bank without its number, and a number on a line that has none give an empty text.
TEST(SpokenWords, FindsTheLineOfAClipAndNothingForAnyOtherSound) {
    TestGame game;
    for (const auto& [name, words] : std::vector<std::pair<std::string, std::string>>{
             {"Voices/Contender/Kind/2", "May the better man win. I mean that."},
             {"Voices/Rival/Trash/1", "You are in over your head, boy."},
             {"Voices/Coach/YouGotIt", "You got it!"},
             {"Voices/Contender/Kind/4", ""},
             {"Voices/Contender/Kind/0", ""},
             {"Voices/Contender/Kind", ""},
             {"Voices/Coach/YouGotIt/1", ""},
             {"Sounds/UI/Cash", ""}}) {
        EXPECT_EQ(SpokenWords(game.Service<Resources>(), AudioClip(name, {}, 1, 44100)), words) << name;
    }
}

TEST_F(PressConference, WithoutATitleItLeavesTheOpponentAsHeIsAndShowsNoBelt) {
    kPlayer1(Stores()).Set(kFighter);
    kPlayer2(Stores()).Set("Piotr Mlotek");
    // A category is stored on purpose: the screen loaded below has no title of its own, and the
    // stored one must not make it scale the opponent or show a belt.
    kTitleCategory(Stores()).Set("Gold");
    SetGameMode(Stores(), GameMode::QuickFight);
    game.LoadText("- {use: career/belt_press, onward: [], back: []}");
    game.Wait(0.2f);
    EXPECT_FALSE(Press().beltGO->Owner().Active());
    // His total is that of his template, so no factor was applied, and no multiplier is left
    // behind for the fight.
    EXPECT_FLOAT_EQ(Press().player2->Total(), FighterTemplate(game.Service<Resources>(), "Piotr Mlotek").Total());
    EXPECT_FALSE(kTitleStrengthMultiplier(Stores()).Exists());
}

TEST_F(BeltScreen, TheTenthCareerBoutAndALeaguesPlayOffPresentABelt) {
    struct Case {
        GameMode mode;
        int stage;
        bool belt;
    };
    // The stage counts from 0, so 8 is the ninth bout and 9 the tenth. The last case has the stage
    // of the tenth but another mode, and the play-off needs no stage.
    for (const auto& [mode, stage, belt] : {Case{GameMode::Career, 8, false},
                                            {GameMode::Career, 9, true},
                                            {GameMode::StandardLeague_PlayOffs, 0, true},
                                            {GameMode::QuickFight, 9, false}}) {
        // The record outlives a scene, so the belt of the case before would otherwise count for
        // this one.
        kBeltPending(Stores()).Delete();
        SetGameMode(Stores(), mode);
        CareerFile(Stores()).Stage().Set(stage);
        game.Load("LockerRoom");
        EXPECT_EQ(kBeltPending(Stores()).Exists(), belt) << NameOf(mode) << " at stage " << stage;
    }
}

/// Whenever the game is killed on the reward screen, each won belt bout has been paid once or is still pending.
TEST(BeltRewardKill, AGameKilledOnTheRewardScreenNeitherLosesNorDoublesAReward) {
    TestGame templates;
    // Read through a game in this process, as the killed one can't be asked for its table, and
    // copied so that the rewards can be compared in the loop.
    const BeltFighters bronze = *FindBelt(BeltTable(templates.Service<Resources>()), "Bronze");
    // The three delays let the kill land at different points of a round.
    for (const int killAfterMs : {700, 900, 1100}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), killAfterMs);
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
                                                            "set saves My_LW_Fighter.txt?tag=Reputation 0\nwait 0.1")));
        // Opens the storage from the profile's directory each time, so it sees what was written to
        // disk and nothing that the killed game still held in memory.
        const auto read = [&] {
            engine::Storage stores(profile.Path());
            return std::tuple{kTitleCategory(stores).Exists(), stores.Obscured().Get<int>("BeltRewardsArmed", 0),
                              EarnedReputation(stores, kFighter).Get(), Wallet(stores).Balance(Currency::Gold)};
        };
        const auto [pendingBefore, armedBefore, reputationBefore, goldBefore] = read();
        {
            KilledGame game(flags);
            // The kill counts from the menu, so that a slow start on a busy machine still leaves rounds to kill.
            ASSERT_TRUE(game.Ask("until scene MainMenu 60"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Each round is a won Bronze title, armed in one frame with its count, then its reward screen.
            for (int round = 1;; ++round) {
                // The loop has no end of its own: Ask fails once the game is dead, and that ends
                // it.
                if (!game.Ask(
                        fmt::format("set obscured BeltRewardsArmed {}\nset obscured BeltFight_Category \"Bronze\"\n"
                                    "set obscured BeltFight_Category_Status_BronzeMy_LW_Fighter \"WON\"\n"
                                    "load BeltRewards\nwait 0.3",
                                    round)))
                    break;
            }
            EXPECT_TRUE(game.Killed());
        }
        const auto [pending, armed, reputation, gold] = read();
        // Without a round on the disk the sums below would hold for a game that did nothing.
        ASSERT_GT(armed, armedBefore) << "nothing reached the disk";
        // The reputation tells the number of payments: with a reward of 10, a gain of 30 means
        // three. With four rounds armed and one pending that is right; a lost or doubled reward
        // breaks the sum.
        const int paid = (reputation - reputationBefore) / bronze.reputationReward;
        EXPECT_EQ(paid, armed - (pending ? 1 : 0)) << "killed after " << killAfterMs << " ms";
        // Gold must show the same number of payments as the reputation, so a payment saved by
        // halves is caught too.
        EXPECT_EQ(gold - goldBefore, paid * bronze.goldReward);
    }
}

}  // namespace
}  // namespace game
