#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/database/file_faults.h"
#include "engine/json/json.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fight/name_plate.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/moves/fighting_styles.h"
#include "game/multiplayer/divisions.h"
#include "game/multiplayer/online_outbox.h"
#include "game/results/missions.h"
#include "game/results/settlement.h"
#include "game/services/games_service.h"
#include "game/versus/online_versus.h"
#include "server/online_store.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

constexpr const char* kWelcomeAmounts = "Welcome/Window/Content/WelcomeBody/WelcomeAmounts";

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
    /// Opens the hub for the first time and registers there.
    void SignUp(const std::string& name) {
        EnterHub();
        Register(name);
    }
    /// Signs up, lets the first sync settle and closes the welcome over the hub, as a new online player does.
    void SignUpAndSettle(const std::string& name, float seconds = 2) {
        SignUp(name);
        Play(seconds);
        game.Do("tap Welcome/Window/CloseButton");
    }
    void Register(const std::string& name) {
        game.Do(
            fmt::format("field UserNameField:InputField.text \"{}\"\ncall "
                        "RegistrationWindow:MultiplayerUsernameCreator.CheckInfo false",
                        name));
        Play(4);
    }
    std::string Get(const std::string& what) { return std::string(engine::Trim(game.Do("get " + what))); }
    bool In(const std::string& scene) { return engine::Trim(game.Do("scene")) == scene; }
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

    /// The ladder's rungs from the top: each division's name and steps, and a star on the one marked as the player's.
    std::vector<std::string> Ladder() {
        std::vector<std::string> rungs;
        for (const engine::Object* rung : game.Find("Ladder").Children()) {
            if (!rung->ActiveSelf()) continue;
            rungs.push_back(fmt::format("{} {}{}", rung->Find("Name")->Get<engine::Text>()->Shown(),
                                        rung->Find("Steps")->Get<engine::Text>()->Shown(),
                                        rung->Find("Current")->ActiveSelf() ? " *" : ""));
        }
        return rungs;
    }
    std::string ShownFormat(const std::string& path) { return game.Get<engine::Text>(path).Shown(); }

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

TEST_F(OnlineHub, APlayerWhoWantsNoAccountYetGoesBackToTheMenu) {
    Device player(address, "cal");
    player.EnterHub();
    ASSERT_TRUE(player.game.Find("Registration").Active());
    player.game.Do("key escape");
    player.Play(3);
    EXPECT_EQ(player.game.Do("scene"), "MainMenu");
    EXPECT_EQ(player.Get("obscured !MP_KEY"), "absent");
}

TEST_F(OnlineHub, ARegisteredAccountSignsInOnAnotherDeviceWithTheBackendsBalances) {
    Device first(address, "ann");
    first.EnterHub();
    EXPECT_TRUE(first.game.Find("Registration").Active());
    first.Register("A n n");
    // The hub came back with the account, paid the welcome and has the backend's points for it.
    EXPECT_EQ(first.Get("obscured !MP_USERNAME"), "Ann");
    EXPECT_EQ(first.Shown("OnlinePoints/Value"), std::to_string(server::kOnlineDivisions[0].abilityPoints));
    EXPECT_EQ(first.Shown("DivisionName"), "Rookie");
    // The backend has the new account's fighter from the first sync, for the boards and the clubs to show.
    const engine::Json kept = *engine::ParseJson(
        testing_support::PostTo(address, server::kOnlineProfilePath,
                                engine::Form{{server::kOnlineUserIdField, first.Get("obscured !MP_USERID")},
                                             {server::kOnlineKeyField, first.Get("obscured !MP_KEY")}})
            .body);
    EXPECT_GT(kept["fighter_data"][server::kOnlineFighterName].value("Power", 0.0), 0.0);
    first.game.Do(
        "set saves \"My_Multiplayer_Fighter.txt?tag=Power\" 555\n"
        "call MultiplayerScripts:MultiplayerOnlineStats.UpdateMP_Data_ToDB");
    first.Play(2);
    ASSERT_EQ(testing_support::PostTo(address, server::kClubCreatePath,
                                      engine::Form{{server::kOnlineUserIdField, first.Get("obscured !MP_USERID")},
                                                   {server::kOnlineKeyField, first.Get("obscured !MP_KEY")},
                                                   {"club_name", "Night Owls"},
                                                   {"country", "CORVANE"},
                                                   {"logo", "Starter1"},
                                                   {"avatar", "Avatar2"},
                                                   {"join_rule", "0"}})
                  .status,
              200);

    Device second(address, "ann");
    second.EnterHub();
    second.game.Do("call RegistrationWindow:MultiplayerUsernameCreator.CheckInfo true");
    second.Play(5);
    EXPECT_EQ(second.Get("obscured !MP_USERNAME"), "Ann");
    EXPECT_EQ(second.Get("obscured !MP_KEY"), first.Get("obscured !MP_KEY"));
    // The hub shows the online fighter that the backend keeps, at his strength.
    const FighterStats fighter = LoadOwnFighter(second.game.World(), "My_Multiplayer_Fighter");
    EXPECT_EQ(fighter.Power, 555);
    EXPECT_TRUE(second.game.Get<FighterStand>("OnlineFighter/Showcase/Stage/Stand").Model());
    EXPECT_EQ(second.Shown("OnlineFighterStrength/Total"), std::to_string(std::lround(fighter.Total())));
    // The welcome of the second device pays its Gold there, and no more online points, and says so.
    EXPECT_EQ(second.Shown("OnlinePoints/Value"), std::to_string(server::kOnlineDivisions[0].abilityPoints));
    const server::OnlineDivision& welcome = server::kOnlineDivisions[0];
    EXPECT_EQ(first.Shown(kWelcomeAmounts),
              fmt::format("{} / {} / {}", welcome.abilityPoints, welcome.gold, welcome.cash));
    EXPECT_EQ(second.Shown(kWelcomeAmounts), fmt::format("0 / {} / {}", welcome.gold, welcome.cash));
    // The club that the account owns, made on the first device, is the hub's on this one too.
    EXPECT_EQ(second.Shown("ClubNameOnHub"), "Night Owls");

    Device other(address, "bob");
    other.SignUp("Al");
    EXPECT_EQ(other.Shown("MessagePanel/Window/Message"), "Username must have at least 3 characters.");
    other.Register("Ann");
    EXPECT_THAT(other.Shown("MessagePanel/Window/Message"), testing::HasSubstr("already taken"));
    EXPECT_EQ(other.Get("obscured !MP_KEY"), "absent");
}

