/*
 * Checks the glyph table, the rules by which a font is created again, its glyph and palette
 * queries, and the layout buffer that texts share. The table finds glyphs by code and also links
 * them in order of insertion, so its tests compare both views after each change. The font tests
 * use a fixed-advance font, which makes sizes plain numbers. The buffer outlives a single test, so
 * its test measures growth from the capacity it finds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_glyph.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"

namespace {

// Allocated with new because the table takes the glyph over; the test holds on to a pointer just
// for glyphs it removes.
FontGlyph* NewGlyph(uint16_t code, int32_t width = 1)
{
    auto* glyph = new FontGlyph;
    glyph->code = code;
    glyph->width = width;
    return glyph;
}

// Walks the links from First until Next gives null, so a broken link shows as a missing or extra
// code.
std::vector<uint16_t> Order(const FontGlyphTable& table)
{
    std::vector<uint16_t> codes;
    for (const FontGlyph* g = table.First(); g; g = table.Next(g))
        codes.push_back(g->code);
    return codes;
}

TEST(FontGlyphTable, FindsByCodeAndKeepsInsertionOrder)
{
    FontGlyphTable table;
    EXPECT_EQ(table.Find(65), nullptr);
    EXPECT_EQ(table.First(), nullptr);
    // Both ends of the 16-bit range are included, and the codes are unsorted so that insertion
    // order cannot be mistaken for code order.
    for (uint16_t code : {0x4E2D, 65, 0xFFFF, 0, 66})
        EXPECT_TRUE(table.Insert(NewGlyph(code)));
    EXPECT_EQ(Order(table), (std::vector<uint16_t>{0x4E2D, 65, 0xFFFF, 0, 66}));
    EXPECT_EQ(table.Find(0xFFFF)->code, 0xFFFF);
    EXPECT_EQ(table.Find(67), nullptr);      // same page, empty entry
    EXPECT_EQ(table.Find(0x1234), nullptr);  // no page

    // A second glyph for a code is dropped; the first stays.
    EXPECT_FALSE(table.Insert(NewGlyph(65, 9)));
    // Width 1 belongs to the first glyph; the refused one had 9.
    EXPECT_EQ(table.Find(65)->width, 1);

    // Removing unlinks without deleting, fixing both ends of the list.
    FontGlyph* head = table.Find(0x4E2D);
    FontGlyph* tail = table.Find(66);
    table.Remove(0x4E2D);
    table.Remove(66);
    // Removing a code that was never inserted changes nothing.
    table.Remove(0x1234);
    EXPECT_EQ(table.Find(0x4E2D), nullptr);
    EXPECT_EQ(Order(table), (std::vector<uint16_t>{65, 0xFFFF, 0}));
    // A removed glyph has its link cleared, so it does not lead back into the list.
    EXPECT_EQ(table.Next(head), nullptr);

    // Reinserted under a new code, a glyph moves to the end (as an evicted
    // glyph does).
    FontGlyph* moved = table.Find(65);
    table.Remove(65);
    // The code may change only while the glyph is out of the table, which files it under the code
    // it had when inserted.
    moved->code = 70;
    table.Insert(moved);
    table.Insert(head);
    EXPECT_EQ(Order(table), (std::vector<uint16_t>{0xFFFF, 0, 70, 0x4E2D}));

    // The tail glyph was taken out earlier and is not touched by Clear; the other two pointers are
    // in the table now and are not used again.
    table.Clear();
    EXPECT_EQ(table.First(), nullptr);
    EXPECT_EQ(table.Find(70), nullptr);
    EXPECT_TRUE(table.Insert(tail)); // the pages stay usable
    EXPECT_EQ(Order(table), (std::vector<uint16_t>{66}));
}

// Lists each Create call, including those that Setup and Reload make themselves.
class CountingFont : public testkit::FixedFont {
public:
    bool Create(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint8_t styleBValue,
                uint8_t styleAValue, uint32_t weightValue) override
    {
        calls.push_back(face + " " + std::to_string(sizeValue) + " " + std::to_string(heightValue) + " " +
                        std::to_string(styleBValue) + " " + std::to_string(styleAValue) + " " +
                        std::to_string(weightValue));
        // The base stores the values that the next Setup compares with.
        return Font::Create(face, sizeValue, heightValue, styleBValue, styleAValue, weightValue);
    }
    std::vector<std::string> calls;
};

TEST(Font, SetupCreatesAgainOnlyWhenSomethingDiffers)
{
    CountingFont font;
    font.Create("Serif", 12, 14, 1, 2, 500);
    font.calls.clear();
    // Style B differs as well, 7 against 1, and does not cause a new Create by itself.
    font.Setup("SERIF", 12, 14, 500, 128, 7); // same face in other case, character set ignored
    EXPECT_TRUE(font.calls.empty());
    // A new height, then a new face, then a new weight each create the font again. Style B comes
    // from the call, while style A stays at the 2 of the first Create.
    font.Setup("Serif", 12, 16, 500, 0, 3);
    font.Setup("Sans", 12, 16, 500, 0, 3);
    font.Setup("Sans", 12, 16, 900, 0, 4);
    EXPECT_EQ(font.calls, (std::vector<std::string>{"Serif 12 16 3 2 500", "Sans 12 16 3 2 500",
                                                    "Sans 12 16 4 2 900"}));
    font.calls.clear();
    // Reload creates the font again with the values last used.
    font.Reload();
    EXPECT_EQ(font.calls, (std::vector<std::string>{"Sans 12 16 4 2 900"}));
}

TEST(Font, MarkupGlyphsPaletteAndQueries)
{
    testkit::RecordingGraphics gfx(1000, 500);
    testkit::FixedFont font("fixed", 10, 20);
    // The letter q gets no glyph, and k gets the offsets 3 and -2 that are read back below.
    font.SetMissing(u'q');
    font.SetGlyph(u'k', 8, 3, -2);

    // These are the codes 0xA3, 0xA5 and '|'. They have a glyph of no size instead of none, so
    // Glyph gives no null for them.
    for (uint16_t code : {163, 165, 124}) {
        const FontGlyph* placeholder = font.Glyph(code);
        ASSERT_NE(placeholder, nullptr) << code;
        EXPECT_TRUE(placeholder->placeholder);
        EXPECT_EQ(placeholder->width, 0);
        EXPECT_EQ(placeholder->height, 0);
    }

    struct Case {
        uint16_t code;
        bool visible;
    };
    for (const Case& c : {Case{u'a', true}, Case{0xB7, true}, Case{u'|', false}, Case{0xA3, false},
                          Case{0xA5, false}, Case{u'\t', false}, Case{u'\n', false}, Case{u'q', false}})
        EXPECT_EQ(font.HasVisibleGlyph(c.code), c.visible) << c.code;

    int32_t offset = 0;
    int32_t preOffset = 0;
    EXPECT_TRUE(font.GlyphOffsets(u'k', &offset, &preOffset));
    EXPECT_EQ(offset, 3);
    EXPECT_EQ(preOffset, -2);
    // Either output may be null when the caller just wants to know whether the glyph exists.
    EXPECT_TRUE(font.GlyphOffsets(u'k', nullptr, nullptr));
    EXPECT_FALSE(font.GlyphOffsets(u'q', &offset, &preOffset));

    // A share of the screen's height: 20 of 500 pixels is 0.04.
    EXPECT_FLOAT_EQ(font.LineHeight(), 20.0f / 500.0f);

    // Palette numbers start at 1 and -1 means not found. Adding a colour twice makes a second
    // entry, here 3, but a search gives the first.
    EXPECT_EQ(font.FindPaletteColour(0x123456), -1);
    EXPECT_EQ(font.AddPaletteColour(0x123456), 1);
    EXPECT_EQ(font.AddPaletteColour(0xABCDEF), 2);
    EXPECT_EQ(font.AddPaletteColour(0x123456), 3);
    EXPECT_EQ(font.FindPaletteColour(0x123456), 1);
    EXPECT_EQ(font.FindPaletteColour(0xABCDEF), 2);
}

TEST(TextLayoutScratch, GlyphBufferGrowsInStepsOf256)
{
    TextLayoutScratch& scratch = TextLayoutScratch::Get();
    scratch.Glyphs(1);
    // Earlier use may have grown the shared buffer, so its size is read and not assumed.
    const uint32_t before = scratch.Capacity();
    EXPECT_GE(before, TextLayoutScratch::kInitialCapacity);
    // Asking for exactly the capacity does not grow it.
    scratch.Glyphs(before);
    EXPECT_EQ(scratch.Capacity(), before);
    TextLayoutScratch::Reserve(before + 300);
    // Room is made for one more than asked, rounded up to whole steps of 256. From 1024, a reserve
    // of 1324 needs 1325 and gives 1536.
    EXPECT_EQ(scratch.Capacity(), (before + 301 + 255) / 256 * 256);

    // A text longer than the buffer lays out after growing it.
    testkit::RecordingGraphics gfx(1000, 500);
    testkit::FixedFont font;
    const std::u16string text(scratch.Capacity() + 10, u'x');
    math::Vec2 position(0.0f, 0.0f);
    math::Vec2 size;
    int32_t lines = 0;
    font.MeasureTextW(text, {0.02f, 1.0f}, position, size, 0, &lines);
    EXPECT_GE(scratch.Capacity(), text.size());
    EXPECT_EQ(lines, 99); // one character a line up to the limit
}

} // namespace
