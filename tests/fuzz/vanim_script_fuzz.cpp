// Arbitrary Lua text as a vertex animation script (.va1), read into the
// game's set as the set reads its scripts (a bare state within the run
// limits of data scripts); the animation read is played
// (fuzzcheck::PlayVAnims).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/bones_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzcheck::PutLuaText("vanim/fuzz.va1", data, size))
        return 0;
    fuzzcheck::FreshVAnims().ReadScript("vanim/fuzz.va1");
    fuzzcheck::PlayVAnims();
    return 0;
}
