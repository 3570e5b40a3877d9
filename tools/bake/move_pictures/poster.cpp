/*
 * Paints fighters as flat, outlined shapes on a small cairo canvas. The constructor moves the
 * origin to the centre of the view and sets the scale to metres with y upwards, so all later
 * drawing uses the units of the joints. Figures are collected as parts made of limbs, and
 * PaintFigures draws these from back to front and then forgets them. Trails and bursts go onto the
 * canvas at once, so the order of calls decides what covers what.
 */
#include "bake/move_pictures/poster.h"

#include <algorithm>
#include <numbers>

#include "engine/core/error.h"

namespace bake {
namespace {

constexpr int kPixels = 256;
constexpr float kLookDown = 14.0f;
constexpr float kOutline = 0.014f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kInk = Color::Bytes(10, 14, 28);

}  // namespace

// The view turns by the yaw first and tilts afterwards, as the right-hand rotation of a product
// applies first.
Poster::Poster(Vec3 centre, float width, float yaw, Color tint)
    : centre(centre),
      view(engine::AngleAxis(-kLookDown, engine::kRight) * engine::AngleAxis(yaw, engine::kUp)),
      surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPixels, kPixels)),
      pen(cairo_create(surface)) {
    cairo_translate(pen, kPixels / 2.0, kPixels / 2.0);
    // The negative factor flips cairo's downward y. At a width of 1.5 a metre is about 171 pixels,
    // and a point 0.75 to the side lies on the edge.
    cairo_scale(pen, kPixels / width, -kPixels / width);
    // The corners lie about 0.71 widths from the centre, so the glow does not quite fade to ink
    // there.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, width * 0.8);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, tint.r, tint.g, tint.b);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, kInk.r, kInk.g, kInk.b);
    cairo_set_source(pen, glow);
    cairo_paint(pen);
    cairo_pattern_destroy(glow);
}

Poster::~Poster() {
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
}

void Poster::AddFigure(const Joints& joints, const Outfit& outfit) {
    const auto at = [&](const std::string& name) { return Seen(joints.at(name)); };
    // Within a part, later limbs cover earlier ones, and the end of the first limb gives the depth
    // of the whole part. The trunk is thus sorted by the skull, a leg by its knee and an arm by
    // its biceps. Moving another limb to the front of a list changes what the part hides.
    std::vector<Limb> trunk{{at("Neck"), at("Skull"), {0.065f, 0.06f}, outfit.skin},
                            {at("Head"), at("Skull"), {0.085f, 0.108f}, outfit.skin},
                            {at("Spine"), at("Spine2"), {0.125f, 0.155f}, outfit.skin}};
    for (const std::string side : {"Left", "Right"}) {
        const Vec3 hem = glm::mix(at(side + "UpLeg"), at(side + "Leg"), 0.55f);
        const Vec3 biceps = glm::mix(at(side + "Arm"), at(side + "ForeArm"), 0.4f);
        trunk.push_back({at("Spine1"), at(side + "Arm"), {0.12f, 0.075f}, outfit.skin});
        parts.push_back({{at(side + "UpLeg"), at(side + "Leg"), {0.095f, 0.065f}, outfit.skin},
                         {at(side + "Leg"), at(side + "Foot"), {0.065f, 0.042f}, outfit.skin},
                         {at(side + "Foot"), at(side + "ToeBase"), {0.052f, 0.042f}, outfit.trunks},
                         {at(side + "UpLeg"), hem, {0.115f, 0.1f}, outfit.trunks}});
        parts.push_back({{at(side + "Arm"), biceps, {0.074f, 0.064f}, outfit.skin},
                         {biceps, at(side + "ForeArm"), {0.064f, 0.048f}, outfit.skin},
                         {at(side + "ForeArm"), at(side + "Hand"), {0.052f, 0.04f}, outfit.skin}});
        // A glove is a part of its own, so it can pass in front of the trunk while its arm stays
        // behind.
        parts.push_back({{at(side + "Hand"), at(side + "Glove"), {0.056f, 0.09f}, outfit.gloves}});
    }
    // Added last, so that the trunks cover the lower end of the torso.
    trunk.push_back({at("LeftUpLeg"), at("RightUpLeg"), {0.125f, 0.125f}, outfit.trunks});
    parts.push_back(std::move(trunk));
}

void Poster::PaintFigures(float opacity) {
    // Larger depths come first and end up underneath. Parts of equal depth keep the order in which
    // they were added.
    std::ranges::stable_sort(parts, std::greater(), [](const std::vector<Limb>& part) { return part.front().to.z; });
    // The group is blended as one finished layer. Applying the opacity to each limb would let
    // hidden limbs and outlines show through.
    cairo_push_group(pen);
    for (const std::vector<Limb>& part : parts) {
        // All the outlines of a part are filled before any of its colours, so ink shows around the
        // part but not at the joints inside it.
        for (const Limb& limb : part) Trace(limb, kOutline);
        Fill(kInk);
        for (const Limb& limb : part) {
            Trace(limb, 0.0f);
            Fill(limb.color);
        }
    }
    cairo_pop_group_to_source(pen);
    cairo_paint_with_alpha(pen, opacity);
    parts.clear();
}

void Poster::PaintTrail(const std::vector<Vec3>& points, Color color) {
    constexpr float kWidest = 0.07f;
    // Point i gets the radius i * step. With 15 points the trail starts at 0 and ends at 14 * 0.07
    // / 15, about 0.065.
    const float step = kWidest / static_cast<float>(points.size());
    for (std::size_t i = 1; i < points.size(); ++i)
        Trace({Seen(points[i - 1]), Seen(points[i]), Vec2(i - 1, i) * step}, 0.0f);
    // One fill for all segments keeps a translucent colour even where they overlap.
    Fill(color);
}

void Poster::PaintBurst(Vec3 point, float radius, Color color) {
    constexpr int kCorners = 18;
    const Vec3 middle = Seen(point);
    // Long and short corners alternate, which gives a star with nine points. The count must stay
    // even, or two long corners would meet where the shape closes.
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2.0f * kPi * static_cast<float>(corner) / kCorners;
        const float reach = radius * (corner % 2 == 0 ? 1.0f : 0.5f);
        cairo_line_to(pen, middle.x + reach * std::cos(angle), middle.y + reach * std::sin(angle));
    }
    Fill(color);
}

void Poster::Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        engine::Fail("cannot write {}", file.string());
}

void Poster::Trace(const Limb& limb, float margin) {
    const Vec2 line = Vec2(limb.to) - Vec2(limb.from);
    const float heading = std::atan2(line.y, line.x);
    // The lower limit avoids a division by zero when a limb points straight at the viewer. The
    // clamp below covers a circle that lies inside the other, where no tangent exists.
    const float taper = (limb.radii.x - limb.radii.y) / std::max(glm::length(line), 1e-4f);
    const float tangent = std::acos(std::clamp(taper, -1.0f, 1.0f));
    // Keeps cairo from drawing a line from the previous limb to this one.
    cairo_new_sub_path(pen);
    cairo_arc(pen, limb.from.x, limb.from.y, limb.radii.x + margin, heading + tangent, heading + 2.0f * kPi - tangent);
    cairo_arc(pen, limb.to.x, limb.to.y, limb.radii.y + margin, heading - tangent, heading + tangent);
    cairo_close_path(pen);
}

// Filling also clears the path, so the next shape starts empty.
void Poster::Fill(Color color) {
    cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
    cairo_fill(pen);
}

}  // namespace bake
