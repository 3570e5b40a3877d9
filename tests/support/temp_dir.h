#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A folder that is removed when the test ends.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file below the folder, making the folders on the way.
    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path;
};

}  // namespace testing_support

using testing_support::TempDir;
