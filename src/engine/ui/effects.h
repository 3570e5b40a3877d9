#pragma once

#include "engine/core/component.h"

namespace engine {

/// What a widget's effects do to it and to all that lies below it.
struct Look {
    Vec2 shift{0.0f};
    float scale = 1.0f;
    float degrees = 0.0f;
    Color tint;
    bool interactable = true;
    bool touchable = true;
    /// Whether the children are cut off at the widget's edge.
    bool clips = false;
    /// Moves the children alone.
    Vec2 childShift{0.0f};
};

class Effect : public Component {
public:
    /// Called while the component is enabled.
    virtual void Apply(Look& look) const = 0;
};

/// Fades, locks or clips a widget together with its children.
class Group : public Effect {
public:
    float alpha = 1.0f;
    bool interactable = true;
    /// Off, fingers pass through.
    bool blocks = true;
    bool clips = false;

    /// In real time.
    void FadeTo(float target, float seconds);

    void Apply(Look& look) const override;

private:
    RoutineHandle fading;
};

/// Fades a widget in, in real time, each time it is shown.
class Appear : public Effect {
public:
    /// Where it slides in from.
    Vec2 from{0.0f};
    /// The scale that it pops in from.
    float scale = 1.0f;
    float seconds = 0.28f;
    float delay = 0.0f;

    /// Plays it again.
    void Play() { began = Time().RealNow(); }

    void OnEnable() override { Play(); }
    void Apply(Look& look) const override;

private:
    double began = 0.0;
};

/// Keeps a widget in motion, in real time: it swells, fades and sways by these amounts and back, and turns.
class Pulse : public Effect {
public:
    float scale = 0.0f;
    float fade = 0.0f;
    Vec2 sway{0.0f};
    float period = 1.4f;
    /// Degrees a second, clockwise.
    float spin = 0.0f;

    void Apply(Look& look) const override;
};

}  // namespace engine
