// The clubs' logos bought and chosen on the hub, the countries' names, and a member's fighter read from his record.
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/member_look.h"
#include "game/multiplayer/online_profile.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

// The object and component that the console's call command addresses; the tests append the
// method's name.
constexpr const char* kClubs = "MultiplayerScripts:MultiplayerClubSystem";

// Opens the hub's logo table on a profile of its own. Tests pick a logo by tier and row, then read
// the row's state and the balance that paid for it.
class ClubLogos : public testing::Test {
protected:
    ClubLogos() : game([&](engine::WorldConfig& config) { config.profileDir = profile.Path(); }) { OpenLogos(); }
    // Loads the scene anew, so a second call within a test acts as a later visit to the hub.
    void OpenLogos() {
        game.Load("Multiplayer");
        game.Wait(1);
        game.Do(fmt::format("call {0}.OpenCreate\ncall {0}.OpenLogos", kClubs));
    }
    /// Taps a logo of a tier, as its row shows it, after the time of a double tap.
    void Choose(int tier, int row) {
        // The tier must be shown first, because the row counts within the tier on show. Tier 0
        // holds the starter logos, 1 the elite and 2 the prime ones.
        game.Do(fmt::format("call {0}.ShowLogos {1}\ncall {0}.EquipLogo {2}", kClubs, tier, row));
        game.Wait(0.5f);
    }
    // Reads a row of the tier that is on show, counted from 0 as in Choose; the table's own names
    // start at Row1, hence the added 1.
    std::string State(int row) {
        return std::string(
            engine::Trim(game.Do(fmt::format("field LogoTable/Body/View/Rows/Row{}/Cell2/Text:Text.text", row + 1))));
    }
    std::string Balance(const char* currency) {
        return std::string(engine::Trim(game.Do(fmt::format("get obscured {}", currency))));
    }

    // Must stay above the game, whose configuration takes its path: members are built in this
    // order and destroyed in reverse, so the directory also outlives the game.
    TempDir profile;
    TestGame game;
};

TEST_F(ClubLogos, AnEliteLogoIsBoughtOnceForCashAndStaysThePlayers) {
    const ClubLogo elite = LoadClubLogos(game.Service<engine::Resources>())[4];
    // The index is fixed, so this stops the test if the list changes and another tier stands
    // there.
    ASSERT_EQ(elite.tier, LogoTier::ELITE);
    game.Do(fmt::format("set obscured Silver {}", elite.price));
    Choose(1, 0);
    EXPECT_EQ(Balance("Silver"), "0") << "all of the Cash, which was just enough";
    EXPECT_EQ(State(0), "EQUIPPED");
    Choose(0, 0);
    EXPECT_EQ(State(0), "EQUIPPED") << "a starter logo, free";
    // No Cash is left by now, so a second charge could not be paid, and EQUIPPED below shows that
    // none was asked.
    Choose(1, 0);
    EXPECT_EQ(Balance("Silver"), "0");
    EXPECT_EQ(State(0), "EQUIPPED") << "chosen again without a second charge";
    OpenLogos();
    game.Do(fmt::format("call {}.ShowLogos 1", kClubs));
    // The purchase outlasts the visit while the choice does not, so the row reads OWNED and not
    // EQUIPPED.
    EXPECT_EQ(State(0), "OWNED") << "in a later visit too";
}

TEST_F(ClubLogos, APrimeLogoShortOfGoldIsNeitherBoughtNorChosen) {
    const ClubLogo prime = LoadClubLogos(game.Service<engine::Resources>())[7];
    ASSERT_EQ(prime.tier, LogoTier::PRIME);
    // One short of the price, the nearest balance that must still be refused.
    game.Do(fmt::format("set obscured Gold {}", prime.price - 1));
    // A starter logo is chosen first, so that the refused purchase has a choice it could wrongly
    // replace.
    Choose(0, 1);
    Choose(2, 0);
    EXPECT_EQ(Balance("Gold"), std::to_string(prime.price - 1));
    EXPECT_EQ(State(0), fmt::format("{} GOLD", prime.price));
    EXPECT_THAT(game.Do("field ClubMessage:Text.text"), testing::HasSubstr("Not enough Gold"));
    // Back to the starter tier, since State reads whichever tier is on show.
    game.Do(fmt::format("call {}.ShowLogos 0", kClubs));
    EXPECT_EQ(State(1), "EQUIPPED") << "the starter logo chosen before stays chosen";
}

