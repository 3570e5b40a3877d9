/*
 * Damages chosen rows of a good save, opens screens on it and gathers what goes wrong. Each round
 * copies the image, writes the copy to a fresh profile and makes the visits in turn within one
 * game, so a later screen meets whatever state the earlier ones left. One generator makes all the
 * draws, so a seed repeats its damage for the same rows.
 */
#include "support/junk_save.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "support/temp_dir.h"
#include "support/test_game.h"

namespace testing_support {

using namespace engine;

StoredValue JunkValue(Random& random) {
    switch (random.Int(0, 13)) {
        case 0: return -1;
        case 1: return INT_MIN;
        case 2: return INT_MAX;
        case 3: return 1e30f;
        case 4: return -0.5f;
        case 5: return std::numeric_limits<float>::quiet_NaN();
        case 6: return std::numeric_limits<float>::infinity();
        case 7: return std::string();
        case 8: return std::string(5000, 'W');
        case 9: return std::string("../x?tag=y");
        case 10: return std::string("My_LW_Fighter");
        case 11: return std::string("No records");
        default: return random.Int(-3, 40);
    }
}

std::vector<std::string> FaultsOverJunk(const SaveImage& good, const std::function<bool(const SaveRowKey&)>& damaged,
                                        const std::vector<ScreenVisit>& visits, std::uint64_t seed, int rounds) {
    std::vector<SaveRowKey> picked;
    for (const auto& [key, row] : good.rows)
        if (damaged(key)) picked.push_back(key);
    EXPECT_GT(picked.size(), 20u) << "the save holds the rows to damage";
    Random random(seed);
    std::vector<std::string> faults;
    // The expectation above does not stop the run, so an empty list has to end the loop before
    // Pick is asked for a row.
    for (int round = 0; round < rounds && !picked.empty(); ++round) {
        SaveImage image = good;
        std::string changes;
        // The upper bound is left out, so one to five draws. The same row can come up twice: the
        // later value stands, while `changes` lists both.
        for (int change = random.Int(1, 6); change > 0; --change) {
            const SaveRowKey& key = random.Pick(picked);
            StoredValue& value = image.rows.at(key).value;
            value = JunkValue(random);
            changes += fmt::format("{}={} ", key.second,
                                   std::visit([](const auto& v) { return fmt::to_string(v).substr(0, 20); }, value));
        }
        // Declared before the game, so that the folder is removed only after the game has been
        // destroyed.
        const TempDir profile;
        // The backup gets the same damage, so a game that turned to it would not find the good
        // rows.
        for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        for (const ScreenVisit& visit : visits) {
            try {
                if (!visit.mode.empty())
                    game.Do(fmt::format("set saves Current_GameMode.txt?tag=Name \"{}\"", visit.mode));
                game.Load(visit.scene);
                game.Wait(1.5f);
            } catch (const std::exception& failure) {
                faults.push_back(fmt::format("{}: {} <- {}", visit.scene, failure.what(), changes));
            }
            // Emptied after each visit, even one that threw, so that an error is told under the
            // screen that was open.
            for (const std::string& error : game.World().TakeErrors())
                faults.push_back(fmt::format("{}: {} <- {}", visit.scene, error, changes));
        }
    }
    return faults;
}

}  // namespace testing_support
