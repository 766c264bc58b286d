/*
 * Feeds raw input to the process's one mouse object and checks which events its listeners hear, in
 * which order and with which positions. Presses, releases, wheel steps, moves, enter and leave go
 * out from within the call, while hover, held buttons, long presses and drops come from the
 * per-frame pass, so those tests step time with Frame. Listeners register themselves when
 * constructed and are sorted by priority in the next pass after an addition. Most events have a
 * mouse form and a form with a pointer index, and a listener gets both before the next listener is
 * asked. In thread-safe mode, listeners built on another thread join at the first pass after the
 * mode is switched off.
 */
#include "engine/input/mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using inputtest::InputTest;
using Pointer = const input::PointerState&;
using Button = const input::ButtonState&;
using Pos = const math::Vec2&;

// One logged call. The kind is kept beside the full text so that tests can filter by it without
// taking the text apart; "r PointerPress p0 b1" has the kind "PointerPress".
struct Event {
    std::string text; // "who Kind [p<index>] [b<button>|s<step>]"
    std::string kind;
    math::Vec2 pos;   // the position argument where the event has one
};

// Writes down each event it hears, in both forms. Several recorders usually share one log, so the
// order of the entries is the order of delivery across listeners. The log must outlive the
// recorder.
class Recorder : public input::MouseListener {
public:
    explicit Recorder(std::vector<Event>* log, std::string name = "r", int32_t priority = 0)
        : priority_(priority), log_(log), name_(std::move(name)) {}

    void OnPress(Button b, Pointer) override { Add("Press", -1, "b", b.button); }
    void OnPointerPress(int32_t i, Button b, Pointer) override { Add("PointerPress", i, "b", b.button); }
    // The logged position is that of the first press, not where the pointer is at the second.
    void OnDoubleClick(Button b, Pos first) override { Add("DoubleClick", -1, "b", b.button, first); }
    void OnPointerDoubleClick(int32_t i, Button b, Pos first) override { Add("PointerDoubleClick", i, "b", b.button, first); }
    void OnRelease(Button b, Pointer) override { Add("Release", -1, "b", b.button); }
    void OnPointerRelease(int32_t i, Button b, Pointer) override { Add("PointerRelease", i, "b", b.button); }
    void OnButtonHeld(Button b, Pointer) override { Add("ButtonHeld", -1, "b", b.button); }
    void OnPointerButtonHeld(int32_t i, Button b, Pointer) override { Add("PointerButtonHeld", i, "b", b.button); }
    void OnLongPress(Button b, Pointer) override { Add("LongPress", -1, "b", b.button); }
    void OnPointerLongPress(int32_t i, Button b, Pointer) override { Add("PointerLongPress", i, "b", b.button); }
    void OnWheel(int32_t step, Pointer) override { Add("Wheel", -1, "s", step); }
    void OnPointerWheel(int32_t i, int32_t step, Pointer) override { Add("PointerWheel", i, "s", step); }
    void OnHover(Pointer) override { Add("Hover", -1); }
    void OnPointerHover(int32_t i, Pointer) override { Add("PointerHover", i); }
    // A move logs where it ends, while drags and drops log where they began; Last() is read with
    // that in mind.
    void OnMove(Pos, Pos to) override { Add("Move", -1, "", 0, to); }
    void OnPointerMove(int32_t i, Pos, Pos to) override { Add("PointerMove", i, "", 0, to); }
    void OnDrag(Pos start, Pointer) override { Add("Drag", -1, "", 0, start); }
    void OnPointerDrag(int32_t i, Pos start, Pointer) override { Add("PointerDrag", i, "", 0, start); }
    void OnDrop(Pos start, Pointer) override { Add("Drop", -1, "", 0, start); }
    void OnPointerDrop(int32_t i, Pos start, Pointer) override { Add("PointerDrop", i, "", 0, start); }
    void OnEnter(Pointer) override { Add("Enter", -1); }
    void OnPointerEnter(int32_t i, Pointer) override { Add("PointerEnter", i); }
    void OnLeave(Pointer) override { Add("Leave", -1); }
    void OnPointerLeave(int32_t i, Pointer) override { Add("PointerLeave", i); }
    // Asked when the list is sorted, which happens in the pass after an addition. Changing
    // priority_ alone therefore moves nothing.
    int32_t GetPriority() override { return priority_; }

