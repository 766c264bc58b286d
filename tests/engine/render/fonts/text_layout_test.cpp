#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/line_break_rules.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"

namespace {

using testkit::FixedFont;
using Lines = std::vector<std::u16string>;

// The screen is 1000 x 500 pixels, so a screen fraction of 0.1 is 100
// pixels across and 50 down; glyphs are 10 x 20 pixels.
constexpr float kW = 1000.0f;
constexpr float kH = 500.0f;

struct TexturedQuad {
    float left, top, right, bottom;
    uint32_t colour;
    float u0, v0, u1, v1;
};

// The lines LayoutLines makes of the text for a box of that many pixels.
Lines LayOut(Font& font, const std::u16string& text, float boxWidth, int32_t* lineCount = nullptr)
{
    TextLayoutScratch& scratch = TextLayoutScratch::Get();
    FontGlyph** glyphs = scratch.Glyphs(static_cast<uint32_t>(text.size()));
    int32_t count = 0;
    int32_t chars = 0;
    LayoutLines(scratch.Lines(), font, text, boxWidth, kH, glyphs, count, chars);
    if (lineCount)
        *lineCount = count;
    Lines lines;
    for (int32_t k = 0; k < count; ++k) {
        const TextLine& line = scratch.Lines()[k];
        lines.push_back(line.end > line.first ? text.substr(line.first, line.end - line.first) : u"");
    }
    return lines;
}

// Every glyph quad drawn, in order; each is six vertices in the order
// bottom-left, top-left, bottom-right, top-right, bottom-right, top-left.
std::vector<TexturedQuad> QuadsOf(const testkit::RecordingGraphics& gfx)
{
    std::vector<TexturedQuad> quads;
    for (const auto& draw : gfx.draws) {
        EXPECT_EQ(draw.primitive, kPrimTriangleList);
        for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6) {
            const ScreenVertex* v = &draw.vertices[i];
            EXPECT_EQ(v[1].x, v[0].x);
            EXPECT_EQ(v[3].y, v[1].y);
            EXPECT_EQ(v[4].x, v[2].x);
            EXPECT_EQ(v[5].y, v[1].y);
            quads.push_back({v[1].x, v[1].y, v[2].x, v[0].y, v[0].colour, v[1].u, v[1].v, v[2].u, v[2].v});
        }
    }
    return quads;
}

// Runs before any language is set in this program (each suite runs in a
// process of its own under ctest, and this suite has only this case).
TEST(TextLayoutWithoutRule, CutsExactlyWhereProposed)
{
    if (lang::Rules::Instance().Current())
        GTEST_SKIP() << "a rule was set by an earlier test of this process";
    testkit::RecordingGraphics gfx(1000, 500);
    FixedFont font;
    EXPECT_EQ(LayOut(font, u"well-known", 80), (Lines{u"well-kn", u"own"}));
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { lang::Rules::Instance().SetLanguage("english"); }
    void TearDown() override { Font::TextToCache = false; }

    void Draw(const std::u16string& text, math::Vec2 position = {0.0f, 0.0f}, math::Vec2 box = {1.0f, 1.0f},
              uint32_t flags = 0, uint32_t colour = 0xFFFFFFFFu)
    {
        font_.DrawTextW(text, position, box, flags, colour);
    }

    testkit::RecordingGraphics gfx_{1000, 500};
    FixedFont font_;
};

// The glyph slots beyond the text still hold the glyphs of a longer text
// laid out before, here of a font that is gone.
TEST_F(TextLayoutTest, ABreakAtATrailingSpaceReadsNothingBeyondTheText)
{
    {
        FixedFont longer("longer");
        LayOut(longer, u"a much longer text that fills the glyph slots", 1000);
    }
    FixedFont font;
    int32_t count = 0;
    EXPECT_EQ(LayOut(font, u"abcdefgh ", 80, &count), (Lines{u"abcdefgh", u""}));
    EXPECT_EQ(count, 2);
}

