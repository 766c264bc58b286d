// Arbitrary Lua text as a background scene file, read as the scene reads
// it; the scene is run (ticked, scrolled, drawn at several zooms, picked,
// clicked, rewound, a region copied), then written and read again. What the
// writer writes must read back as a scene, and after two rounds the text
// must no longer change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/background/bg_scene.h"
#include "engine/script/write_lua.h"
#include "tests/fuzz/file_stage.h"
#include "tests/fuzz/round_trip.h"
#include "tests/support/picture_images.h"

namespace {

// Made at the first call: the stage with the pictures the seeds name.
struct Stage : fuzzkit::FileStage {
    Stage()
    {
        for (const char* name : {"bg/sky.png", "bg/grass.png", "garden/sky.png", "garden/meadow.png"})
            graphics.pictures[name] = testkit::SolidPicture(64, 64, 0xFF4080C0u);
        for (const char* name : {"bg/rock.png", "bg/bee.png", "garden/cloud.png", "garden/butterfly.png"})
            graphics.pictures[name] = testkit::SolidPicture(16, 8, 0x80FFFFFFu);
    }
};

Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

void Run(background::BGScene& scene)
{
    const math::Vec2 points[] = {{0.5f, 0.5f}, {0.01f, 0.99f}, {0.2f, 0.7f}};
    for (const float zoom : {1.0f, 0.5f, 2.0f}) {
        for (const math::Vec2& point : points) {
            scene.EdgeScroll(point, 0.1f);
            scene.Tick(0.05f);
            scene.Render(zoom);
            scene.RenderFront(zoom);
            scene.PickElement(point);
            scene.ClickElement(point);
        }
        GetStage().graphics.ClearRecords();
    }
    scene.CopyRegion({0.0f, 0.0f}, {1.0f, 1.0f});
    scene.Rewind();
}

// The scene's file text, as Save writes it.
std::string Written(const background::BGScene& scene)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    writer.OpenMemory();
    writer.BeginTable("BGScene");
    scene.WriteBody(writer);
    writer.EndTable(false);
    return fuzzkit::MemoryText(writer);
}

// The text read back as a scene and written again.
std::optional<std::string> ReadAndWrite(const std::string& text)
{
    return fuzzkit::ReadBack<background::BGScene>(GetStage(), "backgrounds/again.lua", text, Written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!GetStage().PutInput("backgrounds/fuzz.lua", data, size))
        return 0;
    background::BGScene scene;
    if (!scene.Load("backgrounds/fuzz.lua"))
        return 0;
    const std::string first = Written(scene);
    Run(scene);
    fuzzkit::CheckRoundTrip(first, ReadAndWrite);
    return 0;
}
