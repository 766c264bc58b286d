// One-row action texts, action sets built from rows, unknown kinds,
// registration and row copies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "hom/actions/core/hom_action_registry.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/support/log_capture.h"

namespace {

using actionkit::Kit;

// Checks how the action factory turns a name or a one-row text into actions. A name that the kit's
// row table knows gives one action per usable row; other text is parsed as a key with bracketed
// arguments. Each test that uses the factory sets up a Kit first, since it registers the test
// kinds and the row table and withdraws both when it goes. Actions and copied rows come back as
// raw pointers that the test deletes itself.
void DeleteAll(std::vector<hom::HOMAction*>& actions)
{
    for (hom::HOMAction* action : actions)
        delete action;
    actions.clear();
}

TEST(ActionFactoryTest, ParseActionTextSplitsKeyItemAndArguments)
{
    // The first argument becomes the item when it is "$" plus a name, and the rest move up:
    // "$lamp|2" gives item lamp and Var1 "2", while a lone "$" stays as Var1. Blanks are trimmed,
    // an empty argument keeps its place, and a fourth is dropped. Inner brackets don't group, so
    // "[n|m]" splits at its bar. Without a key before a closed bracket pair, the whole text is the
    // key.
    const struct {
        const char* text;
        hom::ActionInfo row;
    } cases[] = {
        {"HIDE_ITEM[$lamp|2]", {"", "HIDE_ITEM", "lamp", -1.0f, "2", "", ""}},
        {"SET_KEYWORD[ a | | b ]", {"", "SET_KEYWORD", "", -1.0f, "a", "", "b"}},
        {"GO_ROOM[hall|]", {"", "GO_ROOM", "", -1.0f, "hall", "", ""}},
        {"A[$|x]", {"", "A", "", -1.0f, "$", "x", ""}},
        {"A[1|2|3|4]", {"", "A", "", -1.0f, "1", "2", "3"}},
        {"A[$it|[n|m]]", {"", "A", "it", -1.0f, "[n", "m]", ""}},
        {"[x]", {"", "[x]", "", -1.0f, "", "", ""}},
        {"GO_ROOM]", {"", "GO_ROOM]", "", -1.0f, "", "", ""}},
        {"B]x[", {"", "B]x[", "", -1.0f, "", "", ""}},
        {"PLAIN", {"", "PLAIN", "", -1.0f, "", "", ""}},
    };
    for (const auto& c : cases) {
        // The parsed row is on the heap and belongs to the caller.
        std::unique_ptr<hom::ActionInfo> row(hom::HOMActionFactory::ParseActionText(c.text));
        // A parsed text has no set name and no delay, so these two are compared with constants
        // instead of the case's row.
        EXPECT_EQ(row->Name, "") << c.text;
        EXPECT_EQ(row->Action, c.row.Action) << c.text;
        EXPECT_EQ(row->ItemID, c.row.ItemID) << c.text;
        EXPECT_EQ(row->Var1, c.row.Var1) << c.text;
        EXPECT_EQ(row->Var2, c.row.Var2) << c.text;
        EXPECT_EQ(row->Var3, c.row.Var3) << c.text;
        EXPECT_FLOAT_EQ(row->Delay, -1.0f) << c.text;
    }
}

TEST(ActionFactoryTest, ActionTextMakesOneActionThatOwnsItsRow)
{
    Kit kit;
    testkit::LogCapture log;
    std::vector<hom::HOMAction*> made =
        hom::HOMActionFactory::Get().CreateActionSet("timed[$lamp|2]", nullptr, nullptr);
    ASSERT_EQ(made.size(), 1u);
    hom::HOMAction* action = made[0];
    EXPECT_EQ(action->type, "TIMED") << "the key as registered";
    EXPECT_EQ(action->name, "timed[$lamp|2]");
    // The hash matches the upper-case spelling, though the name keeps the case as written.
    EXPECT_EQ(action->nameHash, num::HashString("TIMED[$LAMP|2]", true));
    EXPECT_TRUE(action->ownsRow);
    EXPECT_EQ(action->row->Var1, "2");
    EXPECT_EQ(action->item, nullptr) << "no room holds the item";
    // A missing item is reported as bad data, yet the action is still made, with a null item.
    EXPECT_EQ(log.Count(" could not find ItemID lamp", util::MSG_BADDATA), 1) << log.All();
    EXPECT_FALSE(action->started) << "the factory starts nothing";
    DeleteAll(made);
}

TEST(ActionFactoryTest, ASetWithAnUnknownKindGivesTheOtherActionsAndOneLine)
{
    Kit kit;
    kit.rows.Add({"open", "TIMED", "", 2.0f, "a", "", ""});
    kit.rows.Add({"open", "NOT_A_KIND", "", -1.0f, "", "", ""});
    kit.rows.Add({"open", "instant", "", 0.0f, "", "", "c"});
    kit.rows.Add({"open", "none", "", -1.0f, "", "", ""});
    kit.rows.Add({"open", "NIL", "", -1.0f, "", "", ""});
    testkit::LogCapture log;
    std::vector<hom::HOMAction*> made = hom::HOMActionFactory::Get().CreateActionSet("open", nullptr, nullptr);
    // Five rows give two actions: "none" and "NIL" are passed over silently, and NOT_A_KIND is
    // skipped with a log line.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(log.Count("Unrecognized action type"), 1) << log.All();
    EXPECT_TRUE(log.Contains("Unrecognized action type 'NOT_A_KIND' !!", util::MSG_BADDATA));
    EXPECT_EQ(made[0]->type, "TIMED");
    EXPECT_FALSE(made[0]->ownsRow) << "table rows stay with the table";
    EXPECT_FLOAT_EQ(made[0]->delayTimer.remaining, 2.0f);
    EXPECT_FLOAT_EQ(made[0]->delayTimer.duration, 2.0f);
    EXPECT_EQ(made[1]->type, "INSTANT");
    EXPECT_LT(made[1]->delayTimer.remaining, 0.0f) << "a delay of 0 is no delay";
    EXPECT_EQ(made[1]->row->Var3, "c");
    // The actions point at rows that the kit's table deletes, so they go while the kit still
    // lives.
    DeleteAll(made);
}

TEST(ActionFactoryTest, AnUnknownActionTextIsReportedAndMakesNothing)
{
    Kit kit;
    testkit::LogCapture log;
    for (const char* text : {"[x]", "GO_ROOM]"}) {
        EXPECT_TRUE(hom::HOMActionFactory::Get().CreateActionSet(text, nullptr, nullptr).empty());
        EXPECT_TRUE(log.Contains(std::string("Unrecognized action type '") + text + "' !!")) << log.All();
    }
    // Beyond the empty results, the registry must hold no live action either.
    EXPECT_TRUE(hom::HOMActionRegistry::Get().Live().empty());
}

TEST(ActionFactoryTest, RegisteringAnExistingKeyKeepsTheFirstUnlessReplaced)
{
    Kit kit;
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    const hom::HOMActionFactory::Entry* first = factory.Find("TIMED");
    ASSERT_NE(first, nullptr);
    // Keys ignore case, so "timed" meets the existing TIMED entry and gets that entry back
    // unchanged.
    EXPECT_EQ(factory.RegisterAction("timed", &actionkit::Make<actionkit::InstantAction>, false), first);
    EXPECT_EQ(factory.Find("TIMED")->callback, &actionkit::Make<actionkit::TimedAction>);
    factory.RegisterAction("TIMED", &actionkit::Make<actionkit::InstantAction>, true);
    EXPECT_EQ(factory.Find("timed")->callback, &actionkit::Make<actionkit::InstantAction>);
}

TEST(ActionFactoryTest, CopyActionRowsCopiesASetOrParsesTheText)
{
    Kit kit;
    kit.rows.Add({"pair", "TIMED", "door", 1.0f, "a", "b", "c"});
    kit.rows.Add({"pair", "INSTANT", "", -1.0f, "", "", ""});
    std::vector<hom::ActionInfo*> rows;
    EXPECT_EQ(hom::HOMActionFactory::Get().CopyActionRows("pair", rows), 2);
    // No set has this name, so the text is parsed; its row is appended after the two already
    // there, and the result counts just this call's rows.
    EXPECT_EQ(hom::HOMActionFactory::Get().CopyActionRows("SHOW_ITEM[$key]", rows), 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Name, "pair");
    EXPECT_EQ(rows[0]->ItemID, "door");
    EXPECT_FLOAT_EQ(rows[0]->Delay, 1.0f);
    EXPECT_EQ(rows[0]->Var3, "c");
    EXPECT_NE(rows[0], kit.rows.FindSet("pair")->at(0)) << "a copy, not the table's row";
    EXPECT_EQ(rows[2]->Action, "SHOW_ITEM");
    EXPECT_EQ(rows[2]->ItemID, "key");
    // The copies are the caller's to delete, and the table deletes its own rows, so a shared
    // pointer here would be freed twice.
    for (hom::ActionInfo* row : rows)
        delete row;
}

} // namespace
