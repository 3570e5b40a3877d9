#pragma once

namespace engine {

class Window;
class World;

/// Hands the world what has happened to its window since the last call: input, size, focus, pause and quit.
void DeliverWindowEvents(Window& window, World& world);

}  // namespace engine
