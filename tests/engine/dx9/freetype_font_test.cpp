// FreeType fonts drawn through the real back end on an offscreen device:
// where the ink falls against the measured bounds, outlines, the glyph
// cells of the texture and their reuse, the faces a font falls back to,
// dropping and rebuilding the texture around a device reset, and face files
// that cannot be used. The faces are the system's DejaVu fonts, copied into
// a temporary program folder.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/dx9/dx9_freetype_font.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/render/fonts/freetype_font_host.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/colours.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using dx9test::DejaVuFace;
using dx9test::Rig;

// The drawing surface: a strip wide enough for a line of text.
constexpr uint32_t kStripWidth = 256;
constexpr uint32_t kStripHeight = 64;
using testkit::kBlack;
using testkit::kGrey;
using testkit::kWhite;
// A character of DejaVu Sans that DejaVu Sans Mono lacks (Latin DZ with caron).
constexpr char16_t kSansOnly = 0x01C4;

// Font files store their numbers with the high byte first. The casts to uint8_t keep a byte of
// 0x80 or more from being sign-extended where char is signed.
uint32_t ReadBig32(const std::string& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

void WriteBig32(std::string& b, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(value >> (24 - 8 * i));
}

// A font collection of two single-face files: the collection header, then
// each face with its table offsets moved to where the face now starts.
std::string MakeCollection(const std::string& first, const std::string& second)
{
    // Twelve bytes of fixed header, then one four-byte start offset for each of the two faces: 12
    // + 2 * 4 = 20.
    const uint32_t headerSize = 20;
    std::string faces[2] = {first, second};
    uint32_t starts[2] = {headerSize, 0};
    // Pads the first face with zeros to a multiple of four so that the second starts aligned: 10
    // bytes would become 12, and 12 would stay 12. This has to come before starts[1] is worked out
    // from the size.
    faces[0].resize((faces[0].size() + 3) & ~size_t(3), '\0');
    starts[1] = headerSize + uint32_t(faces[0].size());
    // The length is given because the literal holds zero bytes, at the first of which the string
    // would otherwise end. The last four bytes are the face count, 2.
    std::string out("ttcf\0\1\0\0\0\0\0\2", 12);
    out.resize(headerSize);
    for (int i = 0; i < 2; ++i) {
        WriteBig32(out, 12 + 4 * i, starts[i]);
        // The table count is the 16-bit number at bytes 4 and 5 of a face file.
        const uint32_t tables = uint32_t(uint8_t(faces[i][4])) << 8 | uint8_t(faces[i][5]);
        for (uint32_t t = 0; t < tables; ++t) {
            // Table records of 16 bytes follow the face's 12-byte header, with the table's offset
            // 8 bytes into each: at byte 20 for the first table and 36 for the second. Offsets in
            // a collection count from the start of the whole file, so each one grows by the place
            // where its face begins.
            const size_t record = 12 + 16 * t + 8;
            WriteBig32(faces[i], record, ReadBig32(faces[i], record) + starts[i]);
        }
    }
    return out + faces[0] + faces[1];
}

// Answers a fonts folder of the test's own and a settable interface language.
class TestHost : public FreetypeFontHost {
public:
    std::string SystemFontsFolder() const override { return folder; }
    bool InterfaceLanguage(std::string& out) const override
    {
        // The language is filled in even when the answer is false, so a test can tell whether the
        // font code heeds the return value or just reads the string.
        out = language;
        return hasInterface;
    }

    std::string folder;
    std::string language;
    bool hasInterface = false;
};

// A rectangle of pixels, both ends included; empty while right < left.
struct InkBounds {
    // The starting values lie beyond any test picture on the wrong side, so the first ink pixel
    // replaces all four through min and max.
    int32_t left = 1000000, top = 1000000, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    bool Contains(const InkBounds& o) const
    {
        // An empty box passes all four comparisons against a box on the picture, so a test has to
        // check that there is ink before it relies on this.
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
};

// The pixels that differ from the background.
struct Ink {
    InkBounds box;
    int32_t count = 0;
    bool darker = false; // some ink is darker than the background
};

// Scans the whole picture for pixels further from the background than NearRgb's default tolerance
// of 2 in some colour channel, and grows the box around them.
Ink FindInk(const testkit::Picture& picture, uint32_t background)
{
    Ink ink;
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.At(x, y);
            if (dx9test::NearRgb(pixel, background))
                continue;
            ++ink.count;
            ink.box.left = std::min<int32_t>(ink.box.left, x);
            ink.box.right = std::max<int32_t>(ink.box.right, x);
            ink.box.top = std::min<int32_t>(ink.box.top, y);
            ink.box.bottom = std::max<int32_t>(ink.box.bottom, y);
            // Judges by the blue channel alone, which is enough for grey shades, and wants a gap
            // of more than 8: on a background of 128, a pixel of 119 is darker and one of 120 is
            // not. Nothing can be darker than black, so tests for dark ink need a lighter
            // background.
            ink.darker = ink.darker || (pixel & 0xFF) + 8 < (background & 0xFF);
        }
    }
    return ink;
}

