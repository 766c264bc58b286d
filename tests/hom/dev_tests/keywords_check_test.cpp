// The keyword check over small design tables: the levels setters reach and
// tests ask for, lists followed through nested actions, and the findings
// with their report.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/dev_tests/hom_keywords_check.h"
#include "hom/dev_tests/keyword_check_action_parser.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"

namespace {

using Findings = std::vector<std::pair<std::string, std::string>>;

// HOMKeywordsCheck reads the tables when it is constructed, so each case reads its rows first.
// Rooms and actions are not emptied by the fixture, so each case brings its own.
class KeywordsCheckTest : public ::testing::Test {
protected:
    KeywordsCheckTest()
    {
        // The factory keeps a pointer to a member of this fixture. The destructor takes it back in
        // its body, which runs before the member is destroyed.
        hom::HOMActionFactory::Get().SetRowSource(&rows_);
        homkit::ReadRows<HOMKeywordData>("Keywords = {}");
        homkit::ReadRows<hom::ItemData>("Items = {}");
        homkit::ReadRows<hom::MinigameData>("Minigames = {}");
        homkit::ReadRows<hom::ChapterData>("Chapters = {}");
        homkit::ReadRows<hom::ItemStateData>("ItemStates = {}");
        homkit::ReadRows<hom::CombinationData>("Combinations = {}");
        homkit::ReadRows<hom::RecipeData>("Recipe = {}");
        homkit::ReadRows<hom::ActionTriggerData>("ActionTriggers = {}");
        homkit::ReadRows<hom::ActionSequenceData>("ActionSequence = {}");
        homkit::ReadRows<checkpoint::CheckpointData>("Checkpoints = {}");
    }
    ~KeywordsCheckTest() override { hom::HOMActionFactory::Get().SetRowSource(nullptr); }

    // Rooms whose OnEnter runs the list of the same name.
    static void ReadRoomsAndActions(const std::vector<std::string>& rooms, const std::string& actions)
    {
        std::string rows = "Room = {\n";
        // A room and its action list share one name, so naming a list in the rooms is enough to
        // make the check reach it.
        for (const std::string& room : rooms)
            rows += "{ Name = \"" + room + "\", File = \"" + room + ".lua\", OnEnter = \"" + room + "\" },\n";
        homkit::ReadRows<hom::RoomData>(rows + "}");
        // The rows are put in as they are, so several of them need their commas written by the
        // caller.
        homkit::ReadRows<hom::ActionData>("Actions = {\n" + actions + "\n}");
    }

    static Findings Of(const hom::HOMKeywordsCheck& check)
    {
        Findings findings;
        for (const hom::HOMKeywordsCheck::Error& error : check.Errors())
            findings.emplace_back(error.keyword, error.message);
        return findings;
    }

