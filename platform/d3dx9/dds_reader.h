#pragma once
// DDS files: flat textures and cube maps with their mip chains, in the
// uncompressed formats A8R8G8B8, X8R8G8B8, R8G8B8, R5G6B5, X1R5G5B5,
// A1R5G5B5, A4R4G4B4, L8, A8 and A8L8, and block-compressed as DXT1, DXT3
// or DXT5 (decoded on the CPU). Volume textures and the extended header
// are not taken.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// Where each face and level of a checked DDS file lies. Faces follow one
// another, each with its whole chain, largest level first; rows are packed
// (rows of 4x4 blocks for DXT).
struct DdsLayout {
    uint32_t width = 0, height = 0;
    uint32_t levels = 0;
    uint32_t faces = 0;  // 1, or 6 for a cube map
    d3d9::Format format = d3d9::Format::Unknown;
    size_t dataOffset = 0;
    size_t faceBytes = 0;  // one face's whole chain

    uint32_t LevelWidth(uint32_t level) const;
    uint32_t LevelHeight(uint32_t level) const;
    // Bytes from one row (of blocks, for DXT) of a level to the next.
    uint32_t LevelPitch(uint32_t level) const;
    size_t LevelBytes(uint32_t level) const;
    size_t LevelOffset(uint32_t face, uint32_t level) const;
};

// True when the bytes begin like a DDS file.
bool LooksLikeDds(const uint8_t* bytes, size_t size);

// Reads the header and checks that every face and level is in the bytes.
Result ParseDds(const uint8_t* bytes, size_t size, DdsLayout* out);
Result ReadDdsInfo(const uint8_t* bytes, size_t size, ImageInfo* out);
// Decodes the first `levels` levels of every face (0: all the file holds).
Result DecodeDds(const uint8_t* bytes, size_t size, uint32_t levels, DecodedImage* out);

} // namespace d3dx9