class FreetypeFontTest : public ::testing::Test {
protected:
    // The renderer and the font host are both in place before a test makes its first font. The
    // system folder gets a file that is no font, so it exists but offers no fallback face until a
    // test writes one.
    void SetUp() override
    {
        ASSERT_TRUE(rig_.Error().empty()) << rig_.Error();
        dx9test::UseAsInstance(&rig_.G());
        host_.folder = dir_.Join("system");
        FreetypeFontHost::Install(&host_);
        ASSERT_FALSE(DejaVuFace("DejaVuSans.ttf").empty()) << "the faces of fonts-dejavu-core are needed";
        ASSERT_TRUE(dir_.WriteFile("fonts/sans.ttf", DejaVuFace("DejaVuSans.ttf")));
        ASSERT_TRUE(dir_.WriteFile("fonts/mono.ttf", DejaVuFace("DejaVuSansMono.ttf")));
        ASSERT_TRUE(dir_.WriteFile("system/readme.txt", "no faces here"));
        NextFrame();
    }
    void TearDown() override
    {
        // The fonts go first, while the host and the renderer instance they were made with are
        // still installed. The fixture's own members are destroyed only after TearDown.
        fonts_.clear();
        FreetypeFontHost::Install(nullptr);
        dx9test::UseAsInstance(nullptr);
    }

    // The frame timer moves on: glyph lookups after it belong to a new frame.
    void NextFrame()
    {
        // The timer reads the test clock, so time moves only here and the tests decide where a
        // frame ends. Begin and End do not move it: several draws can share one frame as far as
        // glyph use is concerned.
        clock_.Advance(0.1);
        util::FrameTimer::Instance().Update();
    }

    // Makes a font the way a test needs it and keeps it until TearDown. The reference stays valid
    // when fonts_ grows, because the vector moves the pointers and not the fonts.
    DX9FreetypeFont& MakeFont(const std::string& face, uint32_t pixels, bool outline = false)
    {
        fonts_.push_back(std::make_unique<DX9FreetypeFont>(face));
        DX9FreetypeFont& font = *fonts_.back();
        // Set before Create and Setup, so the font is built with its outline from the start.
        font.outline = outline;
        font.Create(face, pixels, pixels, 0, 0, 500);
        font.Setup(face, pixels, pixels, 500, 0, 0);
        return font;
    }

    // The glyph's width once rendered.
    static int32_t RenderedWidth(Font& font, char16_t code)
    {
        // A lookup may hand back a glyph that has a cell but no picture yet; its width counts only
        // after the pending glyphs are built. The result is -1 when there is no glyph or it is
        // still pending.
        FontGlyph* glyph = font.Glyph(code);
        font.BuildPendingGlyphs();
        return glyph && !glyph->pending ? glyph->width : -1;
    }

    // Draws one text in a frame of its own and returns the back buffer, or an empty picture when
    // the frame cannot begin. x and y are in pixels.
    testkit::Picture Draw(Font& font, const std::u16string& text, uint32_t background, float x = 8.0f,
                          float y = 8.0f)
    {
        if (!rig_.Begin(background))
            return {};
        font.DrawTextW(text, Position(x, y), math::Vec2(1.0f, 1.0f), 0, kWhite);
        rig_.End();
        return rig_.Read();
    }

