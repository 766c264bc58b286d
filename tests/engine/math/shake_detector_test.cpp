#include "engine/math/shake_detector.h"

#include <gtest/gtest.h>

#include <vector>

namespace math {
namespace {

struct Step {
    float x;
    int result;
    bool reversed;
};

// Feeds positions along a line at a fixed height and checks every answer.
void Feed(ShakeDetector& detector, const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        bool reversed = !steps[i].reversed;
        EXPECT_EQ(detector.Update(Vec2(steps[i].x, 0.5f), &reversed), steps[i].result) << "step " << i;
        EXPECT_EQ(reversed, steps[i].reversed) << "step " << i;
    }
}

TEST(ShakeDetector, GradesStrokesAndReportsTheHighestLevel)
{
    ShakeDetector detector(2, 0.2f, 0.05f, 0.1f, 0.2f);
    Feed(detector, {
                       {0.5f, 0, false},
                       {0.55f, 0, false},  // first movement: sets the direction
                       {0.62f, 0, false},
                       {0.61f, 0, true},   // stroke 0.11: grade 2, one graded reversal
                       {0.4f, 0, false},
                       {0.2f, 0, false},
                       {0.21f, 3, true},   // stroke 0.40: grade 3, two graded reversals
                       {0.23f, 0, false},  // no reversal, no report
                       {0.225f, 3, true},  // ungraded, but the count is reached
                   });
    EXPECT_EQ(detector.Reversals(), 2);
    EXPECT_EQ(detector.Level(), 3);
}

TEST(ShakeDetector, ShortStrokesTurnButDoNotCount)
{
    ShakeDetector detector(1, 1.0f, 0.05f, 0.1f, 0.2f);
    Feed(detector, {
                       {0.5f, 0, false},
                       {0.52f, 0, false},
                       {0.53f, 0, false},
                       {0.52f, 0, true},  // stroke 0.02: below level 1
                       {0.4f, 0, false},
                       {0.45f, 1, true},  // stroke 0.07 from the last reversal: level 1
                   });
    EXPECT_EQ(detector.Reversals(), 1);
}

TEST(ShakeDetector, RepeatedPointAndSidewaysTurnAreNoReversal)
{
    ShakeDetector detector(1, 1.0f, 0.01f, 0.02f, 0.03f);
    bool reversed = true;
    EXPECT_EQ(detector.Update(Vec2(0.5f, 0.5f), &reversed), 0);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(detector.Update(Vec2(0.5f, 0.5f)), 0);
    EXPECT_EQ(detector.Update(Vec2(0.6f, 0.5f)), 0);
    EXPECT_EQ(detector.Update(Vec2(0.6f, 0.5f), &reversed), 0);
    EXPECT_FALSE(reversed);
    // A turn at a right angle is not a reversal.
    EXPECT_EQ(detector.Update(Vec2(0.6f, 0.8f), &reversed), 0);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(detector.Reversals(), 0);
    // Back against the stroke's first direction is.
    EXPECT_EQ(detector.Update(Vec2(0.3f, 0.8f), &reversed), 3);
    EXPECT_TRUE(reversed);
}

TEST(ShakeDetector, WindowRestartsCounting)
{
    ShakeDetector detector(3, 0.2f, 0.05f, 0.1f, 0.2f);
    detector.Tick(5.0f); // before the first update: nothing happens
    EXPECT_FALSE(detector.Started());

    Feed(detector, {{0.5f, 0, false}, {0.6f, 0, false}, {0.38f, 0, true}});
    EXPECT_EQ(detector.Reversals(), 1);
    EXPECT_EQ(detector.Level(), 2);
    detector.Tick(0.15f);
    EXPECT_EQ(detector.Reversals(), 1);
    detector.Tick(0.15f);
    EXPECT_EQ(detector.Reversals(), 0);
    EXPECT_EQ(detector.Level(), 0);
    EXPECT_TRUE(detector.Started());

    // Restarted at the last point with no direction: the next movement only
    // sets the direction, and the stroke is measured from the last point.
    Feed(detector, {{0.25f, 0, false}, {0.55f, 0, true}});
    EXPECT_EQ(detector.Reversals(), 1);
    EXPECT_EQ(detector.Level(), 2);

    // A reversal within the window keeps the count going.
    detector.Tick(0.15f);
    Feed(detector, {{0.1f, 0, true}});
    detector.Tick(0.15f);
    EXPECT_EQ(detector.Reversals(), 2);
}

TEST(ShakeDetector, ResetAndConfigure)
{
    ShakeDetector detector(1, 1.0f, 0.05f, 0.1f, 0.2f);
    Feed(detector, {{0.5f, 0, false}, {0.7f, 0, false}, {0.6f, 2, true}});

    const Vec2 from(0.2f, 0.2f);
    detector.Reset(&from);
    EXPECT_TRUE(detector.Started());
    EXPECT_EQ(detector.Reversals(), 0);
    EXPECT_EQ(detector.Level(), 0);
    // The stroke starts at the reset point.
    EXPECT_EQ(detector.Update(Vec2(0.5f, 0.2f)), 0);
    EXPECT_EQ(detector.Update(Vec2(0.45f, 0.2f)), 3);

    detector.Reset();
    EXPECT_FALSE(detector.Started());
    EXPECT_EQ(detector.Update(Vec2(0.9f, 0.9f)), 0); // starts again here
    EXPECT_TRUE(detector.Started());

    detector.Configure(2, 0.5f, 0.3f, 0.4f, 0.5f);
    EXPECT_FALSE(detector.Started());
    Feed(detector, {{0.1f, 0, false}, {0.5f, 0, false}, {0.2f, 0, true}, {0.6f, 0, true}, {0.0f, 3, true}});
}

} // namespace
} // namespace math