    int32_t priority_;
    std::string stopOn; // the kind of event in which this listener stops propagation

private:
    // An index of -1 stands for the mouse form and leaves out the "p" part, and an empty tag
    // leaves out the value. A wheel step of -1 on pointer 0 becomes "r PointerWheel p0 s-1".
    void Add(const char* kind, int32_t index, const char* tag = "", int32_t value = 0, math::Vec2 pos = {})
    {
        std::string text = name_ + " " + kind;
        if (index >= 0)
            text += " p" + std::to_string(index);
        if (*tag)
            text += std::string(" ") + tag + std::to_string(value);
        // Logged before the stop below, so the event in which a listener stops propagation still
        // shows in the log.
        log_->push_back({text, kind, pos});
        if (stopOn == kind)
            mouse->StopPropagation();
    }
    std::vector<Event>* log_;
    std::string name_;
};

class MouseTest : public InputTest {
protected:
    // The texts of the logged events whose kind is one of `kinds`.
    std::vector<std::string> Of(std::initializer_list<const char*> kinds) const
    {
        std::vector<std::string> out;
        // The result keeps the order of the log; the order in which the kinds are given has no
        // effect.
        for (const Event& e : log)
            if (std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end())
                out.push_back(e.text);
        return out;
    }
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> out;
        for (const Event& e : log)
            out.push_back(e.text);
        return out;
    }
    // The newest event of this kind, or null if there is none. The pointer goes into the log's
    // storage, so use it before more events are logged or the log is cleared.
    const Event* Last(const char* kind) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }
    void MoveTo(float x, float y) { mouse.Move(math::Vec2(x, y)); }

    input::Mouse& mouse = input::Mouse::Instance();
    // A member of the fixture, so it outlives the recorders that the test bodies create on their
    // stack.
    std::vector<Event> log;
};

using Texts = std::vector<std::string>;

TEST_F(MouseTest, PressAndReleaseGoOutAtOnceInBothForms)
{
    Recorder r(&log);
    MoveTo(0.25f, 0.75f);
    // Drops the events of the move, since the whole log is compared below.
    log.clear();
    mouse.ButtonDown(1);
    // A reference into the mouse's own state, so the later checks see what the release did to it.
    const input::ButtonState& right = mouse.pointers[0].buttons[1];
    EXPECT_TRUE(right.down);
    EXPECT_TRUE(right.changed);
    EXPECT_FLOAT_EQ(right.time, Now());
    EXPECT_FLOAT_EQ(right.pressPosition.x, 0.25f);
    EXPECT_FLOAT_EQ(right.pressPosition.y, 0.75f);

    Advance(0.1f);
    mouse.ButtonUp(1);
    EXPECT_FALSE(right.down);
    EXPECT_TRUE(right.changed);
    EXPECT_FLOAT_EQ(right.time, Now());
    // A release of a button that is not down still goes out, unchanged.
    mouse.ButtonUp(1);
    EXPECT_FALSE(right.changed);
    EXPECT_EQ(Logged(), (Texts{"r Press b1", "r PointerPress p0 b1", "r Release b1", "r PointerRelease p0 b1",
                              "r Release b1", "r PointerRelease p0 b1"}));
}

TEST_F(MouseTest, PressOfAButtonAlreadyDownIsNoEdge)
{
    Recorder r(&log);
    mouse.ButtonDown(0);
    const float pressedAt = mouse.pointers[0].buttons[0].time;
    Advance(0.2f);
    // The repeated press still reaches the listeners, but it is not marked as a change and keeps
    // the time of the first one.
    mouse.ButtonDown(0);
    EXPECT_FALSE(mouse.pointers[0].buttons[0].changed);
    EXPECT_FLOAT_EQ(mouse.pointers[0].buttons[0].time, pressedAt);
    EXPECT_EQ(Of({"Press"}), (Texts{"r Press b0", "r Press b0"}));
    mouse.ButtonUp(0);
}

