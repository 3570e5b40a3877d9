#pragma once

#include <string>

#include "game/core/game_component.h"

namespace game {

class LoadLevel;

/// The way into the training scene from the career hub: stores the location and sends a first visitor to the coach's
/// training explainer first.
class TrainingEntry : public GameComponent {
public:
    Handle<LoadLevel> loader;

    void EnterTraining(const std::string& location);
};

}  // namespace game
