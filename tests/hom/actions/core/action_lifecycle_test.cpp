// The action base and its owners: delays and the default duration on the
// frame timeline, placing new actions, modifiers, blocking, and the
// live-action cap stopping a chain that starts itself.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/core/hom_action_registry.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/support/log_capture.h"

namespace {

using actionkit::Kit;

// Accepts a row name from the kit's table or a bare kind such as "TIMED". The count check does not
// stop the test, so an empty set comes back as null, and a caller that reads the action has to
// assert first.
hom::HOMAction* MakeOne(const std::string& text)
{
    std::vector<hom::HOMAction*> made = hom::HOMActionFactory::Get().CreateActionSet(text, nullptr, nullptr);
    EXPECT_EQ(made.size(), 1u) << text;
    return made.empty() ? nullptr : made[0];
}

// Frames of a fixed step until the action has started; the number of frames.
int FramesUntilStarted(hom::ActionList& list, const hom::HOMAction* action, float step)
{
    // The flag is read before each tick, so an action that has already started gives 0. The 10000
    // limit turns an action that does not start into a wrong count instead of a hang. The action
    // is read again after the tick that starts it, so this suits kinds that keep running, such as
    // TIMED.
    int frames = 0;
    while (!action->started && frames < 10000) {
        list.Tick(step);
        ++frames;
    }
    return frames;
}

TEST(ActionLifecycleTest, DelayRunsFirstThenTheDurationOnTheFrameTimeline)
{
    Kit kit;
    // The fourth field is the delay in seconds; before it stand the set name, the kind and the
    // item ID, after it Var1 to Var3.
    kit.rows.Add({"later", "TIMED", "", 1.5f, "", "", ""});
    hom::ActionList list;
    hom::HOMAction* action = MakeOne("later");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(list.Place(action, false), action) << "a delayed action waits on the list";
    EXPECT_FALSE(action->started);
    // Steps of 0.25 s: the sum passes 1.5 s in the seventh frame.
    EXPECT_EQ(FramesUntilStarted(list, action, 0.25f), 7);
    EXPECT_EQ(kit.Seen().executed, 1);
    // Six steps make exactly 1.5 s, which is not yet past the delay; the seventh makes 1.75 s.
    // Neither that step nor its 0.25 s of overshoot is taken from the duration, so the full 4 s
    // remain.
    EXPECT_FLOAT_EQ(action->durationTimer.remaining, 4.0f) << "the duration waits for the next frame";
    list.Tick(0.25f);
    EXPECT_FLOAT_EQ(action->durationTimer.remaining, 3.75f);
}

TEST(ActionLifecycleTest, AKindThatNeverFinishesEndsAfterTheDefaultFourSeconds)
{
    Kit kit;
    hom::ActionList list;
    hom::HOMAction* action = MakeOne("TIMED");
    // Place() returns null when the action is already over, so this has to hold before the action
    // is read.
    ASSERT_NE(list.Place(action, false), nullptr) << "no delay: started at once and kept while it runs";
    EXPECT_TRUE(action->started);
    int frames = 0;
    while (!list.Empty() && frames < 1000) {
        // Eight steps take the timer from 4 to 0 and the ninth to -0.5, which ends the action.
        // Half seconds are exact in a float, so the frame count cannot drift through rounding.
        list.Tick(0.5f);
        ++frames;
    }
    // 4 s of 0.5 s steps leave the timer at exactly 0, which has not run out.
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(kit.Seen().completed, 1);
}

TEST(ActionLifecycleTest, DelaysOfZeroAndBelowStartAtOnce)
{
    Kit kit;
    // Two rows under one name form one set, so a single CreateActionSet() call yields both the
    // zero and the negative delay.
    kit.rows.Add({"zero", "INSTANT", "", 0.0f, "", "", ""});
    kit.rows.Add({"zero", "INSTANT", "", -3.0f, "", "", ""});
    hom::ActionList list;
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("zero", nullptr, nullptr))
        EXPECT_EQ(list.Place(action, false), nullptr) << "an instant action never enters the list";
    EXPECT_EQ(kit.Seen().executed, 2);
    EXPECT_EQ(kit.Seen().completed, 2);
}

TEST(ActionLifecycleTest, ALeavingRoomRunsADelayedActionThrough)
{
    Kit kit;
    kit.rows.Add({"later", "TIMED", "", 2.0f, "", "", ""});
    hom::ActionList list;
    // The second argument marks the room as leaving. Null comes back although the 2 s delay has
    // not passed, because nothing may stay behind on the list.
    EXPECT_EQ(list.Place(MakeOne("later"), true), nullptr);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(kit.Seen().executed, 0) << "still waiting for its delay, so not started";
    // Completion does not imply execution: this action goes through its end without its Execute()
    // having run.
    EXPECT_EQ(kit.Seen().completed, 1);
}

TEST(ActionLifecycleTest, ModifiersFollowRunningActionsOnly)
{
    Kit kit;
    hom::ActionList list;
    // Each FADE brings an alpha of 0.5, so two running ones give 0.5 * 0.5 = 0.25, and one gives
    // 0.5.
    hom::HOMAction* first = list.Place(MakeOne("FADE"), false);
    list.Place(MakeOne("FADE"), false);
    ASSERT_NE(first, nullptr);
    hom::ActionModifiers m = list.CollectModifiers();
    EXPECT_TRUE(m.hasAlpha);
    EXPECT_FALSE(m.hasScale);
    EXPECT_FLOAT_EQ(m.alpha, 0.25f) << "alphas multiply";
    EXPECT_FALSE(list.IsBusy()) << "fades here do not block";
    // Finish() takes the action out of the modifiers at once, before any tick has passed over the
    // list.
    first->Finish();
    EXPECT_FLOAT_EQ(list.CollectModifiers().alpha, 0.5f) << "a finished action no longer counts";
    EXPECT_TRUE(list.CancelFades());
    // A step of zero moves no timer, yet the pass still removes the finished actions.
    list.Tick(0.0f);
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.CollectModifiers().hasAlpha);
}

