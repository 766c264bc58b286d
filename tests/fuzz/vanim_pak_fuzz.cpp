// Arbitrary bytes as the vertex animation pak ("vanim/mega.pak"), read into
// the game's set; every animation read is played (fuzzcheck::PlayVAnims).
#include <cstdint>

#include "tests/fuzz/bones_check.h"

namespace {

fuzzcheck::BonesStage* g_stage = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_stage = new fuzzcheck::BonesStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bones::VAnimSet& set = bones::VAnimSet::Get();
    set.Clear();
    set.ImportPakData("vanim/mega.pak", data, static_cast<uint32_t>(size));
    fuzzcheck::PlayVAnims();
    return 0;
}
