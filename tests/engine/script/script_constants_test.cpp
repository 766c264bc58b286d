// Script constants: which entries define a constant, case-blind lookups,
// the first of a name, and defaults when the file or table is missing.
#include "engine/script/script_constants.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/memory_script_source.h"
#include "tests/support/log_capture.h"

namespace {

using script::ScriptConstants;

// The entries cover each way to be skipped or half filled: a name alone, a string in place of a
// table, no name, an empty name, a wrongly typed Data, and one name twice in different case.
constexpr const char* kConstants = R"(
Constants = {
   { Name = "ONLY_NAME" },
   { Name = "ZERO", Data = 0 },
   { Name = "EMPTY_TEXT", ValueStr = "" },
   { Name = "ITEM_CURSOR_INV_OK", ValueStr = "cursor_ok" },
   { Name = "SHOW_GOALS_TIME", Data = 2.5, ValueStr = "slow" },
   { Name = "show_goals_time", Data = 9 },
   { Name = "MISTYPED", Data = "12" },
   "not a table",
   { Data = 3 },
   { Name = "", Data = 4 },
   { Name = "PAGE_FLIP_TIME_HARD", Data = -0.75 },
}
)";

class ScriptConstantsTest : public ::testing::Test {
protected:
    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
};

TEST_F(ScriptConstantsTest, EntriesThatDefineAConstant)
{
    files_.Put("infos/constants.lua", kConstants);
    const ScriptConstants constants;
    EXPECT_EQ(constants.GetState(), nullptr) << "the state is dropped once read";

    struct Case {
        const char* name;
        float number;
        const char* text;
    };
    // A constant defined by one of the two values answers for both. ZERO has only Data, so its
    // text is "" and not the caller's default; ITEM_CURSOR_INV_OK has only text, so its number is
    // 0 and not -1.
    const Case cases[] = {
        {"ONLY_NAME", -1.0f, "<default>"}, // a name alone defines nothing
        {"ZERO", 0.0f, ""},
        {"EMPTY_TEXT", 0.0f, ""},
        {"ITEM_CURSOR_INV_OK", 0.0f, "cursor_ok"},
        {"show_goals_time", 2.5f, "slow"}, // case-blind, and the first entry wins
        {"Show_Goals_Time", 2.5f, "slow"},
        {"MISTYPED", 0.0f, ""},            // a value that is there, if of the wrong type
        {"PAGE_FLIP_TIME_HARD", -0.75f, ""},
        {"UNKNOWN", -1.0f, "<default>"},
        {"", -1.0f, "<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(constants.GetFloat(c.name, -1.0f), c.number) << c.name;
        EXPECT_EQ(constants.GetString(c.name, "<default>"), c.text) << c.name;
        EXPECT_STREQ(constants.GetStringBuffer(c.name, "<default>"), c.text) << c.name;
    }
    EXPECT_FALSE(log_.Contains("Duplicate")) << "duplicates are refused without a message";
}

TEST_F(ScriptConstantsTest, LongTextsComeBackWhole)
{
    const std::string text(5000, 'w');
    files_.Put("infos/constants.lua", "Constants = { { Name = 'LONG', ValueStr = '" + text + "' } }");
    const ScriptConstants constants;
    // Compared with a std::string, so the contents are checked and not the pointers.
    EXPECT_EQ(constants.GetStringBuffer("LONG", ""), text);
    // The pointer is kept across the next call on purpose. A caller that needs the text for longer
    // must copy it before asking for another.
    const char* first = constants.GetStringBuffer("LONG", "");
    EXPECT_STREQ(constants.GetStringBuffer("OTHER", "next"), "next");
    EXPECT_STREQ(first, "next") << "the buffer is reused by the next call";
}

TEST_F(ScriptConstantsTest, MissingFileOrTableGivesDefaults)
{
    // The null case has to come first, since a file once put stays in files_ for the later rounds.
    // The last text does not parse, and the third holds ZERO under a table that is not read.
    const char* files[] = {nullptr, "Constants = 5", "Other = { { Name = 'ZERO', Data = 0 } }", "Constants = {"};
    for (const char* file : files) {
        if (file)
            files_.Put("infos/constants.lua", file);
        // The file is read during construction, so each round needs a new object to see its own
        // file.
        const ScriptConstants constants;
        EXPECT_EQ(constants.GetFloat("ZERO", 3.0f), 3.0f) << (file ? file : "no file");
        EXPECT_EQ(constants.GetString("ZERO", "d"), "d");
    }
}

TEST_F(ScriptConstantsTest, TheSingletonReadsTheFileOnce)
{
    // The file must be in place before the first call of Instance in the process, because that
    // call does the only read. The instance then outlives this test with these contents.
    files_.Put("infos/constants.lua", "Constants = { { Name = 'ONCE', Data = 1 } }");
    ScriptConstants& first = ScriptConstants::Instance();
    EXPECT_EQ(&ScriptConstants::Instance(), &first);
    EXPECT_EQ(first.GetFloat("ONCE", 0.0f), 1.0f);
    EXPECT_EQ(files_.Reads("infos/constants.lua"), 1);
}

} // namespace
