// Arbitrary bytes as a binary biped animation record (.bpp), read into the
// game's set as the set reads its files; a record read is written back and
// read again whole, then played (fuzzcheck::PlayBipeds).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/bones_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bones::ByteReader reader(data, static_cast<uint32_t>(size));
    fuzzcheck::FreshBipeds().ReadRecord("anim/fuzz.bpp", reader);
    fuzzcheck::PlayBipeds();
    return 0;
}
