/*
 * Exercises the game's helper functions for pools, lists, preferences, JSON files, sequences,
 * physics queries and number formats through their public calls. Tests that need a world build a
 * small TestGame scene from text and advance it by steps or waits, while storage and file tests
 * use a Storage or a temporary folder of their own. Several expectations depend on what earlier
 * lines in the same test left behind, so statements cannot be reordered freely.
 */
#include <gmock/gmock.h>

#include "game/util/coroutine_extensions.h"
#include "game/util/json_extensions.h"
#include "game/util/list_extensions.h"
#include "game/util/math_extensions.h"
#include "game/util/object_extensions.h"
#include "game/util/pool_extensions.h"
#include "game/util/pref_extentions.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Pools, HandOutFreeObjectsGrowAndShrink) {
    using namespace PoolExtensions;
    TestGame game;
    game.LoadText("[{name: Card}]");
    Pool pool;
    CreatePool(pool, game.Find("Card"), 1);
    // The pool starts with one object, so this call empties it and the next has to grow it. Once
    // returned, the first object is handed out again in preference to another new one.
    Object& first = GetObject(pool);
    EXPECT_EQ(first.Path(), "Card Pool/Card(Clone)");
    EXPECT_NE(&GetObject(pool), &first);
    EXPECT_EQ(&GetObject(ReturnObject(pool, first)), &first);

    // A handle, not a reference, because the object is about to be destroyed and the handle must
    // be able to report that. The check comes after a step, when the destruction has taken effect.
    const Handle<Object> surplus = pool[1];
    ResizePool(pool, game.Find("Card"), 1);
    game.Step();
    EXPECT_FALSE(surplus);
    EXPECT_THROW(GetObject(ClearPool(pool)), StepError);
}

TEST(Lists, KeepTheFirstOfEqualsAndRefuseBadPositions) {
    using namespace ListExtensions;
    List<int> list{15, 27, 37};
    // Refused as a duplicate: the list still has three items, which is why position 3 is out of
    // range below.
    AddList(list, 27);
    // The keys are 5, 7 and 7, so 27 and 37 tie and the earlier one wins.
    EXPECT_EQ(MaxBy(list, [](int value) { return value % 10; }), 27);
    EXPECT_EQ(PopItem(list, 99), 0);
    EXPECT_THROW(PopIndex(list, 3), StepError);
    // The walk also visits what it appends. 15 gives 27, already present; 27 gives 33, 37 gives
    // 38, 33 gives 36 and 38 gives 39; then 36 and 39 give 38 and 39 again, so the list stops
    // growing.
    LoopExtensions::ForEach(list, [&](int value) { AddList(list, value / 2 + 20); });
    EXPECT_THAT(list, ElementsAre(15, 27, 37, 33, 38, 36, 39));
}

TEST(Preferences, StoreTextFormsUnderTheirKeys) {
    Storage stores;
    const PrefExtentions prefs(stores);
    prefs.Set("flag", true);
    prefs.Set("big", 300);
    prefs.SetVector("p", Vec3(1, 2, 3));
    // Removes one component of the stored vector, so the later read must fill y from its default
    // of 9 and keep the stored x and z.
    prefs.Delete("p_v_y");
    prefs.SetArray<int>("a", {4, 5});
    prefs.SetDictionary<std::string, float>("d", {{"x", 1.5f}});

    for (auto [key, text] :
         {std::pair{"flag", "True"}, {"a_a_l", "2"}, {"a_a_1", "5"}, {"d_d_k_0", "x"}, {"d_d_v_0", "1.5"}})
        EXPECT_EQ(stores.Plain().Get<std::string>(key), text) << key;
    // 300 does not fit in eight bits, so the default is returned rather than a wrapped 44.
    EXPECT_EQ(prefs.Get<std::uint8_t>("big", 7), 7);
    EXPECT_EQ(prefs.GetVector("p", Vec3(9)), Vec3(1, 9, 3));
    EXPECT_EQ(prefs.GetArray<int>("a"), (std::vector{4, 5}));
    // The stored key "x" cannot be read as an int, which throws instead of dropping the entry.
    EXPECT_THROW((prefs.GetDictionary<int, float>("d")), StepError);
    prefs.DeleteArray("a");
    EXPECT_TRUE(stores.Plain().Keys("a_").empty());
}

