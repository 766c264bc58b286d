#pragma once
// What the resource manager's texture-memory census asks of a texture
// surface (a resource of kind 0). The surface class implements it beside
// its resource base; a surface without it counts with no memory.
#include <cstdint>

namespace res {

class SurfaceMemory {
public:
    virtual ~SurfaceMemory() = default;

    // Bytes of the built texture by memory class; all 0 without a texture.
    virtual void GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                                uint32_t& palettized) = 0;
    // What the listing shows of each surface, and sorts it by.
    virtual uint32_t PixelWidth() const = 0;
    virtual uint32_t PixelHeight() const = 0;
    virtual uint32_t MemorySize() const = 0;
};

} // namespace res
