#pragma once

#include <memory>

namespace engine {

class GraphicsDevice;

/// Where a device's frames go.
enum class FrameOutput { Window, Offscreen };

/// A device on the OpenGL ES 3 context that is current, which must stay so while the device lives.
std::unique_ptr<GraphicsDevice> MakeGlesDevice(FrameOutput output);

}  // namespace engine
