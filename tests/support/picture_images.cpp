/*
 * Backs images with pictures kept in memory, so that pixel queries and alpha masks need no image
 * file. A PictureImage creates its PictureSurface and hands over ownership; the surface keeps its
 * own copy of the picture, so the caller's may change or go. The mask and the float pixels are
 * both derived from the same B G R A bytes.
 */
#include "tests/support/picture_images.h"

#include <memory>

#include "engine/render/alpha_mask.h"
#include "engine/render/alpha_mask_cache.h"
#include "tests/support/image_fixtures.h"

namespace testkit {

PictureSurface::PictureSurface(const std::string& name, const Picture& picture) : picture_(picture)
{
    width = picture.width;
    height = picture.height;
    bitsPerPixel = 1;
    Open(name);
}

bool PictureSurface::Load()
{
    state = res::kStateReady;
    return true;
}

AlphaMask* PictureSurface::BuildAlphaMask()
{
    AlphaMask* mask = AlphaMaskCache::Get().Acquire(int32_t(width), int32_t(height));
    if (!mask)
        return nullptr;
    const std::vector<uint8_t> bgra = BgraFromPicture(picture_);
    if (!mask->FillFromAlpha(bgra.data(), width * 4))
        AlphaMask::Release(&mask);
    return mask;
}

std::vector<float> PictureSurface::GetPixelsFloat()
{
    // Four floats per pixel in B G R A order, left in the range 0 to 255: 0xFF102030 gives 48, 32,
    // 16, 255.
    std::vector<float> values;
    for (uint8_t byte : BgraFromPicture(picture_))
        values.push_back(float(byte));
    return values;
}

void PictureSurface::GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                                    uint32_t& palettized)
{
    total = compressed = palettized = 0;
    // Four bytes per pixel, so a 2 x 2 picture reports 16.
    uncompressed = width * height * 4;
    total = uncompressed;
}

PictureImage::PictureImage(const std::string& name, const Picture& picture)
{
    AdoptSurface(std::make_unique<PictureSurface>(name, picture));
    name_ = name;
    width = picture.width;
    height = picture.height;
}

Picture SolidPicture(uint32_t width, uint32_t height, uint32_t argb)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    // Widened before multiplying, so that large sizes do not wrap at 32 bits.
    picture.argb.assign(size_t(width) * height, argb);
    return picture;
}

} // namespace testkit
