// The scroll item with recorded drawing and the action factory: the
// offset wrapped within one tile of the area's origin whichever way and
// however far it moves; timed room actions strictly after their time; a
// run time that ends the layer once, with its end actions; START_SCROLL,
// STOP_SCROLL and RESET_SCROLL driving it; tiles cut to the area where the
// view shows it; and set-ups that fail, or a tile of no size, which
// neither wraps nor hangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/item_action_kinds.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/services/hom_item_action_services.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_scroll.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

// The clouds.png tile is 0.1 x 0.1 of the screen, so a Speed of -0.25 carries a layer two and a
// half tiles left in a second. The "timed" row lists Time 1 before Time 0.5 on purpose: the tests
// expect "half" first, so the times decide and not the order of the rows. "nopic" names a picture
// that the fixture does not supply.
constexpr const char* kScrolls = R"(
ScrollLayers = {
  { Name = "left", Image = "clouds.png", Speed = { -0.25, 0 } },
  { Name = "right", Image = "clouds.png", Speed = { 0.3, 0.15 } },
  { Name = "timed", Image = "clouds.png", Speed = { 0.05, 0 }, Duration = 2, EndActions = "ended",
    Actions = { { Time = 1, Actions = "one" }, { Time = 0.5, Actions = "half" } } },
  { Name = "flat", Image = "flat.png", Speed = { 1000, -1000 } },
  { Name = "nopic", Image = "missing.png" },
}
)";

// The table rows, item kinds and actions must be in place before Place makes an item, so the
// constructor registers them; the tests then move time on by calling Tick themselves.
class ScrollItemTest : public ::testing::Test {
protected:
    ScrollItemTest()
    {
        // A tile of 0.1 x 0.1 of the screen, and one of no size.
        graphics.pictures["clouds.png"] = {100, 50, std::vector<uint32_t>(5000, 0xFFFFFFFFu)};
        graphics.pictures["flat.png"] = {0, 0, {}};
        homkit::ReadRows<hom::ScrollData>(kScrolls);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        hom::RegisterItemActionKinds();
        auto& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        factory.SetItemFinder(&hom::FindActionTarget);
        for (const char* set : {"half", "one", "ended"})
            kit.rows.Add({set, "NOTE", "", -1.0f, set, "", ""});
        kit.rows.Add({"go", "START_SCROLL", "clouds", -1.0f, "", "", ""});
        kit.rows.Add({"halt", "STOP_SCROLL", "clouds", -1.0f, "", "", ""});
        kit.rows.Add({"rewind", "RESET_SCROLL", "clouds", -1.0f, "", "", ""});
        hom::ItemActionServices::Install(&hom::HOMItemActionServices::Get());
        // The recording action writes through this global pointer into the fixture's own vector,
        // so the pointer must not outlive the fixture.
        actionkit::notes = &notes;
        room.name = "garden";
    }
    ~ScrollItemTest() override
    {
        // The room is emptied first, while the note list, the services and the item finder that
        // its items may reach are still installed. The factory and the service slot outlive the
        // fixture, so what was put there is taken out again for the next test.
        room.Clear();
        actionkit::notes = nullptr;
        hom::ItemActionServices::Install(nullptr);
        auto& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("NOTE", nullptr, true);
        factory.SetItemFinder(nullptr);
    }

    // A scroll item as a layout places it: 300 x 100 pixels at (x, 0).
    hom::HOMItemScroll* Place(const std::string& spec, int32_t x = 0)
    {
        std::string name, kind, param;
        // The factory splits the layout name: "clouds[scroll:left]" gives the name "clouds", which
        // the scroll actions look for, and the parameter "left", which names the row of
        // ScrollLayers.
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        auto* scroll = dynamic_cast<hom::HOMItemScroll*>(item);
        if (!scroll) {
            // An item of another kind has not been handed to the room yet, so it is deleted here;
            // deleting null does nothing.
            delete item;
            return nullptr;
        }
        scroll->Init(name, "", x, 0, 300, 100, 5, param);
        room.AddItem(scroll);
        return scroll;
    }

    testkit::RecordingGraphics graphics{1000, 500};
    kindskit::KindServices services;
    actionkit::Kit kit;
    std::vector<std::string> notes;
    testkit::LogCapture log;
    hom::HOMRoom room;
};

