#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/multiplayer/online_outbox.h"
#include "game/results/missions.h"
#include "game/results/settlement.h"
#include "game/services/games_service.h"
#include "server/online_store.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

/// A signed-in player on a profile of his own, in the online hub.
class Device {
public:
    Device(const std::string& backend, const std::string& player)
        : game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: {}", std::hash<std::string>{}(player), player));
        game.Service<GamesService>().SignIn();
        // The menu makes the online fighter.
        game.Load("MainMenu");
        game.Wait(1);
    }

    void EnterHub() {
        game.Load("Multiplayer");
        Play(3);
    }
    /// The disk is written on a beat of real time, which the game's frames outrun: each tenth of a second of play
    /// waits for the disk here, as it would have had the time.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += 0.1f) {
            game.Wait(0.1f);
            game.Service<Storage>().Flush();
        }
    }
    void Register(const std::string& name) {
        game.Do(
            fmt::format("field UserNameField:InputField.text \"{}\"\ncall "
                        "RegistrationWindow:MultiplayerUsernameCreator.CheckInfo false",
                        name));
        Play(4);
    }
    std::string Get(const std::string& what) { return std::string(engine::Trim(game.Do("get " + what))); }
    std::string Shown(const std::string& path) {
        return std::string(engine::Trim(game.Do("field " + path + ":Text.text")));
    }

    /// Settles an online bout as the fight's ending does, after the search that drew its id.
    void SettleBout(bool won) {
        StartOnlineBoutId(game.Service<Storage>());
        const std::vector<MissionPrefab> missions;
        game::SettleBout(
            game.Service<Storage>(), {game.Service<engine::Resources>(), missions},
            {.mode = GameMode::Multiplayer, .player1Won = won, .player1 = {.name = "My_Multiplayer_Fighter"}});
        game.Step(2);
    }

    TempDir profile;
    TestGame game;
};

class OnlineHub : public testing::Test {
protected:
    void StopServer() { backend.reset(); }
    void StartServer() {
        backend.emplace(
            server::ServerOptions{.port = std::stoi(address.substr(address.rfind(':') + 1)), .data = data.Path()});
    }

    TempDir data;
    std::optional<server::Server> backend{server::ServerOptions{.data = data.Path()}};
    std::string address = backend->Address();
};

TEST_F(OnlineHub, ARegisteredAccountSignsInOnAnotherDeviceWithTheBackendsBalances) {
    Device first(address, "ann");
    first.EnterHub();
    EXPECT_TRUE(first.game.Find("Registration").Active());
    first.Register("A n n");
    // The hub came back with the account, paid the welcome and has the backend's points for it.
    EXPECT_EQ(first.Get("obscured !MP_USERNAME"), "Ann");
    EXPECT_EQ(first.Shown("OnlinePoints/Value"), std::to_string(server::kOnlineDivisions[0].abilityPoints));
    EXPECT_EQ(first.Shown("DivisionName"), "Rookie");

    Device second(address, "ann");
    second.EnterHub();
    second.game.Do("call RegistrationWindow:MultiplayerUsernameCreator.CheckInfo true");
    second.Play(5);
    EXPECT_EQ(second.Get("obscured !MP_USERNAME"), "Ann");
    EXPECT_EQ(second.Get("obscured !MP_KEY"), first.Get("obscured !MP_KEY"));
    // The welcome of the second device pays its Gold there, and no more online points.
    EXPECT_EQ(second.Shown("OnlinePoints/Value"), std::to_string(server::kOnlineDivisions[0].abilityPoints));

    Device other(address, "bob");
    other.EnterHub();
    other.Register("Ann");
    EXPECT_THAT(other.Shown("MessagePanel/Window/Message"), testing::HasSubstr("already taken"));
    EXPECT_EQ(other.Get("obscured !MP_KEY"), "absent");
}

TEST_F(OnlineHub, ABoutsResultWaitsForTheBackendAndCountsOnce) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    device.SettleBout(true);
    ASSERT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 1u);

    // The backend is down for the next visit: the result stays, the hub says so once it has tried thrice.
    StopServer();
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 1u);

    // The game is closed and opened again; the backend is back.
    device.game.Restart();
    StartServer();
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("Wins/Value"), "1");
    EXPECT_EQ(device.Get("obscured Multiplayer_Experience"), std::to_string(server::kOnlineStages[0].experience));

    // An answer that was lost makes the device send the same post again: the backend counts it once.
    device.SettleBout(false);
    const engine::SaveFile outbox = device.game.Service<Storage>().Saves().File(kOnlineOutboxFile);
    const std::vector<std::string> tags = outbox.Tags();
    ASSERT_EQ(tags.size(), 1u);
    outbox.Set<std::string>("999999999", outbox.Get<std::string>(tags[0]));
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("Losses/Value"), "1");
    EXPECT_EQ(device.Shown("Bouts/Value"), "2");
}

