// An item's life: initialisation from its record and its pixel rectangle,
// reset, and the actions attached to it (delays, value actions in the same
// frame, a room being left, clicks running OnUse).
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action.h"
#include "hom/items/hom_hotspot.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

using itemkit::TestItem;

// Each test gets its own room and a fixed 1366 by 768 screen, so pixel rectangles turn into known
// fractions: x 100 becomes 100/1366. Members are built before SetUp runs, so the item table is
// loaded with the screen and room already there and before the first Make looks up a record.
class ItemLifeTest : public ::testing::Test {
protected:
    void SetUp() override { itemkit::LoadItemTable(); }

    // The name picks the item record, and everything else is the same for each item: a 50 by 50
    // pixel box at (100, 100) on layer 4. A name the table lacks still yields an item, just one
    // without a record.
    TestItem* Make(const std::string& name)
    {
        return itemkit::AddTestItem(room, name, 100, 100, 50, 50, 4);
    }

    itemkit::ScreenSize screen{1366, 768};
    hom::HOMRoom room;
    actionkit::Kit kit;
};

TEST_F(ItemLifeTest, InitTakesTheRecordsFlagsAndHotspotAndARecordlessItemIsInactive)
{
    TestItem* circled = Make("circled");
    EXPECT_EQ(circled->info->name, "circled");
    EXPECT_TRUE(circled->Visible && circled->Active);
    EXPECT_EQ(circled->hitClass, 0);
    EXPECT_NE(dynamic_cast<hom::HOMHotspotCircle*>(circled->hotspot), nullptr);
    EXPECT_EQ(circled->layer, 4);
    EXPECT_EQ(circled->initialLayer, 4);
    EXPECT_FLOAT_EQ(circled->homePos.x, 100.0f / 1366.0f);

    TestItem* loose = Make("nothing_like_it");
    EXPECT_EQ(loose->info, nullptr);
    EXPECT_FALSE(loose->Active);
    {
        // The policy is not passed to Make; being alive is enough for initialisation to find it.
        // The block ends its life with the check, and a second item is made inside it because
        // Active is decided during initialisation.
        hom::HOMSysOpt policy;
        policy.activatesItemsWithoutData = true;
        EXPECT_TRUE(Make("nothing_like_it")->Active);
    }
}

TEST_F(ItemLifeTest, InitInRectRoundsToWholePixels)
{
    // InitInRect takes fractions of the screen and forwards whole pixels to the virtual Init, so
    // overriding that is how the rounded numbers become visible.
    struct Probe : TestItem {
        using TestItem::TestItem;
        void Init(const std::string& n, const std::string& i, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t l, const std::string& p) override
        {
            // The arguments are kept before the base runs, which still initialises the item as
            // usual.
            given[0] = x, given[1] = y, given[2] = w, given[3] = h;
            TestItem::Init(n, i, x, y, w, h, l, p);
        }
        int32_t given[4] = {};
    } probe(&room);
    // On this screen 0.5 gives exactly 683 and 384, while a size of 0.1 gives 136.6 and 76.8.
    // Truncating would yield 136 and 76 instead of the expected 137 and 77.
    probe.InitInRect("plain", "", {0.5f, 0.5f}, {0.1f, 0.1f}, 0, "");
    EXPECT_EQ(probe.given[0], 683);
    EXPECT_EQ(probe.given[1], 384);
    EXPECT_EQ(probe.given[2], 137) << "sizes round up";
    EXPECT_EQ(probe.given[3], 77);
}

TEST_F(ItemLifeTest, ResetReturnsTheItemToItsInitialState)
{
    TestItem* item = Make("plain");
    item->SetImage("first");
    // A second image makes the current one differ from the first, so the check below shows which
    // of the two Reset goes back to.
    item->SetImage("second");
    item->SetPos({0.5f, 0.5f}, true);
    item->SetRotation(30.0f, false);
    item->Kill();
    // Written straight to the field, so only Reset reading the record again can turn it back on.
    item->Visible = false;
    item->Reset();
    EXPECT_FALSE(item->Killed);
    EXPECT_TRUE(item->Visible) << "from the record again";
    EXPECT_EQ(item->image, "first");
    EXPECT_EQ(item->pos.x, item->homePos.x);
    EXPECT_EQ(item->rotation, 0.0f);
}