TEST_F(ScrollItemTest, TheOffsetStaysWithinOneTileOfTheOriginEitherWay)
{
    struct Case {
        const char* spec;
        int32_t x;
        float origin;
    };
    // The second area starts at pixel 100 of 1000, so its origin is 0.1. This shows that the wrap
    // is measured from the area and not from the screen's edge.
    for (const Case& c : {Case{"clouds[scroll:left]", 0, 0.0f}, Case{"clouds[scroll:right]", 100, 0.1f}}) {
        hom::HOMItemScroll* item = Place(c.spec, c.x);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->scroll, nullptr) << c.spec;
        EXPECT_EQ(item->GetKindName(), "scroll");
        EXPECT_EQ(item->GetKindData(), item->scroll.get());
        hom::ScrollLayer& layer = *item->scroll;
        EXPECT_FLOAT_EQ(layer.Origin().x, c.origin);
        EXPECT_FLOAT_EQ(layer.Offset().x, c.origin) << "the offset starts at the origin";
        item->Tick(0.5f);
        EXPECT_FLOAT_EQ(layer.Offset().x, c.origin) << "not started: it keeps still";
        layer.Start();
        // The steps are summed without their sign, because the wrap keeps the net offset within a
        // tile however long the layer runs. "left" moves 0.025 a tick and "right" 0.03, so 60
        // ticks pass 0.5 easily.
        float travelled = 0.0f;
        for (int tick = 0; tick < 60; ++tick) {
            const math::Vec2 before = layer.Offset();
            item->Tick(0.1f);
            travelled += std::fabs(layer.Offset().x - before.x);
            // The offset may lie between one tile before the origin and the origin itself. A step
            // right from the origin to +0.03 must therefore come out as -0.07, or a gap would open
            // at the area's near edge.
            for (float axis : {layer.Offset().x - layer.Origin().x, layer.Offset().y - layer.Origin().y}) {
                EXPECT_LE(axis, 1e-6f) << c.spec << " tick " << tick;
                EXPECT_GE(axis, -0.1f - 1e-6f) << c.spec << " tick " << tick;
            }
        }
        EXPECT_GT(travelled, 0.5f) << c.spec << ": it moved";
        // At -0.25 a second this is 250000 screens, or 2.5 million tiles, in one step. Floats of
        // that size are 1/64 apart, so the exact offset means nothing and just its range is
        // checked.
        item->Tick(1.0e6f);
        EXPECT_LE(layer.Offset().x - layer.Origin().x, 1e-6f) << "a far move wraps at once";
        EXPECT_GE(layer.Offset().x - layer.Origin().x, -0.1f - 1e-6f);
        room.RemoveItem(item, true);
    }
}

TEST_F(ScrollItemTest, TimedActionsRunAfterTheirTimeAndTheEndOnceWhenTheRunIsOver)
{
    hom::HOMItemScroll* item = Place("clouds[scroll:timed]");
    ASSERT_NE(item, nullptr);
    item->scroll->Start();
    std::vector<std::string> when;
    // Fourteen ticks run well past the end at tick 10, so end actions that ran twice would show up
    // in the list. Ticks of 0.25 s add up exactly in floats, which keeps the expected tick numbers
    // firm.
    for (int tick = 1; tick <= 14; ++tick) {
        notes.clear();
        item->Tick(0.25f);
        for (const std::string& note : notes)
            when.push_back(note + "@" + std::to_string(tick));
    }
    // 0.5 s has passed at tick 2, 1 s at tick 4: each runs on the tick after.
    EXPECT_EQ(when, (std::vector<std::string>{"half@garden@3", "one@garden@5", "ended@garden@10"}));
    EXPECT_FALSE(item->scroll->IsRunning());
    const float stopped = item->scroll->Offset().x;
    item->Tick(0.25f);
    EXPECT_EQ(item->scroll->Offset().x, stopped) << "stopped";
}

TEST_F(ScrollItemTest, TheScrollActionsStartStopAndRewindIt)
{
    hom::HOMItemScroll* item = Place("clouds[scroll:timed]");
    ASSERT_NE(item, nullptr);
    room.RunNamedActions("go", nullptr);
    EXPECT_TRUE(item->scroll->IsRunning());
    // Three ticks make 0.75 s: past the action at 0.5 s, short of the one at 1 s.
    for (int tick = 0; tick < 3; ++tick)
        item->Tick(0.25f);
    EXPECT_NE(item->scroll->Offset().x, 0.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"half@garden"}));

    room.RunNamedActions("halt", nullptr);
    EXPECT_FALSE(item->scroll->IsRunning());
    EXPECT_EQ(notes, (std::vector<std::string>{"half@garden", "ended@garden"})) << "stopping runs the end";

    room.RunNamedActions("rewind", nullptr);
    EXPECT_EQ(item->scroll->Offset().x, 0.0f);
    EXPECT_FALSE(item->scroll->IsRunning()) << "rewinding leaves it stopped";
    room.RunNamedActions("go", nullptr);
    // Had the clock gone on from 0.75 s, these three ticks would bring "one" and not "half".
    notes.clear();
    for (int tick = 0; tick < 3; ++tick)
        item->Tick(0.25f);
    EXPECT_EQ(notes, (std::vector<std::string>{"half@garden"})) << "its timed actions run again";

    EXPECT_FALSE(hom::HOMItemActionServices::Get().ControlScroll(nullptr, 0));
    hom::HOMItemScroll* bare = Place("bare[scroll:nobody]");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(hom::HOMItemActionServices::Get().ControlScroll(bare, 0)) << "no layer";
}

