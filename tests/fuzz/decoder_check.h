#pragma once
// The checks every image-decoder fuzz target makes. Image files come from
// outside: nothing may crash, overrun or take memory the file cannot
// justify, and a success must hand back surfaces of the sizes it claims.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/d3dx9/image_types.h"

namespace fuzzcheck {

// `headerResult`/`info` come from the reader's header-only call, `result`/
// `image` from its full decode of the same bytes.
inline void CheckDecode(d3dx9::Result headerResult, const d3dx9::ImageInfo& info, d3dx9::Result result,
                        const d3dx9::DecodedImage& image)
{
    if (d3dx9::Failed(result)) {
        if (!image.surfaces.empty() || image.info.width != 0)
            std::abort();
        return;
    }
    if (d3dx9::Failed(headerResult) || info.width != image.info.width || info.height != image.info.height ||
        image.surfaces.size() != size_t(image.faces) * image.levels)
        std::abort();
    for (const d3dx9::PixelLevel& level : image.surfaces) {
        if (level.bgra.size() != size_t(level.width) * level.height * 4)
            std::abort();
    }
}

// The whole round of a reader with a header-only call and a full decode.
using InfoReader = d3dx9::Result (*)(const uint8_t* bytes, size_t size, d3dx9::ImageInfo* out);
using Decoder = d3dx9::Result (*)(const uint8_t* bytes, size_t size, d3dx9::DecodedImage* out);

inline void DecodeAndCheck(InfoReader readInfo, Decoder decode, const uint8_t* data, size_t size)
{
    d3dx9::ImageInfo info;
    const d3dx9::Result headerResult = readInfo(data, size, &info);
    d3dx9::DecodedImage image;
    const d3dx9::Result result = decode(data, size, &image);
    CheckDecode(headerResult, info, result, image);
}

} // namespace fuzzcheck
