// Arbitrary Lua text as a biped animation file (.sbp), read into the game's
// set as the set reads its files (a bare state within the run limits of
// data scripts); the animation read is written back as a binary record and
// read again whole, then played (fuzzcheck::PlayBipeds).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/bones_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzcheck::PutLuaText("anim/fuzz.sbp", data, size))
        return 0;
    fuzzcheck::FreshBipeds().ReadScript("anim/fuzz.sbp");
    fuzzcheck::PlayBipeds();
    return 0;
}
