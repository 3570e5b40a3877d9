/*
 * Dresses fighter records onto models and checks what ends up on them: textures per material slot,
 * shape weights, hair, tint and gloves. The fixture supplies a scene with one stand; tests take a
 * stock record, change it if needed, spawn it there and read the renderer of its "Mesh" child.
 * Facial expressions are driven by scripted calls on the same stand. The last test needs no game
 * and blends two small textures directly.
 */
#include "game/fighter/dresser.h"

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/fighter/cut_texture.h"
#include "game/fighter/facial_morphs.h"
#include "game/fighter/fighter_templates.h"
#include "support/test_game.h"

namespace game {
namespace {

class Dresser : public testing::Test {
protected:
    // The one object serves twice: Spawn finds it by name as the parent of the models, and the
    // expression test gets FacialMorphs from it.
    Dresser() { game.LoadText("- {name: Stand, FacialMorphs: {}}"); }

    FighterStats Stock(std::string_view name) { return FighterTemplate(game.Service<Resources>(), name); }
    Object& Spawn(const FighterStats& fighter) { return SpawnFighterModel(game.Find("Stand"), fighter); }
    static MeshRenderer& Body(Object& model) { return *model.Find("Mesh")->Get<MeshRenderer>(); }
    // Gear is compared by texture name, so the names in a fighter record must equal those of the
    // textures.
    static std::string Worn(Object& model, int slot) { return Body(model).SharedMaterial(slot)->albedo->Name(); }

    TestGame game;
};

TEST_F(Dresser, EachRigWearsItsGearInItsOwnSlots) {
    const FighterStats man = Stock("Dorvan Karst");
    const FighterStats woman = Stock("Mara Voltane");
    Object& his = Spawn(man);
    Object& hers = Spawn(woman);
    // The slot order depends on the rig. His slots run skin, eyes, gloves, shorts; hers run
    // shorts, gloves, eyes, bra from slot 1. Both models exist at once, so dressing the second
    // must not change the first.
    EXPECT_EQ((std::array{Worn(his, 0), Worn(his, 1), Worn(his, 2), Worn(his, 3)}),
              (std::array{man.Skin_Name, man.Eyes_Name, man.Gloves_Name, man.Shorts_Name}));
    EXPECT_EQ((std::array{Worn(hers, 1), Worn(hers, 2), Worn(hers, 3), Worn(hers, 4)}),
              (std::array{woman.Shorts_Name, woman.Gloves_Name, woman.Eyes_Name, woman.Bra_Name}));
    EXPECT_EQ(Body(his).ShapeWeight("Muscle"), man.Muscle);
    EXPECT_EQ(Body(hers).ShapeWeight("Muscle"), woman.Muscle);
}

TEST_F(Dresser, KeepsOnlyTheChosenHairAndLeavesAMaskUntinted) {
    FighterStats fighter = Stock("Ebbo");
    fighter.Hair_Name = "Mohawk";
    fighter.Beard_Name = "Mask Demon";
    fighter.haircolor = FighterStats::HairColor::Cyan;
    fighter.PantsBool = true;
    Object& model = Spawn(fighter);
    // The parts that were not chosen are looked up only after a step has run.
    game.Step();

    const auto tint = [&](const char* part) { return model.Find(part)->Get<MeshRenderer>()->SharedMaterial()->color; };
    EXPECT_EQ(tint("Mohawk"), Color::Bytes(0, 255, 255));
    EXPECT_NE(tint("Mask Demon"), Color::Bytes(0, 255, 255));
    EXPECT_TRUE(model.Find("Mask Demon")->Active());
    EXPECT_FALSE(model.Find("Afro"));
    EXPECT_FALSE(model.Find("Shorts"));
}

TEST_F(Dresser, OnlyPlayer1WearsThePrisonGloves) {
    // The mode and the name of Player1 must be stored before the models are spawned. Slot 2 holds
    // the gloves in both rigs.
    game.Do("set saves Current_GameMode.txt?tag=Name \"Prison_Challenge\"\n set obscured Player1 \"Ebbo\"");
    Object& own = Spawn(Stock("Ebbo"));
    Object& opponent = Spawn(Stock("Tank"));
    EXPECT_EQ(Worn(own, 2), "Gloves Prison");
    EXPECT_EQ(Worn(opponent, 2), Stock("Tank").Gloves_Name);
}

TEST_F(Dresser, AnExpressionMovesOnlyItsShapeAndIdleRelaxesIt) {
    MeshRenderer& face = Body(Spawn(Stock("Ebbo")));
    game.Get<FacialMorphs>().skinnedMeshRenderer = face;
    // The second call passes "angry" in lower case; it must neither raise the "Angry" shape nor
    // keep "Mouth Open" from reaching 65. The weights are compared exactly, so they have to arrive
    // at their targets within the wait.
    game.Do(
        "call FacialMorphs.MakeExpressionTrigger MOUTHOPEN\n call FacialMorphs.MakeExpressionTrigger angry\n wait 0.6");
    EXPECT_EQ(std::pair(face.ShapeWeight("Mouth Open"), face.ShapeWeight("Angry")), std::pair(65.0f, 0.0f));
    game.Do("call FacialMorphs.MakeExpressionTrigger IDLE\n wait 0.3");
    EXPECT_EQ(face.ShapeWeight("Mouth Open"), 0.0f);
}

TEST(CutTexture, BlendsEqualSizesOnly) {
    const auto blue = Texture::FromImage({2, 2, {0, 0, 255, 255}});
    const auto red = Texture::FromImage({2, 2, {255, 0, 0, 51}});
    // An alpha of 51 is 51/255 = 0.2, so red gives 255 * 0.2 = 51 and blue keeps 255 * 0.8 = 204,
    // while the result stays opaque.
    EXPECT_EQ(CutTexture::AlphaBlend(*blue, *red)->Pixels().At(1, 1), (Pixel{51, 0, 204, 255}));
    EXPECT_THROW(CutTexture::AlphaBlend(*blue, *Texture::FromImage({2, 3})), StepError);
}

}  // namespace
}  // namespace game
