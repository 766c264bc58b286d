// Arbitrary Lua text as a vertex animation script (.va1), read into the
// game's set as the set reads its scripts (a bare state within the run
// limits of data scripts); the animation read is played
// (fuzzcheck::PlayVAnims).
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
    g_files->Put("vanim/fuzz.va1", std::string(reinterpret_cast<const char*>(data), size));
    bones::VAnimSet& set = bones::VAnimSet::Get();
    set.Clear();
    set.ReadScript("vanim/fuzz.va1");
    fuzzcheck::PlayVAnims();
    return 0;
}
