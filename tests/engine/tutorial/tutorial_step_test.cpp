// Tutorial steps on the runner, driven by the update time the tests pass
// in: when the firing conditions are polled, the repeat interval, the end
// conditions of a waiting step, the default table of unknown conditions,
// and the prompt and starter kinds answered through the program's prompt
// and yes/no boxes, also after their step has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/script/write_lua.h"
#include "engine/ui/ui_enabler.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/memory_file.h"
#include "tests/engine/tutorial/tutorial_rig.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using tutorialtest::Checks;
using tutorialtest::RecordingTutorial;
using tutorialtest::SwitchedOn;
using Lines = std::vector<std::string>;

// The fixture behind these tests: a test writes its step table through rig.Use, starts a step by
// name and then moves time on only by calling runner->Update, so the results depend on the number
// and size of the updates and not on a clock.
class TutorialStepTest : public uitest::ManagerTest {
protected:
    // Both box layouts are in place before a step can ask for a box. The widget names matter:
    // Press and Text look the widgets up by them, so a renamed button makes those helpers report a
    // missing widget.
    TutorialStepTest()
    {
        files.Put("ui/Prompt.ui", R"lua(Panel = { Name = "Prompt", Size = { 1, 1 }, Children = {
            { Name = "namebox", Size = { 0.5, 0.1 } }, { Name = "messagebox", Size = { 0.5, 0.1 } },
            { Name = "btn_ok", Pos = { 0.4, 0.6 }, Size = { 0.2, 0.1 } } } })lua");
        files.Put("ui/Yesno.ui", R"lua(Panel = { Name = "Yesno", Size = { 1, 1 }, Children = {
            { Name = "YesNoText", Size = { 0.5, 0.1 } },
            { Name = "YesWidget", Pos = { 0.2, 0.6 }, Size = { 0.2, 0.1 } },
            { Name = "NoWidget", Pos = { 0.6, 0.6 }, Size = { 0.2, 0.1 } } } })lua");
        // This reaches only the runner made with the fixture. A test that replaces the runner has
        // to set the listener again if it expects the listener's lines.
        runner->SetProgressListener(&listener);
    }
    ~TutorialStepTest() override
    {
        // The runner goes first, while the popup manager still has its boxes and callbacks,
        // because a step that goes away takes its callbacks out of that manager.
        runner.reset();
        Reset();
        // The popup manager is one shared instance that outlives the fixture. Boxes, pending
        // requests, the focus pointer or callbacks left in it would be met by the next test.
        popups.popups.clear();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        popups.focusPopup = nullptr;
        popups.yesCallback = popups.noCallback = popups.promptCallback = gameflow::UIPopupManager::Callback();
    }

    // Gives "-" when no step is current, so a comparison fails with a readable value instead of
    // following a null pointer.
    std::string Current() const
    {
        return runner->GetCurrentEvent() ? runner->GetCurrentEvent()->GetInfo()->Name : "-";
    }
    // Presses a button of a box, as a release of the pointer over it does.
    void Press(const std::string& box, const std::string& button)
    {
        gameflow::UIPopup* popup = popups.FindPopup(box, false, false);
        // A failed ASSERT leaves only this helper, not the test that called it: the failure is
        // recorded and the test goes on with the button unpressed.
        ASSERT_NE(popup, nullptr) << box;
        ASSERT_NE(popup->FindChild(button), nullptr) << button;
        popup->FindChild(button)->FireEvent(ui::kEventLmbRelease);
    }
    std::string Text(const std::string& box, const std::string& widget)
    {
        gameflow::UIPopup* popup = popups.FindPopup(box, false, false);
        return popup && popup->FindChild(widget) ? popup->FindChild(widget)->GetText() : "<none>";
    }

    tutorialtest::TutorialRig rig{files};
    testkit::LogCapture log;
    // Declared before the runner, which keeps a pointer to it: members are destroyed in reverse
    // order, so the listener outlives the runner.
    tutorialtest::RecordingListener listener;
    std::unique_ptr<RecordingTutorial> runner = std::make_unique<RecordingTutorial>();
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
};

