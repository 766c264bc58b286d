// The sequencer family through its keypad kind: typed nodes, the test on
// the next tick, rounds with their nodes, signals, the saved round, and
// the keypad's keys, displays, options and hint.
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"
#include "tests/hom/minigames/kinds/sequencer/sequencer_kit.h"

namespace {

using hom::HOMMinigamePassword;

// The pad list mixes spellings on purpose: quoted and bare ids, and disp, display and DISP. Its
// last four entries are faulty: an unknown type, an item not in the room, a key without an id and
// a password without digits. In the rounds list RoundMin and RoundMax count from 1, while the
// game's round member counts from 0; the password 4 names no round.
constexpr const char* kPasswordLists = R"(
ItemList = {
  { Name = "pad", Item = "code", CustomData = "password[3,1,4]" },
  { Name = "pad", Item = "k1", CustomData = "node[id['1']]" },
  { Name = "pad", Item = "k3", CustomData = "node[id['3'],image['glyph_3']]" },
  { Name = "pad", Item = "k4", CustomData = "node[id[4]]" },
  { Name = "pad", Item = "k9", CustomData = "node[id['9']]" },
  { Name = "pad", Item = "d1", CustomData = "disp[blank]" },
  { Name = "pad", Item = "d2", CustomData = "display[blank]" },
  { Name = "pad", Item = "d3", CustomData = "DISP" },
  { Name = "pad", Item = "d4", CustomData = "disp[blank]" },
  { Name = "pad", Item = "back", CustomData = "trigger[BACK]" },
  { Name = "pad", Item = "enter", CustomData = "trigger" },
  { Name = "pad", Item = "lamp", CustomData = "guide" },
  { Name = "pad", Item = "k1", CustomData = "lever" },
  { Name = "pad", Item = "ghost", CustomData = "node[id['7']]" },
  { Name = "pad", Item = "k4", CustomData = "node[image['x']]" },
  { Name = "pad", Item = "k4", CustomData = "password" },

  { Name = "rounds", Item = "code", CustomData = "password[3]", RoundMin = 1, RoundMax = 1 },
  { Name = "rounds", Item = "code", CustomData = "password[9,9]", RoundMin = 2, RoundMax = 2 },
  { Name = "rounds", Item = "code", CustomData = "password[4]" },
  { Name = "rounds", Item = "k3", CustomData = "node[id['3']]" },
  { Name = "rounds", Item = "k4", CustomData = "node[id['4']]" },
  { Name = "rounds", Item = "k9", CustomData = "node[id['9']]", RoundMin = 2, RoundMax = 2 },
  { Name = "rounds", Item = "enter", CustomData = "trigger" },
}
)";

// Each pad row with a Param1 turns on a single option over the same list, so the cases can be
// compared with the plain pad. The row pad_nolist names a list that doesn't exist.
constexpr const char* kPasswordRows = R"(
Minigames = {
  { Name = "pad", Type = "password", ItemList = "pad" },
  { Name = "pad_auto", Type = "password", ItemList = "pad", Param1 = "AutoTrigger", Value1 = 1 },
  { Name = "pad_reverse", Type = "password", ItemList = "pad", Param1 = "ReverseDisplay", Value1 = 1 },
  { Name = "pad_full", Type = "password", ItemList = "pad", Param1 = "FullTriggerOnly", Value1 = 1 },
  { Name = "pad_strict", Type = "password", ItemList = "pad", Param1 = "ResetOnWrong", Value1 = 1 },
  { Name = "pad_rounds", Type = "password", ItemList = "rounds", Rounds = 3, ItemAnim = "test_reveal" },
  { Name = "pad_nolist", Type = "password", ItemList = "no_such_list" },
}
)";

class PasswordTest : public seqkit::SequencerTest {
protected:
    PasswordTest()
    {
        Tables(kPasswordLists, kPasswordRows);
        // The item ghost is left out, so that its list entry finds nothing in the room.
        Items({"k1", "k3", "k4", "k9", "d1", "d2", "d3", "d4", "back", "enter", "lamp"});
    }
    // Presses keys in turn. A key refused because the input is full also returns 1, so this
    // doesn't prove that a key was taken; check Input for that.
    void Type(HOMMinigamePassword* pad, const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys)
            ASSERT_EQ(Press(pad, key), 1) << key;
    }
    // The images of the four displays from left to right. An unused d3 shows d3, since its entry
    // names no blank image, and the others show blank.
    std::vector<std::string> Displays()
    {
        std::vector<std::string> images;
        for (const char* name : {"d1", "d2", "d3", "d4"})
            images.push_back(Find(name)->image);
        return images;
    }
    // The ids typed so far, oldest first, read from the nodes in the game's sequence.
    static std::vector<std::string> Input(const HOMMinigamePassword* pad)
    {
        std::vector<std::string> ids;
        for (const auto* node : pad->sequence)
            ids.push_back(node->data);
        return ids;
    }
};

