#pragma once

#include <string>

#include "game/core/game_component.h"

namespace engine {
class Text;
}

namespace game {

/// The message panel of the online screens: a text, and a close button that a message may leave out. A message without
/// one stands for `kLongestWaitSeconds` at most: whatever it waits for has failed for the player then, who may close
/// it and play on with what is stored. What was waited for may still answer later and show its own message.
class OnlineMessage : public GameComponent {
public:
    Handle<Object> logPanel;
    Handle<Text> log;
    Handle<Object> banPanel;

    static constexpr float kLongestWaitSeconds = 10.0f;

    void LogPanel(std::string text, bool isCloseable);
    void Hide();

private:
    void GiveUp();

    RoutineHandle waiting;
};

}  // namespace game
