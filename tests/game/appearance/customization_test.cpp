/*
 * Drives the customization components and checks what reaches the fighter's file, the preview
 * model and the labels. Many tests build Screen, a small scene from text, and call the components'
 * methods as a slider or button would; others load whole scenes and tap in them. The career
 * fighter's key is set before a scene opens, since the editing components settle then whose file
 * they work on. The last part tests CustomScript, whose sliders are stored under plain keys.
 */
#include "game/appearance/customization.h"

#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/appearance/custom_fight.h"
#include "game/appearance/skin_script.h"
#include "game/core/bout_keys.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace tag = fighter_tag;

// Editor carries the body, info and creating components together, which is why the last refers to
// the other two as ".". The final entry extends Editor once the labels and fields it names have
// been listed.
constexpr const char* kScreen = R"(
    - {name: Stand, FighterStand: {}}
    - {name: Fat, Slider: {max: 100}}
    - {name: Slim, Slider: {max: 100}}
    - {name: Height, Slider: {min: 150, max: 210}}
    - name: Editor
      Customize_Body: {preview: Stand, fatSlider: Fat, slimSlider: Slim, heightSlider: Height}
      PlayerInfoScript: {Country_List: [Chile, Japan, USA]}
      Create_CustomizeCharacter: {body: ., info: .}
    - {name: Name, Text: {}}
    - {name: Surname, Text: {}}
    - {name: Country, Text: {}}
    - {name: Flag, Image: {}}
    - {name: NameField, InputField: {label: NameTyped}, children: [{name: NameTyped, Text: {}}]}
    - {name: SurnameField, InputField: {label: SurnameTyped}, children: [{name: SurnameTyped, Text: {}}]}
    - {extend: Editor, PlayerInfoScript: {PlayerNameText: Name, PlayerSurnameText: Surname, Country_Text: Country,
                                          countryImage: Flag, _PlayerName: NameField, _PlayerSurName: SurnameField}})";

struct Screen {
    explicit Screen(const std::string& fighter = std::string(kMyLightweight)) {
        // This comes before LoadText because the scene reads the chosen fighter as it opens: with
        // "Ebbo" the info component ends up without a file name.
        kCareerFighter(game.Service<Storage>()).Set(fighter);
        game.LoadText(kScreen);
        body = &game.Get<Customize_Body>("Editor");
        info = &game.Get<PlayerInfoScript>("Editor");
    }
    Customize_Body* body = nullptr;
    PlayerInfoScript* info = nullptr;
    // Opens the created lightweight's file whichever fighter was chosen, and anew at each call, so
    // a test sees what has been stored by then.
    FighterFile File() { return FighterFile(game.Service<Storage>(), kMyLightweight); }
    // The index is that of the mesh's shape, which for fat (2) and slim (8) is also the id that
    // ChangeMorph takes.
    float Shape(int index) {
        return game.Get<FighterStand>("Stand").Model()->Find("Mesh")->Get<MeshRenderer>()->ShapeWeight(index);
    }

    TestGame game;
};

TEST(Customization, OpeningCreatesTheLightweightOnlyAndLoadsHisLook) {
    Screen screen;
    EXPECT_TRUE(screen.File().Exists());
    EXPECT_EQ(screen.File()[tag::kShownName].Get(), screen.game.Get<engine::Text>("Name").text);
    EXPECT_FALSE(FighterFile(screen.game.Service<Storage>(), "My_MW_Fighter").Exists());
    EXPECT_TRUE(screen.body->Lightweightbool);
    EXPECT_EQ(screen.info->SwapCountryInt, 2);
}

TEST(Customization, ASliderStoresAndShowsItsShapeAndUnknownIdsChangeNothing) {
    Screen screen;
    // ChangeMorph reads the slider that belongs to its id, so the value has to be set first.
    screen.game.Get<engine::Slider>("Slim").value = 70;
    screen.body->ChangeMorph(8);
    EXPECT_FLOAT_EQ(screen.File()[tag::kSlim].Get(), 70);
    EXPECT_FLOAT_EQ(screen.Shape(8), 70);

    // The tags are compared as a whole, so an unknown id that added a tag would fail just like one
    // that changed a value.
    const auto before = screen.File().Tags();
    for (int id : {1, 14, 18, -1}) screen.body->ChangeMorph(id);
    EXPECT_EQ(screen.File().Tags(), before);

    // A shape that the file lacks is first stored as 0, and the next move stores the slider's value.
    screen.File().Delete(tag::kFat.name);
    screen.game.Get<engine::Slider>("Fat").value = 40;
    screen.body->ChangeMorph(2);
    EXPECT_FLOAT_EQ(screen.File()[tag::kFat].Get(), 0);
    screen.body->ChangeMorph(2);
    EXPECT_FLOAT_EQ(screen.File()[tag::kFat].Get(), 40);
}