TEST_F(PasswordTest, TheItemListBecomesTypedNodesAndBadEntriesAreLogged)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->familyCode, 18);
    std::vector<std::string> kinds;
    // Each node is flattened to name, type, data and index, so one comparison covers the whole
    // list. In k3:0:3:1 the type is 0 for a key, the data is the id 3 and the index 1 is its place
    // among the keys.
    for (const auto* node : pad->nodes)
        kinds.push_back(node->item->name + ":" + std::to_string(node->type) + ":" + node->data + ":" +
                        std::to_string(node->index));
    // Types are 0 key, 1 trigger, 2 guide and 3 display. A display or trigger without an argument
    // takes its own item name as data, as d3 and enter do, while the guide's stays empty. The back
    // trigger has index 1 and enter 0. The faulty entries add no node.
    EXPECT_EQ(kinds, (std::vector<std::string>{"k1:0:1:0", "k3:0:3:1", "k4:0:4:2", "k9:0:9:3", "d1:3:blank:0",
                                               "d2:3:blank:0", "d3:3:d3:0", "d4:3:blank:0", "back:1:back:1",
                                               "enter:1:enter:0", "lamp:2::0"}));
    ASSERT_EQ(pad->passwords.size(), 1u);
    EXPECT_EQ(pad->passwords[0].ids, (std::vector<std::string>{"3", "1", "4"}));
    // Key images go by the key's index, and k3 has index 1.
    EXPECT_EQ(pad->keyImages[1], "glyph_3");
    EXPECT_TRUE(log.Contains("Unrecognized type 'lever' for ItemList node 'k1' !!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Unable to find item ghost in room!!", util::MSG_WARNING));
    EXPECT_TRUE(log.Contains("Password node item 'k4' does not contain any 'id' value!!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Password for itemlist entry 'k4' is empty!!", util::MSG_BADDATA));

    int32_t flags = 0;
    EXPECT_TRUE(pad->GetItemState(Find("k1"), flags));
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemClickable);
    // Cleared again, so that flags from the key can't hide in the answer for the display.
    flags = 0;
    EXPECT_TRUE(pad->GetItemState(Find("d1"), flags));
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemLeftOut);
    EXPECT_EQ(Press(pad, "lamp"), 0) << "a guide takes no click on a keypad";

    // The game can't be set up without its list; what is checked is that both messages are logged.
    Make<HOMMinigamePassword>("pad_nolist");
    EXPECT_TRUE(log.Contains("Warning! Could not find itemlist no_such_list for minigame pad_nolist !!!"));
    EXPECT_TRUE(log.Contains("Unable to init sequencer game due to missing ItemList data!!"));
}

TEST_F(PasswordTest, TheEnterKeyTestsOnTheNextTickAndClicksWaitMeanwhile)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(pad, nullptr);
    Type(pad, {"k3", "k1", "k4"});
    // k3 shows the image its entry names, while the other keys show their own item names. Three
    // digits fill three of the four displays.
    EXPECT_EQ(Displays(), (std::vector<std::string>{"glyph_3", "k1", "k4", "blank"}));
    EXPECT_EQ(Press(pad, "k9"), 1) << "a full input refuses more keys";
    // The refused key returned 1 like an accepted one, so only the length shows that it wasn't
    // added. The limit is the password's length, 3, and not the four displays.
    EXPECT_EQ(Input(pad).size(), 3u);
    ASSERT_EQ(Press(pad, "enter"), 1);
    EXPECT_TRUE(pad->checkPending);
    EXPECT_FALSE(pad->roundSolved) << "the test waits for the next tick";
    EXPECT_TRUE(pad->IsBusy());
    // While a test is due, clicks are swallowed, so the input can't change between enter and the
    // test.
    EXPECT_EQ(Press(pad, "k1"), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_FALSE(pad->IsRoundComplete());
    pad->Tick(0.05f);
    EXPECT_TRUE(pad->roundSolved);
    EXPECT_EQ(Press(pad, "k1"), hom::HOMMinigameBase::kClickSwallowed) << "a solved round takes no more";
    EXPECT_FALSE(pad->IsRoundComplete()) << "the win effect runs";
    // The minigame already counts as solved while its round isn't complete yet; completion waits
    // for the end effect.
    EXPECT_TRUE(pad->solved);
    pad->FinishEndEffect(true);
    EXPECT_TRUE(pad->IsRoundComplete());
}

