// Decodes arbitrary bytes as a JPEG file: markers, tables, baseline and
// progressive scans, sampling factors and restart intervals.
#include <cstdint>

#include "platform/d3dx9/jpeg_codec.h"
#include "tests/fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcheck::DecodeAndCheck(d3dx9::ReadJpegInfo, d3dx9::DecodeJpeg, data, size);
    return 0;
}