    const hom::ActionTableRows rows_;
};

TEST_F(KeywordsCheckTest, AdditiveSettersAddUpWherePlainOnesKeepTheLargest)
{
    struct Case {
        const char* setter;
        int32_t level;
        Findings findings;
    };
    // Two rooms run the same setter and a third tests for 2. With "+1" twice the level becomes 1 +
    // 1 = 2 and the test can be met; with plain 1 twice it stays 1, and the test is reported as 2
    // vs 1.
    const Case cases[] = {
        {"gate[+1]", 2, {}},
        {"gate[1]", 1,
         {{"gate", "Keyword being tested for a larger value than it could have been set to (2 vs 1)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        const std::string setter = c.setter;
        ReadRoomsAndActions({"left", "right", "door"},
                            "{ Name = \"left\", Action = \"SET_KEYWORD\", Var1 = \"" + setter + "\" },\n"
                            "{ Name = \"right\", Action = \"SET_KEYWORD\", Var1 = \"" + setter + "\" },\n"
                            "{ Name = \"door\", Action = \"TEST_KEYWORD\", Var1 = \"gate[2]\" },");
        const hom::HOMKeywordsCheck check;
        // Find returns null for an unknown keyword, so this has to stop the case before the level
        // is read.
        ASSERT_NE(check.SetKeywords().Find("gate"), nullptr);
        EXPECT_EQ(check.SetKeywords().Find("gate")->level, c.level);
        EXPECT_EQ(Of(check), c.findings);
    }
}

TEST_F(KeywordsCheckTest, ExpressionsSplitIntoKeywordsWithTheirLevels)
{
    // A negated test for 0 asks for 1; levels below 1 count as 1; a test's '+' means nothing.
    ReadRoomsAndActions({"hall"}, R"(
        { Name = "hall", Action = "SET_KEYWORD", Var1 = "lamp[3]&bell;drum[0]" },
        { Name = "hall", Action = "TEST_KEYWORD_OR", Var1 = "!lamp[0]|bell[+2],drum[-4]+harp" },)");
    const hom::HOMKeywordsCheck check;
    // The test is split at '|', ',' and the '+' outside the brackets. The levels come out as 0
    // negated to 1 for lamp, 2 for bell, -4 raised to 1 for drum, and 1 for harp, which has no
    // bracket.
    const std::vector<std::pair<std::string, int32_t>> tested = {{"lamp", 1}, {"bell", 2}, {"drum", 1}, {"harp", 1}};
    for (const auto& [name, level] : tested) {
        SCOPED_TRACE(name);
        ASSERT_NE(check.TestedKeywords().Find(name), nullptr);
        EXPECT_EQ(check.TestedKeywords().Find(name)->level, level);
    }
    // The setter is split at '&' and ';'. The 3 is kept, and drum's 0 is raised to 1 just as in a
    // test.
    EXPECT_EQ(check.SetKeywords().Find("lamp")->level, 3);
    EXPECT_EQ(check.SetKeywords().Find("drum")->level, 1);
    // Lamp is asked for 1 and can reach 3, and drum is asked for 1 and reaches 1, so both pass.
    // Bell is set without a number, which counts as 1 and is too little for 2. Harp is never set.
    EXPECT_EQ(Of(check), (Findings{{"bell", "Keyword being tested for a larger value than it could have been set to (2 vs 1)"},
                                   {"harp", "Unused keyword being tested"}}));
}

TEST_F(KeywordsCheckTest, NestedListsAreFollowedOncePerParse)
{
    ReadRoomsAndActions({"loop"}, R"(
        { Name = "loop", Action = "TEST_KEYWORD", Var1 = "seen", Var2 = "inner", Var3 = "loop" },
        { Name = "inner", Action = "RANDOM_ACTION", Var1 = "loop", Var2 = "inner", Var3 = "SET_KEYWORD[$lamp|seen]" },
        { Name = "inner", Action = "START_DIALOG", Var1 = "ignored", Var2 = "dialog_end" },
        { Name = "dialog_end", Action = "SET_KEYWORD", Var1 = "talked", Var2 = "not_a_keyword" },
        { Name = "inner", Action = "GO_ROOM", Var1 = "elsewhere" },)");
    // The parser is shared, so the second pass checks that lists followed in the first are
    // followed again and not taken as done.
    hom::KeywordCheckActionParser& parser = hom::KeywordCheckActionParser::Get();
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> sets, tests;
        // The lists call each other and themselves, so the parse ends only because a list already
        // followed is not entered again.
        parser.ParseActionList("loop", sets, tests, true);
        EXPECT_EQ(tests, std::vector<std::string>{"seen"});
        // "seen" comes from the action written inline in RANDOM_ACTION, where "$lamp" adds no
        // keyword, and "talked" from the list the dialog names. The second argument of SET_KEYWORD
        // and the room of GO_ROOM add nothing.
        EXPECT_EQ(sets, (std::vector<std::string>{"seen", "talked"}));
    }
    const hom::HOMKeywordsCheck check;
    // "talked" is set but never tested, which is no finding.
    EXPECT_EQ(Of(check), Findings{});
}

TEST_F(KeywordsCheckTest, DefinedKeywordsAreReportedOnlyWhenNeverMentioned)
{
    homkit::ReadRows<HOMKeywordData>(R"(Keywords = { { Name = "ghost" }, { Name = "idle" }, { Name = "lit" } })");
    ReadRoomsAndActions({"attic"}, R"(
        { Name = "attic", Action = "TEST_KEYWORD", Var1 = "ghost" },
        { Name = "attic", Action = "SET_KEYWORD", Var1 = "lit" },)");
    hom::HOMKeywordsCheck check;
    // "ghost" is tested but never set, and "idle" is in no action. "lit" is set and never tested,
    // which is enough to count as mentioned.
    EXPECT_EQ(Of(check), (Findings{{"ghost", "Unused keyword being tested"},
                                   {"idle", "Keyword exists in data but never mentioned"}}));
    testkit::LogCapture log;
    // The count is that of the findings: the report writes three lines, as a heading comes first.
    EXPECT_EQ(check.ReportErrors(true), 2);
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (std::vector<std::string>{"Keyword errors were detected !!", "ghost :: Unused keyword being tested",
                                        "idle :: Keyword exists in data but never mentioned"}));
    log.Clear();
    // The first report emptied the list, so the second returns 0 and leaves out even the heading.
    EXPECT_EQ(check.ReportErrors(true), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(KeywordsCheckTest, TheTablesKeywordFieldsSetAndTest)
{
    // The room's enter keyword, the item's keywords and a checkpoint's
    // actions set; the minigame's completed keyword sets and its completion
    // keyword tests.
    homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "hall", File = "hall.lua", EnterKeyword = "in_hall" } })");
    // One list tests five keywords, each of which needs a setter in some other table. All are
    // asked for at level 1.
    homkit::ReadRows<hom::ActionData>(R"(Actions = {
        { Name = "check", Action = "TEST_KEYWORD", Var1 = "in_hall&lamp_on&puzzle_won&box_open&milestone" } })");
    // The checkpoint's action is written inline, as a name with its argument in brackets, and not
    // as the name of a list.
    homkit::ReadRows<checkpoint::CheckpointData>(R"(Checkpoints = {
        { Name = "c_box", Group = "chapter", Events = "keyword[in_hall]", Actions = "SET_KEYWORD[milestone]" } })");
    // The room has no OnEnter in this case, so the item's OnPickup is what names the list.
    homkit::ReadRows<hom::ItemData>(R"(Items = { { Name = "lamp", Keyword_Visible = "lamp_on", OnPickup = "check" } })");
    homkit::ReadRows<hom::MinigameData>(R"(Minigames = {
        { Name = "box", Type = "hog", CompletedKeyword = "puzzle_won", CompletionKeyword = "box_open" } })");
    const hom::HOMKeywordsCheck check;
    // Four of the five have a setter. For box_open the minigame's field is one more test and not a
    // setter, and two tests of one keyword still make a single finding.
    EXPECT_EQ(Of(check), (Findings{{"box_open", "Unused keyword being tested"}}));
}

} // namespace
