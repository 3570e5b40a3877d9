// A save whose seal is whole but whose values are junk, as an edited or an old save may be: the screens that read it
// log no error. The long run stays out of the suite; each fault that it left unguarded has a small case here.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/resources.h"
#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"
#include "game/career/career_records.h"
#include "game/economy/reputation.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/results/result_records.h"
#include "game/services/local_notifications.h"
#include "support/junk_save.h"
#include "support/mutator.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

TEST(JunkSave, ACareerStageBelowZeroOrPastTheLastBoutReadsAsTheNearerEnd) {
    // Below zero the career's first bout is fought and a win moves on from it; past the end its last gate waits.
    for (const auto& [stored, firstBout] : {std::pair{-1, true}, {INT_MIN, true}, {201, false}, {INT_MAX, false}}) {
        SCOPED_TRACE(stored);
        TestGame game;
        CreatePlayerPastTheWelcome(game);
        Storage& stores = game.World().Service<Storage>();
        const CareerFile career(stores);
        // Stored before Career loads, so the scene meets the junk value on its first read.
        career.Stage().Set(stored);
        game.Do("load Career\nwait 0.4");
        if (firstBout) {
            game.Do("tap \"ROAD MAP\"\nwait 1.5\nkey escape\nwait 0.4\ntap FIGHT\nuntil scene CareerShow 3");
            game.Do("expect text \"BOUT 1 OF 200\"");
            RecordResult(stores, GameMode::Career, true);
            // The win has to count from the corrected stage: -1 is read as 0 and becomes 1, where
            // adding to the raw value would give 0 and the first bout would come again.
            EXPECT_EQ(career.Stage().Get(), 1);
        } else {
            EXPECT_TRUE(game.Find("preEventPanel").Active());
            // Calls the fight's start directly, past the buttons. The scene must stay Career and
            // the panel must stay up, as there is no bout after the last one.
            game.Do("call CareerStageSwiping.StartFight\nwait 1\nexpect scene Career");
            EXPECT_TRUE(game.Find("preEventPanel").Active());
        }
        EXPECT_THAT(game.World().TakeErrors(), testing::IsEmpty());
    }
}

TEST(JunkSave, ABodyModelThatIsNotThereGivesWayToTheTemplates) {
    for (const char* scene : {"MainMenu", "Career"}) {
        SCOPED_TRACE(scene);
        TestGame game;
        CreateLightweight(game.World());
        game.Do("set obscured Current_Career_Fighter \"My_LW_Fighter\"");
        // The fighter is created whole first and then only its model name is spoiled, so whatever
        // goes wrong comes from that one value.
        FighterFile(game.World().Service<Storage>(), "My_LW_Fighter")[fighter_tag::kPrefabMeshName].Set("No records");
        game.Load(scene);
        game.Wait(1.0f);
        EXPECT_THAT(game.World().TakeErrors(), testing::IsEmpty());
        const std::string& stock = FighterTemplate(game.World().Service<Resources>(), "My_LW_Fighter").Prefab_MeshName;
        // The stored name is passed over on loading: the fighter gets the template's model name,
        // not "No records".
        EXPECT_EQ(LoadOwnFighter(game.World(), "My_LW_Fighter").Prefab_MeshName, stock);
        std::vector<std::string> shown;
        // Stands without a model are left out; one stand showing the template's model is enough.
        for (const Handle<FighterStand>& stand : game.World().Scene().GetAllInChildren<FighterStand>())
            if (stand->Model()) shown.push_back(stand->Model()->name);
        // A model copied from a shown one carries a mark after its name.
        EXPECT_THAT(shown, testing::Contains(testing::AnyOf(stock, stock + "(Clone)")));
    }
}

