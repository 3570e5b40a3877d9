/*
 * Gathers the enabled canvases into a list of widgets and paints them in two passes, one hooked to
 * the screen's underlay and one to its overlay. Canvases register themselves as they are enabled,
 * and the widget list is built afresh for each paint or Arrange, so it is not held between calls.
 * Input goes to Pointers, once per BeginFrame.
 */
#include "engine/ui/ui.h"

#include "engine/audio/audio.h"
#include "engine/core/declare.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"

namespace engine {

Ui::Ui(World& world)
    : world(world),
      fonts(std::make_unique<Fonts>(world.Config().dataDir / "baked" / "Fonts")),
      pointers(std::make_unique<Pointers>(world, *this)) {
    world.Service<Screen>().paintOverlay = [this](DrawList& list) { Paint(list, false); };
    world.Service<Screen>().paintUnderlay = [this](DrawList& list) { Paint(list, true); };
}

Ui::~Ui() = default;

void Ui::BeginFrame() {
    pointers->Dispatch();
}

bool Ui::Took(int finger) const {
    return pointers->Took(finger);
}

void Ui::PlaySound(const std::string& name) {
    if (!name.empty()) world.Service<Audio>().Play(name);
}

void Ui::AddLayer(Widgets& widgets, bool underCameras) const {
    List<Handle<Canvas>> sorted = canvases;
    // Stable, so canvases of equal order stay in the order they were enabled, the latest in front.
    std::ranges::stable_sort(sorted, {}, [](const Handle<Canvas>& canvas) { return canvas->order; });
    for (const Handle<Canvas>& canvas : sorted)
        if (canvas->underCameras == underCameras) widgets.AddCanvas(*canvas);
}

Widgets Ui::Arrange() const {
    Widgets widgets;
    for (bool underCameras : {true, false}) AddLayer(widgets, underCameras);
    return widgets;
}

void Ui::Paint(DrawList& list, bool underCameras) {
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(*fonts);
    Widgets widgets;
    AddLayer(widgets, underCameras);
    Painter painter(list, *atlas);
    do {
        // Whenever MakeRoom returns true the whole pass is painted again, so what the last attempt
        // drew has to go first.
        list.Clear();
        for (const Widget& widget : widgets) {
            if (!widget.IsVisible()) continue;
            for (const auto& component : widget.object->Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (!graphic || !graphic->Enabled()) continue;
                painter.Begin({widget.toScreen, widget.pixelsPerUnit, widget.clip, widget.tint});
                graphic->Paint(painter, widget.size);
            }
        }
    } while (atlas->MakeRoom());
}

float Canvas::PixelsPerUnit() const {
    const Vec2 zoom = Service<Screen>().Size() / kReferenceSize;
    // Without a match the smaller zoom wins, so the whole reference size fits: zooms of 2 and 1.5
    // give 1.5, while a match of 0.5 gives 1.75.
    return match ? Lerp(zoom.x, zoom.y, *match) : std::min(zoom.x, zoom.y);
}

void Canvas::OnEnable() {
    Service<Ui>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    Service<Ui>().canvases.Remove(Handle(this));
}

RC_COMPONENT(Canvas) {
    RC_FIELDS(order, underCameras, match);
}

}  // namespace engine
