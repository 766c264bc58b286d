// Arbitrary Lua text as a drop definition (the element of a background
// file) and as the drop collection, read as the program reads them: the
// scene with its drops is loaded, run, drawn and written, and the
// collection is read into presets that are copied, run and drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/background/bg_scene.h"
#include "engine/math/vector.h"
#include "engine/util/log.h"
#include "engine/vfx/drops/vfx_drops.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

struct Stage {
    Stage() { util::Log::Instance().queueWhileClosed = false; }

    testkit::RecordingGraphics graphics{1366, 768};
    std::optional<testkit::MemoryScriptSource> files;
};

Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

void Run(vfx::VFXDrops& drops)
{
    for (int i = 0; i < 6; ++i) {
        drops.Update(0.25f);
        drops.Render(math::Vec2(0.1f, 0.0f), 1.5f);
    }
    drops.RenderDebug(math::Vec2(0.0f, 0.0f));
    math::Vec2 lo, hi;
    drops.GetBounds(lo, hi);
    drops.ReleaseDrops();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& stage = GetStage();
    stage.files.emplace();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The text as the drops element of a scene, and as the collection.
    stage.files->Put("backgrounds/fuzz.lua", "BGScene = { Background = { { Type = 'VFXDrop', " + text + " } } }");
    stage.files->Put("infos/vfx_drops.lua", text);
    stage.files->Put("effects/drop.p2d", "Part2D = { { Image = 'dot.png', MaxC = 8, Lifespan = { 1, 1 } } }");
    {
        background::BGScene scene;
        if (scene.Load("backgrounds/fuzz.lua")) {
            for (int i = 0; i < 4; ++i) {
                scene.Tick(0.3f);
                scene.Render(1.0f);
                scene.RenderFront(1.0f);
            }
            scene.Save("fuzz_out.lua");
        }
    }
    std::vector<std::unique_ptr<vfx::VFXDrops>> presets;
    vfx::LoadDropCollection("infos/vfx_drops.lua", presets);
    for (size_t i = 0; i < presets.size() && i < 8; ++i) {
        vfx::VFXDrops copy;
        copy.CopyFrom(*presets[i]);
        Run(*presets[i]);
        Run(copy);
    }
    stage.files.reset();
    return 0;
}
