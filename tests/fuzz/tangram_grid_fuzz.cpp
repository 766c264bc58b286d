// Arbitrary Lua text as a tangram grid file: it loads or is refused without
// a crash; every base it keeps has its index as its id and a symmetry of at
// least one step, the turn has 1 to 12 steps, every element has a base of
// the grid; the editors' lattice is built and clicked on within its node
// limit; and what is written from it loads again with the same counts and
// writes the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/math/screen_metrics.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kInput = "tangram/fuzz.lua";
const char* const kCopy = "tangram/copy.lua";

struct Stage {
    // The pictures the seeds name, so that sizes take part.
    Stage()
    {
        graphics.pictures["square.png"] = testkit::SolidPicture(40, 40, 0xFFFFFFFFu);
        graphics.pictures["wedge.png"] = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
    }
    testkit::RecordingGraphics graphics;
    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
};

Stage* g_stage = nullptr;

void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\n%s\n", what, text.c_str());
    std::abort();
}

void CheckGrid(const hom::TngGrid& grid, const std::string& text)
{
    if (grid.RotationCount() < 1 || grid.RotationCount() > hom::TngGrid::kMaxRotationCount)
        Fail("A turn of no steps or too many", text);
    for (int32_t i = 0; i < grid.BaseCount(); ++i) {
        const hom::TngElementBase* base = grid.GetBase(i);
        if (!base || base->id != i || base->symmetry < 1 || base->grid != &grid)
            Fail("A base out of place or of no symmetry", text);
        base->SameRotation(-7, 123456);
    }
    for (const hom::TngGridElement* element : grid.elements)
        if (!element->base || grid.GetBase(element->base->id) != element->base)
            Fail("An element of no base of the grid", text);
}

std::string Written(hom::TngGrid& grid, const char* name)
{
    if (!grid.Save(g_stage->dir.Join(name)))
        std::abort();
    return g_stage->dir.ReadFile(name);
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
    const std::string input(reinterpret_cast<const char*>(data), size);
    script::StateCache::Instance().Clear(true);
    g_stage->files.Put(kInput, input);
    hom::TngGrid grid;
    if (!grid.Load(kInput))
        return 0;
    CheckGrid(grid, input);

    grid.BuildInstances();
    if (grid.nodes.size() > static_cast<size_t>(hom::TngGrid::kMaxNodes) ||
        grid.nodes.size() != grid.instances.size())
        Fail("The lattice outgrew its limit", input);
    grid.ToggleInstanceAt({0.5f, 0.5f}, true);
    std::vector<hom::TngElement*> selected;
    grid.GetSelectedInstances(selected);
    grid.RenderInstances({0.0f, 0.0f}, 1.0f);
    if (!grid.elements.empty()) {
        grid.RotateElement(grid.elements.front(), -3);
        grid.SetDisplacement(grid.elements.front(), {0.3f, 0.0f}, -1);
    }

    const std::string text = Written(grid, "written.lua");
    g_stage->files.Put(kCopy, text);
    hom::TngGrid copy;
    if (!copy.Load(kCopy))
        Fail("Written, and not loaded again:", text);
    CheckGrid(copy, text);
    if (copy.BaseCount() != grid.BaseCount() || copy.elements.size() != grid.elements.size() ||
        copy.RotationCount() != grid.RotationCount())
        Fail("Written, and loaded with other counts:", text);
    if (Written(copy, "again.lua") != text)
        Fail("Written again otherwise:", text);
    return 0;
}
