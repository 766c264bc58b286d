// Decodes arbitrary bytes as a PNG file: chunks, colour types, bit
// depths, interlacing and compressed data.
#include <cstdint>

#include "platform/d3dx9/png_codec.h"
#include "tests/fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcheck::DecodeAndCheck(d3dx9::ReadPngInfo, d3dx9::DecodePng, data, size);
    return 0;
}
