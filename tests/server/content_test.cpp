/*
 * Starts real servers and requests files under the content path. One server has a downloads folder
 * and must serve the file in it while answering 404 for paths that leave the folder or name no
 * plain file; another has no such folder.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>

#include "server/protocol.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"

namespace server {
namespace {

TEST(Content, ServesTheFilesOfItsFolderAndNothingBeyond) {
    TempDir data, downloads, outside;
    downloads.Write("HalvornIntro/Intro.mp4", "video");
    outside.Write("secret.txt", "secret");
    // The link itself lies inside the folder, so checking the requested path alone would let it
    // through; its target has to be looked at as well.
    std::filesystem::create_symlink(outside.Path() / "secret.txt", downloads.Path() / "link.txt");
    const Server backend({.data = data.Path(), .downloads = downloads.Path()});
    const auto get = [&](const std::string& path) {
        return PostTo(backend.Address(), fmt::format("{}{}", kContentFolder, path), std::nullopt);
    };
    EXPECT_EQ(get(std::string(kContentIntroVideo)).body, "video");
    // Not all of these lead outside: a directory, a missing name and a doubled slash before an
    // existing file get the same 404.
    for (const char* path : {"../secret.txt", "HalvornIntro/../../secret.txt", "link.txt", "HalvornIntro", "missing",
                             "%2e%2e/secret.txt", "HalvornIntro//Intro.mp4"}) {
        const engine::HttpReply reply = get(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("secret"))) << path;
    }
    TempDir other;
    const Server without({.data = other.Path()});
    EXPECT_EQ(PostTo(without.Address(), fmt::format("{}{}", kContentFolder, kContentIntroVideo), std::nullopt).status,
              404);
}

}  // namespace
}  // namespace server