TEST_F(PasswordTest, WrongInputsClearAndTheOptionsDecideWhenTheTestRuns)
{
    // One run on one option: the keys to press, whether enter follows, and what must be left
    // afterwards.
    struct Case {
        const char* row;
        std::vector<std::string> keys;
        bool pressEnter;
        bool tested;          // a test ran (and, being wrong, emptied the input)
        std::vector<std::string> displays;
    };
    const Case cases[] = {
        // The third key tests by itself; wrong, the input and displays empty.
        {"pad_auto", {"k3", "k1", "k9"}, false, true, {"blank", "blank", "d3", "blank"}},
        // Two of three are no full input: enter is a wrong click and tests nothing.
        {"pad_full", {"k3", "k1"}, true, false, {"glyph_3", "k1", "d3", "blank"}},
        // Plain enter tests whatever is there.
        {"pad", {"k3", "k1"}, true, true, {"blank", "blank", "d3", "blank"}},
        // A key that strays from the password tests at once.
        {"pad_strict", {"k3", "k9"}, false, true, {"blank", "blank", "d3", "blank"}},
        // One entry on four reversed displays shows on the fourth.
        {"pad_reverse", {"k4"}, false, false, {"blank", "blank", "d3", "k4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        HOMMinigamePassword* pad = Make<HOMMinigamePassword>(c.row);
        ASSERT_NE(pad, nullptr);
        // Declared inside the loop, so each case counts from zero. The hub gets its address and
        // must let go of it before the pass ends.
        int wrongs = 0;
        // Subscribed only after the assertion above, so no early return can leave the hub holding
        // a dead pointer. A failed key in Type returns from Type alone, and the unsubscribe below
        // is still reached.
        hom::HOMMinigameEventHub::Get().ItemWrong.SubscribeEx(
            this, [](hom::HOMMinigameBase*, hom::HOMItem*, void*, void* user) { ++*static_cast<int*>(user); },
            &wrongs);
        Type(pad, c.keys);
        if (c.pressEnter) {
            EXPECT_EQ(Press(pad, "enter"), 1);
        }
        // Looked at before the tick: a due test is pending now, and the tick then runs it.
        EXPECT_EQ(pad->checkPending, c.tested);
        pad->Tick(0.05f);
        hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);
        EXPECT_FALSE(pad->roundSolved);
        // A wrong test empties the input, and without a test the keys stay. For pad_strict, 3 then
        // 9 strays at the second digit of 3, 1, 4, so it is tested and cleared without enter.
        EXPECT_EQ(Input(pad).empty(), c.tested);
        EXPECT_EQ(Displays(), c.displays);
        // A failed test doesn't raise ItemWrong; the refused enter on the incomplete input of
        // pad_full does.
        EXPECT_EQ(wrongs, std::string(c.row) == "pad_full" ? 1 : 0);
        // The next case makes a new pad over the same items, so this one is closed first.
        pad->Close();
    }
}

TEST_F(PasswordTest, BackDeletesTheLastEntryAndIsWrongOnAnEmptyInput)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(pad, nullptr);
    std::vector<std::string> wrongs;
    // Collects the names of wrong items, to show which key was blamed and not just how often.
    hom::HOMMinigameEventHub::Get().ItemWrong.SubscribeEx(
        this,
        [](hom::HOMMinigameBase*, hom::HOMItem* item, void*, void* user) {
            static_cast<std::vector<std::string>*>(user)->push_back(item->name);
        },
        &wrongs);
    // The input goes from 3, 9 to 3 and then to nothing; the third back finds nothing to delete
    // and is the wrong click.
    Type(pad, {"k3", "k9"});
    EXPECT_EQ(Press(pad, "back"), 1);
    EXPECT_EQ(Input(pad), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Displays(), (std::vector<std::string>{"glyph_3", "blank", "d3", "blank"}));
    EXPECT_EQ(Press(pad, "back"), 1);
    // Deleting the last remaining entry is still a right click.
    EXPECT_TRUE(wrongs.empty());
    EXPECT_EQ(Press(pad, "back"), 1);
    EXPECT_EQ(wrongs, (std::vector<std::string>{"back"}));
    // The back key is a trigger too, but pressing it makes no test due.
    EXPECT_FALSE(pad->checkPending);
    // The list is a local of this test, so the hub must drop it before the test returns.
    hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);
}

