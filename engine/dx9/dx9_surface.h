#pragma once
// The Direct3D 9 surface: the texture of an image file, built by the
// texture utilities from the file's bytes, at the file's size (one level,
// no filtering) in the managed pool. It also registers itself as the
// resource creator for the image file extensions.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/surface.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/texture.h"
#include "platform/d3d9/types.h"

namespace d3d9 {
class Device;
class Surface;
} // namespace d3d9

class DX9Surface : public Surface {
public:
    // The side of the square that a card needing square textures gets for
    // a picture whose larger side is `side`: the next lower power of two,
    // 32 at least and 512 at most.
    static uint32_t SquareSide(uint32_t side);

    // The resource manager's creator: a new, empty surface.
    static res::MRWResourceFile* Create();
    // Registers Create for "jpg", "tga", "bmp", "dds" and "png" with the
    // process's resource manager, on the first call of the run only.
    static void RegisterFormats();
    // The renderer's device; null without a renderer or device.
    static d3d9::Device* CurrentDevice();

    DX9Surface() = default;
    // Gives the texture back; the bytes go with the resource file.
    ~DX9Surface() override;

    // Nothing while persistent and the device is usable; otherwise the
    // texture goes too.
    void Release() override;
    bool Bind(uint32_t stage) override;
    // From the mask archives when they hold the picture, else from the
    // texture's alpha: A8R8G8B8 textures, and DXT5 ones through a
    // decompressed copy; other formats have no mask.
    AlphaMask* BuildAlphaMask() override;
    // A8R8G8B8 and X8R8G8B8 textures, and DXT1 and DXT5 ones through a
    // decompressed copy.
    std::vector<uint32_t> GetPixels() override;
    std::vector<float> GetPixelsFloat() override;
    void GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                        uint32_t& palettized) override;
    bool SaveToFile(const std::string& path, const std::string& formatName) override;
    void InitTexture() override;

    // 2D or cube; null while there is none.
    d3d9::Ref<d3d9::BaseTexture> texture;
    // The format of the file's pixels, as the texture utilities report it.
    d3d9::Format format = d3d9::Format::Unknown;

private:
    // Reads level 0 of the texture, or of a decompressed A8R8G8B8 copy for
    // block formats, locked read-only, with `read` (bits and pitch of at
    // least width x height 32-bit pixels). Reloads a released surface
    // first. False when there is no texture, the format is not taken
    // (`opaqueToo` admits X8R8G8B8 and DXT1) or reading fails.
    bool ReadLevelZero(bool opaqueToo, const std::function<bool(const uint8_t* bits, uint32_t pitch)>& read);
    // A default-pool A8R8G8B8 off-screen copy of level 0, or null.
    d3d9::Surface* CopyToSystemSurface(d3d9::Device* device, d3d9::Surface* level);
};