TEST(JunkSave, ACountAtTheEndOfIntIsHeldThereRatherThanWrapping) {
    // Each case puts a stored number at the end of its range, counts on from there once and
    // returns the result. It gets a game of its own, so no case sees another's values.
    struct Case {
        const char* name;
        std::function<int(TestGame&)> countOn;
        int expected;
    };
    const std::vector<Case> cases{
        {"notification id",
         [](TestGame& game) {
             // The next id would be INT_MAX + 1, which an int cannot hold, so the id stays at
             // INT_MAX.
             game.Do(fmt::format("set obscured _NotificationCounter {}", INT_MAX));
             return game.World().Service<LocalNotifications>().Send("Title", "Text", Date{});
         },
         INT_MAX},
        {"earned reputation's loss",
         [](TestGame& game) {
             const EarnedReputation reputation(game.World().Service<Storage>(), "My_LW_Fighter");
             // Written straight to the file, past Change. INT_MIN - 5 would wrap to 2147483643, a
             // huge gain out of a loss; the result is held at 0 instead.
             FighterFile(game.World().Service<Storage>(), "My_LW_Fighter")[fighter_tag::kReputation].Set(INT_MIN);
             reputation.Change(-5);
             return reputation.Get();
         },
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestGame game;
        CreateLightweight(game.World());
        EXPECT_EQ(test.countOn(game), test.expected);
    }
}

class JunkSaveFuzz : public testing::TestWithParam<int> {};
// The end of Range is left out, so the parameters are 0, 1, 2 and 3, each giving a seed of its own
// through FuzzSeed. A failing run can be repeated by its number.
INSTANTIATE_TEST_SUITE_P(, JunkSaveFuzz, testing::Range(0, 4));

// GoogleTest skips names that begin with DISABLED_ unless it is told to run them too. A full run
// is 4 seeds of 60 rounds over 7 scenes, or 1680 scene loads.
TEST_P(JunkSaveFuzz, DISABLED_NoScreenLogsAnErrorOverJunkValues) {
    const TempDir original;
    {
        // The block closes this game before its save is read below. Two scenes are visited so that
        // the save also holds what they write, and junk can land on those values too.
        TestGame game([&](WorldConfig& config) { config.profileDir = original.Path(); });
        CreateLightweight(game.World());
        game.Do(
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset obscured Gold 100\n"
            "set saves My_LW_FighterCareer.txt?tag=CareerStage 3\nload MainMenu\nwait 1\nload Career\nwait 1");
    }
    const SaveImage good = *ReadSave(original.Path() / "save.db");
    Random random(FuzzSeed(GetParam()));
    std::vector<std::string> faults;
    for (int round = 0; round < 60; ++round) {
        // Each round starts from the good save again, so a fault comes from the changes listed
        // with it and not from earlier rounds.
        SaveImage image = good;
        std::string changes;
        for (int change = random.Int(1, 6); change > 0; --change) {
            auto row = std::next(image.rows.begin(), random.Int(0, static_cast<int>(image.rows.size())));
            // Only the value is replaced and the key stays, so the screens still find the row and
            // read junk from it. A row may be drawn more than once; its last value holds.
            row->second.value = JunkValue(random);
            // Values are cut to 20 characters to keep a long junk string from swamping the report.
            changes += fmt::format(
                "{}={} ", row->first.second,
                std::visit([](const auto& v) { return fmt::to_string(v).substr(0, 20); }, row->second.value));
        }
        const TempDir profile;
        // Both files get the same junk, since a good backup could stand in for the save and hide a
        // fault.
        for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        // The scenes follow each other in one game, so a later one also runs on what the earlier
        // ones made of the junk.
        for (const char* scene :
             {"MainMenu", "Career", "CharacterScene", "Missions", "CareerShow", "LockerRoom", "MMA_GameScene"}) {
            game.Load(scene);
            game.Wait(1.5f);
            // Errors are taken after each scene, so each is listed under the scene that logged it.
            // They are gathered and not checked here, so one run reports the faults of all its
            // rounds.
            for (const std::string& error : game.World().TakeErrors())
                faults.push_back(fmt::format("{}: {} <- {}", scene, error, changes));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace game
