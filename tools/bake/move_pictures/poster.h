#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bake {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// A posed figure's joints, by the ends of their bone names, and "LeftGlove", "RightGlove" and "Skull".
using Joints = std::map<std::string, Vec3>;

/// A square picture of a move, in flat shapes that still read on a small button.
class Poster {
public:
    struct Outfit {
        Color skin;
        Color trunks;
        Color gloves;
    };

    /// Shows `width` metres around `centre`, from `yaw` degrees round, against a glow of `tint`.
    Poster(Vec3 centre, float width, float yaw, Color tint);
    Poster(const Poster&) = delete;
    ~Poster();

    /// Figures are only gathered here, so that the limbs of two can overlap properly when `PaintFigures` draws them.
    void AddFigure(const Joints& joints, const Outfit& outfit);
    void PaintFigures(float opacity = 1.0f);
    /// A streak that widens towards its last point.
    void PaintTrail(const std::vector<Vec3>& points, Color color);
    void PaintBurst(Vec3 point, float radius, Color color);

    void Write(const std::filesystem::path& file) const;

private:
    /// The outline around two balls.
    struct Limb {
        Vec3 from;
        Vec3 to;
        Vec2 radii;
        Color color;
    };

    Vec3 Seen(Vec3 point) const { return view * (point - centre); }
    void Trace(const Limb& limb, float margin);
    void Fill(Color color);

    Vec3 centre;
    engine::Quat view;
    cairo_surface_t* surface;
    cairo_t* pen;
    std::vector<std::vector<Limb>> parts;
};

}  // namespace bake
