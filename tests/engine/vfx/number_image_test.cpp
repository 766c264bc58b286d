// The glyph strip of flying numbers: how many glyphs a value takes, in
// plain and in time mode (out-of-range times held to 0:00 and 99:59), where
// the quads go and which part of the strip they show, and the file that
// describes the strip.
#include "engine/vfx/number_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/surface.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::NumberImage;

// The glyph codes a value is drawn with, read back from the u range of
// each quad under coords that give every code a strip of its own.
std::vector<int32_t> CodesDrawn(NumberImage& number, int32_t value)
{
    NumberImage::Coords coords;
    for (int32_t i = 0; i < NumberImage::kCoordCount; ++i)
        coords[i] = static_cast<float>(i) / 16.0f;
    number.coords = coords;
    std::vector<ScreenVertex> vertices(NumberImage::kMaxGlyphs * NumberImage::kVerticesPerGlyph);
    const int32_t count = number.BuildQuads({0.02f, 0.03f}, {0.0f, 0.0f}, value, vertices.data(), 0xFFFFFFFFu);
    std::vector<int32_t> codes;
    for (int32_t v = 0; v < count; v += NumberImage::kVerticesPerGlyph)
        codes.push_back(static_cast<int32_t>(vertices[v].u * 16.0f + 0.5f));
    return codes;
}

class NumberImageTest : public ::testing::Test {
protected:
    testkit::RecordingGraphics graphics{1366, 768};
    NumberImage number;
};

