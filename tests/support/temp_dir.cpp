/*
 * Gives each object a folder of its own under the system's temporary directory and removes it with
 * its content on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "ringcraft-test-XXXXXX";
    // The X's are replaced in place, so the path is taken afterwards.
    if (!mkdtemp(pattern.data())) engine::Fail("cannot make {}", pattern);
    path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
}

}  // namespace testing_support