    // The measured bounds in pixels.
    InkBounds Measure(Font& font, const std::u16string& text, float x = 8.0f, float y = 8.0f)
    {
        // MeasureTextW takes the position by reference and the box starts from the value it leaves
        // there, so that the bounds may begin elsewhere than the text was placed.
        math::Vec2 position = Position(x, y);
        math::Vec2 size(0.0f, 0.0f);
        font.MeasureTextW(text, math::Vec2(1.0f, 1.0f), position, size, 0);
        InkBounds box;
        // Rounded rather than cut off, since a fraction scaled back to pixels can come out just
        // under a whole number. The right end is included: left 8 and a width of 40 give right 47.
        box.left = int32_t(std::lround(position.x * kStripWidth));
        box.top = int32_t(std::lround(position.y * kStripHeight));
        box.right = box.left + int32_t(std::lround(size.x * kStripWidth)) - 1;
        box.bottom = box.top + int32_t(std::lround(size.y * kStripHeight)) - 1;
        return box;
    }

    // Pixels to the fractions of the screen that fonts take. Both strip sides are powers of two,
    // so whole pixels convert exactly: (8, 8) becomes (0.03125, 0.125).
    static math::Vec2 Position(float x, float y) { return math::Vec2(x / kStripWidth, y / kStripHeight); }

    static Rig::Options RigOptions()
    {
        Rig::Options options;
        options.width = kStripWidth;
        options.height = kStripHeight;
        return options;
    }

    Rig rig_{RigOptions()};
    testkit::TempDir dir_;
    // Makes the temporary folder the current one, which is how relative paths such as
    // fonts/sans.ttf reach the copied faces. Declared after dir_, it is destroyed before the
    // folder is.
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::TestClock clock_;
    // Declared after clock_, so the clock exists for as long as it stands in for the process
    // clock.
    testkit::ScopedProcessClock clockScope_{clock_};
    TestHost host_;
    // Declared after everything the fonts use, so even without TearDown they would be destroyed
    // first.
    std::vector<std::unique_ptr<DX9FreetypeFont>> fonts_;
};

TEST_F(FreetypeFontTest, GraphicsCreatesFreetypeFonts)
{
    // The caller owns the font that CreateFont returns.
    std::unique_ptr<Font> font(rig_.G().CreateFont("plain"));
    ASSERT_NE(dynamic_cast<DX9FreetypeFont*>(font.get()), nullptr);
    EXPECT_EQ(font->name, "plain");
}

TEST_F(FreetypeFontTest, InkFallsInsideTheMeasuredBoundsAndNowhereElse)
{
    // Between them the texts have descenders, accents above the capitals, a bar, a line break and
    // a tab, which push the ink towards each edge of the bounds.
    const std::u16string texts[] = {u"Hello, world", u"gjpqy \u00C5\u00C9|", u"one\ntwo\tthree"};
    for (uint32_t pixels : {12u, 16u}) {
        DX9FreetypeFont& font = MakeFont("sans", pixels);
        ASSERT_NE(font.Texture(), nullptr);
        for (const std::u16string& text : texts) {
            SCOPED_TRACE(testing::Message() << pixels << " px, text " << text.size() << " units");
            const Ink ink = FindInk(Draw(font, text, kBlack), kBlack);
            const InkBounds bounds = Measure(font, text);
            // Without this a blank picture would pass, as an empty box counts as contained.
            ASSERT_GT(ink.count, 20);
            EXPECT_TRUE(bounds.Contains(ink.box))
                << "ink " << ink.box.left << "," << ink.box.top << " - " << ink.box.right << "," << ink.box.bottom
                << " bounds " << bounds.left << "," << bounds.top << " - " << bounds.right << "," << bounds.bottom;
            // The bounds are those of the text, not of the screen.
            EXPECT_GT(ink.box.right - ink.box.left, (bounds.right - bounds.left) / 2);
        }
    }
}

