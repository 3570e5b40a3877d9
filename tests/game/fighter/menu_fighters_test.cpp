/*
 * Checks the fighters and pictures shown outside a bout: career cards, ceremony guests, the
 * strength figure, a model that changes its look, and a downloaded avatar. Tests prepare the save
 * or a local scripted server first, then load a scene from text or by name and read back the skin
 * texture, label or active state. The strength test compares two scenes with each other and with a
 * value computed from the record.
 */
#include "game/fighter/menu_fighters.h"

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/get_image_script.h"
#include "game/fighter/roster.h"
#include "support/new_player.h"
#include "support/scripted_server.h"
#include "support/test_game.h"

namespace game {
namespace {

std::string SkinOf(TestGame& game, const std::string& model) {
    return game.Find(model).Find("Mesh")->Get<MeshRenderer>()->SharedMaterial()->albedo->Name();
}

TEST(MenuFighters, WearTheSavedLookOfTheCareerFighter) {
    TestGame game;
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    const FighterStats& giver = FighterTemplate(game.Service<Resources>(), "King");
    const std::string skin = FighterTemplate(game.Service<Resources>(), "Tank").Skin_Name;
    // If both skins were equal, the test could not tell the saved look from the template's, so it
    // stops here.
    ASSERT_NE(skin, FighterTemplate(game.Service<Resources>(), kMyLightweight).Skin_Name);
    FighterFile(game.Service<Storage>(), kMyLightweight).Set("Skin_Name", skin);

    game.LoadText(R"(
        - {name: Card, FighterStand: {}, SpawnFighterForRenderTexture: {}}
        - {name: Guest, instance: PrefabMeshes/Base}
        - {name: Host, instance: PrefabMeshes/Base}
        - {name: Ceremony, BoxerSuitScript: {PlayersGOList: [Guest], trophyGiverFS: Fighters/King, trophyGiverGOList: [Host]}})");
    // Card and Guest take the skin from the player's save, while Host wears that of the trophy
    // giver. Nothing waits in between, so the models must be dressed by the time the load returns.
    for (const char* model : {"Card", "Guest"}) EXPECT_EQ(SkinOf(game, model), skin) << model;
    EXPECT_EQ(SkinOf(game, "Host"), giver.Skin_Name);
}

TEST(MenuFighters, TheMenuShowsTheStrengthThatTheCareerHubShows) {
    TestGame game;
    CreatePlayerPastTheWelcome(game);
    Storage& stores = game.Service<Storage>();
    // The two boosts have different sizes, so dropping one or counting it twice changes the total.
    kPermanentBoost(stores, std::string(kMyLightweight)).Set(4);
    FighterFile(stores, kMyLightweight)[fighter_tag::kBoosts].Set(10);
    // Loading the next scene replaces the label, so the text is returned by value and can be
    // compared afterwards.
    const auto strength = [&](const std::string& scene, const std::string& path) {
        game.Load(scene);
        game.Wait(0.5f);
        return game.Find(path).Get<engine::Text>()->text;
    };
    const std::string hub = strength("Career", "OwnCard/NameBlock/Total");
    const FighterStats own = LoadOwnFighter(game.World(), std::string(kMyLightweight));
    EXPECT_EQ(hub, engine::FormatFixed(BoostPercents{.permanent = 4, .nextBout = 10}.Raise(own.Total())));
    EXPECT_EQ(strength("MainMenu", "NameTag/Total"), hub);
}

TEST(RandomSkinSwitcher, DrawsFromItsPoolsAndShowsItsStagesInTurn) {
    TestGame game;
    const std::string skin = FighterTemplate(game.Service<Resources>(), "Tank").Skin_Name;
    // Braces are doubled because the text passes through fmt::format; the single pair near the end
    // receives the skin name.
    game.LoadText(fmt::format(R"(
        - {{name: First}}
        - {{name: Second}}
        - name: Model
          instance: PrefabMeshes/Base
          RandomSkinSwitcher: {{model: ., startingLook: Fighters/My_LW_Fighter, timer: 1, careerStages: [First, Second],
                               randomizer_skinTextures: ["{}"]}})",
                              skin));
    // This offset puts the checks near 1.1, 2.1 and 3.1 seconds, clear of the moments when the
    // one-second timer fires. The third check proves that the stages wrap round to the first.
    game.Wait(0.1f);
    for (const bool first : {true, false, true}) {
        game.Wait(1);
        EXPECT_EQ(std::pair(game.Find("First").Active(), game.Find("Second").Active()), std::pair(first, !first));
    }
    // The pool holds a single skin, which makes the random draw predictable.
    EXPECT_EQ(SkinOf(game, "Model"), skin);
}

TEST(GetImageScript, ShowsOnlyAPictureThatAWebAddressDelivers) {
    // In the picture reply, P6 announces a binary pixmap of width 1, height 1 and maximum 255, and
    // "abc" supplies its three colour bytes. The server is declared before the game, so it is
    // destroyed after it.
    const ScriptedServer server([](const std::string& request) {
        // The second is a picture of one pixel.
        return ScriptedServer::Reply(request.find("/broken") != std::string::npos ? "no picture" : "P6 1 1 255 abc");
    });
    TestGame game;
    game.LoadText("- {name: Avatar, active: false, Image: {}, GetImageScript: {}}");
    // The working address comes last because the avatar starts inactive: the file address and the
    // broken reply must leave it hidden before a real picture shows it.
    for (const auto& [address, shown] : {std::pair<std::string, bool>{"file:///avatar.png", false},
                                         {server.Address() + "/broken", false},
                                         {server.Address() + "/avatar", true}}) {
        game.Get<GetImageScript>().GetImage(address);
        game.Do("wait 1");
        EXPECT_EQ(game.Find("Avatar").Active(), shown) << address;
    }
}

}  // namespace
}  // namespace game
