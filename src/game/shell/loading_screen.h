#pragma once

#include "game/core/game_component.h"

namespace engine {
class Text;
}

namespace game {

/// Lights one more arrow every half second, round and round.
class LoadingScreen : public GameComponent {
public:
    List<Handle<Object>> LoadingArrows;

private:
    void OnEnable() override;

    int CounterInt = 0;
};

/// Shows the next of content/texts/tips.yaml on its object's text when it wakes.
class RandomGameTips : public GameComponent {
public:
    void Random_Tips();

private:
    void OnWake() override { Random_Tips(); }
};

/// The corner's advice between rounds.
class HintsScript : public GameComponent {
public:
    List<std::string> HintsList;
    Handle<Text> Hints_Text;

    void ShowNewHints();
};

}  // namespace game