TEST_F(TutorialStepTest, AWaitingStepEndsOnlyWhenItsEndConditionsHold)
{
    // The first two steps differ only in the EndConditionSet. 'forever' names a Next as well,
    // which shows that a Next alone does not move a waiting step on.
    rig.Use("{ Name = 'forever', Type = 'wait', Next = 'after' },"
            "{ Name = 'until', Type = 'wait', EndConditionSet = 'test_on[end]', Next = 'after' },"
            "{ Name = 'after', Type = 'wait', ConditionSet = 'test_on[never]' }");
    runner->Start("forever");
    // 1000 updates of 0.5 make 500 seconds. The step counts as fired, having no firing condition
    // to wait for, yet it is not done.
    for (int i = 0; i < 1000; ++i)
        runner->Update(0.5f);
    ASSERT_EQ(Current(), "forever");
    EXPECT_TRUE(runner->GetCurrentEvent()->HasFired());
    EXPECT_FALSE(runner->GetCurrentEvent()->IsDone());

    runner->Start("until");
    for (int i = 0; i < 10; ++i)
        runner->Update(0.5f);
    EXPECT_EQ(Current(), "until");
    // The assignment replaces the whole set of switched-on names. One more update is then enough
    // to end the step and make its Next current.
    SwitchedOn() = {"end"};
    runner->Update(0.5f);
    EXPECT_EQ(Current(), "after");
}

TEST_F(TutorialStepTest, APollIntervalChecksAtTheFirstUpdateThenNeverSoonerThanItsInterval)
{
    rig.Use("{ Name = 'p', Type = 'default', ConditionSet = 'test_on[p]', PollInterval = 2, Next = 'after' },"
            "{ Name = 'after', Type = 'wait' }");
    runner->Start("p");
    // A quarter is exact in binary, so the sums in `now` carry no rounding error and the limits
    // below can be compared directly.
    const float dt = 0.25f;
    std::vector<float> checks;
    float now = 0.0f;
    // 40 updates cover 10 seconds. With the widest gap allowed, 2.5 seconds, the checks fall at
    // 0.25, 2.75, 5.25 and 7.75, so asking for at least three leaves room.
    for (int i = 0; i < 40; ++i) {
        const int before = Checks()["p"];
        now += dt;
        runner->Update(dt);
        // Only a change of the count matters, so it does not have to start at zero.
        if (Checks()["p"] != before)
            checks.push_back(now);
    }
    ASSERT_GE(checks.size(), 3u);
    EXPECT_FLOAT_EQ(checks.front(), dt);
    for (size_t i = 1; i < checks.size(); ++i) {
        EXPECT_GE(checks[i] - checks[i - 1], 2.0f) << "check " << i;
        // The upper limit allows two updates of slack, since a check can only happen on an update:
        // with these numbers a gap lies between 2 and 2.5 seconds.
        EXPECT_LE(checks[i] - checks[i - 1], 2.0f + 2 * dt) << "check " << i;
    }

    // Switched on just after a check: it fires at the next one, late.
    for (int before = Checks()["p"]; Checks()["p"] == before;) {
        now += dt;
        runner->Update(dt);
    }
    // The loop above stops on the update that made a check, so this is the time of a check that
    // still found the condition off. Switching it on now gives the longest wait before the next
    // one.
    const float checked = now;
    SwitchedOn() = {"p"};
    // The limit of 10 seconds ends the loop even if the step never fires; the check of Current()
    // then reports it.
    while (Current() == "p" && now < checked + 10.0f) {
        now += dt;
        runner->Update(dt);
    }
    EXPECT_EQ(Current(), "after");
    EXPECT_GE(now - checked, 2.0f);
    EXPECT_LE(now - checked, 2.0f + 2 * dt);
}