TEST_F(MouseTest, UnknownButtonsAreRefusedWithALogLine)
{
    testkit::LogCapture capture;
    Recorder r(&log);
    // Both sides of the valid range 0 to 2 are tried. Neither call reaches a listener, and each
    // logs one line.
    mouse.ButtonDown(3);
    mouse.ButtonUp(-1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count("No mouse button"), 2) << capture.All();
}

TEST_F(MouseTest, WheelAmountsBecomeSteps)
{
    Recorder r(&log);
    // Only the sign counts: 240 gives one step, not two, and an amount of 1 gives a full step as
    // well. Zero is still sent, as step 0.
    for (int32_t amount : {240, -120, 120, 1, -1, 0})
        mouse.Wheel(amount);
    EXPECT_EQ(Of({"Wheel"}), (Texts{"r Wheel s1", "r Wheel s-1", "r Wheel s1", "r Wheel s1", "r Wheel s-1", "r Wheel s0"}));
    EXPECT_EQ(Of({"PointerWheel"}).front(), "r PointerWheel p0 s1");
}

TEST_F(MouseTest, MoveEnterAndLeave)
{
    Recorder r(&log);
    mouse.PointerEnter();
    MoveTo(0.5f, 0.25f);
    mouse.PointerLeave();
    EXPECT_EQ(Logged(), (Texts{"r Enter", "r PointerEnter p0", "r Move", "r PointerMove p0", "r Leave",
                              "r PointerLeave p0"}));
    EXPECT_FLOAT_EQ(Last("Move")->pos.x, 0.5f);
    EXPECT_FLOAT_EQ(mouse.pointers[0].position.y, 0.25f);
}