TEST(Customization, TheWornBeardFollowsTheFatSliderAndTheWeight) {
    Screen screen;
    const auto beard = [&] {
        const Handle<Object> head = screen.game.Get<FighterStand>("Stand").Model()->Find(model_part::kHead);
        return head->Find(screen.File()[tag::kBeardName].Get())->Get<MeshRenderer>();
    };
    // On a beard without a Fat shape the weights below would mean nothing, so the test stops here.
    ASSERT_GE(beard()->ShapeIndex("Fat"), 0);
    // The tag is put in the file first, since a move that finds none stores 0 instead of the
    // slider's value.
    screen.File()[tag::kFat].Set(0.0f);
    screen.game.Get<engine::Slider>("Fat").value = 60;
    screen.body->ChangeMorph(2);
    EXPECT_FLOAT_EQ(beard()->ShapeWeight("Fat"), 60);
    // The slim slider has no beard shape to move.
    screen.game.Get<engine::Slider>("Slim").value = 30;
    screen.body->ChangeMorph(8);
    EXPECT_FLOAT_EQ(beard()->ShapeWeight("Fat"), 60);

    // Past the middle of the weight range fat is 0. At 0.1 it is 100 * (1 - 2 * 0.1) = 80, and the
    // beard takes the same number.
    screen.body->Body_Weight_New(0.9f);
    EXPECT_FLOAT_EQ(beard()->ShapeWeight("Fat"), 0);
    screen.body->Body_Weight_New(0.1f);
    EXPECT_FLOAT_EQ(beard()->ShapeWeight("Fat"), 80);
}

TEST(Customization, HeightIsTheShownOneEvenWithoutATag) {
    Screen screen;
    // Unlike fat, a height whose tag is missing is stored at the first move, rounded to a whole
    // number: 183.5 becomes 184.
    screen.File().Delete(tag::kHeight.name);
    screen.game.Get<engine::Slider>("Height").value = 183.5f;
    screen.body->ChangeMorph(0);
    EXPECT_EQ(screen.File()[tag::kHeight].Get(), 184);

    // This argument runs the other way from the slider: 0.52 gives 187, and the larger 1.0 gives
    // the smaller 180.
    screen.body->Body_Height_Changing(1.0f);
    EXPECT_EQ(screen.File()[tag::kHeight].Get(), 180);
    screen.body->Body_Height_Changing(0.52f);
    EXPECT_EQ(screen.File()[tag::kHeight].Get(), 187);
}