TEST_F(FreetypeFontTest, TextDrawsWhereItIsPlacedOnOneBaselineInTheDrawColour)
{
    DX9FreetypeFont& font = MakeFont("sans", 16);
    const Ink near = FindInk(Draw(font, u"Move", kBlack, 8.0f, 8.0f), kBlack);
    const Ink moved = FindInk(Draw(font, u"Move", kBlack, 40.0f, 20.0f), kBlack);
    // The text moved by 40 - 8 = 32 and 20 - 8 = 12 whole pixels. The glyphs are then sampled in
    // the same way, so the ink count must match exactly.
    EXPECT_EQ(moved.box.left - near.box.left, 32);
    EXPECT_EQ(moved.box.top - near.box.top, 12);
    EXPECT_EQ(moved.count, near.count);

    // Glyphs of every shape stand on one baseline.
    const Ink capital = FindInk(Draw(font, u"H", kBlack), kBlack);
    const Ink small = FindInk(Draw(font, u"x", kBlack), kBlack);
    const Ink descender = FindInk(Draw(font, u"g", kBlack), kBlack);
    EXPECT_EQ(small.box.bottom, capital.box.bottom);
    EXPECT_GT(descender.box.bottom, capital.box.bottom + 2);
    EXPECT_LT(capital.box.top, small.box.top - 2);

    // Full coverage keeps the draw colour.
    ASSERT_TRUE(rig_.Begin(kBlack));
    font.DrawTextW(u"I", Position(8.0f, 8.0f), math::Vec2(1.0f, 1.0f), 0, 0xFF20C040u);
    rig_.End();
    const testkit::Picture picture = rig_.Read();
    int32_t solid = 0;
    // Each match adds 1. Edge pixels blend with the black background and do not match; those of
    // the letter's stem are fully covered and do.
    for (uint32_t pixel : picture.argb)
        solid += dx9test::NearRgb(pixel, 0xFF20C040u, 2);
    EXPECT_GT(solid, 10);
}

TEST_F(FreetypeFontTest, OutlineAddsADarkBorderAroundTheGlyphs)
{
    DX9FreetypeFont& plain = MakeFont("sans", 16);
    DX9FreetypeFont& outlined = MakeFont("sans", 16, true);
    // The list holds plain string pointers, so each is turned into a string for the loop.
    for (const std::u16string text : {u"H", u"Hello", u"Hi!"}) {
        // Drawn on grey, because white text can only lighten it: dark pixels must then come from
        // the outline.
        const Ink fill = FindInk(Draw(plain, text, kGrey), kGrey);
        const Ink border = FindInk(Draw(outlined, text, kGrey), kGrey);
        EXPECT_FALSE(fill.darker);
        EXPECT_TRUE(border.darker);
        EXPECT_GT(border.count, fill.count);
        EXPECT_LT(border.box.left, fill.box.left);
        EXPECT_GT(border.box.right, fill.box.right);
        EXPECT_LT(border.box.top, fill.box.top);
        EXPECT_GT(border.box.bottom, fill.box.bottom);
        // The measured bounds have to allow for the outline as well as the letters.
        EXPECT_TRUE(Measure(outlined, text).Contains(border.box));
    }
}