TEST_F(TextLayoutTest, WrapsAtTheLanguageBreaks)
{
    struct Case {
        const char* language;
        std::u16string text;
        float box;
        Lines lines;
    };
    const Case cases[] = {
        {"english", u"the quick brown fox jumps", 100, {u"the quick", u"brown fox", u"jumps"}},
        // A word with no space breaks before the character before the one
        // that overflows, which then starts the next line.
        {"english", u"abcdefghijklmno", 100, {u"abcdefghi", u"jklmno"}},
        // Only spaces: the line ends before the first one that no longer
        // fits, which is dropped.
        {"english", std::u16string(15, u' '), 100, {std::u16string(10, u' '), std::u16string(4, u' ')}},
        {"english", u"well-known", 80, {u"well-", u"known"}},
        {"english", u"one\ntwo three", 100, {u"one", u"two three"}},
        {"english", u"one\n\ntwo", 100, {u"one", u"", u"two"}},
        // The middle dot is a space of fixed width but no break.
        {"english", u"aaaa\u00b7bbbb", 60, {u"aaaa\u00b7", u"bbbb"}},
        // The ideographic full stop stays with the character before it.
        {"japanese", u"\u6f22\u5b57\u3067\u3059\u3002\u6b21\u306e\u6587", 40,
         {u"\u6f22\u5b57", u"\u3067\u3059\u3002", u"\u6b21\u306e\u6587"}},
        // A break at a space that the rule moves back keeps the character
        // at the rule's break: the bracket begins the next line.
        {"japanese", u"ab( cdefgh", 40, {u"ab", u"(", u"cde", u"fgh"}},
    };
    for (const Case& c : cases) {
        lang::Rules::Instance().SetLanguage(c.language);
        EXPECT_EQ(LayOut(font_, c.text, c.box), c.lines) << c.language << " box " << c.box;
    }
}

TEST_F(TextLayoutTest, LineWidthsCountOffsetsAsTheGlyphsStand)
{
    font_.SetGlyph(u'j', 10, 2, -3);
    font_.SetGlyph(u'k', 10, 4, 1);
    TextLayoutScratch& scratch = TextLayoutScratch::Get();
    struct Case {
        std::u16string text;
        float width;
    };
    const Case cases[] = {
        {u"jab", 9 + 10 + 10},   // first glyph of the text with a negative pre-offset
        {u"ajb", 10 + 12 + 10},  // elsewhere its full advance
        {u"abk", 10 + 10 + 11},  // the last glyph: pre-offset, no offset
        {u"a\tb", 30 + 10},      // tab stops every 30 pixels
        {u"a\u00b7b", 30},       // the fixed space is as wide as a space
        {u"a\u00a3b|c", 30},     // markup takes no room
        {u"a\u00a5002b", 20},    // nor the palette number
        {u"ab\ncd", 20},         // a line-feed line is as wide as the pen
    };
    for (const Case& c : cases) {
        LayOut(font_, c.text, 1000);
        EXPECT_EQ(scratch.Lines()[0].width, c.width) << std::string(c.text.begin(), c.text.end());
    }
}

TEST_F(TextLayoutTest, LineLimits)
{
    // 101 lines separated by line feeds: the first 100 are drawn.
    std::u16string text = u"x";
    for (int i = 0; i < 100; ++i)
        text += u"\nx";
    int32_t count = 0;
    LayOut(font_, text, 100, &count);
    EXPECT_EQ(count, 100);
    Draw(text);
    EXPECT_EQ(QuadsOf(gfx_).size(), 100u);

    // A box narrower than two glyphs: empty lines until the limit, nothing drawn.
    gfx_.ClearRecords();
    const Lines narrow = LayOut(font_, u"abcdef", 15, &count);
    EXPECT_EQ(count, 99);
    EXPECT_EQ(narrow, Lines(99, u""));
    Draw(u"abcdef", {0.0f, 0.0f}, {0.015f, 1.0f});
    EXPECT_TRUE(gfx_.draws.empty());

    // Width breaks stop at 99 finished lines.
    LayOut(font_, std::u16string(400, u'x'), 30, &count);
    EXPECT_EQ(count, 99);
}

