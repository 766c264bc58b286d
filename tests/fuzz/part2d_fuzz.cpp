// Arbitrary Lua text as a particle file (.p2d), read as the particle cache
// reads it; the system is run (bursts, generation, updates, drawing at two
// scales, hit tests), then written and read again. What the writer writes
// must read back as a system, and after two rounds the text must no longer
// change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/part2d/part2d_system.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "tests/fuzz/round_trip.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Made at the first call: a recording renderer with the pictures the seeds
// name. Nothing reads the log.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        for (const char* name : {"fx/dot.png", "garden/seed.png"})
            graphics.pictures[name] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    }

    testkit::RecordingGraphics graphics{1366, 768};
    // Made again for each input, so that its record of reads stays short.
    std::optional<testkit::MemoryScriptSource> files;
};

Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

void Run(part2d::Part2DSystem& system)
{
    system.position = {0.5f, 0.5f};
    system.EmitBurst({0.2f, 0.2f}, {0.8f, 0.8f}, true);
    for (int step = 0; step < 4; ++step) {
        system.Generate(0.05f, {0.1f, 0.1f}, {0.2f, 0.2f}, true);
        system.Update(0.05f);
    }
    system.HitTest({0.5f, 0.5f}, true);
    system.Render({0.0f, 0.0f}, 1.0f);
    system.Render({0.25f, 0.1f}, 2.0f);
    GetStage().graphics.ClearRecords();
    system.Reset();
}

// The system's file text, as Save writes it.
std::string Written(part2d::Part2DSystem& system)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    writer.OpenMemory();
    system.Write(writer);
    return fuzzkit::MemoryText(writer);
}

// The text read back as a system and written again.
std::optional<std::string> ReadAndWrite(const std::string& text)
{
    GetStage().files->Put("effects/again.p2d", text);
    part2d::Part2DSystem again;
    if (!again.Load("effects/again.p2d"))
        return std::nullopt;
    return Written(again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Precompiled chunks come only from the program's own archives.
    if (size > 0 && data[0] == 0x1B)
        return 0;
    Stage& stage = GetStage();
    stage.files.reset();
    stage.files.emplace();
    stage.files->Put("effects/fuzz.p2d", std::string(reinterpret_cast<const char*>(data), size));
    part2d::Part2DSystem system;
    if (!system.Load("effects/fuzz.p2d"))
        return 0;
    std::unique_ptr<part2d::Part2DSystem> copy = system.Clone();
    Run(*copy);
    fuzzkit::CheckRoundTrip(Written(system), ReadAndWrite);
    return 0;
}
