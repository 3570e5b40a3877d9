// Draws every SVG under content/art to the texture of the same name. An SVG with a YAML file of the same name beside
// it is a stencil: the YAML names the pictures made from it, each with its values for the stencil's ${blanks}.

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/image_data.h"

namespace {

namespace fs = std::filesystem;
using engine::ImageData;
using engine::Pixel;

// With the value tint: red, "${tint}" becomes "red". The search goes on from where the value was
// put in, so blanks inside a value are filled as well; a value must therefore not contain its own
// blank, or the loop would not end.
std::string FillBlanks(std::string svg, const YAML::Node& values) {
    for (size_t open = 0; (open = svg.find("${", open)) != svg.npos;) {
        const size_t close = svg.find('}', open);
        const std::string blank = svg.substr(open + 2, close - open - 2);
        // An unclosed blank takes the rest of the text as its name and is caught here, before the
        // replacement uses `close`.
        if (close == svg.npos || !values[blank]) throw std::runtime_error("no value for ${" + blank + "}");
        svg.replace(open, close - open + 1, values[blank].as<std::string>());
    }
    return svg;
}

/// Cairo's pixels are native-endian ARGB with premultiplied alpha.
Pixel FromCairo(std::uint32_t argb) {
    // Dividing by alpha undoes the premultiplication: 0x80800000 has alpha 128 and red 128, and
    // 128 * 255 / 128 gives full red, 255. A premultiplied channel is at most alpha, so the result
    // fits a byte. Clear pixels are kept out of the division by zero.
    const unsigned alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (argb >> shift & 0xFF) * 255 / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Gives clear pixels the colour of a drawn neighbour, so that filtering leaves no dark rim around a shape.
void BleedColors(ImageData& image) {
    // Reading from a copy keeps a colour that was just spread from spreading further.
    const ImageData drawn = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (drawn.At(x, y).a > 0) continue;
            // The most opaque pixel at most two steps away in each direction wins, and the first
            // in row order on a tie. With none drawn there, the pixel keeps its own colour. Alpha
            // stays 0 either way, so the shape does not change.
            Pixel strongest = drawn.At(x, y);
            for (int nearY = std::max(y - 2, 0); nearY <= std::min(y + 2, image.height - 1); ++nearY)
                for (int nearX = std::max(x - 2, 0); nearX <= std::min(x + 2, image.width - 1); ++nearX)
                    if (drawn.At(nearX, nearY).a > strongest.a) strongest = drawn.At(nearX, nearY);
            image.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

ImageData Draw(const std::string& svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) throw std::runtime_error(error->message);
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height))
        throw std::runtime_error("the <svg> element needs a width and a height");

    ImageData image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    // The vector starts zeroed, which is a fully clear canvas. At four bytes a pixel and no
    // padding between rows, its entries match the image's pixels one to one.
    std::vector<std::uint32_t> argb(image.pixels.size());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const bool drawn = rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    // The surface draws into memory that the vector owns, so both Cairo objects go before the
    // pixels are read, and before the throw, which would otherwise leak them.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) throw std::runtime_error(error->message);

    std::ranges::transform(argb, image.pixels.begin(), FromCairo);
    BleedColors(image);
    return image;
}

void Bake(const fs::path& source, const fs::path& folder) {
    std::ifstream file(source);
    const std::string svg(std::istreambuf_iterator<char>(file), {});
    const auto write = [&](const std::string& name, const std::string& text) {
        engine::WriteImage(folder / (name + ".png"), Draw(text));
    };
    // For belt.svg this is belt.yaml. If it exists, the stencil gives no belt.png of its own: an
    // entry named red with its values gives red.png, and so on for each entry.
    const fs::path variants = fs::path(source).replace_extension(".yaml");
    if (!fs::exists(variants)) return write(source.stem(), svg);
    for (const auto& variant : YAML::LoadFile(variants))
        write(variant.first.as<std::string>(), FillBlanks(svg, variant.second));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return fmt::print(stderr, "usage: bake-art PROJECT_DIR OUT_DIR\n"), 1;
    const fs::path art = fs::path(argv[1]) / "content/art";
    for (const fs::path& source : fs::recursive_directory_iterator(art)) {
        if (source.extension() != ".svg") continue;
        // The first SVG that fails ends the run with status 1, and its path goes before the
        // message. Pictures already written stay.
        try {
            // The folders below content/art are kept: content/art/ui/belt.svg goes to ui/belt.png
            // in the output folder.
            Bake(source, argv[2] / source.lexically_relative(art).parent_path());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: error: {}\n", source.string(), error.what());
            return 1;
        }
    }
}
