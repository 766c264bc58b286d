// Action groups, triggers with their lookups by item and room, effect
// parameters and sequences.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/tables/action_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Names are compared without regard to case, so "a" and "A" share a group. The group takes the
// first row's spelling, while each row keeps its own. The bare string and the row without a name
// are skipped.
TEST(ActionTablesTest, RowsOfOneNameFormOneGroup)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionData::kFile, R"(
Actions = {
  { Name = "a", Action = "show", ItemID = "key", Var1 = "1", Delay = 0.5 },
  "between",
  { Name = "A", Action = "hide", Var2 = 7, Var3 = "x" },
  { Action = "lost" },
  { Name = "b", Action = "none", Delay = "2" },
})");
    testkit::LogCapture log;
    // The constructor reads the file, so the rows must be in the script source, and the log
    // capture running, before this line.
    hom::ActionData actions;
    // Unlike in the trigger and effect tables, a repeated name here extends its group and is no
    // duplicate.
    EXPECT_EQ(log.Count("Duplicate"), 0);
    const hom::ActionGroup* a = actions.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name, "a");
    ASSERT_EQ(a->rows.size(), 2u);
    EXPECT_EQ(a->rows[0]->Action, "show");
    EXPECT_EQ(a->rows[0]->ItemID, "key");
    EXPECT_FLOAT_EQ(a->rows[0]->Delay, 0.5f);
    EXPECT_EQ(a->rows[1]->Name, "A");
    EXPECT_EQ(a->rows[1]->Var2, "") << "a number is no string";
    EXPECT_EQ(a->rows[1]->Var3, "x");
    // A row that gives no Delay gets -1, which keeps it apart from an explicit delay of 0.
    EXPECT_FLOAT_EQ(a->rows[1]->Delay, -1.0f);
    ASSERT_NE(actions.Find("b"), nullptr);
    EXPECT_FLOAT_EQ(actions.Find("b")->rows[0]->Delay, -1.0f) << "a string is no delay";
    // Counts groups, not rows: three rows were kept, in the groups a and b.
    EXPECT_EQ(actions.Records().Count(), 2u);
}

TEST(ActionTablesTest, TheActionFactoryTakesItsSetsFromTheTable)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionData::kFile, R"(
Actions = {
  { Name = "open", Action = "show", ItemID = "key" },
  { Name = "OPEN", Action = "hide" },
  { Name = "other", Action = "none" },
})");
    hom::ActionData actions;
    const hom::ActionTableRows rows(&actions);
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    // The factory is shared by the process and now points at a local object. The reset at the end
    // of the test must stay, or later tests would reach a destroyed row source.
    factory.SetRowSource(&rows);
    std::vector<hom::ActionInfo*> copied;
    // "Open" matches both "open" and "OPEN", so two rows are copied, in file order.
    EXPECT_EQ(factory.CopyActionRows("Open", copied), 2);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]->Action, "show");
    EXPECT_EQ(copied[1]->Action, "hide");
    EXPECT_EQ(rows.FindSet("missing"), nullptr);
    // The copies belong to the caller, who has to delete them.
    for (hom::ActionInfo* row : copied)
        delete row;
    factory.SetRowSource(nullptr);
}

TEST(ActionTablesTest, TriggersKeepFileOrderAndAreFoundByItemAndRoom)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionTriggerData::kFile, R"(
ActionTriggers = {
  { Name = "t1", Action = "g1", Item = "x", Room = "hall", PostLoadAction = 1 },
  { Name = "t2", Action = "g2", ItemHidden = "X", WaitForPopups = true },
  { Name = "t3", Item = "x" },
  { Name = "t4", Action = "g4", Item = "x", ItemHidden = "x", Room = "HALL" },
  { Name = "T1", Action = "again" },
  { Action = "nameless" },
})");
    testkit::LogCapture log;
    hom::ActionTriggerData triggers;
    // For triggers the first row of a name wins. T1 is reported and dropped, so t1 keeps the
    // action g1.
    EXPECT_EQ(log.Count("Duplicate named set entry: T1"), 1);
    EXPECT_EQ(log.Count("Duplicate"), 1) << "a trigger without action is dropped silently";
    // t1, t2 and t4 remain: t3 has no action, T1 is a repeat and the last row has no name.
    ASSERT_EQ(triggers.InOrder().size(), 3u);
    EXPECT_EQ(triggers.Find("t3"), nullptr);
    EXPECT_EQ(triggers.Find("T1")->Action, "g1");
    // The number 1 in the file counts as true, and a flag that is not given is false.
    EXPECT_TRUE(triggers.Find("t1")->PostLoadAction);
    EXPECT_FALSE(triggers.Find("t1")->WaitForRoom);
    EXPECT_TRUE(triggers.Find("t2")->WaitForPopups);

    // Starts with one null entry to show that the lookup does not clear the list. The triggers
    // found therefore begin at index 1.
    std::vector<hom::ActionTriggerInfo*> found{nullptr};
    // An item matches by Item or by ItemHidden, in either case: t1 by the first, t2 by the second
    // as "X", and t4 by both.
    EXPECT_EQ(triggers.FindByItem("x", found), 3);
    ASSERT_EQ(found.size(), 4u) << "appends to what the list holds";
    EXPECT_EQ(found[1]->Name, "t1");
    EXPECT_EQ(found[2]->Name, "t2");
    EXPECT_EQ(found[3]->Name, "t4") << "a trigger with both keys set is found once";
    found.clear();
    // "Hall" finds t1 with "hall" and t4 with "HALL". The search for the cellar then adds nothing,
    // so the list stays at two.
    EXPECT_EQ(triggers.FindByRoom("Hall", found), 2);
    EXPECT_EQ(triggers.FindByRoom("cellar", found), 0);
    EXPECT_EQ(found.size(), 2u);
}