TEST_F(TextLayoutTest, GlyphWiderThanTheBoxEmptiesTheLayout)
{
    font_.SetGlyph(u'W', 150);
    int32_t count = -1;
    EXPECT_TRUE(LayOut(font_, u"aW", 100, &count).empty());
    EXPECT_EQ(count, 0);
    Draw(u"aW", {0.0f, 0.0f}, {0.1f, 1.0f});
    EXPECT_TRUE(gfx_.draws.empty());

    font_.scale = 2.0f;
    math::Vec2 position(0.3f, 0.3f);
    math::Vec2 size;
    int32_t lines = -1;
    font_.MeasureTextW(u"aW", {0.1f, 1.0f}, position, size, 0, &lines);
    EXPECT_EQ(lines, 0);
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_FLOAT_EQ(position.y, 0.0f);
    EXPECT_FLOAT_EQ(size.x, 2.0f / kW);
    EXPECT_FLOAT_EQ(size.y, 2.0f / kH);
}

TEST_F(TextLayoutTest, EmptyTextDrawsAndMeasuresNothing)
{
    Draw(u"");
    Draw(u"abc", {0.0f, 0.0f}, {0.00001f, 1.0f}); // no box
    EXPECT_TRUE(gfx_.draws.empty());

    math::Vec2 position(0.25f, 0.5f);
    math::Vec2 size(7.0f, 8.0f);
    int32_t lines = 42;
    font_.MeasureTextW(u"", {1.0f, 1.0f}, position, size, 0, &lines);
    EXPECT_EQ(position.x, 0.25f);
    EXPECT_EQ(size.y, 8.0f);
    EXPECT_EQ(lines, 42);
}

TEST_F(TextLayoutTest, AlignmentFlagsPlaceLinesInTheBox)
{
    // Box at (100, 100) pixels, 500 x 200; "abc" is 30 pixels wide.
    struct Case {
        uint32_t flags;
        float left;
        float top;
    };
    const Case cases[] = {
        {0x00, 99.5f, 99.5f},
        {Font::kAlignCentre, 334.5f, 99.5f},
        {Font::kAlignRight, 569.5f, 99.5f},
        {Font::kAlignCentre | Font::kAlignRight, 334.5f, 99.5f},
        {Font::kAlignMiddle, 99.5f, 189.5f},
        {Font::kAlignBottom, 99.5f, 279.5f},
        {Font::kAlignMiddle | Font::kAlignBottom, 99.5f, 189.5f},
        {Font::kAlignRight | Font::kAlignBottom | 0x40 | 0x100, 569.5f, 279.5f},
    };
    for (const Case& c : cases) {
        gfx_.ClearRecords();
        Draw(u"abc", {0.1f, 0.2f}, {0.5f, 0.4f}, c.flags);
        const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
        ASSERT_EQ(quads.size(), 3u) << c.flags;
        EXPECT_FLOAT_EQ(quads[0].left, c.left) << c.flags;
        EXPECT_FLOAT_EQ(quads[0].top, c.top) << c.flags;
        EXPECT_FLOAT_EQ(quads[2].left, c.left + 20.0f) << c.flags;
    }

    // Each line is centred on its own width.
    gfx_.ClearRecords();
    Draw(u"ab\nabcd", {0.1f, 0.2f}, {0.5f, 0.4f}, Font::kAlignCentre);
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_FLOAT_EQ(quads[0].left, 339.5f);
    EXPECT_FLOAT_EQ(quads[2].left, 329.5f);
    EXPECT_FLOAT_EQ(quads[2].top, 119.5f);
}

TEST_F(TextLayoutTest, GlyphQuadsCarryTheirCellAndBorders)
{
    Graphics::BorderX = 7;
    Graphics::BorderY = 3;
    Draw(u"c", {0.1f, 0.2f});
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].left, 106.5f);
    EXPECT_FLOAT_EQ(quads[0].top, 102.5f);
    EXPECT_FLOAT_EQ(quads[0].right, 116.5f);
    EXPECT_FLOAT_EQ(quads[0].bottom, 122.5f);
    // 'c' is 99: column 3, row 6 of the 160 x 320 texture.
    EXPECT_FLOAT_EQ(quads[0].u0, 30.0f / 160.0f);
    EXPECT_FLOAT_EQ(quads[0].v0, 120.0f / 320.0f);
    EXPECT_FLOAT_EQ(quads[0].u1, 40.0f / 160.0f);
    EXPECT_FLOAT_EQ(quads[0].v1, 140.0f / 320.0f);
    EXPECT_EQ(gfx_.draws[0].vertices[0].z, 0.0f);
    EXPECT_EQ(gfx_.draws[0].vertices[0].rhw, 1.0f);
}

