/*
 * Derives the size of a mip level from one table: a non-zero blockBytes switches both pitch and
 * row count to whole 4x4 blocks, so the two always agree when LevelBytes multiplies them.
 */
#include "platform/d3d9/format.h"

namespace d3d9 {

FormatInfo GetFormatInfo(Format format)
{
    switch (format) {
    case Format::A8R8G8B8: return {4, 0, true, false};
    case Format::X8R8G8B8: return {4, 0, false, false};
    case Format::R8G8B8: return {3, 0, false, false};
    case Format::R5G6B5: return {2, 0, false, false};
    case Format::X1R5G5B5: return {2, 0, false, false};
    case Format::A1R5G5B5: return {2, 0, true, false};
    case Format::A4R4G4B4: return {2, 0, true, false};
    case Format::A8: return {1, 0, true, false};
    case Format::L8: return {1, 0, false, false};
    case Format::A8L8: return {2, 0, true, false};
    case Format::Dxt1: return {0, 8, true, false};
    case Format::Dxt3: return {0, 16, true, false};
    case Format::Dxt5: return {0, 16, true, false};
    case Format::D24S8: return {4, 0, false, true};
    case Format::D16: return {2, 0, false, true};
    case Format::Unknown: break;
    }
    // Both sizes are zero here, so RowPitch and LevelBytes give 0 for Unknown.
    return {};
}

bool IsBlockCompressed(Format format) { return GetFormatInfo(format).blockBytes != 0; }

uint32_t RowPitch(Format format, uint32_t width)
{
    const FormatInfo info = GetFormatInfo(format);
    // Partial blocks count whole: a Dxt1 row 5 wide takes (5 + 3) / 4 = 2 blocks, 16 bytes.
    if (info.blockBytes)
        return ((width + 3) / 4) * info.blockBytes;
    return (width * info.bytesPerPixel + 3) & ~3u;
}

uint32_t RowCount(Format format, uint32_t height)
{
    return IsBlockCompressed(format) ? (height + 3) / 4 : height;
}

uint32_t LevelBytes(Format format, uint32_t width, uint32_t height)
{
    return RowPitch(format, width) * RowCount(format, height);
}

uint32_t LevelSize(uint32_t size, uint32_t level)
{
    // Shifting a 32-bit value by 32 or more is undefined, hence the test.
    const uint32_t s = level < 32 ? size >> level : 0;
    return s ? s : 1;
}

uint32_t FullChainLevels(uint32_t width, uint32_t height)
{
    uint32_t levels = 1;
    // The larger side decides: 256 x 64 halves eight times, giving 9 levels.
    for (uint32_t s = width > height ? width : height; s > 1; s >>= 1)
        ++levels;
    return levels;
}

} // namespace d3d9
