/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into coverage bitmaps with FreeType,
 * both reading the same font file in memory. Shape splits the text into runs that one fallback can
 * draw and shapes each run in turn. The glyph ids that it yields carry the face and a thickening
 * flag, which Rasterize needs to draw the same glyph later. Faces open on first use and stay open
 * for the life of the object, and the shaping buffer is shared between calls.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

enum FaceName : std::uint16_t { kBodyFace, kBoldFace, kHeadingFace, kEastAsianFace, kIconFace };
// Indexed by FaceName, so both lists must keep the same order.
constexpr std::array kFaceFiles{"Body.ttf", "Bold.ttf", "Heading.otf", "EastAsian.ttc", "Icons.ttf"};

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64.0f;
/// The East Asian face has one light weight, so bold texts use it a second time, thickened by this many ems.
constexpr float kEastAsianThickening = 0.03f;
// A flag on top of the face number, not a face of its own. It must stay clear of the numbers in
// FaceName and be masked off before indexing.
constexpr std::uint16_t kThickened = 0x100;

struct Fallback {
    std::uint16_t face;
    float scale = 1.0f;
    float rise = 0.0f;
};

// Lists the faces to try, in order of preference. The arrays are static because callers keep
// references to their elements and compare addresses.
std::span<const Fallback> FallbacksOf(Font font) {
    static constexpr Fallback kBody[] = {{kBodyFace}, {kEastAsianFace, 0.95f}};
    static constexpr Fallback kBold[] = {{kBoldFace}, {kEastAsianFace | kThickened, 0.95f}};
    static constexpr Fallback kHeading[] = {
        {kHeadingFace}, {kBoldFace, 0.98f}, {kEastAsianFace | kThickened, 0.8f, 0.06f}};
    // Icons fill their em above the baseline; lowered, they centre on the capitals.
    static constexpr Fallback kIcons[] = {{kIconFace, 1.0f, -0.145f}};
    switch (font) {
        case Font::Body: return kBody;
        case Font::Bold: return kBold;
        case Font::Heading: return kHeading;
        case Font::Icons: break;
    }
    return kIcons;
}

/// The heading face draws only capitals. Ukrainian and Serbian letters that it lacks must be borrowed as capitals too.
char32_t CyrillicCapital(char32_t code) {
    // The two rows lie 0x50 apart: U+0454 becomes U+0404.
    if (code >= U'ѐ' && code <= U'џ') return code - (U'ѐ' - U'Ѐ');
    return code == U'ґ' ? U'Ґ' : code;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

struct Fonts::Library {
    struct Face {
        Owned<hb_blob_t> file{nullptr, hb_blob_destroy};
        Owned<hb_font_t> shaper{nullptr, hb_font_destroy};
        /// Freed with the FreeType library.
        FT_Face outlines = nullptr;
    };

    explicit Library(std::filesystem::path folder) : folder(std::move(folder)) {
        if (FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("FreeType cannot start");
    }
    // This body runs before the members are destroyed, so FreeType drops its faces while the file
    // bytes that they read from still exist.
    ~Library() { FT_Done_FreeType(freeType); }

    Face& Open(std::uint16_t name) {
        // The thickened and the plain variant share one opened face, since thickening happens in
        // Rasterize.
        Face& face = faces[name & ~kThickened];
        if (face.outlines) return face;
        const std::filesystem::path path = folder / kFaceFiles[name & ~kThickened];
        face.file.reset(hb_blob_create_from_file(path.c_str()));
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(face.file.get(), &length));
        // An unreadable file gives an empty blob, so that failure surfaces here as an exception
        // too.
        if (FT_New_Memory_Face(freeType, bytes, length, 0, &face.outlines) != 0)
            throw std::runtime_error("cannot read the font " + path.string());
        // The handle may go at the end of this function: the shaper holds its own reference to the
        // tables.
        const Owned<hb_face_t> tables{hb_face_create(face.file.get(), 0), hb_face_destroy};
        face.shaper.reset(hb_font_create(tables.get()));
        return face;
    }

    const Fallback& FaceFor(char32_t code, Font font) {
        // Control characters such as a line break take the first face without a lookup. Later
        // faces are opened only when the earlier ones lack the character; if none has it, the
        // first face supplies glyph 0.
        for (const Fallback& fallback : FallbacksOf(font))
            if (code < U' ' || FT_Get_Char_Index(Open(fallback.face).outlines, code) != 0) return fallback;
        return FallbacksOf(font).front();
    }

    void ShapeRun(std::u32string_view run, const Fallback& from, std::vector<ShapedGlyph>& out) {
        const Face& face = Open(from.face);
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), run.size(), 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(face.shaper.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // HarfBuzz answers in font units here, as no other scale was set on the shaper. With 1000
        // units to the em and a scale of 0.95, an advance of 500 becomes 0.475 ems.
        const float ems = from.scale / face.outlines->units_per_EM;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index and `cluster` a position in `run`.
            // The face keeps its thickening flag for Rasterize.
            out.push_back({.id = {from.face, static_cast<std::uint16_t>(glyphs[i].codepoint)},
                           .character = run[glyphs[i].cluster],
                           .advance = places[i].x_advance * ems,
                           .offset = {places[i].x_offset * ems, places[i].y_offset * ems + from.rise},
                           .scale = from.scale});
        }
    }

    // Replaces the glyph with the outer border of its stroke, which fills as a larger shape, and
    // frees the old one. The radius is in 64ths, so 2 pixels become 128. If no stroker can be
    // made, the glyph stays as it was.
    void Grow(FT_Glyph& glyph, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(freeType, &stroker) != 0) return;
        FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    std::filesystem::path folder;
    FT_Library freeType = nullptr;
    std::array<Face, kFaceFiles.size()> faces;
    Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
};

