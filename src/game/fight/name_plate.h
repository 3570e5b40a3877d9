#pragma once

#include "game/core/game_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct FighterStats;

/// Shows who fights on one side of the bout. The build-up fills every plate of the scene; each part is optional.
class NamePlate : public GameComponent {
public:
    /// 1 or 2.
    int player = 1;
    Handle<Text> surname;
    Handle<Text> firstName;
    /// Country, height and style in one line.
    Handle<Text> details;
    Handle<Image> flag;
    Handle<Image> portrait;

    /// `name` stands for the surname, which an online player's user name replaces. A template's name loses the digits
    /// that tell it from its namesakes; a name that a player chose (`chosen`) is shown as he typed it.
    void Show(const FighterStats& fighter, std::string name, bool chosen = false) const;
};

/// A caption that names the winner of a round or of the bout, and says how it was won.
class ResultCaption : public GameComponent {
public:
    /// The plates of player 1 and player 2, of which it shows one.
    std::array<Handle<Object>, 2> sides;
    Handle<Text> verdict;

    void Show(bool player1Won, std::string how) const;
};

}  // namespace game