TEST(Countries, NamesComeByExactCodeAndCaptionTheFlags) {
    TestGame game;
    const Countries countries(game.Service<engine::Resources>());
    EXPECT_EQ(countries.DisplayName("GB"), "Great Britain");
    EXPECT_EQ(countries.DisplayName("RE"), "Réunion");
    EXPECT_EQ(countries.DisplayName("gb"), std::nullopt) << "codes are upper case";
    EXPECT_EQ(countries.DisplayName("XX"), std::nullopt);
    // The flag is called United Kingdom, but its caption is the display name of GB.
    EXPECT_EQ(countries.Caption("United Kingdom"), "Great Britain") << "a flag by its code's name";
    // XX has no display name, yet its flag has a caption of its own; CORVANE below is captioned by
    // its own name.
    EXPECT_EQ(countries.Caption("XX"), "PIRATES");
    EXPECT_EQ(countries.Caption("CORVANE"), "CORVANE");
    for (const char* picture : {"Flags/CORVANE", "Flags/XX"})
        EXPECT_TRUE(game.Service<engine::Resources>().Find(std::string(picture) + ".png")) << picture;
}

TEST(MemberLook, TheRecordDressesTheModelWithPlainNamesOnly) {
    const std::string record =
        R"({"ShownName": "Bo", "Surname": "Stone", "Skin_Name": "../../save", "Gloves_Name": "Red",
            "Prefab_MeshName": "BasePants", "ColorEnum": 3, "Fat": 40.5, "Afro": 12, "Health": 120.5})";
    // The flag chooses between the views: false leaves the body's shape out, true takes it from
    // the record, as the Fat checks below show.
    const std::optional<FighterStats> club = OnlineFighterLook(record, false);
    ASSERT_TRUE(club);
    EXPECT_EQ(club->ShownName, "Bo");
    EXPECT_EQ(club->Skin_Name, "") << "a path is no name";
    EXPECT_EQ(club->Gloves_Name, "Red");
    EXPECT_EQ(club->Prefab_MeshName, "BasePants");
    // ColorEnum fills two fields, this number and the hair colour below, which must agree.
    EXPECT_EQ(club->ColorSwitchInt, 3);
    EXPECT_EQ(static_cast<int>(club->haircolor), 3) << "the number that the dresser tints the hair by";
    EXPECT_FLOAT_EQ(club->Health, 120.5f);
    EXPECT_FLOAT_EQ(club->Fat, 0.0f) << "a club member's view keeps the base body";
    const std::optional<FighterStats> other = OnlineFighterLook(record, true);
    EXPECT_FLOAT_EQ(other->Fat, 40.5f);
    EXPECT_FLOAT_EQ(other->Afrof, 12.0f);
    // None of these gives a look: no text, a list, an empty object, and a record with just its
    // Name.
    for (const char* none : {"", "[]", "{}", R"({"Name": "My_Multiplayer_Fighter"})"})
        EXPECT_EQ(OnlineFighterLook(none, true), std::nullopt) << none;
}

// Numbers from outside that no int or float holds are held to the type's range, in the view and in the stored record.
TEST(MemberLook, NumbersBeyondTheirTypeAreHeldToItsRange) {
    // 1e30 is too large for an int and 1e300 for a float. Each becomes the nearest end of its
    // type's range, so Health is the largest finite float and not infinity.
    const std::string record = R"({"ShownName": "Bo", "ColorEnum": 1e30, "Height": -1e40, "Health": 1e300,
                                   "Fat": -1e300, "Reputation": 12.7})";
    const std::optional<FighterStats> look = OnlineFighterLook(record, true);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->ColorSwitchInt, std::numeric_limits<int>::max());
    EXPECT_EQ(look->Health, std::numeric_limits<float>::max());
    EXPECT_EQ(look->Fat, -std::numeric_limits<float>::max());

    engine::Storage stores;
    // The same record now takes the other path, into the storage, and is read back under its own
    // field names.
    WriteOnlineFighterRecord(stores, record);
    const FighterFile fighter(stores, kMyOnlineFighter);
    EXPECT_EQ(fighter.Get<int>("ColorEnum"), std::numeric_limits<int>::max());
    EXPECT_EQ(fighter.Get<int>("Height"), std::numeric_limits<int>::min());
    // The fraction is cut off and not rounded: 12.7 gives 12.
    EXPECT_EQ(fighter.Get<int>("Reputation"), 12);
    EXPECT_EQ(fighter.Get<float>("Health"), std::numeric_limits<float>::max());
}

TEST(MemberLook, TheBoughtMovesAreThePlainNamesOfTheRecordsSet) {
    // The moves come as an object of names. The same name in a list, as in the loop below, counts
    // as no moves at all.
    EXPECT_THAT(OnlineFighterMoves(R"({"Purchased_Moves": {"Whirlwind": "Whirlwind", "../../save": "../../save"}})"),
                testing::ElementsAre("Whirlwind"))
        << "a path is no move";
    for (const char* none : {"", R"({"Purchased_Moves": ["Whirlwind"]})", R"({"ShownName": "Bo"})"})
        EXPECT_THAT(OnlineFighterMoves(none), testing::IsEmpty()) << none;
}

}  // namespace
}  // namespace game
