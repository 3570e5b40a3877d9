#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Marks an English literal as one that players read, so that it is listed for translation. It returns the literal
/// unchanged: a Text translates whatever it is given when it shows it.
constexpr const char* Tr(const char* english) {
    return english;
}

/// How a world's texts get into the player's language. A service; with no lookup set, texts stay as written.
class Translation {
public:
    using Lookup = std::function<std::string(std::string_view)>;

    /// Call it again whenever the lookup's answers change: every Text then translates itself afresh.
    void SetLookup(Lookup newLookup) {
        lookup = std::move(newLookup);
        ++revision;
    }
    std::string operator()(std::string_view english) const { return lookup ? lookup(english) : std::string(english); }
    int Revision() const { return revision; }

private:
    Lookup lookup;
    int revision = 0;
};

}  // namespace engine
