/*
 * Turns the bytes of an image file into a Direct3D 9 texture and reads pixels back out of it.
 * Bind, BuildAlphaMask and the pixel readers call LoadFile first when the surface is in the
 * released state. InitTexture builds the texture from the bytes in Data() and records the
 * picture's size and format, which ReadLevelZero later checks against the real texture. GetPixels,
 * GetPixelsFloat and BuildAlphaMask all read through ReadLevelZero, which hands locked rows to a
 * callback. Release drops the texture and the bytes together.
 */
#include "engine/dx9/dx9_surface.h"

#include <atomic>
#include <cstring>

#include "engine/render/alpha_mask.h"
#include "engine/render/alpha_mask_cache.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/surface_copy.h"
#include "platform/d3dx9/save_texture.h"
#include "platform/d3dx9/texture_create.h"

namespace {

#define SURFACE_LOG(level) LOG_MSG((level), "dx9_surface")

// Files whose texture was built while they held more than one mip level.
std::atomic<uint32_t> g_mipmapFiles{0};

constexpr uint32_t kCubeMapCaps = 0x200;
constexpr size_t kCaps2Offset = 112;

// Without a renderer the device does not count as lost, so Release then keeps persistent surfaces.
bool DeviceLost()
{
    Graphics* graphics = Graphics::Get();
    return graphics && graphics->IsDeviceLost();
}

// Assembles the value byte by byte, so it needs no alignment and gives the same result on any
// host: bytes 00 02 00 00 give 0x200.
uint32_t Le32(const uint8_t* p)
{
    return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool IsCubeDds(const vfs::FileData& data)
{
    // The size test must come first: it guarantees the 116 bytes that both reads need, so a short
    // or empty file is simply not a cube map.
    return data.Size() >= kCaps2Offset + 4 && Le32(data.Data()) == 0x20534444 &&
           (Le32(data.Data() + kCaps2Offset) & kCubeMapCaps) != 0;
}

// Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, 96 & 95 is 64.
// Zero passes as well.
bool IsPow2(uint32_t v)
{
    return (v & (v - 1)) == 0;
}

} // namespace

d3d9::Device* DX9Surface::CurrentDevice()
{
    Graphics* graphics = Graphics::Get();
    return graphics ? static_cast<d3d9::Device*>(graphics->GetDevice()) : nullptr;
}

uint32_t DX9Surface::SquareSide(uint32_t side)
{
    // The comparison is strict, so an exact power of two above 32 drops a step: 1000 gives 512,
    // 512 gives 256, 300 gives 256, and 20 falls through to 32.
    for (uint32_t s = 512; s > 32; s >>= 1)
        if (side > s)
            return s;
    return 32;
}

res::MRWResourceFile* DX9Surface::Create()
{
    return new DX9Surface();
}

void DX9Surface::RegisterFormats()
{
    static std::atomic<bool> registered{false};
    // exchange returns the previous value, so of several threads arriving together just one goes
    // on to register.
    if (registered.exchange(true))
        return;
    res::ResMan& man = res::ResMan::Get();
    for (const char* extension : {"jpg", "tga", "bmp", "dds", "png"})
        man.RegisterExtension(extension, &DX9Surface::Create);
    LOG_MSG(util::MSG_INIT, "dx9_surface") << "File formats registered for surface";
}

DX9Surface::~DX9Surface() = default;

void DX9Surface::Release()
{
    // A lost device overrides persistence, since default-pool and other device objects cannot be
    // relied on then.
    if (persistent && !DeviceLost())
        return;
    texture.Reset();
    DropData();
}

bool DX9Surface::Bind(uint32_t stage)
{
    if (state == res::kStateReleased)
        LoadFile();
    // A surface that is not ready binds null, which clears the stage instead of leaving the
    // previous texture on it. The return value is true in either case.
    if (d3d9::Device* device = CurrentDevice())
        device->SetTexture(stage, state == res::kStateReady ? texture.Get() : nullptr);
    Touch();
    return true;
}

// A flat picture is built at most twice: once at its own size, then again either as a square or as
// the error picture. Both builds write the same `result`, so the last one decides the final state.
void DX9Surface::InitTexture()
{
    d3d9::Device* device = CurrentDevice();
    const std::string& file = Data().Name();
    isCubeMap = IsCubeDds(Data());
    d3dx9::Result result = d3dx9::Result::Ok;
    d3dx9::TextureLoad load;
    load.mipLevels = 1;
    load.filter = d3dx9::Filter::None;

    // Builds a flat texture from the data block; the picture's figures are
    // taken whenever the file's header could be read.
    auto build = [&]() {
        texture.Reset();
        d3dx9::ImageInfo info;
        d3d9::Texture* made = nullptr;
        // The raw pointer is handed to `texture` even on failure, when it is still null, so
        // callers must test `result` or `texture` after a build.
        result = d3dx9::CreateTextureFromFileInMemoryEx(device, Data().Data(), Data().Size(), load, &info, &made);
        *texture.Out() = made;
        // A zero width means the header was not read; the earlier figures are kept then.
        if (info.width != 0) {
            width = info.width;
            height = info.height;
            bitsPerPixel = int32_t(info.depth);
            format = info.format;
        }
        return info;
    };

    if (isCubeMap) {
        d3d9::CubeTexture* cube = nullptr;
        result = d3dx9::CreateCubeTextureFromFileInMemory(device, Data().Data(), Data().Size(), &cube);
        *texture.Out() = cube;
    } else {
        const d3dx9::ImageInfo info = build();
        if (d3dx9::Failed(result) || !texture) {
            SURFACE_LOG(util::MSG_ERROR) << "DX9Surface::InitTexture() : " << file << " : pTexture not initialized : "
                                         << d3dx9::ResultName(result);
            texture.Reset();
            return;
        }
        if (info.mipLevels > 1) {
            // The pre-increment returns this file's own count, so concurrent loads do not log the
            // same total.
            const uint32_t count = ++g_mipmapFiles;
            SURFACE_LOG(util::MSG_WARNING) << "MIPMAP!: " << file << " has " << info.mipLevels
                                           << " mipmaps. Total of (" << count << " files)";
        }
        memorySize = Data().Size();
        Graphics* graphics = Graphics::Get();
        if (graphics && graphics->squareTexturesOnly) {
            // The larger side decides: a 1024x300 picture becomes 512x512, a 200x100 one 128x128.
            const uint32_t side = SquareSide(width > height ? width : height);
            SURFACE_LOG(util::MSG_WARNING) << "Clamping texture size to square" << Name();
            load.width = load.height = side;
            load.filter = d3dx9::Filter::Point;
            build();
            // Must follow build(), which has just stored the file's own size again; the readers
            // need the size of the texture. The side is a power of two, so the check below passes.
            width = height = side;
        }
    }

    if (EnableBaby && (!IsPow2(width) || !IsPow2(height))) {
        SURFACE_LOG(util::MSG_ERROR) << "Texture " << file << " is " << width << "x" << height
                                     << ". Only pow2 textures will run correctly on some hardware.";
        texture.Reset();
        // The old bytes are given up before the same block is refilled; build() then takes the
        // replacement picture's figures.
        Data().Release();
        vfs::VFS::Instance().ReadFile("framework/error.png", Data());
        load.width = load.height = d3dx9::kDefault;
        load.filter = d3dx9::Filter::Point;
        build();
    }

    if (d3dx9::Succeeded(result)) {
        state = res::kStateReady;
        return;
    }
    state = res::kStateFailed;
    SURFACE_LOG(util::MSG_LOAD) << d3dx9::ResultName(result);
    SURFACE_LOG(util::MSG_LOAD) << "Failed to loaded texture " << Data().Name();
}

// The caller owns the returned reference. The copy is made at the recorded width and height, and
// the null rectangles select both surfaces whole; the conversion to A8R8G8B8 is what unpacks DXT
// blocks.
d3d9::Surface* DX9Surface::CopyToSystemSurface(d3d9::Device* device, d3d9::Surface* level)
{
    d3d9::Surface* copy = nullptr;
    if (!device || d3d9::Failed(device->CreateOffscreenPlainSurface(width, height, d3d9::Format::A8R8G8B8,
                                                                    d3d9::Pool::Default, &copy)))
        return nullptr;
    if (d3dx9::Failed(d3dx9::LoadSurfaceFromSurface(device, copy, nullptr, level, nullptr, d3dx9::Filter::None))) {
        // Nobody else holds the new surface yet, so it would leak without this.
        copy->Release();
        return nullptr;
    }
    return copy;
}

bool DX9Surface::ReadLevelZero(bool opaqueToo, const std::function<bool(const uint8_t*, uint32_t)>& read)
{
    if (state == res::kStateReleased)
        LoadFile();
    // The type test rules out cube textures, which makes the cast to a flat texture below valid.
    if (!texture || texture->GetType() != d3d9::ResourceType::Texture)
        return false;
    d3d9::Ref<d3d9::Surface> level;
    if (d3d9::Failed(static_cast<d3d9::Texture*>(texture.Get())->GetSurfaceLevel(0, level.Out())))
        return false;
    using d3d9::Format;
    d3d9::Ref<d3d9::Surface> source;
    // `format` describes the file, not the texture, so it only selects the route; the description
    // of the chosen surface is checked before locking.
    if (format == Format::A8R8G8B8 || (opaqueToo && format == Format::X8R8G8B8))
        source = level;
    else if (format == Format::Dxt5 || (opaqueToo && format == Format::Dxt1))
        *source.Out() = CopyToSystemSurface(CurrentDevice(), level.Get());
    if (!source)
        return false;
    // The texture may have been made smaller than the picture (the largest
    // texture the device takes) or in another format: nothing to read then.
    d3d9::SurfaceDesc desc;
    if (d3d9::Failed(source->GetDesc(&desc)) || desc.width < width || desc.height < height ||
        (desc.format != Format::A8R8G8B8 && desc.format != Format::X8R8G8B8))
        return false;
    d3d9::LockedRect locked;
    if (d3d9::Failed(source->LockRect(&locked, nullptr, d3d9::kLockReadOnly)))
        return false;
    const bool done = read(static_cast<const uint8_t*>(locked.bits), uint32_t(locked.pitch));
    // The unlock stands on the left so that it runs even when `read` has failed.
    return d3d9::Succeeded(source->UnlockRect()) && done;
}

// Returns rows packed without padding, or an empty vector if nothing could be read.
std::vector<uint32_t> DX9Surface::GetPixels()
{
    std::vector<uint32_t> pixels;
    ReadLevelZero(true, [&](const uint8_t* bits, uint32_t pitch) {
        pixels.resize(size_t(width) * height);
        // The pitch may exceed the row's bytes: with width 3 and pitch 16, row 1 is read from byte
        // 16 but lands at element 3. Widening to size_t keeps the products from wrapping at 32
        // bits.
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(pixels.data() + size_t(y) * width, bits + size_t(y) * pitch, size_t(width) * 4);
        return true;
    });
    return pixels;
}

// Gives four values per pixel in memory order, blue, green, red, then the fourth byte, each from 0
// to 255 and not scaled to 1.
std::vector<float> DX9Surface::GetPixelsFloat()
{
    std::vector<float> values;
    ReadLevelZero(true, [&](const uint8_t* bits, uint32_t pitch) {
        values.reserve(size_t(width) * height * 4);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t i = 0; i < width * 4; ++i)
                values.push_back(float(bits[size_t(y) * pitch + i]));
        return true;
    });
    return values;
}

