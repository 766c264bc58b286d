// Arbitrary Lua text as a soft-body file and as a soft-body cache file,
// read as the program reads them: the body is loaded with the cache on,
// run, drawn as a mesh or a ribbon, hit, clicked, turned and rebuilt,
// relaxed; the cache is read from the same text and applied to the body,
// which is stored and applied again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "tests/fuzz/file_stage.h"
#include "tests/support/picture_images.h"

namespace {

// Made at the first call: the stage, whose renderer has the size the seeds'
// caches were made for, with the pictures they name.
struct Stage : fuzzkit::FileStage {
    Stage()
    {
        graphics.pictures["cloth.png"] = testkit::SolidPicture(64, 128, 0xFFC04040u);
        graphics.pictures["rope.png"] = testkit::SolidPicture(256, 8, 0xFF806040u);
    }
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
    if (!GetStage().PutInput("softbody/fuzz.lua", data, size))
        return 0;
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
