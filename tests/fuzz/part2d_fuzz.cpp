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
#include "tests/fuzz/file_stage.h"
#include "tests/fuzz/round_trip.h"
#include "tests/support/picture_images.h"

namespace {

// Made at the first call: the stage with the pictures the seeds name.
struct Stage : fuzzkit::FileStage {
    Stage()
    {
        for (const char* name : {"fx/dot.png", "garden/seed.png"})
            graphics.pictures[name] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    }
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
    return fuzzkit::ReadBack<part2d::Part2DSystem>(GetStage(), "effects/again.p2d", text, Written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!GetStage().PutInput("effects/fuzz.p2d", data, size))
        return 0;
    part2d::Part2DSystem system;
    if (!system.Load("effects/fuzz.p2d"))
        return 0;
    std::unique_ptr<part2d::Part2DSystem> copy = system.Clone();
    Run(*copy);
    fuzzkit::CheckRoundTrip(Written(system), ReadAndWrite);
    return 0;
}
