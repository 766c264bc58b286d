// Logic expressions as the program evaluates them: every logic function of
// the table on a small scene (a player with keywords and coins, a room with
// items in states and volumes, chapters, goals, checkpoints, and the later
// subsystems' answers scripted), the reading of the language (left to
// right, '^' as or, '=' for equality, braces holding operators), the two
// log lines of an unknown function and of bad data, no room, the table's
// replacement rules, and COMPLEX_LOGIC running one of its two sets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "tests/hom/actions/logic/logic_kit.h"

namespace {

using hom::HOMActionComplexLogic;
using logickit::Lines;

struct Case {
    const char* expression;
    bool holds;
};

class ComplexLogicTest : public logickit::LogicTest {
protected:
    static bool Holds(const std::string& expression, hom::HOMRoom* room)
    {
        return HOMActionComplexLogic::Evaluate(expression, room);
    }

    // The log is cleared per expression, so a stray line counts against the expression that wrote
    // it, and Logged() without a level looks at all levels. An expression that should log
    // something therefore can't be listed here.
    void Check(const std::vector<Case>& cases, hom::HOMRoom* where)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.expression);
            log.Clear();
            EXPECT_EQ(Holds(c.expression, where), c.holds);
            EXPECT_EQ(Logged(), Lines{}) << "a valid expression logs nothing";
        }
    }
};

TEST_F(ComplexLogicTest, EachFunctionReadsItsPartOfTheGame)
{
    Keywords("met_guard[2], other[2], map_seen");
    Hold("coin", 2);
    Hold("key", 1);
    // Runs after map_seen is set, the keyword that find_map includes, so that the goal has started
    // when goalstart and goalsetstart ask. Its excluded keyword map_found stays unset, and
    // goaldone and goalsetdone expect false.
    hom::HOMGoalManager::Get()->Update();
    hom::HOMCheckpointManager::Get().CompleteByName("cp_enter", true);

    const hom::ItemStateInfo correctRow = [] {
        hom::ItemStateInfo row;
        row.name = "dial_set";
        row.isCorrect = true;
        return row;
    }();
    const hom::ItemStateInfo plainRow;
    // A rotation of 5 tells two readings of a pair apart: in rotation{dial[350:10]} it lies on the
    // way from 350 through 0 to 10, whereas a tolerance of 10 around 350 would end at 0 and miss
    // it. TEST_ROTATION takes its pair the other way, as an angle and a tolerance.
    AddItem("dial")->rotation = 5.0f;
    GiveState(room.items.back(), &correctRow);
    GiveState(AddItem("lid"), &plainRow);
    AddItem("lamp");
    AddItem("ghost");
    // The pairs count from 1 but IsInVolume gets an index from 0: volume{lid[2]} asks with index 1
    // and finds lid:2, while volume{lid[1]} looks for lid:1 and fails.
    volumes.inside = {"lid:2"};
    // The lamp gets no state row here; correct[lamp] is expected to hold through this answer,
    // while correct[dial] and correct[lid] follow isCorrect in their rows.
    links.foundInMinigame = "lamp";
    links.tutorialStep = "intro";
    links.minigame = "chest_lock";
    links.popups = {"hint_popup"};
    ui::UIWidget* panel = ui::UIManager::Get().CreateWidget("test_panel");

    // The expected numbers come from the scene: two coins against a MaxQuantity of 3 make =max and
    // >2 false, ch2 is the second chapter, and popup=1 compares with the number of scripted
    // popups. The coin belongs to gold through its MetaData, while keys is neither its Group nor
    // its MetaData.
    const std::vector<Case> cases = {
        // The functions in the order of the table.
        {"keyword[met_guard]=2", true},
        {"keyword[met_guard]>=other", true},
        {"keylogic{nobody | met_guard}", true},
        {"inventory{coin}=2", true},
        {"inventory{coin}=max", false},
        {"found[key]", true},
        {"!version[never_set_tag]", true},
        {"achievement[medal]", false},
        {"tutorial[intro]", true},
        {"exist[dial]", true},
        {"visible[ghost]", false},
        {"correct[lamp]", true},
        {"volume{lid[2]}", true},
        {"rotation{dial[350:10]}", true},
        {"chapter[ch2]=2", true},
        {"goalstart[find_map]", true},
        {"goaldone[find_map]", false},
        {"goalsetstart[search]", true},
        {"goalsetdone[search]", false},
        {"globalhint!=second", true},
        {"minigame[chest_lock]", true},
        {"room[study]", true},
        {"popup[hint_popup]", true},
        {"widget[test_panel]", true},
        {"checkpoint_status[cp_enter]", true},
        {"checkpoint_ready[cp_open]", false},
        {"gamestate[game]", false},
        {"itemgroup[coin:gold]", true},
        {"isequal{a:A}", true},
        {"contains{Hello:ELL}", true},
        // Second looks at some of them.
        {"inventory{coin}", true},
        {"inventory{coin}>2", false},
        {"version[never_set_tag]", false},
        {"tutorial", true},
        {"tutorial[outro]", false},
        {"exist[nothing]", false},
        {"visible[dial]", true},
        {"correct[dial]", true},
        {"correct[lid]", false},
        {"volume{lid[1]}", false},
        {"volume[lid]", true},
        {"rotation{dial[90:90]}", false},
        {"chapter=1", true},
        {"chapter[nowhere]", false},
        {"globalhint", false},
        {"minigame", true},
        {"minigame[other]", false},
        {"room[hall]", false},
        {"popup=1", true},
        {"popup[other]", false},
        {"widget[no_panel]", false},
        {"widget", false},
        {"checkpoint_ready[cp_mile]", true},
        {"checkpoint_status", false},
        {"itemgroup[coin:keys]", false},
        {"itemgroup{coin}", false},
        {"isequal{a:b}", false},
        {"contains{Hello:}", false},
    };
    Check(cases, &room);

    links.tutorialStep.clear();
    links.minigame.clear();
    links.popups.clear();
    panel->SetVisible(false);
    // Bare names turn false once their script is empty, but popup=0 holds because the count itself
    // is compared. The panel still exists at this point; being hidden is enough for widget to
    // answer false.
    Check({{"tutorial", false}, {"minigame", false}, {"popup=0", true}, {"widget[test_panel]", false}}, &room);
    ui::UIManager::Get().RemovePanel(panel, true);
}

