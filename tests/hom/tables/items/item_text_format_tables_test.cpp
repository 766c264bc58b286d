// The text items' formats: each column read, clamped and wrapped, the first
// row of a name winning, and values of the wrong type taking their defaults
// with a line naming the file, the row and the key.
#include <string>

#include <gtest/gtest.h>

#include "hom/tables/items/item_text_format_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// A script held in memory takes the place of the table's file, the table is built from it, and its
// records are then compared field by field. There is no load call to make, so the script has to be
// put before the table is built, and the log capture has to stand before it too or the messages
// would be missed.
TEST(ItemTextFormatTablesTest, ColumnsAreReadClampedAndWrapped)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemTextFormatData::kFile, R"(
ItemTextFormat = {
  { Name = "sign", HJust = "left", VJust = "top", Scale = 2, Rotation = -90,
    TextColorR = 2, TextColorG = 0.5, TextColorB = -1, HoverColorR = 1, HoverColorG = -3, HoverColorB = 0,
    PassiveHover = true },
  { Name = "SIGN", Scale = 5 },
  { Name = "plain" },
  { Name = "turned", Rotation = 725 },
  { Name = "full", Rotation = 360 },
  { Name = "odd", Scale = "big", Rotation = 0/0, TextColorA = {}, PassiveHover = "yes", HJust = 3 },
  { HJust = "right" },
})");
    testkit::LogCapture log;
    const hom::ItemTextFormatData formats;
    // Seven rows go in. SIGN falls to the earlier sign, since names match whatever their case, and
    // the last row has no name, which leaves sign, plain, turned, full and odd.
    EXPECT_EQ(formats.Records().Count(), 5u) << "the nameless row is dropped";
    EXPECT_EQ(log.Count("Duplicate named set entry: SIGN"), 1) << log.All();

    const hom::ItemTextFormatInfo* sign = formats.Find("Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->HJust, "left");
    EXPECT_EQ(sign->VJust, "top");
    EXPECT_FLOAT_EQ(sign->Scale, 2.0f) << "the first row of a name wins";
    // Rotations wrap into 0 up to but not including 360: -90 becomes 270, and further down 725
    // becomes 5 and 360 becomes 0.
    EXPECT_FLOAT_EQ(sign->Rotation, 270.0f);
    // Text colours are held between 0 and 1, so 2 becomes 1 and -1 becomes 0, while the alpha that
    // the row leaves out is 1.
    EXPECT_FLOAT_EQ(sign->TextColor.x, 1.0f);
    EXPECT_FLOAT_EQ(sign->TextColor.y, 0.5f);
    EXPECT_FLOAT_EQ(sign->TextColor.z, 0.0f);
    EXPECT_FLOAT_EQ(sign->TextColor.w, 1.0f);
    EXPECT_FLOAT_EQ(sign->HoverColor.x, 1.0f);
    // Hover colours have a lower floor than text colours: -3 is raised to -1, not to 0, and a
    // channel left out is -1 as well.
    EXPECT_FLOAT_EQ(sign->HoverColor.y, -1.0f);
    EXPECT_FLOAT_EQ(sign->HoverColor.z, 0.0f);
    EXPECT_FLOAT_EQ(sign->HoverColor.w, -1.0f);
    EXPECT_TRUE(sign->PassiveHover);

    const hom::ItemTextFormatInfo* plain = formats.Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->HJust, "");
    EXPECT_FLOAT_EQ(plain->Scale, 1.0f);
    EXPECT_FLOAT_EQ(plain->Rotation, 0.0f);
    // With each channel at most 1, the sum reaches 4 only if all four took their default of 1. The
    // hover sum of -4 works the same way from its floor of -1.
    EXPECT_FLOAT_EQ(plain->TextColor.x + plain->TextColor.y + plain->TextColor.z + plain->TextColor.w, 4.0f);
    EXPECT_FLOAT_EQ(plain->HoverColor.x + plain->HoverColor.y + plain->HoverColor.z + plain->HoverColor.w, -4.0f);
    EXPECT_FALSE(plain->PassiveHover);
    EXPECT_FLOAT_EQ(formats.Find("turned")->Rotation, 5.0f);
    EXPECT_FLOAT_EQ(formats.Find("full")->Rotation, 0.0f);

    const hom::ItemTextFormatInfo* odd = formats.Find("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(odd->Scale, 1.0f);
    // 0/0 is a NaN in Lua, which no wrapping can bring into range, so the row takes the default
    // and the key is reported below.
    EXPECT_FLOAT_EQ(odd->Rotation, 0.0f);
    EXPECT_FLOAT_EQ(odd->TextColor.w, 1.0f);
    EXPECT_FALSE(odd->PassiveHover);
    EXPECT_EQ(odd->HJust, "");
    // The row number counts from 1 and includes the rejected SIGN row, so odd is row 6. Each bad
    // key has to be reported exactly once.
    for (const char* key : {"Scale", "Rotation", "TextColorA", "PassiveHover", "HJust"})
        EXPECT_EQ(log.Count(std::string("infos/itemtextformat.lua row 6: ") + key), 1) << key << "\n" << log.All();
}

} // namespace
