#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace testing_support {

class TestGame;

/// The player's own lightweight as creating a player leaves it: a beginner written from the stock fighter, in the
/// roster. Nothing else of a new player, such as money or the career's choice, is set.
void CreateLightweight(engine::World& world);

/// A first start on an empty profile as a new player makes it, as console commands: the privacy question is answered,
/// the intro that waits for it plays out, and `then` runs on the main menu.
std::string FirstStartToTheMenu(std::string_view then = {});

/// A new player as the start scene makes him, who has had the welcome pack and the career's explanation, so that the
/// career's hub opens on its own screen rather than on a first visit's windows.
void CreatePlayerPastTheWelcome(TestGame& game);

}  // namespace testing_support

using testing_support::CreateLightweight;
using testing_support::CreatePlayerPastTheWelcome;
using testing_support::FirstStartToTheMenu;
