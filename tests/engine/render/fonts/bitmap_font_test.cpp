/*
 * Loads bitmap fonts from Lua descriptions held in memory and checks the glyphs they yield, the
 * quads they draw and the images they request and release. The fixture puts a description under
 * one path, has the font read it, then looks at the font's fields or at the recorded draws. The
 * graphics object decides which image names exist and how large they are, and that size fixes the
 * texture coordinates. Records are cleared before a new text is drawn, or quads of the previous
 * one would be counted too.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/fonts/bitmap_font.h"
#include "engine/render/image.h"
#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "tests/engine/render/fonts/font_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using fonttest::kScreenH;
using fonttest::kScreenW;
constexpr char kFile[] = "fonts/test_font.lua";
constexpr char kSheet[] = "fonts/glyphs.png";
constexpr char kAltSheet[] = "fonts/glyphs_gold.png";

// Glyph sheets of 128 x 128 pixels.
constexpr char kDescription[] = R"(
Offset = 3
PreOffset = 2
Img = "fonts/glyphs.png"
AltImg = "fonts/glyphs_gold.png"
Font = {
    { Glyph = "A", x = 64, y = 32, w = 10, h = 16, Offset = 2, PreOffset = -1, u1 = 1, v1 = 2, u2 = 11, v2 = 20 },
    { Glyph = "B", x = 80, y = 32, w = 8, h = 16 },
    { GlyphID = 1046, x = 0, y = 64, w = 12, h = 18 },
    { x = 0, y = 0, w = 4, h = 24 },
    "not a glyph",
    { Glyph = "A", x = 0, y = 0, w = 99, h = 16 },
    { Glyph = "\200", x = 0, y = 0, w = 5, h = 5 },
}
)";

// A resource that keeps nothing: enough for an image handle to name the
// resource that a font releases.
class GlyphSheet : public res::MRWResourceFile {
public:
    // Drops the contents through Data().Release() rather than this class's own Release(), so
    // loading does not add to the release count.
    bool LoadFile() override
    {
        Data().Release();
        state = res::kStateReady;
        return true;
    }
    void Release() override
    {
        Data().Release();
        ++releases;
        state = res::kStateReleased;
    }
    static res::MRWResourceFile* Create() { return new GlyphSheet; }

    int releases = 0;
};

// Hands out image handles of the sizes it knows; names whose extension the
// resource manager knows are loaded through it.
class SheetGraphics : public testkit::RecordingGraphics {
public:
    SheetGraphics() : RecordingGraphics(kScreenW, kScreenH) {}

    Image* LoadImage(const std::string& name) override
    {
        // Recorded before the lookup, so a name that yields no image still appears in
        // imagesRequested.
        RecordingGraphics::LoadImage(name);
        const auto size = sizes.find(name);
        if (size == sizes.end())
            return nullptr;
        auto* image = new Image;
        if (res::ResMan::Get().FindCreator(name))
            image->Load(name);
        // Set after Load, so the size from the table holds whatever loading left in the handle.
        image->width = size->second.first;
        image->height = size->second.second;
        handed[name] = image;
        return image;
    }

    std::map<std::string, std::pair<uint32_t, uint32_t>> sizes{{kSheet, {128, 128}}, {kAltSheet, {128, 128}}};
    std::map<std::string, Image*> handed; // the last handle of each name; the fonts own them
};

class BitmapFontTest : public ::testing::Test {
protected:
    // Drops what was captured while the members were built, so a test sees only messages from its
    // own steps.
    BitmapFontTest() { log_.Clear(); }

    // The font loaded from the description.
    bool Load(const std::string& description)
    {
        scripts_.Put(kFile, description);
        return font_.Create(kFile, 0, 0, 0, 0, 900);
    }

    void Draw(const std::string& text, uint32_t colour = 0xFF00FF00u)
    {
        graphics_.ClearRecords();
        font_.DrawText(text, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), 0, colour);
    }

    // Corners of quad q in the draws, counted across all of them.
    const ScreenVertex& Vertex(size_t q, size_t corner) const
    {
        // A quad takes six vertices, and q shrinks by the quads of each draw passed over. With
        // draws of 6, 12 and 6 vertices, q = 2 skips the first draw, becomes 1 and starts at
        // vertex 6 of the second.
        for (const auto& draw : graphics_.draws) {
            if (q * 6 < draw.vertices.size())
                return draw.vertices[q * 6 + corner];
            q -= draw.vertices.size() / 6;
        }
        ADD_FAILURE() << "no quad " << q;
        // Static, so the reference returned after a failure stays valid.
        static const ScreenVertex none{};
        return none;
    }
    const ScreenVertex& TopLeft(size_t q) const { return Vertex(q, 1); }
    const ScreenVertex& BottomRight(size_t q) const { return Vertex(q, 2); }

    SheetGraphics graphics_;
    testkit::MemoryScriptSource scripts_;
    testkit::LogCapture log_;
    // Declared last and therefore destroyed first, while the graphics, scripts and log capture
    // still exist.
    BitmapFont font_{"test"};
};

TEST_F(BitmapFontTest, ReadsTheDescription)
{
    ASSERT_TRUE(Load(kDescription)) << log_.All();
    EXPECT_EQ(graphics_.imagesRequested, (std::vector<std::string>{kSheet, kAltSheet}));
    // At the top level Offset and PreOffset are vertical and apply to lines; inside a glyph entry
    // the same names are horizontal.
    EXPECT_EQ(font_.lineSpacing, 3);
    EXPECT_EQ(font_.yOffset, 2);
    EXPECT_EQ(font_.textureWidth, 128);
    EXPECT_EQ(font_.textureHeight, 128);
    // The entry without a code is skipped, but it is the tallest.
    EXPECT_EQ(font_.height, 24u);

    const FontGlyph* a = font_.Glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->imageX, 64);
    EXPECT_EQ(a->imageY, 32);
    EXPECT_EQ(a->width, 10); // the second "A" was dropped
    EXPECT_EQ(a->height, 16);
    EXPECT_EQ(a->offset, 2);
    EXPECT_EQ(a->preOffset, -1);
    EXPECT_EQ(a->cellX, 1);
    EXPECT_EQ(a->cellY, 2);
    // The cell size is the difference of its corners: 11 - 1 = 10 and 20 - 2 = 18.
    EXPECT_EQ(a->cellWidth, 10);
    EXPECT_EQ(a->cellHeight, 18);
    // Pixels divided by the sheet size: 64 / 128 = 0.5, and 32 / 128 = 0.25 below.
    EXPECT_FLOAT_EQ(a->u, 0.5f);
    EXPECT_FLOAT_EQ(a->v, 0.25f);
    EXPECT_FLOAT_EQ(a->uSpan, 10.0f / 128.0f);
    EXPECT_FLOAT_EQ(a->vSpan, 16.0f / 128.0f);
    EXPECT_EQ(a->pending, 0);
    EXPECT_EQ(a->lastUseTime, 0.0f);

    ASSERT_NE(font_.Glyph(1046), nullptr); // by GlyphID
    EXPECT_EQ(font_.Glyph(1046)->width, 12);
    // A first byte above 127 is read as a negative char.
    ASSERT_NE(font_.Glyph(0xFFC8), nullptr);
    // Lua reads "\200" as the decimal byte 200, 0xC8. As a signed char that is -56, which widens
    // to 0xFFC8 in 16 bits, so nothing is found under 200.
    EXPECT_EQ(font_.Glyph(200), nullptr);
    EXPECT_EQ(font_.Glyph(0), nullptr);
    EXPECT_FALSE(log_.Contains("bitmap_font")) << log_.All();
}

TEST_F(BitmapFontTest, FailedLoadsKeepNoGlyphs)
{
    struct Case {
        const char* name;
        const char* description; // null: no file
        bool logged;             // "Unable to load font file ...!"
        std::vector<std::string> requested;
    };
    // The cases fail at successive steps: reading the script, finding an image name, getting the
    // image. Only script failures are logged, and only the last case gets far enough to request an
    // image.
    const Case cases[] = {
        {"missing file", nullptr, true, {}},
        {"syntax error", "Img = \"fonts/glyphs.png\" Font = {", true, {}},
        {"no image named", "Font = { { Glyph = \"A\", w = 10, h = 16 } }", false, {}},
        {"image not found", "Img = \"fonts/none.png\" Font = { { Glyph = \"A\", w = 10, h = 16 } }", false,
         {"fonts/none.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapFont font("failing");
        const std::string file = std::string("fonts/") + c.name + ".lua";
        if (c.description)
            scripts_.Put(file, c.description);
        log_.Clear();
        graphics_.ClearRecords();

        EXPECT_FALSE(font.Create(file, 0, 0, 0, 0, 900));
        EXPECT_EQ(font.Glyph('A'), nullptr);
        EXPECT_EQ(log_.Contains("Unable to load font file " + file + "!", util::MSG_ERROR), c.logged) << log_.All();
        EXPECT_EQ(graphics_.imagesRequested, c.requested);
        font.DrawText("A", math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), 0, 0xFFFFFFFFu);
        EXPECT_TRUE(graphics_.draws.empty());
    }
}

TEST_F(BitmapFontTest, DrawsGlyphRectanglesOfTheImage)
{
    ASSERT_TRUE(Load(kDescription));
    Draw("AB");
    ASSERT_EQ(graphics_.draws.size(), 1u);
    EXPECT_EQ(graphics_.draws[0].count, 12u);
    EXPECT_EQ(graphics_.draws[0].textures[0], graphics_.handed[kSheet]);

    // "A": shifted left by its pre-offset; the line top moved down by the
    // font's y offset. Its advance is its width plus its offset.
    EXPECT_FLOAT_EQ(TopLeft(0).x, -1.5f);
    EXPECT_FLOAT_EQ(TopLeft(0).y, 1.5f);
    EXPECT_FLOAT_EQ(TopLeft(0).u, 0.5f);
    EXPECT_FLOAT_EQ(TopLeft(0).v, 0.25f);
    // The left edge is the pre-offset less half a pixel, -1 - 0.5 = -1.5; adding the width of 10
    // gives 8.5. Likewise 2 - 0.5 + 16 = 17.5 for the bottom.
    EXPECT_FLOAT_EQ(BottomRight(0).x, 8.5f);
    EXPECT_FLOAT_EQ(BottomRight(0).y, 17.5f);
    EXPECT_FLOAT_EQ(BottomRight(0).u, 74.0f / 128.0f);
    EXPECT_FLOAT_EQ(BottomRight(0).v, 48.0f / 128.0f);
    EXPECT_EQ(TopLeft(0).colour, 0xFF00FF00u);
    // "A" advances by 10 + 2 = 12, less half a pixel is 11.5. Its pre-offset moves its own quad
    // but not the next glyph.
    EXPECT_FLOAT_EQ(TopLeft(1).x, 11.5f);
    EXPECT_FLOAT_EQ(TopLeft(1).u, 80.0f / 128.0f);

    // Nothing for an empty text or a box without width.
    Draw("");
    // Bypasses Draw, so the records are not cleared in between and the check below covers both
    // texts.
    font_.DrawText("A", math::Vec2(0.0f, 0.0f), math::Vec2(0.00001f, 1.0f), 0, 0xFFFFFFFFu);
    EXPECT_TRUE(graphics_.draws.empty());
}

TEST_F(BitmapFontTest, VerticalBarSwitchesToTheAlternateImage)
{
    ASSERT_TRUE(Load(kDescription));
    Draw("A|BB|A");
    // Each bar ends the current draw and swaps the sheet, without a quad of its own.
    ASSERT_EQ(graphics_.draws.size(), 3u);
    EXPECT_EQ(graphics_.draws[0].textures[0], graphics_.handed[kSheet]);
    EXPECT_EQ(graphics_.draws[1].textures[0], graphics_.handed[kAltSheet]);
    EXPECT_EQ(graphics_.draws[1].count, 12u);
    EXPECT_EQ(graphics_.draws[2].textures[0], graphics_.handed[kSheet]);
}

TEST_F(BitmapFontTest, WithoutAlternateImageTheBarKeepsTheImage)
{
    ASSERT_TRUE(Load("Img = \"fonts/glyphs.png\" Font = { { Glyph = \"A\", w = 10, h = 16 } }"));
    EXPECT_EQ(graphics_.imagesRequested, (std::vector<std::string>{kSheet}));
    Draw("A|A");
    // The bar still splits the text into two draws, though both use the same sheet.
    ASSERT_EQ(graphics_.draws.size(), 2u);
    EXPECT_EQ(graphics_.draws[1].textures[0], graphics_.handed[kSheet]);
}

TEST_F(BitmapFontTest, SkipsCharactersWithoutGlyphsButBreaksAtLineFeeds)
{
    ASSERT_TRUE(Load(kDescription));
    Draw("A\tC\nCB");
    ASSERT_EQ(graphics_.draws.size(), 1u);
    // The tab, both "C"s and the line feed add no quads and do not split the draw, leaving "A" and
    // "B".
    ASSERT_EQ(graphics_.draws[0].count, 12u);
    EXPECT_FLOAT_EQ(TopLeft(0).y, 1.5f);
    // Second line: y offset + line spacing + height; "C" took no room.
    EXPECT_FLOAT_EQ(TopLeft(1).x, -0.5f);
    EXPECT_FLOAT_EQ(TopLeft(1).y, 2.0f + 3.0f + 24.0f - 0.5f);
    EXPECT_FLOAT_EQ(TopLeft(1).u, 80.0f / 128.0f);
}

TEST_F(BitmapFontTest, ReloadReleasesTheSheetAndKeepsTheFirstGlyphs)
{
    // A static initialiser runs once per process, so repeating the test does not register the
    // extension again.
    static const bool registered = [] {
        res::ResMan::Get().RegisterExtension("bfsheet", &GlyphSheet::Create);
        return true;
    }();
    ASSERT_TRUE(registered);
    testkit::TempDir dir;
    // Declared after dir, so it is destroyed before the folder object.
    testkit::WorkingFolder cwd(dir.Path());
    ASSERT_TRUE(dir.WriteFile("fonts/reload.bfsheet", "sheet"));
    graphics_.sizes["fonts/reload.bfsheet"] = {64, 64};

    ASSERT_TRUE(Load("Img = \"fonts/reload.bfsheet\" Font = { { Glyph = \"A\", x = 0, w = 10, h = 16 } }"));
    auto* sheet = dynamic_cast<GlyphSheet*>(res::ResMan::Get().FindResource("fonts/reload.bfsheet"));
    ASSERT_NE(sheet, nullptr);
    // Only differences from this count are checked, so releases made during loading do not matter.
    const int releases = sheet->releases;

    font_.Unload();
    EXPECT_EQ(sheet->releases, releases + 1);

    // The file changed meanwhile: a new code joins, the old glyph stays.
    scripts_.Put(kFile, "Img = \"fonts/reload.bfsheet\" Font = { { Glyph = \"A\", x = 32, w = 20, h = 16 },"
                        " { Glyph = \"B\", x = 32, w = 8, h = 16 } }");
    font_.Reload();
    // Reload releases the sheet again, even straight after Unload.
    EXPECT_EQ(sheet->releases, releases + 2);
    // A code already present wins over the file's new entry, which says 20.
    EXPECT_EQ(font_.Glyph('A')->width, 10);
    ASSERT_NE(font_.Glyph('B'), nullptr);
    // 32 / 64, from the sheet size set above.
    EXPECT_FLOAT_EQ(font_.Glyph('B')->u, 0.5f);
    Draw("B");
    ASSERT_EQ(graphics_.draws.size(), 1u);
    EXPECT_EQ(graphics_.draws[0].textures[0], graphics_.handed["fonts/reload.bfsheet"]);
}

} // namespace
