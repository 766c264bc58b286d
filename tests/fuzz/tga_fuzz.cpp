// Decodes arbitrary bytes as a TGA file: header, id and colour-map skipping,
// raw and run-length pixels.
#include <cstdint>

#include "platform/d3dx9/tga_reader.h"
#include "tests/fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    d3dx9::ImageInfo info;
    const d3dx9::Result headerResult = d3dx9::ReadTgaInfo(data, size, &info);
    d3dx9::DecodedImage image;
    const d3dx9::Result result = d3dx9::DecodeTga(data, size, &image);
    fuzzcheck::CheckDecode(headerResult, info, result, image);
    return 0;
}
