#pragma once
// Textures for the device: empty ones adjusted to what the device takes,
// and textures and cube textures made from image files in memory.
//
// A texture made from a file keeps the file's format unless another one is
// asked for. Block-compressed files go up as their blocks when the texture
// has the file's size; when it must be scaled they are decoded and the
// texture becomes A8R8G8B8 (blocks are never encoded here). A format the
// device does not offer falls back to A8R8G8B8 as well. Mip levels the file
// does not hold are made by box filtering; block-compressed textures get
// only the levels their file holds.
//
// Textures may be made on any thread; the device uploads them on its main
// thread.
#include <cstddef>
#include <cstdint>

#include "platform/d3d9/types.h"
#include "platform/d3dx9/image_types.h"
#include "platform/d3dx9/pixel_resample.h"

namespace d3d9 {
class CubeTexture;
class Device;
class Texture;
} // namespace d3d9

namespace d3dx9 {

// A size or level count left to the library.
constexpr uint32_t kDefault = 0xFFFFFFFFu;

// The smallest power of two not below `v` (at most 2^31): the side a
// texture made from a file gets when its size is left to the library.
uint32_t RoundUpPow2(uint32_t v);

// Adjusts a request to what the device takes: sizes of kDefault (or 0)
// become 256; sizes grow to powers of two and to squares where the device
// needs them and shrink to its largest texture; a level count of kDefault
// (or 0) becomes the full chain and never exceeds it; Unknown, and a block
// format asked for a render target, become A8R8G8B8.
Result CheckTextureRequirements(d3d9::Device* device, uint32_t* width, uint32_t* height, uint32_t* levels,
                                uint32_t usage, d3d9::Format* format);

// An empty texture, the request adjusted as above.
Result CreateTexture(d3d9::Device* device, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                     d3d9::Format format, d3d9::Pool pool, d3d9::Texture** out);

struct TextureLoad {
    // kDefault (or 0): the file's size rounded up to a power of two.
    uint32_t width = kDefault, height = kDefault;
    uint32_t mipLevels = kDefault;
    uint32_t usage = 0;
    d3d9::Format format = d3d9::Format::Unknown;  // Unknown: the file's own
    d3d9::Pool pool = d3d9::Pool::Managed;
    // How the picture meets a texture of another size.
    Filter filter = Filter::Box;
};

// A texture from the bytes of an image file (the first face of a cube
// map). `info` (may be null) receives what the file says about itself
// whenever its header could be read, even when making the texture fails.
Result CreateTextureFromFileInMemoryEx(d3d9::Device* device, const uint8_t* bytes, size_t size,
                                       const TextureLoad& load, ImageInfo* info, d3d9::Texture** out);

// A cube texture from a cube-map DDS file, at the file's edge rounded up to
// a power of two, with the full mip chain. Other files are InvalidData.
Result CreateCubeTextureFromFileInMemory(d3d9::Device* device, const uint8_t* bytes, size_t size,
                                         d3d9::CubeTexture** out);

} // namespace d3dx9