TEST_F(OnlineHub, BoughtPointsOutliveASyncThatCameBeforeTheBackendHadThem) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    const int welcome = server::kOnlineDivisions[0].abilityPoints;
    device.game.Do("set obscured Gold 2500");
    StopServer();
    device.game.Do("call MultiplayerScripts:MultiplayerOnlineStats.Fake_Buy_Points 100");
    device.Play(1);
    EXPECT_EQ(device.Get("obscured Gold"), "500");
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(welcome + 100));
    // Too little Gold buys nothing.
    device.game.Do("call MultiplayerScripts:MultiplayerOnlineStats.Fake_Buy_Points 100");
    EXPECT_EQ(device.Get("obscured Gold"), "500");

    device.game.Restart();
    StartServer();
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(welcome + 100));
}

TEST_F(OnlineHub, AWonBeltIsTheFightersAndTheBackendPaysItFromItsTableOnce) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    const server::OnlineBelt& belt = server::kOnlineBelts[0];
    const std::string id = device.Get("obscured !MP_USERID");
    const std::string key = device.Get("obscured !MP_KEY");
    ASSERT_EQ(testing_support::PostTo(address, server::kOnlineFighterUploadPath,
                                      engine::Form{{server::kOnlineUserIdField, id},
                                                   {server::kOnlineKeyField, key},
                                                   {server::kOnlineFighterField, R"({"My_Multiplayer_Fighter":{}})"},
                                                   {"mp_reputation", std::to_string(belt.requiredReputation)},
                                                   {"mp_ability_points", "0"}})
                  .status,
              200);
    device.EnterHub();
    EXPECT_EQ(device.Shown("Belt0/Status"), "CHALLENGE");
    EXPECT_EQ(device.Shown("Belt1/Status"), "LOCKED");

    device.game.Do("call MultiplayerScripts:MultiplayerBeltFightSystem.Start_BeltFight_Multiplayer 0");
    device.Play(1);
    EXPECT_EQ(device.Get("obscured Map"), belt.location);
    device.SettleBout(true);
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("Belt0/Status"), "OWNED");
    // The backend's reputation: the threshold, the belt's own, and nothing for the bout of a belt.
    EXPECT_EQ(device.Shown("Reputation/Value"), std::to_string(belt.requiredReputation + belt.reputation));
}

TEST_F(OnlineHub, APromotionWonInBoutsIsClaimedAtTheHubAndTheBackendPaysItsPointsOnce) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    const server::OnlineDivision& first = server::kOnlineDivisions[0];
    const server::OnlineDivision& second = server::kOnlineDivisions[1];
    for (int bout = 0; bout < first.stepsRequired; ++bout) device.SettleBout(true);
    // As the ending of the last bout leaves it.
    device.game.Do(
        fmt::format("set obscured Multiplayer_Division_CurrentStep {}\n"
                    "set obscured Multiplayer_Division_Change \"PROMOTION\"",
                    first.stepsRequired));
    device.EnterHub();
    EXPECT_TRUE(device.game.Find("Promoted").Active());
    EXPECT_EQ(device.Shown("PromotedName"), second.name);
    const int gold = std::stoi(device.Get("obscured Gold"));
    device.game.Do("call MultiplayerScripts:DivisionSystem.ClaimPromotionRewards");
    device.Play(3);
    EXPECT_EQ(device.Shown("DivisionName"), second.name);
    EXPECT_EQ(device.Shown("DivisionProgress"), fmt::format("0/{}", second.stepsRequired));
    EXPECT_EQ(std::stoi(device.Get("obscured Gold")), gold + second.gold);
    const int points = first.abilityPoints + first.stepsRequired * server::kOnlineStages[0].abilityPoints;
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + second.abilityPoints));

    // A second claim, as after a reinstall, pays the backend's points no more.
    device.game.Do("call MultiplayerScripts:DivisionSystem.ClaimPromotionRewards");
    device.Play(3);
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + second.abilityPoints));
}

