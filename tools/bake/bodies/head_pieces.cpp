/*
 * Builds a head piece as a mesh and paints its texture, by one of two paths. A design with a proxy
 * takes ready hair from the body data and bleaches its picture. Otherwise Roots cuts a patch from
 * the reference figure's skin, Grow thickens it and Tubes adds tubes along given paths, before the
 * whole is refitted to the wanted figure. HeadPieceTexture calls Roots and Tubes again without
 * growing them, so a change to the texture coordinates in either helper reaches mesh and texture
 * together.
 */
#include "bake/bodies/head_pieces.h"

#include "bake/bodies/artwork.h"
#include "bake/bodies/garments.h"

namespace bake {
namespace {

constexpr int kTextureSize = 384;
/// The tubes (knots, horns, a false nose) have the texture to the right of this.
constexpr float kTubeColumn = 0.85f;
/// A shell reaches this far past its region, where its texture fades out.
constexpr float kFringe = 0.004f;
/// Keeps the thinnest shell clear of the simplified skin.
constexpr float kClearance = 0.0018f;
constexpr Vec3 kSkullCentre{0.0f, 1.7f, 0.05f};

// Seen from the side, the ear is an ellipse with half-axes of 2.1 cm in z and 3.3 cm in y. The
// point (0.08, 1.69, 0.05) scales to about (0.19, 0.64), which has length 0.66 and so counts as
// ear. The test on x keeps the side of the head beneath it.
bool IsEar(Vec3 at) {
    const Vec2 fromEar = (Vec2(at.z, at.y) - Vec2(0.046f, 1.669f)) / Vec2(0.021f, 0.033f);
    return std::abs(at.x) > 0.0745f && glm::length(fromEar) < 1.0f;
}

/// The patch of the head that the piece grows from.
Surface Roots(const Figure& reference, const Design& design) {
    const Region region(design.Required("cover"));
    Surface roots = OuterSkin(reference);
    roots.Trim([](const Vertex& vertex) { return vertex.position.y - 1.5f; });
    roots.Trim(
        [&](const Vertex& vertex) { return IsEar(vertex.position) ? -1.0f : region.Depth(vertex.position) + kFringe; });
    roots.FillUvs();
    // The shell's share of the texture ends at 0.83 and that of the tubes starts at 0.87, which
    // leaves a gap on both sides of kTubeColumn.
    for (Vertex& vertex : roots.vertices) vertex.uv.x *= kTubeColumn - 0.02f;
    return roots;
}

// All four numbers of a point are in centimetres and are scaled alike. A path needs at least one
// point, because its first decides the mirroring: a tube that starts off the middle plane gets a
// twin on the other side, one that starts at x = 0 stays single.
Surface Tubes(const Design& design) {
    Surface all;
    for (const Design& points : design["tubes"].Items()) {
        std::vector<engine::Vec4> path;
        for (const Design& point : points.Items()) path.push_back(point.As<engine::Vec4>() * kCentimetre);
        Surface tube = Tube(path, 8);
        for (Vertex& vertex : tube.vertices) vertex.uv.x = glm::mix(kTubeColumn + 0.02f, 1.0f, vertex.uv.x);
        all.Append(tube);
        if (path.front().x != 0.0f) all.Append(tube.Mirrored());
    }
    return all;
}

/// Raises the roots into the piece's volume: an even thickness that tapers to the edge, and mounds on top.
void Grow(Surface& shell, const Design& design) {
    const Region region(design["cover"]);
    const float thickness = design.Get("thickness", 0.0f) * kCentimetre;
    const float taper = design.Get("taper", 1.5f) * kCentimetre;
    const float tufts = design.Get("tufts", 0.0f);
    const float ceiling = design.Get("ceiling", 300.0f) * kCentimetre;
    std::vector<std::pair<Stencil, Design>> mounds;
    for (const Design& mound : design["mounds"].Items()) mounds.emplace_back(Stencil(mound), mound);

    shell.Drape(design.Get("drape", 0));
    // The normals of a smoothed twin keep thick hair from crossing itself over lips and wrinkles.
    Surface smooth = shell;
    // Zero passes leave a thin shell with its own normals, so that it follows the skin closely.
    smooth.Smooth(thickness > 0.005f || !mounds.empty() ? 6 : 0);
    for (std::size_t i = 0; i < shell.vertices.size(); ++i) {
        Vertex& vertex = shell.vertices[i];
        const Vec3 normal = smooth.vertices[i].normal;
        Vec3 growth = normal * thickness;
        for (const auto& [stencil, mound] : mounds) {
            const float soft = mound.Get("soft", 1.5f);
            // A mound is at half strength on its stencil's outline: with a height of 2 it adds 1
            // cm there, and the full 2 cm from a depth of `soft` inwards. The depth is taken
            // before the vertex moves.
            growth += (normal * mound.Get("height", 0.0f) + mound.Get("push", Vec3(0.0f))) * kCentimetre *
                      glm::smoothstep(-soft, soft, stencil.Depth({.position = vertex.position}, soft));
        }
        growth *= 1.0f + tufts * (Noise(vertex.position / 0.013f) * 2.0f - 1.0f);
        // The growth rises steeply at the edge and levels off at the depth of the taper, which
        // must be above zero. With a taper of 1.5 cm, a vertex 0.75 cm inside gets 0.5 * 1.5 = 75%
        // of it. In the fringe `inside` is 0 and just the clearance remains.
        const float inside = engine::Clamp01(region.Depth(vertex.position) / taper);
        vertex.position += vertex.normal * kClearance + growth * inside * (2.0f - inside);
        vertex.position.y = std::min(vertex.position.y, ceiling);
    }
    shell.UpdateNormals();
}

/// Hair of the body data comes in colours; this makes it an even light grey.
engine::ImageData Bleached(engine::ImageData image) {
    constexpr float kMeanGrey = 0.72f;
    const auto brightness = [](engine::Pixel pixel) { return (pixel.r + pixel.g + pixel.b) / 765.0f + 0.04f; };
    float sum = 0.0f;
    float count = 0.0f;
    for (const engine::Pixel pixel : image.pixels) {
        sum += brightness(pixel) * pixel.a;
        count += pixel.a;
    }
    for (engine::Pixel& pixel : image.pixels) {
        // A pixel of average brightness becomes 0.72, one of half that about 0.47. Nearly
        // transparent pixels take the plain grey, so that filtering cannot draw odd colours in
        // from them. This also means that a fully transparent image never uses the division by a
        // zero sum.
        const float grey = pixel.a < 64 ? kMeanGrey : kMeanGrey * std::pow(brightness(pixel) * count / sum, 0.6f);
        pixel = engine::Pixel::From({grey, grey, grey, pixel.a / 255.0f});
    }
    return image;
}

}  // namespace

Surface HeadPiece(const Workshop& workshop, const Figure& figure, const Design& design) {
    const std::size_t triangles = design.Get("triangles", 1200);
    if (design["proxy"]) {
        Surface hair = figure.Placed(workshop.human.ReadProxy(design["proxy"].Text()).surface);
        hair.Simplify(triangles);
        for (Vertex& vertex : hair.vertices) {
            // Simplifying cuts corners, which would let the scalp through.
            vertex.position += glm::normalize(vertex.position - kSkullCentre) * kClearance * 2.0f;
            vertex.skin = engine::SkinWeights{.bones = {static_cast<std::uint8_t>(figure.rig.Bone("Head"))}};
        }
        return hair;
    }
    const Figure& reference = workshop.Reference();
    Surface piece = Roots(reference, design);
    Grow(piece, design);
    // The shell is simplified before the tubes join it, so the triangle budget does not touch
    // them.
    piece.Simplify(triangles);

    Surface tubes = Tubes(design);
    // Tubes come from bare paths and not from the skin, so they are attached to the reference
    // before the refitting.
    reference.Attach(tubes, [](const Vertex& vertex) { return vertex.position.y - 1.6f; });
    piece.Append(tubes);
    return figure.Refitted(piece, reference);
}

engine::ImageData HeadPieceTexture(const Workshop& workshop, const Design& design) {
    if (design["proxy"])
        return Bleached(engine::ReadImage(workshop.human.ReadProxy(design["proxy"].Text()).Picture()).value());
    Surface surface = Roots(workshop.Reference(), design);
    surface.Append(Tubes(design));
    const Chart chart(surface, kTextureSize, kTextureSize);

    const Region region(design["cover"]);
    const Color plain = design.Get("color", Color());
    const Vec3 grain = design.Get("grain", Vec3(0.12f, 0.6f, 0.3f)) * kCentimetre;
    const float edge = design.Get("edge", 0.35f) * kCentimetre;
    const float density = design.Get("density", 1.0f);
    const bool isHair = !design["color"];
    Canvas canvas(chart, [&](const Texel& texel) {
        // The middle value for a piece with a colour of its own cancels the strand terms below,
        // which leaves it an even edge and an even density.
        const float strand = isHair ? RoughNoise(texel.position / grain) : 0.5f;
        const Color color = isHair ? Shaded(plain, 0.3f + 0.95f * strand) : plain;
        if (texel.uv.x > kTubeColumn) return color;
        // Strands make the hairline ragged. With an edge of 0.35 cm, a strand value of 1 on the
        // outline counts as 0.35 cm inside and is opaque, while a value of 0 counts as 0.35 cm
        // outside and vanishes.
        const float depth = region.Depth(texel.position) + (strand - 0.5f) * edge * 2.0f;
        // A density of 1 changes nothing. At 0.5, a strand value of 0.7 gives 0.8 and one of 0.3
        // gives 0.2, so hair thins out between the strands.
        const float thinned = engine::Clamp01(density + (1.0f - density) * (strand - 0.5f) * 3.0f);
        return color.WithAlpha(glm::smoothstep(-edge, edge, depth) * thinned);
    });
    // The copy keeps the alpha from before the artwork. Taking the lower of the two lets paint
    // make the piece more transparent but never extend it past its edge.
    const std::vector<Color> unpainted = canvas.colors;
    Artwork(design["paint"], chart).PaintOn(canvas);
    for (std::size_t i = 0; i < unpainted.size(); ++i) {
        Color& color = canvas.colors[i];
        color.a = std::min(color.a, unpainted[i].a);
        if (chart.texels[i].uv.x > kTubeColumn) color = design.Get("tubeColor", color);
    }
    return canvas.Image();
}

}  // namespace bake
