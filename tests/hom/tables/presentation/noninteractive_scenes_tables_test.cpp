// The scenes of the letterbox bars: rows with their texts and fonts, the
// names of the cutscene list that get a row without texts, and what is
// wrong in the file, named in the log.
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using hom::NonInteractiveScenesData;
using hom::NonInteractiveScenesInfo;

// The table joins two lists of one script: the rows with texts, and the plain names under
// Cutscenes, which get a row with empty texts and the default font if they have none yet. The
// tests build it from a script in memory, with the log capture already standing, and check both
// the records and the messages.
TEST(NonInteractiveScenesTablesTest, RowsAndTheCutscenesThatGetARowWithoutTexts)
{
    testkit::MemoryScriptSource files;
    files.Put(NonInteractiveScenesData::kFile, R"(
NoninteractiveScenes = {
  { Name = "intro", TextTop = "Long ago", TextBottom = "in the hall", FontBottom = "bigfont" },
  { Name = "lamp", TextTop = 7, FontTop = "titlefont" },
  { TextTop = "no name" },
  { Name = "INTRO", TextTop = "again" },
}
Cutscenes = { "walk", "Lamp", 12, "" })");
    testkit::LogCapture log;
    const NonInteractiveScenesData scenes;

    const NonInteractiveScenesInfo* intro = scenes.Find("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->TextTop, "Long ago");
    EXPECT_EQ(intro->FontTop, "smallfont");
    EXPECT_EQ(intro->TextBottom, "in the hall");
    EXPECT_EQ(intro->FontBottom, "bigfont");
    // Only the repeated row counts. Lamp in the cutscene list also meets an existing record, but
    // that is an expected overlap and is not reported.
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 1) << "INTRO: the first row stays";

    const NonInteractiveScenesInfo* lamp = scenes.Find("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->TextTop, "") << "a number is no text";
    // Rows are counted from 1 and the message names the key, so the 7 given as TextTop of lamp is
    // found as row 2.
    EXPECT_TRUE(log.Contains("infos/noninteractive_scenes.lua row 2: TextTop", util::MSG_BADDATA)) << log.All();
    EXPECT_EQ(lamp->FontTop, "titlefont") << "a row named in the list keeps its texts and fonts";

    const NonInteractiveScenesInfo* walk = scenes.Find("WALK");
    ASSERT_NE(walk, nullptr);
    // The lookup ignores case, while the record keeps the name as the list wrote it.
    EXPECT_EQ(walk->Name, "walk");
    EXPECT_EQ(walk->TextTop, "");
    EXPECT_EQ(walk->TextBottom, "");
    EXPECT_EQ(walk->FontTop, "smallfont");
    EXPECT_EQ(walk->FontBottom, "smallfont");
    // Entries are counted from 1 too, so the number 12 after walk and Lamp is entry 3.
    EXPECT_TRUE(log.Contains("Cutscenes entry 3 is no name", util::MSG_BADDATA)) << log.All();
    EXPECT_EQ(scenes.Records().Count(), 3u) << "intro, lamp and walk; nothing for a nameless row or an empty name";
}

// Either of the two lists may be missing from the file, and neither needs the other.
TEST(NonInteractiveScenesTablesTest, AFileWithoutTheListOrWithAListThatIsNone)
{
    const struct {
        const char* what;
        const char* file;
        uint32_t rows;
        // Says whether a message about the list itself is expected: a missing list is no error,
        // but one of the wrong type is.
        bool logged;
    } cases[] = {
        {"no list", R"(NoninteractiveScenes = { { Name = "intro" } })", 1, false},
        {"a list that is a text", R"(NoninteractiveScenes = { { Name = "intro" } } Cutscenes = "walk")", 1, true},
        {"only the list", R"(Cutscenes = { "walk" })", 1, false},
    };
    for (const auto& c : cases) {
        // The source and the log are made anew for each case, so no script or message of an
        // earlier case can satisfy a later one.
        testkit::MemoryScriptSource files;
        files.Put(NonInteractiveScenesData::kFile, c.file);
        testkit::LogCapture log;
        const NonInteractiveScenesData scenes;
        // With a text in place of the list the intro row is still read: the bad list costs only
        // its own names.
        EXPECT_EQ(scenes.Records().Count(), c.rows) << c.what;
        EXPECT_EQ(log.Contains("Cutscenes is no list of names", util::MSG_BADDATA), c.logged) << c.what;
    }
}

} // namespace
