#include "engine/math/screen_metrics.h"

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

class ScreenMetricsTest : public ::testing::Test {
protected:
    void TearDown() override { math::SetScreenSize(800, 600); }
};

TEST_F(ScreenMetricsTest, DefaultsAreThoseOf800By600)
{
    const math::ScreenMetrics initial;
    EXPECT_EQ(initial.width, 800u);
    EXPECT_EQ(initial.height, 600u);
    EXPECT_EQ(initial.heightOverWidth, 0.75f);
    EXPECT_EQ(initial.widthOverHeight, 1.3333334f);
    EXPECT_EQ(initial.invWidth, 0.00125f);
    EXPECT_EQ(initial.invHeight, 0.0016666667f);

    // Setting 800 x 600 reproduces the defaults bit for bit.
    math::SetScreenSize(800, 600);
    const math::ScreenMetrics& m = math::GetScreenMetrics();
    EXPECT_EQ(m.heightOverWidth, initial.heightOverWidth);
    EXPECT_EQ(m.widthOverHeight, initial.widthOverHeight);
    EXPECT_EQ(m.invWidth, initial.invWidth);
    EXPECT_EQ(m.invHeight, initial.invHeight);
}

TEST_F(ScreenMetricsTest, SetScreenSizeDerivesTheRatios)
{
    math::SetScreenSize(1366, 768);
    const math::ScreenMetrics& m = math::GetScreenMetrics();
    EXPECT_EQ(m.width, 1366u);
    EXPECT_EQ(m.height, 768u);
    EXPECT_FLOAT_EQ(m.heightOverWidth, 768.0f / 1366.0f);
    EXPECT_FLOAT_EQ(m.widthOverHeight, 1366.0f / 768.0f);
    EXPECT_FLOAT_EQ(m.invWidth, 1.0f / 1366.0f);
    EXPECT_FLOAT_EQ(m.invHeight, 1.0f / 768.0f);
}

TEST_F(ScreenMetricsTest, ZeroSizeIsRefusedAndLogged)
{
    math::SetScreenSize(1024, 768);
    testkit::LogCapture log;
    math::SetScreenSize(0, 768);
    math::SetScreenSize(1024, 0);

    const math::ScreenMetrics& m = math::GetScreenMetrics();
    EXPECT_EQ(m.width, 1024u);
    EXPECT_EQ(m.height, 768u);
    EXPECT_FLOAT_EQ(m.invWidth, 1.0f / 1024.0f);
    EXPECT_TRUE(log.Contains("Refused screen size 0x768")) << log.All();
    EXPECT_TRUE(log.Contains("Refused screen size 1024x0")) << log.All();
}

} // namespace
