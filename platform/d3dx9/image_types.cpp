/*
 * Checks picture sizes, sets up the memory for decoded pixels and wraps a decoder's single pass.
 * ReadInfoWith and DecodeWith run the same kind of pass, the first without a target for pixels,
 * and pass on its description only when it succeeded. DecodedImage::Allocate checks the whole size
 * before taking memory and sets the counts last, so a failure leaves no surfaces and both counts
 * at 0.
 */
#include "platform/d3dx9/image_types.h"

#include <algorithm>
#include <new>

namespace d3dx9 {

Result CheckImageSize(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0)
        return Result::InvalidData;
    // The product is taken in 64 bits. Both limits are needed: 16384 x 16384 passes the side limit
    // but has 2^28 pixels, while 8192 x 8192 just meets the 2^26 allowed.
    if (width > kMaxImageSide || height > kMaxImageSide || uint64_t(width) * height > kMaxImagePixels)
        return Result::NotAvailable;
    return Result::Ok;
}

Result CheckView(const ImageView& view)
{
    // Dividing the pitch avoids a width * 4 that could overflow: a pitch of 23 holds 5 whole
    // pixels, so a width of 6 is refused.
    if (!view.bgra || view.width == 0 || view.height == 0 || view.pitch / 4 < view.width)
        return Result::InvalidCall;
    return CheckImageSize(view.width, view.height);
}

Result ReadInfoWith(DecodePass pass, bool signatureMatches, const uint8_t* bytes, size_t size, ImageInfo* out)
{
    *out = ImageInfo{};
    if (!signatureMatches)
        return Result::InvalidData;
    // The pass fills a local, so a header read before a later failure does not reach the caller.
    ImageInfo info;
    const Result r = pass(bytes, size, &info, nullptr);
    if (Succeeded(r))
        *out = info;
    return r;
}

Result DecodeWith(DecodePass pass, bool signatureMatches, const uint8_t* bytes, size_t size, DecodedImage* out)
{
    out->Clear();
    if (!signatureMatches)
        return Result::InvalidData;
    ImageInfo info;
    const Result r = pass(bytes, size, &info, out);
    if (Failed(r)) {
        // A pass can fail after it has allocated surfaces and filled some rows; that partial
        // picture is dropped.
        out->Clear();
        return r;
    }
    out->info = info;
    return r;
}

Result DecodedImage::Allocate(uint32_t faceCount, uint32_t levelCount, uint32_t width, uint32_t height)
{
    faces = 0;
    levels = 0;
    surfaces.clear();
    // Levels are used as shift counts below, and shifting a 32-bit side by 32 or more is
    // undefined.
    if (faceCount == 0 || levelCount == 0 || levelCount > 32)
        return Result::InvalidCall;
    if (const Result r = CheckImageSize(width, height); Failed(r))
        return r;
    uint64_t total = 0;
    for (uint32_t level = 0; level < levelCount; ++level) {
        // Each side halves on its own and stops at 1: four levels of 8 x 2 count 16 + 4 + 2 + 1 =
        // 23 pixels a face.
        const uint64_t w = std::max(width >> level, 1u), h = std::max(height >> level, 1u);
        total += w * h * faceCount;
    }
    if (total > kMaxImagePixels)
        return Result::NotAvailable;
    // Decoding runs on a loading thread too: a refused allocation becomes a
    // result, not an escaping exception.
    try {
        surfaces.resize(size_t(faceCount) * levelCount);
        for (uint32_t face = 0; face < faceCount; ++face) {
            for (uint32_t level = 0; level < levelCount; ++level) {
                PixelLevel& l = surfaces[size_t(face) * levelCount + level];
                l.width = std::max(width >> level, 1u);
                l.height = std::max(height >> level, 1u);
                l.bgra.assign(size_t(l.width) * l.height * 4, 0);
            }
        }
    } catch (const std::bad_alloc&) {
        // Some levels may already have their pixels; clearing releases them before the failure is
        // reported.
        surfaces.clear();
        surfaces.shrink_to_fit();
        return Result::OutOfMemory;
    }
    faces = faceCount;
    levels = levelCount;
    return Result::Ok;
}

void DecodedImage::Clear()
{
    info = ImageInfo{};
    faces = 0;
    levels = 0;
    surfaces.clear();
    surfaces.shrink_to_fit();
}

} // namespace d3dx9
