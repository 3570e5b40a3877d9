#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One member of a zip archive. A folder's name ends with "/" and it has no bytes.
struct ZipEntry {
    std::string name;
    std::string bytes;

    bool IsFolder() const { return name.ends_with('/'); }
};

/// The members of an archive in its order, read from outside: nothing when it is damaged, uses a method other than
/// storing or deflating, fails its checksums, or would unpack to more than `mostBytes`. Names are as the archive has
/// them; the caller judges where they may go.
std::optional<std::vector<ZipEntry>> ReadZip(std::string_view archive, std::size_t mostBytes);

/// An archive that stores the entries as they are.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace engine
