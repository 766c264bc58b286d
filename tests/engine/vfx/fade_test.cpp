// The image transition styles through the recording renderer: each
// style's pieces and alphas at given progress values (a table worked out
// from the styles' rules), what every style shows at the start and at the
// end, when the strips and boxes start, and the styles by name.
#include "engine/vfx/fade/fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/vfx/fade/fade_factory.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::FadeFactory;

// The area the styles draw into and the part of the texture that fills it.
const math::Vec2 kAt(0.1f, 0.2f);
const math::Vec2 kSize(0.5f, 0.5f);
const math::Vec2 kUvMin(0.25f, 0.0f);
const math::Vec2 kUvMax(0.75f, 1.0f);
constexpr float kScreenW = 1000.0f;
constexpr float kScreenH = 500.0f;

// A drawn piece in the area's units: its rectangle, its part of the
// texture (0 to 1 spans the area's part) and its corner alphas top-left,
// top-right, bottom-right, bottom-left.
struct Piece {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    float alpha[4];
};

std::ostream& operator<<(std::ostream& out, const Piece& p)
{
    return out << "{" << p.x0 << ", " << p.y0 << ", " << p.x1 << ", " << p.y1 << " | " << p.u0 << ", " << p.v0
               << ", " << p.u1 << ", " << p.v1 << " | " << p.alpha[0] << ", " << p.alpha[1] << ", " << p.alpha[2]
               << ", " << p.alpha[3] << "}";
}

float Alpha(uint32_t colour) { return static_cast<float>(colour >> 24) / 255.0f; }

class FadeTest : public ::testing::Test {
protected:
    ~FadeTest() override { math::CrtSrand(1); }

    // The pieces a style draws at that progress, decoded from the quads.
    std::vector<Piece> Draw(const std::string& key, float progress, int32_t columns = 4, int32_t rows = 2)
    {
        math::CrtSrand(7); // the shuffled orders
        std::unique_ptr<vfx::Fade> fade = FadeFactory::Get().Create(key, columns, rows);
        EXPECT_NE(fade, nullptr) << key;
        return fade ? Draw(*fade, progress) : std::vector<Piece>();
    }
    std::vector<Piece> Draw(vfx::Fade& fade, float progress)
    {
        gfx.ClearRecords();
        fade.Render(progress, kAt, kSize, kUvMin, kUvMax);
        std::vector<Piece> pieces;
        for (const auto& draw : gfx.draws) {
            EXPECT_EQ(draw.vertices.size(), 6u);
            if (draw.vertices.size() != 6)
                continue;
            // The quad builders' corners: 0 bottom-left, 1 top-left, 2 bottom-right, 3 top-right.
            const ScreenVertex& tl = draw.vertices[1];
            const ScreenVertex& br = draw.vertices[2];
            auto x = [](float px) { return ((px + 0.5f) / kScreenW - kAt.x) / kSize.x; };
            auto y = [](float px) { return ((px + 0.5f) / kScreenH - kAt.y) / kSize.y; };
            auto u = [](float value) { return (value - kUvMin.x) / (kUvMax.x - kUvMin.x); };
            auto v = [](float value) { return (value - kUvMin.y) / (kUvMax.y - kUvMin.y); };
            pieces.push_back(Piece{x(tl.x), y(tl.y), x(br.x), y(br.y), u(tl.u), v(tl.v), u(br.u), v(br.v),
                                   {Alpha(tl.colour), Alpha(draw.vertices[3].colour), Alpha(br.colour),
                                    Alpha(draw.vertices[0].colour)}});
        }
        return pieces;
    }

    static bool Near(const Piece& a, const Piece& b)
    {
        const float* pa = &a.x0;
        const float* pb = &b.x0;
        for (int i = 0; i < 8; ++i)
            if (std::fabs(pa[i] - pb[i]) > 2e-3f)
                return false;
        for (int i = 0; i < 4; ++i)
            if (std::fabs(a.alpha[i] - b.alpha[i]) > 1.5f / 255.0f)
                return false;
        return true;
    }

    testkit::RecordingGraphics gfx{static_cast<uint32_t>(kScreenW), static_cast<uint32_t>(kScreenH)};
};

