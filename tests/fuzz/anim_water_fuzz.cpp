// Arbitrary Lua text as an animated flock's anim file or as the water
// table, read the way the game reads them and then played: the flock is
// made in a room over a layout of three marks, ticked with the pointer
// coming near, drawn and hit-tested; every water surface the table gives
// (and one for a name it lacks) is made for a room, rippled, updated,
// captured and drawn, with and without render targets. Nothing may crash,
// hang or overrun; a flock never has more members than marks or than it
// asked for, nor a member more trails than its count; a surface takes the
// row of its name, else the fallback row. The first byte picks the reader
// (bit 0: the water table) and, for the water, bit 1 turns render targets
// off; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "hom/items/engine_kinds/hom_animsprite_behaviours.h"
#include "hom/items/engine_kinds/hom_animsprite_objects.h"
#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/items/kinds/hom_water.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/effects/water_data.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr const char* kMarks = R"(
Waypoints = { { UID = 1, Pos = { 0.2, 0.5 } }, { UID = 2, Pos = { 0.5, 0.3 }, Alignment = 1 },
              { UID = 3, Pos = { 0.8, 0.6 } } }
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3, OneWay = true } }
Volumes = { { From = { 0.4, 0.0 }, To = { 0.45, 1.0 }, Type = 1 } }
)";
constexpr size_t kMarkCount = 3;

// Made at the first call: a recording renderer with render targets and the
// pictures the seeds name. Nothing reads the log.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        graphics.imageCachePool = std::make_unique<testkit::FakeCachePool>();
        graphics.pictures["water/pond.png"] = testkit::SolidPicture(16, 16, 0xFFFFFFFFu);
        hom::RegisterAnimSpriteBehaviours();
        room.name = "pond";
    }

    testkit::RecordingGraphics graphics{1366, 768};
    hom::HOMRoom room;
};

Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

void PointAt(const math::Vec2& point) { input::Mouse::Instance().pointers[0].position = point; }

void PlayFlock(Stage& stage)
{
    auto* flock = new hom::HOMItemAnimSprite(&stage.room);
    stage.room.AddItem(flock);
    flock->Init("flock", "", 0, 0, 0, 0, 10, "flock");
    const size_t asked = static_cast<size_t>(std::max(flock->settings.objectCount, 0));
    if (flock->objects.size() > kMarkCount || flock->objects.size() > asked)
        std::abort();
    const math::Vec2 points[] = {{0.2f, 0.5f}, {0.5f, 0.3f}, {0.81f, 0.6f}, {0.0f, 0.0f}};
    for (int step = 0; step < 24; ++step) {
        PointAt(points[step % 4]);
        flock->Tick(0.05f);
        for (const hom::HOMAnimSpriteObj* member : flock->objects)
            if (member->trails.size() > static_cast<size_t>(std::max(flock->settings.trailCount, 0)))
                std::abort();
    }
    flock->Render({0.0f, 0.0f}, 1.0f);
    flock->RenderDebugInfo({0.0f, 0.0f}, 1.0f, true);
    for (const math::Vec2& point : points)
        flock->HitTest(point);
    stage.graphics.ClearRecords();
    flock->SetImage("flock");
}

void PlayWater(Stage& stage, bool renderTargets)
{
    stage.graphics.renderTargetsDisabled = !renderTargets;
    hom::HOMWaterData& table = hom::HOMWaterData::Get();
    table.~HOMWaterData();
    new (&table) hom::HOMWaterData();
    std::vector<std::string> names{"lake"};
    for (const auto& row : table.Records())
        names.push_back(row.value->name);
    for (const std::string& name : names) {
        hom::HOMWater water(&stage.room, name);
        if (water.info != table.FindOrFallback(name))
            std::abort();
        water.waterLayer = 20;
        water.IsReady();
        water.Ripple(true, {0.5f, 0.5f}, true);
        water.Ripple(false, {-3.0f, 9.0f}, false);
        for (int step = 0; step < 4; ++step)
            water.Update(0.02f);
        if (water.BeginCapture())
            water.EndCapture();
        water.Render({0.1f, 0.0f}, 1.0f);
        stage.graphics.ClearRecords();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Stage& stage = GetStage();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        testkit::MemoryScriptSource files;
        files.Put("layouts/perches.lua", kMarks);
        if (data[0] & 1) {
            files.Put(hom::HOMWaterData::kFile, text);
            PlayWater(stage, (data[0] & 2) == 0);
        } else {
            files.Put("anim/flock.lua", text);
            PlayFlock(stage);
        }
        stage.room.Clear();
        script::StateCache::Instance().Clear(true);
    }
    return 0;
}