TEST_F(TutorialStepTest, ARepeatIntervalGoesToRepeatOrElseBeginsTheStepAgain)
{
    struct Case {
        const char* repeat;
        Lines heard; // in the first 11.5 seconds, 0.5 each
    };
    // With a Repeat the runner finishes 'r' and goes to that step, so progress is told for it.
    // With an empty one only the beginning is told again: no second "step r" and no "finished r".
    // Next plays no part in either case, so 'next' is not heard.
    const Case cases[] = {
        {"again", {"started r", "begun r", "step r", "finished r", "begun again", "progress again", "step again"}},
        {"", {"started r", "begun r", "step r", "begun r", "begun r"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.repeat);
        // A fresh runner for each case, so that no time counted in the case before shortens the
        // interval. The listener belongs to the old runner and is set anew.
        runner = std::make_unique<RecordingTutorial>();
        runner->SetProgressListener(&listener);
        rig.Use(std::string("{ Name = 'r', Type = 'wait', ConditionSet = 'test_on[never]', RepeatInterval = 5,"
                            "  Next = 'next', Repeat = '") +
                test.repeat + "' }, { Name = 'again', Type = 'wait', ConditionSet = 'test_on[never]' },"
                              "{ Name = 'next', Type = 'wait' }");
        runner->Start("r");
        for (int i = 0; i < 10; ++i)
            runner->Update(0.5f);
        // Ten updates add up to exactly 5 seconds, which is not yet past the interval, so the
        // earliest repeat is at 5.5. A second round of the same length ends at 11, inside the 23
        // updates, which gives the empty Repeat its two extra "begun r" lines.
        EXPECT_EQ(Current(), "r") << "5 seconds have not run out yet";
        for (int i = 0; i < 13; ++i)
            runner->Update(0.5f);
        EXPECT_EQ(rig.Take(), test.heard);
    }
}

TEST_F(TutorialStepTest, AConditionThatNoTestKnowsPassesPrerequisitesAndFiringButNeverEnds)
{
    // The same unknown condition stands in all three places, so the differing answers come from
    // the place and not from the name. A misspelled end condition therefore leaves a step waiting,
    // while a misspelled firing condition lets it fire.
    rig.Use("{ Name = 'u', Type = 'wait', Prerequisites = 'nosuch[x]', ConditionSet = 'nosuch[x]',"
            "  EndConditionSet = 'nosuch[x]' }");
    runner->Start("u");
    ASSERT_EQ(Current(), "u");
    // The reference holds only while this step stays current; nothing below starts another one.
    tutorial::TutorialEvent& step = *runner->GetCurrentEvent();
    EXPECT_TRUE(step.CheckPrerequisites());
    EXPECT_TRUE(step.CheckConditions());
    EXPECT_FALSE(step.CheckEndConditions());
    runner->Update(0.1f);
    EXPECT_TRUE(step.HasFired());
    EXPECT_FALSE(step.IsDone());
}

TEST_F(TutorialStepTest, APromptShowsItsMessageUntilOkIsPressed)
{
    rig.Use("{ Name = 'note', Type = 'prompt', Message = 'Look up', Next = 'after',"
            "  ActionType = 'test_act', ActionData = 'lamp', ActionTarget = 'room' },"
            "{ Name = 'quiet', Type = 'prompt', Next = 'after' }, { Name = 'after', Type = 'wait' }");
    runner->Start("note");
    // Throws away the lines noted by the start, so the next Take holds only what the update did.
    rig.Take();
    runner->Update(0.1f);
    // The action runs before the step is told as fired. Its line has the data first and the target
    // second: 'lamp', then 'room'.
    EXPECT_EQ(rig.Take(), (Lines{"act lamp room", "fired note"}));
    EXPECT_EQ(Text("Prompt", "namebox"), "note");
    EXPECT_EQ(Text("Prompt", "messagebox"), "Look up");
    EXPECT_EQ(Text("Prompt", "btn_ok"), "OK_TXT");
    // Two more seconds pass without an answer; the prompt does not run out by itself in that time.
    for (int i = 0; i < 20; ++i)
        runner->Update(0.1f);
    EXPECT_EQ(Current(), "note");
    Press("Prompt", "btn_ok");
    runner->Update(0.1f);
    EXPECT_EQ(Current(), "after");

    runner->Start("quiet");
    runner->Update(0.1f);
    EXPECT_EQ(Current(), "after") << "no message: done at once";
}

TEST_F(TutorialStepTest, AStarterAsksItsQuestionAndAYesAcceptsWhileANoDeclines)
{
    // One way through a starter: the step to start, the button pressed if a question is asked, the
    // lines noted after that, and whether the runner is finished right after the answer.
    struct Case {
        const char* start;
        const char* button; // null: nothing asked
        Lines heard;
        bool finished;
    };
    // A yes runs the action, fires the step and then accepts. "act go " ends in a space because
    // the step has no ActionTarget. A no skips the action and finishes the runner.
    const Case cases[] = {
        {"ask", "YesWidget", {"act go ", "fired ask", "accepted"}, false},
        {"ask", "NoWidget", {"declined"}, true},
        {"silent", nullptr, {}, false},
    };
    rig.Use("{ Name = 'ask', Type = 'starter', Message = 'Play the tutorial?', Next = 'after',"
            "  ActionType = 'test_act', ActionData = 'go' },"
            "{ Name = 'silent', Type = 'starter', Next = 'after', ActionType = 'test_act', ActionData = 'go' },"
            "{ Name = 'after', Type = 'wait', ConditionSet = 'test_on[never]' }");
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.start) + " " + (test.button ? test.button : "-"));
        runner = std::make_unique<RecordingTutorial>();
        runner->Start(test.start);
        runner->Update(0.1f);
        // Taken before the press, so only the lines caused by the answer remain. For 'silent' this
        // drops whatever the update noted, which is why its list is empty.
        rig.Take();
        if (test.button) {
            EXPECT_EQ(Text("Yesno", "YesNoText"), "Play the tutorial?");
            EXPECT_EQ(Text("Yesno", "YesWidget"), "YES_TXT");
            EXPECT_EQ(Text("Yesno", "NoWidget"), "NO_TXT");
            Press("Yesno", test.button);
        }
        // Checked before another update: the answer takes effect inside the press itself, and only
        // the move to Next is looked for after the update below.
        EXPECT_EQ(rig.Take(), test.heard);
        EXPECT_EQ(runner->IsFinished(), test.finished);
        runner->Update(0.1f);
        EXPECT_EQ(Current(), test.finished ? "ask" : "after") << "a declined tutorial goes nowhere";
    }
}

