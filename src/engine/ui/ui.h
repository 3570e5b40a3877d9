#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/widget.h"

namespace engine {

class Canvas;
class DrawList;
class Fonts;
class GlyphAtlas;
class Pointers;

/// A world's widgets as a whole: it paints the canvases and hands fingers and keys to their controls. Nothing is laid
/// out until something asks, so a frame that is neither drawn nor touched costs nothing.
class Ui : public System {
public:
    explicit Ui(World& world);
    ~Ui() override;

    /// Every shown widget, from the back to the front.
    Widgets Arrange() const;
    /// Whether the finger came down on a control or on something that blocks. Gestures should leave such a finger
    /// alone.
    bool Took(int finger) const;

    /// Plays the sound resource of that name, if there is one.
    void PlaySound(const std::string& name);
    Fonts& GetFonts() { return *fonts; }

    void BeginFrame() override;

private:
    friend class Canvas;

    void AddLayer(Widgets& widgets, bool underCameras) const;
    void Paint(DrawList& list, bool underCameras);

    World& world;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<Pointers> pointers;
    List<Handle<Canvas>> canvases;
};

}  // namespace engine