TEST_F(FreetypeFontTest, TextureGrowsUntilItHoldsEnoughCells)
{
    // DejaVu Sans line heights: 13 px -> 24, 17 px -> 29, 40 px -> 69,
    // 100 px -> 171 (too large for 160 cells even at the largest size).
    struct Case {
        uint32_t pixels;
        int32_t cell, width, height, columns, rows;
    };
    // In each row, columns and rows are the whole cells that fit along a side, less one: 512 / 24
    // gives 21, so 20 columns, and 256 / 24 gives 10, so 9 rows. That makes 180 cells, enough for
    // the 160 wanted. At 29 pixels a 512 by 256 texture would hold 16 * 7 = 112, so the height
    // doubles. The last case stops at 10 * 10 = 100 cells.
    const Case cases[] = {
        {13, 24, 512, 256, 20, 9},
        {17, 29, 512, 512, 16, 16},
        {40, 69, 1024, 1024, 13, 13},
        {100, 171, 2048, 2048, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        DX9FreetypeFont& font = MakeFont("sans", c.pixels);
        EXPECT_EQ(font.textureWidth, c.width);
        EXPECT_EQ(font.textureHeight, c.height);

        // Every cell is handed out once before any is taken back.
        std::set<std::pair<int32_t, int32_t>> cells;
        std::set<FontGlyph*> glyphs;
        const int32_t count = c.columns * c.rows;
        for (int32_t i = 0; i < count; ++i) {
            // Each code is new to the font, so each lookup needs a cell of its own.
            FontGlyph* glyph = font.Glyph(uint16_t(0x100 + i));
            ASSERT_NE(glyph, nullptr);
            if (i == 0) {
                // The last cell built goes first.
                EXPECT_EQ(glyph->cellX, 1 + (c.columns - 1) * c.cell);
                EXPECT_EQ(glyph->cellY, 1 + (c.rows - 1) * c.cell);
            }
            EXPECT_EQ(glyph->cellWidth, c.cell);
            EXPECT_EQ((glyph->cellX - 1) % c.cell, 0);
            EXPECT_EQ((glyph->cellY - 1) % c.cell, 0);
            EXPECT_FLOAT_EQ(glyph->u, float(glyph->cellX) / float(c.width));
            EXPECT_FLOAT_EQ(glyph->v, float(glyph->cellY) / float(c.height));
            cells.insert({glyph->cellX, glyph->cellY});
            glyphs.insert(glyph);
        }
        // A set drops duplicates, so the full count shows that no cell was given out twice.
        EXPECT_EQ(cells.size(), size_t(count));
        EXPECT_EQ(glyphs.count(font.Glyph(uint16_t(0x100 + count))), 1u); // a cell taken back
    }
}

TEST_F(FreetypeFontTest, FullTextureReusesTheLeastRecentlyUsedCell)
{
    DX9FreetypeFont& font = MakeFont("sans", 13); // 180 cells
    std::vector<FontGlyph*> glyphs;
    // Fills all 180 cells in order, one code each from A on, so glyphs[1] is B and glyphs[2] is C.
    for (uint16_t i = 0; i < 180; ++i)
        glyphs.push_back(font.Glyph(uint16_t(u'A' + i)));
    // Clears the pending marks, so that a mark seen on the reused glyph below must be new.
    font.BuildPendingGlyphs();
    NextFrame();
    font.Glyph(u'A'); // used again: no longer the oldest

    testkit::LogCapture log;
    FontGlyph* reused = font.Glyph(0x3A9); // Omega
    // A became the most recent through the lookup above, which leaves B as the oldest. The glyph
    // object is reused along with its cell and only gets a new code.
    EXPECT_EQ(reused, glyphs[1]);
    EXPECT_EQ(reused->code, 0x3A9);
    EXPECT_TRUE(reused->pending);
    // The qualified call goes to the base class's plain lookup, past the override that would give
    // a missing character a cell. B has lost its entry while A has kept its own.
    EXPECT_EQ(font.Font::Glyph(u'B'), nullptr);
    EXPECT_EQ(font.Font::Glyph(u'A'), glyphs[0]);
    EXPECT_EQ(font.Glyph(0x3A9), reused);

    // The next one goes to the oldest of the rest, within one lookup run.
    EXPECT_EQ(font.Glyph(0x3A3), glyphs[2]);
    EXPECT_FALSE(log.Contains("overloaded")) << log.All();

    // Rendered into the cell it kept.
    const int32_t cellX = reused->cellX;
    const Ink omega = FindInk(Draw(font, u"\u03A9", kBlack), kBlack);
    EXPECT_GT(omega.count, 10);
    EXPECT_FALSE(reused->pending);
    // Rendering fills the glyph in but does not move it.
    EXPECT_EQ(reused->cellX, cellX);
    EXPECT_GT(reused->width, 5);
}

TEST_F(FreetypeFontTest, MoreCharactersInOneFrameThanCellsLogsTheOverloadOncePerFrame)
{
    DX9FreetypeFont& font = MakeFont("sans", 13); // 180 cells
    std::u16string many;
    // 190 different characters for 180 cells: ten more than one frame can hold.
    for (char16_t c = 0x410; c < 0x410 + 190; ++c) // Cyrillic
        many += c;
    testkit::LogCapture log;
    math::Vec2 position(0.0f, 0.0f);
    math::Vec2 size(0.0f, 0.0f);
    font.MeasureTextW(many, math::Vec2(1.0f, 1.0f), position, size, 0);
    // Overloads again in the same frame, which must not add a second message.
    font.MeasureTextW(many, math::Vec2(1.0f, 1.0f), position, size, 0);
    EXPECT_EQ(log.Count("FreeTypeFont glyph texture overloaded!", util::MSG_ERROR), 1) << log.All();

    // A new frame allows the message once more, so the count goes from 1 to 2.
    NextFrame();
    font.MeasureTextW(many, math::Vec2(1.0f, 1.0f), position, size, 0);
    EXPECT_EQ(log.Count("FreeTypeFont glyph texture overloaded!", util::MSG_ERROR), 2) << log.All();

    // Within the cells, nothing is reported.
    NextFrame();
    log.Clear();
    // The texture is still full from the earlier frames. Taking back cells that this frame has not
    // used is ordinary reuse and no overload.
    font.MeasureTextW(many.substr(0, 100), math::Vec2(1.0f, 1.0f), position, size, 0);
    EXPECT_FALSE(log.Contains("overloaded")) << log.All();
}

TEST_F(FreetypeFontTest, SpaceWithoutInkAdvancesByItsAdvance)
{
    DX9FreetypeFont& font = MakeFont("sans", 16);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, "fonts/sans.ttf", 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 16, 16);
    ASSERT_EQ(FT_Load_Char(face, ' ', 0), 0);
    // FreeType gives advances in 64ths of a pixel, so 320 would be 5 pixels.
    const int32_t advance = int32_t(face->glyph->advance.x / 64);
    // Also frees the face, which belongs to the library. The advance has been copied out by now.
    FT_Done_FreeType(library);
    EXPECT_EQ(RenderedWidth(font, u' '), advance);
}