TEST_F(OnlineHub, TheDivisionDisplayRedrawsFromTheStepsThatTheSyncStoresAndOpensTheLadder) {
    Device device(address, "ann");
    // The badges come from the look's list of the divisions, which must name the ladder's own, with its steps.
    const engine::List<Division> looks = LoadDivisions(device.game.Service<engine::Resources>());
    ASSERT_EQ(looks.Count(), static_cast<int>(server::kOnlineDivisions.size()));
    for (int i = 0; i < looks.Count(); ++i) {
        EXPECT_EQ(looks[i].divisionName, server::kOnlineDivisions[static_cast<std::size_t>(i)].name);
        EXPECT_EQ(looks[i].stepsRequired, server::kOnlineDivisions[static_cast<std::size_t>(i)].stepsRequired);
    }
    device.SignUp("Ann");
    // The welcome is acknowledged with its own button, not only with the cross.
    device.game.Do("tap OK");
    device.Play(1);
    EXPECT_FALSE(device.game.Find("Welcome").Active());
    EXPECT_EQ(device.Shown("DivisionProgress"), "0/3");
    EXPECT_FLOAT_EQ(device.game.Get<engine::Image>("DivisionBar/Fill").fill, 0.0f);

    // The backend counts two won bouts; the device does not, and the visit's sync brings the backend's step.
    for (int bout = 0; bout < 2; ++bout) device.SettleBout(true);
    EXPECT_EQ(device.Get("obscured Multiplayer_Division_CurrentStep"), "0");
    device.EnterHub();
    EXPECT_EQ(device.Get("obscured Multiplayer_Division_CurrentStep"), "2");
    EXPECT_EQ(device.Shown("DivisionProgress"), "2/3");
    EXPECT_FLOAT_EQ(device.game.Get<engine::Image>("DivisionBar/Fill").fill, 2.0f / 3.0f);

    device.game.Do("tap BoutReward/Window/CloseButton\ntap DivisionCard");
    ASSERT_TRUE(device.game.Find("DivisionsPanel").Active());
    EXPECT_EQ(device.ShownFormat("CurrentDivisionName"), "Rookie");
    EXPECT_EQ(device.ShownFormat("CurrentDivisionProgress"), "2/3");
    EXPECT_EQ(device.ShownFormat("CurrentDivisionSteps"), "3 steps");
    EXPECT_EQ(device.game.Get<engine::Icon>("CurrentDivisionLogo").icon.name, looks[0].icon);
    std::vector<std::string> expected;
    for (int i = looks.Count() - 1; i >= 0; --i)
        expected.push_back(
            fmt::format("{} {} steps{}", looks[i].divisionName, looks[i].stepsRequired, i == 0 ? " *" : ""));
    EXPECT_EQ(device.Ladder(), expected);
    device.game.Do("tap DivisionsPanel/Window/CloseButton");
    EXPECT_FALSE(device.game.Find("DivisionsPanel").Active());

    // A promotion claimed while the backend is away shows the new division at once, not at the next sync.
    StopServer();
    device.game.Do(
        "set obscured Multiplayer_Division_CurrentStep 3\nset obscured Multiplayer_Division_Change \"PROMOTION\"");
    device.EnterHub();
    device.game.Do("tap CLAIM");
    device.Play(1);
    EXPECT_EQ(device.Shown("DivisionName"), "Amateur");
    EXPECT_EQ(device.Shown("DivisionProgress"), "0/4");
    EXPECT_EQ(device.game.Get<engine::Icon>("DivisionLogo").icon.name, looks[1].icon);
}

