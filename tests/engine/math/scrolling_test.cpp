#include "engine/math/scrolling.h"

#include <gtest/gtest.h>

#include "engine/input/mouse.h"

namespace {

using math::Vec2;

// An owner with wide bounds and settings of its own.
class Scroller : public math::Scrolling {
public:
    bool IsEnabled() const override { return enabled; }
    bool IsEdgeScrollEnabled() const override { return edge; }
    bool UsesCursorRemap() const override { return remap; }
    void GetBounds(Vec2& min, Vec2& max) const override
    {
        min = boundsMin;
        max = boundsMax;
    }
    void OnStopped() override { ++stops; }

    bool enabled = true;
    bool edge = true;
    bool remap = true;
    Vec2 boundsMin{-10, -10};
    Vec2 boundsMax{10, 10};
    int stops = 0;
};

class FakeDisplay : public math::Scrolling::Display {
public:
    bool IsFullScreen() const override { return fullScreen; }
    bool IsExtremeAspect() const override { return extreme; }
    bool IsPortraitDesktop() const override { return portrait; }

    bool fullScreen = true;
    bool extreme = true;
    bool portrait = false;
};

class ScrollingTest : public ::testing::Test {
protected:
    ScrollingTest() { Reset(); }
    ~ScrollingTest() override { Reset(); }

    static void Reset()
    {
        input::Mouse::Instance().pointers[0] = input::PointerState();
        math::Scrolling::Display::Install(nullptr);
    }
    static void CursorAt(float x, float y) { input::Mouse::Instance().pointers[0].position = Vec2(x, y); }

    Scroller scroller;
};

TEST_F(ScrollingTest, StartsAtRestWithTheBuiltInSettings)
{
    EXPECT_EQ(scroller.counter.duration, 1.0f);
    EXPECT_EQ(scroller.counter.remaining, -1.0f);
    EXPECT_FALSE(scroller.IsGliding());
    EXPECT_EQ(scroller.scale, 1.0f);
    EXPECT_FALSE(scroller.moved);
    EXPECT_FLOAT_EQ(scroller.GetEdgeMargin(), 0.1f);
    EXPECT_FLOAT_EQ(scroller.GetEdgeSpeed(), 1.5f);
}

TEST_F(ScrollingTest, EdgeScrollMovesTowardsTheNearEdge)
{
    struct Case {
        Vec2 cursor;
        float scale;
        Vec2 step; // position change over 0.1 s with margin 0.1 and speed 1.5
    } const cases[] = {
        {{0.05f, 0.5f}, 1, {-0.0075f, 0}},
        {{0.5f, 0.5f}, 1, {0, 0}},
        {{0.1f, 0.9f}, 1, {0, 0}}, // the margin itself is outside the band
        {{0.95f, 0.5f}, 1, {0.0075f, 0}},
        {{0.0f, 0.98f}, 1, {-0.015f, 0.012f}},
        {{0.05f, 0.02f}, 2, {-0.015f, -0.024f}}, // scale multiplies the steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cursor.x << "," << c.cursor.y);
        scroller.position = Vec2(0.3f, 0.3f);
        scroller.scale = c.scale;
        CursorAt(c.cursor.x, c.cursor.y);
        const bool expectMove = c.step.x != 0 || c.step.y != 0;
        EXPECT_EQ(scroller.EdgeScroll(0.1f), expectMove);
        EXPECT_EQ(scroller.moved, expectMove);
        EXPECT_NEAR(scroller.position.x - 0.3f, c.step.x, 1e-6);
        EXPECT_NEAR(scroller.position.y - 0.3f, c.step.y, 1e-6);
    }
}

TEST_F(ScrollingTest, EdgeScrollOffMovesNothing)
{
    CursorAt(0.0f, 0.0f);
    scroller.edge = false;
    EXPECT_FALSE(scroller.EdgeScroll(0.1f));
    scroller.edge = true;
    scroller.enabled = false;
    scroller.Update(0.1f);
    EXPECT_EQ(scroller.position.x, 0.0f);
    EXPECT_EQ(scroller.position.y, 0.0f);
}

TEST_F(ScrollingTest, CursorIsRemappedOnlyOnAnExtremeFullScreenLandscapeDisplay)
{
    struct Case {
        const char* name;
        bool fullScreen, extreme, portrait, remap;
        bool remapped;
    } const cases[] = {
        {"extreme full screen", true, true, false, true, true},
        {"windowed", false, true, false, true, false},
        {"ordinary aspect", true, false, false, true, false},
        {"portrait desktop", true, true, true, true, false},
        {"owner declines", true, true, false, false, false},
    };
    FakeDisplay display;
    math::Scrolling::Display::Install(&display);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.fullScreen = c.fullScreen;
        display.extreme = c.extreme;
        display.portrait = c.portrait;
        scroller.remap = c.remap;
        // 0.15 lies outside the band, but within it once remapped onto the
        // 4:3 middle: (0.15 - 0.125) * 4/3 = 1/30.
        scroller.position = Vec2();
        CursorAt(0.15f, 0.5f);
        scroller.EdgeScroll(0.1f);
        EXPECT_NEAR(scroller.position.x, c.remapped ? -0.15f * (0.1f - 1.0f / 30) : 0.0f, 1e-6);
    }
    // The remapped cursor is held within the screen.
    scroller.remap = true;
    display.fullScreen = true;
    display.extreme = true;
    display.portrait = false;
    scroller.position = Vec2();
    CursorAt(0.01f, 0.5f);
    scroller.EdgeScroll(0.1f);
    EXPECT_NEAR(scroller.position.x, -0.015f, 1e-6);
}

