#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/gles/gl_objects.h"
#include "engine/render/frame_plan.h"

namespace engine::gles {

/// The graphics card's copies of textures and meshes: made on first use, refreshed when the original changes, and
/// dropped when it is gone. The originals know nothing of them, so either may outlive the other.
/// Whether the copy of `texture` on the card has smaller levels: what changes often (render targets, video, glyphs) is
/// not worth them.
bool HasLevels(const Texture& texture);

class GpuCache {
public:
    GpuCache();

    /// Plain white for an empty pointer. May rebind the texture of the active unit.
    GLuint TextureOf(const std::shared_ptr<const Texture>& texture);
    /// Decodes, side by side, the textures of these items that have no copy yet.
    void DecodeAhead(const std::vector<DrawItem>& items) const;
    /// The same for the pictures of flat shapes.
    void DecodeAhead(const DrawList& list) const;
    /// Decodes and uploads one of these textures that has no copy yet, so that a scene readies its pictures a frame at
    /// a time rather than all in the frame that it loads.
    void ReadyOne(const std::vector<std::shared_ptr<const Texture>>& wanted);
    /// Binds the item's vertices and draws its triangles, counting them in `stats`.
    void Draw(const DrawItem& item, FrameStats& stats);
    void DropUnused();

private:
    struct Range {
        std::size_t first;
        std::size_t count;
    };
    struct VertexCopy {
        GlBuffer positions;
        GlBuffer normals;
    };
    struct MeshCopy : VertexCopy {
        GlBuffer uvs;
        GlBuffer colors;
        GlBuffer indices;
        /// By sub-mesh, then by level of detail.
        std::vector<std::vector<Range>> ranges;
    };
    template <class Copy>
    struct Entry {
        int revision = -1;
        Copy copy;
    };
    /// Keyed by ownership, so a new original at a dead one's address is never mistaken for it.
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<const Original>, Entry<Copy>, std::owner_less<>>;

    /// Those without a copy, once each; render targets have nothing to decode.
    std::vector<std::shared_ptr<const Texture>> Missing(
        const std::vector<std::shared_ptr<const Texture>>& wanted) const;
    static void Decode(const std::vector<std::shared_ptr<const Texture>>& textures);
    const MeshCopy& CopyOf(const std::shared_ptr<const Mesh>& mesh);
    const VertexCopy& CopyOf(const std::shared_ptr<const PosedVertices>& posed);

    Copies<Texture, GlTexture> textures;
    Copies<Mesh, MeshCopy> meshes;
    Copies<PosedVertices, VertexCopy> poses;
    std::shared_ptr<const Texture> white;
};

}  // namespace engine::gles