TEST_F(FreetypeFontTest, CharactersTheMainFaceLacksComeFromTheFallbackFace)
{
    // Has to be there before the font is made, which is when the fallback face is looked for.
    ASSERT_TRUE(dir_.WriteFile("system/verdana.ttf", DejaVuFace("DejaVuSans.ttf")));
    testkit::LogCapture log;
    DX9FreetypeFont& withFallback = MakeFont("mono", 16);
    EXPECT_TRUE(log.Contains("Loading font fonts/mono.ttf", util::MSG_INIT)) << log.All();
    EXPECT_TRUE(log.Contains("Loading alt font " + dir_.Join("system") + "/verdana.ttf", util::MSG_INIT)) << log.All();
    EXPECT_EQ(withFallback.ExtraFaceCount(), 1u);

    // The reference picture: this font has the character in its main face.
    DX9FreetypeFont& sans = MakeFont("sans", 16);
    // This folder holds sans.ttf and mono.ttf but no verdana.ttf. The two fonts made earlier keep
    // the faces they loaded.
    host_.folder = dir_.Join("fonts"); // no fallback from here on
    DX9FreetypeFont& monoAlone = MakeFont("mono", 16);
    EXPECT_EQ(monoAlone.ExtraFaceCount(), 0u);

    const Ink fallback = FindInk(Draw(withFallback, std::u16string(1, kSansOnly), kBlack), kBlack);
    const Ink missing = FindInk(Draw(monoAlone, std::u16string(1, kSansOnly), kBlack), kBlack);
    const Ink original = FindInk(Draw(sans, std::u16string(1, kSansOnly), kBlack), kBlack);
    // Equal widths show that the glyph came from the Sans face and not from the box that Mono
    // draws for a character it lacks.
    EXPECT_EQ(RenderedWidth(withFallback, kSansOnly), RenderedWidth(sans, kSansOnly));
    EXPECT_NE(RenderedWidth(monoAlone, kSansOnly), RenderedWidth(sans, kSansOnly)); // the missing-glyph box
    EXPECT_GT(fallback.count, 20);
    EXPECT_EQ(fallback.box.right - fallback.box.left, original.box.right - original.box.left);
    EXPECT_GT(missing.count, 0);
    // Characters of the main face still come from it.
    EXPECT_EQ(RenderedWidth(withFallback, u'm'), RenderedWidth(monoAlone, u'm'));
}