TEST_F(PasswordTest, TheHintDropsTheWrongTailAndPointsAtTheNextKey)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(pad, nullptr);
    Type(pad, {"k3", "k9"});
    // The input 3, 9 agrees with 3, 1, 4 in its first digit only. The hint deletes the 9, which
    // empties the second display, and then points at the key for 1.
    EXPECT_EQ(pad->ShowHint(0), 2);
    EXPECT_EQ(Input(pad), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Displays(), (std::vector<std::string>{"glyph_3", "blank", "d3", "blank"}));
    ASSERT_EQ(room.hinted.size(), 1u);
    EXPECT_EQ(room.hinted[0]->name, "k1");
    // Completes the password as 3, 1, 4, so there is no further key to point at.
    Type(pad, {"k1", "k4"});
    EXPECT_EQ(pad->ShowHint(0), 2);
    EXPECT_EQ(room.hinted.back()->name, "enter") << "a right input points at the enter key";
    ASSERT_EQ(Press(pad, "enter"), 1);
    // No tick has run since enter, so the test is still due.
    EXPECT_EQ(pad->ShowHint(0), hom::HOMMinigameBase::kClickSwallowed) << "no hint while the test waits";
}

TEST_F(PasswordTest, RoundsShowTheirNodesAndTakeTheirPasswords)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad_rounds");
    ASSERT_NE(pad, nullptr);
    // The row asks for test_reveal by name; the cast gets at the notes this animation takes of
    // what it is told to do.
    auto* anim = dynamic_cast<seqkit::RevealAnim*>(pad->itemAnim);
    ASSERT_NE(anim, nullptr);
    hom::HOMItem* k9 = Find("k9");
    // Round index 0: the second round's key is hidden at once.
    EXPECT_TRUE(k9->TempInvisible);
    EXPECT_FALSE(k9->IsVisible());
    // The first round hides its left-out key directly, without the animation.
    EXPECT_TRUE(anim->Heard("reveal").empty());
    // GetRound counts from 1, while round and currentPassword count from 0.
    EXPECT_EQ(pad->GetRound(), 1);
    ASSERT_EQ(pad->currentPassword, 0);

    Type(pad, {"k3"});
    ASSERT_EQ(Press(pad, "enter"), 1);
    pad->Tick(0.05f);
    // The solved round isn't the last, so the answer is false; the round members below are read
    // after this call.
    EXPECT_FALSE(pad->IsRoundComplete());
    EXPECT_EQ(pad->round, 1);
    EXPECT_EQ(pad->currentPassword, 1);
    EXPECT_EQ(anim->Heard("reveal"), (minikit::Journal{"reveal k9"})) << "later rounds go through the item animation";
    // The 3 typed in the first round must not carry over into the next password.
    EXPECT_TRUE(pad->sequence.empty());

    // The second password is 9, 9: the same key may be entered twice, and it became usable only
    // with this round.
    Type(pad, {"k9", "k9"});
    ASSERT_EQ(Press(pad, "enter"), 1);
    pad->Tick(0.05f);
    EXPECT_FALSE(pad->IsRoundComplete());
    EXPECT_EQ(pad->round, 2);
    EXPECT_EQ(pad->currentPassword, 2) << "a password without rounds serves a round no other names";
    // Made visible by hand, so that setting up the round again has a key to take away. Index 2 is
    // the third round, and k9 belongs to the second only.
    k9->TempInvisible = false;
    k9->RefreshVisibility(true);
    pad->SetupRound(2);
    EXPECT_EQ(anim->notes.back(), "remove k9");
}