TEST_F(ComplexLogicTest, TheLanguageReadsLeftToRightWithItsOwnOperators)
{
    Keywords("a, c, level[2], top[3]");
    Hold("coin", 3);
    // The first case shows the reading order: (a | b) & nothing is true & false, so false, while &
    // before | would give a | (b & nothing), so true. In keyword[nothing]==2 both sides are unset
    // names worth 0, and 0 = 0 holds; keyword[level]==2 compares 2 with 0 and fails.
    const std::vector<Case> cases = {
        // a true, b false, c true: no precedence.
        {"keyword[a] | keyword[b] & keyword[nothing]", false},
        {"keyword[b] & keyword[a] | keyword[c]", true},
        {"keyword[c] & (keyword[b] | keyword[a])", true},
        {"keyword[b] ^ keyword[a]", true},
        {"KEYWORD[a]", true},
        {"!keyword[b]", true},
        // '=' compares; "==" leaves "=2" as a keyword name that is not set.
        {"keyword[level]=2", true},
        {"keyword[level]==2", false},
        {"keyword[nothing]==2", true},
        {"keyword[level]>=top", false},
        {"keyword[top]>=3", true},
        {"keyword[level]<3", true},
        {"keyword[level]!=2", false},
        // Braces hold operators and brackets.
        {"keylogic{a|b}", true},
        {"keylogic{b|nothing}", false},
        {"inventory{coin}=max", true},
    };
    Check(cases, &room);
}

TEST_F(ComplexLogicTest, AnUnknownFunctionAndBadDataAreEachLoggedTwice)
{
    AddItem("dial");
    struct Bad {
        const char* expression;
        Lines logged;
    };
    // An unknown function or unreadable data adds its own line before the syntax error, while
    // unbalanced parentheses give the syntax error alone. The answer stays false even under '!',
    // so negating a broken expression does not make it true. An empty expression is false as well
    // but logs nothing.
    const Bad cases[] = {
        {"keyword[a] | sparkle[lamp]",
         {"Unknown logic type 'sparkle' !!", "Syntax error in expression: keyword[a] | sparkle[lamp]"}},
        {"rotation{dial}",
         {"Bad data from expression: rotation{dial}", "Syntax error in expression: rotation{dial}"}},
        {"!rotation{dial[90]}",
         {"Bad data from expression: !rotation{dial[90]}", "Syntax error in expression: !rotation{dial[90]}"}},
        {"room[study] )", {"Syntax error in expression: room[study] )"}},
        {"keyword[a] & (room[study]", {"Syntax error in expression: keyword[a] & (room[study]"}},
        {"", {}},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.expression);
        log.Clear();
        EXPECT_FALSE(Holds(c.expression, &room));
        EXPECT_EQ(Logged(util::MSG_BADDATA), c.logged);
        EXPECT_EQ(Logged().size(), c.logged.size());
    }
}

