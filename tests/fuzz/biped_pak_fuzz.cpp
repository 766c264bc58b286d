// Arbitrary bytes as the biped animation pak ("anim/mega.pak"), read into
// the game's set; every record read is written back and read again whole,
// then played (fuzzcheck::PlayBipeds).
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
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    set.Clear();
    set.ReadPak("anim/mega.pak", data, static_cast<uint32_t>(size));
    fuzzcheck::PlayBipeds();
    return 0;
}