TEST_F(FreetypeFontTest, FallbackSystemFaceFollowsTheInterfaceLanguage)
{
    ASSERT_TRUE(dir_.WriteFile("system/SimHei.ttf", DejaVuFace("DejaVuSans.ttf")));
    ASSERT_TRUE(dir_.WriteFile("system/verdana.ttf", DejaVuFace("DejaVuSans.ttf")));
    struct Case {
        bool hasInterface;
        const char* language;
        const char* loaded;
    };
    // Both files are present in every case, so the choice rests on the language alone. The first
    // case is in capitals to show that case does not matter; the last one names Chinese but has no
    // interface, so the name must be ignored.
    const Case cases[] = {
        {true, "CHINESE", "/SimHei.ttf"}, // the log names the file as found
        {true, "english", "/verdana.ttf"},
        {false, "chinese", "/verdana.ttf"}, // no interface manager, no language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        host_.hasInterface = c.hasInterface;
        host_.language = c.language;
        // Begun anew for each font, so the count below covers this case alone.
        testkit::LogCapture log;
        DX9FreetypeFont& font = MakeFont("sans", 16);
        EXPECT_EQ(log.Count("Loading alt font "), 1) << log.All();
        EXPECT_TRUE(log.Contains("Loading alt font " + dir_.Join("system") + c.loaded)) << log.All();
        EXPECT_EQ(font.ExtraFaceCount(), 1u);
    }
}

TEST_F(FreetypeFontTest, FurtherFacesOfTheFileSupplyMissingCharacters)
{
    // Mono comes first and so becomes the main face; Sans is the one that can add characters.
    const std::string pairBytes = MakeCollection(DejaVuFace("DejaVuSansMono.ttf"), DejaVuFace("DejaVuSans.ttf"));
    ASSERT_TRUE(dir_.WriteFile("fonts/Pair.TTC", pairBytes));
    testkit::LogCapture log;
    DX9FreetypeFont& pair = MakeFont("pair", 16);
    // The path is reported in lower case although the file was written as Pair.TTC.
    EXPECT_EQ(pair.FacePath(), "fonts/pair.ttc");
    EXPECT_TRUE(log.Contains("Loading additional face 1 from primary font 'fonts/pair.ttc'", util::MSG_INIT))
        << log.All();
    // The system folder holds no face in this test, so the one extra face is the second of the
    // collection.
    EXPECT_EQ(pair.ExtraFaceCount(), 1u);

    DX9FreetypeFont& sans = MakeFont("sans", 16);
    DX9FreetypeFont& mono = MakeFont("mono", 16);
    const Ink ink = FindInk(Draw(pair, std::u16string(1, kSansOnly), kBlack), kBlack);
    EXPECT_GT(ink.count, 20);
    EXPECT_EQ(RenderedWidth(pair, kSansOnly), RenderedWidth(sans, kSansOnly));
    // Both faces have a W, and the main one wins: the width is that of Mono and differs from Sans.
    EXPECT_EQ(RenderedWidth(pair, u'W'), RenderedWidth(mono, u'W'));
    EXPECT_NE(RenderedWidth(pair, u'W'), RenderedWidth(sans, u'W'));
}

