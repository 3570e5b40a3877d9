// A save whose seal is whole but whose ladders', brackets' and rivals' files hold junk, as an edited or an old save
// may: the trees, the runs board and the week of events neither fail nor log an error. The long run stays out of the
// suite; a short one runs in it.

#include <gmock/gmock.h>

#include "engine/storage/save_database.h"
#include "support/junk_save.h"
#include "support/mutator.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

/// A profile on a war zone ladder with Gold banked, on the prison ladder, on the career fighter's ladder and in a
/// bracket, and halfway through a day of the week of events.
SaveImage RunningSave() {
    const TempDir profile;
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        game.LoadText("- {name: Start, CreateNewPlayer: {}}");
        game.Do(
            "set obscured _PrivacyConsent 1\nset obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
            "set saves MY_Challange_Rumble.txt?tag=Name \"My_LW_Fighter\"\n"
            "set saves Challenge_Stage_Rumble.txt?tag=Stage 3\nset obscured Rumble_Challenge_StoredGold 750\n"
            "set saves MY_Challange_Prison.txt?tag=Name \"My_LW_Fighter\"\n"
            "set saves Challenge_Stage_Prison.txt?tag=Stage 2\nset obscured Prison_Challenge_StoredGold 300\n"
            "set saves My_LW_FighterMY_Challange_Lightweight.txt?tag=Name \"My_LW_Fighter\"\n"
            "set saves My_LW_FighterChallenge_Stage_LW.txt?tag=Stage 4\n"
            "set saves Current_GameMode.txt?tag=Name \"Rumble_Challenge\"\nload Ch_Tree\nwait 0.5\n"
            "set saves Current_GameMode.txt?tag=Name \"Prison_Challenge\"\nload Ch_Tree\nwait 0.5\n"
            "set saves Current_GameMode.txt?tag=Name \"LW_Challenge\"\nload Ch_Tree\nwait 0.5\n"
            "set saves Current_GameMode.txt?tag=Name \"Rumble_Challenge\"\nload Rumble_Board\nwait 0.5\n"
            "tap \"RUMBLE TOURNAMENT\"\nuntil scene TournamentSelection 3\ntap START\nuntil scene Tournament_Tree 3\n"
            "wait 0.5\nset saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 2\n"
            "set obscured Current_CustomEventID 2\nset obscured Rivals_Status_0 \"WON\"\n"
            "set obscured Rivals_Status_0_Stars 2\nset obscured Rivals_Status_1 \"LOST\"\n"
            "set obscured Rivals_Status_1_Rebuys 1\nset obscured Rivals_Status_1_RetryOwed 1\n"
            "set obscured _Rivals_TotalStars 3\nload Events\nwait 0.5\nload Rivals\nwait 0.5");
    }
    return *ReadSave(profile.Path() / "save.db");
}

bool IsRunRow(const SaveRowKey& key) {
    return std::ranges::any_of(std::array{"Challange", "Challenge", "Tournament", "Tournamnet", "Rivals", "Custom",
                                          "Opponent", "Rings", "StoredGold", "BeltFight", "Board_Bout"},
                               [&](const char* word) { return key.second.find(word) != std::string::npos; });
}

const std::vector<ScreenVisit> kRunScreens{{"Ch_Tree", "Rumble_Challenge"},
                                           {"Ch_Tree", "Prison_Challenge"},
                                           {"Ch_Tree", "LW_Challenge"},
                                           {"Tournament_Tree", "Rumble_Tournament"},
                                           {"Rumble_Board", "Rumble_Challenge"},
                                           {"Events", ""},
                                           {"Rivals", ""},
                                           {"MainMenu", ""}};

TEST(EventSaveFuzz, AShortRunOfJunkInTheRunsAndTheRivalsFilesFailsNoScreen) {
    EXPECT_THAT(FaultsOverJunk(RunningSave(), IsRunRow, kRunScreens, 1, 6), testing::IsEmpty());
}

class LongEventSaveFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, LongEventSaveFuzz, testing::Range(0, 4));

TEST_P(LongEventSaveFuzz, DISABLED_NoScreenFailsOverJunkInTheRunsAndTheRivalsFiles) {
    EXPECT_THAT(FaultsOverJunk(RunningSave(), IsRunRow, kRunScreens, FuzzSeed(100 + GetParam()), 60),
                testing::IsEmpty());
}

}  // namespace
}  // namespace game