TEST(Preferences, EncipherUnderTheDeviceOrACustomKey) {
    Storage stores;
    for (const Secrecy& secrecy : {Secrecy{true}, Secrecy{true, "custom"}}) {
        const PrefExtentions prefs(stores, secrecy);
        prefs.Set("word", "abc");
        // Plain() shows the text as it is stored: 44 characters for a three-letter word, so the
        // word is not lying there readable.
        EXPECT_EQ(stores.Plain().Get<std::string>("word").size(), 44u);
        EXPECT_EQ(prefs.Get<std::string>("word"), "abc");
        EXPECT_THROW(prefs.Get<int>("absent"), StepError);
    }
}

TEST(JsonFiles, RoundTripPlainAndEnciphered) {
    using namespace JsonExtensions;
    const TempDir dir;
    const std::map<std::string, int> scores{{"a", 1}, {"b", 2}};
    // The enciphered pass has to come last: the plain load after the loop expects to find the list
    // file enciphered, and throws for that reason.
    for (const Secrecy& secrecy : {Secrecy{}, Secrecy{true}}) {
        SaveStringJson("abc", dir.Path(), "text", secrecy);
        SaveListJson(std::vector<int>{}, dir.Path(), "list", secrecy);
        SaveDictionaryJson(scores, dir.Path(), "map", secrecy);
        EXPECT_EQ(LoadStringJson("text", dir.Path(), secrecy), "abc");
        EXPECT_EQ(LoadJson("list", dir.Path(), secrecy).dump(), R"({"Items":[]})");
        EXPECT_EQ((LoadDictionaryJson<std::string, int>("map", dir.Path(), secrecy)), scores);
    }
    EXPECT_THROW(LoadListJson<int>("list", dir.Path()), StepError);
    EXPECT_FALSE(LoadObjectJson<int>("missing", dir.Path()));
}

TEST(Sequences, RunTheirStepsInTurnAcrossASceneLoad) {
    TestGame game;
    std::string steps;
    const auto note = [&](char step) { return [&steps, step] { steps += step; }; };
    // The delay given to Append runs before its step. Here a comes at 1.0, b directly after it and
    // c at 1.5; a delay after the step would already have let c run by 1.0.
    CoroutineExtensions::StartSequence(game.World())
        .Append(note('a'), 1.0f)
        .Append(note('b'))
        .Append(note('c'), 0.5f)
        .Play();
    // Replaces the scene while the sequence is pending, which must not stop it.
    game.LoadText("[]");
    game.Wait(1.0f);
    EXPECT_EQ(steps, "ab");
    game.Wait(0.5f);
    EXPECT_EQ(steps, "abc");
}

TEST(PhysicsQueries, HonourMasksAndHalfSizes) {
    TestGame game;
    game.LoadText("[{name: Floor, position: [0, -0.55, 0], BoxCollider: }, {name: Feet}]");
    game.Step();
    EXPECT_FALSE(ObjectExtensions::Grounded(game.Find("Feet")));
    EXPECT_TRUE(ObjectExtensions::Grounded(game.Find("Feet"), 0.1f, kAllLayers));
    // The extents are half sizes: a box centred at x 1.4 reaches down to 0.4 and meets a unit-wide
    // floor ending at 0.5. Read as a full size, it would start at 0.9 and miss.
    EXPECT_TRUE(PhysicsExtensions::OverlapBox(game.World(), {1.4f, 0, 0}, Vec3(1), kNoRotation, kAllLayers));
}

TEST(Formats, WriteNumbersAndDurations) {
    using namespace FormatExtensions;
    // One function pointer type serves the whole table, so the inputs are floats; 1234567 is still
    // exact in a float. The rows pin edge cases: 999999 keeps the K unit though it rounds to 1000,
    // negatives are not shortened, 59.9 seconds are cut to 59, and a KB is 1000 bytes, so 1536
    // gives 1.54.
    const std::tuple<std::string (*)(float), float, const char*> cases[] = {
        {FormatToKilo, 100, "100"},
        {FormatToKilo, 1234567, "1.23M"},
        {FormatToKilo, 999999, "1000K"},
        {FormatToKilo, -5000, "-5000"},
        {FormatToPercentage, 0.256f, "25.6%"},
        {FormatWithSeparator, 1234567, "1,234,567"},
        {FormatToTMinuteSecond, 59.9f, "0:59"},
        {FormatToHourMinuteSecond, 3725, "01:02:05"},
        {FormatToBytes, 1536, "1.54 KB"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_EQ(format(value), text);
    // The short way from 350 to 10 is 20 degrees upwards, so halfway is 360, which is not wrapped
    // to 0.
    EXPECT_FLOAT_EQ(MathExtensions::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MathExtensions::ShortestDifference(10, 350), -20);
}

}  // namespace
}  // namespace game