// Tiles of 0.1 over an area of 0.3 x 0.2: four columns (the first and the
// last cut) of two rows.
TEST_F(ScrollItemTest, TilesFillTheAreaCutToItWhereTheViewShowsIt)
{
    hom::HOMItemScroll* item = Place("clouds[scroll:left]");
    ASSERT_NE(item, nullptr);
    item->scroll->Start();
    // The columns now begin at -0.05, 0.05, 0.15 and 0.25.
    item->Tick(0.2f); // 0.05 left
    struct Case {
        math::Vec2 view;
        float left, right; // the area in pixels
    };
    for (const Case& c : {Case{{0.0f, 0.0f}, 0.0f, 300.0f}, Case{{0.1f, 0.0f}, -100.0f, 200.0f}}) {
        graphics.ClearRecords();
        item->Render(c.view, 1.0f);
        // Two rows of four columns. The count stays eight in the second view too, though its first
        // column then lies at -100 to -50 pixels, wholly off the screen.
        ASSERT_EQ(graphics.draws.size(), 8u);
        float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const testkit::RecordingGraphics::Draw& draw : graphics.draws)
            for (const ScreenVertex& vertex : draw.vertices) {
                // The vertices are placed half a pixel up and left of the edges they stand for, so
                // the half is added back before comparing.
                minX = std::min(minX, vertex.x + 0.5f);
                maxX = std::max(maxX, vertex.x + 0.5f);
                maxY = std::max(maxY, vertex.y + 0.5f);
            }
        // Uncut, the tiles would reach from -50 to 350 pixels in the first view, so these two
        // bounds prove the cut on both sides.
        EXPECT_NEAR(minX, c.left, 0.01f) << c.view.x;
        EXPECT_NEAR(maxX, c.right, 0.01f) << c.view.x;
        EXPECT_NEAR(maxY, 100.0f, 0.01f);
    }
}

TEST_F(ScrollItemTest, FailedSetUpsAndATileOfNoSize)
{
    struct Case {
        const char* spec;
        const char* line;
    };
    for (const Case& c : {Case{"clouds[scroll:nobody]", "Scroll layer nobody does not exist!!"},
                          Case{"clouds[scroll:nopic]", "Scroll layer nopic has no picture 'missing.png'"}}) {
        hom::HOMItemScroll* item = Place(c.spec);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->scroll, nullptr) << c.spec;
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << log.All();
        // The point lies inside the item's 0.3 x 0.2 area, so the miss comes from the lack of a
        // layer.
        EXPECT_FALSE(item->HitTest(math::Vec2(0.1f, 0.1f)));
        room.RemoveItem(item, true);
    }
    hom::HOMItemScroll* none = Place("clouds[scroll]");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->scroll, nullptr) << "no parameter, no layer";
    // A scroll item takes the image name as the name of a layer row, not of a picture file.
    none->SetImage("left");
    EXPECT_NE(none->scroll, nullptr) << "a new image sets one up";

    hom::HOMItemScroll* flat = Place("flat[scroll:flat]");
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(flat->scroll, nullptr);
    flat->scroll->Start();
    // 0.1 s at 1000 screens a second. With a tile of size 0 there is nothing to wrap by, so the
    // full 100 stays.
    flat->Tick(0.1f);
    EXPECT_FLOAT_EQ(flat->scroll->Offset().x, 100.0f) << "moved, not wrapped";
    EXPECT_FLOAT_EQ(flat->scroll->Offset().y, -100.0f);
    graphics.ClearRecords();
    // Stepping across the area by a tile of size 0 would never reach its far side, so drawing has
    // to give up before it starts.
    flat->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty()) << "nothing to draw";
}

} // namespace
