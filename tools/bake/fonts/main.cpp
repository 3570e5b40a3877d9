// Copies the theme's fonts out of their packages and lists the names of the icon font's characters.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each pair holds the file's name in the output folder, then its path below kFontFolder.
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"Body.ttf", "truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"},
    {"Bold.ttf", "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"},
    {"Heading.otf", "opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"EastAsian.ttc", "truetype/wqy/wqy-microhei.ttc"},
    {"Icons.ttf", "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
};
constexpr const char* kFontFolder = "/usr/share/fonts";
constexpr const char* kIconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

/// Turns each line `"name": e951,` into `name e951`.
void ListIcons(const fs::path& target) {
    std::ifstream source(kIconNames);
    if (!source) throw std::runtime_error(fmt::format("cannot read {}", kIconNames));
    std::ofstream list(target);
    for (std::string line; std::getline(source, line);) {
        // Lines without a quoted name followed by a colon and a space, such as the ones that open
        // and close the map, are not entries.
        if (line.find("\": ") == line.npos) continue;
        // Spaces are kept, because the one after the colon becomes the separator between name and
        // code.
        std::erase_if(line, [](char c) { return c == '"' || c == ':' || c == ',' || c == '\t'; });
        list << line << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: bake-fonts PROJECT_DIR OUT_DIR");
    const fs::path folder = fs::path(argv[2]) / "Fonts";
    fs::create_directories(folder);
    // With no options given, copy_file throws when the target already exists, so the output folder
    // must not hold these fonts from an earlier run. A font missing from the system ends the run
    // here too.
    for (auto [name, source] : kFonts) fs::copy_file(fs::path(kFontFolder) / source, folder / name);
    ListIcons(folder / "Icons.txt");
} catch (const std::exception& error) {
    fmt::print(stderr, "bake-fonts: error: {}\n", error.what());
    return 1;
}
