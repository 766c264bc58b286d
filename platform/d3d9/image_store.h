#pragma once
// The pixels of one texture, cube texture, back buffer or off-screen
// surface: every face and level with its system copy (unless it is a render
// target, whose pixels live only on the GPU), what changed since the last
// upload, which levels are locked, and the GL texture once the main thread
// has made it. A back buffer may live in the window's own framebuffer
// instead of a texture (rows from the bottom there, as GL keeps them), so
// that presenting needs no copy.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/gl_format.h"
#include "platform/d3d9/seen_area.h"
#include "platform/d3d9/types.h"
#include "platform/d3d9/zeroed_bytes.h"

namespace d3d9::detail {

class ImageStore final : public GpuObject {
public:
    struct Shape {
        uint32_t width = 0, height = 0;
        uint32_t levels = 1;  // 0: the full chain
        uint32_t faces = 1;   // 6 for a cube
        Format format = Format::Unknown;
        uint32_t usage = 0;
        Pool pool = Pool::Default;
        bool offscreenPlain = false;  // a surface of its own: system copy only
        bool window = false;          // a back buffer in the window's framebuffer
    };

    // Checks the shape against what the context offers.
    static Result Create(const std::shared_ptr<GlContext>& context, const Shape& shape,
                         std::shared_ptr<ImageStore>* out);
    ~ImageStore();

    const Shape& GetShape() const { return shape_; }
    bool IsRenderTarget() const { return shape_.usage & kUsageRenderTarget; }
    bool IsCube() const { return shape_.faces == 6; }
    bool HasSystemCopy() const { return !IsRenderTarget(); }
    bool LivesOnGpu() const { return shape_.pool != Pool::SystemMem && !shape_.offscreenPlain && !inWindow_; }
    // Main thread: the pixels are the current drawable's framebuffer.
    bool InWindow() const { return inWindow_; }
    // Main thread: from now on the pixels live in a texture of their own
    // (what the window holds is not carried over), or, for a back buffer
    // made off screen, in the window (the texture goes).
    void LeaveWindow();
    void EnterWindow();
    const GlFormat& Gl() const { return gl_; }
    GlContext& Context() const { return *context_; }
    uint32_t LevelWidth(uint32_t level) const;
    uint32_t LevelHeight(uint32_t level) const;
    SurfaceDesc Describe(uint32_t level, ResourceType type) const;

    Result Lock(uint32_t face, uint32_t level, const Rect* rect, uint32_t flags, LockedRect* out);
    Result Unlock(uint32_t face, uint32_t level);
    // Marks part of level 0 (and the matching parts of the smaller levels) for upload.
    Result AddDirtyRect(uint32_t face, const Rect* rect);

    // Copies a whole level's system copy from another store of the same
    // format and level size; the copy is uploaded like an unlocked level.
    // Takes `bytes` as a whole level's system copy (RowPitch rows of the
    // level's format, as many as the level has) instead of its own, and
    // uploads it like a level written and unlocked: pixels packed on
    // another thread go up without being copied once more.
    Result AdoptLevel(uint32_t face, uint32_t level, ZeroedBytes&& bytes);

    Result CopyLevelFrom(uint32_t face, uint32_t level, ImageStore& source,
                         uint32_t sourceFace, uint32_t sourceLevel);
    // Main thread: reads a render target's level into another store's
    // system copy of the same format and size.
    Result ReadLevelInto(uint32_t face, uint32_t level, ImageStore& target, uint32_t targetFace,
                         uint32_t targetLevel);

    // Main thread: the GL texture, made and brought up to date as needed;
    // 0 for system-memory stores and on failure.
    GLuint Texture();
    // The GL texture as it stands, without bringing it up to date; 0 when none.
    GLuint GlName() const { return texture_; }
    GLenum Target() const { return IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }
    GLenum FaceTarget(uint32_t face) const
    {
        return IsCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
    }
    void SyncToGpu() override;
    // Main thread: attaches a level as colour 0 of the framebuffer bound to `binding`.
    void AttachColour(GLenum binding, uint32_t face, uint32_t level);

    // Up to date on the GPU: nothing dirty.
    bool IsSynced() const;

    // The texture coordinates at which a sample of some level may read a
    // texel whose alpha is not 0 (seen_area.h), from the system copy as it
    // stands, looked at again only once the pixels change; false where
    // that is not known: a format other than A8R8G8B8 and A8, no system
    // copy, a cube, a level being written. Any thread.
    bool SeenUv(UvBox* out);

    // A number no store's pixels have had before: taken at creation and
    // again at every change of the pixels (a write to the system copy, a
    // draw, clear or copy into the target), so that an equal number means
    // this store with the same pixels. Any thread.
    uint64_t Version() const { return version_.load(std::memory_order_relaxed); }
    void Touch() { version_.store(NewVersion(), std::memory_order_relaxed); }
    // Unique to this store for its life (its first version).
    uint64_t Serial() const { return serial_; }
    // The next number of the sequence versions are drawn from.
    static uint64_t NewVersion();

private:
    struct Level {
        uint32_t width = 0, height = 0, pitch = 0, rows = 0;
        // Taken at the level's first use, so that a level that is handed
        // its pixels whole never holds a copy of its own.
        ZeroedBytes bytes;
        Rect dirty;          // pixels changed since the last upload; empty when none
        bool locked = false;
        uint32_t lockFlags = 0;
        Rect lockRect;
    };

    ImageStore(const std::shared_ptr<GlContext>& context, const Shape& shape);
    Level& At(uint32_t face, uint32_t level) { return levels_[face * shape_.levels + level]; }
    bool ValidLevel(uint32_t face, uint32_t level) const
    {
        return face < shape_.faces && level < shape_.levels;
    }
    // The level's system copy, taken now when it has none; null when the
    // memory is not there. Under lock_.
    uint8_t* Bytes(Level& l);
    void MarkDirty(Level& l, const Rect& r);
    void QueueUpload();
    void AllocateTexture();
    void UploadLevel(uint32_t face, uint32_t level, Level& l, bool whole);
    // The same for a form whose unused byte goes up as an alpha of 255.
    void UploadOpaque(GLenum target, GLint level, const Level& l, bool whole, const uint8_t* bytes);

    std::shared_ptr<GlContext> context_;
    Shape shape_;
    GlFormat gl_;
    mutable std::mutex lock_;
    std::vector<Level> levels_;
    GLuint texture_ = 0;
    int64_t gpuBytes_ = 0;
    bool inWindow_ = false;
    const uint64_t serial_ = NewVersion();
    std::atomic<uint64_t> version_{serial_};
    // SeenUv's answer, and the version it holds for (0: none yet).
    UvBox seen_;
    uint64_t seenVersion_ = 0;
};

} // namespace d3d9::detail
