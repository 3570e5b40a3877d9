// Several players on one backend find, join and run a club through the hub's screens.

#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/render/texture.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/repeater.h"
#include "game/services/games_service.h"
#include "server/online_ladders.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

/// A country list opens at its start, whatever country is held so far; Brazil is a short drag down it, then a tap.
constexpr const char* kPickBrazil =
    "wait 0.5\ntouch down 1 0.5 0.35\nwait 0.2\ntouch move 1 0.5 0.39\nwait 0.2\ntouch move 1 0.5 0.43\nwait 0.2\n"
    "touch up 1 0.5 0.43\nwait 1\ntap Brazil";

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
    /// Whether an image shows the picture of that name.
    bool ShowsPicture(const std::string& path, const std::string& picture) {
        const engine::Asset<engine::Texture> shown = game.Find(path).Get<engine::Image>()->picture;
        return shown && shown == game.Service<engine::Resources>().Load<engine::Texture>(picture);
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

/// A club's row in the list, or a member's in the club, tapped by what it shows.
std::string Row(const std::string& table, int row) {
    return fmt::format("tap {}/Body/View/Rows/Row{}", table, row);
}

/// Each tap waits for its panel or the backend's answer, as a player would.
TEST(ClubsHub, PlayersFindJoinPromoteKickAndLeaveAClubByTouches) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    const std::string address = backend.Address();

    // Ann creates a Brazilese club with a prime logo that she buys on the way.
    Player ann(address, "Ann");
    const int gold = std::stoi(ann.Get("obscured Gold"));
    ann.Do("tap CLUBS");
    EXPECT_EQ(ann.Shown("ClubListMessage"), "No clubs found.");
    EXPECT_FALSE(ann.game.Find("MyClubButton").Active()) << "she is in no club yet";
    ann.Do(
        "tap NewClubButton\ntap CreationClubName\ntype \"Iron Fists\"\ntap LogoButton\nwait 0.5\ntap "
        "PRIME");
    ann.Do(Row("LogoTable", 1) + "\ntap LogoPanel/Window/CloseButton\nwait 0.5\ntap ClubCountryButton");
    ann.Do(kPickBrazil);
    EXPECT_EQ(ann.Shown("CreationCountryName"), "Brazil");
    // The avatar shown is the one the club is made with.
    ann.Do("tap NextAvatar\ntap NextAvatar\ntap PreviousAvatar");
    ann.Do("tap CreateClubButton\nwait 1");
    EXPECT_EQ(ann.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    EXPECT_TRUE(ann.game.Find("MyClubButton").Active());
    // The backend's answer is told in a note that goes by itself, so that it covers no later panel.
    EXPECT_TRUE(ann.game.Find("ClubMessage").Active());
    EXPECT_EQ(ann.Shown("ClubMessage"), "Club created!");
    ann.Play(5);
    EXPECT_FALSE(ann.game.Find("ClubMessage").Active());
    EXPECT_EQ(ann.Shown("ClubListMessage"), "") << "her club is listed now";
    const int prime = 50;
    EXPECT_EQ(ann.Get("obscured Gold"), std::to_string(gold - 100 - prime)) << "the logo, then the club once taken";
    // The club's price goes to the cloud save as a purchase's does, so that another device has the Gold that is left.
    const std::string cloud = PostTo(address, server::kCurrencies.downloadPath,
                                     engine::Form{{server::kUserIdField, ann.game.Service<GamesService>().PlayerId()}})
                                  .body;
    EXPECT_THAT(cloud, testing::HasSubstr(fmt::format("\"gold\":{}", gold - 100 - prime)));
    EXPECT_EQ(ann.Profile(address)["club_role"], 3);
    EXPECT_EQ(ann.Profile(address)["club_logo"], "Prime1") << "the backend keeps the logo chosen";
    const std::string avatar = "ClubAvatars/" + ann.Profile(address)["club_avatar"].get<std::string>();
    EXPECT_TRUE(ann.ShowsPicture("CreationAvatar", avatar)) << avatar;

    // Bob finds it by name, Cy among the clubs of the country he picks.
    Player bob(address, "Bob");
    bob.Do("tap CLUBS\nwait 0.5\ntap ClubNameSearchField\ntype \"iron\"\ntap SearchByName");
    EXPECT_EQ(bob.Shown("ClubListMessage"), "");
    EXPECT_GE(engine::SizeOf(bob.game.Find("ClubTable/Body/View/Rows/Row1/Cell2/Picture")).y, 48.0f)
        << "a logo that reads in its row";
    bob.Do(Row("ClubTable", 1) + "\nwait 1");
    EXPECT_TRUE(bob.ShowsPicture("ClubAvatar", avatar)) << "the club's avatar, as the backend has it";
    bob.Do("tap JOIN");
    EXPECT_EQ(bob.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    // His online fighter with a custom move he bought, as the hub uploads it.
    bob.Do(
        "set saves \"My_Multiplayer_Fighter.txt?tag=ShownName\" \"Bobby\"\nset saves "
        "\"My_Multiplayer_Fighter.txt?tag=Surname\" \"Stone\"\nset saves "
        "\"My_Multiplayer_Fighter_Purchased_Moves.txt?tag=Flying Knee\" \"Flying Knee\"\ncall "
        "MultiplayerScripts:MultiplayerOnlineStats.UpdateMP_Data_ToDB");
    Player cy(address, "Cyra");
    cy.Do(std::string("tap CLUBS\nwait 0.5\ntap SearchByCountry\n") + kPickBrazil);
    EXPECT_EQ(cy.Shown("ClubListMessage"), "");
    cy.Do(Row("ClubTable", 1) + "\nwait 1\ntap JOIN");
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED_ID"), std::to_string(ann.Profile(address)["mp_club_id"].get<int>()));

    // After the hub reloads, Ann looks at Bob's fighter, makes him a co-owner and removes Cy; the rows are the
    // backend's order: the owner first, then the members as they joined.
    ann.EnterHub();
    ann.Do("tap CLUBS\nwait 0.5\ntap MyClubButton\nwait 1");
    EXPECT_TRUE(ann.game.Find("ClubCustomizeButton").Active()) << "the owner may customise his club";
    EXPECT_THAT(ann.Shown("ClubDetails"), testing::HasSubstr("Brazil"));
    // His choices show on his device for the visit; the backend keeps the club as it was made.
    ann.Do("tap ClubCustomizeButton\nwait 0.5\ntap NextRule\ntap NextAvatar\ntap ApplyButton");
    EXPECT_THAT(ann.Shown("ClubDetails"), testing::HasSubstr("500+ XP"));
    EXPECT_FALSE(ann.ShowsPicture("ClubAvatar", avatar)) << "the next avatar, on his device";
    EXPECT_EQ("ClubAvatars/" + ann.Profile(address)["club_avatar"].get<std::string>(), avatar);
    bob.Do("tap ClubPanel/Window/CloseButton\nwait 0.5\ntap RANDOM\nwait 1");
    EXPECT_EQ(bob.Shown("ClubTable/Body/View/Rows/Row1/Cell6/Text"), "FREE TO JOIN");
    ann.Do(Row("MemberTable", 2));
    EXPECT_EQ(ann.Shown("MemberName"), "Bob");
    EXPECT_EQ(ann.Shown("MemberFighterName"), "Bobby Stone");
    // His figures go by the words of the versus screen and the other player's profile.
    EXPECT_THAT(ann.Shown("MemberStats"), testing::HasSubstr("DEFENSE"));
    EXPECT_FALSE(
        ann.game.Find("MemberPanel/Window/Content/Body/MemberView/MemberFighter/Stage/Stand").Children().empty())
        << "his fighter, dressed on the stand";
    const std::string moves = "MemberPanel/Window/Content/Body/MemberView/MemberFacts/MemberMoves";
    EXPECT_TRUE(ann.ShowsPicture(moves + "/MoveIcon1", "MoveSprites/Flying Knee")) << "his move, not hers";
    EXPECT_EQ(ann.game.Find(moves).Get<engine::Repeater>()->Count(), 1);
    ann.Do("tap NextRole\ntap NextRole\ntap SetRoleButton");
    EXPECT_EQ(bob.Profile(address)["club_role"], 2);
    ann.Do(Row("MemberTable", 3));
    EXPECT_EQ(ann.game.Find(moves).Get<engine::Repeater>()->Count(), 0) << "Cy has bought none";
    ann.Do("tap KickButton");
    EXPECT_EQ(cy.Profile(address)["mp_club_id"], 0);
    // Cy learns of it at his next visit: the hub forgets the club on his device.
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    // He has also become a pirate on another device; the hub names the flag.
    PostTo(address, server::kChangeCountryPath,
           engine::Form{{server::kOnlineUserIdField, cy.Get("obscured !MP_USERID")},
                        {server::kOnlineCountryField, "XX"},
                        {server::kOnlineKeyField, cy.Get("obscured !MP_KEY")}});
    cy.EnterHub();
    EXPECT_EQ(cy.Shown("Country"), "PIRATES");
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED"), "absent");
    EXPECT_EQ(cy.Get("obscured _MP_CLUB_JOINED_ID"), "absent");

    // A co-owner is offered no kick of the owner; a changed screen that sends one is refused by the backend.
    bob.EnterHub();
    bob.Do("tap CLUBS\nwait 0.5\ntap MyClubButton\nwait 1");
    EXPECT_FALSE(bob.game.Find("ClubCustomizeButton").Active()) << "only the owner customises";
    bob.Do(Row("MemberTable", 1));
    EXPECT_FALSE(bob.game.Find("OwnerButtons").Active()) << "the screen offers no kick of the owner";
    EXPECT_FALSE(bob.game.Find("NextRole").Active()) << "nor a role to step that he could not give";
    bob.Do("call MultiplayerScripts:ClubMemberPanel.KickUser");
    EXPECT_THAT(bob.Shown("ClubMessage"), testing::HasSubstr("error"));
    EXPECT_EQ(ann.Profile(address)["club_role"], 3);

    // The owner cannot leave while Bob is in; Bob can.
    ann.Do("tap LEAVE");
    EXPECT_EQ(ann.Get("obscured _MP_CLUB_JOINED"), "Iron Fists");
    bob.Do("tap MemberPanel/Window/CloseButton\nwait 0.5\ntap LEAVE");
    EXPECT_EQ(bob.Get("obscured _MP_CLUB_JOINED"), "absent");
    EXPECT_EQ(bob.Profile(address)["mp_club_id"], 0);
}

// A player who chose no country is shown the default one, by its own flag and name, until he picks his; the backend
// keeps the pick, so that the hub's next sync shows it again.
TEST(ClubsHub, TheHubShowsTheDefaultCountryUntilThePlayerPicksOne) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    const std::string address = backend.Address();
    Player ann(address, "Ann");
    EXPECT_EQ(ann.Shown("Country"), "CORVANE");
    EXPECT_TRUE(ann.ShowsPicture("CountryFlag", "Flags/CORVANE"));
    ann.Do(std::string("tap Country\n") + kPickBrazil);
    EXPECT_EQ(ann.Shown("Country"), "Brazil");
    EXPECT_TRUE(ann.ShowsPicture("CountryFlag", "Flags/Brazil"));
    EXPECT_EQ(ann.Profile(address)["country"], "Brazil");
    ann.EnterHub();
    EXPECT_EQ(ann.Shown("Country"), "Brazil");
    EXPECT_TRUE(ann.ShowsPicture("CountryFlag", "Flags/Brazil"));
}

/// A won bout of `experience`, which counts on every ladder.
void WinBout(const std::string& address, Player& player, int experience) {
    const std::string id = player.Get("obscured !MP_USERID");
    PostWonBout(address, id, player.Get("obscured !MP_KEY"), experience, fmt::format("{}-{}", id, experience));
}

// Each board's tab by touch: the players in order with the player's own row, the time left until the ladder closes,
// what its places pay, and the countries.
TEST(ClubsHub, TheBoardsByTouches) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    const std::string address = backend.Address();
    Player bob(address, "Bob");
    Player ann(address, "Ann");
    WinBout(address, bob, 40);
    WinBout(address, ann, 25);
    const testing::Matcher<std::string> day = testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]:[0-5][0-9]");
    const testing::Matcher<std::string> longer = testing::MatchesRegex("[0-9][0-9]:[0-2][0-9]:[0-5][0-9]:[0-5][0-9]");

    ann.Do("tap BOARDS\nwait 1");
    for (const char* tab : {"DAILY", "WEEKLY", "MONTHLY", "ALL-TIME"}) {
        SCOPED_TRACE(tab);
        ann.Do(fmt::format("tap {}\nwait 1", tab));
        EXPECT_EQ(ann.Shown("BoardTable/Body/View/Rows/Row1/Cell3/Text"), "Bob");
        EXPECT_EQ(ann.Shown("BoardTable/Body/View/Rows/Row2/Cell3/Text"), "Ann");
        EXPECT_TRUE(ann.game.Find("BoardTable/Body/View/Rows/Row2/Own").Active()) << "her own row, marked";
        EXPECT_TRUE(ann.game.Find("BoardTable/Pinned").Active()) << "her place, kept in sight";
        EXPECT_EQ(ann.Shown("BoardTable/Pinned/Cell1/Text"), "2");
        const bool periodic = std::string_view(tab) != "ALL-TIME";
        EXPECT_EQ(ann.game.Find("LeaderboardTimer").Active(), periodic);
        EXPECT_EQ(ann.game.Find("ResetCaption").Active(), periodic) << "the caption goes with its timer";
        if (periodic) {
            EXPECT_THAT(ann.Shown("LeaderboardTimer"), std::string_view(tab) == "DAILY" ? day : longer);
        }
    }
    ann.Do("tap WEEKLY\nwait 1\ntap REWARDS\nwait 1");
    const server::LadderPlace& first = server::kLadders[1].places[0];
    EXPECT_EQ(ann.Shown("RewardTable/Body/View/Rows/Row1/Cell2/Text"), std::to_string(first.gold));
    ann.Do("tap RewardsPanel/Window/CloseButton\nwait 0.5\ntap COUNTRIES\nwait 1");
    EXPECT_EQ(ann.Shown("BoardTable/Body/View/Rows/Row1/Cell3/Text"), "CORVANE");
    EXPECT_EQ(ann.Shown("BoardTable/Body/View/Rows/Row1/Cell4/Text"),
              std::to_string(ann.Profile(address)["total_xp"].get<int>() + bob.Profile(address)["total_xp"].get<int>()))
        << "the country's players together";
    // Its header names what its rows are, and leaves out the players' win rate; a board of players has them back.
    EXPECT_EQ(ann.Shown("BoardTable/Header/Cell3/Text"), "COUNTRY");
    EXPECT_EQ(ann.Shown("BoardTable/Header/Cell6/Text"), "");
    ann.Do("tap DAILY\nwait 1");
    EXPECT_EQ(ann.Shown("BoardTable/Header/Cell3/Text"), "PLAYER");
    EXPECT_EQ(ann.Shown("BoardTable/Header/Cell6/Text"), "WIN RATE");
}

// A player who led every ladder is paid its Gold and Cash once, at the first visit after the ladders closed, however
// often he comes back; the points and reputation the backend credits itself.
TEST(ClubsHub, WonRewardsArePaidOnceAtTheHub) {
    TempDir data;
    std::optional<server::Server> backend{server::ServerOptions{.data = data.Path()}};
    const std::string address = backend->Address();
    Player ann(address, "Ann");
    WinBout(address, ann, 10);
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

TEST(ClubsHub, TheClubSearchStaysInsideItsWindow) {
    TempDir data;
    const server::Server backend({.data = data.Path()});
    Player ann(backend.Address(), "Ann");
    ann.Do("tap CLUBS\nwait 0.5");
    const engine::Box window = engine::ScreenBoxOf(ann.game.Find("ClubsPanel/Window"));
    for (const char* control : {"ClubNameSearchField", "SearchByName", "SearchByCountry", "SearchRandom"}) {
        const engine::Box box = engine::ScreenBoxOf(ann.game.Find(control));
        EXPECT_TRUE(window.Contains(box.min) && window.Contains(box.max)) << control;
    }
}

}  // namespace
}  // namespace game
