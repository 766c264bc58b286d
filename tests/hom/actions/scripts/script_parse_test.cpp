// Action script files as the policy object reads them: the fixture
// actions/demo.txt holds every keyword line and a few mistakes, each
// reported with its message, its line and its count, losing only its own
// function; the tree of the function that loads; lines cut at the bytes
// that end them; a function defined in two files; hints read with their
// parameters put in.
#include <gtest/gtest.h>

#include <string>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "tests/hom/actions/scripts/script_kit.h"

namespace {

using scriptkit::Lines;

// A statement and its body as "kind@offset(args) text", the body indented.
void Dump(const std::vector<hom::ActionScriptStatement>& list, const std::string& indent, Lines& out)
{
    // Writes a statement before its children and adds two spaces per level, so the position in the
    // list shows the nesting. For example, "2@6(3) keyword[$key]" is kind 2 at offset 6 with the
    // argument 3. A statement without text keeps the space after its head, as in "3@10 ".
    for (const hom::ActionScriptStatement& statement : list) {
        std::string line = indent + std::to_string(statement.Kind) + "@" + std::to_string(statement.Offset());
        if (!statement.Args.empty())
            line += "(" + statement.Args + ")";
        out.push_back(line + " " + statement.Text);
        Dump(statement.Children, indent + "  ", out);
    }
}

Lines Dump(const hom::ActionScriptFuncSet& function)
{
    Lines out;
    Dump(function.Statements, "", out);
    return out;
}

class ScriptParseTest : public scriptkit::ScriptTest {};

TEST_F(ScriptParseTest, TheDemoFileLoadsItsGoodFunctionsAndReportsEachMistake)
{
    const std::string demo = scriptkit::Fixture("actions/demo.txt");
    // Fixture gives an empty string when the file cannot be opened, so a wrong data path stops the
    // test here and not in a long list of differences.
    ASSERT_FALSE(demo.empty());
    Load({{"demo", demo}});

    // The order is that of reporting, not of the lines: the unknown tag at 39 comes before the
    // stray line at 2. The comparison is exact, so a new mistake in the fixture needs its message
    // at the right place here and a higher count below.
    const Lines errors = {
        "Invalid expression tag whisper: something (39)",
        "First expression must be a function: stray line before any function (2)",
        "Function already exists: open_study() (26)",
        "Invalid function parameter found in function: broken($a, b) (29)",
        "Empty function header:  (32)",
        "ELIF out of nowhere: keyword[x] (36)",
        "Functionception: swallowed() (45)",
        "End of file prematurely while parsing function: trailing",
    };
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), errors);
    EXPECT_EQ(scripts.ErrorCount(), 8);
    EXPECT_TRUE(log.Contains("Finished loading file: actions/demo.txt, 8 errors.", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("Loaded 1/1 scripts with 8 errors", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("Loaded function successfully: whispering", util::MSG_COMMENT));

    // Only the functions with a mistake of their own are lost, and the one
    // an unclosed block swallowed.
    EXPECT_EQ(scripts.Functions().Count(), 3u);
    // The capitals in OPEN_STUDY are on purpose: functions are found without regard to case.
    for (const char* name : {"OPEN_STUDY", "whispering", "last_one"})
        EXPECT_NE(scripts.Find(name), nullptr) << name;
    for (const char* name : {"broken", "lost", "unclosed", "swallowed", "trailing"})
        EXPECT_EQ(scripts.Find(name), nullptr) << name;
    ASSERT_NE(scripts.Find("whispering"), nullptr);
    EXPECT_EQ(Dump(*scripts.Find("whispering")), Lines{"0@2 MARK[after the whisper]"});

    const hom::ActionScriptFuncSet* study = scripts.Find("open_study");
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Params, (Lines{"$door", "$key"}));
    EXPECT_EQ(study->Hints, Lines{"SHOW_HINT[$door]"}) << "a hint inside a block is no hint";
    EXPECT_EQ(study->Terminate, "keyword[study_done]");
    EXPECT_EQ(study->Flags, hom::ActionScriptFuncSet::kVolatile);
    const Lines tree = {
        "6@4 $door",
        "0@5 MARK[creak]",
        "2@6(3) keyword[$key] & visible[$door]",
        "4@7 keyword[door_open]",
        "  0@9 MARK[open]",
        "  3@10 ",
        "5@11 keyword[door_stuck]",
        "  4@12 keyword[has_oil]",
        "    0@13 MARK[oiled]",
        "8@15 ",
        "  6@16 none",
        "  0@17 MARK[shut]",
        "3@19 keyword[give_up]",
        "0@20 MARK[done]",
        "0@21 MARK[as a keyword line]",
    };
    EXPECT_EQ(Dump(*study), tree);
    // Statement 1 is MARK[creak] in the file. The hash ignores case, so a differently written text
    // gives the same value.
    EXPECT_EQ(study->Statements[1].Hash, num::HashString("mark[CREAK]", true));
    // Statement 3 is the one dumped as 4@7. Its line index 10 less the header's index 3 gives the
    // offset 7, so offsets count from the function's header, not from the start of the file.
    EXPECT_EQ(study->Statements[3].LineIndex, 10);
    EXPECT_EQ(study->Statements[3].HeaderIndex, 3);
}

