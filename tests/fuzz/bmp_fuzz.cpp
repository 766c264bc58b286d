// Decodes arbitrary bytes as a BMP file: headers, bit-field masks, palettes
// and row layouts.
#include <cstdint>

#include "platform/d3dx9/bmp_reader.h"
#include "tests/fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    d3dx9::ImageInfo info;
    const d3dx9::Result headerResult = d3dx9::ReadBmpInfo(data, size, &info);
    d3dx9::DecodedImage image;
    const d3dx9::Result result = d3dx9::DecodeBmp(data, size, &image);
    fuzzcheck::CheckDecode(headerResult, info, result, image);
    return 0;
}
