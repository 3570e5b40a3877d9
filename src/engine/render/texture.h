#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/image_data.h"

namespace engine {

class Resources;

/// A picture to draw with; always held by shared pointer. A file is decoded only when its pixels are first needed.
class Texture {
public:
    /// Reads NAME.png or NAME.jpg; empty when there is neither.
    static std::shared_ptr<Texture> Load(Resources& resources, std::string_view name);
    static std::shared_ptr<Texture> FromImage(ImageData image, std::string name = {});
    /// What a camera draws into, to be shown by a widget or a material. See `Display::Capture` to read one back.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    /// The last part of its resource name: "Belt Gold" for "Belts/Belt Gold".
    const std::string& Name() const { return name; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }
    bool IsRenderTarget() const { return renderTarget; }

    const ImageData& Pixels() const;
    /// The pixels to change; the screen shows the change from the next frame. Ask again for every change.
    ImageData& EditPixels();
    void SetPixels(ImageData replacement);

    /// 0 while it is the same as its file; grows with every change.
    int Revision() const { return revision; }
    /// Frees the decoded copy of an unchanged file.
    void ReleasePixels() const;

private:
    std::string name;
    std::filesystem::path file;
    glm::ivec2 size{0};
    mutable ImageData image;
    int revision = 0;
    bool renderTarget = false;
};

}  // namespace engine
