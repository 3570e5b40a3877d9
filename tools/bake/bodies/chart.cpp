/*
 * Works out which point of a surface lies under each pixel of its texture, and holds colours and
 * noise for painting there. A chart draws the triangles in texture space, then grows the result
 * outward until the gaps are filled. A canvas keeps its colours in the same order as the chart's
 * texels, so one index serves both, and it refers to the chart, which must outlive it.
 */
#include "bake/bodies/chart.h"

#include <algorithm>
#include <deque>

namespace bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Hash(glm::ivec3 cell) {
    const glm::uvec3 bits(cell);
    std::uint32_t hash = bits.x * 374761393u + bits.y * 668265263u + bits.z * 2246822519u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    // Keeps 16 bits and scales them, so both 0 and 1 can come out.
    return static_cast<float>((hash ^ (hash >> 16)) & 0xffff) / 0xffff;
}

}  // namespace

Chart::Chart(const Surface& surface, int width, int height) : width(width), height(height), texels(width * height) {
    std::vector<bool> filled(texels.size());
    for (const auto& [a, b, c] : surface.triangles)
        Rasterise({&surface.vertices[a], &surface.vertices[b], &surface.vertices[c]}, filled);
    Spread(filled);
}

Chart Chart::Sheet(int size, float metres) {
    const auto corner = [&](int x, int y) { return Vertex{.position = Vec3(x, y, 0) * metres, .uv = Vec2(x, y)}; };
    return {Grid(1, 1, corner), size, size};
}

engine::ImageData Chart::NormalMap(const std::vector<float>& heights) const {
    constexpr float kLongestStep = 0.02f;
    const auto slope = [&](int from, int to) {
        const float run = glm::distance(texels[from].position, texels[to].position);
        // Neighbours in the texture that lie 2 cm or more apart on the body belong to different
        // islands or to a stretched patch, so their step counts as flat. So does a run near zero,
        // which would blow up the division.
        return run > 1e-4f && run < kLongestStep ? (heights[to] - heights[from]) / run : 0.0f;
    };
    engine::ImageData image(width, height, {128, 128, 255, 255});
    // The border has no neighbour on one side and keeps the flat normal that the image was filled
    // with.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int i = y * width + x;
            const Vec3 normal = glm::normalize(Vec3(-slope(i - 1, i + 1), slope(i - width, i + width), 1.0f));
            const Vec3 encoded = normal * 0.5f + 0.5f;
            image.pixels[i] = engine::Pixel::From({encoded.x, encoded.y, encoded.z});
        }
    }
    return image;
}

void Chart::Rasterise(const std::array<const Vertex*, 3>& corners, std::vector<bool>& filled) {
    const Vec2 size(width, height);
    const Vec2 a = corners[0]->uv * size;
    const Vec2 b = corners[1]->uv * size;
    const Vec2 c = corners[2]->uv * size;
    const float area = Cross(b - a, c - a);
    if (area == 0.0f) return;

    const glm::ivec2 low(glm::max(glm::min(a, glm::min(b, c)), Vec2(0.0f)));
    const glm::ivec2 high(glm::min(glm::max(a, glm::max(b, c)), size - 1.0f));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            // Each share is the area opposite its corner over the whole. Dividing by the signed
            // area makes them positive for either winding, so mirrored islands work too. With
            // corners (0,0), (4,0) and (0,4) the area term is 16, and texel (0,0) gets 0.75, 0.125
            // and 0.125.
            const Vec3 shares =
                Vec3(Cross(b - centre, c - centre), Cross(c - centre, a - centre), Cross(a - centre, b - centre)) /
                area;
            // The small tolerance keeps rounding from leaving holes along an edge that two
            // triangles share.
            if (std::min({shares.x, shares.y, shares.z}) < -1e-4f) continue;
            const auto mixed = [&](Vec3 Vertex::*member) {
                return corners[0]->*member * shares.x + corners[1]->*member * shares.y + corners[2]->*member * shares.z;
            };
            texels[y * width + x] = {mixed(&Vertex::position), mixed(&Vertex::normal), centre / size};
            filled[y * width + x] = true;
        }
    }
}

void Chart::Spread(std::vector<bool>& filled) {
    std::deque<int> frontier;
    for (int i = 0; i < std::ssize(texels); ++i)
        if (filled[i]) frontier.push_back(i);
    // Growing from all filled texels at once, step by step, gives a gap the value of an edge close
    // to it.
    for (; !frontier.empty(); frontier.pop_front()) {
        const int from = frontier.front();
        const int x = from % width;
        // The tests on x stop a step from wrapping into the next row; steps off the top or bottom
        // fail the range test below.
        for (const int to : {x > 0 ? from - 1 : -1, x < width - 1 ? from + 1 : -1, from - width, from + width}) {
            if (to < 0 || to >= std::ssize(texels) || filled[to]) continue;
            texels[to] = texels[from];
            filled[to] = true;
            frontier.push_back(to);
        }
    }
}

Canvas::Canvas(const Chart& chart, const std::function<Color(const Texel&)>& colorAt)
    : chart(chart), colors(chart.texels.size()) {
    std::ranges::transform(chart.texels, colors.begin(), colorAt);
}

Canvas::Canvas(const Chart& chart, Color fill) : chart(chart), colors(chart.texels.size(), fill) {}

void Canvas::Blend(std::size_t texel, Color color) {
    Color& under = colors[texel];
    const float alpha = color.a + under.a * (1.0f - color.a);
    if (alpha <= 0.0f) return;
    // Half-opaque paint over a half-opaque texel gives alpha 0.75, of which the new colour makes
    // up two thirds.
    const float share = color.a / alpha;
    under = {glm::mix(under.r, color.r, share), glm::mix(under.g, color.g, share), glm::mix(under.b, color.b, share),
             alpha};
}

engine::ImageData Canvas::Image() const {
    engine::ImageData image(chart.width, chart.height);
    std::ranges::transform(colors, image.pixels.begin(), engine::Pixel::From);
    return image;
}

float Noise(Vec3 at) {
    const Vec3 floor = glm::floor(at);
    const glm::ivec3 cell(floor);
    // Easing the fraction flattens the slope at the cell borders, so no creases show there.
    const Vec3 t = glm::smoothstep(0.0f, 1.0f, at - floor);
    const auto line = [&](int y, int z) {
        return glm::mix(Hash(cell + glm::ivec3(0, y, z)), Hash(cell + glm::ivec3(1, y, z)), t.x);
    };
    return glm::mix(glm::mix(line(0, 0), line(1, 0), t.y), glm::mix(line(0, 1), line(1, 1), t.y), t.z);
}

float RoughNoise(Vec3 at) {
    // The weights add up to 1, which keeps the range. Tilting and shifting the finer layer keeps
    // the two grids from lining up.
    return Noise(at) * 0.65f + Noise(Vec3(at.x, at.y + at.z * 0.3f, at.z - at.y * 0.3f) * 2.3f + 7.0f) * 0.35f;
}

}  // namespace bake
