// Career bouts with the cloud save on, killed at random moments. Long, so left out of the suite: docs/backend.md says
// how to run it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <utility>

#include "engine/core/text.h"
#include "engine/storage/save_database.h"
#include "game/economy/experience.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/store_ledger.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
using testing_support::Setting;
namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr const char* kCareerStage = "saves my_lw_fightercareer.txt?tag=CareerStage";
constexpr const char* kSeasonPoints = "obscured _BattlePassPoints";

/// What may change between a kill and the next main menu: the cloud save's bookkeeping, the flags in plain sight, the
/// game mode that the menu resets, the colour choice that the fighters channel carries as 0 (its colour travels in
/// another tag), the menu's count of visits, which each round sets afresh to keep the season pass shut, and the flag
/// of changes that an upload clears.
constexpr std::string_view kRestless[] = {
    "obscured _Cloud",      "plain ", "saves current_gamemode.txt?tag=", "?tag=haircolor", "obscured BattlePassCounter",
    "obscured _ChangedData"};

bool IsRestless(std::string_view key) {
    return std::ranges::any_of(kRestless, [&](std::string_view part) {
        return part.starts_with('?') ? key.ends_with(part) : key.starts_with(part);
    });
}

std::string Shown(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

/// What the disk holds; nothing before the first save.
std::optional<SaveImage> StoredSave(const fs::path& profile) {
    if (!fs::exists(profile / "save.db")) return std::nullopt;
    std::optional<SaveImage> image = ReadSave(profile / "save.db");
    if (!image) throw std::runtime_error("the save is damaged");
    return image;
}

/// The progress in a save, as the console shows it.
Values ProgressOf(const std::optional<SaveImage>& image) {
    Values values;
    for (const auto& [key, row] : image ? image->rows : std::map<SaveRowKey, SaveRow>{}) {
        const std::string name = fmt::format("{} {}", StoreName(key.first), key.second);
        if (!IsRestless(name)) values[name] = Shown(row.value);
    }
    return values;
}

/// The progress in a save once the main menu has started on it: the menu raises a level whose points exceed its
/// requirement and pays the level's reward, so that a bout's points stored just before a kill raise the level at the
/// next start.
Values ProgressAtTheMenu(const fs::path& profile, const engine::List<LevelReward>& rewards) {
    if (!fs::exists(profile / "save.db")) return {};
    const TempDir copy;
    for (const char* file : {"save.db", "save-backup.db"}) {
        std::error_code missing;
        fs::copy_file(profile / file, copy.Path() / file, missing);
    }
    {
        engine::Storage stores(copy.Path());
        CheckLevel(stores, rewards);
        stores.Flush();
    }
    return ProgressOf(StoredSave(copy.Path()));
}

/// Whether a channel's upload was under way when the game was killed.
bool LeftUnacknowledged(const std::optional<SaveImage>& image) {
    return image && std::ranges::any_of(image->rows, [](const auto& row) {
               return row.first.second.starts_with("_CloudAcknowledged_") && Shown(row.second.value).empty();
           });
}

/// When to kill: now and then during the start and the main menu's downloads, but mostly within a moment of a step of
/// play, and most of all of a bout's end, when the win board uploads.
class KillTiming {
public:
    explicit KillTiming(unsigned seed) : random(seed) {}

    void AtStart(KilledGame& game) { Maybe(game, 0.15, 3000); }
    void AtStep(KilledGame& game) { Maybe(game, 0.15, 1000); }
    void AtBoutEnd(KilledGame& game) { Maybe(game, 0.6, 300); }
    /// Now and then the player quits, as the system would close a paused game, and is killed while the game uploads.
    bool QuitsAfterATap(KilledGame& game) { return Maybe(game, 0.1, 40); }

private:
    bool Maybe(KilledGame& game, double chance, int mostMs) {
        if (armed || !std::bernoulli_distribution(chance)(random)) return false;
        armed = true;
        game.KillAfter(std::chrono::milliseconds(std::uniform_int_distribution(0, mostMs)(random)));
        return true;
    }

    std::mt19937 random;
    bool armed = false;
};

struct Control {
    std::string path;
    std::string caption;
};

std::optional<std::vector<Control>> ControlsOf(KilledGame& game) {
    const auto lines = game.Ask("controls");
    if (!lines) return std::nullopt;
    std::vector<Control> controls;
    for (const std::string& line : *lines) {
        const std::size_t tab = line.find('\t');
        controls.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return controls;
}

/// Plays the career as a player might, opening bags on the way, until the game is killed.
class CareerPlayer {
public:
    CareerPlayer(unsigned seed, KillTiming& timing) : random(seed), timing(timing) {}

    void PlayUntilKilled(KilledGame& game) {
        while (Step(game)) {
        }
    }

    /// The bouts that this player saw to their verdict.
    int verdicts = 0;

private:
    /// Energy and the gates would soon end the career; neither is what this test is about. The main events are not
    /// built yet, so the first is taken as won and its pack as claimed.
    static constexpr const char* kUnstick =
        "set obscured Current_Career_Energy 5\nset obscured Pending_Event_My_LW_Fighter 0\n"
        "set obscured Completed_Event_My_LW_Fighter 2\nload Career\nwait 1";

    bool Step(KilledGame& game) {
        const auto scene = game.Ask("scene");
        if (!scene || scene->empty()) return false;
        timing.AtStep(game);
        if (scene->front() == "MMA_GameScene") {
            if (!game.Ask("bot on\nuntil text \"OFFICIAL RESULT\" 600\nbot off")) return false;
            ++verdicts;
            timing.AtBoutEnd(game);
            return LeaveTheBoard(game);
        }
        const auto controls = ControlsOf(game);
        if (!controls) return false;
        const auto find = [&](std::string_view caption) -> const Control* {
            const auto found = std::ranges::find_if(*controls, [&](const Control& control) {
                return control.caption == caption || control.path.ends_with("/" + std::string(caption));
            });
            return found == controls->end() ? nullptr : &*found;
        };
        for (const char* panel : {"CLAIM", "COLLECT", "GOT IT", "CLAIM NOW!", "CONTINUE", "FREE REFILL",
                                  "OpenNowButton", "START UNLOCKING!", "LOCKER ROOM", "CAREER"})
            if (const Control* control = find(panel)) return Tap(game, *control);
        // What a player closes on his way to the bout: the coach's offers, the ad rewards. Running out of energy is
        // left to the unsticking below.
        for (const Control& control : *controls)
            if (control.caption == "LATER" ||
                (control.path.ends_with("/CloseButton") && !control.path.starts_with("noEnergyPanel/")))
                return Tap(game, control);
        if (const Control* walkOut = find("WALK OUT")) return Tap(game, *walkOut) && game.Ask("wait 3.5").has_value();

        std::vector<const Control*> bags;
        for (const Control& control : *controls)
            if (control.path.find("/Bags/BagSlot") != std::string::npos && control.caption != "WIN A BAG")
                bags.push_back(&control);
        if (!bags.empty() && std::bernoulli_distribution(0.3)(random))
            return Tap(game, *bags[std::uniform_int_distribution<std::size_t>(0, bags.size() - 1)(random)]);
        if (const Control* fight = find("FIGHT")) return Tap(game, *fight);
        // A scene on its way out takes no touches for a while.
        if (controls->size() <= 1 && ++idle < 10) return game.Ask("wait 1").has_value();
        idle = 0;
        return game.Ask(kUnstick).has_value();
    }

    /// Waits for the board's way on and takes it: CONTINUE, or in the career CELEBRATE after a win and TRY AGAIN
    /// after a loss. A board that shows none is left to the steps that follow.
    static bool LeaveTheBoard(KilledGame& game) {
        for (int poll = 0; poll < 30; ++poll) {
            const auto controls = ControlsOf(game);
            if (!controls) return false;
            for (const char* exit : {"CONTINUE", "CELEBRATE", "TRY AGAIN"})
                for (const Control& control : *controls)
                    if (control.caption == exit)
                        return game.Ask(fmt::format("wait 3\ntap \"{}\"\nwait 1", control.path)).has_value();
            if (!game.Ask("wait 1")) return false;
        }
        return true;
    }

    bool Tap(KilledGame& game, const Control& control) {
        if (!game.Ask(fmt::format("tap \"{}\"", control.path))) return false;
        if (timing.QuitsAfterATap(game)) return game.Ask("quit").has_value();
        return game.Ask("wait 1").has_value();
    }

    std::mt19937 random;
    KillTiming& timing;
    int idle = 0;
};

/// Each round reads what the last kill left, starts the game, lets the main menu download the cloud save, and checks
/// that nothing changed; then it plays until the kill.
void KillAndCheck(int kills, const std::vector<std::string>& backend) {
    const TempDir profile;
    const int seed = Setting("RINGCRAFT_KILL_SEED", 1);
    int checked = 0;
    int doubledOrLost = 0;
    int unacknowledged = 0;
    int endedByThemselves = 0;
    int verdicts = 0;
    int levelsRaised = 0;
    std::optional<int> pointsAboveStage;
    testing_support::TestGame rules;
    const engine::List<LevelReward>& rewards = LevelRewards(rules.World());
    {
        // The player answers the first start's privacy question once, as a new player does.
        KilledGame first({"--headless", "--profile", profile.Path(), "--script", "-"});
        ASSERT_TRUE(first.Ask("wait 0.3\ntap DECLINE\nwait 0.5"));
        // Quitting stores the answer, where a kill might come before the writer has.
        first.Ask("quit");
    }
    for (int kill = 0, round = 0; kill < kills; ++round) {
        const std::optional<SaveImage> image = StoredSave(profile.Path());
        const Values stored = ProgressOf(image);
        const Values expected = ProgressAtTheMenu(profile.Path(), rewards);
        levelsRaised += expected != stored;
        unacknowledged += LeftUnacknowledged(image);
        const auto number = [&](const char* key) {
            return stored.contains(key) ? ParseInt(stored.at(key)).value_or(0) : 0;
        };
        // Each career win raises the stage and pays a season point in one frame, and nothing else does either.
        const int difference = number(kSeasonPoints) - number(kCareerStage);
        if (!pointsAboveStage) pointsAboveStage = difference;
        EXPECT_EQ(difference, *pointsAboveStage) << "after kill " << kill;

        std::vector<std::string> arguments{
            "--headless", "--seed", std::to_string(round + 1), "--profile", profile.Path(), "--script", "-"};
        arguments.insert(arguments.end(), backend.begin(), backend.end());
        KilledGame game(arguments);
        KillTiming timing(seed * 100'003 + round);
        timing.AtStart(game);
        const auto reached = game.Ask(
            // The season pass, which would open itself now and then and set the points to the backend's count, is
            // kept shut.
            "set obscured CompletedTutorial 1\nset obscured BattlePassCounter -1000000\nuntil scene MovieScene 5\nwait "
            "0.1\ntouch down 1 0.5 0.5\n"
            "touch up 1 0.5 0.5\nuntil scene MainMenu 20\nwait 3");
        std::string gets;
        for (const auto& [key, value] : expected) {
            const std::size_t space = key.find(' ');
            gets += fmt::format("get {} \"{}\"\n", key.substr(0, space), key.substr(space + 1));
        }
        const auto shown = reached ? game.Ask(gets) : std::nullopt;
        if (shown) {
            ++checked;
            std::vector<std::string> differences;
            auto answer = shown->begin();
            for (const auto& [key, value] : expected) {
                if (answer == shown->end()) break;
                if (*answer != value) differences.push_back(fmt::format("{}: {} -> {}", key, value, *answer));
                ++answer;
            }
            doubledOrLost += !differences.empty();
            EXPECT_THAT(differences, testing::IsEmpty()) << "after kill " << kill;
            CareerPlayer player(round, timing);
            player.PlayUntilKilled(game);
            verdicts += player.verdicts;
        }
        const bool killed = game.Killed();
        kill += killed;
        endedByThemselves += !killed;
    }
    const Values last = ProgressOf(StoredSave(profile.Path()));
    const auto stage = last.find(kCareerStage);
    fmt::print(
        "{} kills and {} games that ended by themselves; {} checked after the main menu's downloads, {} with a channel "
        "unacknowledged, {} doubled or lost, {} with a level for the menu to raise; {} bouts to their verdict, career "
        "stage {}\n",
        kills, endedByThemselves, checked, unacknowledged, doubledOrLost, levelsRaised, verdicts,
        stage == last.end() ? "0" : stage->second);
    EXPECT_EQ(doubledOrLost, 0);
    // A player who no longer reached his bouts would leave the kills to fall on the menus alone.
    EXPECT_GE(verdicts, kills / 10);
}

/// Buys and claims at random in the fighter store and the moves screens, by their operations, tapping twice now and
/// then, until the game is killed. It counts the sales it asks for, since a sale leaves nothing in the save but Gold.
class StorePlayer {
public:
    explicit StorePlayer(unsigned seed) : random(seed) {}

    int sales = 0;

    void PlayUntilKilled(KilledGame& game) {
        while (Step(game)) {
        }
    }

private:
    bool Step(KilledGame& game) {
        switch (Pick(7)) {
            case 0:
                return game
                    .Ask(fmt::format("load Store\nwait 0.3\ncall Store_Fighter.PickSlot {}\n{}wait 0.5\n"
                                     "call Reveal:FighterPurchaseCinematic.ClaimBagReward\nwait 0.3",
                                     Pick(4), Tapped("call Store_Fighter.BuyFighter")))
                    .has_value();
            case 1: {
                // A bag bought (or the one left open by the last game) is drawn from, then claimed or sold.
                const bool sells = Pick(2) == 0;
                sales += sells;
                return game
                    .Ask(fmt::format("load Store\nwait 0.3\n{}call Store_Fighter.SelectCard 0\nwait 2.6\n{}wait 0.3",
                                     Tapped(fmt::format("call Store_Fighter.BuyBagButton {}", Pick(3))),
                                     sells ? Tapped("call Store_Fighter.SellReward")
                                           : Tapped("call Reveal:FighterPurchaseCinematic.ClaimBagReward")))
                    .has_value();
            }
            case 2:
                return game.Ask("load Career\nwait 0.5\n" + Tapped("call CustomMovesStore.PurchaseMove") + "wait 0.45")
                    .has_value();
            case 3:
                return game.Ask("load Career\nwait 0.5\n" + Tapped("call Moves_Custom.UpgradeMove") + "wait 0.45")
                    .has_value();
            case 4:
                return game
                    .Ask("load Career\nwait 0.4\ncall MedicalCenterSystem.CheckInjuryLevel\n" +
                         Tapped("call MedicalCenterSystem.HealFighter") + "wait 0.5")
                    .has_value();
            case 5:
                // The claim button hides once the slot runs, so a round claims it once, now and then with a double tap.
                if (std::exchange(claimed, true)) return game.Ask("wait 0.2").has_value();
                return game
                    .Ask("load Career\nwait 0.4\n" + Tapped("call BuffCenterSystem.ClaimPointsFromCenter 1") +
                         "wait 0.5")
                    .has_value();
            default: return game.Ask("wait 0.2").has_value();
        }
    }

    /// The command, and now and then the same again within the double-tap guard.
    std::string Tapped(const std::string& command) {
        return Pick(3) == 0 ? fmt::format("{0}\n{0}\n", command) : command + "\n";
    }

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    std::mt19937 random;
    bool claimed = false;
};

/// Rounds of store play, each killed at a random moment of real time, with the save checked after each kill: every
/// purchase, sale and claim whole or absent, and nothing paid twice.
void StoreKillAndCheck(int kills) {
    constexpr int kStartingGold = 10'000'000;
    // A fresh profile now and then, so that the store does not run out of fighters.
    constexpr int kRoundsOnAProfile = 8;
    const int seed = Setting("RINGCRAFT_KILL_SEED", 1);
    StoreLedger ledger;

    int checked = 0;
    int doubledOrLost = 0;
    int broken = 0;
    int endedByThemselves = 0;
    int withPurchases = 0;
    int healsDoubledOrLost = 0;
    int healed = 0;
    int claimsDoubledOrLost = 0;
    int claims = 0;
    std::mt19937 random(seed);
    std::optional<TempDir> profile;
    for (int kill = 0, round = 0; kill < kills; ++round) {
        const std::vector<std::string> flags{"--headless", "--backend", "off",      "--seed", std::to_string(round + 1),
                                             "--profile",  "",          "--script", "-"};
        if (round % kRoundsOnAProfile == 0) {
            profile.emplace();
            std::vector<std::string> first = flags;
            first[6] = profile->Path();
            KilledGame settingUp(first);
            ASSERT_TRUE(
                settingUp.Ask(FirstStartToTheMenu(fmt::format("set obscured Gold {}\nwait 0.1", kStartingGold))));
            settingUp.Ask("quit");
        }
        std::vector<std::string> arguments = flags;
        arguments[6] = profile->Path();
        // Each round finds the career fighter injured, with packs to heal him.
        StoreLedger::Injure(profile->Path(), 100);
        StoreLedger::ReadyBuffSlot(profile->Path());
        const Holdings before = ledger.Read(profile->Path());
        StorePlayer player(seed * 100'003 + round);
        {
            KilledGame game(arguments);
            game.KillAfter(std::chrono::milliseconds(std::uniform_int_distribution(100, 3000)(random)));
            player.PlayUntilKilled(game);
            const bool killed = game.Killed();
            kill += killed;
            endedByThemselves += !killed;
        }
        const Holdings after = ledger.Read(profile->Path());
        ++checked;
        withPurchases += after.gold != before.gold;
        broken += !after.broken.empty();
        EXPECT_THAT(after.broken, testing::IsEmpty()) << "after round " << round;
        const bool healsAddUp = StoreLedger::HealsAddUp(before, after);
        healsDoubledOrLost += !healsAddUp;
        healed += static_cast<int>(before.injured.size() - after.injured.size());
        EXPECT_TRUE(healsAddUp) << "after round " << round << ": packs " << before.medicalPacks << " -> "
                                << after.medicalPacks << ", injured " << before.injured.size() << " -> "
                                << after.injured.size();
        const bool claimAddsUp = StoreLedger::ClaimAddsUp(before, after);
        claimsDoubledOrLost += !claimAddsUp;
        claims += after.buffSlotRunning;
        EXPECT_TRUE(claimAddsUp) << "after round " << round << ": buffs " << before.buffs << " -> " << after.buffs
                                 << ", slot running " << after.buffSlotRunning;
        const bool addsUp = ledger.AddsUp(before, after, player.sales);
        doubledOrLost += !addsUp;
        EXPECT_TRUE(addsUp) << "after round " << round << ": Gold " << before.gold << " -> " << after.gold
                            << ", moves worth " << before.movesWorth << " -> " << after.movesWorth << ", fighters "
                            << before.fighters.size() << " -> " << after.fighters.size() << " (joined "
                            << ledger.Joined(before, after) << "), bag " << before.pendingBag.has_value() << " -> "
                            << after.pendingBag.has_value() << ", sales asked " << player.sales;
    }
    fmt::print(
        "{} kills and {} games that ended by themselves; {} saves checked, {} of them with Gold spent since the last, "
        "{} doubled or lost, {} with a purchase half made; {} heals stored, {} with packs and injuries apart; {} buff "
        "claims stored, {} with the yield and the "
        "period apart\n",
        kills, endedByThemselves, checked, withPurchases, doubledOrLost, broken, healed, healsDoubledOrLost, claims,
        claimsDoubledOrLost);
    EXPECT_EQ(doubledOrLost, 0);
    EXPECT_EQ(healsDoubledOrLost, 0);
    EXPECT_EQ(claimsDoubledOrLost, 0);
}

TEST(StoreKill, DISABLED_EachPurchaseSaleAndClaimIsWholeOrAbsent) {
    StoreKillAndCheck(Setting("RINGCRAFT_KILLS", 300));
}

TEST(CloudKill, DISABLED_NothingIsDoubledOrLostWithTheBuiltInBackend) {
    KillAndCheck(Setting("RINGCRAFT_KILLS", 500), {});
}

TEST(CloudKill, DISABLED_NothingIsDoubledOrLostWithAServer) {
    const TempDir data;
    Process server("ringcraft-server", {"--listen", "127.0.0.1:0", "--data", data.Path()});
    const std::string greeting = server.ReadLine();
    KillAndCheck(Setting("RINGCRAFT_KILLS", 100), {"--backend", greeting.substr(greeting.find("http"))});
}

}  // namespace
}  // namespace game
