// Fades, scales and glows on a small room: the values an item takes on the
// frame timeline, its flags at the end, the sounds, taking over a running
// fade, fades without time, and the log lines of bad rows.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/actions/kinds/kinds_kit.h"

namespace {

using kindskit::KindsTest;

// Timed actions here follow one rhythm, which explains the frame counts in the tests. RunAction
// applies the start value at once, each frame then adds its seconds, and the frame that fills the
// time only applies the last value. The flags change and the action leaves the list one frame
// later, so the tests run one frame more than the time itself needs.
class FadeTest : public KindsTest {};

TEST_F(FadeTest, HideFadesOutOverASecondThenClearsVisibleAndPutsTheAlphaBack)
{
    hom::HOMItem* lamp = AddItem("plain");
    Row("hide", "HIDE_ITEM", "plain");
    lamp->RunAction("hide");
    EXPECT_FLOAT_EQ(lamp->alpha, 1.0f) << "the fade applies in the frame that runs it";
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_FALSE(Saved("plain")->visible) << "saved as hidden from the start";
    EXPECT_EQ(itemServices.journal, std::vector<std::string>{"event:4"}) << "the drop sound";
    // Without VAR1 the fade takes 1 s, so each 0.25 s frame removes a quarter. At 0.0 the item is
    // still visible and busy; the fifth frame hides it.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (float alpha : expected) {
        Frames(lamp, 0.25f, 1);
        EXPECT_FLOAT_EQ(lamp->alpha, alpha);
        EXPECT_TRUE(lamp->Visible) << "visible while it fades";
        EXPECT_TRUE(lamp->IsBusy());
    }
    Frames(lamp, 0.25f, 1);
    EXPECT_FALSE(lamp->Visible);
    EXPECT_FLOAT_EQ(lamp->alpha, 1.0f) << "a hidden item keeps the alpha it had";
    EXPECT_TRUE(lamp->actions.Empty());
    EXPECT_FALSE(lamp->IsBusy());
}

TEST_F(FadeTest, ShowSetsVisibleStartsAtZeroAndReachesOneAfterItsTime)
{
    hom::HOMItem* lamp = AddItem("plain");
    lamp->Visible = false;
    lamp->TempInvisible = true;
    Row("show", "SHOW_ITEM", "plain", "0.5");
    lamp->RunAction("show");
    EXPECT_TRUE(lamp->Visible);
    EXPECT_FALSE(lamp->TempInvisible);
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_TRUE(Saved("plain")->visible);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.0f);
    Frames(lamp, 0.25f, 1);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.5f);
    // The first of these frames fills the 0.5 s and brings the alpha to 1, the second removes the
    // action.
    Frames(lamp, 0.25f, 2);
    EXPECT_FLOAT_EQ(lamp->alpha, 1.0f);
    EXPECT_TRUE(lamp->actions.Empty());
    EXPECT_TRUE(itemServices.journal.empty()) << "showing plays no drop sound";
}

TEST_F(FadeTest, AFadeTakenOverHalfwayGoesOnFromWhereTheItemIs)
{
    hom::HOMItem* lamp = AddItem("plain");
    lamp->Visible = false;
    Row("show", "SHOW_ITEM", "plain", "1");
    // The second value, VAR2, is what lets this fade take over a running one.
    Row("hide", "HIDE_ITEM", "plain", "1", "1");
    lamp->RunAction("show");
    Frames(lamp, 0.25f, 1);
    ASSERT_FLOAT_EQ(lamp->alpha, 0.25f);
    lamp->RunAction("hide");
    ASSERT_EQ(lamp->actions.Actions().size(), 1u) << "the show fade was marked done and went";
    EXPECT_EQ(lamp->actions.Actions()[0]->type, "HIDE_ITEM");
    EXPECT_FLOAT_EQ(lamp->alpha, 0.25f);
    // The hide keeps its speed instead of its full time: with an alpha of 0.25 left, 1 s becomes
    // 0.25 s. Two frames of 0.125 s then reach 0 and a third ends it.
    EXPECT_FLOAT_EQ(lamp->actions.Actions()[0]->durationTimer.duration, 0.25f);
    Frames(lamp, 0.125f, 1);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.125f);
    Frames(lamp, 0.125f, 1);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.0f);
    Frames(lamp, 0.125f, 1);
    EXPECT_FALSE(lamp->Visible);
    EXPECT_TRUE(lamp->actions.Empty());
}

