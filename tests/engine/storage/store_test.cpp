/*
 * Checks the rules that callers of the stores rely on: how types convert, how names match, how
 * keys are filled, what survives a restart, and how script commands and the cipher treat good and
 * bad input. The first tests work on a Storage given no profile folder. The restart test writes
 * through one Storage, lets it go, and reads through a second on the same folder. The command test
 * goes through a whole TestGame, whose answers come back as text.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/cipher/cipher.h"
#include "engine/storage/storage.h"
#include "support/test_game.h"

namespace engine {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

TEST(Store, AnIntegerReadsAsAFloatAndOtherMismatchesAsTheDefault) {
    Storage storage;
    Store& store = storage.Plain();
    store.Set("whole", 3);
    store.Set("real", 1.5f);
    store.Set("text", "7");
    EXPECT_EQ(store.Get("whole", 0.0f), 3.0f);
    // A mismatch gives the caller's default and no nearest value: 1.5 is not cut to 1, nor is the
    // text "7" read as a number.
    EXPECT_EQ(store.Get("real", -1), -1);
    EXPECT_EQ(store.Get("text", -1), -1);
    EXPECT_EQ(store.Find<std::string>("whole"), std::nullopt);
}

TEST(SaveFiles, FileNamesIgnoreCaseAndTagsDoNot) {
    Storage storage;
    SaveFiles& saves = storage.Saves();
    saves.Set("MY_League.txt?tag=Stage", 4);
    // This name differs from the first only by a trailing 2, so matching by prefix would mix up
    // the two files here and in the deletion below.
    saves.Set("My_League.txt2?tag=Stage", 5);
    EXPECT_EQ(saves.File("my_league.TXT").Get("Stage", 0), 4);
    EXPECT_FALSE(saves.Has("My_League.txt?tag=stage"));
    EXPECT_FALSE(saves.Has("My_League"));

    // Both names mean the same file, so this copies a file onto itself; clearing the target before
    // reading the source would lose its contents.
    saves.File("My_League.txt").CopyTo("MY_LEAGUE.txt");
    EXPECT_TRUE(saves.Has("My_League.txt"));
    saves.Delete("My_League.txt");
    EXPECT_FALSE(saves.Has("MY_League.txt"));
    EXPECT_TRUE(saves.Has("My_League.txt2"));
}

TEST(StoreKey, FillsItsGapsAndRefusesAWrongCount) {
    Storage storage;
    constexpr SaveKey<int> kLevel{"{}.txt?tag=Slot {}", 7};
    // The key's default is 7, so adding 1 to an absent value gives 8. The braces inside the
    // argument stay as text; were the filled name scanned again, they would swallow the 2.
    EXPECT_EQ(kLevel(storage, "a{}", 2).Add(1), 8);
    EXPECT_EQ(storage.Saves().Get("a{}.txt?tag=Slot 2", 0), 8);
    EXPECT_ANY_THROW(kLevel(storage, "a"));
    EXPECT_ANY_THROW(kLevel(storage, "a", 1, 2));

    // Its file is filled by the parts before the tag alone.
    EXPECT_EQ(kLevel.File(storage, "a{}").Get("Slot 2", 0), 8);
    // The file part "{}.txt" has one gap, so the slot number that the whole key needs is one
    // argument too many here.
    EXPECT_ANY_THROW(kLevel.File(storage, "a{}", 2));
}

TEST(Storage, ValuesDeletionsAndTagOrderSurviveARestartExactly) {
    const TempDir profile;
    // Values that a careless round trip would change: 0.1f has no exact binary form, 16777216.0f
    // is whole and could return as an integer, and the last text holds a zero byte, a byte that is
    // not valid UTF-8, and a quote that would end an SQL string.
    const std::vector<StoredValue> values{std::numeric_limits<int>::min(),
                                          0.1f,
                                          16777216.0f,
                                          std::numeric_limits<float>::denorm_min(),
                                          std::numeric_limits<float>::infinity(),
                                          "",
                                          "a\0\xff'); DROP TABLE plain;--"s};
    constexpr StoreKind kStores[] = {StoreKind::Obscured, StoreKind::Plain, StoreKind::Saves};
    {
        Storage storage(profile.Path());
        storage.Obscured().Set("gone", 1);
        // The value must be on disk before it is deleted; otherwise the deletion would merely
        // cancel a write that never happened.
        ASSERT_TRUE(storage.Flush());
        storage.Obscured().DeleteAll();
        for (const StoreKind kind : kStores)
            for (std::size_t i = 0; i < values.size(); ++i) storage.Of(kind).SetValue(std::to_string(i), values[i]);
        // Zed is set twice and must keep its first place. The order is not alphabetical, so sorted
        // tags would fail below.
        for (const char* tag : {"Zed", "Abe", "Max", "Zed"}) storage.Saves().File("Roster.txt").Set(tag, tag);
    }
    Storage storage(profile.Path());
    EXPECT_EQ(storage.Trouble(), SaveTrouble::None);
    EXPECT_FALSE(storage.Obscured().Has("gone"));
    for (const StoreKind kind : kStores) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const StoredValue* value = storage.Of(kind).FindValue(std::to_string(i));
            EXPECT_TRUE(value && *value == values[i]) << StoreName(kind) << " " << i;
        }
    }
    // Added after the reload, Bob must come last, so new tags have to be placed after those read
    // from disk.
    storage.Saves().File("Roster.txt").Set("Bob", 1);
    EXPECT_THAT(storage.Saves().File("Roster.txt").Tags(), ElementsAre("Zed", "Abe", "Max", "Bob"));
}

TEST(StoreCommands, ReadWriteAndCompareTypedValues) {
    TestGame game;
    EXPECT_EQ(game.Do("set obscured Gold 12\nset plain F 1.5\nset saves \"A.txt?tag=Level 0\" \"12\"\n"
                      "get obscured Gold\nget plain F\nget saves \"a.txt?tag=Level 0\"\nget plain Gold"),
              "12\n1.5\n12\nabsent");
    // Numbers compare by value, so 12.0 matches the stored integer 12, while the quoted "12" in
    // the list below is text and does not. A deleted value is absent, which is not the same as 0.
    game.Do("expect obscured Gold 12.0\ndelete plain F\nexpect plain F absent");
    for (const char* failing :
         {"expect obscured Gold 13", "expect obscured Gold \"12\"", "expect obscured Gold absent", "expect plain F 0",
          "set obscured Gold twelve", "set obscured Gold 99999999999", "get cloud Gold"})
        EXPECT_ANY_THROW(game.Do(failing)) << failing;
}

TEST(Cipher, RoundTripsWithAFreshVectorAndRefusesMalformedInput) {
    const std::string key = Sha256("abc");
    // The standard published digest of "abc" starts with these digits, which ties the hash to
    // SHA-256 and not just to itself.
    EXPECT_TRUE(ToHex(key).starts_with("ba7816bf8f01cfea"));
    // Equal input must give different output each time, so enciphered values cannot be compared to
    // tell whether their texts are equal.
    EXPECT_NE(Encipher(key, "text"), Encipher(key, "text"));
    for (const std::string& text : {""s, "a"s, "ab"s, "sixteen bytes!!!"s})
        EXPECT_EQ(Decipher(key, *FromBase64(ToBase64(Encipher(key, text)))), text);
    EXPECT_EQ(Decipher(key, "short"), std::nullopt);
    // One padding sign too few ("YQ==" would be valid), padding in the middle, a space, and
    // padding alone: each is refused whole, not decoded as far as it goes.
    for (const char* malformed : {"YQ=", "Y=Q=", "Y Q=", "===="}) EXPECT_EQ(FromBase64(malformed), std::nullopt);
}

}  // namespace
}  // namespace engine
