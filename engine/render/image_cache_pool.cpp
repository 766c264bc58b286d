/*
 * Lends render targets out and takes them back by moving pointers between a used and a free list.
 * Acquire searches the free list first and otherwise has CreateSized get an image from the derived
 * class; either way the image ends on the used list, described for its new holder. Free moves it
 * back and by default leaves its device objects in place for the next holder. Images are deleted
 * by PurgeFree and DeleteAll, and by CreateSized when making the target fails. Nothing here locks
 * the lists.
 */
#include "engine/render/image_cache_pool.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"

namespace {

#define POOL_LOG(level) LOG_MSG((level), "image_cache")

bool Contains(const std::vector<ImageCache*>& images, const ImageCache* image)
{
    return std::find(images.begin(), images.end(), image) != images.end();
}

void EraseFirst(std::vector<ImageCache*>& images, const ImageCache* image)
{
    // An image that is not on the list changes nothing. The others keep their order, so the free
    // list stays sorted from longest waiting to latest freed.
    const auto it = std::find(images.begin(), images.end(), image);
    if (it != images.end())
        images.erase(it);
}

uint32_t MemoryOf(const std::vector<ImageCache*>& images)
{
    uint32_t total = 0;
    for (const ImageCache* image : images)
        total += image->GetMemorySize();
    return total;
}

uint64_t AreaOf(const ImageCache* image)
{
    // Widened before the multiplication: 65536 x 65536 gives 4294967296 here, where 32 bits would
    // wrap to 0 and sort the largest image as the smallest.
    return uint64_t(image->width) * image->height;
}

void LogTargets(const std::vector<ImageCache*>& images, float now)
{
    for (size_t i = 0; i < images.size(); ++i) {
        const ImageCache* image = images[i];
        POOL_LOG(util::MSG_ERROR) << "Target #" << static_cast<uint32_t>(i) << " : "
                                  << util::Format("%s : Locks[%i/%i], Last Used %f secs ago",
                                                  image->description.c_str(), static_cast<int>(image->beginCount),
                                                  static_cast<int>(image->endCount),
                                                  static_cast<double>(now - image->lastUsedTime));
    }
}

} // namespace

ImageCachePool::ImageCachePool(float /*idleExpiry*/, int32_t /*minFreeCount*/, bool allowLarger, bool releaseOnFree)
    : allowLarger_(allowLarger), releaseOnFree_(releaseOnFree)
{
}

ImageCachePool::~ImageCachePool()
{
    // The derived part is already destroyed at this point, so the DeleteAll of this class runs,
    // not an override.
    DeleteAll();
}

ImageCache* ImageCachePool::Acquire(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const char* sourceFile,
                                    const char* function, int32_t line)
{
    if (width == 0 || height == 0) {
        POOL_LOG(util::MSG_ERROR) << "Refused render target of size " << width << "x" << height << " for "
                                  << (sourceFile ? sourceFile : "") << " : " << line;
        return nullptr;
    }

    // Larger images are only collected during the search, because an exact match further down the
    // list still wins over them. The depth has to be equal in both cases.
    std::vector<ImageCache*> candidates;
    for (ImageCache* image : free_) {
        if (image->bitsPerPixel != bitsPerPixel)
            continue;
        if (image->width == width && image->height == height) {
            // This erases from the list being walked, so the function has to return without taking
            // another loop step.
            TakeFree(image);
            return PrepareReuse(image, sourceFile, function, line, math::Vec2(1.0f, 1.0f));
        }
        if (allowLarger_ && image->width >= width && image->height >= height)
            candidates.push_back(image);
    }
    if (!candidates.empty()) {
        // Equal areas keep their order on the free list.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const ImageCache* a, const ImageCache* b) { return AreaOf(a) < AreaOf(b); });
        ImageCache* image = candidates.front();
        TakeFree(image);
        // A 200x100 request served by a 256x128 image gets the scale 0.78125 in both directions,
        // the share of the texture its holder draws into.
        const math::Vec2 scale(float(width) / float(image->width), float(height) / float(image->height));
        return PrepareReuse(image, sourceFile, function, line, scale);
    }

    if (ImageCache* image = CreateSized(width, height, bitsPerPixel))
        return TakeNew(image, sourceFile, function, line);
    // In this mode Free has already dropped the device objects of the waiting images, so a second
    // attempt would have nothing more to gain.
    if (releaseOnFree_)
        return nullptr;
    // Free images keep their device memory; give it up and try once more.
    for (ImageCache* image : free_) {
        // The image objects stay on the free list with their sizes, so they can still match later
        // requests.
        image->FreeBackup();
        image->ReleaseSurfaces();
    }
    if (ImageCache* image = CreateSized(width, height, bitsPerPixel))
        return TakeNew(image, sourceFile, function, line);
    POOL_LOG(util::MSG_ERROR) << "Unable to create cache even after flushing old memory buffers...";
    return nullptr;
}