TEST_F(OnlineHub, ABoutsResultWaitsForTheBackendAndCountsOnce) {
    Device device(address, "ann");
    device.SignUp("Ann");
    device.SettleBout(true);
    ASSERT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 1u);

    // The backend is down for the next visit: the result stays, the hub says so once it has tried thrice. It shows
    // what the bout paid, once.
    StopServer();
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 1u);
    EXPECT_TRUE(device.game.Find("BoutReward").Active());
    EXPECT_EQ(device.Shown("BoutReward/Window/Content/BoutRewardBody/BoutGold/Value"),
              std::to_string(server::kOnlineStages[0].gold));

    // The game is closed and opened again; the backend is back.
    device.game.Restart();
    StartServer();
    device.EnterHub();
    EXPECT_FALSE(device.game.Find("BoutReward").Active());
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
    EXPECT_FALSE(device.game.Find("BoutReward").Active()) << "a lost bout shows nothing";
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("Losses/Value"), "1");
    EXPECT_EQ(device.Shown("Bouts/Value"), "2");
}

TEST_F(OnlineHub, BoughtPointsOutliveASyncThatCameBeforeTheBackendHadThem) {
    Device device(address, "ann");
    device.SignUp("Ann");
    const int welcome = server::kOnlineDivisions[0].abilityPoints;
    device.game.Do("set obscured Gold 2500");
    StopServer();
    device.game.Do("call MultiplayerScripts:MultiplayerOnlineStats.Fake_Buy_Points 100");
    device.Play(1);
    EXPECT_EQ(device.Get("obscured Gold"), "500");
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(welcome + 100));
    // Too little Gold buys nothing, and offers more.
    device.game.Do("call MultiplayerScripts:MultiplayerOnlineStats.Fake_Buy_Points 100\nwait 0.5");
    EXPECT_EQ(device.Get("obscured Gold"), "500");
    EXPECT_TRUE(device.game.Find("miniGoldShop").Active());

    device.game.Restart();
    StartServer();
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(welcome + 100));
}

TEST_F(OnlineHub, AWonBeltIsTheFightersAndTheBackendPaysItFromItsTableOnce) {
    Device device(address, "ann");
    device.SignUp("Ann");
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
    // Only a belt that can be challenged offers its button.
    EXPECT_TRUE(device.game.Find("Belt0/Challenge/Button").ActiveSelf());
    EXPECT_FALSE(device.game.Find("Belt1/Challenge/Button").ActiveSelf());

    device.game.Do("call MultiplayerScripts:MultiplayerBeltFightSystem.Start_BeltFight_Multiplayer 0");
    device.Play(1);
    EXPECT_EQ(device.Get("obscured Map"), belt.location);
    device.SettleBout(true);
    // The celebration shows the online fighter in the belt, and what the table pays for it.
    device.game.Do("set obscured Player1 \"My_Multiplayer_Fighter\"");
    device.game.Load("Celebration ONLINE");
    device.Play(1);
    EXPECT_EQ(device.Shown("BeltTitle"), belt.name);
    // The champion's card announces the account, as the versus screen and the bout did.
    EXPECT_EQ(device.Shown("Player1Card/NameBlock/Surname"), "Ann");
    EXPECT_THAT(device.game.Get<engine::Image>("Player1Card/NameBlock/Flag").picture->Name(),
                testing::HasSubstr("CORVANE"));
    EXPECT_EQ(device.Shown("CashReward/Amount"), std::to_string(belt.cash));
    EXPECT_EQ(device.Shown("PointsReward/Amount"), std::to_string(belt.abilityPoints));
    const engine::Object& worn = *device.game.Get<FighterStand>("Player1GO").Model()->Find("Belt MP");
    EXPECT_TRUE(worn.Active());
    EXPECT_EQ(worn.Get<engine::MeshRenderer>()->OwnMaterial().albedo->Name(), "Belt Bronze");
    device.game.Do("tap CONTINUE");
    EXPECT_TRUE(device.game.WaitUntil([&] { return device.In("Multiplayer"); }, 5));
    device.EnterHub();
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
    EXPECT_EQ(device.Shown("Belt0/Status"), "OWNED");
    EXPECT_FALSE(device.game.Find("Belt0/Challenge/Button").ActiveSelf());
    // The backend's reputation: the threshold, the belt's own, and nothing for the bout of a belt.
    EXPECT_EQ(device.Shown("Reputation/Value"), std::to_string(belt.requiredReputation + belt.reputation));
}

