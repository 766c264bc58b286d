// Attribute, state, cursor, scroll and animation actions: the flags they
// change (and leave alone), the state machine and glint requests, the
// animation kinds waiting for their animation and running their follow-up
// set, and the log lines of bad rows.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/actions/kinds/kinds_kit.h"

namespace {

using kindskit::KindsTest;

// The tests share one pattern: Row writes an action row into a named set, RunAction runs that set
// on an item, and Frames moves the item's time on where an action lasts. What an action does
// outside the item is read from the fakes: links for effects, scroll modes and animations,
// itemServices for the journal, Saved for the item's save record.
class AttributeTest : public KindsTest {};

TEST_F(AttributeTest, EachAttributeSetsItsFlagOnlyWhenItDiffers)
{
    struct Case {
        const char* key;
        const char* value;
        bool hom::HOMItem::*flag;
        bool before;
        bool after;
    };
    // The values are not read as plain numbers: "yes" switches on, while "" and "01" both switch
    // off. KILL_ITEM kills even with "0". The second row starts with the flag already at its
    // target and must leave it there.
    const Case cases[] = {
        {"SET_VISIBLE", "0", &hom::HOMItem::Visible, true, false},
        {"SET_VISIBLE", "1", &hom::HOMItem::Visible, true, true},
        {"SET_ACTIVE", "", &hom::HOMItem::Active, true, false},
        {"SET_ACTIVE", "yes", &hom::HOMItem::Active, false, true},
        {"KILL_ITEM", "0", &hom::HOMItem::Killed, false, true},
        {"ENABLE_HINTING", "1", &hom::HOMItem::Hint, false, true},
        {"ENABLE_SPARKLING", "1", &hom::HOMItem::Sparkle, false, true},
        {"ENABLE_GLOWING", "01", &hom::HOMItem::Glow, true, false},
    };
    for (const Case& c : cases) {
        // Key and value together give every case a set of its own, so SET_VISIBLE_0 and
        // SET_VISIBLE_1 do not run each other's rows.
        const std::string name = std::string(c.key) + "_" + c.value;
        SCOPED_TRACE(name);
        hom::HOMItem* item = AddItem("plain");
        item->*c.flag = c.before;
        Row(name, c.key, "plain", c.value);
        item->RunAction(name);
        EXPECT_EQ(item->*c.flag, c.after);
        EXPECT_TRUE(item->actions.Empty()) << "instant";
        // The room's list is emptied before the item is deleted, so it holds no dangling pointer
        // when the next case adds another "plain".
        room.items.clear();
        delete item;
    }
}

TEST_F(AttributeTest, HidingThroughSetVisibleMarksTheItemTemporarilyInvisible)
{
    hom::HOMItem* item = AddItem("plain");
    Row("off", "SET_VISIBLE", "plain", "0");
    Row("on", "SET_VISIBLE", "plain", "1");
    item->RunAction("off");
    EXPECT_FALSE(item->Visible);
    EXPECT_TRUE(item->TempInvisible);
    // Read before "on" runs, so the record shows what hiding saved.
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_FALSE(Saved("plain")->visible);
    item->RunAction("on");
    EXPECT_TRUE(item->Visible);
    EXPECT_FALSE(item->TempInvisible);
}

TEST_F(AttributeTest, SparklingAsksForTheGlintAndStopsTheRecordsEffect)
{
    hom::HOMItem* item = AddItem("plain");
    Row("sparkle", "ENABLE_SPARKLING", "plain", "1");
    Row("dull", "ENABLE_SPARKLING", "plain", "0");
    item->RunAction("sparkle");
    EXPECT_TRUE(links.effects.empty()) << "the glint switch is off";
    // Switching the flag off makes the second "sparkle" a change from off to on again, this time
    // with the glint switch on. The single expected entry also proves that neither earlier run
    // asked for a glint.
    item->RunAction("dull");
    links.glint = true;
    item->RunAction("sparkle");
    EXPECT_EQ(links.effects, std::vector<std::string>{"glint:plain"});
}

TEST_F(AttributeTest, StatesAndSignalsReachTheItemsStateMachine)
{
    // Set before AddItem, so that the item has a state machine to reach. Without this switch a
    // plain item refuses the signal, as row bad_5 of BadRowsLogTheirLine expects.
    itemServices.givesStates = true;
    hom::HOMItem* item = AddItem("plain");
    Row("state", "SET_STATE", "plain", "open");
    Row("signal", "SEND_STATE_SIGNAL", "plain", "knock");
    item->RunAction("state");
    item->RunAction("signal");
    EXPECT_EQ(itemServices.journal, (std::vector<std::string>{"state:open:later", "signal:knock"}));
}

TEST_F(AttributeTest, CursorAndScrollAreInstant)
{
    hom::HOMItem* item = AddItem("plain");
    hom::HOMItem* strip = AddItem("strip", "scroll");
    Row("cursor", "SET_CURSOR", "plain", "hand");
    // Three rows under one set name: a single RunAction runs them in row order, which gives the
    // modes 0, 1, 2 for start, stop and reset. The item must be of the "scroll" kind; a plain one
    // is logged as bad data.
    Row("scroll", "START_SCROLL", "strip");
    Row("scroll", "STOP_SCROLL", "strip");
    Row("scroll", "RESET_SCROLL", "strip");
    item->RunAction("cursor");
    EXPECT_EQ(item->cursor, "hand");
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_EQ(Saved("plain")->cursor, "hand");
    strip->RunAction("scroll");
    EXPECT_EQ(links.scrollModes, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(AttributeTest, SetAnimationWaitsForTheEndThenRunsVar2AndPutsTheDefaultImageBack)
{
    hom::HOMItem* figure = AddItem("plain", "biped");
    figure->SetImage("idle");
    Row("wave", "SET_ANIMATION", "plain", "wave", "after");
    Row("after", "ENABLE_HINTING", "plain", "1");
    figure->RunAction("wave");
    EXPECT_EQ(figure->image, "wave");
    EXPECT_FALSE(figure->IsBusy()) << "an animation does not block clicks";
    // Two seconds pass and the action is still there, because nothing has reported the end of the
    // animation and the four-second limit is not reached.
    Frames(figure, 0.5f, 4);
    EXPECT_EQ(figure->actions.Actions().size(), 1u);
    // The report alone is not checked to finish the action; the frame after it does the clean-up,
    // runs "after" and restores "idle".
    links.EndAnimation();
    Frames(figure, 0.5f, 1);
    EXPECT_TRUE(figure->actions.Empty());
    EXPECT_TRUE(figure->Hint) << "the follow-up set ran";
    EXPECT_EQ(figure->image, "idle");
    EXPECT_EQ(links.listener, nullptr) << "the listener is gone with the action";
}

TEST_F(AttributeTest, AnimationsLongerThanTheDefaultEndAfterFourSecondsAndChangeAnimationKeepsTheImage)
{
    struct Case {
        const char* key;
        const char* imageAfter;
    };
    for (const Case& c : {Case{"SET_ANIMATION", "idle"}, Case{"CHANGE_ANIMATION", "run"}}) {
        SCOPED_TRACE(c.key);
        hom::HOMItem* figure = AddItem("plain", "biped");
        figure->SetImage("idle");
        Row(c.key, c.key, "plain", "run");
        figure->RunAction(c.key);
        // Four frames of 1 s fill the default time, yet the image is still "run": the action ends
        // in the frame after its time is full, here the fifth.
        Frames(figure, 1.0f, 4);
        EXPECT_EQ(figure->image, "run");
        Frames(figure, 1.0f, 1);
        EXPECT_TRUE(figure->actions.Empty());
        EXPECT_EQ(figure->image, c.imageAfter);
        room.items.clear();
        delete figure;
    }
}

TEST_F(AttributeTest, AVideoAnimationLastsItsVideoAndAnotherImageEndsAnAnimation)
{
    // The length has to be known before the action starts, since it becomes the timer's duration.
    // Of the four 0.5 s frames below, three fill the 1.5 s and the fourth ends the action.
    links.videoLength = 1.5f;
    hom::HOMItem* screen = AddItem("plain", "video");
    Row("play", "SET_ANIMATION", "plain", "clip");
    screen->RunAction("play");
    EXPECT_FLOAT_EQ(screen->actions.Actions()[0]->durationTimer.duration, 1.5f);
    Frames(screen, 0.5f, 4);
    EXPECT_TRUE(screen->actions.Empty());

    hom::HOMItem* figure = AddItem("walker", "biped");
    Row("walk", "SET_ANIMATION", "walker", "walk");
    figure->RunAction("walk");
    // Changing the image under the running action is what ends it: one frame of 0.1 s is enough,
    // far short of the four seconds.
    figure->SetImage("sit");
    Frames(figure, 0.1f, 1);
    EXPECT_TRUE(figure->actions.Empty());
    EXPECT_EQ(figure->image, "sit") << "not put back: the image is no longer the animation";
}

TEST_F(AttributeTest, OnAPlainItemAnAnimationOnlyFinishesAndStillRunsVar2)
{
    hom::HOMItem* item = AddItem("plain");
    item->SetImage("still");
    Row("anim", "SET_ANIMATION", "plain", "moving", "after");
    Row("after", "ENABLE_GLOWING", "plain", "1");
    // Cleared first, so that only the follow-up set can explain the glow at the end. No frame is
    // run here: the animation finishes and "after" runs inside RunAction.
    item->Glow = false;
    item->RunAction("anim");
    EXPECT_TRUE(item->actions.Empty());
    EXPECT_EQ(item->image, "still");
    EXPECT_TRUE(item->Glow);
}

TEST_F(AttributeTest, BadRowsLogTheirLine)
{
    struct Case {
        const char* key;
        const char* item;
        const char* var1;
        const char* message;
        int32_t level;
    };
    // The number in each message is the row's place in this table, so a row put in the middle
    // shifts the texts of those after it. "ghost" is never added to the room, and bad_8 names an
    // item that exists but cannot scroll.
    const Case cases[] = {
        {"SET_ACTIVE", "ghost", "1", "bad_0 Set Item Attribute cannot find item ghost!", util::MSG_BADDATA},
        {"SET_STATE", "ghost", "open", "bad_1 Set state requires a valid item!!", util::MSG_BADDATA},
        {"SET_STATE", "plain", "", "bad_2 Set state requires at least Var1 set!!", util::MSG_BADDATA},
        {"SEND_STATE_SIGNAL", "ghost", "x", "bad_3 Send state signal requires a valid item!", util::MSG_BADDATA},
        {"SEND_STATE_SIGNAL", "plain", "", "bad_4 Set state signal requires at least Var1 set!", util::MSG_BADDATA},
        {"SEND_STATE_SIGNAL", "plain", "x",
         "bad_5 Set state signal cannot send a signal to plain because it doesn't have state!", util::MSG_BADDATA},
        {"SET_CURSOR", "ghost", "hand", "bad_6 Item ghost doesn't exists", util::MSG_BADDATA},
        {"SET_CURSOR", "plain", "", "bad_7 SET_CURSOR action need Var1 for cursor name!", util::MSG_BADDATA},
        {"START_SCROLL", "plain", "", "bad_8 Need valid scroll item!", util::MSG_BADDATA},
        {"SET_ANIMATION", "ghost", "run", "Set animation action needs a valid item!", util::MSG_ERROR},
    };
    hom::HOMItem* item = AddItem("plain");
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bad_" + std::to_string(n++);
        SCOPED_TRACE(name);
        // A fresh capture for each row, so a line logged by an earlier one cannot satisfy the
        // check.
        testkit::LogCapture log;
        Row(name, c.key, c.item, c.var1);
        item->RunAction(name);
        EXPECT_TRUE(Logged(log, c.message, c.level)) << log.All();
        EXPECT_TRUE(item->actions.Empty());
    }
    // The refused SET_CURSOR and START_SCROLL rows must leave no trace beyond their log line.
    EXPECT_TRUE(item->cursor.empty());
    EXPECT_TRUE(links.scrollModes.empty());
}

// Unlike the bad rows above, a missing name does not end the action: it stays in the item's list
// after its line is logged.
TEST_F(AttributeTest, AnEmptyAnimationNameIsLoggedAndTheAnimationStillRuns)
{
    testkit::LogCapture log;
    hom::HOMItem* figure = AddItem("plain", "biped");
    Row("blank", "SET_ANIMATION", "plain");
    figure->RunAction("blank");
    EXPECT_TRUE(Logged(log, "Set animation action need at least Var1 set!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(figure->actions.Actions().size(), 1u);
}

} // namespace