TEST_F(FadeTest, WithoutVar2AFadeDoesNotTakeOver)
{
    hom::HOMItem* lamp = AddItem("plain");
    Row("show", "SHOW_ITEM", "plain", "1");
    Row("hide", "HIDE_ITEM", "plain", "1");
    lamp->RunAction("show");
    Frames(lamp, 0.25f, 1);
    lamp->RunAction("hide");
    // Both fades stay in the list, where the take-over above left one.
    EXPECT_EQ(lamp->actions.Actions().size(), 2u);
}

// A fade without time takes its end state at once and never runs.
TEST_F(FadeTest, FadesWithoutTimeEndAtOnce)
{
    struct Case {
        const char* key;
        const char* time;
        bool visibleBefore;
        bool visibleAfter;
        bool killed;
    };
    // A negative time counts as none. DELETE_ITEM differs from HIDE_ITEM only in also killing the
    // item.
    const Case cases[] = {
        {"SHOW_ITEM", "0", false, true, false},
        {"SHOW_ITEM", "-2", false, true, false},
        {"HIDE_ITEM", "0", true, false, false},
        {"DELETE_ITEM", "0", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.time);
        // A room for each case, so that the items named "plain" never meet.
        hom::HOMRoom here;
        auto* item = new kindskit::KindItem(&here, "test");
        item->Init("plain", "", 0, 0, 10, 10, 0, "");
        here.AddItem(item);
        item->Visible = c.visibleBefore;
        // Neither 0 nor 1, so the check can tell a set alpha from an untouched one: showing ends
        // at 1, hiding and deleting leave 0.6.
        item->alpha = 0.6f;
        const std::string name = std::string("zero_") + c.key + c.time;
        Row(name, c.key, "plain", c.time);
        here.RunNamedActions(name, item);
        EXPECT_TRUE(item->actions.Empty()) << "nothing left running";
        EXPECT_EQ(item->Visible, c.visibleAfter);
        EXPECT_EQ(item->Killed, c.killed);
        EXPECT_FLOAT_EQ(item->alpha, c.visibleAfter ? 1.0f : 0.6f);
    }
}

TEST_F(FadeTest, DeleteEndsHiddenAndKilled)
{
    hom::HOMItem* lamp = AddItem("plain");
    Row("delete", "DELETE_ITEM", "plain", "0.5", "1");
    lamp->RunAction("delete");
    Frames(lamp, 0.25f, 1);
    EXPECT_FLOAT_EQ(lamp->alpha, 0.5f);
    // Killed belongs to the end state, not to the start: halfway through the 0.5 s the item is
    // only half faded.
    EXPECT_FALSE(lamp->Killed);
    Frames(lamp, 0.25f, 2);
    EXPECT_FALSE(lamp->Visible);
    EXPECT_TRUE(lamp->Killed);
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_TRUE(Saved("plain")->killed);
    EXPECT_FALSE(Saved("plain")->visible);
}