TEST_F(OnlineHub, TheOnlineFightersScreensLeaveOnlyOnceTheBackendHasWhatTheyChanged) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    const std::string fat = "saves My_Multiplayer_Fighter.txt?tag=Fat";
    const std::string power = "saves My_Multiplayer_Fighter.txt?tag=Power";
    const auto backendsFighter = [&] {
        const engine::HttpReply reply =
            testing_support::PostTo(address, server::kOnlineProfilePath,
                                    engine::Form{{server::kOnlineUserIdField, device.Get("obscured !MP_USERID")},
                                                 {server::kOnlineKeyField, device.Get("obscured !MP_KEY")}});
        return reply.body;
    };

    device.Play(2);
    device.game.Do("tap Welcome/Window/CloseButton");
    // A new player's first change: his file still lacks tags that the template fills in.
    device.game.Do("tap CUSTOMIZE");
    device.Play(1);
    ASSERT_EQ(std::string(engine::Trim(device.game.Do("scene"))), "MultiplayerCustomization");
    device.game.Do("field FatSlider:Slider.value 70\ncall Customize:Customize_Body.ChangeMorph 2");
    StopServer();
    device.game.Do("tap BackButton");
    device.Play(1);
    // The backend did not take it: the player stays, and is told.
    EXPECT_EQ(std::string(engine::Trim(device.game.Do("scene"))), "MultiplayerCustomization");
    EXPECT_TRUE(device.game.Find("UploadFailed").Active());
    StartServer();
    device.game.Do("tap UploadFailed/Window/CloseButton\ntap BackButton");
    device.Play(3);
    ASSERT_EQ(std::string(engine::Trim(device.game.Do("scene"))), "Multiplayer");
    EXPECT_EQ(device.Get(fat), "70");
    EXPECT_THAT(backendsFighter(), testing::HasSubstr(R"("Fat":70)"));

    // Points spent on the online training screen are the backend's too once it is left.
    const int points = std::stoi(device.Get("obscured MultiplayerAbillityPoints"));
    device.Play(2);
    device.game.Do("tap TRAINING");
    device.Play(1);
    ASSERT_EQ(std::string(engine::Trim(device.game.Do("scene"))), "MovesMultiplayer");
    const float before = std::stof(device.Get(power));
    device.game.Do("tap AddPower");
    device.game.Do("tap BackButton");
    device.Play(3);
    ASSERT_EQ(std::string(engine::Trim(device.game.Do("scene"))), "Multiplayer");
    EXPECT_GT(std::stof(device.Get(power)), before);
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points - 1));
}

TEST_F(OnlineHub, ARenameIsStoredOnlyOnceTheBackendHasTakenIt) {
    Device bob(address, "bob");
    bob.EnterHub();
    bob.Register("Bob");
    bob.game.Do(
        "field NewEmail:InputField.text \"bob@example.com\"\ncall MultiplayerScripts:MultiplayerRename.ChangeEmail");
    bob.Play(3);
    Device ann(address, "ann");
    ann.EnterHub();
    ann.Register("Ann");
    ann.Play(3);
    const auto rename = [&](const std::string& field, const std::string& text, const std::string& operation) {
        ann.game.Do(fmt::format("field {}:InputField.text \"{}\"\ncall MultiplayerScripts:MultiplayerRename.{}", field,
                                text, operation));
        ann.Play(4);
        const std::string shown = ann.Shown("MessagePanel/Window/Message");
        ann.game.Do("field MessagePanel/Window/Message:Text.text \"-\"");
        return shown;
    };

    EXPECT_THAT(rename("NewUserName", "Bob", "ChangeUsername"), testing::HasSubstr("already taken"));
    EXPECT_THAT(rename("NewUserName", "A nn", "ChangeUsername"), testing::HasSubstr("identical"));
    EXPECT_THAT(rename("NewEmail", "bob@example.com", "ChangeEmail"), testing::HasSubstr("already exists"));
    EXPECT_THAT(rename("NewEmail", "bob.example.com", "ChangeEmail"), testing::HasSubstr("Incorrect format"));
    StopServer();
    EXPECT_THAT(rename("NewUserName", "Annie", "ChangeUsername"), testing::HasSubstr("went wrong"));
    EXPECT_EQ(ann.Get("obscured !MP_USERNAME"), "Ann");
    StartServer();

    EXPECT_THAT(rename("NewUserName", "Ann ie", "ChangeUsername"), testing::HasSubstr("successfully"));
    EXPECT_EQ(ann.Get("obscured !MP_USERNAME"), "Annie");
    EXPECT_EQ(ann.Shown("UserName"), "Annie");
    ann.game.Do("field NewFighterName:InputField.text \"Kid\"");
    EXPECT_THAT(rename("NewFighterSurname", "Thunder", "ChangeFighterName"), testing::HasSubstr("successfully"));
    EXPECT_EQ(ann.Get("saves My_Multiplayer_Fighter.txt?tag=Surname"), "Thunder");
    // The next sync brings the backend's copy, which has both.
    ann.EnterHub();
    EXPECT_EQ(ann.Shown("UserName"), "Annie");
    EXPECT_EQ(ann.Get("saves My_Multiplayer_Fighter.txt?tag=ShownName"), "Kid");
}