// The library is initialised first and takes a copy of the path, which leaves the original to be
// moved afterwards.
Fonts::Fonts(std::filesystem::path folder) : library(std::make_unique<Library>(folder)), folder(std::move(folder)) {}

Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text, Font font) {
    std::u32string codes(text);
    if (font == Font::Heading) std::ranges::transform(codes, codes.begin(), CyrillicCapital);

    std::vector<ShapedGlyph> glyphs;
    for (size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        // Addresses tell fallbacks apart, so a run ends where the chosen list entry changes. The
        // inner loop accepts at least the character at `begin`, which guarantees progress.
        const Fallback& face = library->FaceFor(codes[begin], font);
        while (end < codes.size() && &library->FaceFor(codes[end], font) == &face) ++end;
        library->ShapeRun(std::u32string_view(codes).substr(begin, end - begin), face, glyphs);
    }
    return glyphs;
}

GlyphBitmap Fonts::Rasterize(GlyphId id, int pixelsPerEm, float outline) {
    FT_Face face = library->Open(id.face).outlines;
    FT_Glyph glyph = nullptr;
    // The size is set on each call because one face serves all sizes. A failure here yields an
    // empty bitmap.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Thickening must come before FT_Get_Glyph, which copies the outline out of the face. At 50
    // pixels per em the strength is 0.03 * 50 * 64 = 96, or one and a half pixels.
    if (id.face & kThickened)
        FT_Outline_Embolden(&face->glyph->outline, RoundToInt(kEastAsianThickening * pixelsPerEm * kSubpixels));
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0.0f) library->Grow(glyph, outline);

    GlyphBitmap result;
    // On success `glyph` is replaced by the bitmap glyph and the outline is freed; on failure it
    // is left alone. Either way one FT_Done_Glyph remains due.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows), drawn->left, drawn->top};
        for (int y = 0; y < result.height; ++y) {
            // Rows may be padded to `pitch` bytes, so they are copied one by one to leave
            // `coverage` tightly packed.
            const unsigned char* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

std::optional<char32_t> Fonts::IconCode(std::string_view name) {
    // The list is read on the first request, as pairs of a name and a hexadecimal code: `41` is
    // read as 65.
    if (icons.empty()) {
        std::ifstream list(folder / "Icons.txt");
        std::string icon;
        for (std::uint32_t code = 0; list >> icon >> std::hex >> code;) icons[icon] = code;
    }
    const auto found = icons.find(name);
    return found == icons.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
