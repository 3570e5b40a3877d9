#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Window;
class World;
}  // namespace engine

namespace testing_support {

/// Key strokes as a desktop hands them to the game's window: each goes in as the window system's own event, by the
/// name that the keyboard's key has there ("F", "CapsLock", "Left Ctrl"), and reaches the world through the window's
/// delivery, as in a game played in a window. The window is an off-screen one of the screen's size. A name that the
/// window system does not know throws.
class WindowKeys {
public:
    explicit WindowKeys(engine::World& world);
    ~WindowKeys();

    /// Handed over at once: the world's next frame sees the key go down.
    void Down(std::string_view key);
    void Up(std::string_view key);

private:
    void Deliver(std::string_view key, bool down);

    engine::World& world;
    std::unique_ptr<engine::Window> window;
};

}  // namespace testing_support

using testing_support::WindowKeys;