TEST_F(MouseTest, HoverAfterTheDelayEveryStillFrameForEveryPointer)
{
    Recorder r(&log);
    MoveTo(0.5f, 0.5f);
    Frame(0.1f); // the move itself: not still
    Frame(0.1f);
    Frame(0.1f); // still for 0.2 s: not longer than the delay
    EXPECT_TRUE(Of({"Hover"}).empty());
    // Pointer 0 has now been still for 0.3 s and then 0.4 s, both over the delay, so it hovers in
    // two frames. Pointer 10 has been still for one frame longer and hovers in three.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Of({"Hover"}).size(), 2u);
    // The further pointers never moved: still since the first frame, they
    // get the pointer form only.
    const Texts hovers = Of({"PointerHover"});
    EXPECT_EQ(std::count(hovers.begin(), hovers.end(), "r PointerHover p0"), 2);
    EXPECT_EQ(std::count(hovers.begin(), hovers.end(), "r PointerHover p10"), 3);

    log.clear();
    MoveTo(0.6f, 0.5f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(Of({"Hover"}).empty());
    // The frame with the move sets the still time back to zero and the one after it adds 0.1 s.
    EXPECT_FLOAT_EQ(mouse.pointers[0].stillTime, 0.1f);
}

TEST_F(MouseTest, NoDoubleClickWhileTheTimeIsNegative)
{
    Recorder r(&log);
    // The presses are 0.02 s apart, which any usual limit would take for a double click. This test
    // leaves doubleClickTime as it finds it.
    for (int i = 0; i < 2; ++i) {
        mouse.ButtonDown(0);
        Advance(0.01f);
        mouse.ButtonUp(0);
        Advance(0.01f);
    }
    EXPECT_EQ(Of({"Press", "DoubleClick"}), (Texts{"r Press b0", "r Press b0"}));
}

TEST_F(MouseTest, DoubleClickMeasuresPressToPressAndKeepsTheFirstPosition)
{
    // The time starts out negative, which turns double clicks off, so the test has to set a limit
    // first.
    mouse.doubleClickTime = 0.3f;
    Recorder r(&log);
    MoveTo(0.25f, 0.25f);
    mouse.ButtonDown(0);
    Advance(0.2f);
    mouse.ButtonUp(0);
    MoveTo(0.5f, 0.5f);
    Advance(0.05f); // 0.25 s after the first press, 0.05 s after the release
    mouse.ButtonDown(0);
    mouse.ButtonUp(0);
    // The double click takes the place of the second press; there is no second "Press" beside it.
    EXPECT_EQ(Of({"Press", "DoubleClick", "PointerDoubleClick"}),
              (Texts{"r Press b0", "r DoubleClick b0", "r PointerDoubleClick p0 b0"}));
    EXPECT_FLOAT_EQ(Last("DoubleClick")->pos.x, 0.25f);
    EXPECT_FLOAT_EQ(Last("PointerDoubleClick")->pos.y, 0.25f);

    // Too late after the second press: a plain press at the new place.
    log.clear();
    // The gap to the second press is now 0.4 s, over the limit of 0.3 s.
    Advance(0.4f);
    mouse.ButtonDown(0);
    EXPECT_EQ(Of({"Press", "DoubleClick"}), (Texts{"r Press b0"}));
    EXPECT_FLOAT_EQ(mouse.pointers[0].buttons[0].pressPosition.x, 0.5f);
    mouse.ButtonUp(0);
}

TEST_F(MouseTest, DragStartsAtTheThresholdAndDropsTheFrameAfterRelease)
{
    Recorder r(&log);
    MoveTo(0.0f, 0.5f);
    // Lets a frame pass after the move, so that the press and the start of the drag fall on a
    // pointer already at rest at x = 0.
    Frame(0.016f);
    mouse.ButtonDown(0);
    Frame(0.016f); // arms the drag here
    const input::PointerState& p = mouse.pointers[0];
    EXPECT_TRUE(p.dragArmed);

    MoveTo(0.0005f, 0.5f);
    Frame(0.016f);
    EXPECT_FALSE(p.dragging);
    // The step itself is just 0.0005, but the distance is measured from the start of the drag:
    // 0.0005 + 0.0005 reaches the threshold of 0.001.
    MoveTo(0.001f, 0.5f); // exactly the threshold from the start, in a small step
    Frame(0.016f);
    EXPECT_TRUE(p.dragging);
    // The frame that starts the drag sends no event yet; the first "Drag" comes with the next
    // movement.
    EXPECT_TRUE(Of({"Drag"}).empty());

    MoveTo(0.1f, 0.5f);
    Frame(0.016f);
    Frame(0.016f); // still: no drag event
    EXPECT_EQ(Of({"Drag", "PointerDrag"}), (Texts{"r Drag", "r PointerDrag p0"}));
    EXPECT_FLOAT_EQ(Last("Drag")->pos.x, 0.0f);

    log.clear();
    mouse.ButtonUp(0);
    Frame(0.016f);
    // The release goes out within ButtonUp and the drop in the frame after it, so a listener hears
    // them in this order.
    EXPECT_EQ(Of({"Release", "Drop", "PointerDrop"}), (Texts{"r Release b0", "r Drop", "r PointerDrop p0"}));
    EXPECT_FLOAT_EQ(Last("Drop")->pos.y, 0.5f);
    EXPECT_FALSE(p.dragArmed);
    EXPECT_FALSE(p.dragging);
}

TEST_F(MouseTest, AClickWithoutMovementDropsNothing)
{
    Recorder r(&log);
    mouse.ButtonDown(0);
    Frame(0.016f);
    // Half the threshold: the drag stays armed but does not start, so there is nothing to drop on
    // release.
    MoveTo(0.0005f, 0.0f);
    Frame(0.016f);
    mouse.ButtonUp(0);
    Frame(0.016f);
    Frame(0.016f);
    EXPECT_TRUE(Of({"Drag", "Drop"}).empty());
    EXPECT_FALSE(mouse.pointers[0].dragArmed);
}

TEST_F(MouseTest, LongPressOnceAfterASecondHeldStill)
{
    Recorder r(&log);
    mouse.ButtonDown(2);
    // The first frame sets the timer to zero. Four more bring it to exactly 1.0 s, the fifth to
    // 1.25 s, and that one fires.
    Frame(0.25f); // the press frame: timing starts
    for (int i = 0; i < 4; ++i)
        Frame(0.25f); // 1.0 s: not longer than the long-press time
    EXPECT_TRUE(Of({"LongPress"}).empty());
    Frame(0.25f);
    // Two more seconds of holding, in which the long press must not be sent again.
    for (int i = 0; i < 8; ++i)
        Frame(0.25f);
    EXPECT_EQ(Of({"LongPress", "PointerLongPress"}), (Texts{"r LongPress b2", "r PointerLongPress p0 b2"}));
    // Held events come in every frame, the press frame included: 1 + 4 + 1 + 8 = 14.
    EXPECT_EQ(Of({"ButtonHeld"}).size(), 14u);
    mouse.ButtonUp(2);
}

TEST_F(MouseTest, LongPressToleratesSmallSteps)
{
    Recorder r(&log);
    mouse.ButtonDown(0);
    Frame(0.25f);
    // The six steps add up to 0.003, well over the 0.001 that cancels a long press in the next
    // test. Each frame's movement is judged alone, so the press still counts as still.
    for (int i = 1; i <= 6; ++i) {
        MoveTo(0.0005f * static_cast<float>(i), 0.0f); // 0.0005 a frame
        Frame(0.25f);
    }
    EXPECT_EQ(Of({"LongPress"}), (Texts{"r LongPress b0"}));
    mouse.ButtonUp(0);
}

TEST_F(MouseTest, OneFrameMovingTooFarCancelsTheLongPressForThisPress)
{
    Recorder r(&log);
    mouse.ButtonDown(0);
    Frame(0.25f);
    Frame(0.25f);
    // Here the 0.001 is covered within one frame, which is enough to cancel.
    MoveTo(0.001f, 0.0f);
    Frame(0.016f);
    for (int i = 0; i < 10; ++i)
        Frame(0.25f);
    EXPECT_TRUE(Of({"LongPress"}).empty());
    // The -1 marks the timer as cancelled. It stays so until the button is pressed again, which is
    // why 2.5 s of stillness did not fire.
    EXPECT_FLOAT_EQ(mouse.pointers[0].buttons[0].longPressTimer, -1.0f);

    // The next press is timed afresh.
    mouse.ButtonUp(0);
    mouse.ButtonDown(0);
    // One frame to start the timer and five to reach 1.25 s, so the long press fires in the last
    // one.
    for (int i = 0; i < 6; ++i)
        Frame(0.25f);
    EXPECT_EQ(Of({"LongPress"}).size(), 1u);
    mouse.ButtonUp(0);
}

TEST_F(MouseTest, ListenersAreSortedByPriorityThenNewestFirst)
{
    Recorder a(&log, "a");
    Recorder b(&log, "b");
    // Before the first per-frame pass the list is in the order of addition.
    mouse.Wheel(120);
    EXPECT_EQ(Of({"Wheel"}), (Texts{"a Wheel s1", "b Wheel s1"}));

    Recorder menu(&log, "menu", 2);
    Recorder low(&log, "low", -1);
    Recorder c(&log, "c");
    Frame(0.016f);
    log.clear();
    mouse.Wheel(-120);
    // Priority 2 comes first and -1 last. Among the three with priority 0 the newest leads: c, b,
    // a.
    EXPECT_EQ(Of({"Wheel"}), (Texts{"menu Wheel s-1", "c Wheel s-1", "b Wheel s-1", "a Wheel s-1", "low Wheel s-1"}));

    // A priority change counts only after the next addition.
    low.priority_ = 5;
    Frame(0.016f);
    log.clear();
    mouse.Wheel(120);
    EXPECT_EQ(Of({"Wheel"}).back(), "low Wheel s1");
    {
        // A disabled listener hears nothing, but adding it still causes a new sort in the next
        // pass, and that sort picks up the priority 5 set above.
        Recorder extra(&log, "extra");
        extra.enabled = false;
        Frame(0.016f);
    }
    log.clear();
    mouse.Wheel(120);
    EXPECT_EQ(Of({"Wheel"}), (Texts{"low Wheel s1", "menu Wheel s1", "c Wheel s1", "b Wheel s1", "a Wheel s1"}));
}

TEST_F(MouseTest, StopPropagationEndsTheEventAfterBothForms)
{
    Recorder first(&log, "first", 1);
    Recorder second(&log, "second");
    Frame(0.016f);

    first.stopOn = "PointerRelease";
    mouse.ButtonDown(0);
    mouse.ButtonUp(0);
    // The second listener hears the press but no part of the release. The first one stopped in its
    // pointer form, after it had already received both.
    EXPECT_EQ(Of({"Press", "Release", "PointerRelease"}),
              (Texts{"first Press b0", "second Press b0", "first Release b0", "first PointerRelease p0 b0"}));

    // Stopping in the mouse form still lets the same listener's pointer
    // form through; the next event starts afresh.
    log.clear();
    first.stopOn = "Move";
    MoveTo(0.5f, 0.5f);
    first.stopOn.clear();
    MoveTo(0.6f, 0.5f);
    EXPECT_EQ(Logged(), (Texts{"first Move", "first PointerMove p0", "first Move", "first PointerMove p0",
                              "second Move", "second PointerMove p0"}));
}

TEST_F(MouseTest, StopInAPerFramePassEndsOnlyThatEvent)
{
    Recorder first(&log, "first", 1);
    Recorder second(&log, "second");
    mouse.ButtonDown(0);
    mouse.ButtonDown(1);
    // The held events of the two buttons are separate. The stop during button 0 keeps it from the
    // second listener, yet button 1 is sent to the first one again, where it is stopped anew.
    first.stopOn = "PointerButtonHeld";
    Frame(0.016f);
    EXPECT_EQ(Of({"ButtonHeld"}), (Texts{"first ButtonHeld b0", "first ButtonHeld b1"}));
    mouse.ButtonUp(0);
    mouse.ButtonUp(1);
}

// Removes another listener while handling an event.
class Remover : public input::MouseListener {
public:
    // Destroying the victim takes it off the mouse's list while the press is still being
    // delivered.
    void OnPress(Button, Pointer) override { victim.reset(); }
    // High enough to be served before the victim, so the removal happens before its turn.
    int32_t GetPriority() override { return 9; }
    std::unique_ptr<Recorder> victim;
};

TEST_F(MouseTest, AListenerRemovedDuringAnEventIsSkipped)
{
    Remover remover;
    remover.victim = std::make_unique<Recorder>(&log, "victim");
    // Stands behind the victim in the order, to show that delivery carries on past the gap.
    Recorder stays(&log, "stays", -1);
    Frame(0.016f);
    mouse.ButtonDown(0);
    EXPECT_EQ(Of({"Press"}), (Texts{"stays Press b0"}));
    mouse.ButtonUp(0);
}

TEST_F(MouseTest, ListenerIdsCountUpFromConstruction)
{
    Recorder a(&log);
    Recorder b(&log);
    EXPECT_EQ(b.id, a.id + 1);
    EXPECT_EQ(a.mouse, &mouse);
}

TEST_F(MouseTest, CursorPositionFallsBackOnTheStoredOne)
{
    MoveTo(0.3f, 0.4f);
    // Written directly, as the mouse's Move in these tests acts on pointer 0.
    mouse.pointers[3].position = math::Vec2(0.9f, 0.1f);
    inputtest::FakeHost host;
    // Without a host, with one lacking focus and with one that has it, the answer has to be the
    // stored position each time.
    for (bool installed : {false, true}) {
        input::SetWindowHost(installed ? &host : nullptr);
        host.focus = false;
        EXPECT_FLOAT_EQ(mouse.GetCursorPos(0).x, 0.3f);
        // With focus, but no system window to ask in this program.
        host.focus = true;
        EXPECT_FLOAT_EQ(mouse.GetCursorPos(3).x, 0.9f);
    }
    testkit::LogCapture capture;
    // Pointers go from 0 to 10. An index beyond them logs a line and gives a zero position instead
    // of reading past the table.
    EXPECT_FLOAT_EQ(mouse.GetCursorPos(11).x, 0.0f);
    EXPECT_TRUE(capture.Contains("No pointer 11"));
}

// Counts in an atomic instead of a log, so that the number can be raised and read while another
// thread is running.
class WheelCounter : public input::MouseListener {
public:
    explicit WheelCounter(std::atomic<int>* counter) : wheels_(counter) {}
    void OnWheel(int32_t, Pointer) override { ++*wheels_; }

private:
    std::atomic<int>* wheels_;
};

TEST_F(MouseTest, ThreadSafeModeSerialisesListenersFromAnotherThread)
{
    // Listeners built on a loading worker while the main thread feeds and
    // updates; they are handed back and destroyed on the main thread.
    mouse.SetThreadSafe(true);
    std::atomic<int> wheels{0};
    // Filled by the worker alone; the main thread does not touch it until after the join.
    std::vector<std::unique_ptr<WheelCounter>> built;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            built.push_back(std::make_unique<WheelCounter>(&wheels));
        done = true;
    });
    int frames = 0;
    // Goes on until the worker has finished, but for at least 10 frames, so that passes take place
    // even if the worker is very quick.
    while (!done || frames < 10) {
        mouse.ButtonDown(0);
        mouse.Wheel(120);
        mouse.Update(0.016f);
        mouse.ButtonUp(0);
        ++frames;
    }
    worker.join();
    EXPECT_EQ(wheels.load(), 0) << "no worker's listener hears anything while the workers may run";
    mouse.SetThreadSafe(false);

    // This pass takes in the waiting listeners. One wheel step then has to reach each of the 1000
    // exactly once.
    mouse.Update(0.016f);
    mouse.Wheel(120);
    EXPECT_EQ(wheels.load(), 1000);
    built.clear();
}

