// Lays out the content that the backend serves for games to download: the intro video, an archive of the mode
// pictures, and the same pictures again as numbered JPEG sequences, one folder each, under "Downloads".

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/archive/zip.h"
#include "engine/assets/image_data.h"
#include "server/protocol.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    // Binary mode, here and in Write, keeps videos and pictures byte for byte on platforms that
    // would otherwise translate line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("usage: bake-downloads PROJECT_DIR OUT_DIR BAKED_DIR");
    const fs::path out = fs::path(argv[2]) / "Downloads";
    const fs::path baked = argv[3];
    Write(out / server::kContentIntroVideo, Read(baked / "IntroVideo.mp4"));

    std::vector<engine::ZipEntry> entries;
    for (const char* folder : {"Rules", "Career"}) {
        // A name that ends in a slash, with no content, stands for the folder itself in a zip
        // archive.
        entries.push_back({std::string(folder) + "/", ""});
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(baked / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // A directory iterator gives files in no particular order, so sorting is what keeps the
        // archive and the sequence numbers the same from run to run. The order is that of text,
        // not of numbers: "10.png" comes before "2.png" and would become Seq0.jpg.
        std::ranges::sort(files);
        for (const fs::path& file : files)
            entries.push_back({std::string(folder) + "/" + file.filename().string(), Read(file)});
        // The numbers start again at 0 in each folder and have no gaps, as only regular files were
        // gathered.
        for (std::size_t n = 0; n < files.size(); ++n) {
            const std::optional<engine::ImageData> picture = engine::ReadImage(files[n]);
            if (!picture) throw std::runtime_error("cannot read the picture " + files[n].string());
            engine::WriteImage(out / server::kContentSequences / folder / ("Seq" + std::to_string(n) + ".jpg"),
                               *picture);
        }
    }
    // Written last, since the entries of both folders must be gathered first. A picture that
    // cannot be decoded therefore ends the run with no new archive, though earlier JPEGs may
    // already be there.
    Write(out / server::kContentArchive, engine::WriteZip(entries));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bake-downloads: " << error.what() << "\n";
    return 1;
}