TEST_F(FadeTest, GrowAndShrinkScaleOverTheirTime)
{
    hom::HOMItem* box = AddItem("plain");
    box->Visible = false;
    // Growing over 2 s gives 0.5 after two frames of 0.5 s and 1 after four; the fifth ends it.
    // The shrink has no time and takes 1 s, so one such frame already halves the scale.
    Row("grow", "GROW_ITEM", "plain", "2");
    Row("shrink", "SHRINK_ITEM", "plain");
    box->RunAction("grow");
    EXPECT_TRUE(box->Visible);
    EXPECT_FLOAT_EQ(box->scale, 0.0f);
    Frames(box, 0.5f, 2);
    EXPECT_FLOAT_EQ(box->scale, 0.5f);
    Frames(box, 0.5f, 3);
    EXPECT_FLOAT_EQ(box->scale, 1.0f);
    EXPECT_TRUE(box->actions.Empty());

    box->RunAction("shrink");
    // Exactly one sound, from the shrink: growing has added none to the journal.
    EXPECT_EQ(itemServices.journal, std::vector<std::string>{"event:4"});
    Frames(box, 0.5f, 1);
    EXPECT_FLOAT_EQ(box->scale, 0.5f);
    Frames(box, 0.5f, 2);
    EXPECT_FALSE(box->Visible);
    // Here a shrink differs from a hide, which puts the alpha back once the item is hidden.
    EXPECT_FLOAT_EQ(box->scale, 0.0f) << "the scale stays where the last value put it";
}

TEST_F(FadeTest, GlowLastsItsWholeSecondsWithoutBlockingAndAnotherGlowRequestEndsIt)
{
    hom::HOMItem* lamp = AddItem("plain");
    Row("glow", "GLOW_ITEM", "plain", "3");
    Row("demo", "DEMO_GLOW", "plain");
    lamp->RunAction("glow");
    EXPECT_TRUE(lamp->glowForced);
    EXPECT_FALSE(lamp->IsBusy()) << "clicks still reach a glowing item";
    Frames(lamp, 1.0f, 3);
    EXPECT_TRUE(lamp->glowForced);
    Frames(lamp, 1.0f, 1);
    EXPECT_FALSE(lamp->glowForced);
    EXPECT_TRUE(lamp->actions.Empty());

    lamp->RunAction("demo");
    // With no time in its row the demo glow is still on after 1 s, and the next frame ends it.
    Frames(lamp, 0.5f, 2);
    EXPECT_TRUE(lamp->glowForced);
    Frames(lamp, 0.5f, 1);
    EXPECT_FALSE(lamp->glowForced);

    lamp->RunAction("glow");
    // No frame follows: the call itself has to finish the running action and take it out of the
    // list.
    lamp->SetGlowing(true, true, false, "");
    EXPECT_TRUE(lamp->actions.Empty()) << "a glow from elsewhere completes and removes the glow action";
}

TEST_F(FadeTest, RowsWithoutAnItemLogTheirLineAndEnd)
{
    struct Case {
        const char* key;
        const char* message;
        int32_t level;
    };
    // DELETE_ITEM reports in the words of HIDE_ITEM, so its text names that key after its own set
    // name. The scale and glow lines carry no set name and are logged as errors, not as bad data.
    const Case cases[] = {
        {"HIDE_ITEM", "bad_HIDE_ITEM Invalid item passed to HIDE_ITEM: ghost", util::MSG_BADDATA},
        {"DELETE_ITEM", "bad_DELETE_ITEM Invalid item passed to HIDE_ITEM: ghost", util::MSG_BADDATA},
        {"SHOW_ITEM", "bad_SHOW_ITEM Invalid item passed to SHOW_ITEM: ghost", util::MSG_BADDATA},
        {"GROW_ITEM", "No valid item passed to Action_Scale 2", util::MSG_ERROR},
        {"GLOW_ITEM", "No valid item to glow!", util::MSG_ERROR},
    };
    hom::HOMItem* lamp = AddItem("plain");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        testkit::LogCapture log;
        const std::string name = std::string("bad_") + c.key;
        Row(name, c.key, "ghost", "2");
        // The lamp runs the set but the row names "ghost", so the checks below make sure that the
        // action does not fall back on the item that ran it.
        lamp->RunAction(name);
        EXPECT_TRUE(Logged(log, c.message, c.level)) << log.All();
        EXPECT_TRUE(lamp->actions.Empty());
        EXPECT_TRUE(lamp->Visible);
        EXPECT_FLOAT_EQ(lamp->alpha, 1.0f);
    }
}

} // namespace
