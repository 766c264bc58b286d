#pragma once
// One bit per pixel of a picture: set where the pixel is solid enough to be
// clicked. Pixel (x, y) is bit (i mod 8) of byte (i div 8), i = x + y x
// width, least significant bit first; mask archives store the bytes in
// exactly that layout.
//
// Masks come from the AlphaMaskCache and go back to it through Release;
// they are destroyed only through Delete, so the cache never keeps a
// pointer to a mask that is gone.
#include <cstdint>
#include <memory>

class AlphaMaskCache;

class AlphaMask {
public:
    // Bigger masks are refused: the sides and pixel count of the largest
    // image the decoders accept.
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t(1) << 26;

    // A mask made outside the cache has no cache.
    explicit AlphaMask(AlphaMaskCache* cache = nullptr) : cache_(cache) {}
    AlphaMask(const AlphaMask&) = delete;
    AlphaMask& operator=(const AlphaMask&) = delete;

    // Whether a mask of that size may be made.
    static bool SizeAllowed(int32_t width, int32_t height);

    // Gives the mask back to the cache that made it while that cache is
    // alive, else deletes it; the pointer is cleared. A null pointer or
    // mask is ignored.
    static void Release(AlphaMask** mask);
    // Takes the mask off its live cache's used list and frees it.
    static void Delete(AlphaMask* mask);

    // Replaces the bits by zeroed ones of the new size and clears dirty. A
    // size that SizeAllowed refuses, or memory that is not there, is logged
    // and leaves the mask empty (0 x 0, no bits).
    void Alloc(int32_t width, int32_t height);
    // Both do nothing (false) outside the mask or without bits.
    void SetBit(int32_t x, int32_t y, bool on);
    bool TestBit(int32_t x, int32_t y) const;
    // Every bit set (ones) or cleared; dirty is cleared.
    void Clear(bool ones);
    // Copies ready-made bits; a size other than ByteSize is logged and the
    // copy stops at the shorter of the two.
    void SetMask(const uint8_t* bytes, int32_t size);
    // Sets the bit of every pixel whose alpha is above 1 and clears the
    // others. `pixels` holds Width() x Height() A8R8G8B8 values (bytes B, G,
    // R, A), rows `pitch` bytes apart. False, with the mask left alone, for
    // missing pixels or bits or a pitch shorter than a row.
    bool FillFromAlpha(const uint8_t* pixels, uint32_t pitch);

    AlphaMaskCache* Cache() const { return cache_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t ByteSize() const { return byteSize_; }
    const uint8_t* Bits() const { return bits_.get(); }
    bool HasBits() const { return bits_ != nullptr; }
    // Set on the masks in use when the device is reset: their holders
    // build them again.
    bool IsDirty() const { return dirty_; }

private:
    friend class AlphaMaskCache;
    ~AlphaMask() = default;

    AlphaMaskCache* cache_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t byteSize_ = 0;
    std::unique_ptr<uint8_t[]> bits_;
    bool dirty_ = false;
};