TEST(ActionTablesTest, EffectDefaultsAndDuplicates)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionEffectData::kFile, R"(
ActionEffects = {
  { Name = "plain" },
  { Name = "full", Magnitude = 0.2, Duration = 3, DampingFactor = 0.5, CycleCount = 4, IsLinear = true,
    NonZeroSum = 1, ReverseDamping = true, TriggerCorrect = true, TriggerWrong = 2 },
  { Name = "typed", Magnitude = "big", CycleCount = "many", IsLinear = "yes" },
  { Name = "PLAIN", Magnitude = 9 },
  { Magnitude = 9 },
})");
    testkit::LogCapture log;
    hom::ActionEffectData effects;
    EXPECT_EQ(log.Count("Duplicate named set entry: PLAIN"), 1);
    // plain, full and typed are kept. The repeated PLAIN and the row without a name are not.
    EXPECT_EQ(effects.Records().Count(), 3u);
    // Both rows must show the defaults, for different reasons: plain gives no values, and typed
    // gives strings where numbers or flags belong. The 0.01 for plain also proves that the later
    // PLAIN with 9 changed nothing.
    for (const char* name : {"plain", "typed"}) {
        const hom::ActionEffectInfo* e = effects.Find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_FLOAT_EQ(e->Magnitude, 0.01f) << name;
        EXPECT_FLOAT_EQ(e->Duration, 1.0f) << name;
        EXPECT_FLOAT_EQ(e->DampingFactor, 0.0f) << name;
        EXPECT_EQ(e->CycleCount, 1) << name;
        EXPECT_FALSE(e->IsLinear || e->NonZeroSum || e->ReverseDamping || e->TriggerCorrect || e->TriggerWrong)
            << name;
    }
    const hom::ActionEffectInfo* full = effects.Find("full");
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->Magnitude, 0.2f);
    EXPECT_EQ(full->CycleCount, 4);
    // NonZeroSum is 1 and TriggerWrong is 2 in the file, so a flag accepts nonzero numbers as well
    // as true.
    EXPECT_TRUE(full->IsLinear && full->NonZeroSum && full->ReverseDamping && full->TriggerCorrect &&
                full->TriggerWrong);
}

TEST(ActionTablesTest, SequenceStepsInFileOrder)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionSequenceData::kFile, R"(
ActionSequence = {
  { Name = "intro", Action = "g1", Delay = 1.5, WaitForItem = "a, b;;c|" },
  { Name = "empty" },
  { Name = "INTRO", Action = "g2", Instant = true, Repeat = 1, IsPassive = true },
  { Action = "lost" },
})");
    testkit::LogCapture log;
    hom::ActionSequenceData sequences;
    // As with actions, a repeated name adds a step to its sequence, so INTRO is no duplicate of
    // intro.
    EXPECT_EQ(log.Count("Duplicate"), 0);
    const hom::ActionSequenceSet* intro = sequences.Find("intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->steps.size(), 2u);
    EXPECT_EQ(intro->steps[0].Action, "g1");
    EXPECT_FLOAT_EQ(intro->steps[0].Delay, 1.5f);
    // "a, b;;c|" is split at the comma, the semicolons and the bar. The space before b is gone,
    // and the empty pieces between the semicolons and after the bar are dropped.
    EXPECT_EQ(intro->steps[0].WaitForItem, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(intro->steps[0].Instant);
    EXPECT_TRUE(intro->steps[1].Instant && intro->steps[1].Repeat && intro->steps[1].IsPassive);
    // A step without a Delay gets 0, not the -1 that a row of the action table gets.
    EXPECT_FLOAT_EQ(intro->steps[1].Delay, 0.0f);
    const hom::ActionSequenceSet* empty = sequences.Find("empty");
    ASSERT_NE(empty, nullptr) << "a name without action still makes its sequence";
    EXPECT_TRUE(empty->steps.empty());
}

} // namespace