TEST_F(PasswordTest, TriggerSignalsCountAsClicksOnTheirTrigger)
{
    HOMMinigamePassword* pad = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(pad, nullptr);
    Type(pad, {"k3", "k1", "k4"});
    // A signal that names a wrong item still returns true: it counts as handled, logs its error
    // and leaves the test alone. The capitals show that the signal's case doesn't matter.
    EXPECT_TRUE(pad->OnSignal("TRIGGER", "lamp", nullptr));
    EXPECT_TRUE(log.Contains("Item 'lamp' is not a trigger!!", util::MSG_BADDATA));
    EXPECT_TRUE(pad->OnSignal("trigger", "nothing", nullptr));
    EXPECT_TRUE(log.Contains("No trigger item 'nothing' found!!", util::MSG_BADDATA));
    EXPECT_FALSE(pad->checkPending);
    // The input 3, 1, 4 loses its last digit, so the 4 is typed again below before enter is
    // signalled.
    EXPECT_TRUE(pad->OnSignal("trigger", "back", nullptr));
    EXPECT_EQ(Input(pad).size(), 2u) << "the back key's signal deletes like its click";
    Type(pad, {"k4"});
    // The trigger's name is matched without regard to case as well.
    EXPECT_TRUE(pad->OnSignal("trigger", "Enter", nullptr));
    EXPECT_TRUE(pad->checkPending);
    pad->Tick(0.05f);
    EXPECT_TRUE(pad->roundSolved);
    // Other signals are the base's: "close" closes the keypad.
    EXPECT_FALSE(pad->OnSignal("close", "", nullptr));
    EXPECT_TRUE(pad->HandleSignal("close", "", nullptr));
    EXPECT_TRUE(pad->closing);
    // Without an argument the test simply becomes due.
    HOMMinigamePassword* other = Make<HOMMinigamePassword>("pad");
    ASSERT_NE(other, nullptr);
    // Nothing was typed on this pad, and still the test becomes due.
    EXPECT_TRUE(other->OnSignal("trigger", "", nullptr));
    EXPECT_TRUE(other->checkPending);
}

TEST_F(PasswordTest, ASavedRoundResumesAndAStoredRoundOutsideTheRoundsStartsAfresh)
{
    HOMMinigamePassword* first = Make<HOMMinigamePassword>("pad_rounds");
    ASSERT_NE(first, nullptr);
    Type(first, {"k3"});
    ASSERT_EQ(Press(first, "enter"), 1);
    first->Tick(0.05f);
    EXPECT_FALSE(first->IsRoundComplete());
    ASSERT_EQ(first->round, 1);
    // Saved after the first round is solved, so the record holds round index 1.
    Store(first);

    HOMMinigamePassword* again = Make<HOMMinigamePassword>("pad_rounds");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetRound(), 2);
    EXPECT_EQ(again->currentPassword, 1);
    // Four nodes are k3, k4, k9 and enter; the password entries make none. A second reading of the
    // list during the resume would double them.
    EXPECT_EQ(again->nodes.size(), 4u) << "the nodes are read once";
    auto* anim = dynamic_cast<seqkit::RevealAnim*>(again->itemAnim);
    ASSERT_NE(anim, nullptr);
    // A resumed later round reveals its key through the animation, unlike a fresh start at round
    // 0.
    EXPECT_EQ(anim->Heard("reveal"), (minikit::Journal{"reveal k9"})) << "the resumed round shows its key";
    again->Close();

    auto* record = dynamic_cast<hom::ValueSaveData*>(links.records["pad_rounds"].get());
    ASSERT_NE(record, nullptr);
    // Three rounds make the indices 0 to 2 valid. The values are one far above, one below zero and
    // 3, the first index past the end.
    for (int32_t stored : {99, -1, 3}) {
        SCOPED_TRACE(stored);
        record->value = stored;
        // The value is written behind the record's back, so it must also be marked as filled.
        record->empty = false;
        HOMMinigamePassword* fresh = Make<HOMMinigamePassword>("pad_rounds");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->round, 0);
        EXPECT_EQ(fresh->currentPassword, 0);
        // Falling back to the first round must not read the list a second time either.
        EXPECT_EQ(fresh->nodes.size(), 4u);
        EXPECT_TRUE(log.Contains("Stored round " + std::to_string(stored) + " of minigame pad_rounds",
                                 util::MSG_BADDATA));
        fresh->Close();
    }
}

} // namespace