TEST_F(MouseTest, AListenerBuiltOnAWorkerHearsNothingUntilThePassAfterTheWorkersEnd)
{
    mouse.SetThreadSafe(true);
    inputtest::WorkerBuild<Recorder> build(&log, std::string("worker"), 3);
    // The sort after an addition asks every listener its priority.
    mouse.Wheel(120);
    // A pass while the listener is still being built must neither call it nor ask for its
    // priority.
    Frame(0.016f);
    build.Finish();
    // A finished listener stays silent as well: what counts is that the mode is off, not that this
    // one object is complete.
    mouse.Wheel(120);
    Frame(0.016f);
    EXPECT_TRUE(log.empty());

    mouse.SetThreadSafe(false);
    mouse.Wheel(120);
    EXPECT_TRUE(log.empty()) << "joins at the next per-frame pass";
    Frame(0.016f);
    mouse.Wheel(-120);
    // The step of -1 is the one sent after the pass; the earlier ones are not delivered later.
    EXPECT_EQ(Of({"Wheel"}), (Texts{"worker Wheel s-1"}));
}

TEST_F(MouseTest, WorkerListenersJoinInPriorityOrderAndOnesDestroyedBeforeNeverHear)
{
    Recorder a(&log, "a");
    mouse.SetThreadSafe(true);
    std::unique_ptr<Recorder> w1;
    std::unique_ptr<Recorder> w2;
    std::unique_ptr<Recorder> w3;
    std::thread worker([&] {
        w1 = std::make_unique<Recorder>(&log, "w1");
        { Recorder gone(&log, "gone", 9); }
        w2 = std::make_unique<Recorder>(&log, "w2", 9);
        w3 = std::make_unique<Recorder>(&log, "w3", 2);
    });
    worker.join();
    Recorder b(&log, "b"); // the main thread's own registration counts at once
    // With priority 9 it would have come first, so its absence from the expected list is easy to
    // see.
    w2.reset();            // handed back and destroyed before it joined
    mouse.SetThreadSafe(false);

    mouse.Wheel(120);
    Frame(0.016f);
    mouse.Wheel(-120);
    // Before the pass just a and b hear the wheel, in the order of addition. Afterwards w3 leads
    // with priority 2, and the rest go by construction, newest first. So w1 comes behind b,
    // although it joined the list later, because b was built after it.
    EXPECT_EQ(Of({"Wheel"}), (Texts{"a Wheel s1", "b Wheel s1", "w3 Wheel s-1", "b Wheel s-1", "w1 Wheel s-1",
                                    "a Wheel s-1"}));
}

} // namespace