TEST_F(TextLayoutTest, SnapPutsLineTopsAndGlyphEdgesOnWholePixels)
{
    Draw(u"a", {0.0106f, 0.0213f});
    font_.snap = false;
    Draw(u"a", {0.0106f, 0.0213f});
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].left, 9.5f);
    EXPECT_FLOAT_EQ(quads[0].top, 9.5f);
    EXPECT_NEAR(quads[1].left, 10.1f, 1e-4);
    EXPECT_NEAR(quads[1].top, 10.15f, 1e-4);
}

TEST_F(TextLayoutTest, ColourMarkup)
{
    const uint32_t draw = 0x80FF8040u;
    const uint32_t highlight = 0x80FF8000u; // RGB times the default highlight 0xFFFFFF00
    font_.AddPaletteColour(0x112233u);
    font_.AddPaletteColour(0x445566u);
    struct Case {
        std::u16string text;
        std::vector<uint32_t> colours;
    };
    const Case cases[] = {
        {u"a\u00a3b\u00a3c", {draw, highlight, draw}},
        {u"a\u00a5002b\u00a5c", {draw, 0x80445566u, draw}},
        // A number beyond the palette leaves the colour; its digits are not drawn.
        {u"\u00a5003x\u00a5y", {draw, draw}},
        // Two digits and a letter are no number: they are drawn.
        {u"\u00a512a", {draw, draw, draw}},
        // A failed number still counts as pending: the next sign returns.
        {u"\u00a5x\u00a5\u00a5001y", {draw, 0x80112233u}},
        {u"\u00a5001a\u00a3b", {0x80112233u, highlight}},
    };
    for (const Case& c : cases) {
        gfx_.ClearRecords();
        Draw(c.text, {0.0f, 0.0f}, {1.0f, 1.0f}, 0, draw);
        std::vector<uint32_t> colours;
        for (const TexturedQuad& q : QuadsOf(gfx_))
            colours.push_back(q.colour);
        EXPECT_EQ(colours, c.colours) << std::string(c.text.begin(), c.text.end());
    }

    // With a third colour the same number selects it.
    font_.AddPaletteColour(0x778899u);
    gfx_.ClearRecords();
    Draw(u"\u00a5003x", {0.0f, 0.0f}, {1.0f, 1.0f}, 0, draw);
    ASSERT_EQ(QuadsOf(gfx_).size(), 1u);
    EXPECT_EQ(QuadsOf(gfx_)[0].colour, 0x80778899u);
}

TEST_F(TextLayoutTest, ColourMultiplierAndHighlightColour)
{
    struct Case {
        float factors[4];
        uint32_t highlight;
        uint32_t colour;
        uint32_t drawn;
        uint32_t highlighted;
    };
    const Case cases[] = {
        {{0.5f, 1.0f, 1.0f, 1.0f}, 0xFFFFFF00u, 0xFFFF0000u, 0xFF7F0000u, 0xFF7F0000u},
        {{2.0f, 1.0f, 1.0f, 0.5f}, 0xFFFFFF00u, 0xFF800000u, 0x7F000000u, 0x7F000000u}, // 256 keeps its low 8 bits
        {{1.0f, 1.0f, 1.0f, 1.0f}, 0x00808080u, 0xC0FFFFFFu, 0xC0FFFFFFu, 0xC0808080u},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.factors), std::end(c.factors), font_.colourMultiplier);
        font_.highlightColour = c.highlight;
        gfx_.ClearRecords();
        Draw(u"a\u00a3b", {0.0f, 0.0f}, {1.0f, 1.0f}, 0, c.colour);
        const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quads[0].colour, c.drawn);
        EXPECT_EQ(quads[1].colour, c.highlighted);
    }
}

