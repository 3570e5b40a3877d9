#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace game {

/// Where a downloaded file of the relative path `name` goes in `folder`, if it may go anywhere: plain parts only, and
/// never over one of the profile's own files.
std::optional<std::filesystem::path> DownloadDestination(const std::filesystem::path& folder, std::string_view name);

}  // namespace game
