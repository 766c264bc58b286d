// Arbitrary bytes as a layout file: the UI manager loads it as a panel,
// fits it to the screen, ticks, draws and routes a click through it, and
// writes it back. Nothing may crash, hang or overrun; what the writer
// writes must load again, and from then on read and write back unchanged.
//
// Scripts of the layout's events are taken by a console handler here
// rather than run: they are the console's business, not the reader's.
// Video widgets play clips of the cutscene entry caches, as in the game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/console/console.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/write_lua.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfx/widgets/vfx_widget_kinds.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_audio.h"
#include "tests/support/recording_graphics.h"

namespace {

const char* const kInput = "ui/fuzz.ui";
const char* const kWritten = "ui/written.ui";

struct Stage {
    Stage()
    {
        // Images the seeds name, so that image sizes and masks take part.
        for (const char* name : {"off.png", "over.png", "click.png", "disabled.png"})
            graphics.pictures[name] = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
        // The particle file the seeds' particle widgets name ("Partsys");
        // their biped widgets name animations ("Biped", "BipedOffset",
        // "BipedScale", "CenterBiped") of an empty set.
        files.Put("effects/fuzz.p2d", "Part2D = { { Image = 'off.png', MaxC = 20, GenRate = 0.01 }, "
                                      "{ Image = 'over.png', MaxC = 5, IsSecondary = 1 } }");
        // The clips the seeds' video widgets name, from the entry caches as
        // the program has them: one that loops and one that plays once.
        files.Put("cutscenes/fuzz_clip.lua",
                  "VideoSettings = { AbsoluteRes = true, Looping = true }\n"
                  "VideoObjects = { { Type = 'sprite', Name = 'dot', Vis = 'sprite', VisImage = 'off.png', Timeline = "
                  "{ { Frame = 0, Pos = { 0.01, 0.01 }, Image = 'off.png' }, { Frame = 3, Pos = { 0.1, 0.02 } } } } }");
        files.Put("cutscenes/fuzz_once.lua",
                  "VideoObjects = { { Type = 'sprite', Name = 'dot', Vis = 'sprite', VisImage = 'over.png', Timeline = "
                  "{ { Frame = 0, Image = 'over.png' }, { Frame = 2, Image = 'over.png' } } } }");
        gameflow::GameFlowManager::Get().SetBackends(&audio, nullptr);
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
        FontManager::Get().Add("fixed", new testkit::FixedFont("fixed", 10, 20));
        ui::UIManager::Get().defaultFont = "fixed";
        console::Console::Instance().AddHandler(this, &TakeScript, nullptr);
    }
    static bool TakeScript(const std::string&, void*) { return true; }

    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::RecordingAudio audio;
};

// The entries the panels gave back leave the caches after each input, as
// they do at shut-down: the leak check at exit would report them.
struct EmptyCaches {
    ~EmptyCaches() { cutscene::VFXEntryCacheSet::Get().Clear(false); }
};

Stage* g_stage = nullptr;

// The panel as its layout file; empty when the writer refused it.
std::string Write(ui::UIWidget& panel)
{
    script::WriteLua writer;
    if (!writer.OpenMemory())
        std::abort();
    writer.BeginTable("Panel");
    panel.Save(writer);
    writer.EndTable(false);
    util::MemoryFile* memory = writer.GetMemory();
    std::string text = memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
    writer.Close();
    return text;
}

// The panel of a layout this target wrote; it must load.
ui::UIWidget* Reload(ui::UIManager& manager, const std::string& text)
{
    manager.invalidPanels.Clear();
    g_stage->files.Put(kWritten, text);
    ui::UIWidget* panel = manager.LoadPanel(kWritten);
    if (!panel) {
        std::fprintf(stderr, "Written, and not loaded again:\n%s\n", text.c_str());
        std::abort();
    }
    return panel;
}

void Exercise(ui::UIManager& manager, ui::UIWidget* panel)
{
    manager.Tick(0.016f);
    manager.Render(math::Vec2(), 1.0f);
    if (panel) {
        const math::Vec2 centre = panel->GetPos() + panel->GetSize() * 0.5f;
        panel->OnPress(centre, 0);
        panel->OnRelease(centre, 0);
    }
    manager.Tick(0.016f);
    g_stage->graphics.ClearRecords();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    // The banner and the coverflow, as the application installs them.
    vfx::InstallWidgetKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const EmptyCaches emptied; // after the panels are cleared
    ui::UIManager& manager = ui::UIManager::Get();
    manager.invalidPanels.Clear();
    g_stage->files.Put(kInput, std::string(reinterpret_cast<const char*>(data), size));
    ui::UIWidget* panel = manager.LoadPanel(kInput);
    Exercise(manager, panel);
    if (!manager.HasPanel(panel)) {
        manager.ClearAll();
        return 0;
    }
    const std::string written = Write(*panel);
    manager.ClearAll();
    if (written.empty())
        return 0;

    // What was written loads again. Written once more it stays the same
    // (the first load may still change it: a layout made for another
    // screen aspect is adapted, and its texts were fitted before that).
    ui::UIWidget* again = Reload(manager, written);
    const std::string settled = Write(*again);
    manager.ClearAll();
    again = Reload(manager, settled);
    const std::string rewritten = Write(*again);
    if (rewritten != settled) {
        std::fprintf(stderr, "Written:\n%s\nWritten again:\n%s\n", settled.c_str(), rewritten.c_str());
        std::abort();
    }
    Exercise(manager, again);
    manager.ClearAll();
    return 0;
}
