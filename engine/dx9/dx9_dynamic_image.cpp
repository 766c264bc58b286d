/*
 * Holds a moving picture in a single texture that is overwritten frame by frame. The bit depth
 * given at construction picks the texture format, and the same choice decides later whether a
 * frame is copied or converted. CreateTexture has to succeed before Update can store anything,
 * while Bind without a texture just leaves the stage alone. The device is looked up through
 * DX9Surface at each use and not kept here.
 */
#include "engine/dx9/dx9_dynamic_image.h"

#include <cstring>

#include "engine/dx9/dx9_surface.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/pixel_pack.h"
#include "platform/d3dx9/texture_create.h"

Dx9DynamicImage::Dx9DynamicImage(uint16_t imageWidth, uint16_t imageHeight, uint16_t bitsPerPixel)
    : DynamicImage(imageWidth, imageHeight, bitsPerPixel)
{
}

Dx9DynamicImage::~Dx9DynamicImage() = default;

d3d9::Format Dx9DynamicImage::TextureFormat() const
{
    switch (format) {
    case 16: return d3d9::Format::R5G6B5;
    case 24: return d3d9::Format::R8G8B8;
    default: return d3d9::Format::A8R8G8B8;
    }
}

bool Dx9DynamicImage::CreateTexture()
{
    // The old texture goes first, so a failed creation leaves the image with none and Update
    // answers false.
    texture.Reset();
    const d3dx9::Result made = d3dx9::CreateTexture(DX9Surface::CurrentDevice(), width, height, 1, d3d9::kUsageDynamic, TextureFormat(),
                                                    d3d9::Pool::Default, texture.Out());
    if (d3dx9::Failed(made)) {
        LOG_MSG(util::MSG_ERROR, "dx9_dynamic_image")
            << "Unable to create a " << width << " x " << height << " texture surface for the AVI file";
        texture.Reset();
        return false;
    }
    d3d9::LockedRect locked;
    if (d3d9::Succeeded(texture->LockRect(0, &locked, nullptr, d3d9::kLockDiscard))) {
        // The size is taken from the pitch, not the width, because the driver may pad each row.
        std::memset(locked.bits, 0, size_t(locked.pitch) * d3d9::RowCount(TextureFormat(), height));
        texture->UnlockRect(0);
    }
    return true;
}

bool Dx9DynamicImage::Update(const uint8_t* pixels)
{
    if (!texture || !pixels)
        return false;
    d3d9::LockedRect locked;
    // A discarding lock gives up the previous contents, so the whole picture has to be written
    // below. The caller supplies width * height * 4 bytes.
    if (d3d9::Failed(texture->LockRect(0, &locked, nullptr, d3d9::kLockDiscard)))
        return false;
    auto* rows = static_cast<uint8_t*>(locked.bits);
    const d3d9::Format textureFormat = TextureFormat();
    if (textureFormat == d3d9::Format::A8R8G8B8) {
        Graphics::CopyRows(rows, pixels, width, height, uint32_t(locked.pitch), 4);
    } else {
        // Source rows are packed while texture rows lie pitch bytes apart. For a picture 100
        // pixels wide, row 3 is read from byte 1200 and written at 3 * pitch.
        for (uint32_t y = 0; y < height; ++y)
            d3dx9::ConvertFromBgra(textureFormat, pixels + size_t(y) * width * 4, width,
                                   rows + size_t(y) * locked.pitch);
    }
    texture->UnlockRect(0);
    return true;
}

bool Dx9DynamicImage::Bind(uint32_t stage)
{
    d3d9::Device* device = DX9Surface::CurrentDevice();
    if (texture && device)
        device->SetTexture(stage, texture.Get());
    return true;
}