TEST_F(OnlineHub, APromotionWonInBoutsIsClaimedAtTheHubAndTheBackendPaysItsPointsOnce) {
    Device device(address, "ann");
    device.SignUp("Ann");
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
    // The ceremony: the online fighter with his arms up, and nothing over the claim.
    const Handle<engine::Object> celebrating = device.game.Get<FighterStand>("PromotionShowcase").Model();
    ASSERT_TRUE(celebrating);
    EXPECT_TRUE(device.game.Find("PromotionLights").Active());
    EXPECT_THAT(std::string(celebrating->Get<engine::Animator>()->StateName()), testing::AnyOf("Promotion", "Pump"));
    const int gold = std::stoi(device.Get("obscured Gold"));
    device.game.Do("tap CLAIM");
    device.Play(3);
    EXPECT_EQ(device.Shown("DivisionName"), second.name);
    EXPECT_EQ(device.Shown("DivisionProgress"), fmt::format("0/{}", second.stepsRequired));
    EXPECT_EQ(device.ShownFormat("CurrentDivisionName"), second.name);
    EXPECT_THAT(device.Ladder(), testing::Contains(fmt::format("{} {} steps *", second.name, second.stepsRequired)));
    EXPECT_EQ(std::stoi(device.Get("obscured Gold")), gold + second.gold);
    const int points = first.abilityPoints + first.stepsRequired * server::kOnlineStages[0].abilityPoints;
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + second.abilityPoints));
    const auto paid = [&] {
        return device.Shown("DivisionReward/Window/Content/DivisionRewardBody/DivisionRewardAmounts");
    };
    EXPECT_TRUE(device.game.Find("DivisionReward").Active());
    EXPECT_EQ(paid(), fmt::format("{} / {} / {}", second.abilityPoints, second.gold, second.cash));

    // A second claim, as after a reinstall, pays the backend's points no more, and only the compensation.
    device.game.Do("key escape\ncall MultiplayerScripts:DivisionSystem.ClaimPromotionRewards");
    device.Play(3);
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + second.abilityPoints));
    EXPECT_EQ(paid(), fmt::format("0 / 0 / {}", second.compensation));

    // A relegation has a ceremony of its own.
    device.game.Do("set obscured Multiplayer_Division_Change \"RELEGATION\"");
    device.EnterHub();
    EXPECT_TRUE(device.game.Find("Relegated").Active());
    EXPECT_EQ(device.Shown("RelegatedName"), first.name);
    device.Play(1);
    EXPECT_EQ(device.game.Get<FighterStand>("RelegationShowcase").Model()->Get<engine::Animator>()->StateName(),
              "Relegation");
    EXPECT_FALSE(device.game.Find("PromotionLights").Active());
}

TEST_F(OnlineHub, TheOnlineFightersScreensLeaveOnlyOnceTheBackendHasWhatTheyChanged) {
    Device device(address, "ann");
    device.SignUp("Ann");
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

TEST_F(OnlineHub, PointsBoughtWhileTheBackendWasAwayDoNotUndoALaterChangeOfLooks) {
    Device device(address, "ann");
    device.SignUpAndSettle("Ann");
    const int points = std::stoi(device.Get("obscured MultiplayerAbillityPoints"));
    // The purchase's post waits in the save with the fighter as he looks now.
    StopServer();
    device.game.Do("set obscured Gold 2100\ncall MultiplayerScripts:MultiplayerOnlineStats.Fake_Buy_Points 100");
    device.Play(1);
    ASSERT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 1u);
    StartServer();
    device.game.Do("tap CUSTOMIZE");
    device.Play(1);
    ASSERT_TRUE(device.In("MultiplayerCustomization"));
    device.game.Do("field FatSlider:Slider.value 70\ncall Customize:Customize_Body.ChangeMorph 2\ntap BackButton");
    device.Play(3);
    ASSERT_TRUE(device.In("Multiplayer"));
    // The hub's sync after the upload: the looks and the points are the upload's, and nothing is left to send.
    device.EnterHub();
    EXPECT_EQ(device.Get("saves My_Multiplayer_Fighter.txt?tag=Fat"), "70");
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + 100));
    EXPECT_EQ(OnlinePostsKept(device.game.Service<Storage>()), 0u);
}

