/*
 * Copies decoded video frames into a dynamic Direct3D 9 texture. CreateTexture picks the format
 * and size and works out which part of the texture the picture covers; CopyFrame then fills it
 * using the same packedAlpha, texture16 and halfResolution choices, so the two must change
 * together. HasFrame turns true only after a copy has been unlocked successfully, and
 * ReleaseTexture resets that state on open, close and before each creation.
 */
#include "engine/dx9/dx9_theora.h"

#include <algorithm>
#include <cstring>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"

namespace {

// The smallest power of two from 2 up that is not below `n`; 0 when none
// fits in 32 bits.
uint32_t PowerOfTwoAtLeast(uint32_t n)
{
    // The 64-bit counter lets doubling pass 2^31 and end the loop instead of wrapping to zero. 480
    // gives 512, and 0 gives 2.
    for (uint64_t p = 2; p <= 0xFFFFFFFFull; p <<= 1)
        if (p >= n)
            return static_cast<uint32_t>(p);
    return 0;
}

uint16_t To565(uint32_t p)
{
    // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 becomes 0xFC08.
    return static_cast<uint16_t>(((p >> 8) & 0xF800) | ((p >> 5) & 0x7E0) | ((p >> 3) & 0x1F));
}

// Colour from the left half, alpha from the blue byte of the pixel half a
// picture further right.
uint32_t PackAlpha(uint32_t colour, uint32_t alpha)
{
    return (colour & 0xFFFFFFu) | ((alpha & 0xFFu) << 24);
}

} // namespace

DX9Theora::~DX9Theora()
{
    // Inside a destructor the virtual call resolves to this class's own version, even for a
    // derived object.
    ReleaseTexture();
}

bool DX9Theora::Bind(uint32_t stage)
{
    d3d9::Device* device = DX9Surface::CurrentDevice();
    // With no texture the stage is left as it was, not cleared.
    if (texture && device)
        device->SetTexture(stage, texture.Get());
    return true;
}

void DX9Theora::Close()
{
    TheoraStream::Close();
    ReleaseTexture();
}

void DX9Theora::Open()
{
    // Runs before the base opens; afterwards it would throw away any texture made during opening.
    ReleaseTexture();
    TheoraStream::Open();
}

bool DX9Theora::HasFrame() const
{
    return texture && frameReady && frame;
}

void DX9Theora::GetSize(math::Vec2& size) const
{
    TheoraStream::GetSize(size);
    // A packed frame holds colour and alpha side by side, so the visible picture is half as wide.
    if (packedAlpha)
        size.x *= 0.5f;
}

void DX9Theora::ReleaseTexture()
{
    texture.Reset();
    frameReady = false;
    halfResolution = false;
}