TEST_F(ComplexLogicTest, WithoutARoomTheRoomFunctionsAnswerNothing)
{
    AddItem("dial");
    // Without a room these functions answer 0, which '!' turns into true. The last case is bad
    // data when there is a room, yet Check demands an empty log here, so the missing room has to
    // be noticed before the argument is judged.
    Check({{"room[study]", false},
           {"!room[study]", true},
           {"exist[dial]", false},
           {"visible[dial]", false},
           {"rotation{dial[350:10]}", false},
           {"rotation{dial}", false}},
          nullptr);
}

namespace probe {
int32_t Plain(const std::string& argument) { return argument == "yes" ? 1 : 0; }
int32_t InRoom(const std::string&, hom::HOMRoom* room) { return room ? 7 : 3; }
// Converts the right side of a comparison. Doubling it makes visible that this function was used
// and not the default reading; std::stoi throws on text without a number, so the probes compare
// with digits.
int32_t Doubled(const std::string& value, const std::string&) { return 2 * std::stoi(value); }
} // namespace probe

TEST_F(ComplexLogicTest, AddingAFunctionReplacesOneFormAndKeepsTheOther)
{
    hom::HOMActionComplexLogicManager& table = hom::HOMActionComplexLogicManager::Get();
    const uint32_t functions = table.Count();
    // The same 28 functions fill the first block of cases in EachFunctionReadsItsPartOfTheGame, so
    // a function added to the table changes this number and needs a case there.
    EXPECT_EQ(functions, 28u);

    table.AddFunction("probe", &probe::Plain, nullptr);
    table.AddRoomFunction("PROBE", &probe::InRoom, &probe::Doubled);
    // With a room the room form gives 7 and the right side is doubled: 7=14 and 7=6 fail, 7>6
    // holds, 7=2 fails. Without a room the plain form answers 1 for yes and 0 for no. PROBE
    // reached the same entry, so names ignore case.
    Check({{"probe=7", false}, {"probe=3", false}, {"probe>3", true}, {"probe[yes]=1", false}}, &room);
    Check({{"probe[yes]", true}, {"probe[no]", false}}, nullptr);

    // Without the plain form the room form answers without a room too.
    table.AddFunction("probe", nullptr, nullptr);
    // InRoom gets the null room and gives 3. The right side is not doubled this time, or 3=6 would
    // fail.
    Check({{"probe=3", true}}, nullptr);
    // Removing the last form drops the entry, which also leaves the shared table as later tests
    // expect it.
    table.AddRoomFunction("probe", nullptr, nullptr);
    EXPECT_EQ(table.Find("probe"), nullptr) << "neither form left";
    EXPECT_EQ(table.Count(), functions);
}

TEST_F(ComplexLogicTest, ComplexLogicRunsTheSetOfItsOutcome)
{
    Keywords("lit");
    hom::HOMItem* lamp = AddItem("lamp");
    Row("on_true", "MARK", "", "true");
    Row("on_false", "MARK", "", "false");
    Row("when_lit", "COMPLEX_LOGIC", "", "keyword[lit] & exist[lamp]", "on_true", "on_false");
    Row("when_dark", "COMPLEX_LOGIC", "", "!keyword[lit]", "on_true", "on_false");
    // The expression is true and there is no set for true: a valid row that runs nothing and logs
    // nothing.
    Row("only_false", "COMPLEX_LOGIC", "", "keyword[lit]", "", "on_false");
    Row("lamp_check", "COMPLEX_LOGIC", "lamp", "visible[lamp]", "on_true");
    Row("no_expression", "COMPLEX_LOGIC", "", "", "on_true");
    Row("no_sets", "COMPLEX_LOGIC", "", "keyword[lit]");
    hom::RegisterComplexLogicActionKind();

    for (const char* set : {"when_lit", "when_dark", "only_false", "no_expression", "no_sets"})
        Run(set);
    lamp->RunAction("lamp_check");
    // The marks come from when_lit, when_dark and lamp_check. The part after the colon shows that
    // a set chosen by an item's action runs on that item, not just in its room.
    EXPECT_EQ(Marks(), (Lines{"true@study", "false@study", "true@study:lamp"}));
    EXPECT_EQ(Logged(util::MSG_BADDATA), (Lines{"no_expression Complex logic must have VAR1 set!!",
                                                "no_sets Complex logic must have at least VAR2 or VAR3 set!!"}));

    // With neither item nor room the outcome has nowhere to run.
    log.Clear();
    // The expression needs no room and still evaluates to FALSE, since lit is set; the message is
    // about having no place to run on_false.
    hom::ActionList list;
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("when_dark", nullptr, nullptr))
        list.Place(action, false);
    EXPECT_EQ(Marks(), Lines{});
    EXPECT_EQ(Logged(util::MSG_BADDATA),
              (Lines{"when_dark Complex logic result is FALSE, but no valid item or room for action!!"}));
}

} // namespace