TEST_F(OnlineHub, ARenameIsStoredOnlyOnceTheBackendHasTakenIt) {
    Device bob(address, "bob");
    bob.SignUp("Bob");
    bob.game.Do(
        "field NewEmail:InputField.text \"bob@example.com\"\ncall MultiplayerScripts:MultiplayerRename.ChangeEmail");
    bob.Play(3);
    Device ann(address, "ann");
    ann.SignUp("Ann");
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
    ann.SignUp("Ann");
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

// A backend that refuses, as unknown, the account that its own sign-in has just given gets one sign-in a visit, and
// the hub stops at the message.
TEST(OnlineHubSync, AnAccountRefusedAsUnknownIsSignedInAgainOnceAVisit) {
    const auto posted = [](const std::string& request, std::string_view path) {
        return request.starts_with(fmt::format("POST {} ", path));
    };
    ScriptedServer backend([&](const std::string& request) -> std::optional<std::string> {
        if (posted(request, server::kOnlineProfilePath))
            return ScriptedServer::Reply(fmt::format("Error: {}", server::kOnlineNoAccount), 404);
        if (posted(request, server::kOnlineLoginPath))
            return ScriptedServer::Reply(R"({"id":7,"api_key":"key","username":"Ann"})");
        return ScriptedServer::Reply("");
    });
    Device ann(backend.Address(), "ann");
    ann.game.Do(
        "set obscured !MP_LoggedIn 1\nset obscured !MP_USERID 5\nset obscured !MP_KEY \"old\"\n"
        "set obscured !MP_USERNAME \"Ann\"\nset obscured Multiplayer_Division_Current 0");
    ann.game.Load("Multiplayer");
    ann.Play(20);
    const auto count = [&](std::string_view path) {
        return std::ranges::count_if(backend.Requests(), [&](const std::string& r) { return posted(r, path); });
    };
    EXPECT_EQ(count(server::kOnlineLoginPath), 1);
    EXPECT_EQ(count(server::kOnlineProfilePath), 2);
    EXPECT_EQ(ann.Shown("MessagePanel/Window/Message"), "Login Key invalid - Register an account first.");
    EXPECT_EQ(ann.Get("obscured !MP_USERID"), "7");
}

// A bout's result leaves only once the disk holds it. A disk that refuses writes keeps it back, and the visit syncs
// the profile all the same instead of waiting under its message; the result goes once the disk stores again.
TEST_F(OnlineHub, AVisitWhileTheDiskRefusesWritesSyncsAndKeepsTheBoutsResultForLater) {
    engine::FileFaults::Arm(0, false);  // counts only: the save opened now can be made to fail later
    Device ann(address, "ann");
    ann.SignUp("Ann");
    ann.SettleBout(true);
    ASSERT_EQ(OnlinePostsKept(ann.game.Service<Storage>()), 1u);

    engine::FileFaults::Arm(1, true);
    ann.EnterHub();
    engine::FileFaults::Disarm();
    EXPECT_FALSE(ann.game.Find("MessagePanel").ActiveSelf()) << ann.Shown("MessagePanel/Window/Message");
    EXPECT_EQ(ann.Get("obscured !MP_Connected"), "1");
    EXPECT_EQ(OnlinePostsKept(ann.game.Service<Storage>()), 1u);
    EXPECT_EQ(ann.Shown("Wins/Value"), "0");

    ann.EnterHub();
    EXPECT_EQ(OnlinePostsKept(ann.game.Service<Storage>()), 0u);
    EXPECT_EQ(ann.Shown("Wins/Value"), "1");
}

// However the visit's profile fetch fails, even by never answering, its message that cannot be closed gives way
// within ten seconds to the failure's, which can; the account that the device keeps stays as it was.
TEST(OnlineHubSync, AFetchThatFailsOrNeverEndsLeavesTheMessageCloseable) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> answers{
        {"the backend failing", ScriptedServer::Reply("", 500)},
        {"an empty reply", ScriptedServer::Reply("")},
        {"no answer at all", std::nullopt}};
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        ScriptedServer backend([&](const std::string& request) -> std::optional<std::string> {
            if (request.starts_with(fmt::format("POST {} ", server::kOnlineProfilePath))) return answer;
            return ScriptedServer::Reply("");
        });
        Device ann(backend.Address(), "ann");
        const std::string account =
            "set obscured !MP_LoggedIn 1\nset obscured !MP_USERID 7\nset obscured !MP_KEY \"key\"\n"
            "set obscured !MP_USERNAME \"Ann\"\nset obscured Multiplayer_Division_Current 2";
        ann.game.Do(account);
        ann.game.Load("Multiplayer");
        ann.Play(0.5f);
        const auto closeable = [&] { return ann.game.Find("MessagePanel/Window/CloseButton").ActiveSelf(); };
        EXPECT_EQ(ann.Shown("MessagePanel/Window/Message"), "Syncing data...");
        EXPECT_FALSE(closeable());
        ann.Play(11);
        EXPECT_TRUE(ann.game.Find("MessagePanel").ActiveSelf());
        EXPECT_EQ(ann.Shown("MessagePanel/Window/Message"), "Something went wrong, try again!");
        EXPECT_TRUE(closeable());
        for (const char* kept : {"!MP_LoggedIn 1", "!MP_USERID 7", "!MP_KEY \"key\"", "!MP_USERNAME \"Ann\"",
                                 "Multiplayer_Division_Current 2"})
            EXPECT_NO_THROW(ann.game.Do(fmt::format("expect obscured {}", kept))) << kept;
        ann.game.Do("key escape");
        ann.Play(0.5f);
        EXPECT_FALSE(ann.game.Find("MessagePanel").ActiveSelf());
        // Closed, the message stops the sync that still waited: no retry comes back with it later.
        const auto fetches = [&] {
            return std::ranges::count_if(backend.Requests(), [](const std::string& request) {
                return request.starts_with(fmt::format("POST {} ", server::kOnlineProfilePath));
            });
        };
        const auto before = fetches();
        ann.Play(20);
        EXPECT_FALSE(ann.game.Find("MessagePanel").ActiveSelf()) << ann.Shown("MessagePanel/Window/Message");
        EXPECT_EQ(fetches(), before);
    }
}

