// Macro records and their variants, placeholders with defaults, list
// splitting and one-level expansion.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_macro_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using List = std::vector<std::string>;

// A test calls Read() first and constructs ActionMacroData afterwards, since the constructor is
// what reads the table. The log capture is already running by then, so parse messages from the
// constructor are caught too.
class ActionMacrosTest : public ::testing::Test {
protected:
    void Read(const std::string& records)
    {
        // Only the outer table is added here; the records bring their own braces and commas.
        files.Put(hom::ActionMacroData::kFile, "ActionMacros = {\n" + records + "\n}");
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(ActionMacrosTest, WithoutMacrosListsAreOnlySplit)
{
    Read("");
    hom::ActionMacroData macros;
    EXPECT_TRUE(macros.IsOff());
    EXPECT_EQ(macros.ExpandActionList("GO_ROOM[hall], SHOW_ITEM[key]", "me"), (List{"GO_ROOM[hall]", "SHOW_ITEM[key]"}));
    // Spaces, commas and semicolons split a list only outside brackets. Square, curly and round
    // ones all protect their content, so "A[x y, z]" stays one piece.
    EXPECT_EQ(macros.ExpandActionList("A[x y, z] B;C{d e}  (f g)", ""), (List{"A[x y, z]", "B", "C{d e}", "(f g)"}));
}

TEST_F(ActionMacrosTest, ACallTakesItsParametersAndTheDefaults)
{
    // Placeholders are %pN% or %pN:default%, in either case. Gap skips number 2, so its %p3% is no
    // parameter and stays in the result as text. Nest calls other macros, which must come out
    // unexpanded because expansion goes one level deep.
    Read(R"(
{ Name = "OPEN", Macro = "SHOW_ITEM[%p1%], PLAY_SOUND[%P2:Click%]" },
{ Name = "Both", Macro = "A[%p1%|%p2%] B[%p1%]" },
{ Name = "Opt", Macro = "X[%p1:nil%] Y[%p2:Key_A%]" },
{ Name = "Gap", Macro = "G[%p1%] H[%p3%]" },
{ Name = "Nest", Macro = "OPEN[%p1%] Both[me, %p1%]" },
{ Name = "Self", Macro = "S[%p1%|$me]" },
{ Name = "Loud", Macro = "T[%p1%]" },
)");
    hom::ActionMacroData macros;
    EXPECT_FALSE(macros.IsOff());
    // Defaults come out in lower case (Click gives click), while given values keep theirs (Key_B).
    // A nil default gives empty text. Both "; " and "+" separate values in a call. $ME as a value
    // becomes the second argument, "lamp", but $me in the macro's own text stays.
    const struct {
        const char* list;
        List pieces;
    } cases[] = {
        {"open[door]", {"SHOW_ITEM[door]", "PLAY_SOUND[click]"}},
        {"Both[a; b], Z", {"A[a|b]", "B[a]", "Z"}},
        {"Both[a+b]", {"A[a|b]", "B[a]"}},
        {"Opt", {"X[]", "Y[key_a]"}},
        {"Opt[]", {"X[]", "Y[key_a]"}},
        {"Gap[g]", {"G[g]", "H[%p3%]"}},
        {"Nest[lid]", {"OPEN[lid]", "Both[me, lid]"}},
        {"Self[$ME]", {"S[lamp|$me]"}},
        {"Loud[Key_B]", {"T[Key_B]"}},
        {"NOT_MACRO[1, 2]", {"NOT_MACRO[1, 2]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(macros.ExpandActionList(c.list, "lamp"), c.pieces) << c.list;
    // The empty text matches any message, so this asserts that there was no bad-data message at
    // all.
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
}

TEST_F(ActionMacrosTest, ACallWithTheWrongCountIsPassedOnWithAMessage)
{
    // The number of given values has to equal the number of parameters without a default. Here
    // that is 2 - 1 = 1, so a call with two values finds no match, even though the macro has two
    // placeholders.
    Read(R"({ Name = "OPEN", Macro = "SHOW_ITEM[%p1%], PLAY_SOUND[%p2:click%]" })");
    hom::ActionMacroData macros;
    EXPECT_EQ(macros.ExpandActionList("OPEN[door, creak]", ""), (List{"OPEN[door, creak]"}));
    EXPECT_EQ(log.Count("Could not find matching macro for action 'OPEN' with parameters 'door, creak' !!",
                        util::MSG_BADDATA),
              1)
        << log.All();
}

TEST_F(ActionMacrosTest, VariantsAreChosenByTheGivenCount)
{
    // The three names differ only in case and therefore form one set.
    Read(R"(
{ Name = "Go", Macro = "TWO[%p1%|%p2%]" },
{ Name = "go", Macro = "ONE[%p1%]" },
{ Name = "GO", Macro = "LATER_ONE[%p1%] %p2:x%" },
)");
    hom::ActionMacroData macros;
    const hom::ActionMacroSet* set = macros.Find("gO");
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Variants.size(), 3u);
    EXPECT_EQ(set->Variants[0].Text, "ONE[%p1%]") << "sorted by parameter count, then optional count";
    EXPECT_EQ(set->Variants[1].Text, "TWO[%p1%|%p2%]");
    EXPECT_EQ(set->Variants[2].Text, "LATER_ONE[%p1%] %p2:x%");
    // One value fits ONE (1 parameter, 0 optional) and LATER_ONE (2 - 1 = 1); the latter has more
    // parameters. Its text becomes "LATER_ONE[a] x", which the splitter cuts in two.
    EXPECT_EQ(macros.ExpandActionList("go[a]", ""), (List{"LATER_ONE[a]", "x"}))
        << "of the variants that match, the one with the most parameters wins";
    EXPECT_EQ(macros.ExpandActionList("go[a,b]", ""), (List{"TWO[a|b]"}));
}

TEST_F(ActionMacrosTest, MacrosThatDoNotParseAreDroppedWithAMessage)
{
    // The first four records fail for different reasons: no placeholder, no closing percent sign,
    // a two-digit number, and a required parameter after an optional one.
    Read(R"(
{ Name = "Plain", Macro = "NO_PLACEHOLDER" },
{ Name = "Open", Macro = "A[%p1" },
{ Name = "Twelve", Macro = "A[%p12%]" },
{ Name = "Tail", Macro = "A[%p1:x%|%p2%]" },
{ Name = "Tail", Macro = "B[%p1%]" },
{ Name = "", Macro = "A[%p1%]" },
{ Name = "NoText" },
)");
    hom::ActionMacroData macros;
    for (const char* text : {"NO_PLACEHOLDER", "A[%p1", "A[%p12%]", "A[%p1:x%|%p2%]"})
        EXPECT_TRUE(log.Contains(std::string("Failed to parse macro string: ") + text, util::MSG_BADDATA)) << text;
    // Seven records give four messages: one record is good, and the two without a name or a text
    // are dropped without a bad-data message.
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 4) << log.All();
    EXPECT_EQ(macros.Find("Plain"), nullptr);
    ASSERT_NE(macros.Find("Tail"), nullptr) << "the other record of the name stays";
    EXPECT_EQ(macros.Find("Tail")->Variants.size(), 1u);
}

TEST_F(ActionMacrosTest, AParsedVariantKnowsItsParametersAndPlaceholders)
{
    hom::ActionMacroVariant variant;
    // ParseMacro() takes its input from Text and fills in the counts and parameters of the same
    // variant.
    variant.Text = "A[%P1%] B[%p2:Nil%] C[%p1:ignored%]";
    ASSERT_TRUE(hom::ActionMacroData::ParseMacro(variant));
    EXPECT_EQ(variant.ParamCount, 2);
    EXPECT_EQ(variant.OptionalCount, 1) << "nil is written, so the parameter is optional";
    ASSERT_EQ(variant.Params.size(), 2u);
    EXPECT_EQ(variant.Params[0].Default, "") << "a default after the first appearance is ignored";
    ASSERT_EQ(variant.Params[0].Occurrences.size(), 2u);
    EXPECT_EQ(variant.Params[0].Occurrences[0].Text, "%P1%");
    EXPECT_EQ(variant.Params[0].Occurrences[1].Text, "%p1:ignored%");
    // The length covers both percent signs: 4 for "%p1:", 7 for "ignored" and 1 for the closing
    // sign.
    EXPECT_EQ(variant.Params[0].Occurrences[1].Length, 12);
    // A nil default looks the same as having no default, so OptionalCount is what tells the two
    // apart.
    EXPECT_EQ(variant.Params[1].Default, "");
}

} // namespace
