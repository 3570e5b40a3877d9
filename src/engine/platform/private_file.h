#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces `file` with `text`, whole or not at all, readable and writable by its owner alone. A crash midway leaves
/// the old file, or none. Throws std::runtime_error if it cannot be written.
void WritePrivateFile(const std::filesystem::path& file, std::string_view text);
/// The same, making the folders on the way, and telling whether it worked instead of throwing.
bool TryWritePrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