TEST_F(OnlineHub, LadderRewardsPayTheirGoldAndCashOnceWhicheverScreenAsks) {
    Device device(address, "ann");
    device.SignUp("Ann");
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

/// The objects that a row holds and shows, such as the icons of the versus screen.
std::vector<engine::Object*> ShownIn(engine::Object& row) {
    std::vector<engine::Object*> shown;
    for (engine::Object* child : row.Children())
        if (child->ActiveSelf()) shown.push_back(child);
    return shown;
}

TEST_F(OnlineHub, TheVersusScreenSizesUpTheGeneratedOpponentAndHandsTheBoutHisMovesAndLevels) {
    Device device(address, "ann");
    // A name with digits, which the plates of templates drop.
    device.SignUp("Ann7");
    // The top division gives the opponent up to five custom moves; the player's moves stand at level 5.
    engine::Storage& stores = device.game.Service<Storage>();
    engine::Resources& resources = device.game.Service<engine::Resources>();
    const FighterStats player = LoadOwnFighter(device.game.World(), "My_Multiplayer_Fighter");
    for (const Moves& move : StyleNamed(resources, player.FightinStyle_String).Standup_List)
        stores.Saves().Set(fmt::format("ALL_MY_MOVESMy_Multiplayer_Fighter.txt?tag={}", move.Name), 5);
    stores.Saves().Set("MultiplayerOpponent_CustomMoves.txt?tag=999", 999);
    device.game.Do(
        "set obscured Multiplayer_Division_Current 9\nset obscured Multiplayer_BoosterActive 1\n"
        "set obscured Multiplayer_BoosterType \"RAGING BULL\"\nset obscured Multiplayer_GameMode \"PARAGON\"");
    device.game.Do("call Stages:ScrollScript.LoadEvent_Multiplayer");
    ASSERT_TRUE(device.game.WaitUntil([&] { return device.In("EmptyScene"); }, 5));
    ASSERT_TRUE(device.game.WaitUntil([&] { return device.game.Find("VersusPanel").Active(); }, 20));
    EXPECT_FALSE(device.game.Find("SearchStage").Active());

    // Player 1 is announced as the account, under its country's flag; the opponent by the name drawn for him.
    EXPECT_EQ(device.Shown("Player1Side/NamePlate/Names/Surname"), "Ann7");
    EXPECT_THAT(device.game.Get<engine::Image>("Player1Side/NamePlate/Flag").picture->Name(),
                testing::HasSubstr("CORVANE"));
    // Both stand posed, as on a match card.
    for (const char* side : {"Player1Side", "Player2Side"}) {
        const engine::Object& model =
            *device.game.Get<FighterStand>(fmt::format("{}/Showcase/Stage/Stand", side)).Model();
        EXPECT_EQ(model.Get<engine::Animator>()->StateName(0), "PoseAnimation") << side;
    }
    // The opponent stands at the player's strength times the window's factor, in the file for the bout too.
    const FighterStats opponent = LoadOwnFighter(device.game.World(), "MultiplayerOpponent");
    // The backend's only account is the player's, who is never his own opponent.
    EXPECT_NE(opponent.Surname, "Ann7");
    EXPECT_FALSE(opponent.Surname.empty());
    EXPECT_EQ(device.Shown("OpponentName"), opponent.Surname);
    // His country is one with a flag, which the versus screen shows.
    const engine::Asset<engine::Texture> flag = device.game.Get<engine::Image>("Player2Side/NamePlate/Flag").picture;
    ASSERT_TRUE(flag) << opponent.CountryName;
    EXPECT_EQ(flag, resources.Load<engine::Texture>("Flags/" + opponent.CountryName));
    EXPECT_GE(opponent.Total(), 0.85f * player.Total() - 1);
    EXPECT_LE(opponent.Total(), 1.15f * player.Total() + 1);
    EXPECT_EQ(device.Shown("Player2Side/Attributes/Summary/Total"), std::to_string(std::lround(opponent.Total())));
    EXPECT_EQ(device.Get("obscured Player2"), "MultiplayerOpponent");

    // The custom moves that the caption counts are those handed to the bout; the old file is gone.
    const engine::SaveFile moves = stores.Saves().File("MultiplayerOpponent_CustomMoves.txt");
    const int count = static_cast<int>(moves.Tags().size());
    EXPECT_FALSE(moves.Has("999"));
    EXPECT_LE(count, 5);
    EXPECT_EQ(device.Shown("CustomMoves2/Caption"), CustomMovesCaption(count));
    EXPECT_EQ(device.game.Find("CustomMoves2/Count").ActiveSelf(), count != 0);
    EXPECT_EQ(ShownIn(device.game.Find("Player2Side/Moves")).size(), static_cast<std::size_t>(count));

    // The opponent's stand-up moves have levels from the player's average up, at the first stage below 7.
    device.Play(1.5f);
    const engine::SaveFile levels = stores.Saves().File("ALL_MY_MOVESMultiplayerOpponent.txt");
    ASSERT_FALSE(levels.Tags().empty());
    for (const std::string& tag : levels.Tags()) {
        EXPECT_NE(tag, "Clinch");
        EXPECT_THAT(levels.Get<int>(tag), testing::AllOf(testing::Ge(5), testing::Le(6))) << tag;
    }

    // The player's booster on his side; the opponent's by his difficulty.
    const std::vector<engine::Object*> mine = ShownIn(device.game.Find("Boosters1"));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->Find("Picture")->Get<engine::Icon>()->icon.name, "local_fire_department");
    const float difficulty = std::stof(device.Get("obscured MultiplayerEvent_DiffSlider"));
    EXPECT_EQ(ShownIn(device.game.Find("Boosters2")).size(),
              OpponentBoosters(difficulty, server::kOnlineSliders, 3.2f).size());

    device.game.Do("tap FIGHT");
    device.Play(3);
    EXPECT_TRUE(device.In("MMA_GameScene"));
    EXPECT_EQ(device.Get("obscured Player1"), "My_Multiplayer_Fighter");
    // The bout announces him as the versus screen did, on every plate: by the account's whole name, and under the
    // account's flag on the face-off, the gauges and the board, whatever country the online fighter's own file names.
    int flags = 0;
    for (const engine::Handle<NamePlate>& plate : device.game.World().Scene().GetAllInChildren<NamePlate>()) {
        if (plate->player != 1) continue;
        if (plate->surname) {
            EXPECT_EQ(plate->surname->text, "Ann7") << plate->Owner().name;
        }
        if (!plate->flag) continue;
        ++flags;
        EXPECT_THAT(plate->flag->picture->Name(), testing::HasSubstr("CORVANE")) << plate->Owner().name;
    }
    EXPECT_GE(flags, 3);
}

