#include "engine/storage/storage.h"

#include <stdexcept>

namespace engine {

class SaveWriter {};

Storage::Storage(World&) {}
Storage::Storage(const std::filesystem::path&) {}
Storage::~Storage() = default;

Store& Storage::Of(StoreKind kind) {
    if (kind == StoreKind::Obscured) return obscured;
    return kind == StoreKind::Plain ? plain : saves;
}

std::string detail::FillKey(std::string_view pattern, std::initializer_list<std::string> parts) {
    constexpr std::string_view kGap = "{}";
    std::string key;
    std::string_view rest = pattern;
    for (const std::string& part : parts) {
        const std::size_t gap = rest.find(kGap);
        if (gap == std::string_view::npos) throw std::logic_error("too many parts for the key " + std::string(pattern));
        key.append(rest.substr(0, gap)).append(part);
        rest.remove_prefix(gap + kGap.size());
    }
    if (rest.find(kGap) != std::string_view::npos)
        throw std::logic_error("too few parts for the key " + std::string(pattern));
    return key.append(rest);
}

}  // namespace engine