// The styles with 4 columns and 2 rows; shuffled orders from seed 7.
struct StyleCase {
    const char* key;
    float progress;
    std::vector<Piece> pieces;
};

const StyleCase kStyleCases[] = {
    {"Alpha", 0.25, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.25, 0.25, 0.25, 0.25},
    }},
    {"Alpha", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.75, 0.75, 0.75, 0.75},
    }},
    {"Alpha", 1.5, { // beyond the end counts as the end
        {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1},
    }},
    {"Zoom", 0.25, {
        {0, 0, 1, 1, 0.375, 0.375, 0.625, 0.625, 0.25, 0.25, 0.25, 0.25},
    }},
    {"Zoom", 0.75, {
        {0, 0, 1, 1, 0.125, 0.125, 0.875, 0.875, 0.75, 0.75, 0.75, 0.75},
    }},
    {"SlideRight", 0.25, {
        {0, 0, 0.5, 1, 0, 0, 0.5, 1, 0.5, 0, 0, 0.5},
    }},
    {"SlideRight", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 1, 0.5, 0.5, 1},
    }},
    {"SlideLeft", 0.25, {
        {0.5, 0, 1, 1, 0.5, 0, 1, 1, 0, 0.5, 0.5, 0},
    }},
    {"SlideLeft", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.5, 1, 1, 0.5},
    }},
    {"SlideDown", 0.25, {
        {0, 0, 1, 0.5, 0, 0, 1, 0.5, 0.5, 0.5, 0, 0},
    }},
    {"SlideDown", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0.5, 0.5},
    }},
    {"SlideUp", 0.25, {
        {0, 0.5, 1, 1, 0, 0.5, 1, 1, 0, 0, 0.5, 0.5},
    }},
    {"SlideUp", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.5, 0.5, 1, 1},
    }},
    {"PanRight", 0.25, {
        {0, 0, 0.5, 1, 0.5, 0, 1, 1, 0.5, 0, 0, 0.5},
    }},
    {"PanRight", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 1, 0.5, 0.5, 1},
    }},
    {"PanLeft", 0.25, {
        {0.5, 0, 1, 1, 0, 0, 0.5, 1, 0, 0.5, 0.5, 0},
    }},
    {"PanLeft", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.5, 1, 1, 0.5},
    }},
    {"PanDown", 0.25, {
        {0, 0, 1, 0.5, 0, 0.5, 1, 1, 0.5, 0.5, 0, 0},
    }},
    {"PanDown", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0.5, 0.5},
    }},
    {"PanUp", 0.25, {
        {0, 0.5, 1, 1, 0, 0, 1, 0.5, 0, 0, 0.5, 0.5},
    }},
    {"PanUp", 0.75, {
        {0, 0, 1, 1, 0, 0, 1, 1, 0.5, 0.5, 1, 1},
    }},
    {"CurtainRight", 0.25, {
        {0.0625, 0, 0.1875, 1, 0.0625, 0, 0.1875, 1, 0.5, 0.5, 0.5, 0.5},
        {0.3542, 0, 0.3958, 1, 0.3542, 0, 0.3958, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"CurtainLeft", 0.25, {
        {0.8125, 0, 0.9375, 1, 0.8125, 0, 0.9375, 1, 0.5, 0.5, 0.5, 0.5},
        {0.6042, 0, 0.6458, 1, 0.6042, 0, 0.6458, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"CurtainDown", 0.25, {
        {0, 0.125, 1, 0.375, 0, 0.125, 1, 0.375, 0.5, 0.5, 0.5, 0.5},
    }},
    {"CurtainUp", 0.25, {
        {0, 0.625, 1, 0.875, 0, 0.625, 1, 0.875, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceDownRight", 0.25, {
        {0, 0, 0.25, 0.5, 0, 0.5, 0.25, 1, 0.5, 0.5, 0.5, 0.5},
        {0.25, 0, 0.5, 0.1667, 0.25, 0.8333, 0.5, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceDownLeft", 0.25, {
        {0.75, 0, 1, 0.5, 0.75, 0.5, 1, 1, 0.5, 0.5, 0.5, 0.5},
        {0.5, 0, 0.75, 0.1667, 0.5, 0.8333, 0.75, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceDownRandom", 0.25, {
        {0.75, 0, 1, 0.5, 0.75, 0.5, 1, 1, 0.5, 0.5, 0.5, 0.5},
        {0.5, 0, 0.75, 0.1667, 0.5, 0.8333, 0.75, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceUpRight", 0.25, {
        {0, 0.5, 0.25, 1, 0, 0, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.25, 0.8333, 0.5, 1, 0.25, 0, 0.5, 0.1667, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceUpLeft", 0.25, {
        {0.75, 0.5, 1, 1, 0.75, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.5, 0.8333, 0.75, 1, 0.5, 0, 0.75, 0.1667, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceUpRandom", 0.25, {
        {0.75, 0.5, 1, 1, 0.75, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.5, 0.8333, 0.75, 1, 0.5, 0, 0.75, 0.1667, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceCrossRight", 0.25, {
        {0, 0.5, 0.25, 1, 0, 0, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.25, 0, 0.5, 0.1667, 0.25, 0.8333, 0.5, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceCrossLeft", 0.25, {
        {0.75, 0.5, 1, 1, 0.75, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.5, 0, 0.75, 0.1667, 0.5, 0.8333, 0.75, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"SliceRightDown", 0.25, {
        {0, 0, 0.5, 0.5, 0.5, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceRightUp", 0.25, {
        {0, 0.5, 0.5, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceRightRandom", 0.25, {
        {0, 0, 0.5, 0.5, 0.5, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceLeftDown", 0.25, {
        {0.5, 0, 1, 0.5, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceLeftUp", 0.25, {
        {0.5, 0.5, 1, 1, 0, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceLeftRandom", 0.25, {
        {0.5, 0, 1, 0.5, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceCrossDown", 0.25, {
        {0.5, 0, 1, 0.5, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"SliceCrossUp", 0.25, {
        {0.5, 0.5, 1, 1, 0, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5},
    }},
    {"BoxRight", 0.25, {
        {0.0625, 0.125, 0.1875, 0.375, 0, 0, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.3542, 0.2083, 0.3958, 0.2917, 0.25, 0, 0.5, 0.5, 0.1667, 0.1667, 0.1667, 0.1667},
        {0.0625, 0.625, 0.1875, 0.875, 0, 0.5, 0.25, 1, 0.5, 0.5, 0.5, 0.5},
        {0.3542, 0.7083, 0.3958, 0.7917, 0.25, 0.5, 0.5, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"BoxLeft", 0.25, {
        {0.8125, 0.125, 0.9375, 0.375, 0.75, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.6042, 0.2083, 0.6458, 0.2917, 0.5, 0, 0.75, 0.5, 0.1667, 0.1667, 0.1667, 0.1667},
        {0.8125, 0.625, 0.9375, 0.875, 0.75, 0.5, 1, 1, 0.5, 0.5, 0.5, 0.5},
        {0.6042, 0.7083, 0.6458, 0.7917, 0.5, 0.5, 0.75, 1, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"BoxDown", 0.25, {
        {0.0625, 0.125, 0.1875, 0.375, 0, 0, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.3125, 0.125, 0.4375, 0.375, 0.25, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.5625, 0.125, 0.6875, 0.375, 0.5, 0, 0.75, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.8125, 0.125, 0.9375, 0.375, 0.75, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"BoxUp", 0.25, {
        {0.0625, 0.625, 0.1875, 0.875, 0, 0.5, 0.25, 1, 0.5, 0.5, 0.5, 0.5},
        {0.3125, 0.625, 0.4375, 0.875, 0.25, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5},
        {0.5625, 0.625, 0.6875, 0.875, 0.5, 0.5, 0.75, 1, 0.5, 0.5, 0.5, 0.5},
        {0.8125, 0.625, 0.9375, 0.875, 0.75, 0.5, 1, 1, 0.5, 0.5, 0.5, 0.5},
    }},
    {"BoxOutRight", 0.25, {
        {0, 0, 0.3125, 0.625, 0.0625, 0.125, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.1458, 0, 0.6042, 0.7083, 0.25, 0.2083, 0.5, 0.5, 0.1667, 0.1667, 0.1667, 0.1667},
        {0, 0.375, 0.3125, 1, 0.0625, 0.5, 0.25, 0.875, 0.5, 0.5, 0.5, 0.5},
        {0.1458, 0.2917, 0.6042, 1, 0.25, 0.5, 0.5, 0.7917, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"BoxOutLeft", 0.25, {
        {0.6875, 0, 1, 0.625, 0.75, 0.125, 0.9375, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.3958, 0, 0.8542, 0.7083, 0.5, 0.2083, 0.75, 0.5, 0.1667, 0.1667, 0.1667, 0.1667},
        {0.6875, 0.375, 1, 1, 0.75, 0.5, 0.9375, 0.875, 0.5, 0.5, 0.5, 0.5},
        {0.3958, 0.2917, 0.8542, 1, 0.5, 0.5, 0.75, 0.7917, 0.1667, 0.1667, 0.1667, 0.1667},
    }},
    {"BoxOutDown", 0.25, {
        {0, 0, 0.3125, 0.625, 0.0625, 0.125, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.1875, 0, 0.5625, 0.625, 0.25, 0.125, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.4375, 0, 0.8125, 0.625, 0.5, 0.125, 0.75, 0.5, 0.5, 0.5, 0.5, 0.5},
        {0.6875, 0, 1, 0.625, 0.75, 0.125, 0.9375, 0.5, 0.5, 0.5, 0.5, 0.5},
    }},
    {"BoxOutUp", 0.25, {
        {0, 0.375, 0.3125, 1, 0.0625, 0.5, 0.25, 0.875, 0.5, 0.5, 0.5, 0.5},
        {0.1875, 0.375, 0.5625, 1, 0.25, 0.5, 0.5, 0.875, 0.5, 0.5, 0.5, 0.5},
        {0.4375, 0.375, 0.8125, 1, 0.5, 0.5, 0.75, 0.875, 0.5, 0.5, 0.5, 0.5},
        {0.6875, 0.375, 1, 1, 0.75, 0.5, 0.9375, 0.875, 0.5, 0.5, 0.5, 0.5},
    }},
};

TEST_F(FadeTest, EachStyleDrawsItsPiecesAndAlphasAtTheProgress)
{
    for (const StyleCase& c : kStyleCases) {
        const std::vector<Piece> drawn = Draw(c.key, c.progress);
        ASSERT_EQ(drawn.size(), c.pieces.size()) << c.key << " at " << c.progress;
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(Near(drawn[i], c.pieces[i]))
                << c.key << " at " << c.progress << ", piece " << i << ": drawn " << drawn[i] << ", expected "
                << c.pieces[i];
    }
}

TEST_F(FadeTest, EveryStyleShowsNothingAtTheStartAndTheWholeImageAtTheEnd)
{
    const FadeFactory& factory = FadeFactory::Get();
    ASSERT_EQ(factory.Count(), 38u);
    std::set<std::string> keys;
    for (const StyleCase& c : kStyleCases)
        keys.insert(c.key);
    ASSERT_EQ(keys.size(), factory.Count());
    for (const std::string& key : keys) {
        // The banner's numbers.
        std::unique_ptr<vfx::Fade> fade = factory.Create(key, 8, 6);
        ASSERT_NE(fade, nullptr) << key;
        EXPECT_TRUE(Draw(*fade, 0.0f).empty()) << key;
        float area = 0.0f;
        for (const Piece& p : Draw(*fade, 1.0f)) {
            for (float alpha : p.alpha)
                EXPECT_NEAR(alpha, 1.0f, 1e-3f) << key;
            // Each piece shows the texture of its own place.
            EXPECT_NEAR(p.u0, p.x0, 2e-3f) << key << " " << p;
            EXPECT_NEAR(p.v0, p.y0, 2e-3f) << key << " " << p;
            EXPECT_NEAR(p.u1, p.x1, 2e-3f) << key << " " << p;
            EXPECT_NEAR(p.v1, p.y1, 2e-3f) << key << " " << p;
            area += (p.x1 - p.x0) * (p.y1 - p.y0);
        }
        EXPECT_NEAR(area, 1.0f, 1e-3f) << key;
    }
}

TEST_F(FadeTest, CurtainStripsStartOneAfterAnotherUntilHalfWay)
{
    // With 8 columns strip k starts opening at k / 14: the last at 0.5.
    auto opened = [&](float progress) { return Draw("CurtainRight", progress, 8, 6).size(); };
    EXPECT_EQ(opened(0.0f), 0u);
    EXPECT_EQ(opened(0.01f), 1u);
    EXPECT_EQ(opened(0.5f), 7u);
    EXPECT_EQ(opened(0.51f), 8u);
    for (const Piece& p : Draw("CurtainRight", 1.0f, 8, 6))
        EXPECT_NEAR(p.x1 - p.x0, 0.125f, 1e-3f);
}

TEST_F(FadeTest, BoxesShrinkingInRowByRowHaveTheirSizeAndAlphaOfTheirRow)
{
    // At 0.25 with 6 rows: row r at t = 0.5 - r / 5, drawn at 2 - t times
    // its size; rows from 3 on are not drawn yet.
    const std::vector<Piece> drawn = Draw("BoxOutDown", 0.25f, 8, 6);
    ASSERT_EQ(drawn.size(), 3u * 8u);
    const float scales[] = {1.5f, 1.7f, 1.9f};
    const float alphas[] = {0.5f, 0.3f, 0.1f};
    for (int row = 0; row < 3; ++row) {
        const Piece& inner = drawn[static_cast<size_t>(row * 8 + 3)]; // a column clear of the area's edges
        EXPECT_NEAR(inner.x1 - inner.x0, scales[row] / 8.0f, 1e-3f) << row;
        EXPECT_NEAR(inner.alpha[0], alphas[row], 1.5f / 255.0f) << row;
    }
}

TEST_F(FadeTest, OneColumnOrRowStillCutsTwoPieces)
{
    EXPECT_EQ(Draw("CurtainRight", 1.0f, 1, 1).size(), 2u);
    EXPECT_EQ(Draw("SliceRightDown", 1.0f, 1, 1).size(), 2u);
    EXPECT_EQ(Draw("BoxRight", 1.0f, 1, 1).size(), 4u);
}

TEST_F(FadeTest, StylesAreFoundByNameInAnyLetterCase)
{
    const FadeFactory& factory = FadeFactory::Get();
    const std::vector<Piece> named = Draw("BoxUp", 0.25f);
    for (const char* key : {"boxup", "BOXUP"}) {
        const std::vector<Piece> drawn = Draw(key, 0.25f);
        ASSERT_EQ(drawn.size(), named.size()) << key;
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(Near(drawn[i], named[i])) << key;
    }
    EXPECT_EQ(factory.Create("NoSuchStyle", 8, 6), nullptr);
    EXPECT_EQ(factory.Create("", 8, 6), nullptr);
}

// The image-change effect's rule: an empty name or "random" gives a random
// style, an unknown name none.
TEST_F(FadeTest, ByNameAnEmptyOrRandomNameGivesARandomStyleAndAnUnknownOneNone)
{
    const FadeFactory& factory = FadeFactory::Get();
    for (const char* name : {"", "random", "Random", "RANDOM"})
        EXPECT_NE(factory.CreateNamedOrRandom(name, 8, 6), nullptr) << '"' << name << '"';
    EXPECT_EQ(factory.CreateNamedOrRandom("NoSuchStyle", 8, 6), nullptr);
    std::unique_ptr<vfx::Fade> alpha = factory.CreateNamedOrRandom("alpha", 8, 6);
    ASSERT_NE(alpha, nullptr);
    const std::vector<Piece> drawn = Draw(*alpha, 0.25f);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].alpha[0], 0.25f, 1.5f / 255.0f);
}

TEST_F(FadeTest, EveryStyleCanComeUpAtRandom)
{
    // What a style draws half way, as text.
    auto signature = [&](vfx::Fade& fade) {
        std::ostringstream text;
        for (const Piece& p : Draw(fade, 0.3f))
            text << p;
        return text.str();
    };
    std::set<std::string> seen;
    math::CrtSrand(3);
    for (int i = 0; i < 2000; ++i)
        seen.insert(signature(*FadeFactory::Get().CreateRandom(4, 2)));
    for (const StyleCase& c : kStyleCases) {
        if (std::string(c.key).find("Random") != std::string::npos)
            continue; // shuffled anew each time
        EXPECT_EQ(seen.count(signature(*FadeFactory::Get().Create(c.key, 4, 2))), 1u) << c.key;
    }
}

} // namespace
