// Arbitrary Lua text as a biped animation file (.sbp), read into the game's
// set as the set reads its files (a bare state within the run limits of
// data scripts); the animation read is written back as a binary record and
// read again whole, then played (fuzzcheck::PlayBipeds).
#include <cstdint>
#include <string>

#include "tests/fuzz/bones_check.h"
#include "tests/support/memory_script_source.h"

namespace {

fuzzcheck::BonesStage* g_stage = nullptr;
testkit::MemoryScriptSource* g_files = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_stage = new fuzzcheck::BonesStage();
    g_files = new testkit::MemoryScriptSource();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzcheck::IsLuaText(data, size))
        return 0;
    g_files->Put("anim/fuzz.sbp", std::string(reinterpret_cast<const char*>(data), size));
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    set.Clear();
    set.ReadScript("anim/fuzz.sbp");
    fuzzcheck::PlayBipeds();
    return 0;
}
