#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/vo_lip_sync.h"

namespace {

using audio::VOLipSync;

TEST(VOLipSync, SetupNeedsTwoFramesOrMore)
{
    VOLipSync lips;
    EXPECT_EQ(lips.Update(0.02f, 0.8f), 0); // not set up
    EXPECT_FALSE(lips.Setup(1, nullptr));
    EXPECT_EQ(lips.GetCount(), 0);
    EXPECT_EQ(lips.Update(0.02f, 0.8f), 0);

    ASSERT_TRUE(lips.Setup(4, nullptr));
    EXPECT_EQ(lips.GetThresholds(), (std::vector<float>{0.025f, 0.2875f, 0.525f, 1.0f}));
    ASSERT_TRUE(lips.Setup(2, nullptr));
    EXPECT_EQ(lips.GetThresholds(), (std::vector<float>{0.025f, 1.0f}));
    const float own[] = {0.1f, 0.4f, 0.9f};
    ASSERT_TRUE(lips.Setup(3, own));
    EXPECT_EQ(lips.GetThresholds(), (std::vector<float>{0.1f, 0.4f, 0.9f}));

    lips.Clear();
    EXPECT_EQ(lips.GetCount(), 0);
    EXPECT_EQ(lips.Update(0.02f, 0.8f), 0);
}

TEST(VOLipSync, ASteadyLevelAfterSilenceAndTheDropBack)
{
    VOLipSync lips;
    ASSERT_TRUE(lips.Setup(4, nullptr));
    std::vector<int32_t> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(lips.Update(0.02f, 0.6f));
    // The level rises slowly: 0.15 after the first update.
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 1, 1, 2}));
    for (int i = 5; i < 60; ++i)
        EXPECT_EQ(lips.Update(0.02f, 0.6f), 2);
    EXPECT_NEAR(lips.GetSmoothed(), 0.3f, 1e-5f); // settles at half the level
    EXPECT_GT(lips.GetAccumulator(), 0.0f);
    EXPECT_LT(lips.GetAccumulator(), VOLipSync::kStep);

    // The accumulator is nearly a step: silence runs two steps, the second
    // starting again from the smoothed level.
    EXPECT_EQ(lips.Update(0.02f, 0.0f), 1);
    EXPECT_NEAR(lips.GetSmoothed(), 0.15f, 1e-5f);
    EXPECT_EQ(lips.Update(0.02f, 0.0f), 0);
    EXPECT_NEAR(lips.GetSmoothed(), 0.0f, 1e-5f);
}

TEST(VOLipSync, SmoothingStepsAtAFixedRate)
{
    VOLipSync lips;
    ASSERT_TRUE(lips.Setup(4, nullptr));
    lips.Update(0.005f, 0.4f); // the first update always steps
    EXPECT_FLOAT_EQ(lips.GetSmoothed(), 0.1f);
    EXPECT_FLOAT_EQ(lips.GetAccumulator(), 0.005f - VOLipSync::kStep);
    lips.Update(0.005f, 0.4f); // not a step's worth yet
    EXPECT_FLOAT_EQ(lips.GetSmoothed(), 0.1f);

    // A long frame runs several steps, each from the level on entry, so
    // they settle at (1 - r) x level / (2 - r), not at the level.
    lips.Reset();
    EXPECT_EQ(lips.GetSmoothed(), 0.0f);
    lips.Update(0.1f, 0.4f);
    EXPECT_NEAR(lips.GetSmoothed(), 0.08f, 0.0005f);
    EXPECT_LT(lips.GetAccumulator(), VOLipSync::kStep);
}

TEST(VOLipSync, TheMouthDoesNotFlickerBackWithinHalfASecond)
{
    const float thresholds[] = {0.05f, 0.1f, 0.2f, 1.0f};
    VOLipSync lips;
    ASSERT_TRUE(lips.Setup(4, thresholds));
    EXPECT_EQ(lips.Update(0.02f, 0.6f), 2); // smoothed 0.15
    // Closing is always accepted.
    EXPECT_EQ(lips.Update(0.02f, 0.0f), 0);
    // Opening again right after a step down is refused for half a second.
    float time = 0.04f;
    int32_t frame = 0;
    while (time < 0.5f) {
        frame = lips.Update(0.02f, 0.6f);
        time += 0.02f;
        ASSERT_EQ(frame, 0) << "at " << time;
    }
    for (int i = 0; i < 3; ++i)
        frame = lips.Update(0.02f, 0.6f);
    EXPECT_GT(frame, 0);

    // A step in the same direction is taken at once.
    lips.Reset();
    EXPECT_EQ(lips.Update(0.02f, 0.25f), 1); // smoothed 0.0625
    int32_t next = 1;
    for (int i = 0; i < 4 && next == 1; ++i)
        next = lips.Update(0.02f, 0.6f);
    EXPECT_GE(next, 2);
}

} // namespace
