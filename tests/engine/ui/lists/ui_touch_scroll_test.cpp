// The touch scroll: dragging with the rubber band past the ends, the fling
// that decays and the settle back into range, the velocity a release
// keeps, the fading bars, and its bond with a scroll list: a list that
// fits, a cyclic list that comes round, and the snap to the nearest item.
#include "engine/ui/lists/ui_touch_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/frame_timer.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using ui::UITouchScroll;

class TouchScrollTest : public uitest::ManagerTest {
protected:
    TouchScrollTest()
    {
        Frame(0.02f); // a frame time for the drag's velocities
        touch = Add<UITouchScroll>("Touch", {0.1f, 0.1f}, {0.5f, 0.5f});
        // Without a list the range is the extent: 0..1 down, nothing across.
        touch->scrollExtent = math::Vec2(0.0f, 1.0f);
        touch->scrollsY = true;
    }

    // Ticks until the state is reached, for at most ten simulated seconds.
    void TickUntilState(int32_t state)
    {
        for (float waited = 0.0f; touch->state != state && waited < 10.0f; waited += 0.02f)
            touch->Tick(0.02f);
    }
    // Presses inside and lets a tick see the button down.
    void Grab()
    {
        MoveTo(0.3f, 0.3f);
        Press();
        touch->Tick(0.02f);
        ASSERT_TRUE(touch->held);
    }

    UITouchScroll* touch = nullptr;
};

TEST_F(TouchScrollTest, PastTheEndTheContentFollowsAtHalfSpeedAndEasesBack)
{
    Grab();
    MoveTo(0.3f, 0.4f); // pulled down 0.1: the content goes up past its start
    EXPECT_NEAR(touch->scrollPos.y, -0.1f, 1e-5f);
    MoveTo(0.3f, 0.5f); // out of range: half the move
    EXPECT_NEAR(touch->scrollPos.y, -0.15f, 1e-5f);
    Release();
    EXPECT_EQ(touch->state, UITouchScroll::kFlinging);
    touch->Tick(0.1f); // nothing flings on that axis; the spring pulls at 5 per second
    EXPECT_FLOAT_EQ(touch->velocity.y, 0.0f);
    EXPECT_NEAR(touch->scrollPos.y, -0.075f, 1e-5f);
    EXPECT_EQ(touch->state, UITouchScroll::kSettling);
    TickUntilState(UITouchScroll::kIdle);
    EXPECT_FLOAT_EQ(touch->scrollPos.y, 0.0f);
}

TEST_F(TouchScrollTest, AFlingDecaysEachUpdateAndStopsInRange)
{
    touch->scrollPos = math::Vec2(0.0f, 0.5f);
    touch->velocity = math::Vec2(0.0f, 1.0f);
    touch->state = UITouchScroll::kFlinging;
    touch->Tick(0.1f);
    EXPECT_NEAR(touch->velocity.y, 0.95f, 1e-6f);
    EXPECT_NEAR(touch->scrollPos.y, 0.595f, 1e-5f);
    touch->Tick(0.1f);
    EXPECT_NEAR(touch->velocity.y, 0.9025f, 1e-6f);
    EXPECT_NEAR(touch->scrollPos.y, 0.68525f, 1e-5f);
    TickUntilState(UITouchScroll::kIdle);
    EXPECT_NEAR(touch->scrollPos.y, 1.0f, 1e-5f); // ran past the end and came back to it
}

TEST_F(TouchScrollTest, AReleaseFlingsWithTheMeanOfTheLastFourMoves)
{
    Grab();
    MoveTo(0.3f, 0.25f); // one quick move up
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    ASSERT_GT(dt, 0.0f);
    const float moved = 0.05f / dt;
    touch->Tick(0.02f); // held still: the drag's own velocity decays
    EXPECT_NEAR(touch->velocity.y, moved * 0.4f, 1e-3f);
    Release();
    EXPECT_NEAR(touch->velocity.y, moved / 4.0f, 1e-3f);
    EXPECT_EQ(touch->state, UITouchScroll::kFlinging);
    // Leaving the widget while dragging flings as well.
    touch->Stop();
    Grab();
    MoveTo(0.9f, 0.9f);
    EXPECT_EQ(touch->state, UITouchScroll::kFlinging);
    Release();
}

