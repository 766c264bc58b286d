// Soft bodies as the program wires them: the policy's data stage installs
// the loading screen's preload, whose soft-body entry reads the cache file
// ("_default" the program's own, any other name a path of its own); the
// policy's script reload empties the cache; and a soft-body item in a room
// starts from the state the cache holds for its file.
#include <string>

#include "engine/camera/fb_camera.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/effects/softbody_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace wirekit {
namespace {

// The flag's bottom right point a little out to the right, moving on.
constexpr const char* kCache = R"(
SoftbodyCache = { Width = 1366, Height = 768, Entries = {
  { Name = "bodies/flag.lua", FixedData = {
      { x = 1, y = 1, LastPos = { 0.05, 0.1 }, Pos = { 0.07, 0.1 }, Speed = { 0.1, 0 } } } },
} }
)";

class SoftbodyWiringTest : public WiredTest {
protected:
    SoftbodyWiringTest()
    {
        graphics.pictures["flag.png"] = testkit::SolidPicture(68, 76, 0xFFC04040u);
        files.Put(vfx::SFXSoftbodyCache::kDefaultFile, kCache);
        files.Put("precache/small.lua", "SoftbodyCache = { Width = 1366, Height = 768, Entries = { { Name = "
                                        "'bodies/other.lua', UnfixedData = { { x = 0, y = 0, LastPos = { 0, 0 }, "
                                        "Pos = { 0, 0 }, Speed = { 0, 0 } } } } } }");
        files.Put("bodies/flag.lua", "Softbody = { Image = 'flag.png', Width = 2, Height = 2, Clamping = 'flag_left', "
                                     "StartTime = { 1, 1 } }");
        files.Put("rooms/e.lua", "Layers = { { Name = 'flag[softbody]', X = 100, Y = 100, Width = 68, Height = 76, "
                                 "ImageWidth = 68, ImageHeight = 76, LayerID = 10 } }");
        homkit::ReadRows<hom::ItemData>("Items = { { Name = 'flag', IsVisible = true, IsActive = true } }");
        homkit::ReadRows<hom::SoftbodyData>("Softbodies = { { Name = 'flag', Softbody = 'bodies/flag.lua' } }");
    }
    ~SoftbodyWiringTest() override { vfx::SFXSoftbodyCache::Get().Clear(); }

    // An entry of the loading screen's preload, loaded as its worker loads it.
    void Preload(const std::string& name)
    {
        camera::FbCamera camera(math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f,
                                1.0f, math::Vec2(1.0f, 5000.0f));
        gameflow::LoadingState loading(&camera);
        loading.LoadEntryNow({name, gameflow::LoadingState::kSoftbodyCache});
    }

    testkit::RecordingGraphics graphics;
    vfx::SFXSoftbodyCache& cache = vfx::SFXSoftbodyCache::Get();
};

TEST_F(SoftbodyWiringTest, ThePreloadFillsTheCacheAndTheScriptReloadEmptiesIt)
{
    Preload("_DEFAULT");
    EXPECT_TRUE(cache.Contains("bodies/flag.lua")) << log.All();
    Preload("precache/small.lua");
    EXPECT_TRUE(cache.Contains("bodies/other.lua"));
    EXPECT_FALSE(cache.Contains("bodies/flag.lua")) << "a file read replaces what was there";
    EXPECT_FALSE(log.Contains("soft-body cache")) << "no longer absent: " << log.All();

    policy.ReloadScripts();
    EXPECT_FALSE(cache.Contains("bodies/other.lua"));
}

TEST_F(SoftbodyWiringTest, ARoomsSoftBodyStartsFromTheCachedState)
{
    Preload("_default");
    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    auto* flag = dynamic_cast<hom::HOMItemSoftbody*>(state->currentRoom->FindItem("flag", false, nullptr));
    ASSERT_NE(flag, nullptr) << "the factory knows the kind";
    ASSERT_TRUE(flag->body.IsBuilt()) << log.All();
    const vfx::SoftbodyPoint* corner = flag->body.GetPoint(1, 1);
    EXPECT_NEAR(corner->x, corner->build.x + 0.02f, 1e-5f) << "placed by the cache, not warmed up";
    EXPECT_FLOAT_EQ(corner->vx, 0.1f);
    EXPECT_FLOAT_EQ(flag->body.accumulator, 0.0f);
}

} // namespace
} // namespace wirekit