TEST_F(FreetypeFontTest, FaceNamesFindTheirFilesWhateverTheCase)
{
    ASSERT_TRUE(dir_.WriteFile("fonts/times.ttf", DejaVuFace("DejaVuSans.ttf")));
    ASSERT_TRUE(dir_.WriteFile("fonts/Bold.OTF", DejaVuFace("DejaVuSans-Bold.ttf")));
    // The full name leads to a file with a shorter one, times.ttf.
    EXPECT_EQ(MakeFont("Times New Roman", 16).FacePath(), "fonts/times.ttf");
    EXPECT_EQ(MakeFont("TIMES NEW ROMAN", 16).FacePath(), "fonts/times.ttf");
    EXPECT_EQ(MakeFont("bold", 16).FacePath(), "fonts/bold.otf");

    // Then the system's fonts folder.
    ASSERT_TRUE(dir_.WriteFile("system/serif.ttf", DejaVuFace("DejaVuSerif.ttf")));
    // There is no serif file in the program's fonts folder, so the search goes on to the system's.
    EXPECT_EQ(MakeFont("serif", 16).FacePath(), dir_.Join("system") + "/serif.ttf");
}

TEST_F(FreetypeFontTest, DeviceResetDropsTheTextureAndReloadRebuildsTheGlyphs)
{
    DX9FreetypeFont& font = MakeFont("sans", 16);
    const testkit::Picture before = Draw(font, u"Reset me", kBlack);
    ASSERT_GT(FindInk(before, kBlack).count, 20);

    // The application's reset sequence: fonts first, then the renderer.
    font.Unload();
    EXPECT_EQ(font.Texture(), nullptr);
    EXPECT_NE(font.Font::Glyph(u'R'), nullptr); // the glyphs keep their cells meanwhile
    // Makes the device report itself lost, which the refused BeginScene confirms.
    rig_.G().Device()->ForceLost(1);
    EXPECT_FALSE(rig_.G().BeginScene());
    // A Direct3D 9 device cannot be reset while resources in the default pool are still held, so
    // they are released first and made again after the reset. The font reloads last, when the
    // device works again.
    rig_.G().ReleaseDeviceResources();
    ASSERT_TRUE(rig_.G().ResetDevice(kStripWidth, kStripHeight, false));
    rig_.G().RestoreDeviceResources();
    font.Reload();

    EXPECT_NE(font.Texture(), nullptr);
    EXPECT_EQ(font.Font::Glyph(u'R'), nullptr); // rendered again on first use
    const testkit::Picture after = Draw(font, u"Reset me", kBlack);
    ASSERT_EQ(after.argb.size(), before.argb.size());
    // Compares each pixel exactly, so the rebuilt glyphs must match the old ones in shape and in
    // place.
    EXPECT_TRUE(after.argb == before.argb);
}

TEST_F(FreetypeFontTest, FaceFilesThatCannotBeUsedLeaveAFontThatDrawsNothing)
{
    const std::string sans = DejaVuFace("DejaVuSans.ttf");
    struct Case {
        const char* name;
        std::string bytes; // none: no file at all
        bool write;
    };
    // An empty string alone would not tell a missing file from one of no bytes, which is what the
    // write flag is for. The truncated face keeps its start but loses most of its tables. The last
    // name would lead from the fonts folder to the real sans.ttf, and must still be turned down.
    const Case cases[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"garbage", std::string(4000, '\x5A'), true},
        {"truncated", sans.substr(0, 3000), true},
        {"../fonts/sans", "", false}, // names a file, but not in the fonts folders
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write) {
            ASSERT_TRUE(dir_.WriteFile(std::string("fonts/") + c.name + ".ttf", c.bytes));
        }
        testkit::LogCapture log;
        DX9FreetypeFont& font = MakeFont(c.name, 16);
        // The message carries the name as it was asked for, not a path.
        EXPECT_TRUE(log.Contains(std::string("Failed to initialize font ") + c.name, util::MSG_ERROR)) << log.All();
        EXPECT_TRUE(font.FacePath().empty());
        EXPECT_EQ(font.Texture(), nullptr);
        // The font object still exists and can be used like any other: it gives no glyphs and
        // drawing with it leaves the background as it was.
        EXPECT_EQ(font.Glyph(u'A'), nullptr);
        EXPECT_EQ(FindInk(Draw(font, u"Nothing", kBlack), kBlack).count, 0);
    }
    // A broken file does not spoil the fonts that load.
    EXPECT_GT(FindInk(Draw(MakeFont("sans", 16), u"Fine", kBlack), kBlack).count, 10);
}

} // namespace
