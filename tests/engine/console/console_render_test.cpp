// The open console drawn on the recording renderer with the fixed-advance
// font: the background quad, then the output lines from the newest upwards,
// then the input line. Real pixels with a real font: tests/engine/dx9/dev_overlay_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/console/console.h"
#include "engine/input/keyboard.h"
#include "engine/render/fonts/font_manager.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

using Draw = testkit::RecordingGraphics::Draw;

constexpr float kWidth = 1366.0f;
constexpr float kHeight = 768.0f;
constexpr float kGlyphHeight = 20.0f;
// Glyphs snap to whole pixels and quads are shifted by half a pixel.
constexpr float kPixelSlack = 1.5f;

// The extent of a draw's vertices in pixels.
struct Bounds {
    float minX;
    float minY;
    float maxX;
    float maxY;
};

Bounds BoundsOf(const Draw& d)
{
    Bounds b{d.vertices[0].x, d.vertices[0].y, d.vertices[0].x, d.vertices[0].y};
    for (const ScreenVertex& v : d.vertices) {
        b.minX = std::min(b.minX, v.x);
        b.minY = std::min(b.minY, v.y);
        b.maxX = std::max(b.maxX, v.x);
        b.maxY = std::max(b.maxY, v.y);
    }
    return b;
}

class ConsoleRenderTest : public ::testing::Test {
protected:
    ConsoleRenderTest() : gfx(1366, 768)
    {
        FontManager::Get().Add("verdana", new testkit::FixedFont("verdana", 10, 20));
        // 46.08 pixels above the lowest line's end: three lines of 20 (the
        // font measures 21, less one pixel of overlap) reach above the top.
        scripts.Put("scripts/console.lua", "Console = { TextHeight = 0.06, BackgroundHeight = 0.45 }");
        console.Load("scripts/console.lua", "verdana");
        console.echo = false;
        for (const char* line : {"a", "bb", "ccc", "dddd", "eeeee"})
            console.AddLine(line);
        console.open = true;
        console.OnChar('h');
        console.OnChar('i');
        gfx.ClearRecords();
    }
    ~ConsoleRenderTest() override { FontManager::Get().RemoveFont("verdana"); }

    testkit::RecordingGraphics gfx;
    testkit::MemoryScriptSource scripts;
    console::Console console;
};

TEST_F(ConsoleRenderTest, BackgroundLinesFromTheNewestUpwardsThenTheInput)
{
    console.Render();
    // Background, three lines (the older two lie above the screen), input.
    ASSERT_EQ(gfx.draws.size(), 5u);

    const Draw& background = gfx.draws[0];
    EXPECT_EQ(background.count, 6u);
    EXPECT_EQ(background.primitive, kPrimTriangleList);
    EXPECT_EQ(background.textures[0], nullptr);
    EXPECT_EQ(background.vertices[0].colour, console::Console::kBackgroundColour);
    const Bounds back = BoundsOf(background); // shifted by half a pixel
    EXPECT_NEAR(back.minX, 0.0f, 0.51f);
    EXPECT_NEAR(back.minY, 0.0f, 0.51f);
    EXPECT_NEAR(back.maxX, kWidth, 0.51f);
    EXPECT_NEAR(back.maxY, 0.45f * kHeight, 0.51f);
    EXPECT_EQ(gfx.RenderState(kRsSrcBlend), kBlendSrcAlpha);
    EXPECT_EQ(gfx.RenderState(kRsDestBlend), kBlendInvSrcAlpha);

    // One quad per character; each line sits 20 pixels above the one below.
    const float lineX = console::Console::kLineX * kWidth;
    float y = 0.06f * kHeight;
    for (size_t i = 0; i < 3; ++i) {
        const Draw& line = gfx.draws[1 + i];
        const size_t characters = 5 - i;
        y -= kGlyphHeight;
        EXPECT_EQ(line.count, 6 * characters) << i;
        const Bounds b = BoundsOf(line);
        EXPECT_NEAR(b.minX, lineX, kPixelSlack) << i;
        EXPECT_NEAR(b.minY, y, kPixelSlack) << i;
        EXPECT_NEAR(b.maxY, y + kGlyphHeight, kPixelSlack) << i;
        EXPECT_EQ(line.vertices[0].colour, console::Console::kTextColour) << i;
    }

    // The input line, one line height above the background's bottom.
    const Draw& input = gfx.draws[4];
    EXPECT_EQ(input.count, 12u);
    EXPECT_NEAR(BoundsOf(input).minX, console::Console::kInputX * kWidth, kPixelSlack);
    EXPECT_NEAR(BoundsOf(input).minY, 0.45f * kHeight - kGlyphHeight, kPixelSlack);
}

TEST_F(ConsoleRenderTest, AnEmptyLineTakesTheRoomOfALine)
{
    console.AddLine("\n");
    console.AddLine("x");
    console.Render();
    // Background, "x", nothing for the empty line, "eeeee" a line higher, input.
    ASSERT_EQ(gfx.draws.size(), 4u);
    EXPECT_EQ(gfx.draws[1].count, 6u);
    EXPECT_NEAR(BoundsOf(gfx.draws[1]).minY, 0.06f * kHeight - kGlyphHeight, kPixelSlack);
    EXPECT_EQ(gfx.draws[2].count, 30u);
    EXPECT_NEAR(BoundsOf(gfx.draws[2]).minY, 0.06f * kHeight - 3 * kGlyphHeight, kPixelSlack);
}

TEST_F(ConsoleRenderTest, NothingIsDrawnClosedDisabledOrWithoutAFont)
{
    console.open = false;
    console.Render();
    EXPECT_TRUE(gfx.draws.empty());

    console.open = true;
    console.SetDisabled(true);
    console.Render();
    EXPECT_TRUE(gfx.draws.empty());

    console.SetDisabled(false);
    FontManager::Get().RemoveFont("verdana");
    console.Render();
    EXPECT_TRUE(gfx.draws.empty());
}

} // namespace
