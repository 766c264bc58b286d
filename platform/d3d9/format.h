#pragma once
// Memory layout of the pixel formats: bytes per pixel or per 4x4 block, and
// the pitch and row count of a level as LockRect hands them out (rows are
// padded to 4 bytes; block formats count rows of blocks).
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3d9 {

struct FormatInfo {
    uint32_t bytesPerPixel = 0;  // 0 for block formats
    uint32_t blockBytes = 0;     // bytes per 4x4 block; 0 for pixel formats
    bool hasAlpha = false;
    bool depthStencil = false;
};

// Unknown and unsupported formats give an all-zero record.
FormatInfo GetFormatInfo(Format format);
bool IsBlockCompressed(Format format);

uint32_t RowPitch(Format format, uint32_t width);
uint32_t RowCount(Format format, uint32_t height);
// Pitch times row count.
uint32_t LevelBytes(Format format, uint32_t width, uint32_t height);

// Size of mip level `level` of a dimension: halved per level, at least 1.
uint32_t LevelSize(uint32_t size, uint32_t level);
// Number of levels down to 1 x 1.
uint32_t FullChainLevels(uint32_t width, uint32_t height);

} // namespace d3d9
