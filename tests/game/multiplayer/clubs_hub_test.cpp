// Several players on one backend find, join and run a club through the hub's screens.

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "game/services/games_service.h"
#include "server/online_ladders.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

/// A player in the online hub on a profile of his own, signed up under his name.
class Player {
public:
    Player(const std::string& backend, const std::string& name)
        : game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: {}", std::hash<std::string>{}(name), name));
        game.Service<GamesService>().SignIn();
        game.Load("MainMenu");
        game.Wait(1);
        game.Do("set obscured Gold 1000");
        EnterHub();
        Do(
            fmt::format("field UserNameField:InputField.text \"{}\"\ncall "
                        "RegistrationWindow:MultiplayerUsernameCreator.CheckInfo false",
                        name));
        game.WaitUntil([&] { return game.Find("Welcome").Active(); }, 10);
        // The sync's message lies over the welcome for a moment.
        Play(3);
        if (game.Find("Welcome").Active()) Do("tap Welcome/Window/CloseButton");
        game.WaitUntil([&] { return !game.Find("MessagePanel").Active(); }, 10);
    }

    void EnterHub() {
        game.Load("Multiplayer");
        Play(3);
        game.WaitUntil([&] { return !game.Find("MessagePanel").Active(); }, 10);
    }
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += 0.1f) {
            game.Wait(0.1f);
            game.Service<engine::Storage>().Flush();
        }
    }
    /// Console lines, then a second of play for the backend to answer.
    std::string Do(const std::string& script) {
        std::string answer = game.Do(script);
        Play(1);
        return answer;
    }
    std::string Get(const std::string& what) { return std::string(engine::Trim(game.Do("get " + what))); }
    std::string Shown(const std::string& path) {
        return std::string(engine::Trim(game.Do("field " + path + ":Text.text")));
    }
    engine::Json Profile(const std::string& backend) {
        return engine::ParseJson(PostTo(backend, server::kOnlineProfilePath,
                                        engine::Form{{server::kOnlineUserIdField, Get("obscured !MP_USERID")},
                                                     {server::kOnlineKeyField, Get("obscured !MP_KEY")}})
                                     .body)
            .value_or(engine::Json::object());
    }

    TempDir profile;
    TestGame game;
};

constexpr const char* kClubs = "MultiplayerScripts:MultiplayerClubSystem";