AlphaMask* DX9Surface::BuildAlphaMask()
{
    if (state == res::kStateReleased)
        LoadFile();
    if (!texture)
        return nullptr;
    // The size is read only after any reload above, because loading is what fills in width and
    // height.
    AlphaMask* mask = AlphaMaskCache::Get().Acquire(int32_t(width), int32_t(height));
    if (!mask)
        return nullptr;
    if (AlphaMaskCache::Get().LoadFromArchive(mask, this))
        return mask;
    // Passing false shuts out X8R8G8B8 and DXT1, so a mask is never filled from a format without a
    // full alpha channel. The acquired mask is given back if the fill fails.
    if (!ReadLevelZero(false, [&](const uint8_t* bits, uint32_t pitch) { return mask->FillFromAlpha(bits, pitch); }))
        AlphaMask::Release(&mask);
    return mask;
}

void DX9Surface::GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                                uint32_t& palettized)
{
    total = compressed = uncompressed = palettized = 0;
    // An estimate of four bytes per pixel whatever the real format: 256x128 counts as 131072. Cube
    // maps and surfaces without a texture report zero.
    if (texture && !isCubeMap)
        total = compressed = width * height * 4;
}

bool DX9Surface::SaveToFile(const std::string& path, const std::string& formatName)
{
    // Unlike the pixel readers, this does not reload a released surface; it fails instead.
    if (!texture) {
        SURFACE_LOG(util::MSG_ERROR) << "Invalid surface, cannot save file";
        return false;
    }
    const d3dx9::Result result = d3dx9::SaveTextureToFile(CurrentDevice(), path,
                                                          d3dx9::SaveFormatFromName(formatName), texture.Get());
    if (d3dx9::Failed(result)) {
        SURFACE_LOG(util::MSG_ERROR) << "Failed to save surface " << Name() << " to file " << path << " because "
                                     << d3dx9::ResultName(result);
        return false;
    }
    return true;
}
