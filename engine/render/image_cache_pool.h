#pragma once
// Hands out render-target images and takes them back for reuse, since
// making render targets is expensive: an exact match from the free images
// first, then (when allowed) the smallest larger one, drawn through a uv
// scale below 1, and only then a new image. The pool owns every image on
// both of its lists. The back end's pool makes its kind of image. Main
// thread only.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/graphics_services.h"

class ImageCache;

class ImageCachePool : public RenderTargetPool {
public:
    // allowLarger lets a larger free image serve a request; releaseOnFree
    // makes a freed image drop its device objects at once. No idle expiry
    // runs: free images wait until they are purged, whatever the expiry
    // time and minimum free count say (the renderer passes -1 and 0).
    ImageCachePool(float idleExpiry, int32_t minFreeCount, bool allowLarger, bool releaseOnFree);
    // Deletes the images still held.
    ~ImageCachePool() override;
    ImageCachePool(const ImageCachePool&) = delete;
    ImageCachePool& operator=(const ImageCachePool&) = delete;

    // A zero size is refused with a logged error. When a new image cannot
    // be made, the free images give up their device objects and one more
    // attempt is made (unless releaseOnFree).
    ImageCache* Acquire(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const char* sourceFile,
                        const char* function, int32_t line) override;
    // The image waits on the free list. An image already there is not
    // taken twice: that is logged and ignored.
    void Free(ImageCache* image) override;
    // Counts of the two lists and the sums of their GetMemorySize.
    void GetStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedMemory, uint32_t& freeMemory) override;
    void ReleaseSurfaces(bool freeBackups) override;
    void ReleaseFreeSurfaces() override;
    void PurgeFree() override;
    void DeleteAll() override;

    // Acquires `count` images and frees them again, so that they wait on
    // the free list.
    void Reserve(uint32_t count, uint32_t width, uint32_t height, uint32_t bitsPerPixel);
    // Both lists, with who holds each image, at MSG_ERROR.
    void LogStatus() const;

    const std::vector<ImageCache*>& FreeImages() const { return free_; }
    const std::vector<ImageCache*>& UsedImages() const { return used_; }
    // The highest used + free count seen.
    uint32_t Peak() const { return peak_; }

protected:
    // A new image without device objects; the back end's kind.
    virtual ImageCache* CreateImage() = 0;
    // Readies a free image for its new holder: not valid, the uv scale of
    // the request, cleared to transparent black, described as reused.
    virtual ImageCache* PrepareReuse(ImageCache* image, const char* sourceFile, const char* function, int32_t line,
                                     const math::Vec2& uvScale);

private:
    // A new image made at the size; null (the image deleted) on failure.
    ImageCache* CreateSized(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
    // A new image's bookkeeping: described, used, counted into the peak.
    ImageCache* TakeNew(ImageCache* image, const char* sourceFile, const char* function, int32_t line);
    // Moves a free image to the used list.
    void TakeFree(ImageCache* image);

    std::vector<ImageCache*> free_;
    std::vector<ImageCache*> used_;
    uint32_t peak_ = 0;
    bool allowLarger_;
    bool releaseOnFree_;
};