TEST_F(TutorialStepTest, ABoxAnsweredAfterItsStepHasGoneCallsNothing)
{
    rig.Use("{ Name = 'note', Type = 'prompt', Message = 'Look up' },"
            "{ Name = 'ask', Type = 'starter', Message = 'Play?', ActionType = 'test_act', ActionData = 'go' }");
    const struct {
        const char* start;
        const char* box;
        const char* button;
    } cases[] = {{"note", "Prompt", "btn_ok"}, {"ask", "Yesno", "YesWidget"}, {"ask", "Yesno", "NoWidget"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        runner = std::make_unique<RecordingTutorial>();
        runner->Start(test.start);
        runner->Update(0.1f);
        // Destroys the runner, and the step with it, while the box still waits for its answer.
        runner.reset();
        // A callback left here would lead to a step that no longer exists, so all three have to be
        // unset before the press.
        EXPECT_FALSE(popups.promptCallback.IsSet() || popups.yesCallback.IsSet() || popups.noCallback.IsSet());
        rig.Take();
        // The box itself is still in the manager, as Press asserts, so the button really is
        // pressed and simply has nobody to tell.
        Press(test.box, test.button);
        EXPECT_TRUE(rig.Take().empty());
    }
}

// A prompt whose step the tutorial drops before OK is pressed: its box goes
// too, whether it was shown already or only asked for.
TEST_F(TutorialStepTest, APromptDroppedBeforeOkClosesItsBox)
{
    rig.Use("{ Name = 'note', Type = 'prompt', Message = 'Look up', Next = 'after' }, { Name = 'after', Type = 'wait' }");
    for (const bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst ? "shown" : "asked for");
        runner->Start("note");
        runner->Update(0.1f);
        if (shownFirst) {
            // The tick carries out the request to show the box. Without it, the second case, the
            // request is still pending when the step is dropped.
            popups.Tick();
            ASSERT_TRUE(popups.FindPopup("Prompt", false, false)->root->IsVisible());
        }
        runner->Start("after");
        // Several ticks, because a pending request that was not withdrawn would show the box only
        // on a later one.
        for (int i = 0; i < 3; ++i)
            popups.Tick();
        // Closing hides the box and does not remove it: it must still be found, with its root
        // invisible.
        const gameflow::UIPopup* box = popups.FindPopup("Prompt", false, false);
        EXPECT_TRUE(box && !box->root->IsVisible());
        EXPECT_EQ(popups.CountVisible(true, nullptr), 0);
    }
}

