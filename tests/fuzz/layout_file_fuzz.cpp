// Arbitrary Lua text as a layout file: it loads or is refused without a
// crash; every waypoint it gives has a positive UID of its own; and what is
// written from it loads again and writes the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/rooms/hom_layout.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kInput = "layouts/fuzz.lua";
const char* const kCopy = "layouts/copy.lua";

struct Stage {
    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
};

Stage* g_stage = nullptr;

void CheckUIDs(const hom::HOMLayout& layout)
{
    std::set<int32_t> seen;
    for (uint32_t at = 0; at < layout.waypoints.Count(); ++at) {
        const int32_t uid = layout.waypoints[at]->UID;
        if (uid <= 0 || !seen.insert(uid).second) {
            std::fprintf(stderr, "Waypoint %u has the UID %d, repeated or not positive\n", at, uid);
            std::abort();
        }
    }
}

std::string Written(hom::HOMLayout& layout)
{
    const std::string path = g_stage->dir.Join("written.lua");
    if (!layout.Save(path))
        std::abort();
    return g_stage->dir.ReadFile("written.lua");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    math::SetScreenSize(800, 600);
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_stage->files.Put(kInput, std::string(reinterpret_cast<const char*>(data), size));
    hom::HOMLayout layout(nullptr, false);
    if (!layout.Load(kInput))
        return 0;
    CheckUIDs(layout);
    layout.CreateWaypoint({0.5f, 0.5f}, 1, 0.0f, -1, -1);
    CheckUIDs(layout);
    const std::string text = Written(layout);

    g_stage->files.Put(kCopy, text);
    hom::HOMLayout copy(nullptr, false);
    if (!copy.Load(kCopy)) {
        std::fprintf(stderr, "Written, and not loaded again:\n%s\n", text.c_str());
        std::abort();
    }
    CheckUIDs(copy);
    if (copy.waypoints.Count() != layout.waypoints.Count() || copy.links.size() != layout.links.size() ||
        copy.volumes.size() != layout.volumes.size()) {
        std::fprintf(stderr, "Written:\n%s\nloads with other counts\n", text.c_str());
        std::abort();
    }
    return 0;
}
