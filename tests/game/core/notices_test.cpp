/*
 * Publishes notices to listeners that write down what they hear, which pins their order, when one
 * that joins mid-notice starts hearing, and when one tied to a component stops.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "game/core/notices.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Knock {
    int victim = 0;
};

TEST(Notices, ReachListenersInOrderUntilTheirComponentGoes) {
    TestGame game;
    game.LoadText("[{name: Corner, BoxCollider: }]");
    auto& notices = Notices<Knock>::Of(game.World());
    std::vector<std::string> heard;
    notices.Listen([&](const Knock& knock) { heard.push_back("world " + std::to_string(knock.victim)); });
    engine::Object& corner = game.Find("Corner");
    notices.Listen(*corner.Components().front(), [&](const Knock& knock) {
        heard.push_back("corner " + std::to_string(knock.victim));
        // A listener that joins while a notice is told hears only the next one.
        notices.Listen([&](const Knock&) { heard.push_back("late"); });
    });

    notices.Publish({.victim = 2});
    EXPECT_THAT(heard, ElementsAre("world 2", "corner 2"));

    // The step comes before the next notice, by which time the corner's listener is gone. The one
    // it added is tied to no component, so it stays and makes two with the world's.
    corner.Destroy();
    game.Step();
    heard.clear();
    notices.Publish({.victim = 1});
    EXPECT_THAT(heard, ElementsAre("world 1", "late"));
    EXPECT_EQ(notices.ListenerCount(), 2u);
}

}  // namespace
}  // namespace game
