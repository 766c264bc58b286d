// Decodes arbitrary bytes as a BMP file: headers, bit-field masks, palettes
// and row layouts.
// Image files come from outside: nothing here may crash, overrun or take
// memory the file cannot justify, and a success must hand back surfaces of
// the sizes it claims.
#include <cstdint>
#include <cstdlib>

#include "platform/d3dx9/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    d3dx9::ImageInfo info;
    const d3dx9::Result headerResult = d3dx9::ReadBmpInfo(data, size, &info);
    d3dx9::DecodedImage image;
    const d3dx9::Result result = d3dx9::DecodeBmp(data, size, &image);
    if (d3dx9::Failed(result)) {
        if (!image.surfaces.empty() || image.info.width != 0)
            std::abort();
        return 0;
    }
    if (d3dx9::Failed(headerResult) || info.width != image.info.width || info.height != image.info.height ||
        image.surfaces.size() != size_t(image.faces) * image.levels)
        std::abort();
    for (const d3dx9::PixelLevel& level : image.surfaces) {
        if (level.bgra.size() != size_t(level.width) * level.height * 4)
            std::abort();
    }
    return 0;
}