TEST(Customization, WeightTradesFatForMuscle) {
    struct Case {
        float weight;
        bool middleweight;
        float fat, muscle;
        // The normal map's name expected in the file, or null where the weight leaves it alone.
        const char* normal;
    };
    // Up to 0.5 fat is 100 * (1 - 2 * weight), and at 1.0 muscle has reached 100; a middleweight
    // gets half of either. So 0.2 gives a fat of 60 and 0.25 gives 50, and between these two the
    // map goes from Smooth to Toned. With no fat, at 0.5 and 1.0, the map keeps its name.
    const Case cases[] = {
        {0.0f, false, 100, 0, "Smooth"}, {0.2f, false, 60, 0, "Smooth"}, {0.25f, false, 50, 0, "Toned"},
        {1.0f, false, 0, 100, nullptr},  {0.0f, true, 50, 0, "Toned"},   {1.0f, true, 0, 50, nullptr},
        {0.5f, false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Screen screen;
        // None of these weights writes this name, so an untouched map can be told from a rewritten
        // one.
        screen.File()[tag::kNormalMapName].Set(std::string("Athletic"));
        screen.body->MiddleweightBool = c.middleweight;
        screen.body->Body_Weight_New(c.weight);
        EXPECT_NEAR(screen.File()[tag::kFat].Get(), c.fat, 1e-3) << c.weight;
        EXPECT_NEAR(screen.File()[tag::kMuscle].Get(), c.muscle, 1e-3) << c.weight;
        EXPECT_EQ(screen.File()[tag::kNormalMapName].Get(), c.normal ? c.normal : "Athletic") << c.weight;
        EXPECT_NEAR(screen.Shape(2), c.fat, 1e-3) << c.weight;
    }
}

TEST(Customization, NamesAreTenLongAtMostAndCountriesWrapAround) {
    Screen screen;
    screen.info->PlayerNameFunc("Abcdefghij");
    screen.info->SavePlayerName();
    EXPECT_EQ(screen.File()[tag::kShownName].Get(), "Abcdefghij");
    // The eleventh letter is refused: the field goes back to the ten accepted before.
    screen.info->PlayerNameFunc("Abcdefghijk");
    EXPECT_EQ(screen.game.Get<engine::InputField>("NameField").text, "Abcdefghij");
    screen.info->PlayerSurNameFunc("");
    screen.info->SavePlayerSurname();
    EXPECT_FALSE(screen.File()[tag::kSurname].Get().empty());

    // The list starts at index 2, USA, so a step right wraps to index 0, Chile, and a step left
    // wraps back.
    screen.info->Country_Right_Swipe();
    EXPECT_EQ(screen.File()[tag::kCountryName].Get(), "Chile");
    screen.info->Country_Left_Swipe();
    EXPECT_EQ(screen.File()[tag::kCountryName].Get(), "USA");
}

TEST(Customization, AnotherFightersNameIsNeitherShownNorStored) {
    const std::string before = "Ebbo";
    Screen screen(before);
    screen.info->PlayerNameFunc("Rocky");
    screen.info->SavePlayerName();
    screen.info->Country_Right_Swipe();
    // File() is the created lightweight's, not Ebbo's, so this shows that the edit did not land in
    // the player's own fighter.
    EXPECT_NE(screen.File()[tag::kShownName].Get(), "Rocky");
    EXPECT_TRUE(screen.info->Fighter_File_Name.empty());
}

// The choice is made at the tap, on the fighter of that moment: one chosen after the screen opened is refused.
TEST(Customization, RenameOpensTheNameFieldsForTheCreatedFighterOnly) {
    struct Case {
        std::string fighterAtTheTap;
        bool renames;
    };
    for (const Case& c : {Case{std::string(kMyLightweight), true}, Case{"Ebbo", false}}) {
        SCOPED_TRACE(c.fighterAtTheTap);
        TestGame game;
        kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
        game.Load("Customization");
        game.Do("wait 0.5\ntap LookTabs/NAME\nwait 0.3");
        EXPECT_FALSE(game.Find("RenamePanel").Active());
        // The key changes while the screen is open, so a choice remembered from loading would open
        // the wrong panel for Ebbo.
        kCareerFighter(game.Service<Storage>()).Set(c.fighterAtTheTap);
        game.Do("tap RENAME\nwait 0.3");
        EXPECT_EQ(game.Find("RenamePanel").Active(), c.renames);
        EXPECT_EQ(game.Find("NoRenamePanel").Active(), !c.renames);
        EXPECT_EQ(game.Get<RenameCheck>("Customize").fighterName, c.fighterAtTheTap);
    }
}

TEST(Customization, EachTabBringsThePreviewCameraToWhatItDresses) {
    TestGame game;
    kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
    game.Load("Customization");
    game.Do("wait 0.5");
    const Object& camera = game.Find("Model/Camera");
    // This is a copy, since `camera` follows the moving object. A smaller z is nearer to the
    // fighter, and a larger y is higher up.
    const Vec3 whole = camera.LocalPosition();
    const auto after = [&](const std::string& tab) {
        game.Do("tap LookTabs/" + tab + "\nwait 1");
        return camera.LocalPosition();
    };
    const Vec3 head = after("HEAD");
    EXPECT_LT(head.z, whole.z / 2);
    EXPECT_GT(head.y, whole.y + 0.4f);
    const Vec3 kit = after("KIT");
    EXPECT_GT(kit.z, head.z);
    EXPECT_LT(kit.z, whole.z);
    EXPECT_NEAR(after("BODY").z, whole.z, 0.01f);
    // On the body's page the face's shapes come close to the head, and the body's go back to the whole fighter.
    game.Do("tap AfroSlider\nwait 1");
    EXPECT_NEAR(camera.LocalPosition().z, head.z, 0.01f);
    game.Do("tap FatSlider\nwait 1");
    EXPECT_NEAR(camera.LocalPosition().z, whole.z, 0.01f);
    // A name that is no view leaves the camera where it is.
    game.Get<CustomizationChangeCam>("Customize").Zoom("head");
    game.Do("wait 1");
    EXPECT_NEAR(camera.LocalPosition().z, whole.z, 0.01f);
}

TEST(Customization, ADragOfTheHeightToTheRightMakesEitherOwnFighterTaller) {
    // The career fighter is the lightweight in both scenes, yet the multiplayer one edits the
    // online fighter, so the file to read back differs.
    for (const auto& [scene, fighter] :
         {std::pair{"Customization", kMyLightweight}, std::pair{"MultiplayerCustomization", kMyOnlineFighter}}) {
        TestGame game;
        kCareerFighter(game.Service<Storage>()).Set(std::string(kMyLightweight));
        game.Load(scene);
        game.Wait(0.5f);
        const auto heightAfterATapAt = [&](float along) {
            const engine::Box slider = engine::ScreenBoxOf(game.Find("HeightSlider"));
            // The finger stays down for a step, so that the game meets the press before the
            // release. The position is a share of the slider's box: 0.05 is near its left end.
            game.Service<engine::Input>().FingerDown(0, slider.At({along, 0.5f}));
            game.Step();
            game.Service<engine::Input>().FingerUp(0, slider.At({along, 0.5f}));
            game.Wait(0.2f);
            return FighterFile(game.Service<Storage>(), fighter)[tag::kHeight].Get();
        };
        // A variable of its own makes the left tap come first; the order in which a call's
        // arguments are evaluated is not fixed.
        const int left = heightAfterATapAt(0.05f);
        EXPECT_GT(heightAfterATapAt(0.95f), left) << scene;
    }
}

TEST(Customization, ACreatedFighterStartsInWhatThePlayerOwnsFromTheStart) {
    TestGame game;
    int created = 0;
    for (const FighterStats* fighter : AllFighterTemplates(game.Service<Resources>())) {
        if (!fighter->Your_Customize_Fighter_LW && !fighter->Your_Customize_Fighter_MW &&
            !fighter->Your_Customize_Fighter_HW && !fighter->Your_Customize_Fighter_Multiplayer)
            continue;
        ++created;
        for (const ItemKindInfo& kind : kItemKinds) {
            // kItemKinds pairs a kind with a pointer to the FighterStats member that names the
            // worn item, so a kind added to that table is checked here too.
            const std::string& worn = fighter->*kind.worn;
            const Handle<SkinScript> item = FindItem(game.World(), kind.kind, worn);
            EXPECT_TRUE(item && item->AvaibleByStart) << fighter->Name << " wears " << worn;
        }
    }
    // Without this count, a loop that skipped all templates would pass with nothing checked.
    EXPECT_EQ(created, 4);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(CustomFight, SlidersStartAtTheirDefaultsStoreTheirValuesAndAZeroStartsOverNextTime) {
    TestGame game;
    const auto open = [&] {
        // Each item makes a slider and a label named after it with Text added. CustomScript comes
        // last, after the objects it refers to.
        game.LoadText(R"(
            - each: [Damage, Speed, Regen, Angle]
              name: $item
              Slider: {}
              children: [{name: "${item}Text", Text: {}}]
            - name: Panel
              CustomScript: {slider_Damage: Damage, slider_Speed: Speed, slider_LifeRegeneration: Regen,
                             Slider_CamAngle: Angle, Damage_Text: DamageText, Speed_Text: SpeedText,
                             LifeRegen_Text: RegenText, CamAngle_Text: AngleText})");
        game.Step();
    };
    const auto label = [&](const std::string& name) { return game.Get<engine::Text>(name + "Text").text; };
    const auto stored = [&](const std::string& key) { return PlainKey<float>{key}(game.Service<Storage>()).Get(); };
    int angleCalls = 0;
    open();
    // Added after the opening, so the count covers the CamAngle() call below and nothing that the
    // start does.
    game.Get<CustomScript>("Panel").cameraAngle.Add([&] { ++angleCalls; });
    EXPECT_EQ(label("Damage"), "100.0 %");
    EXPECT_EQ(label("Speed"), "100.0 %");
    EXPECT_EQ(label("Regen"), "20.0 %");
    // The angle slider's share is taken of 180 degrees: 0.21 * 180 = 37.8.
    EXPECT_EQ(label("Angle"), "37.8 degrees");
    EXPECT_FLOAT_EQ(stored("CustomDLifeRegen"), 20.0f);
    EXPECT_FLOAT_EQ(stored("CustomCamAngleSlider"), 0.21f);

    game.Get<engine::Slider>("Damage").SetValue(0.0f);
    game.Get<CustomScript>("Panel").Damage();
    game.Get<engine::Slider>("Angle").SetValue(1.0f);
    game.Get<CustomScript>("Panel").CamAngle();
    EXPECT_FLOAT_EQ(stored("CustomDamage"), 0.0f);
    EXPECT_EQ(label("Angle"), "180.0 degrees");
    EXPECT_EQ(angleCalls, 1);

    open();
    // The storage has outlived the first panel. Its 0 for Damage counts as no value, so the
    // default of 100 returns, while the angle's 1.0 is kept.
    EXPECT_EQ(label("Damage"), "100.0 %");
    EXPECT_EQ(label("Angle"), "180.0 degrees");
}

}  // namespace
}  // namespace game
