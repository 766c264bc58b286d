// Cutscene effect entries as the program wires them: the policy's
// data-loaded stage installs the entry caches as the entry source with
// their ages, so that a panel's intro animation and a room's snow item ask
// the caches; the script reload drops the released entries and keeps those
// in use; the shut-down takes the source away and empties the caches.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/cutscene/video/video_clip.h"
#include "engine/ui/ui_panel.h"
#include "engine/vfx/cyclic/snow.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace wirekit {
namespace {

// One layer, which the test counts in the loaded entry. Its texture has to match the picture that
// each test registers.
constexpr const char* kSnow = R"(SnowVFX = { Layers = { { Max = 6, Texture = "flake.png" } } })";

class CutsceneEntriesWiringTest : public WiredTest {
protected:
    CutsceneEntriesWiringTest()
    {
        graphics.pictures["flake.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        files.Put("cutscenes/snowfall.lua", kSnow);
        // The layer's name carries two things: "snowfall" is the item and also picks
        // cutscenes/snowfall.lua, and the brackets name the entry type that serves as the item's
        // kind.
        files.Put("rooms/e.lua", "Layers = { { Name = 'snowfall[SnowVFX]', X = 0, Y = 0, Width = 100, Height = 100, "
                                 "ImageWidth = 100, ImageHeight = 100, LayerID = 3 } }");
        homkit::ReadRows<hom::ItemData>("Items = { { Name = 'snowfall', IsVisible = true, IsActive = true } }");
    }

    testkit::RecordingGraphics graphics;
    cutscene::VFXEntryCacheSet& caches = cutscene::VFXEntryCacheSet::Get();
};

TEST_F(CutsceneEntriesWiringTest, PanelsAndRoomItemsTakeTheirEntriesFromTheCaches)
{
    // Addresses are compared, so the installed source has to be the cache's own object and not
    // merely one that behaves alike.
    EXPECT_EQ(&ui::EffectEntrySource::Current(), &cutscene::VFXEntrySource::Get());
    EXPECT_EQ(&gameflow::CutsceneVideos::Current(), &cutscene::VideoClips::Get()) << "screens get videos by name";
    EXPECT_FLOAT_EQ(caches.unloadAge, 300.0f);
    EXPECT_FLOAT_EQ(caches.deleteAge, 600.0f);
    const std::vector<std::string> types = ui::EffectEntrySource::Current().EntryTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "SnowVFX"), types.end());

    ui::UIPanelWidget panel(nullptr, "dialog");
    // No script is provided for this animation, so loading it must fail. The logged error proves
    // that the request reached the caches, and the panel has to appear all the same.
    panel.introAnim = "dialog_in";
    panel.SetVisible(false);
    // Cleared so that the error looked for below can come only from this Show.
    log.Clear();
    panel.Show();
    EXPECT_NE(caches.FindCache("uianim"), nullptr) << "the intro was asked of the caches";
    EXPECT_TRUE(log.Contains("Error loading VFX system UIAnim file from cutscenes/dialog_in.lua")) << log.All();
    EXPECT_TRUE(panel.IsVisible()) << "without an animation the panel shows at once";

    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    auto* item = dynamic_cast<hom::HOMItemVFXEntry*>(state->currentRoom->FindItem("snowfall", false, nullptr));
    ASSERT_NE(item, nullptr) << "the entry type is an item kind";
    item->Update(0.0f, true);
    const cutscene::VFXEntryCache* snow = caches.FindCache("SnowVFX");
    ASSERT_NE(snow, nullptr);
    // Fatal, because the first element is used right after.
    ASSERT_EQ(snow->inUse.size(), 1u) << log.All();
    EXPECT_EQ(snow->inUse[0]->fileName, "cutscenes/snowfall.lua");
    auto* entry = dynamic_cast<cutscene::VFXSnowLayer*>(snow->inUse[0]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetSnow()->layers.size(), 1u);

    // The room's item still holds its own entry, so this is a second one for the same script. The
    // lower-case type has to lead to the same cache: after the release it holds one free entry and
    // one in use, the two cases that the reload must treat differently.
    ui::EffectEntry* released = ui::EffectEntrySource::Current().Acquire("snowvfx", "snowfall");
    ASSERT_NE(released, nullptr);
    ui::EffectEntrySource::Current().Release(released);
    EXPECT_EQ(snow->freeList.size(), 1u);
    policy.ReloadScripts();
    EXPECT_TRUE(snow->freeList.empty()) << "released entries are read afresh";
    EXPECT_EQ(snow->inUse.size(), 1u) << "the room's entry stays with it";
}

// Uses a policy of its own instead of the fixture's, so the test can shut it down and look at what
// remains. The graphics and files are declared before the policy and so outlive it.
TEST(CutsceneEntriesShutdownTest, ShutDownTakesTheSourceAwayAndEmptiesTheCaches)
{
    testkit::RecordingGraphics graphics;
    testkit::MemoryScriptSource files;
    graphics.pictures["flake.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    files.Put("cutscenes/snowfall.lua", kSnow);
    hom::HOMSysOpt policy;
    policy.OnDataLoaded();
    // Deliberately not released: the shut-down has to delete it while it is in use, so the pointer
    // must not be used after that.
    ui::EffectEntry* held = ui::EffectEntrySource::Current().Acquire("SnowVFX", "snowfall");
    ASSERT_NE(held, nullptr);
    policy.Shutdown();
    EXPECT_NE(&ui::EffectEntrySource::Current(), &cutscene::VFXEntrySource::Get());
    EXPECT_NE(&gameflow::CutsceneVideos::Current(), &cutscene::VideoClips::Get());
    // Starting at 9 makes sure that the zeros come from GetCounts and not from the initial values.
    uint32_t freeCount = 9, inUse = 9;
    cutscene::VFXEntryCacheSet::Get().GetCounts(freeCount, inUse);
    EXPECT_EQ(freeCount + inUse, 0u) << "entries still held at shut-down are deleted too";
}

} // namespace
} // namespace wirekit