TEST_F(OnlineHub, AnAccountBannedOnTheBackendIsTakenBackToTheMenuAtItsNextSync) {
    Device ann(address, "ann");
    ann.EnterHub();
    ann.Register("Ann");
    {
        const std::unique_ptr<server::OnlineStore> store = server::OpenOnlineStore("", data.Path());
        const std::unique_ptr<server::OnlineTransaction> ban = store->Begin(server::OnlineStore::Access::Write);
        ban->Run("UPDATE online_accounts SET banned = 1");
        ban->Commit();
    }
    ann.game.Load("Multiplayer");
    EXPECT_TRUE(
        ann.game.WaitUntil([&] { return ann.Shown("MessagePanel/Window/Message") == server::kOnlineBanned; }, 10));
    EXPECT_TRUE(ann.game.WaitUntil([&] { return ann.game.World().SceneName() == "MainMenu"; }, 5));
}

TEST_F(OnlineHub, LadderRewardsPayTheirGoldAndCashOnceWhicheverScreenAsks) {
    Device device(address, "ann");
    device.EnterHub();
    device.Register("Ann");
    device.Play(3);
    const int gold = std::stoi(device.Get("obscured Gold"));
    const int points = std::stoi(device.Get("obscured MultiplayerAbillityPoints"));
    {
        const std::unique_ptr<server::OnlineStore> store = server::OpenOnlineStore("", data.Path());
        const std::unique_ptr<server::OnlineTransaction> write = store->Begin(server::OnlineStore::Access::Write);
        const std::int64_t account = std::stoll(device.Get("obscured !MP_USERID"));
        // A daily reward, and a row of a ladder that does not exist, which pays nothing.
        for (const std::string ladder : {"d", "x"})
            write->Run(
                "INSERT INTO online_won_rewards (account, ladder, position, gold, cash, ability_points,"
                " reputation) VALUES (?, ?, 1, 50, 300, 40, 25)",
                {account, ladder});
        write->Commit();
    }
    device.game.Do("call MultiplayerScripts:LadderRewardsCheck.CheckForRewards true");
    device.Play(3);
    EXPECT_TRUE(device.game.Find("LadderRewards").Active());
    EXPECT_EQ(device.Shown("DailyRow/Amounts"), "50 / 300 / 40 / 25");
    EXPECT_EQ(device.Shown("WeeklyRow/Amounts"), "-");
    EXPECT_EQ(device.Get("obscured Gold"), std::to_string(gold + 50));

    // The backend credits a reward's points and reputation as its ladder closes (this row was written past that),
    // so the game adds none of its own: a sync would otherwise count them twice.
    device.EnterHub();
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points));
    EXPECT_EQ(device.Shown("Reputation/Value"), "0");
    // Told once: the next check finds nothing and pays nothing.
    const std::string goldBefore = device.Get("obscured Gold");
    device.game.Do("call MultiplayerScripts:LadderRewardsCheck.CheckForRewards true");
    device.Play(3);
    EXPECT_THAT(device.Shown("MessagePanel/Window/Message"), testing::HasSubstr("No Rewards"));
    EXPECT_EQ(device.Get("obscured Gold"), goldBefore);
}

TEST_F(OnlineHub, EnergyRefillsWhileTheHubIsOpenAndForTheTimeAway) {
    Device device(address, "ann");
    device.game.Do("set obscured Multiplayer_FightEnergy 2");
    device.EnterHub();
    EXPECT_EQ(device.Shown("EnergyValue"), "2/5");
    device.game.Wait(601);
    EXPECT_EQ(device.Shown("EnergyValue"), "3/5");
    // Two whole periods away bring two more, and no more than the most however long the player stays away.
    device.game.Restart(1200);
    device.EnterHub();
    EXPECT_EQ(device.Shown("EnergyValue"), "5/5");
    device.game.Do("set obscured Multiplayer_FightEnergy 4");
    device.game.Restart(100000);
    device.EnterHub();
    EXPECT_EQ(device.Shown("EnergyValue"), "5/5");
}

}  // namespace
}  // namespace game
