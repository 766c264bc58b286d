// The light puzzles' table: one puzzle per global table, its defaults, a
// cursor's persistence read only with a cursor, keys of the wrong type and
// names that clash.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/tables/effects/complex_light_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Attic sets the keys of a puzzle, Bare shows the defaults, and Broken and Loose hold values of
// the wrong type. The second attic tries to take a name already in use, and its different LightImg
// reveals which of the two was kept.
TEST(ComplexLightTablesTest, EachGlobalTableIsAPuzzleOfLightsInOrder)
{
    testkit::MemoryScriptSource files;
    // Bare asks for a persistent cursor without naming a LightCursor, which is the case that must
    // be ignored.
    files.Put(hom::ComplexLightData::kFile, R"(
Attic = {
  LightImg = "glow.png", LightItem = "lamp", LightCursor = "torch", PersistentCursor = true,
  KeywordDone = "attic_open", FadeOutTime = 2, ToggleLights = true,
  Lights = {
    { Item = "lantern", Keyword = "lantern_lit", Image = "big.png" },
    "not a light",
    { Item = "mirror" },
  },
}
Bare = { PersistentCursor = true }
Broken = { FadeOutTime = "slow", ToggleLights = "yes", Lights = { { Item = 7 } } }
Loose = { Lights = "lantern" }
attic = { LightImg = "clash.png" }
Number = 12
)");
    testkit::LogCapture log;
    const hom::ComplexLightData table;

    const hom::ComplexLightInfo* attic = table.Find("ATTIC");
    ASSERT_NE(attic, nullptr);
    EXPECT_EQ(attic->Name, "Attic");
    EXPECT_EQ(attic->LightImg, "glow.png");
    EXPECT_EQ(attic->LightItem, "lamp");
    EXPECT_EQ(attic->LightCursor, "torch");
    EXPECT_TRUE(attic->PersistentCursor);
    EXPECT_EQ(attic->KeywordDone, "attic_open");
    EXPECT_FLOAT_EQ(attic->FadeOutTime, 2.0f);
    EXPECT_TRUE(attic->ToggleLights);
    // Three elements stand in the script, and the text between the two tables leaves no gap, so
    // the mirror becomes Lights[1].
    ASSERT_EQ(attic->Lights.size(), 2u) << "elements that are no tables are skipped";
    EXPECT_EQ(attic->Lights[0].Item, "lantern");
    EXPECT_EQ(attic->Lights[0].Keyword, "lantern_lit");
    EXPECT_EQ(attic->Lights[0].Image, "big.png");
    EXPECT_EQ(attic->Lights[1].Item, "mirror");
    EXPECT_EQ(attic->Lights[1].Keyword, "");

    const hom::ComplexLightInfo* bare = table.Find("Bare");
    ASSERT_NE(bare, nullptr);
    // Attic and Bare both set PersistentCursor = true. Attic also names a LightCursor and gets
    // true; Bare names none and gets false.
    EXPECT_FALSE(bare->PersistentCursor) << "read only with a cursor of its own";
    EXPECT_FLOAT_EQ(bare->FadeOutTime, 0.5f);
    EXPECT_FALSE(bare->ToggleLights);
    EXPECT_EQ(bare->KeywordDone, "");
    EXPECT_TRUE(bare->Lights.empty());

    const hom::ComplexLightInfo* broken = table.Find("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->FadeOutTime, 0.5f);
    EXPECT_FALSE(broken->ToggleLights);
    // A light with a bad Item stays in the list with an empty name, so the positions of its
    // neighbours would not move.
    ASSERT_EQ(broken->Lights.size(), 1u);
    EXPECT_EQ(broken->Lights[0].Item, "");
    // Lights are counted from 1 in the log, so "light 1" is Lights[0]. Each line must appear
    // exactly once.
    for (const char* line : {"infos/complex_lights.lua row Broken: FadeOutTime is not a number",
                             "infos/complex_lights.lua row Broken: ToggleLights is not a boolean",
                             "infos/complex_lights.lua row Broken light 1: Item is not a string",
                             "infos/complex_lights.lua row Loose: Lights is not a table"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
    // Only the start of the message is matched; the next check proves that the clashing values did
    // not overwrite the kept ones.
    EXPECT_EQ(log.Count("Duplicate named set key: attic", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(table.Find("Attic")->LightImg, "glow.png") << "the first in byte order keeps the name";
    // A global that is a number makes no puzzle.
    EXPECT_EQ(table.Find("Number"), nullptr);
}

} // namespace
