#pragma once
// The Direct3D 9 render-target image: a default-pool render-target texture
// drawn into through a render-to-surface object, with an optional copy of
// its picture in memory (the backup) that can be put back after the
// target was lost or handed to another image. Works on the process-wide
// renderer; without one (or without its device) nothing can be made or
// drawn. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image_cache.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"
#include "platform/d3dx9/render_to_surface.h"

namespace d3d9 {
class Device;
class Surface;
class Texture;
} // namespace d3d9

class DX9ImageCache : public ImageCache {
public:
    // Every DX9ImageCache ever constructed ("render target number" in logs).
    static uint32_t ConstructedCount();

    DX9ImageCache();
    ~DX9ImageCache() override;

    // Format by bits per pixel: 24 R8G8B8, 16 R5G6B5, 8 A8, else A8R8G8B8.
    bool Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel) override;
    // Clears this image's own target, whether it is being drawn into or not.
    void Clear(uint32_t colour) override;
    // Rebuilds lost device objects, zeroes the border offsets and makes the
    // target current for the renderer's draws. False when the renderer
    // cannot render now or the target cannot be made or begun.
    bool BeginRender() override;
    // Finishes the picture (valid) and gives the renderer its border
    // offsets and viewport back. Nothing when no BeginRender succeeded.
    void EndRender() override;
    void ReleaseSurfaces() override;
    bool Recreate() override;
    // Rows of width x bytes per pixel, packed.
    bool Backup() override;
    bool Restore() override;
    void FreeBackup() override;
    void CopyFrom(ImageCache* other) override;
    bool ApplyFilter(const int32_t* kernel, int32_t kernelWidth, int32_t kernelHeight, int32_t divisor) override;
    // 32 bits per pixel only.
    bool ProcessPixels(PixelCallback callback, void* userData) override;
    // Sets the texture on the stage; nothing without one.
    void Bind(uint32_t stage) override;
    // The base's scale, times `scale`.
    void GetUVScale(math::Vec2& out, const math::Vec2& in) const override;
    // The texture's width x height x bitsPerPixel while it exists, plus 4
    // bytes a pixel of the backup.
    uint32_t GetMemorySize() const override;
    bool SaveToFile(const std::string& path, const std::string& formatName) override;

    // A new system-memory texture holding the target's picture, and its
    // level 0. False, holding nothing, on failure.
    bool ReadBack(d3d9::Ref<d3d9::Texture>& systemTexture, d3d9::Ref<d3d9::Surface>& systemSurface);

    d3d9::Texture* Texture() const { return texture_.Get(); }
    d3d9::Surface* Level0() const { return surface_.Get(); }
    bool HasBackup() const { return !backup_.empty(); }
    uint32_t BackupWidth() const { return backupWidth_; }
    uint32_t BackupHeight() const { return backupHeight_; }

    // The renderer's draw scale while last drawn into, at most 1: the
    // share of the target the logical picture covered.
    float scale = 1.0f;

private:
    // Ends a running render: the target's scene, the border offsets and
    // the viewport as they were.
    void FinishRender();
    // Holds drawing to the part of the image its holder asked for.
    void LimitToAskedArea(d3d9::Device& device);
    uint32_t BytesPerPixel() const;
    d3d9::Format PixelFormat() const;
    // Sends the system copy made by ReadBack (and changed since) back into
    // the target.
    bool Upload(d3d9::Texture* systemTexture);

    d3d9::Ref<d3dx9::RenderToSurface> renderToSurface_;
    d3d9::Ref<d3d9::Texture> texture_;
    d3d9::Ref<d3d9::Surface> surface_;
    // What BeginRender changed, put back by EndRender.
    bool rendering_ = false;
    int32_t savedBorderX_ = 0;
    int32_t savedBorderY_ = 0;
    d3d9::Viewport savedViewport_;
    bool limited_ = false;
    uint32_t savedScissorTest_ = 0;
    // backupWidth_ x backupHeight_ pixels, at most 4 bytes each, packed.
    std::vector<uint32_t> backup_;
    uint32_t backupWidth_ = 0;
    uint32_t backupHeight_ = 0;
};