TEST_F(ItemLifeTest, ADelayedActionWaitsOnTheItemAndStartsOnceItsDelayHasRunOut)
{
    // The row reuses the TIMED kind under a new name and gives it a delay of 0.5 seconds. The
    // ticks below add up to 0.25, still waiting, and then 0.55, past the delay.
    kit.rows.Add({"later", "TIMED", "", 0.5f, "", "", ""});
    TestItem* item = Make("plain");
    item->RunAction("later");
    ASSERT_EQ(item->actions.Actions().size(), 1u);
    // This pointer is borrowed from the item's list and is read only until FinishActions empties
    // that list.
    const hom::HOMAction* action = item->actions.Actions()[0];
    EXPECT_FALSE(action->started);
    EXPECT_TRUE(item->IsBusy());
    item->Tick(0.25f);
    EXPECT_FALSE(action->started);
    item->Tick(0.3f);
    EXPECT_TRUE(action->started);
    item->FinishActions();
    EXPECT_EQ(kit.Seen().completed, 1) << "finishing completes the running action";
    EXPECT_TRUE(item->actions.Empty()) << "and leaves nothing attached";
    item->Tick(5.0f);
    item->FinishActions();
    EXPECT_EQ(kit.Seen().completed, 1) << "nothing is completed twice";
}

TEST_F(ItemLifeTest, ValueActionsShowInTheFrameTheyAreRun)
{
    TestItem* item = Make("plain");
    item->RunAction("FADE");
    // No Tick has run yet, so the value must have been applied inside RunAction itself.
    EXPECT_FLOAT_EQ(item->alpha, 0.5f);
    EXPECT_TRUE(item->FinishAlphaActions());
    // A tick of zero length is enough to clear the finished action from the list.
    item->Tick(0.0f);
    EXPECT_TRUE(item->actions.Empty());
}

TEST_F(ItemLifeTest, ActionsRunWhileTheRoomIsBeingLeftStayNowhere)
{
    kit.rows.Add({"later", "TIMED", "", 0.5f, "", "", ""});
    TestItem* item = Make("plain");
    // With instantMode set, both the delayed row and the plain TIMED one complete inside
    // RunAction: two completions, and neither is attached to an item that is about to go.
    room.instantMode = true;
    item->RunAction("later");
    item->RunAction("TIMED");
    EXPECT_TRUE(item->actions.Empty());
    EXPECT_EQ(kit.Seen().completed, 2);
    room.instantMode = false;
}

TEST_F(ItemLifeTest, ClickingAPassiveItemRunsItsOnUseOncePerClick)
{
    // The delay column holds -1 here, and the action executes within the click, without any Tick.
    kit.rows.Add({"use_set", "INSTANT", "", -1.0f, "", "", ""});
    TestItem* item = Make("user");
    item->OnClicked({0.0f, 0.0f});
    EXPECT_EQ(kit.Seen().executed, 1);
    item->OnClicked({0.0f, 0.0f});
    EXPECT_EQ(kit.Seen().executed, 2);
    EXPECT_TRUE(item->IsClickable(0));
    EXPECT_FALSE(Make("plain")->IsClickable(0)) << "neither inventory nor OnUse";
}

TEST_F(ItemLifeTest, AStateNameWithoutTheItemStateSubsystemIsReported)
{
    TestItem* item = Make("plain");
    // Capturing starts after the item is made, so the warning counted below comes from SetState.
    testkit::LogCapture log;
    item->SetState("open", true);
    EXPECT_EQ(item->state, nullptr);
    EXPECT_EQ(log.Count("Item 'plain' has no state machine: state 'open' is not entered", util::MSG_WARNING), 1)
        << log.All();
}

} // namespace

namespace {

TEST(ItemDebugDumpTest, WritesTheItemsLinesInOrder)
{
    itemkit::LoadItemTable();
    hom::HOMRoom room;
    itemkit::TestItem* item = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10, 3);
    item->SetImage("lamp.png");
    // Sparkle is the field that the dump prints under the label Glint.
    item->Sparkle = true;
    testkit::LogCapture log;
    item->DumpDebug();
    const std::string all = log.All();
    const char* lines[] = {"ITEM: plain",          "----------------",       "    Has Data?    : YES",
                           "    Type         : 0", "    Layer        : 3",    "    Active       : YES",
                           "    Visible      : YES", "    TempInvisible: NO", "    Hint         : NO",
                           "    Glint        : YES", "    Glow         : NO",  "    Custom Type  : test",
                           "    Image        : lamp.png", "    State        : NONE"};
    // Each search starts where the previous line was found, so a line printed too early is missed
    // and the test stops there. Order is checked this way, and the count in the loop adds that no
    // line is printed twice.
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = all.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << all;
        at = found;
        EXPECT_EQ(log.Count(line, util::MSG_COMMENT), 1) << line;
    }
}

} // namespace
