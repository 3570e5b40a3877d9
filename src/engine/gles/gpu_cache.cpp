/*
 * Keeps copies of textures, meshes and posed vertices on the graphics card and draws items from
 * them. Each copy sits in a map beside the revision it was made from, and a lookup uploads again
 * only when the original's revision differs. Decoding pictures can be done beforehand on other
 * threads, but the uploads happen on the calling thread, in TextureOf and CopyOf. Entries hold
 * their originals weakly, so DropUnused has to be called now and then to free the copies of those
 * that are gone.
 */
#include "engine/gles/gpu_cache.h"

#include <algorithm>
#include <future>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine::gles {
namespace {

// A revision above 0 means that the data has changed before and may well change again, so the
// driver is told to expect short-lived contents.
template <class T>
void UploadArray(GLuint buffer, const std::vector<T>& values, int revision) {
    Upload(GL_ARRAY_BUFFER, buffer, std::span(values), revision > 0 ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

/// A software rasteriser compiles a shader anew for each vertex layout, so every mesh is given the same one.
template <class T>
std::vector<T> OrDefaults(const std::vector<T>& values, std::size_t count) {
    // The result needs one value per vertex, since the attribute's array is enabled even for a
    // mesh that has no such data.
    return values.empty() ? std::vector<T>(count) : values;
}

// The attribute remembers the array buffer bound at this moment, so the bind has to come first.
void Feed(Attribute attribute, GLuint buffer, GLint components, GLenum type) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(attribute, components, type);
}

void UploadLevel(int level, const ImageData& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

// Fills the texture bound to the active unit, which TextureOf binds just before.
void UploadTexture(const Texture& texture) {
    const bool settled = HasLevels(texture);
    // Told of the levels beforehand, the driver makes room for them once instead of moving the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Without this the texture would count as incomplete under a mipmap filter, as its smaller
    // levels are absent or out of date.
    if (!settled) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    // Only room is made: the contents are undefined until something is drawn into it.
    if (texture.IsRenderTarget()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        return;
    }
    UploadLevel(0, texture.Pixels());
    if (!settled) return;
    // Built here rather than by the driver, which would first compile a shader of its own to draw them with: without
    // a GPU that costs the first frame more than the arithmetic.
    ImageData level = texture.Pixels().NextLevel();
    // Level 0 is uploaded and level 1 computed by now, and each further level is made from the one
    // before, so the full picture is no longer needed.
    texture.ReleasePixels();
    // The chain has to reach 1 by 1 for the texture to be complete: a 256 by 256 picture has
    // levels 0 to 8.
    for (int index = 1;; ++index) {
        UploadLevel(index, level);
        if (level.width == 1 && level.height == 1) break;
        level = level.NextLevel();
    }
}

}  // namespace

// Decides both what UploadTexture builds and which program and sampler FlatPass picks, so that the
// two agree.
bool HasLevels(const Texture& texture) {
    return !texture.IsRenderTarget() && texture.Revision() == 0;
}

// Goes through the same map as other textures, and is never dropped because this pointer keeps it
// alive.
GpuCache::GpuCache() : white(Texture::FromImage(ImageData(4, 4, Pixel{}))) {}

GLuint GpuCache::TextureOf(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return TextureOf(white);
    // A new entry starts at revision -1, which differs from a texture's first revision of 0, so
    // first use and later changes take the same path.
    auto& [revision, copy] = textures[texture];
    if (std::exchange(revision, texture->Revision()) != texture->Revision()) {
        glBindTexture(GL_TEXTURE_2D, copy);
        UploadTexture(*texture);
    }
    return copy;
}

// Empty material slots may be gathered here, as Missing leaves them out.
void GpuCache::DecodeAhead(const std::vector<DrawItem>& items) const {
    std::vector<std::shared_ptr<const Texture>> wanted;
    for (const DrawItem& item : items)
        for (const auto slot : {&Material::albedo, &Material::normal, &Material::specular, &Material::tattoo})
            wanted.push_back(item.material->*slot);
    Decode(Missing(wanted));
}

void GpuCache::DecodeAhead(const DrawList& list) const {
    std::vector<std::shared_ptr<const Texture>> wanted;
    for (const DrawList::Batch& batch : list.Batches()) wanted.push_back(batch.brush.texture);
    Decode(Missing(wanted));
}

// Takes the first one missing, in the order given, and does nothing once all have copies.
void GpuCache::ReadyOne(const std::vector<std::shared_ptr<const Texture>>& wanted) {
    const auto missing = std::ranges::find_if(wanted, [this](const std::shared_ptr<const Texture>& texture) {
        return texture && !texture->IsRenderTarget() && !textures.contains(texture);
    });
    if (missing != wanted.end()) TextureOf(*missing);
}

// Looks only at whether an entry exists, not at its revision: a changed texture is not missing,
// and TextureOf refreshes it.
std::vector<std::shared_ptr<const Texture>> GpuCache::Missing(
    const std::vector<std::shared_ptr<const Texture>>& wanted) const {
    std::vector<std::shared_ptr<const Texture>> missing;
    for (const std::shared_ptr<const Texture>& texture : wanted)
        if (texture && !texture->IsRenderTarget() && !textures.contains(texture) &&
            std::ranges::find(missing, texture) == missing.end())
            missing.push_back(texture);
    return missing;
}

// Pixels() is called for the decoding alone. The workers make no GL calls, so they need no
// context. get() waits for each one and passes on an exception thrown in it.
void GpuCache::Decode(const std::vector<std::shared_ptr<const Texture>>& textures) {
    std::vector<std::future<void>> decoding;
    for (const std::shared_ptr<const Texture>& texture : textures)
        decoding.push_back(std::async(std::launch::async, [&texture] { texture->Pixels(); }));
    for (std::future<void>& decoded : decoding) decoded.get();
}

const GpuCache::MeshCopy& GpuCache::CopyOf(const std::shared_ptr<const Mesh>& mesh) {
    auto& [revision, copy] = meshes[mesh];
    if (std::exchange(revision, mesh->Revision()) == mesh->Revision()) return copy;

    const MeshData& data = mesh->Data();
    const std::size_t count = data.positions.size();
    UploadArray(copy.positions, data.positions, revision);
    UploadArray(copy.normals, OrDefaults(data.normals, count), revision);
    UploadArray(copy.uvs, OrDefaults(data.uvs, count), revision);
    UploadArray(copy.colors, OrDefaults(data.colors, count), revision);

    // The index lists of all parts and levels are joined in one buffer. A part of 300 indices with
    // a level of 120, followed by a part of 60, gives the ranges (0, 300), (300, 120) and (420,
    // 60).
    Indices all;
    const auto append = [&](const Indices& indices) {
        all.insert(all.end(), indices.begin(), indices.end());
        return Range{all.size() - indices.size(), indices.size()};
    };
    copy.ranges.clear();
    for (const SubMesh& part : data.subMeshes) {
        auto& levels = copy.ranges.emplace_back(1, append(part.indices));
        for (const Indices& lod : part.lods) levels.push_back(append(lod));
    }
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, all, GL_STATIC_DRAW);
    return copy;
}

// Holds only what a pose changes. Texture coordinates, colours and indices still come from the
// mesh, so the posed vertices must keep the mesh's order.
const GpuCache::VertexCopy& GpuCache::CopyOf(const std::shared_ptr<const PosedVertices>& posed) {
    auto& [revision, copy] = poses[posed];
    if (std::exchange(revision, posed->revision) != posed->revision) {
        UploadArray(copy.positions, posed->positions, revision);
        UploadArray(copy.normals, posed->normals, revision);
    }
    return copy;
}

void GpuCache::Draw(const DrawItem& item, FrameStats& stats) {
    const MeshCopy& mesh = CopyOf(item.mesh);
    const VertexCopy& vertices = item.posed ? CopyOf(item.posed) : mesh;
    Feed(kPosition, vertices.positions, 3, GL_FLOAT);
    Feed(kNormal, vertices.normals, 3, GL_FLOAT);
    Feed(kUv, mesh.uvs, 2, GL_FLOAT);
    Feed(kColor, mesh.colors, 4, GL_UNSIGNED_BYTE);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);

    const auto& levels = mesh.ranges[item.subMesh];
    // A part may have fewer levels than the item asks for: level 3 of a part with two levels gives
    // the last, 1.
    const Range range = levels[std::min<std::size_t>(item.lod, levels.size() - 1)];
    DrawTriangles(range.first, range.count);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(range.count / 3);
}

// Erasing an entry deletes its GL names, so the context must be current. Keys are ordered by
// ownership, which stays stable after an original expires.
void GpuCache::DropUnused() {
    const auto expired = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(textures, expired);
    std::erase_if(meshes, expired);
    std::erase_if(poses, expired);
}

}  // namespace engine::gles