void DX9Theora::CreateTexture()
{
    ReleaseTexture();
    Graphics* graphics = Graphics::Get();
    d3d9::Device* device = DX9Surface::CurrentDevice();
    if (!graphics || !device)
        return;

    // The width follows the frame's stride and only the height is rounded up: stride 1024 and
    // height 480 give 1024x512, or 512x512 with packed alpha.
    textureWidth = packedAlpha ? frameStride / 2 : frameStride;
    textureHeight = PowerOfTwoAtLeast(height);
    d3d9::Format format = d3d9::Format::A8R8G8B8;
    texture16 = false;
    // Packed alpha stays at 32 bits even when 16-bit colour is asked for, since R5G6B5 has no
    // alpha channel.
    if (!packedAlpha) {
        texture16 = graphics->use16BitColour;
        format = texture16 ? d3d9::Format::R5G6B5 : d3d9::Format::X8R8G8B8;
    }
    if (!texture16) {
        uint32_t available = 0;
        const bool known = graphics->GetTextureMemory(available, false);
        // The product is taken in 64 bits to avoid overflow; for 1024x512 the limit is 3145728.
        // When the amount is unknown, only lowTextureMemory can force the halving.
        if (graphics->lowTextureMemory || (known && uint64_t(available) < 6ull * textureWidth * textureHeight)) {
            graphics->PurgeImageCache();
            halfResolution = true;
            textureWidth /= 2;
            textureHeight /= 2;
        }
    }

    const d3d9::Result made = device->CreateTexture(textureWidth, textureHeight, 1, d3d9::kUsageDynamic, format,
                                                    d3d9::Pool::Default, texture.Out());
    LOG_MSG(util::MSG_COMMENT, "dx9_theora")
        << "Creating texture for theora surface " << textureWidth << "x" << textureHeight << ", " << name_;
    if (d3d9::Failed(made)) {
        LOG_MSG(util::MSG_ERROR, "dx9_theora") << "Unable to create theora texture : " << Dx9Graphics::ErrorName(made);
        texture.Reset();
        return;
    }
    d3d9::LockedRect locked;
    if (d3d9::Succeeded(texture->LockRect(0, &locked, nullptr, 0))) {
        // New texture memory has undefined contents, so it is zeroed in case it is drawn before
        // the first frame arrives.
        std::memset(locked.bits, 0, size_t(locked.pitch) * textureHeight);
        texture->UnlockRect(0);
    }

    // Multiplying by k undoes the halving, so the extents stay the same: width 640 in a 1024
    // texture gives 0.625, and so does 640 / (512 * 2). With packed alpha, 640 / 512 is 1.25,
    // halved to 0.625.
    const float k = halfResolution ? 2.0f : 1.0f;
    uExtent = textureWidth ? float(width) / (float(textureWidth) * k) : 0.0f;
    vExtent = textureHeight ? float(height) / (float(textureHeight) * k) : 0.0f;
    if (packedAlpha)
        uExtent *= 0.5f;
    uExtent = std::clamp(uExtent, 0.0f, 1.0f);
    vExtent = std::clamp(vExtent, 0.0f, 1.0f);
}

void DX9Theora::CopyFrame()
{
    if (!texture || !frame)
        return;
    d3d9::LockedRect locked;
    // A failed lock leaves frameReady alone, so a frame copied earlier still counts.
    if (d3d9::Failed(texture->LockRect(0, &locked, nullptr, d3d9::kLockDiscard))) {
        LOG_MSG(util::MSG_WARNING, "dx9_theora") << "Unable to lock rect!";
        return;
    }
    auto* rows = static_cast<uint8_t*>(locked.bits);
    const size_t pitch = size_t(locked.pitch);
    // Rows and columns never run past the texture or the source frame.
    const uint32_t rowStep = halfResolution ? 2 : 1;
    // When halved, every second source row is used: height 480 gives 240 rows in a 256-row
    // texture.
    const uint32_t rowCount = std::min(height / rowStep, textureHeight);
    for (uint32_t y = 0; y < rowCount; ++y) {
        const uint32_t* source = frame + size_t(y) * rowStep * frameStride;
        uint8_t* row = rows + y * pitch;
        // CreateTexture never halves a 16-bit texture, so texels and source pixels match one to
        // one here.
        if (texture16) {
            auto* out = reinterpret_cast<uint16_t*>(row);
            for (uint32_t x = 0; x < textureWidth; ++x)
                out[x] = To565(source[x]);
            continue;
        }
        auto* out = reinterpret_cast<uint32_t*>(row);
        if (packedAlpha) {
            const uint32_t half = width / 2;
            // For width 640 the alpha half starts at 320. At full size 320 columns are written;
            // halved, 160 are, and x = 10 takes colour from 20 and alpha from 340.
            const uint32_t columns = std::min(halfResolution ? width / 4 : half, textureWidth);
            for (uint32_t x = 0; x < columns; ++x) {
                const uint32_t from = halfResolution ? 2 * x : x;
                out[x] = PackAlpha(source[from], source[half + from]);
            }
        } else if (halfResolution) {
            // The texture is half the stride wide here, so 2 * x stays inside the source row.
            for (uint32_t x = 0; x < textureWidth; ++x)
                out[x] = source[2 * x];
        } else {
            std::memcpy(out, source, size_t(textureWidth) * 4);
        }
    }
    // A failed unlock makes HasFrame false until a later copy succeeds.
    frameReady = d3d9::Succeeded(texture->UnlockRect(0));
}
