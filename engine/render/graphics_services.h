#pragma once
// What the renderer base asks of subsystems built on top of it: the
// render-target image pool, the alpha-mask cache and the video kit. Each
// of them implements its interface here; until one is installed the
// renderer uses a default that does nothing.
#include <cstdint>

class ImageCache;
class TheoraStream;

// The render-target image pool as the renderer drives it. The renderer owns
// one unless render targets are switched off.
class RenderTargetPool {
public:
    virtual ~RenderTargetPool() = default;

    // A free image of that size (or a larger one), or a new one; null when
    // none can be made. The last three name the caller for the pool's listing.
    virtual ImageCache* Acquire(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const char* sourceFile,
                                const char* function, int32_t line) = 0;
    // Takes an image back; null is ignored.
    virtual void Free(ImageCache* image) = 0;
    virtual void GetStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedBytes, uint32_t& freeBytes) = 0;
    // Every used image, then every free one, drops its device surfaces
    // (first its memory backup when freeBackups is set).
    virtual void ReleaseSurfaces(bool freeBackups) = 0;
    // Every free image drops its device surfaces.
    virtual void ReleaseFreeSurfaces() = 0;
    // Deletes every free image.
    virtual void PurgeFree() = 0;
    // Deletes every image, used or free.
    virtual void DeleteAll() = 0;
};

// The alpha-mask cache's part in dropping device resources: its masks keep
// textures that must be built again after a device reset.
class AlphaMaskRebuilder {
public:
    virtual ~AlphaMaskRebuilder() = default;

    // The default has no masks to flag.
    virtual void FlagAllForRebuild() {}

    // The installed implementation, else the default.
    static AlphaMaskRebuilder& Current();
    // Not owned; null goes back to the default.
    static void Install(AlphaMaskRebuilder* rebuilder);
};

// The video kit's part in the renderer's stream registry and shut-down.
class VideoKitLink {
public:
    virtual ~VideoKitLink() = default;

    // Whether a registered stream has a clip open. The default has no clips.
    virtual bool HoldsClip(const TheoraStream& stream) const;
    // Deletes the kit's video manager when it exists. The default has none.
    virtual void DestroyManager() {}

    static VideoKitLink& Current();
    static void Install(VideoKitLink* link);
};
