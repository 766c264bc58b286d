// Arbitrary Lua text as a grid-set file, a lightning file and a smoke file,
// read as the program reads them: the grid set is loaded, run, drawn, hit,
// written and read back; the lightning controller and the smoke are loaded,
// ticked through their bursts and cross-fades, and drawn.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "engine/util/log.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_smoke.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

// Shared by all inputs in the process: the graphics object stays for the whole run, while the
// script source is replaced for each input.
struct Stage {
    Stage() { util::Log::Instance().queueWhileClosed = false; }

    testkit::RecordingGraphics graphics{1366, 768};
    std::optional<testkit::MemoryScriptSource> files;
};

Stage& GetStage()
{
    // Allocated once on the first call and never deleted, so its destructor does not run at
    // process exit.
    static Stage* const stage = new Stage();
    return *stage;
}

void RunGridSet()
{
    vfx::VFXGridSet set;
    // No result is checked here, so the calls below also run on whatever a rejected text leaves in
    // the set.
    set.Load("effects/fuzz.lua");
    for (int i = 0; i < 4; ++i) {
        set.Update(0.3f);
        set.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        set.RenderDebugInfo(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    for (const auto& grid : set.Grids()) {
        grid->HitTest(math::Vec2(0.5f, 0.5f));
        grid->PointAt(0.5f);
    }
    set.StopAll();
    set.IsFinished();
    set.RestartAll();
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (writer.OpenMemory()) {
        set.Write(writer);
        if (util::MemoryFile* memory = writer.GetMemory()) {
            const auto* bytes = reinterpret_cast<const char*>(memory->GetData());
            // A null buffer is paired with length 0, so the read-back gets an empty file. The
            // separate name keeps the input text intact for the lightning and smoke runs.
            GetStage().files->Put("effects/fuzz_out.lua", std::string(bytes, bytes ? memory->GetSize() : 0));
            vfx::VFXGridSet again;
            again.Load("effects/fuzz_out.lua");
        }
    }
    // The graphics object outlives this input, so its records are dropped before the next run.
    GetStage().graphics.ClearRecords();
}

void RunLightning()
{
    hom::LightningControl control(nullptr);
    control.Load("effects/fuzz.lua");
    for (int i = 0; i < 20; ++i) {
        control.Tick(0.25f);
        // Tested after every tick, since the pointer may be null.
        if (control.effect)
            control.effect->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    GetStage().graphics.ClearRecords();
}

void RunSmoke()
{
    hom::HOMSmoke smoke;
    smoke.SetPosition(math::Vec2(0.4f, 0.4f));
    smoke.SetSize(math::Vec2(0.1f, 0.05f));
    smoke.Load("effects/fuzz.lua");
    const char* states[] = {"thin", "thick", "none", ""};
    for (int i = 0; i < 12; ++i) {
        // The state changes at i = 0, 3, 6 and 9, so each of the four names is held for three
        // ticks, 1.5 units of time.
        if (i % 3 == 0)
            smoke.SetState(states[(i / 3) % 4]);
        smoke.Tick(0.5f);
        smoke.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        smoke.IsAlive();
    }
    GetStage().graphics.ClearRecords();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& stage = GetStage();
    // Drops the previous input's files, including its fuzz_out.lua, so each input starts from the
    // same state.
    stage.files.reset();
    stage.files.emplace();
    // Passing the size keeps zero bytes inside the input.
    stage.files->Put("effects/fuzz.lua", std::string(reinterpret_cast<const char*>(data), size));
    RunGridSet();
    RunLightning();
    RunSmoke();
    return 0;
}
