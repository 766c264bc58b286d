// Arbitrary bytes as the vertex animation pak ("vanim/mega.pak"), read into
// the game's set; every animation read is played (fuzzcheck::PlayVAnims).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/bones_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcheck::FreshVAnims().ImportPakData("vanim/mega.pak", data, static_cast<uint32_t>(size));
    fuzzcheck::PlayVAnims();
    return 0;
}
