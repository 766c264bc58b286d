// Hint texts chosen by keywords and rooms, global hints in file order, hint
// actions with their conditions, and help topics.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/keyword_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using Names = std::vector<std::string>;

// A save store's keyword test, installed as the store installs its own:
// the expressions in `held` hold; every question is recorded.
struct StoreKeywords {
    // The address of a member declared further down may be passed here, because members are
    // initialised before the constructor body runs.
    StoreKeywords() { hom::SetKeywordTest(&test); }
    // The installed pointer leads into this object, so it has to be taken back before the object
    // is gone.
    ~StoreKeywords() { hom::SetKeywordTest(nullptr); }

    std::set<std::string> held;
    Names asked;
    // The lambda holds the address of this object, so a StoreKeywords must stay where it was made:
    // a copy would go on recording into the first one.
    const hom::KeywordTest test = [this](const std::string& expression) {
        asked.push_back(expression);
        // The match is exact, case included.
        return held.count(expression) != 0;
    };
};

// Four rows, two records: "DOOR" repeats "door" and the last row has no name. "gap" leaves
// Keyword1 out and writes Room1 as an empty string, with filled slots behind both.
const char* const kHints = R"(
Hints = {
  { Name = "door", DefaultDesc = "HINT_DOOR", ActiveHint = "HINT_DOOR_NOW",
    Keyword1 = "k1", Desc1 = "D1", Keyword2 = "k2", Desc2 = "D2", Keyword3 = "k3", Desc3 = "D3",
    Room1 = "hall", RoomDesc1 = "R1", Room2 = "Cellar", RoomDesc2 = "R2", Room3 = "cellar", RoomDesc3 = "R3" },
  { Name = "gap", DefaultDesc = "HINT_GAP", Keyword2 = "k2", Desc2 = "never", Room1 = "", Room2 = "hall" },
  { Name = "DOOR", DefaultDesc = "again" },
  { DefaultDesc = "nameless" },
})";

TEST(HintTablesTest, HintSlotsStopAtTheFirstEmptyKey)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HintData::kFile, kHints);
    testkit::LogCapture log;
    hom::HintData hints;
    EXPECT_EQ(log.Count("Duplicate named set entry: DOOR", util::MSG_BADDATA), 1);
    EXPECT_EQ(hints.Records().Count(), 2u);
    const hom::HintInfo* door = hints.Find("door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->keywordCount, 3);
    EXPECT_EQ(door->roomCount, 3);
    // The slots count from 1 in the file and from 0 in the record, so Keyword3 is Keyword[2].
    EXPECT_EQ(door->Keyword[2], "k3");
    EXPECT_EQ(door->RoomDesc[1], "R2");
    const hom::HintInfo* gap = hints.Find("gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->keywordCount, 0);
    EXPECT_EQ(gap->Keyword[1], "") << "Keyword2 is never read after an empty Keyword1";
    // A Room1 written as "" ends the slots just as a missing key does, so "hall" in Room2 does not
    // count.
    EXPECT_EQ(gap->roomCount, 0);
}

TEST(HintTablesTest, TheTextOfANameFollowsHintRequestKeywordsAndRoom)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HintData::kFile, kHints);
    const hom::HintData hints;

    // Without a save store no keyword slot holds.
    EXPECT_EQ(hints.GetHintText("door", "CELLAR", false), "R3") << "the highest room slot of the room";
    EXPECT_EQ(hints.GetHintText("door", "hall", false), "R1");
    // No room slot names the attic, so the text falls back to DefaultDesc.
    EXPECT_EQ(hints.GetHintText("door", "attic", false), "HINT_DOOR");
    EXPECT_EQ(hints.GetHintText("door", "attic", true), "HINT_DOOR_NOW");
    EXPECT_EQ(hints.GetHintText("gap", "hall", false), "HINT_GAP");
    // A name without a record comes back as it was passed, not as an empty text.
    EXPECT_EQ(hints.GetHintText("TIP_UNKNOWN", "hall", false), "TIP_UNKNOWN");

    // From here to the end of the test a keyword test is installed; the checks above depend on
    // there being none.
    StoreKeywords store;
    store.held = {"k1", "k3"};
    EXPECT_EQ(hints.GetHintText("door", "hall", false), "D3");
    EXPECT_EQ(store.asked, (Names{"k3"})) << "slots are asked from the highest down";
    store.held = {"k1"};
    // The record of questions only grows, so it is emptied to keep the earlier "k3" out of the
    // next comparison.
    store.asked.clear();
    EXPECT_EQ(hints.GetHintText("door", "hall", false), "D1");
    // k3 and k2 do not hold, so the search goes down to k1. Its text D1 wins over R1, although the
    // room "hall" matches too: keywords come before rooms.
    EXPECT_EQ(store.asked, (Names{"k3", "k2", "k1"}));
    EXPECT_EQ(hints.GetHintText("door", "hall", true), "HINT_DOOR_NOW") << "a hint request comes first";
    // With the store still installed but nothing held, the room slots decide again.
    store.held.clear();
    EXPECT_EQ(hints.GetHintText("door", "cellar", false), "R3");
    EXPECT_EQ(hints.GetHintText("gap", "hall", false), "HINT_GAP");
}

