#pragma once

#include <map>

#include "engine/render/bounds.h"
#include "engine/render/frame_plan.h"
#include "engine/render/material.h"

namespace engine {

class Object;

/// How a thing takes part in a view.
struct Presence {
    bool seen = true;
    bool casts = false;
};

/// Geometry and materials that need no file. A service.
struct StockShapes {
    StockShapes();

    /// A white disc that fades to its edge.
    std::shared_ptr<Texture> softDot;
    /// Lies flat, from -1 to 1.
    std::shared_ptr<Mesh> floorQuad;
    Material contactShadow;
};

/// Gathers what renderables submit into one view's plan.
class ViewCollector {
public:
    /// The plan's camera and lighting must be filled in already.
    ViewCollector(ViewPlan& plan, const StockShapes& stock, bool keyCastsShadows);

    const Mat4& CameraToWorld() const { return plan.cameraToWorld; }
    Vec3 Eye() const { return plan.cameraToWorld[3]; }

    Presence PresenceOf(const Bounds& box, bool castsShadows) const;
    /// Chooses the item's level of detail from the size of `box` on screen.
    void Add(DrawItem item, const Bounds& box, Presence presence);
    /// Darkens the floor that `figure` stands on, under `box`. Once for each figure, however often it is asked.
    void Ground(const Object& figure, const Bounds& box);

    /// Sorts the items and aims the shadow map.
    void Finish();

private:
    /// The share of the picture's height that the box fills.
    float SizeOnScreen(const Bounds& box) const;
    void AddContactShadows();

    ViewPlan& plan;
    const StockShapes& stock;
    Frustum frustum;
    Bounds casterBounds;
    std::map<const Object*, Bounds> figures;
};

}  // namespace engine
