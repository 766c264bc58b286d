// Arbitrary bytes as the biped animation pak ("anim/mega.pak"), read into
// the game's set; every record read is written back and read again whole,
// then played (fuzzcheck::PlayBipeds).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/bones_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzcheck::FreshBipeds().ReadPak("anim/mega.pak", data, static_cast<uint32_t>(size));
    fuzzcheck::PlayBipeds();
    return 0;
}
