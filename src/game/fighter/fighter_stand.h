#pragma once

#include <string>

#include "game/core/game_component.h"
#include "game/fighter/dresser.h"

namespace game {

/// A place on which one dressed, animated fighter stands, facing along the object's Z axis.
/// The height that a fighter model is made for, in centimetres.
inline constexpr float kModelledHeight = 182.5f;

class FighterStand : public GameComponent {
public:
    /// The state machine that its models run.
    std::string controller = "MenuBoxer";
    /// Scales the model by the fighter's height.
    bool trueHeight = false;

    /// Replaces the fighter who stands there.
    Object& Show(const FighterStats& fighter, const DressOptions& options = kMenuLook);
    /// Empty before the first `Show`.
    Handle<Object> Model() const { return model; }

    /// These act on the fighter who stands there, if one does.
    void SetController(const std::string& name);
    void Play(const std::string& state);
    void ShowBelt();

private:
    Handle<Object> model;
};

}  // namespace game