TEST(HintTablesTest, GlobalHintsKeepFileOrderAndTheirPositions)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::GlobalHintData::kFile, R"(
GlobalHints = {
  { Hint = "find_key", ActiveHint = "HINT_KEY", Item = "brass_key", Actions = "point_key", Chapter = "chapter1",
    Version = "ce+demo", Condition = "%c:x", IncludeKeywords = "a, b;c|", ExcludeKeywords = "d",
    ActionRooms = "study" },
  { ActiveHint = "dropped" },
  "not a table",
  { Hint = "open_door", Checkpoint = " cp1 | cp2 " },
  { Hint = "FIND_KEY" },
})");
    testkit::LogCapture log;
    hom::GlobalHintData hints;
    EXPECT_EQ(log.Count("Duplicate named set entry: FIND_KEY"), 1);
    // Of five elements two are kept: the one without a Hint, the string and the repeated
    // "FIND_KEY" fall away.
    ASSERT_EQ(hints.Count(), 2);
    const hom::GlobalHintInfo* key = hints.At(0);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Name, "find_key");
    EXPECT_EQ(key->index, 0);
    EXPECT_EQ(key->Item, "brass_key");
    EXPECT_EQ(key->Actions, "point_key");
    EXPECT_EQ(key->Chapter, "chapter1");
    EXPECT_EQ(key->Version, "ce+demo");
    EXPECT_EQ(key->Condition, "%c:x");
    // Comma, semicolon and bar all separate keywords, and the bar at the end adds no empty one.
    EXPECT_EQ(key->IncludeKeywords, (Names{"a", "b", "c"}));
    EXPECT_EQ(key->ExcludeKeywords, (Names{"d"}));
    EXPECT_EQ(key->ActionRooms, (Names{"study"}));
    EXPECT_TRUE(key->Checkpoint.empty());
    const hom::GlobalHintInfo* door = hints.At(1);
    ASSERT_NE(door, nullptr);
    // At counts the kept hints, while index is the place in the file's table from 0: find_key 0,
    // the dropped row 1, the string 2, open_door 3. The two numbers must not be exchanged.
    EXPECT_EQ(door->index, 3) << "dropped and skipped elements still count";
    EXPECT_EQ(door->Checkpoint, (Names{"cp1", "cp2"}));
    EXPECT_EQ(hints.Find("Open_Door"), door);
    // Positions past either end give null, so a caller can step until it gets one.
    EXPECT_EQ(hints.At(2), nullptr);
    EXPECT_EQ(hints.At(-1), nullptr);
    // One hint with checkpoints is enough; find_key has none.
    EXPECT_TRUE(hints.HasCheckpoints());
    EXPECT_EQ(hints.CurrentIndex(), 0);
    hints.SetCurrentIndex(1);
    EXPECT_EQ(hints.CurrentIndex(), 1);
}

// A room item as a hint action row sees it; its room is the map it lives in.
struct Item : hom::HintedItem {
    const std::string& Name() const override { return name; }
    bool HasStateMachine() const override { return machine; }
    std::string StateName() const override { return state; }
    bool StateIsCorrect() const override { return correct; }
    bool InVolume(int32_t n) const override { return volume == n; }
    bool InCorrectVolume() const override { return inCorrectVolume; }
    const hom::HintedItem* FindInRoom(const std::string& other) const override
    {
        // The room pointer is used unchecked and must be set before a row with conditions on other
        // items is asked. The name is compared exactly, and the result points into the map, so it
        // lasts until that entry is erased.
        const auto it = room->find(other);
        return it == room->end() ? nullptr : &it->second;
    }

