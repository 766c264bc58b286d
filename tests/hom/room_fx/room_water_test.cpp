// A "waterfx" item laid out in a room, with the program's engine kind
// maker: it starts the room's "water" room effect, which captures the
// items behind the water and ripples where the pointer presses; the
// surface stays when the room is left and goes with the room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/vfx/vfx_water.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/services/engine_kind_maker.h"
#include "hom/items/hom_item_factory.h"
#include "hom/room_fx/hom_room_water.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/effects/water_data.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/recording_graphics.h"

namespace {

// Builds a water item from its layout text and follows it through one frame of the room: creating
// the item starts the room effect, the effect's tick captures what lies behind the water, and the
// item's own tick turns a press into a drop. The fixture supplies a fake image cache, a one-row
// water table and the maker for engine kinds, and resets the shared maker, pointer and effect list
// when it goes.
class RoomWaterTest : public ::testing::Test {
protected:
    RoomWaterTest()
    {
        graphics.imageCachePool = std::make_unique<testkit::FakeCachePool>();
        // The key matches the Surface path in the row below, so the surface picture is found.
        graphics.pictures["water/pond.png"] = {16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)};
        homkit::ReadRows<hom::HOMWaterData>(R"(
Water = { { Name = "pond", Surface = "water/pond.png", WavePowerPressed = 60, Width = 50, Height = 50 } }
)");
        itemkit::LoadItemTable();
        hom::SetSceneKindMaker(&hom::EngineKindMaker::Get());
    }
    ~RoomWaterTest() override
    {
        hom::SetSceneKindMaker(nullptr);
        input::Mouse::Instance().pointers[0] = input::PointerState();
        // Effects are cleared before the room's items, since the water effect works on those
        // items.
        hom::HOMRoomFXList::Get().Clear(&room);
        room.Clear();
    }

    // Looks at the first effect only; null when there is none or when it is of another kind.
    hom::HOMRoomWater* Water() const
    {
        const auto* effects = hom::HOMRoomFXList::Get().Of(&room);
        return effects && !effects->empty() ? dynamic_cast<hom::HOMRoomWater*>(effects->front().get()) : nullptr;
    }
    // Counts the cells whose height is not 0, so a flat surface gives 0.
    static int Disturbed(const vfx::VFXWater& water)
    {
        int count = 0;
        for (int32_t y = 0; y < water.Rows(); ++y)
            for (int32_t x = 0; x < water.Columns(); ++x)
                count += water.Height(x, y) != 0 ? 1 : 0;
        return count;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    hom::HOMRoom room;
};

TEST_F(RoomWaterTest, AWaterItemRipplesThroughItsRoomEffect)
{
    // Layer 40 against the water's 30: the higher number lies further back.
    itemkit::AddTestItem(room, "plain", 600, 100, 100, 100, 40); // behind the water
    std::string name, kind, param;
    // Splits the text into name, kind and param, which Init then needs.
    hom::HOMItem* pond = hom::HOMItemFactory::Get().CreateItem("pond[waterfx:pond]", &room, name, kind, param);
    ASSERT_NE(pond, nullptr);
    pond->Init(name, "", 0, 0, 1366, 768, 30, param);
    room.AddItem(pond);

    hom::HOMRoomWater* water = Water();
    ASSERT_NE(water, nullptr) << "the item started the room's water effect";
    EXPECT_EQ(water->water->waterLayer, 30);
    EXPECT_FALSE(water->ShowsRoomItems()) << "the effect draws the items in front of the water";

    input::PointerState& pointer = input::Mouse::Instance().pointers[0];
    pointer.position = {0.5f, 0.6f};
    // Both flags are needed for a fresh press: down now, and changed in this frame.
    pointer.buttons[0].changed = pointer.buttons[0].down = true; // a press
    // The room's frame: its effects, then its items.
    hom::HOMRoomFXList::Get().Tick(&room, 0.1f);
    pond->Tick(0.1f);
    ASSERT_TRUE(water->ready) << "the item behind the water was captured";
    ASSERT_NE(water->water->effect, nullptr);
    // The drop has not spread yet, so just the one cell differs from 0.
    EXPECT_EQ(Disturbed(*water->water->effect), 1) << "one drop where the pointer is";

    hom::HOMRoomFXList::Get().Leave(&room);
    EXPECT_EQ(Water(), water) << "the surface stays with its room";
}

} // namespace