TEST_F(ScrollingTest, UpdateClampsMovementToTheBounds)
{
    scroller.boundsMin = Vec2(0, 0);
    scroller.boundsMax = Vec2(1.5f, 1); // upper limit 0.5 and 0 at scale 1
    CursorAt(0.05f, 0.5f);
    scroller.Update(0.1f);
    EXPECT_TRUE(scroller.moved);
    EXPECT_EQ(scroller.position.x, 0.0f);

    scroller.position = Vec2(0.498f, 0);
    CursorAt(0.99f, 0.99f);
    scroller.Update(0.1f);
    EXPECT_EQ(scroller.position.x, 0.5f);
    EXPECT_EQ(scroller.position.y, 0.0f);
}

TEST_F(ScrollingTest, ClampLimits)
{
    struct Case {
        const char* name;
        Vec2 position, min, max;
        float scale;
        Vec2 expected;
    } const cases[] = {
        {"within", {0.2f, 0.1f}, {0, 0}, {1.5f, 1.5f}, 1, {0.2f, 0.1f}},
        {"above and below", {0.7f, -0.2f}, {0, 0}, {1.5f, 1}, 1, {0.5f, 0}},
        {"scaled limit", {5, 5}, {0, 0}, {1, 1}, 2, {1.5f, 1.5f}},
        {"lower bound wins", {0.2f, 0.2f}, {0.3f, 0.3f}, {1, 1}, 1, {0.3f, 0.3f}},
        {"no scale", {7, -7}, {0, 0}, {1, 1}, 0, {7, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 p = c.position;
        math::Scrolling::Clamp(p, c.min, c.max, c.scale);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

TEST_F(ScrollingTest, GlideRunsToItsDestinationAndEndsThere)
{
    CursorAt(0.0f, 0.0f); // at the edge, but a glide takes the update
    scroller.StartGlide(Vec2(1, 0), 1.0f);
    EXPECT_TRUE(scroller.IsGliding());
    scroller.Update(0.25f);
    scroller.Update(0.25f);
    EXPECT_FLOAT_EQ(scroller.position.x, 0.5f);
    EXPECT_EQ(scroller.position.y, 0.0f);
    EXPECT_TRUE(scroller.moved);

    scroller.Update(0.25f);
    scroller.Update(0.25f); // exactly 0 left: not run out yet
    EXPECT_EQ(scroller.position.x, 1.0f);
    EXPECT_TRUE(scroller.IsGliding());
    scroller.Update(0.25f);
    EXPECT_EQ(scroller.position.x, 1.0f);
    EXPECT_EQ(scroller.counter.remaining, -1.0f);
    EXPECT_FALSE(scroller.IsGliding());

    // Edge scrolling resumes once the glide is over.
    scroller.Update(0.1f);
    EXPECT_LT(scroller.position.x, 1.0f);
}

TEST_F(ScrollingTest, GlideIsClampedToTheBounds)
{
    scroller.boundsMin = Vec2(0, 0);
    scroller.boundsMax = Vec2(1.5f, 1.5f);
    CursorAt(0.5f, 0.5f);
    scroller.StartGlide(Vec2(2, 2), 0.5f);
    scroller.Update(0.25f);
    EXPECT_FLOAT_EQ(scroller.position.x, 0.5f);
    EXPECT_FLOAT_EQ(scroller.position.y, 0.5f);
}

TEST_F(ScrollingTest, StoppingIsReportedOnceAfterMovement)
{
    CursorAt(0.05f, 0.5f);
    scroller.Update(0.1f);
    scroller.Update(0.1f);
    EXPECT_EQ(scroller.stops, 0);
    CursorAt(0.5f, 0.5f);
    scroller.Update(0.1f);
    EXPECT_EQ(scroller.stops, 1);
    scroller.Update(0.1f);
    EXPECT_EQ(scroller.stops, 1);
}

TEST_F(ScrollingTest, FinishEndsAGlideAtOnce)
{
    CursorAt(0.5f, 0.5f);
    scroller.StartGlide(Vec2(0.8f, 0.4f), 2.0f);
    scroller.Update(0.5f);
    scroller.Finish();
    EXPECT_EQ(scroller.position.x, 0.8f);
    EXPECT_EQ(scroller.position.y, 0.4f);
    EXPECT_EQ(scroller.counter.remaining, -1.0f);

    // Without a glide under way the old destination is not taken again.
    scroller.position = Vec2(0.1f, 0.1f);
    scroller.Finish();
    EXPECT_EQ(scroller.position.x, 0.1f);
}

TEST_F(ScrollingTest, GlideOfNoTimeArrivesAtTheNextUpdate)
{
    CursorAt(0.5f, 0.5f);
    scroller.StartGlide(Vec2(0.6f, 0.2f), -1.0f);
    EXPECT_TRUE(scroller.IsGliding());
    scroller.Update(0.016f);
    EXPECT_EQ(scroller.position.x, 0.6f);
    EXPECT_EQ(scroller.position.y, 0.2f);
    EXPECT_FALSE(scroller.IsGliding());
}

} // namespace