TEST_F(OnlineHub, ABeltBoutsSearchRevealsTheHolderWithTheBeltAfterAFixedWhile) {
    Device device(address, "ann");
    device.SignUp("Ann");
    device.game.Do(
        fmt::format("set obscured Multiplayer_Reputation {}\ncall "
                    "MultiplayerScripts:MultiplayerBeltFightSystem.Start_BeltFight_Multiplayer 1",
                    server::kOnlineBelts[1].requiredReputation));
    ASSERT_TRUE(device.game.WaitUntil([&] { return device.In("EmptyScene"); }, 5));
    const float started = device.game.World().Time().Now();
    ASSERT_TRUE(device.game.WaitUntil([&] { return device.game.Find("Revealed").Active(); }, 5));
    EXPECT_NEAR(device.game.World().Time().Now() - started, 1.5f, 0.1f);
    EXPECT_FALSE(device.game.Find("Shuffle").Active()) << "a belt bout's opponent keeps his looks";
    EXPECT_TRUE(device.game.Find("BeltAtStake").Active());
    engine::Object& belt = *device.game.Get<FighterStand>("SearchTheirs").Model()->Find("Belt MP");
    EXPECT_TRUE(belt.Active());
    EXPECT_EQ(belt.Get<engine::MeshRenderer>()->OwnMaterial().albedo->Name(), "Belt Silver");
}

TEST_F(OnlineHub, APlayerTappedOnABoardShowsHisFighterAndRecordFromTheBackend) {
    Device ann(address, "ann");
    ann.SignUp("Ann");
    // Her fighter as the backend keeps it.
    ASSERT_EQ(testing_support::PostTo(
                  address, server::kOnlineFighterUploadPath,
                  engine::Form{{server::kOnlineUserIdField, ann.Get("obscured !MP_USERID")},
                               {server::kOnlineKeyField, ann.Get("obscured !MP_KEY")},
                               {server::kOnlineFighterField,
                                R"({"My_Multiplayer_Fighter":{"Surname":"Thunder","Health":300.4,"Power":250,)"
                                R"("Speed":250,"Stamina":250,"Defense":250,"fightingStyle":"BRAWLER",)"
                                R"("Purchased_Moves":{"Whirlwind":"Whirlwind"}}})"},
                               {"mp_reputation", "40"},
                               {"mp_ability_points", "0"}})
                  .status,
              200);
    Device bob(address, "bob");
    bob.SignUpAndSettle("Bob", 3);
    bob.game.Do("tap BOARDS");
    bob.Play(1);
    bob.game.Do("tap ALL-TIME");
    bob.Play(1);
    bob.game.Do("tap Ann");
    bob.Play(1);

    ASSERT_TRUE(bob.game.Find("OtherPlayer").Active());
    EXPECT_EQ(bob.Shown("OtherName"), "Ann");
    EXPECT_EQ(bob.Shown("OtherDivision"), server::kOnlineDivisions[0].name);
    EXPECT_EQ(bob.Shown("OtherHealth/Value"), "300");
    EXPECT_EQ(bob.Shown("OtherTotal/Value"), "1300");
    EXPECT_EQ(bob.Shown("OtherStyle/Value"), "BRAWLER");
    EXPECT_EQ(bob.Shown("OtherReputation/Value"), "40");
    // Her bought moves come from her fighter's record: the profile's own list of them is always empty.
    const Handle<engine::Object> moves = bob.game.Find("OtherMoves").Children().back();
    EXPECT_TRUE(moves->Active());
    const Handle<engine::Image> icon = moves->Get<engine::Image>();
    ASSERT_TRUE(icon && icon->picture);
    EXPECT_EQ(icon->picture->Name(), "Whirlwind");
    const Handle<engine::Object> model = bob.game.Get<FighterStand>("OtherPlayerFighter").Model();
    ASSERT_TRUE(model);
    // What Bob saw is Ann's: his own fighter and keys are untouched.
    EXPECT_NE(bob.Get("saves My_Multiplayer_Fighter.txt?tag=Surname"), "Thunder");
}

