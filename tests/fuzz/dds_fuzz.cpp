// Decodes arbitrary bytes as a DDS file: header, pixel formats, mip chains,
// cube faces and DXT blocks.
#include <cstdint>

#include "platform/d3dx9/dds_reader.h"
#include "tests/fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    d3dx9::ImageInfo info;
    const d3dx9::Result headerResult = d3dx9::ReadDdsInfo(data, size, &info);
    d3dx9::DecodedImage image;
    const d3dx9::Result result = d3dx9::DecodeDds(data, size, 0, &image);
    fuzzcheck::CheckDecode(headerResult, info, result, image);
    return 0;
}
