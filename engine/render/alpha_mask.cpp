/*
 * Stores which pixels of a picture are solid as a packed array of bits, and fills, tests and frees
 * it. Alloc must succeed before the bits can be used; SetMask or FillFromAlpha then supplies the
 * content and TestBit reads it. Release and Delete settle whether a mask returns to its cache or
 * is freed, and both ask IsAlive before they touch the cache pointer.
 */
#include "engine/render/alpha_mask.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/render/alpha_mask_cache.h"
#include "engine/util/log.h"

namespace {

// Pixels whose alpha is at most this stay out of the mask.
constexpr uint8_t kAlphaThreshold = 1;

} // namespace

bool AlphaMask::SizeAllowed(int32_t width, int32_t height)
{
    // The product is taken in 64 bits. 16384 x 4096 is exactly 2^26 and passes, while 16384 x
    // 16384 is within both sides but refused.
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
           int64_t(width) * height <= kMaxPixels;
}

void AlphaMask::Release(AlphaMask** mask)
{
    if (!mask || !*mask)
        return;
    AlphaMask* held = *mask;
    *mask = nullptr;
    if (held->cache_ && AlphaMaskCache::IsAlive())
        held->cache_->Recycle(held);
    else
        Delete(held);
}

// The mask must not be idle in the cache: only the used list is searched before the memory goes.
void AlphaMask::Delete(AlphaMask* mask)
{
    if (!mask)
        return;
    if (mask->cache_ && AlphaMaskCache::IsAlive())
        mask->cache_->RemoveFromUsed(mask);
    delete mask;
}

void AlphaMask::Alloc(int32_t width, int32_t height)
{
    bits_.reset();
    width_ = height_ = byteSize_ = 0;
    dirty_ = false;
    if (!SizeAllowed(width, height)) {
        LOG_MSG(util::MSG_ERROR, "surface") << "Refused alpha mask of " << width << " x " << height;
        return;
    }
    // Rounds up to whole bytes: 10 x 3 is 30 bits, and (30 + 7) / 8 gives 4.
    const int32_t byteSize = static_cast<int32_t>((int64_t(width) * height + 7) / 8);
    bits_.reset(new (std::nothrow) uint8_t[byteSize]());
    if (!bits_) {
        LOG_MSG(util::MSG_ERROR, "surface") << "Out of memory for an alpha mask of " << width << " x " << height;
        return;
    }
    // Set only once the memory is there, so a nonzero size always means there are bits.
    width_ = width;
    height_ = height;
    byteSize_ = byteSize;
}

void AlphaMask::SetBit(int32_t x, int32_t y, bool on)
{
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Rows are not padded to whole bytes. At width 10, pixel (3, 2) is bit number 23, which is bit
    // 7 of byte 2.
    const int64_t i = x + int64_t(y) * width_;
    const uint8_t bit = static_cast<uint8_t>(1u << (i % 8));
    if (on)
        bits_[i / 8] |= bit;
    else
        bits_[i / 8] &= static_cast<uint8_t>(~bit);
}

bool AlphaMask::TestBit(int32_t x, int32_t y) const
{
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    const int64_t i = x + int64_t(y) * width_;
    return (bits_[i / 8] >> (i % 8) & 1) != 0;
}

void AlphaMask::Clear(bool ones)
{
    if (bits_)
        std::memset(bits_.get(), ones ? 0xFF : 0, static_cast<size_t>(byteSize_));
    dirty_ = false;
}

void AlphaMask::SetMask(const uint8_t* bytes, int32_t size)
{
    if (!bytes)
        size = 0;
    if (size != byteSize_)
        LOG_MSG(util::MSG_WARNING, "surface") << "SetMask: Passed buffer size is not what is expected";
    // Bytes beyond a short buffer keep their old bits, and a mask without bits has size 0, so
    // nothing is copied into it.
    const int32_t count = std::min(std::max(size, 0), byteSize_);
    if (count > 0)
        std::memcpy(bits_.get(), bytes, static_cast<size_t>(count));
}

bool AlphaMask::FillFromAlpha(const uint8_t* pixels, uint32_t pitch)
{
    if (!pixels || !bits_ || pitch < uint32_t(width_) * 4)
        return false;
    // Needed because the loop only sets bits. It also ends the dirty state, and it comes after the
    // checks so that a refused call changes nothing.
    Clear(false);
    for (int32_t y = 0; y < height_; ++y) {
        // Each row starts from the pitch, which skips any padding: with pitch 48, the alpha of
        // pixel (2, 1) is at byte 48 + 3 + 8 = 59.
        const uint8_t* alpha = pixels + size_t(y) * pitch + 3;
        for (int32_t x = 0; x < width_; ++x, alpha += 4) {
            if (*alpha > kAlphaThreshold)
                SetBit(x, y, true);
        }
    }
    return true;
}
