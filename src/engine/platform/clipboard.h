#pragma once

#include <string>

namespace engine {

class World;

/// The desktop's clipboard. A headless world has none, and only remembers the text.
class Clipboard {
public:
    explicit Clipboard(World& world);

    /// False when the desktop refused the text.
    bool Copy(std::string text);
    /// What was copied last in this world.
    const std::string& Copied() const { return copied; }

private:
    bool headless;
    std::string copied;
};

}  // namespace engine