TEST_F(TouchScrollTest, TheBarsShowWhileMovingAndFadeAfter)
{
    auto barDraws = [&] {
        size_t count = 0;
        for (const auto& draw : gfx.draws)
            if (!draw.textures[0] && draw.vertices.size() == 12)
                ++count;
        return count;
    };
    touch->scrollPos = math::Vec2(0.0f, 0.5f);
    touch->velocity = math::Vec2(0.0f, 0.2f);
    touch->state = UITouchScroll::kFlinging;
    touch->Tick(0.02f);
    touch->Render(false);
    EXPECT_EQ(barDraws(), 1u); // the vertical bar alone: nothing scrolls across
    touch->renderScrollbar = false;
    gfx.ClearRecords();
    touch->Render(false);
    EXPECT_EQ(barDraws(), 0u);
    touch->renderScrollbar = true;
    touch->Stop();
    touch->Tick(0.6f); // idle past the fade
    gfx.ClearRecords();
    touch->Render(false);
    EXPECT_EQ(barDraws(), 0u);
}

class TouchListTest : public uitest::ManagerTest {
protected:
    TouchListTest()
    {
        Frame(0.02f);
        AddPicture("cell.png", 100, 50);
        panel = Load("ui/strip.ui", R"lua(Panel = { Name = "Strip", Size = { 1, 1 }, Children = {
            { Name = "Cell", Size = { 0.1, 0.1 }, MouseOff = "cell.png" },
            { Name = "Row", Type = "ScrollList", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.1 }, CanScrollHorz = 1,
              RowC = 1, Cyclic = 1, SmoothScroll = 0, SpacingX = 0, SpacingY = 0, Sample = "Cell",
              TouchScroll = "Drag" },
            { Name = "Drag", Type = "TouchScroll", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.1 }, StopAtNearestItem = 1 },
        } })lua");
        list = dynamic_cast<ui::UIScrollList*>(panel->FindChild("Row"));
        touch = dynamic_cast<UITouchScroll*>(panel->FindChild("Drag"));
    }
    void Fill(int32_t count)
    {
        values.resize(static_cast<size_t>(count));
        for (int& value : values)
            list->AddItem(&value, -1, nullptr);
        panel->Tick(0.0f);
    }

    ui::UIWidget* panel = nullptr;
    ui::UIScrollList* list = nullptr;
    UITouchScroll* touch = nullptr;
    std::vector<int> values;
};

TEST_F(TouchListTest, AListThatFitsNeitherScrollsNorDrawsBars)
{
    ASSERT_NE(list, nullptr);
    ASSERT_NE(touch, nullptr);
    list->ClearFlag(ui::UIScrollList::kCyclic);
    Fill(3); // exactly the view
    EXPECT_EQ(touch->content, list);
    MoveTo(0.3f, 0.15f);
    Press();
    panel->Tick(0.02f);
    MoveTo(0.2f, 0.15f);
    Release();
    panel->Tick(0.02f);
    EXPECT_FALSE(touch->held);
    EXPECT_FLOAT_EQ(touch->scrollPos.x, 0.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition().x, 0.0f);
}

TEST_F(TouchListTest, ACyclicFlingComesRoundWithoutSettling)
{
    ASSERT_NE(list, nullptr);
    touch->stopAtNearestItem = false;
    Fill(6);
    const float max = touch->GetMax().x;
    ASSERT_NEAR(max, 0.3f, 1e-5f); // 0.6 of content, 0.3 in view
    touch->scrollPos.x = max - 0.01f;
    touch->velocity = math::Vec2(1.0f, 0.0f);
    touch->state = UITouchScroll::kFlinging;
    touch->Tick(0.1f);
    EXPECT_NEAR(touch->scrollPos.x, 0.085f, 1e-4f); // 0.095 on, round past the end
    EXPECT_EQ(touch->state, UITouchScroll::kFlinging);
    // The list reads its place from the touch scroll.
    panel->Tick(0.0f);
    EXPECT_NEAR(list->ScrollPosition().x, 0.085f / max, 1e-4f);
}

TEST_F(TouchListTest, ASlowFlingSnapsToTheNearestItem)
{
    ASSERT_NE(list, nullptr);
    list->ClearFlag(ui::UIScrollList::kCyclic);
    Fill(12);
    touch->scrollPos.x = 0.12f;
    panel->Tick(0.0f); // the list follows: its first slot shows item 1
    touch->velocity = math::Vec2(0.4f, 0.0f); // below the list's speed of 0.5
    touch->state = UITouchScroll::kFlinging;
    touch->Tick(0.02f);
    EXPECT_EQ(touch->state, UITouchScroll::kIdle);
    EXPECT_EQ(list->QueuedMoves(), 1u);
    panel->Tick(0.02f);
    // The next cell is in view already: the list aligns on a whole cell.
    EXPECT_NEAR(list->ScrollPosition().x * list->ScrollRange().x, 0.1f, 1e-4f);
    EXPECT_NEAR(touch->scrollPos.x, 0.1f, 1e-4f);
}

} // namespace