TEST_F(TextLayoutTest, TabFixedSpaceMissingGlyphsAndTextureToggle)
{
    font_.SetMissing(u'q');
    Draw(u"a\tb", {0.015f, 0.0f}); // tab stops count from the screen's edge
    Draw(u"a\u00b7b");
    Draw(u"aqb");
    std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_FLOAT_EQ(quads[0].left, 14.5f);
    EXPECT_FLOAT_EQ(quads[1].left, 29.5f);
    EXPECT_FLOAT_EQ(quads[3].left, 19.5f);
    EXPECT_FLOAT_EQ(quads[5].left, 9.5f); // the missing glyph takes no room

    gfx_.ClearRecords();
    font_.binds.clear();
    Draw(u"a|b|c");
    ASSERT_EQ(gfx_.draws.size(), 3u);
    for (const auto& draw : gfx_.draws)
        EXPECT_EQ(draw.count, 6u);
    EXPECT_EQ(font_.binds, (std::vector<bool>{false, true, false}));
}

TEST_F(TextLayoutTest, LineRangeDrawsLinesInTheirPlaces)
{
    font_.firstLine = 2;
    font_.lastLine = 3;
    font_.lineSpacing = 5;
    font_.yOffset = 4;
    Draw(u"a\nb\nc\nd\ne");
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].top, 4.0f + 2 * 25.0f - 0.5f);
    EXPECT_FLOAT_EQ(quads[1].top, 4.0f + 3 * 25.0f - 0.5f);
    EXPECT_FLOAT_EQ(quads[0].u0, (u'c' % 16) * 10.0f / 160.0f);

    // Ranges beyond the text are clamped to it.
    gfx_.ClearRecords();
    font_.firstLine = 3;
    font_.lastLine = 40;
    Draw(u"a\nb\nc\nd\ne");
    EXPECT_EQ(QuadsOf(gfx_).size(), 2u);
}

TEST_F(TextLayoutTest, MeasuresTheGlyphBox)
{
    font_.SetGlyph(u'j', 10, 2, -3);
    struct Case {
        std::u16string text;
        float scale;
        math::Vec2 position;
        math::Vec2 size;
        int32_t lines;
    };
    const Case cases[] = {
        {u"abc", 1.0f, {100 / kW, 100 / kH}, {31 / kW, 21 / kH}, 1},
        {u"ab\ncde", 1.0f, {100 / kW, 100 / kH}, {31 / kW, 41 / kH}, 2},
        {u"jab", 1.0f, {97 / kW, 100 / kH}, {36 / kW, 21 / kH}, 1},
        {u"abc", 2.0f, {100 / kW, 100 / kH}, {62 / kW, 42 / kH}, 1},
    };
    for (const Case& c : cases) {
        font_.scale = c.scale;
        math::Vec2 position(0.1f, 0.2f);
        math::Vec2 size;
        int32_t lines = 0;
        font_.MeasureTextW(c.text, {1.0f, 1.0f}, position, size, Font::kMeasureFlags, &lines);
        const std::string what(c.text.begin(), c.text.end());
        EXPECT_FLOAT_EQ(position.x, c.position.x) << what;
        EXPECT_FLOAT_EQ(position.y, c.position.y) << what;
        EXPECT_FLOAT_EQ(size.x, c.size.x) << what;
        EXPECT_FLOAT_EQ(size.y, c.size.y) << what;
        EXPECT_EQ(lines, c.lines) << what;
    }
    EXPECT_TRUE(gfx_.draws.empty()); // measuring draws nothing

    // UTF-8 text measures as its UTF-16 form; a box of a pixel or less is
    // the whole screen.
    font_.scale = 1.0f;
    math::Vec2 position(0.0f, 0.0f);
    math::Vec2 size;
    font_.MeasureText("caf\xc3\xa9", {0.0005f, 0.0f}, position, size, 0);
    EXPECT_FLOAT_EQ(size.x, 41 / kW);
}

