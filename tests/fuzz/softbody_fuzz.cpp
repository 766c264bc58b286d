// Arbitrary Lua text as a soft-body file and as a soft-body cache file,
// read as the program reads them: the body is loaded with the cache on,
// run, drawn as a mesh or a ribbon, hit, clicked, turned and rebuilt,
// relaxed; the cache is read from the same text and applied to the body,
// which is stored and applied again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Made at the first call: a recording renderer at the size the seeds'
// caches were made for, with the pictures they name. Nothing reads the log.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        graphics.pictures["cloth.png"] = testkit::SolidPicture(64, 128, 0xFFC04040u);
        graphics.pictures["rope.png"] = testkit::SolidPicture(256, 8, 0xFF806040u);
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

void Run(vfx::SFXSoftbody& body)
{
    const math::Vec2 points[] = {{0.02f, 0.05f}, {0.5f, 0.5f}, {-1.0f, 3.0f}};
    for (const float zoom : {1.0f, 0.5f}) {
        body.Update(0.05f);
        body.Render(math::Vec2(0.0f, 0.0f), zoom);
        body.RenderDebug(math::Vec2(0.1f, 0.1f), zoom);
        for (const math::Vec2& point : points)
            body.HitTest(point);
        body.StartClickForces();
        GetStage().graphics.ClearRecords();
    }
    body.GetExtent();
    body.GetFirstPointScaled();
    body.SetTilt(body.tilt + 30.0f, true);
    body.Update(0.02f);
    body.Relax();
    body.Update(0.02f);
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    stage.files->Put("softbody/fuzz.lua", text);
    vfx::SFXSoftbodyCache& cache = vfx::SFXSoftbodyCache::Get();
    cache.LoadFile("softbody/fuzz.lua");
    vfx::SFXSoftbody body(true);
    if (body.Load("softbody/fuzz.lua", true)) {
        Run(body);
        cache.Store("softbody/fuzz.lua", body);
        cache.Apply("softbody/fuzz.lua", body);
        body.Update(0.02f);
    }
    vfx::SFXSoftbody absolute(false);
    if (absolute.Load("softbody/fuzz.lua", false))
        Run(absolute);
    cache.Clear();
    return 0;
}
