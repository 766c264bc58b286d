// The base hit test: the rectangle with its inclusive edges, the record's
// click tolerance, rotation, the checks a forced test skips, the room's
// view and an item without a room.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

using itemkit::TestItem;

constexpr float kW = 1366.0f;
constexpr float kH = 768.0f;

// Turns pixels into the screen fractions that items store: Px(150, 125) is about (0.1098, 0.1628).
// The divisors have to match the size the fixture installs, or points and items would be measured
// on different screens.
math::Vec2 Px(float x, float y) { return {x / kW, y / kH}; }

class HitTestTest : public ::testing::Test {
protected:
    // Init takes an item's settings from the record of its name, so the table has to be read
    // before a test calls Make.
    void SetUp() override { itemkit::LoadItemTable(); }

    // An item of w x h pixels at (x, y), initialised from the record of the name.
    TestItem* Make(const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        return itemkit::AddTestItem(room, name, x, y, w, h);
    }

    // Installed before the room is built and put back after the room and its items are gone,
    // because members are destroyed in reverse order.
    itemkit::ScreenSize screen{1366, 768};
    hom::HOMRoom room;
};

TEST_F(HitTestTest, TheRectangleTable)
{
    // Covers x 100 to 200 and y 100 to 150; the misses below lie half a pixel outside.
    TestItem* plain = Make("plain", 100, 100, 100, 50);
    // The tolerance is a share of the item's own size, half of it counted at the left and top
    // edge: 0.2 * 100 / 2 = 10 pixels and 0.2 * 50 / 2 = 5.
    TestItem* tolerant = Make("tolerant", 100, 100, 100, 50);
    TestItem* turned = Make("plain", 400, 400, 100, 100);
    turned->SetRotation(45.0f, false);
    struct Case {
        TestItem* item;
        math::Vec2 point;
        bool hit;
        const char* what;
    };
    const Case cases[] = {
        {plain, Px(150, 125), true, "the middle"},
        {plain, plain->pos, true, "the top-left corner"},
        {plain, plain->pos + plain->size, true, "the bottom-right corner: the edges are inclusive"},
        {plain, Px(99.5f, 125), false, "just left of it"},
        {plain, Px(150, 150.5f), false, "just below it"},
        {tolerant, Px(90.2f, 125), true, "ClickTolerance 0.2 adds 10 pixels on the left"},
        {tolerant, Px(150, 95.2f), true, "and 5 above"},
        {tolerant, Px(89.5f, 125), false, "but not 10.5"},
        {tolerant, Px(150, 94.5f), false, "nor 5.5 above"},
        {turned, Px(497, 403), false, "45 degrees: the unrotated top-right corner is missed"},
        {turned, Px(450, 450), true, "45 degrees: the centre"},
        {turned, Px(540, 450), true, "45 degrees: a turned corner reaches beyond the rectangle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item->HitTest(c.point), c.hit) << c.what;
}

TEST_F(HitTestTest, AnAlmostTransparentItemIsNeitherDrawnNorHitUnlessForced)
{
    TestItem* item = Make("plain", 100, 100, 100, 50);
    item->alpha = 0.0009f;
    const math::Vec2 inside = Px(150, 125);
    EXPECT_FALSE(item->HitTest(inside));
    EXPECT_TRUE(item->HitTestForced(inside));
    // A flag left set would make every later plain HitTest of this item skip its checks too.
    EXPECT_FALSE(item->hitTestForced) << "the forced flag is put back";
    item->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(item->bodies, 0);
    // The limit itself still draws: 0.0009 is skipped and 0.001 gives the first body.
    item->alpha = 0.001f;
    item->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(item->bodies, 1);
}

TEST_F(HitTestTest, HiddenInactiveAndDisabledItemsAreMissedUnlessForced)
{
    const math::Vec2 inside = Px(150, 125);
    TestItem* hidden = Make("plain", 100, 100, 100, 50);
    hidden->TempInvisible = true;
    TestItem* inactive = Make("plain", 100, 100, 100, 50);
    inactive->Active = false;
    TestItem* disabled = Make("blocked", 100, 100, 100, 50);
    for (TestItem* item : {hidden, inactive, disabled}) {
        EXPECT_FALSE(item->HitTest(inside));
        EXPECT_TRUE(item->HitTestForced(inside));
    }
    // This switch belongs to the namespace, not to an item or the fixture, so it has to be set
    // back by hand or later tests in the process would hit inactive items.
    hom::HitTestIncludesInactive = true;
    EXPECT_TRUE(inactive->HitTest(inside));
    hom::HitTestIncludesInactive = false;
}

TEST_F(HitTestTest, ThePointIsTakenIntoTheRoomsView)
{
    TestItem* item = Make("plain", 200, 200, 100, 100);
    room.scale = 2.0f;
    room.position = Px(100, 100);
    // Screen (250, 250) is room (125, 125) + the scroll (100, 100).
    EXPECT_TRUE(item->HitTest(Px(250, 250)));
    // Screen x 450 becomes 450 / 2 + 100 = 325, past the right edge at 300, while 250 above became
    // 225 and fell inside 200 to 300.
    EXPECT_FALSE(item->HitTest(Px(250 + 200, 250)));
}

TEST(HitTestWithoutRoom, IsAProgrammerAssertAndAMiss)
{
    TestItem item(nullptr);
    item.size = {1.0f, 1.0f};
    // Has to exist before the call, since it is what receives the message. The fatal level only
    // logs here: HitTest still returns, with false.
    testkit::LogCapture log;
    EXPECT_FALSE(item.HitTest({0.5f, 0.5f}));
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 1) << log.All();
}

} // namespace