TEST_F(ScriptParseTest, LinesAreRunsOfPrintableCharactersAndTabs)
{
    struct Case {
        const char* what;
        std::string text;
        Lines statements;
        Lines errors;
    };
    const std::string longLine(1024, 'x');
    // The offsets tell which lines are counted. A comment line and a refused line each use up a
    // number, while empty lines and carriage returns do not. The two bytes above 127 stand next to
    // each other and make a single break, so MARK[b] is at 2 and not at 3.
    const Case cases[] = {
        {"a tab belongs to the line", ":function f()\nMARK[a\tb]\n:end", {"0@1 MARK[a\tb]"}, {}},
        {"a byte of 128 or above ends a line", ":function f()\nMARK[a]\xC3\xA9MARK[b]\n:end",
         {"0@1 MARK[a]", "0@2 MARK[b]"}, {}},
        {"carriage returns and empty lines count for nothing", ":function f()\r\n\r\n\r\nMARK[a]\r\n:end",
         {"0@1 MARK[a]"}, {}},
        {"a comment line counts", ":function f()\n-- note\nMARK[a] -- and a comment\n:end", {"0@2 MARK[a]"}, {}},
        {"a line of 1024 characters is refused and counted", ":function f()\n" + longLine + "\nMARK[a]\n:end",
         {"0@2 MARK[a]"}, {"actions/test.txt (1 ): Line too long!!"}},
        {"keywords in any case", ":FUNCTION f()\n:If keyword[a]\nMARK[a]\n:ELSE\n:END\n:End",
         {"4@1 keyword[a]", "  0@2 MARK[a]", "8@3 "}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each Load replaces the functions, so every case can call its own f, but the log keeps
        // its messages until it is cleared.
        log.Clear();
        Load(c.text);
        const hom::ActionScriptFuncSet* function = scripts.Find("f");
        ASSERT_NE(function, nullptr) << log.All();
        EXPECT_EQ(Dump(*function), c.statements);
        EXPECT_EQ(log.Messages(util::MSG_BADDATA), c.errors);
        EXPECT_EQ(scripts.ErrorCount(), static_cast<int32_t>(c.errors.size()));
    }
}

TEST_F(ScriptParseTest, AFunctionDefinedInTwoFilesKeepsTheFirst)
{
    Load({{"a", ":function lamp($a)\nMARK[first]\n:end"}, {"b", ":function Lamp()\nMARK[second]\n:end"}});
    ASSERT_NE(scripts.Find("lamp"), nullptr);
    EXPECT_EQ(scripts.Find("lamp")->Params, Lines{"$a"});
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"Function already exists: Lamp() (0)"});
    EXPECT_TRUE(log.Contains("Finished loading file: actions/a.txt, 0 errors."));
    EXPECT_TRUE(log.Contains("Finished loading file: actions/b.txt, 1 errors."));
    // A file counts as loaded even when its only function was refused, hence 2/2 along with one
    // error.
    EXPECT_TRUE(log.Contains("Loaded 2/2 scripts with 1 errors")) << log.All();

    // Loading again replaces every function and starts counting afresh.
    Load({{"c", ":function other()\nMARK[c]\n:end"}});
    EXPECT_EQ(scripts.Find("lamp"), nullptr);
    EXPECT_NE(scripts.Find("other"), nullptr);
    EXPECT_EQ(scripts.ErrorCount(), 0);

    // A file of comments only has no parsed line.
    log.Clear();
    // A file without a parsed line is not counted as loaded, but it is no error either.
    Load({{"notes", "-- nothing here\n\n"}});
    EXPECT_TRUE(log.Contains("Loaded 0/1 scripts with 0 errors")) << log.All();
}

TEST_F(ScriptParseTest, HintsAreReadWithTheCallsValuesPutIn)
{
    Load(":function open($door, $key)\n:hint SHOW[$door]\n:hint USE[$key|$door]\n:hint HERE[$room]\nMARK[x]\n:end\n"
         ":function plain()\nMARK[x]\n:end");
    hom::HOMItem* lamp = AddItem("lamp");
    Lines hints;
    // The semicolon separates the values, so $door becomes gate, and $me becomes lamp through the
    // item passed in. $room stands in the hint itself and is no parameter of open, so it stays as
    // written.
    EXPECT_EQ(scripts.ExpandFunctionHints("open[gate; $me]", hints, &room, lamp), 3);
    EXPECT_EQ(hints, (Lines{"SHOW[gate]", "USE[lamp|gate]", "HERE[$room]"}));
    EXPECT_EQ(scripts.ExpandFunctionHints("plain", hints, &room, nullptr), 0);
    EXPECT_EQ(scripts.ExpandFunctionHints("missing[a]", hints, &room, nullptr), 0);
    // Neither a function without hints nor an unknown one touched the caller's list: the three
    // lines of the first call are still there.
    EXPECT_EQ(hints.size(), 3u);
}

} // namespace