TEST(ClubsHub, PlayersFindJoinPromoteKickAndLeaveAClubThroughTheScreens) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    const std::string address = backend.Address();

    Player ann(address, "Ann");
    const int gold = std::stoi(ann.Get("obscured Gold"));
    ann.Do("call MultiplayerScripts:MultiplayerClubSystem.OpenClubs");
    EXPECT_EQ(ann.Shown("ClubListMessage"), "No clubs found.");
    ann.Do(fmt::format(
        "wait 1\ncall {0}.OpenCreate\nfield CreationClubName:InputField.text \"Iron Fists\"\ncall {0}.CreateClub",
        kClubs));
    EXPECT_EQ(ann.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    EXPECT_EQ(ann.Get("obscured Gold"), std::to_string(gold - 100)) << "the price, once the backend had the club";
    EXPECT_EQ(ann.Profile(address)["club_role"], 3);

    // Bob finds it by name, Cy by the country they share.
    Player bob(address, "Bob");
    bob.Do(
        "call MultiplayerScripts:MultiplayerClubSystem.OpenClubs\nfield ClubNameSearchField:InputField.text "
        "\"iron\"\nwait 1\ncall MultiplayerScripts:MultiplayerClubSystem.SearchClub NAME");
    EXPECT_EQ(bob.Shown("ClubListMessage"), "");
    bob.Do(fmt::format("call {0}.SelectClub 0\nwait 1\ncall {0}.JoinClubBtn", kClubs));
    EXPECT_EQ(bob.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    Player cy(address, "Cyra");
    cy.Do(fmt::format(
        "call MultiplayerScripts:MultiplayerClubSystem.OpenClubs\nwait 1\ncall {0}.SearchClub COUNTRY\nwait 1\ncall "
        "{0}.SelectClub 0\nwait 1\ncall {0}.JoinClubBtn",
        kClubs));
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED_ID"), std::to_string(ann.Profile(address)["mp_club_id"].get<int>()));

    // After the hub reloads, Ann makes Bob a co-owner and removes Cy; the rows are the backend's order: the owner
    // first, then the members as they joined.
    ann.EnterHub();
    ann.Do(
        fmt::format("call MultiplayerScripts:MultiplayerClubSystem.OpenClubs\nwait 1\ncall {0}.OpenMyClub\nwait "
                    "1\ncall {0}.SelectMember 1\ncall {0}.ChangeRole 1\ncall "
                    "{0}.ChangeRole 1\ncall {0}.SelectRole",
                    kClubs));
    EXPECT_EQ(bob.Profile(address)["club_role"], 2);
    ann.Do(fmt::format("call {0}.SelectMember 2\ncall {0}.KickUser", kClubs));
    EXPECT_EQ(cy.Profile(address)["mp_club_id"], 0);
    // Cy learns of it at his next visit: the hub forgets the club on his device.
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    cy.EnterHub();
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED"), "absent");
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED_ID"), "absent");

    // A co-owner cannot remove the owner: the backend refuses, and the screen says so.
    bob.EnterHub();
    bob.Do(
        fmt::format("call MultiplayerScripts:MultiplayerClubSystem.OpenClubs\nwait 1\ncall {0}.OpenMyClub\nwait "
                    "1\ncall {0}.SelectMember 0",
                    kClubs));
    EXPECT_FALSE(bob.game.Find("OwnerButtons").Active()) << "the screen offers no kick of the owner";
    bob.Do(fmt::format("call {0}.KickUser", kClubs));
    EXPECT_THAT(bob.Shown("ClubMessage"), testing::HasSubstr("error"));
    EXPECT_EQ(ann.Profile(address)["club_role"], 3);

    // The owner cannot leave while Bob is in; Bob can.
    ann.Do(fmt::format("call {}.LeaveClub", kClubs));
    EXPECT_EQ(ann.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    bob.Do(fmt::format("call {}.LeaveClub", kClubs));
    EXPECT_EQ(bob.Get("obscured _MP_CLUB_JOINED"), "absent");
    EXPECT_EQ(bob.Profile(address)["mp_club_id"], 0);
}

// A player who led every ladder is paid its Gold and Cash once, at the first visit after the ladders closed, however
// often he comes back; the points and reputation the backend credits itself.
TEST(ClubsHub, WonRewardsArePaidOnceAtTheHub) {
    TempDir data;
    std::optional<server::Server> backend{server::ServerOptions{.data = data.Path()}};
    const std::string address = backend->Address();
    Player ann(address, "Ann");
    PostTo(address, server::kOnlineFightPath,
           engine::Form{{server::kOnlineUserIdField, ann.Get("obscured !MP_USERID")},
                        {server::kOnlineKeyField, ann.Get("obscured !MP_KEY")},
                        {"mp_fight_status", "1"},
                        {server::kGeneralValuesField, "{}"},
                        {"mp_user_xp", "10"},
                        {"division_step", "0"},
                        {"mp_reputation", "0"},
                        {"mp_ability_points", "2"},
                        {server::kOnlineStageField, "0"},
                        {server::kBoutIdField, "won-1"}});
    const int gold = std::stoi(ann.Get("obscured Gold"));
    const int cash = std::stoi(ann.Get("obscured Silver"));

    backend.reset();
    backend.emplace(server::ServerOptions{
        .port = std::stoi(address.substr(address.rfind(':') + 1)), .data = data.Path(), .clockAhead = 40 * 86'400});
    int ladderGold = 0, ladderCash = 0;
    for (const server::Ladder& ladder : server::kLadders) {
        ladderGold += ladder.places[0].gold;
        ladderCash += ladder.places[0].cash;
    }
    for (int visit = 0; visit < 3; ++visit) {
        ann.EnterHub();
        EXPECT_EQ(ann.Get("obscured Gold"), std::to_string(gold + ladderGold)) << "visit " << visit;
        EXPECT_EQ(ann.Get("obscured Silver"), std::to_string(cash + ladderCash)) << "visit " << visit;
        // The visit that pays shows what each ladder paid; the later ones show nothing.
        EXPECT_EQ(ann.game.Find("LadderRewards").Active(), visit == 0) << "visit " << visit;
        if (visit == 0) {
            const server::LadderPlace& week = server::kLadders[1].places[0];
            EXPECT_EQ(ann.Shown("WeeklyRow/Amounts"),
                      fmt::format("{} / {} / {} / {}", week.gold, week.cash, week.abilityPoints, week.reputation));
        }
    }
    EXPECT_EQ(PostTo(address, server::kOnlineWonRewardsPath,
                     engine::Form{{server::kOnlineUserIdField, ann.Get("obscured !MP_USERID")},
                                  {server::kOnlineKeyField, ann.Get("obscured !MP_KEY")}})
                  .body,
              server::kOnlineNothingWon)
        << "every reward was acknowledged";
}

}  // namespace
}  // namespace game
