#include "devtools/bot/boxing_bot.h"
#include "devtools/bot/staged_bout.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "game/results/ending.h"
#include "support/test_game.h"

namespace game {
namespace {

/// What is alive on the fighter choice. Sounds are left out: the last few of a bout may still be playing there.
struct Footprint {
    int objects;
    int textures;
    int materials;
    int models;

    bool operator==(const Footprint&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
        return out << fmt::format("{} objects, {} textures, {} materials, {} models", footprint.objects,
                                  footprint.textures, footprint.materials, footprint.models);
    }
};

Footprint FighterChoice(TestGame& game) {
    game.Load("CharacterScene");
    game.Wait(1);
    auto& resources = game.Service<engine::Resources>();
    return {game.World().ObjectCount(), resources.LoadedCount<engine::Texture>(),
            resources.LoadedCount<engine::Material>(), resources.LoadedCount<engine::Model>()};
}

/// Plays a bout to its end with the bot, and goes back to the fighter choice.
Footprint BoutAndBack(TestGame& game, int bout) {
    devtools::LaunchBout(game.World(), {});
    game.Step(2);
    const auto& ending = game.Get<Ending>();
    EXPECT_TRUE(game.WaitUntil([&] { return static_cast<bool>(ending.WinnerPlayer); }, 1200)) << "bout " << bout;
    return FighterChoice(game);
}

TEST(RepeatedBouts, LeaveNoObjectsOrAssetsBehind) {
    TestGame game;
    game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
    game.Service<devtools::BoxingBot>().SetPlaying(true);
    // The first bout builds the templates that the run keeps.
    BoutAndBack(game, 1);
    const Footprint settled = BoutAndBack(game, 2);
    for (int bout = 3; bout <= 6; ++bout) EXPECT_EQ(BoutAndBack(game, bout), settled) << "bout " << bout;
}

}  // namespace
}  // namespace game