TEST_F(NumberImageTest, PlainValuesTakeADigitEachASeparatorPerThreeAndAMinus)
{
    const struct {
        int32_t value;
        int32_t glyphs;
        std::vector<int32_t> codes;
    } cases[] = {
        {5, 1, {5}},
        {0, 1, {0}},
        {123, 3, {1, 2, 3}},
        {1234, 5, {1, 10, 2, 3, 4}},
        {-1000, 6, {12, 1, 10, 0, 0, 0}},
        {1234567, 9, {1, 10, 2, 3, 4, 10, 5, 6, 7}},
        {INT_MIN, 14, {12, 2, 10, 1, 4, 7, 10, 4, 8, 3, 10, 6, 4, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number.CountGlyphs(c.value), c.glyphs) << c.value;
        EXPECT_EQ(CodesDrawn(number, c.value), c.codes) << c.value;
    }
}

TEST_F(NumberImageTest, TimeModeShowsMinutesAndSecondsWithinZeroAndNinetyNineFiftyNine)
{
    number.timeMode = true;
    const struct {
        int32_t value;
        int32_t glyphs;
        std::vector<int32_t> codes;
    } cases[] = {
        {59, 2, {5, 9}},
        {5, 2, {0, 5}},
        {61, 4, {1, 11, 0, 1}},
        {600, 5, {1, 0, 11, 0, 0}},
        {5999, 5, {9, 9, 11, 5, 9}},
        // Beyond what minutes and seconds can show: held to the ends.
        {-1, 2, {0, 0}},
        {-90061, 2, {0, 0}},
        {6000, 5, {9, 9, 11, 5, 9}},
        {INT_MAX, 5, {9, 9, 11, 5, 9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number.CountGlyphs(c.value), c.glyphs) << c.value;
        EXPECT_EQ(CodesDrawn(number, c.value), c.codes) << c.value;
    }
}

TEST_F(NumberImageTest, TheQuadsRunRightwardsWithNarrowSeparatorsAndShowTheirGlyphsStrip)
{
    // A cell of 20 x 30 pixels at (100, 50).
    std::vector<ScreenVertex> v(5 * NumberImage::kVerticesPerGlyph);
    const math::Vec2 cell(20.0f / 1366.0f, 30.0f / 768.0f);
    const math::Vec2 at(100.0f / 1366.0f, 50.0f / 768.0f);
    ASSERT_EQ(number.BuildQuads(cell, at, 1000, v.data(), 0x80FF0000u), 30);
    const float starts[] = {0.0f, 20.0f, 26.0f, 46.0f, 66.0f};
    const int32_t codes[] = {1, 10, 0, 0, 0};
    for (int32_t g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        const ScreenVertex* q = &v[g * NumberImage::kVerticesPerGlyph];
        const float left = 100.0f + starts[g];
        const float right = left + (g == 1 ? 6.0f : 20.0f);
        const float u0 = NumberImage::DefaultCoords()[codes[g]];
        const float u1 = NumberImage::DefaultCoords()[codes[g] + 1];
        // Left-bottom, left-top, right-bottom, right-top, right-bottom, left-top.
        const float expected[6][4] = {{left, 80.0f, u0, 1.0f},  {left, 50.0f, u0, 0.0f},
                                      {right, 80.0f, u1, 1.0f}, {right, 50.0f, u1, 0.0f},
                                      {right, 80.0f, u1, 1.0f}, {left, 50.0f, u0, 0.0f}};
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(q[i].x, expected[i][0], 1e-3f) << i;
            EXPECT_NEAR(q[i].y, expected[i][1], 1e-3f) << i;
            EXPECT_FLOAT_EQ(q[i].u, expected[i][2]) << i;
            EXPECT_FLOAT_EQ(q[i].v, expected[i][3]) << i;
            EXPECT_EQ(q[i].colour, 0x80FF0000u);
            EXPECT_EQ(q[i].z, 0.0f);
            EXPECT_EQ(q[i].rhw, 1.0f);
        }
    }
    // With the default coords the colon spans no part of the strip.
    EXPECT_EQ(NumberImage::DefaultCoords()[11], NumberImage::DefaultCoords()[12]);
}

TEST_F(NumberImageTest, TheFileGivesTheStripItsSizeAndUpToFourteenCoords)
{
    testkit::MemoryScriptSource files;
    files.Put("ui/numbers.lua", R"(
Number = { Image = "ui_img/digits.png", Size = { 0.05, 0.06 },
           Coords = { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.92, 0.94, 0.96, 1.0, 5, 6 } })");
    files.Put("ui/empty.lua", "Digits = {}");
    graphics.pictures["ui_img/digits.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    number.Load("ui/numbers.lua");
    ASSERT_NE(number.GetImage(), nullptr);
    EXPECT_EQ(graphics.boundTextures[0], number.GetImage()) << "bound once when loaded";
    EXPECT_TRUE(number.GetImage()->GetSurface()->persistent) << "released only when the device is lost";
    EXPECT_FLOAT_EQ(number.size.x, 0.05f);
    EXPECT_FLOAT_EQ(number.size.y, 0.06f);
    EXPECT_FLOAT_EQ(number.coords[1], 0.1f);
    EXPECT_FLOAT_EQ(number.coords[13], 1.0f) << "entries after the fourteenth are left out";

    // A file without the table, or one that is not there, changes nothing.
    testkit::LogCapture log;
    number.Load("ui/empty.lua");
    number.Load("ui/missing.lua");
    EXPECT_TRUE(log.Contains("Unable to load UINumber ini file ui/missing.lua!", util::MSG_ERROR)) << log.All();
    EXPECT_NE(number.GetImage(), nullptr);
    EXPECT_FLOAT_EQ(number.size.x, 0.05f);

    // An image that cannot be loaded leaves none; quads are still built.
    number.SetImage("ui_img/none.png", NumberImage::DefaultCoords(), {0.02f, 0.03f});
    EXPECT_EQ(number.GetImage(), nullptr);
    graphics.ClearRecords();
    number.Bind();
    EXPECT_TRUE(graphics.textureBinds.empty());
    std::vector<ScreenVertex> v(NumberImage::kVerticesPerGlyph);
    EXPECT_EQ(number.BuildQuads({0.02f, 0.03f}, {0.0f, 0.0f}, 7, v.data(), 0xFFFFFFFFu), 6);
}

} // namespace