TEST_F(OnlineHub, TheFightButtonOffersARefillWithoutEnergyAndTheLastStageWithSome) {
    Device device(address, "ann");
    device.SignUpAndSettle("Ann");
    device.game.Do(
        "set obscured Multiplayer_FightEnergy 0\n"
        "set obscured _Multiplayer_BeltFight 1\ntap FIGHT\nwait 0.5");
    EXPECT_TRUE(device.game.Find("NoEnergy").Active());
    EXPECT_FALSE(device.game.Find("StageMap").Active());
    EXPECT_EQ(device.Get("obscured _Multiplayer_BeltFight"), "0");

    // The stage map opens where the player last chose, whatever he browsed to since.
    device.game.Do(
        "key escape\nset obscured Multiplayer_FightEnergy 1\nset obscured MultiplayerEvent 2\n"
        "call Stages:ScrollScript.ChangeStage 5\ntap FIGHT\nwait 0.5");
    EXPECT_TRUE(device.game.Find("StageMap").Active());
    EXPECT_EQ(device.Shown("StageTitle"), "STAGE 3");
    // A win's points are the hub's online points, not the career's ability points.
    const server::OnlineStage& third = server::kOnlineStages[2];
    EXPECT_EQ(device.Shown("StageRewards/Value"),
              fmt::format("{} GOLD  {} XP  {} ONLINE POINTS", third.gold, third.experience, third.abilityPoints));
    // Short of its entry fee, the stage offers Gold, and stays.
    device.game.Do("set obscured Gold 0\ntap PLAY\nwait 1");
    EXPECT_TRUE(device.game.Find("miniGoldShop").Active());
    EXPECT_TRUE(device.In("Multiplayer"));
    EXPECT_EQ(device.Get("obscured Multiplayer_FightEnergy"), "1");
}

TEST_F(OnlineHub, AFullWinStreakPaysItsBagOnceAndTheBackendKeepsItsTotals) {
    Device device(address, "ann");
    device.SignUpAndSettle("Ann");
    device.game.Do("set obscured MultiplayerRoundBagStreak 9");
    device.EnterHub();
    EXPECT_FALSE(device.game.Find("ClaimBagButton").Active()) << "nine wins are not yet ten";
    EXPECT_TRUE(device.game.Find("StreakMark9").ActiveSelf());
    EXPECT_FALSE(device.game.Find("StreakMark10").ActiveSelf());

    device.game.Do("set obscured MultiplayerRoundBagStreak 10");
    device.EnterHub();
    const int gold = std::stoi(device.Get("obscured Gold"));
    const int points = std::stoi(device.Get("obscured MultiplayerAbillityPoints"));
    device.game.Do("tap ClaimBagButton\nwait 0.5");
    const auto paid = [&](const char* row) {
        return std::stoi(device.Shown(fmt::format("BagReward/Window/Content/BagRewardBody/{}/Value", row)));
    };
    EXPECT_THAT(paid("BagReputation"), testing::AllOf(testing::Ge(100), testing::Le(200)));
    EXPECT_THAT(paid("BagGold"), testing::AllOf(testing::Ge(50), testing::Le(150)));
    EXPECT_THAT(paid("BagPoints"), testing::AllOf(testing::Ge(20), testing::Le(50)));
    EXPECT_EQ(std::stoi(device.Get("obscured Gold")), gold + paid("BagGold"));
    EXPECT_EQ(device.Get("obscured MultiplayerRoundBagStreak"), "0");
    EXPECT_FALSE(device.game.Find("ClaimBagButton").ActiveSelf());

    // The next visit's sync brings the backend's totals, which hold what the bag paid.
    const int reputation = paid("BagReputation"), added = paid("BagPoints");
    device.game.Do("key escape");
    device.EnterHub();
    device.Play(2);
    EXPECT_EQ(device.Shown("Reputation/Value"), std::to_string(reputation));
    EXPECT_EQ(device.Shown("OnlinePoints/Value"), std::to_string(points + added));
    EXPECT_FALSE(device.game.Find("ClaimBagButton").ActiveSelf());
}

TEST_F(OnlineHub, TheOnlineFightersGearAddsItsReputationToTheAccountsOwnForTheBelts) {
    Device device(address, "ann");
    device.SignUp("Ann");
    // Worth 80 and 90, and sent to the backend as the gear store does after a purchase.
    device.game.Do(
        "set saves \"My_Multiplayer_Fighter.txt?tag=Gloves_Name\" \"Gloves Gold\"\n"
        "set saves \"My_Multiplayer_Fighter.txt?tag=Shorts_Name\" \"Shorts Champion\"\n"
        "call MultiplayerScripts:MultiplayerOnlineStats.UpdateMP_Data_ToDB");
    device.Play(2);
    device.EnterHub();
    EXPECT_EQ(device.Shown("Reputation/Value"), "170");
    EXPECT_EQ(device.Shown("Belt1/Status"), "CHALLENGE");
    EXPECT_EQ(device.Shown("Belt2/Status"), "LOCKED");
}

TEST_F(OnlineHub, APermanentBoostSpentOnTheOnlineFighterMakesHimStrongerForGood) {
    Device device(address, "ann");
    device.SignUpAndSettle("Ann");
    device.game.Do(
        "set obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
        "set saves \"My_LW_Fighter.txt?tag=PermanentBoosts\" 1");
    const int strength = std::stoi(device.Shown("OnlineFighterStrength/Total"));
    device.game.Do("tap OnlineBoostButton\nwait 0.5");
    EXPECT_EQ(device.Get("obscured PermanentBoostMy_Multiplayer_Fighter"), "1");
    EXPECT_EQ(device.Shown("OnlineFighterStrength/Total"), std::to_string(std::lround(strength * 1.01)));
    // None left: nothing more.
    device.game.Do("tap OnlineBoostButton\nwait 0.5");
    EXPECT_EQ(device.Get("obscured PermanentBoostMy_Multiplayer_Fighter"), "1");
    EXPECT_EQ(device.Get("saves \"My_LW_Fighter.txt?tag=PermanentBoosts\""), "0");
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