ImageCache* ImageCachePool::CreateSized(uint32_t width, uint32_t height, uint32_t bitsPerPixel)
{
    ImageCache* image = CreateImage();
    if (!image)
        return nullptr;
    if (image->Create(width, height, bitsPerPixel))
        return image;
    // The image is on neither list yet, so the log does not show it and deleting it leaves no
    // stale pointer behind.
    LogStatus();
    delete image;
    return nullptr;
}

ImageCache* ImageCachePool::TakeNew(ImageCache* image, const char* sourceFile, const char* function, int32_t line)
{
    image->Describe(sourceFile, function, line, "New");
    used_.push_back(image);
    // Only a new image can raise the peak: reuse and freeing move an image between the lists and
    // leave the sum alone. Three used and two free count as 5.
    peak_ = std::max(peak_, static_cast<uint32_t>(used_.size() + free_.size()));
    return image;
}

void ImageCachePool::TakeFree(ImageCache* image)
{
    EraseFirst(free_, image);
    used_.push_back(image);
}

ImageCache* ImageCachePool::PrepareReuse(ImageCache* image, const char* sourceFile, const char* function,
                                         int32_t line, const math::Vec2& uvScale)
{
    image->valid = false;
    // Set for exact matches too, because an earlier, smaller request may have left a scale below 1
    // on the image.
    image->uvScale = uvScale;
    image->Clear(0);
    image->Describe(sourceFile, function, line, "Reused");
    return image;
}

void ImageCachePool::Free(ImageCache* image)
{
    if (!image)
        return;
    // Taking an image twice would hand it to two holders and delete it twice.
    if (Contains(free_, image)) {
        POOL_LOG(util::MSG_ERROR) << "Render target freed twice, ignored: " << image->description;
        return;
    }
    // The memory copy belongs to the previous holder's picture, so it goes even when the device
    // objects stay.
    image->FreeBackup();
    const Graphics* graphics = Graphics::Get();
    // Without a Graphics object, only the pool's own setting decides.
    if (releaseOnFree_ || (graphics && graphics->lowTextureMemory))
        image->ReleaseSurfaces();
    free_.push_back(image);
    EraseFirst(used_, image);
}

void ImageCachePool::GetStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedMemory, uint32_t& freeMemory)
{
    usedCount = static_cast<uint32_t>(used_.size());
    freeCount = static_cast<uint32_t>(free_.size());
    usedMemory = MemoryOf(used_);
    freeMemory = MemoryOf(free_);
}

void ImageCachePool::ReleaseSurfaces(bool freeBackups)
{
    // Images in use lose their device objects as well. With freeBackups false their memory copies
    // are left alone, so a holder can still call Restore.
    for (const std::vector<ImageCache*>* list : {&used_, &free_}) {
        for (ImageCache* image : *list) {
            if (freeBackups)
                image->FreeBackup();
            image->ReleaseSurfaces();
        }
    }
}

void ImageCachePool::ReleaseFreeSurfaces()
{
    for (ImageCache* image : free_)
        image->ReleaseSurfaces();
}

void ImageCachePool::PurgeFree()
{
    for (ImageCache* image : free_)
        delete image;
    free_.clear();
}

void ImageCachePool::DeleteAll()
{
    // Images still lent out are deleted too, so their holders must not use their pointers after
    // this call.
    for (ImageCache* image : used_)
        delete image;
    used_.clear();
    PurgeFree();
}

void ImageCachePool::Reserve(uint32_t count, uint32_t width, uint32_t height, uint32_t bitsPerPixel)
{
    // All images are held before the first is freed; freeing each at once would let the next
    // Acquire take the same one again. Matching free images count towards the total: asking for 4
    // with 1 already waiting makes 3 new ones. A failed Acquire adds null, which Free skips.
    std::vector<ImageCache*> reserved;
    for (uint32_t i = 0; i < count; ++i)
        reserved.push_back(Acquire(width, height, bitsPerPixel, __FILE__, "ImageCachePool::Reserve", __LINE__));
    for (ImageCache* image : reserved)
        Free(image);
}

void ImageCachePool::LogStatus() const
{
    // Read once, so that the ages in both lists are measured from the same moment.
    const float now = util::FrameTimer::Instance().Total();
    POOL_LOG(util::MSG_ERROR) << "Render Cache status";
    POOL_LOG(util::MSG_ERROR) << "Used : " << static_cast<uint32_t>(used_.size());
    POOL_LOG(util::MSG_ERROR) << "Free : " << static_cast<uint32_t>(free_.size());
    POOL_LOG(util::MSG_ERROR) << "Peak : " << peak_;
    POOL_LOG(util::MSG_ERROR) << "Used Render targets: ";
    LogTargets(used_, now);
    POOL_LOG(util::MSG_ERROR) << "Free Render targets: ";
    LogTargets(free_, now);
}