    std::string name;
    bool machine = true;
    std::string state;
    bool correct = false;
    int32_t volume = 0;
    bool inCorrectVolume = false;
    // Items point back at the map that holds them. This works because std::map does not move its
    // entries when others are added or erased.
    const std::map<std::string, Item>* room = nullptr;
};

// The order of the rows decides which action wins. The last "safe" row has no conditions and
// catches what the rows before it leave.
const char* const kHintActions = R"(
HintActions = {
  { Item = "safe", Actions = "dial_code", Keyword = "code_known", DisableHintFX = true },
  { Item = "SAFE", Actions = "when_open", State = "Open", StateVolume = 2 },
  { Item = "safe", Actions = "when_correct", CorrectState = true, CorrectVolume = 1 },
  { Item = "safe", Actions = "with_others", ItemStates = "lamp[on] | door[open],, ", ItemVolumes = "vase[3]" },
  { Item = "safe", Actions = "plain_lamp", ItemStates = "lamp" },
  { Item = "safe", Actions = "fallback" },
  { Actions = "nameless" },
})";

TEST(HintTablesTest, HintActionRowsReadTheirItemConditions)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HintActionData::kFile, kHintActions);
    hom::HintActionData actions;
    EXPECT_EQ(actions.Records().Count(), 1u) << "a row without an item is dropped";
    // "safe" and "SAFE" are one item, so their rows share a set, which keeps the spelling of the
    // first row.
    const hom::HintActionInfoSet* safe = actions.Find("Safe");
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->Item, "safe");
    ASSERT_EQ(safe->rows.size(), 6u);
    // Volume 0 is a real value, so a row that asks for no volume holds -1.
    EXPECT_EQ(safe->rows[0]->StateVolume, -1);
    EXPECT_TRUE(safe->rows[0]->DisableHintFX);
    EXPECT_EQ(safe->rows[1]->State, "Open");
    EXPECT_EQ(safe->rows[1]->StateVolume, 2);
    // The row writes CorrectVolume as the number 1, and it reads as true.
    EXPECT_TRUE(safe->rows[2]->CorrectVolume);
    const hom::HintActionInfo& others = *safe->rows[3];
    // "lamp[on] | door[open],, " gives two conditions: the text in brackets becomes the state, and
    // the empty pieces after the commas are dropped.
    ASSERT_EQ(others.itemStates.size(), 2u);
    EXPECT_EQ(others.itemStates[1].item, "door");
    EXPECT_EQ(others.itemStates[1].state, "open");
    ASSERT_EQ(others.itemVolumes.size(), 1u);
    EXPECT_EQ(others.itemVolumes[0].item, "vase");
    EXPECT_EQ(others.itemVolumes[0].volume, 3);
    const hom::HintActionInfo& plain = *safe->rows[4];
    ASSERT_EQ(plain.itemStates.size(), 1u);
    EXPECT_EQ(plain.itemStates[0].item, "lamp");
    EXPECT_EQ(plain.itemStates[0].state, "");
    // Without brackets there is no state to hash, and the field holds all bits set in place of a
    // hash.
    EXPECT_EQ(plain.itemStates[0].stateHash, ~0u);
}