// Widgets whose layout gives them a UILevel, loaded through the manager:
// a tutorial's steps lock those above their level (inactive and hidden)
// and unlock the others; its end unlocks them all. A widget made while a
// level holds is locked at once; a layout written back keeps the levels.
TEST_F(TutorialStepTest, TheStepsUILevelLocksTheWidgetsOfHigherLevels)
{
    files.Put("ui/hud.ui", R"lua(Panel = { Name = "hud", Size = { 1, 0.1 }, Children = {
        { Name = "menu_btn", Size = { 0.1, 0.1 } },
        { Name = "map_btn", Size = { 0.1, 0.1 }, UILevel = 1 },
        { Name = "journal_btn", Size = { 0.1, 0.1 }, UILevel = 2 } } })lua");
    files.Put("ui/late.ui", R"lua(Panel = { Name = "late", Size = { 1, 0.1 }, UILevel = 2 })lua");
    rig.Use("{ Name = 'one', Type = 'wait', UILevel = 1, EndConditionSet = 'test_on[on]', Next = 'two' },"
            "{ Name = 'two', Type = 'wait', UILevel = 2, EndConditionSet = 'test_on[on]' }");
    ui::UIWidget* hud = ui::UIManager::Get().LoadPanel("ui/hud.ui");
    ASSERT_NE(hud, nullptr);
    // Not the opposite of `locked` below: a widget that is missing, or hidden but still active,
    // satisfies neither, so a half-applied lock fails both kinds of check.
    const auto unlocked = [hud](const char* name) {
        const ui::UIWidget* widget = hud->FindChild(name);
        return widget && widget->IsVisible() && widget->IsActive();
    };
    const auto locked = [hud](const char* name) {
        const ui::UIWidget* widget = hud->FindChild(name);
        return widget && !widget->IsVisible() && !widget->IsActive();
    };
    EXPECT_TRUE(unlocked("map_btn") && unlocked("journal_btn")) << "no tutorial: as the layout made them";

    // The level applies from the start itself, before any update. At level 1 the map button (1)
    // stays open, as only higher levels are locked, and the journal button (2) is shut.
    runner->Start("one");
    EXPECT_TRUE(unlocked("menu_btn")) << "a widget of no level is not the tutorial's";
    EXPECT_TRUE(unlocked("map_btn"));
    EXPECT_TRUE(locked("journal_btn"));
    ui::UIWidget* late = ui::UIManager::Get().LoadPanel("ui/late.ui");
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->IsVisible() || late->IsActive()) << "made under level 1";

    // The name stays switched on, and both steps end on it, so step 'two' is on its way out as
    // well. The ASSERT below makes sure the updates have not run past it.
    tutorialtest::SwitchedOn().insert("on");
    runner->Update(0.1f);
    runner->Update(0.1f);
    ASSERT_EQ(Current(), "two");
    EXPECT_TRUE(unlocked("map_btn") && unlocked("journal_btn"));
    // This panel was locked as it was made, not by a change of step, and is still released when
    // the level rises to 2.
    EXPECT_TRUE(late->IsVisible() && late->IsActive());

    // Step 'two' has no Next, so its end finishes the tutorial.
    runner->Update(0.1f);
    runner->Update(0.1f);
    ASSERT_TRUE(runner->IsFinished());
    runner->Start("one");
    EXPECT_TRUE(locked("journal_btn")) << "started again: locked again";
    // Ends the tutorial in the middle of step 'one', with the journal button still locked, so the
    // unlocking has to come from the end and not from a later step.
    runner->End();
    EXPECT_TRUE(unlocked("map_btn") && unlocked("journal_btn") && unlocked("menu_btn")) << "the end unlocks all";

    script::WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    hud->FindChild("journal_btn")->Save(writer);
    util::MemoryFile* written = writer.GetMemory();
    ASSERT_NE(written, nullptr);
    // The string is built from pointer and size, so the buffer needs no closing zero. The level
    // must be written even though the button has been locked and unlocked several times.
    EXPECT_NE(std::string(reinterpret_cast<const char*>(written->GetData()), written->GetSize()).find("UILevel = 2"),
              std::string::npos);
}

TEST_F(TutorialStepTest, ABoxThatCannotOpenEndsItsStepWithALogLine)
{
    // Replaces the fixture's layout by one whose Panel is a number, before the step asks for the
    // box, so no box can be built from it.
    files.Put("ui/Prompt.ui", "Panel = 7");
    rig.Use("{ Name = 'note', Type = 'prompt', Message = 'Look up', Next = 'after' },"
            "{ Name = 'after', Type = 'wait' }");
    runner->Start("note");
    runner->Update(0.1f);
    runner->Update(0.1f);
    // No OK was pressed. The step moves on to its Next instead of waiting for an answer that
    // cannot come.
    EXPECT_EQ(Current(), "after");
    EXPECT_TRUE(log.Contains("Tutorial step note cannot show its prompt box", util::MSG_ERROR)) << log.All();
}

} // namespace
