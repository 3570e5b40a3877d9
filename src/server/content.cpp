#include <algorithm>
#include <fstream>
#include <iterator>

#include "server/endpoints.h"

namespace server {
namespace {

/// Parts that are all plain names: nothing absolute, no "." or "..", no backslash, colon or NUL.
bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.find_first_of(std::string_view("\\\0:", 3)) != std::string_view::npos) return false;
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string_view part = path.substr(from, to - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = to + 1;
    }
    return true;
}

}  // namespace

// Links are followed only as far as they stay inside the folder.
std::string ContentFile(const std::filesystem::path& downloads, std::string_view path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path real = fs::weakly_canonical(downloads / path, error);
    const fs::path root = fs::weakly_canonical(downloads, error);
    const bool inside = !error && std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end();
    if (!IsPlainPath(path) || !inside || !fs::is_regular_file(real, error))
        throw Refusal(Status::NotFound, "no such file");
    std::ifstream in(real, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace server