TEST(ActionLifecycleTest, ThePassReportsWhenTheLastBlockingActionFinished)
{
    Kit kit;
    hom::ActionList list;
    hom::HOMAction* blocking = list.Place(MakeOne("TIMED"), false);
    list.Place(MakeOne("FADE"), false);
    EXPECT_TRUE(list.IsBusy());
    // The result is false while the blocking action runs and turns true in the pass that finds it
    // finished. The fade still on the list does not hold that back.
    EXPECT_FALSE(list.Tick(0.1f));
    blocking->Finish();
    EXPECT_TRUE(list.Tick(0.1f));
    EXPECT_FALSE(list.IsBusy());
}

TEST(ActionLifecycleTest, FinishingAnOwnersActionsCompletesAndDeletesThem)
{
    Kit kit;
    // With delays of 5 and -1 the set covers both states: one action still waits for its start
    // when it is finished, the other is already running.
    kit.rows.Add({"mixed", "TIMED", "", 5.0f, "", "", ""});
    kit.rows.Add({"mixed", "TIMED", "", -1.0f, "", "", ""});
    hom::ActionList list;
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("mixed", nullptr, nullptr))
        list.Place(action, false);
    EXPECT_EQ(list.Actions().size(), 2u);
    // This loop walks the list's own container, so it relies on Finish() leaving the container
    // unchanged. The removal is left to FinishAll().
    for (hom::HOMAction* action : list.Actions())
        action->Finish();
    list.FinishAll();
    EXPECT_TRUE(list.Empty());
}

TEST(ActionLifecycleTest, ActionDebuggingTracesSetsStartsAndStops)
{
    Kit kit;
    hom::ActionList list;
    testkit::LogCapture log;
    list.Place(MakeOne("INSTANT"), false);
    EXPECT_FALSE(log.Contains("Action")) << "quiet while debugging is off";
    // The switch is global, so it goes off again before the checks; left on, it would add trace
    // lines to later tests. An instant action starts and stops inside Place(), which is why this
    // short window catches both lines.
    hom::SetActionDebugging(true);
    // Lower case sets this run apart from the quiet one above: the trace shows the requested text,
    // with the registered kind in brackets.
    list.Place(MakeOne("instant"), false);
    hom::SetActionDebugging(false);
    EXPECT_TRUE(log.Contains(" *** ACTION: instant [INIT]", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("   * Action: instant (INSTANT) [STARTED]", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("   * Action: instant (INSTANT) [STOPPED]", util::MSG_COMMENT)) << log.All();
}

// Starts a copy of itself on its owner's list, as data that triggers itself
// without end would.
std::vector<hom::HOMAction*>* chainList = nullptr;

// Each Execute() makes exactly one successor and leaves done unset, so the links stay alive and
// pile up towards the cap.
class ChainAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override
    {
        auto* row = new hom::ActionInfo{"", "CHAIN", "", -1.0f, "", "", ""};
        auto* next = new ChainAction(nullptr, row, nullptr);
        // The row comes from no table, so the action is marked as its owner.
        next->ownsRow = true;
        chainList->push_back(next);
    }
};

TEST(ActionLifecycleTest, ALiveActionCapStopsAChainThatStartsItself)
{
    hom::HOMActionRegistry& registry = hom::HOMActionRegistry::Get();
    // The registry is shared by the whole process, so an action left over from another test would
    // use up part of the 500.
    ASSERT_TRUE(registry.Live().empty()) << "no action may outlive its test";
    std::vector<hom::HOMAction*> pending;
    chainList = &pending;
    hom::ActionList list;
    testkit::LogCapture log;
    auto* row = new hom::ActionInfo{"", "CHAIN", "", -1.0f, "", "", ""};
    auto* first = new ChainAction(nullptr, row, nullptr);
    first->ownsRow = true;
    pending.push_back(first);
    size_t largest = 0;
    // Each frame adds at most one link, so 2000 frames are well past the cap, and the loop still
    // ends if the cap fails.
    for (int frame = 0; frame < 2000 && !pending.empty(); ++frame) {
        std::vector<hom::HOMAction*> batch;
        // Placing an action runs Execute(), which pushes into pending. Swapping the batch out
        // first keeps that push from invalidating the iterators of the loop below.
        batch.swap(pending);
        for (hom::HOMAction* action : batch)
            list.Place(action, false);
        largest = std::max(largest, registry.Live().size());
    }
    EXPECT_EQ(largest, 500u) << "the chain grows up to the cap and no further";
    EXPECT_EQ(log.Count("More than 500 actions added! Check your data for possible recursions."), 1)
        << log.All();
    EXPECT_TRUE(pending.empty()) << "the refused start made no further link";
    list.DeleteAll();
    // The pointer refers to a local vector, so it is cleared before that vector goes out of scope.
    chainList = nullptr;
    EXPECT_TRUE(registry.Live().empty());
}

} // namespace
