#pragma once
// An off-screen picture: a render target the engine draws into and later
// draws from like an image. Holders take one from the renderer's pool
// (Graphics::AcquireCacheImage), draw into it between BeginRender and
// EndRender, and draw it with Bind and GetUVScale; `valid` tells them
// whether it still holds their finished picture. Its device objects may go
// at any time (device reset, low texture memory) and are rebuilt by the
// next BeginRender. The back end derives the real image. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

class ImageCache {
public:
    // Receives the picture as width x height packed 32-bit pixels, rows
    // from the top, and may change them.
    using PixelCallback = void (*)(uint32_t* pixels, uint32_t width, uint32_t height, void* userData);

    ImageCache() = default;
    virtual ~ImageCache() = default;
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Makes the render target; the device may adjust the size.
    virtual bool Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel) = 0;
    // Fills the picture with the colour (0xAARRGGBB).
    virtual void Clear(uint32_t colour) = 0;
    // Makes the image the target of the following draws; false when it
    // cannot be drawn into now.
    virtual bool BeginRender();
    virtual void EndRender();
    // Drops the device objects; the picture is gone.
    virtual void ReleaseSurfaces() = 0;
    // Makes the device objects again at the same size, keeping uvScale.
    virtual bool Recreate() = 0;
    // Copies the finished picture into memory.
    virtual bool Backup() { return false; }
    // Puts the memory copy back into the target.
    virtual bool Restore() { return false; }
    virtual void FreeBackup() {}
    // Takes the other image's picture through its memory copy.
    virtual void CopyFrom(ImageCache* /*other*/) {}
    // Replaces every pixel by the kernel-weighted sum of its neighbourhood,
    // divided by divisor.
    virtual bool ApplyFilter(const int32_t* /*kernel*/, int32_t /*kernelWidth*/, int32_t /*kernelHeight*/,
                             int32_t /*divisor*/)
    {
        return false;
    }
    // Hands the picture's pixels to the callback and takes back what it
    // leaves there; true when the callback ran.
    virtual bool ProcessPixels(PixelCallback /*callback*/, void* /*userData*/) { return false; }
    virtual void Bind(uint32_t stage) = 0;
    // Texture coordinates of the part a holder asked for: `in` scaled by
    // uvScale.
    virtual void GetUVScale(math::Vec2& out, const math::Vec2& in) const;
    // width x height x bitsPerPixel.
    virtual uint32_t GetMemorySize() const;
    virtual bool SaveToFile(const std::string& /*path*/, const std::string& /*formatName*/) { return false; }

    // Fills `description` as "[WxHxB] file : line (function) how".
    void Describe(const char* sourceFile, const char* function, int32_t line, const char* how);

    uint32_t width = 0; // as the device adjusted it
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0;
    // Share of the texture covered by the size the holder asked for.
    math::Vec2 uvScale{1.0f, 1.0f};
    // The target holds a finished picture.
    bool valid = false;
    std::string description;
    // Frame-timer total time at the last EndRender.
    float lastUsedTime = 0.0f;
    uint32_t beginCount = 0;
    uint32_t endCount = 0;
};