TEST(HintTablesTest, TheFirstApplicableRowGivesTheHintAction)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HintActionData::kFile, kHintActions);
    const hom::HintActionData actions;
    std::map<std::string, Item> room;
    // This reference stays good while the other items are inserted below.
    Item& safe = room["safe"];
    safe.name = "safe";
    safe.state = "closed";
    for (const char* name : {"lamp", "door", "vase"})
        room[name].name = name;
    for (auto& entry : room)
        entry.second.room = &room;

    // Starting from true shows that the call writes the flag even when it finds no action.
    bool noEffect = true;
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "") << "nothing applies without a save store";
    EXPECT_FALSE(noEffect);

    StoreKeywords store;
    store.held = {"code_known"};
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "dial_code");
    // The flag is taken from the DisableHintFX of the row that was chosen, here the first one.
    EXPECT_TRUE(noEffect);
    EXPECT_EQ(actions.GetHintAction(nullptr, noEffect), "");
    // A null item also sets the flag back, here from true to false.
    EXPECT_FALSE(noEffect);

    store.held.clear();
    testkit::LogCapture log;
    // Lamp and door have states other than those asked: only the fallback.
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "fallback");
    EXPECT_FALSE(noEffect);
    // Finding an item in another state is an ordinary miss; the message is kept for items that are
    // not in the room.
    EXPECT_EQ(log.Count("custom hint cannot find"), 0) << log.All();

    // The second row asks for "Open" and volume 2. "OPEN" satisfies it, as states are compared
    // without case.
    safe.state = "OPEN";
    safe.volume = 2;
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "when_open");
    safe.machine = false;
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "fallback") << "state rules need a state machine";
    safe.machine = true;
    // The state is still "OPEN", so the volume has to leave 2 to put the second row out of play
    // before the third is tried.
    safe.volume = 0;
    safe.correct = true;
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "fallback") << "correct state alone is not enough";
    safe.inCorrectVolume = true;
    EXPECT_EQ(actions.GetHintAction(&safe, noEffect), "when_correct");

    // This row is asked directly, because GetHintAction would stop at "when_correct", which still
    // applies to the safe.
    const hom::HintActionInfo* withOthers = actions.Find("safe")->rows[3];
    room["lamp"].state = "ON";
    room["door"].state = "open";
    room["vase"].volume = 3;
    EXPECT_TRUE(actions.IsApplicable(withOthers, &safe));
    room["vase"].volume = 2;
    EXPECT_FALSE(actions.IsApplicable(withOthers, &safe));
    // Each part is put right again before the next is broken, so that one condition at a time
    // causes the refusal.
    room["vase"].volume = 3;
    room["door"].machine = false;
    EXPECT_FALSE(actions.IsApplicable(withOthers, &safe));
    room["door"].machine = true;
    // An item that is absent makes the row fail and logs a warning, unlike one in the wrong state.
    room.erase("door");
    EXPECT_FALSE(actions.IsApplicable(withOthers, &safe));
    EXPECT_EQ(log.Count("custom hint cannot find door in the room!", util::MSG_WARNING), 1) << log.All();

    const hom::HintActionInfo* plainLamp = actions.Find("safe")->rows[4];
    room["lamp"].state = "";
    EXPECT_FALSE(actions.IsApplicable(plainLamp, &safe)) << "no state has the hash of a missing name";
    EXPECT_FALSE(actions.IsApplicable(nullptr, &safe));
}

TEST(HintTablesTest, HelpRowsOfOneTitleArePagesOfOneTopic)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HelpData::kFile, R"(
Help = {
  { Title = "HELP_BASICS", Layout = "help_wide", Text = "T1", Image = "img1" },
  { Title = "HELP_MAP", Text = "M1" },
  { Text = "untitled" },
  { Title = "help_basics", Layout = "help_tall", Text = "T2" },
  { Title = "HELP_HINTS", Layout = "help_wide", Text = "H1" },
  { Title = "HELP_ITEMS", Layout = "help_tall" },
})");
    testkit::LogCapture log;
    hom::HelpData help;
    // A repeated title is expected here and logs nothing, whereas a repeated hint name does.
    EXPECT_EQ(log.Count("Duplicate"), 0);
    ASSERT_EQ(help.Topics().size(), 4u);
    const hom::HelpInfoSet* basics = help.Topics()[0];
    EXPECT_EQ(help.Find("Help_Basics"), basics);
    EXPECT_EQ(basics->Layout, "help_wide") << "the first row's layout";
    EXPECT_EQ(basics->Text, "T1");
    EXPECT_EQ(basics->Image, "img1");
    EXPECT_EQ(basics->index, 0);
    EXPECT_TRUE(basics->firstPage);
    // The topic record is itself the first page and pages holds only the rows after it, so a topic
    // has pages.size() + 1 pages.
    ASSERT_EQ(basics->pages.size(), 1u);
    EXPECT_EQ(basics->pages[0]->Text, "T2");
    // index counts the rows of the file, the dropped untitled one included, so the second basics
    // row is 3.
    EXPECT_EQ(basics->pages[0]->index, 3);
    EXPECT_FALSE(basics->pages[0]->firstPage);
    EXPECT_EQ(help.Topics()[1]->Layout, "");
    EXPECT_EQ(help.Topics()[2]->index, 4);
    // A layout is listed once, in order of first use, and the topic without a layout adds no empty
    // entry.
    EXPECT_EQ(help.Layouts(), (Names{"help_wide", "help_tall"}));
}

} // namespace
