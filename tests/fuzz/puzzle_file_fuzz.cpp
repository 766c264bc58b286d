// Arbitrary Lua text as a puzzle file: the puzzle reads it, its pieces are
// taken, dragged, let go, updated, drawn and solved, and it is written
// back. Nothing may crash, hang or overrun; what the writer writes must
// load again, and from then on read and write back unchanged (the first
// load may still change it: a slider's link to a path too short to be
// written is lost on the way).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/mouse.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "hom/items/hom_item_factory.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

const char* const kInput = "puzzle/fuzz.lua";
const char* const kWritten = "puzzle/written.lua";

struct Stage {
    // The pictures the seeds name, so that sizes and masks take part.
    Stage()
    {
        for (const char* name : {"tile.png", "knob.png", "lever.png"})
            graphics.pictures[name] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
    }
    testkit::RecordingGraphics graphics;
    testkit::MemoryScriptSource files;
};

Stage* g_stage = nullptr;

std::string Write(puzzle::Puzzle& puzzle)
{
    script::WriteLua writer;
    if (!writer.OpenMemory())
        std::abort();
    puzzle.Write(writer);
    util::MemoryFile* memory = writer.GetMemory();
    std::string text = memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
    writer.Close();
    return text;
}

// The text this target wrote, read into a fresh puzzle; it must load.
std::string Rewrite(const std::string& text)
{
    g_stage->files.Put(kWritten, text);
    puzzle::Puzzle again;
    if (!again.Load(kWritten)) {
        std::fprintf(stderr, "Written, and not loaded again:\n%s\n", text.c_str());
        std::abort();
    }
    return Write(again);
}

// Each piece taken at its middle, moved and let go, a few frames apart.
void Exercise(puzzle::Puzzle& puzzle)
{
    input::Mouse& mouse = input::Mouse::Instance();
    puzzle.Update(0.016f);
    for (uint32_t i = 0; i < puzzle.objects.Count() && i < 8; ++i) {
        const math::Vec2 at = puzzle.objects[i]->pos;
        mouse.Move(at);
        mouse.ButtonDown(0);
        puzzle.OnMouseDown(0, at);
        puzzle.Update(0.016f);
        mouse.Move(at + math::Vec2(0.05f, 0.03f));
        puzzle.Update(0.016f);
        mouse.ButtonUp(0);
        puzzle.OnMouseUp(0, at);
        puzzle.Update(0.016f);
    }
    puzzle.Render(math::Vec2(0.1f, 0.0f), 1.5f);
    puzzle.RenderOverlay(math::Vec2(), 1.0f);
    puzzle.SolveOne();
    puzzle.SolveAll();
    puzzle.IsSolved();
    puzzle.Update(0.5f);
    g_stage->graphics.ClearRecords();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    // The room layer's item visual, as the item factory registers it.
    hom::HOMItemFactory::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_stage->files.Put(kInput, std::string(reinterpret_cast<const char*>(data), size));
    puzzle::Puzzle puzzle;
    if (!puzzle.Load(kInput))
        return 0;
    const std::string written = Write(puzzle);
    Exercise(puzzle);
    Write(puzzle);

    const std::string settled = Rewrite(written);
    const std::string rewritten = Rewrite(settled);
    if (rewritten != settled) {
        std::fprintf(stderr, "Written:\n%s\nWritten again:\n%s\n", settled.c_str(), rewritten.c_str());
        std::abort();
    }
    return 0;
}
