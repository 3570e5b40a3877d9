// The stores opened from the online fighter's customization screen, played by touches on a real backend.

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/appearance/owned_items.h"
#include "game/economy/reputation_rules.h"
#include "game/services/games_service.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

/// A signed-up player in the online hub, on a profile of his own, whose career fighter wears other gloves than his
/// online fighter.
class Player {
public:
    explicit Player(const std::string& backend)
        : game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: Ann", std::hash<std::string>{}("ann")));
        game.Service<GamesService>().SignIn();
        game.Load("MainMenu");
        game.Wait(1);
        game.Do("set saves \"My_LW_Fighter.txt?tag=Gloves_Name\" \"Gloves Red\"");
        game.Load("Multiplayer");
        Play(3);
        game.Do(
            "field UserNameField:InputField.text \"Ann\"\n"
            "call RegistrationWindow:MultiplayerUsernameCreator.CheckInfo false");
        game.WaitUntil([&] { return game.Find("Welcome").Active(); }, 10);
        Play(3);
        if (game.Find("Welcome").Active()) game.Do("tap Welcome/Window/CloseButton");
        game.WaitUntil([&] { return !game.Find("MessagePanel").Active(); }, 10);
    }

    /// The disk is written on a beat of real time, which the game's frames outrun: each tenth of a second of play
    /// waits for the disk here.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += 0.1f) {
            game.Wait(0.1f);
            game.Service<engine::Storage>().Flush();
        }
    }
    /// Taps, then plays until the scene is there.
    void TapTo(const std::string& control, const std::string& scene) {
        game.Do("tap " + control);
        ASSERT_TRUE(game.WaitUntil([&] { return engine::Trim(game.Do("scene")) == scene; }, 5)) << scene;
        Play(2);
    }
    std::string Get(const std::string& what) { return std::string(engine::Trim(game.Do("get " + what))); }
    int Reputation() {
        return std::stoi(std::string(engine::Trim(game.Do("field OnlineReputation/Amount:Text.text"))));
    }
    int GearGain(ItemKind kind, const std::string& item) {
        return GearReputation(WornReputation(game.World(), kind, item));
    }

    TempDir profile;
    TestGame game;
};

TEST(OnlineStores, GearBoughtForTheOnlineFighterIsHisOnTheBackendAndInHisReputation) {
    TempDir data;
    server::Server backend({.data = data.Path()});
    Player ann(backend.Address());
    ann.TapTo("CUSTOMIZE", "MultiplayerCustomization");
    const int before = ann.Reputation();

    // The looks store shows the online fighter, and its way back leads to his screen.
    ann.TapTo("STORE", "LookStore");
    ann.game.Do("wears \"gloves=Gloves Blue\"");
    EXPECT_FALSE(ann.game.Find("BackButton").ActiveSelf());
    EXPECT_TRUE(ann.game.Find("OnlineBackButton").ActiveSelf());

    ann.TapTo("\"GEAR STORE\"", "EquipmentStore");
    EXPECT_EQ(ann.Reputation(), before);
    ann.game.Do("set obscured Gold 150");
    ann.game.Do("tap GlovesGrid/Item1");
    ann.game.Do("tap GlovesShelf/Purchase/BuyButton");
    ann.Play(2);
    ASSERT_EQ(ann.Get("saves \"ALL_MY_GLOVES.txt?tag=Gloves Camo\""), "Gloves Camo");
    EXPECT_EQ(ann.Get("saves \"My_Multiplayer_Fighter.txt?tag=Gloves_Name\""), "Gloves Camo");
    EXPECT_EQ(ann.Get("saves \"My_LW_Fighter.txt?tag=Gloves_Name\""), "Gloves Red");
    const int after =
        before - ann.GearGain(ItemKind::Gloves, "Gloves Blue") + ann.GearGain(ItemKind::Gloves, "Gloves Camo");
    ASSERT_NE(after, before);
    EXPECT_EQ(ann.Reputation(), after);
    // The backend has him in his new gloves before he leaves the store, so the hub's next sync keeps them.
    const std::string kept = PostTo(backend.Address(), server::kOnlineProfilePath,
                                    engine::Form{{server::kOnlineUserIdField, ann.Get("obscured !MP_USERID")},
                                                 {server::kOnlineKeyField, ann.Get("obscured !MP_KEY")}})
                                 .body;
    EXPECT_THAT(kept, testing::HasSubstr(R"("Gloves_Name":"Gloves Camo")"));

    ann.game.Do("key escape");
    ann.Play(1);
    ann.TapTo("BackButton", "LookStore");
    ann.TapTo("OnlineBackButton", "MultiplayerCustomization");
    ann.game.Do("wears \"gloves=Gloves Camo\"");
    EXPECT_EQ(ann.Reputation(), after);
}

}  // namespace
}  // namespace game
