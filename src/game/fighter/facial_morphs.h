#pragma once

#include <string>

#include "game/core/game_component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Eases a fighter's face towards an expression: "ANGRY", "MOUTHOPEN", "HAPPY", or "IDLE" for all three shapes at once.
/// Any other word does nothing.
class FacialMorphs : public GameComponent {
public:
    /// The body mesh; whoever builds the fighter's model sets it.
    Handle<MeshRenderer> skinnedMeshRenderer;

    /// `strength` is a blend shape weight, from 0 to 100.
    void MakeExpression(const std::string& expression, float strength, float duration);
    /// With the fixed strength and time of each word; for cues in clips.
    void MakeExpressionTrigger(const std::string& expression);
};

}  // namespace game
