#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

/// Makes reads and writes of files fail on purpose, to show what a failing disk does to the save. It sees every read,
/// write, truncation, sync and deletion of a database opened while it is armed, and the renames and removals that the
/// save makes by itself. It costs nothing while it has never been armed.
class FileFaults {
public:
    /// Counts the reads and writes from now on: the `failAt`-th fails (0 for none), and with `lasting` every later one.
    static void Arm(std::int64_t failAt, bool lasting);
    /// Lets every read and write through again.
    static void Disarm();
    /// The reads and writes since the last Arm.
    static std::int64_t Counted();

    /// Counts one read or write, and tells whether it is to fail.
    static bool Fails();
    /// Counts a write that is not a database's, and throws as the disk would if it is to fail.
    static void Write(const std::filesystem::path& file);
};

}  // namespace engine