TEST_F(TextLayoutTest, CentredDrawingMovesBackByHalfTheMeasuredSize)
{
    font_.DrawTextCenteredW(u"abc", {0.5f, 0.5f}, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
    font_.DrawTextCentered("abc", {0.5f, 0.5f}, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_FLOAT_EQ(quads[0].left, 483.5f); // 500 - 15.5, snapped
    EXPECT_FLOAT_EQ(quads[0].top, 238.5f);  // 250 - 10.5, snapped
    EXPECT_FLOAT_EQ(quads[3].left, quads[0].left);
}

TEST_F(TextLayoutTest, ScaleAndRotationMoveTheBatchAroundTheBounds)
{
    auto firstGlyphB = [this]() {
        gfx_.ClearRecords();
        Draw(u"ab", {0.1f, 0.2f});
        return QuadsOf(gfx_).at(1);
    };
    const TexturedQuad plain = firstGlyphB();
    EXPECT_FLOAT_EQ(plain.left, 109.5f);

    font_.scale = 1.000005f; // counts as unscaled
    font_.rotation = 0.00001f; // counts as not rotated
    const TexturedQuad nearly = firstGlyphB();
    EXPECT_EQ(nearly.left, plain.left);
    EXPECT_EQ(nearly.top, plain.top);

    // Twice the size around the top-left of the bounds (100, 100); the
    // border offsets are left out of the scaling.
    Graphics::BorderX = 7;
    font_.rotation = 0.0f;
    font_.scale = 2.0f;
    const TexturedQuad scaled = firstGlyphB();
    EXPECT_FLOAT_EQ(scaled.left, 100.0f + 9.5f * 2.0f + 7.0f);
    EXPECT_FLOAT_EQ(scaled.top, 100.0f - 0.5f * 2.0f);
    EXPECT_FLOAT_EQ(scaled.right, 100.0f + 19.5f * 2.0f + 7.0f);

    // A quarter turn counter-clockwise on screen around the centre of the
    // bounds (110, 110): a point 10.5 left and above goes to 10.5 left and
    // below.
    Graphics::BorderX = 0;
    font_.scale = 1.0f;
    font_.rotation = 90.0f;
    gfx_.ClearRecords();
    Draw(u"ab", {0.1f, 0.2f});
    const ScreenVertex& topLeftOfA = gfx_.draws.at(0).vertices.at(1);
    EXPECT_NEAR(topLeftOfA.x, 99.5f, 0.05f);
    EXPECT_NEAR(topLeftOfA.y, 120.5f, 0.05f);
}

TEST_F(TextLayoutTest, TextToCacheKeepsTheTargetAlpha)
{
    Font::TextToCache = true;
    Draw(u"ab");
    std::vector<uint32_t> masks;
    for (const auto& change : gfx_.renderStates)
        if (change.kind == kRsColourWrite)
            masks.push_back(change.value);
    EXPECT_EQ(masks, (std::vector<uint32_t>{7, 255}));

    Font::TextToCache = false;
    gfx_.ClearRecords();
    Draw(u"ab");
    EXPECT_TRUE(gfx_.renderStates.empty());
}

TEST_F(TextLayoutTest, UnderlineUnderEachDrawnLine)
{
    font_.underline = true;
    Draw(u"ab\nabc", {0.1f, 0.2f});
    ASSERT_EQ(gfx_.draws.size(), 2u);
    const auto& lines = gfx_.draws[1];
    ASSERT_EQ(lines.count, 12u);
    EXPECT_EQ(lines.textures[0], nullptr);
    // Three quarters of the height down, one pixel high, as wide as the line.
    const ScreenVertex* first = &lines.vertices[0];
    EXPECT_FLOAT_EQ(first[1].x, 99.5f);
    EXPECT_FLOAT_EQ(first[1].y, 114.5f);
    EXPECT_FLOAT_EQ(first[2].x, 119.5f);
    EXPECT_FLOAT_EQ(first[0].y, 115.5f);
    EXPECT_EQ(first[0].colour, 0xFF000000u);
    EXPECT_FLOAT_EQ(lines.vertices[7].y, 134.5f);
    EXPECT_FLOAT_EQ(lines.vertices[8].x, 129.5f);

    // Lines outside the drawn range get none.
    gfx_.ClearRecords();
    font_.lastLine = 1;
    font_.firstLine = 1;
    Draw(u"ab\nabc\nx", {0.1f, 0.2f});
    ASSERT_EQ(gfx_.draws.size(), 2u);
    EXPECT_EQ(gfx_.draws[1].count, 6u);
}

TEST_F(TextLayoutTest, UtfEightTextDrawsItsCharacters)
{
    font_.DrawText("\xc3\xa9!", {0.0f, 0.0f}, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
    const std::vector<TexturedQuad> quads = QuadsOf(gfx_);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].u0, (0xE9 % 16) * 10.0f / 160.0f);
    EXPECT_FLOAT_EQ(quads[0].v0, (0xE9 / 16) * 20.0f / 320.0f);
}

} // namespace
