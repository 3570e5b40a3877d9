/*
 * Writes the text to a draft beside the file, flushes it to disk, and only then renames it over
 * the file, so the old content stays in place until the new is complete.
 */
#include "engine/platform/private_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

void WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".draft";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A write that takes only part of the text counts as failed.
    const bool written =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!written) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    std::filesystem::rename(draft, file);
}

bool TryWritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    // The error is ignored here, since without the folder the write below fails.
    std::filesystem::create_directories(file.parent_path(), error);
    try {
        WritePrivateFile(file, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace engine
