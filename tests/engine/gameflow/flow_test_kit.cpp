/*
 * Turns the calls that the game flow makes on its neighbours and states into lines of one shared
 * list, so that a test can compare the exact order of a whole frame. Each double appends its line
 * at the moment of the call, and the answers the manager reads from it are mostly plain members
 * that the test sets beforehand. The fixture's constructor connects the doubles to the
 * process-wide manager, Frame drives one pass, and the destructor takes everything down again in a
 * fixed order. The video update has no object to hold the journal, so it goes through a file-level
 * pointer, which allows one fixture at a time.
 */
#include "tests/engine/gameflow/flow_test_kit.h"

#include <cstdio>

#include "engine/app/window_handler_win32.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"

namespace flowtest {

namespace {

// The video kit's update is a plain function: it writes here.
Journal* g_videoJournal = nullptr;

// The pointer is set only while a FlowTest lives; a call outside that time writes nothing.
void RecordVideo(float seconds)
{
    if (g_videoJournal)
        g_videoJournal->push_back("video " + Step(seconds));
}

std::string Name(const gameflow::GameState* state) { return state ? state->name : "none"; }

} // namespace

// "%g" keeps six significant digits and drops trailing zeros: 0.25f gives "0.25" and 0.0f gives
// "0", the text the tests expect for a paused step.
std::string Step(float dt)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(dt));
    return text;
}

// Keeps the callback without running it, so the current state stays until the test itself goes on.
void JournalTransitions::Start(const std::string& kind, const std::string& state, const std::string& command,
                               const gameflow::FlowCallback& done)
{
    journal_.push_back("transition " + kind + " to " + state + " [" + command + "]");
    lastDone = done;
}

void JournalTransitions::AddWidgetTransition(ui::UIWidget* widget, const std::string& state,
                                             const std::string& secondName, const gameflow::FlowCallback& before,
                                             const gameflow::FlowCallback& done)
{
    journal_.push_back("bind " + widget->GetName() + " to " + state + " (" + secondName + ")" +
                       (before.IsSet() ? " before" : "") + (done.IsSet() ? " done" : ""));
}

bool JournalPopups::CloseTopPopup()
{
    journal_.push_back("close top popup");
    return closes;
}

void JournalPopups::RegisterPopupButton(ui::UIWidget* button, const std::string& popup,
                                        const gameflow::FlowCallback& click, const gameflow::FlowCallback& result)
{
    journal_.push_back("popup button " + button->GetName() + " opens " + popup + (click.IsSet() ? " click" : "") +
                       (result.IsSet() ? " result" : ""));
}

void JournalPopups::ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey)
{
    journal_.push_back("prompt [" + titleKey + "] " + textKey + " " + buttonKey);
}

void JournalCursors::SetDefaultCursor(bool strong, bool immediate)
{
    journal_.push_back(std::string("cursor default") + (strong ? " strong" : "") + (immediate ? " now" : ""));
}

bool JournalScene::Load(const std::string& file)
{
    journal_.push_back("scene load " + file);
    return true;
}

void JournalScene::SetViewPos(const math::Vec2& pos) { journal_.push_back("scene view " + Step(pos.x) + "," + Step(pos.y)); }

void JournalScene::EdgeScroll(const math::Vec2& /*pointer*/, float /*dt*/) { journal_.push_back("scene edge scroll"); }

void JournalScene::OnPress(Button button, Pointer /*pointer*/)
{
    journal_.push_back("scene press " + std::to_string(button.button));
}

void JournalScene::OnRelease(Button button, Pointer /*pointer*/)
{
    journal_.push_back("scene release " + std::to_string(button.button));
}

void JournalScene::OnWheel(int32_t step, Pointer /*pointer*/) { journal_.push_back("scene wheel " + std::to_string(step)); }

void JournalScene::OnMove(Pos /*from*/, Pos /*to*/) { journal_.push_back("scene move"); }

void JournalScene::OnKeyDown(const input::KeyState& key) { journal_.push_back("scene key " + std::to_string(key.code)); }

void JournalScene::OnKeyHeld(const input::KeyState& key)
{
    journal_.push_back("scene key held " + std::to_string(key.code));
}

// last is taken before ownership moves to the caller, and dangles once the state drops its scene.
std::unique_ptr<gameflow::StateScene> JournalScenes::Create()
{
    journal_.push_back("scene made");
    auto scene = std::make_unique<JournalScene>(journal_);
    last = scene.get();
    return scene;
}

// The flag must outlive the state. States still registered at the end of a test are deleted by the
// fixture's destructor, when the locals of the test body are already gone.
JournalState::~JournalState()
{
    if (deleted_)
        *deleted_ = true;
}

void JournalState::OnEnter()
{
    GameState::OnEnter();
    Note("enter");
}

void JournalState::OnExit()
{
    GameState::OnExit();
    Note("exit");
}

// The note comes before onTick, so whatever the callback causes stands after this tick in the
// journal.
void JournalState::Tick(float dt)
{
    GameState::Tick(dt);
    Note("tick " + Step(dt));
    if (onTick)
        onTick();
}

bool JournalState::TickInTransition(float dt)
{
    Note("in transition " + Step(dt));
    return true;
}

bool JournalState::Render()
{
    Note("render");
    return renders;
}

void JournalState::Navigate(int32_t horizontal, int32_t vertical, int32_t action)
{
    Note("navigate " + std::to_string(horizontal) + " " + std::to_string(vertical) + " " + std::to_string(action));
}

// Zero counts as a step and would hold the states still; only a negative value leaves the frame's
// own.
void JournalRun::AdjustStep(float& dt)
{
    if (step >= 0.0f)
        dt = step;
}

void JournalRun::OnStateChanging(gameflow::GameState* from, gameflow::GameState* to)
{
    journal_.push_back("run changing " + Name(from) + " to " + Name(to));
}

void JournalRun::OnStateChanged(gameflow::GameState* now, gameflow::GameState* previous)
{
    journal_.push_back("run changed " + Name(now) + " from " + Name(previous));
}

FlowApp::FlowApp(const std::string& logPath, Journal& journal)
    : GameApp(new WindowHandlerWin32(), "", logPath)
    , journal_(journal)
{
}

bool FlowApp::ResetDevice()
{
    journal_.push_back("reset device");
    return true;
}

// run does not own the test: it is valid only as long as the application keeps the returned
// object.
std::unique_ptr<app::AutomatedTest> FlowApp::CreateTest(const std::string& /*argument*/)
{
    auto made = std::make_unique<JournalRun>(journal_);
    run = made.get();
    return made;
}

void HeldButtons::OnButtonHeld(Button button, Pointer /*pointer*/)
{
    journal_.push_back("mouse held " + std::to_string(button.button));
}

FlowTest::FlowTest()
{
    g_videoJournal = &journal;
    manager.SetBackends(&audio, &RecordVideo);
    gameflow::TransitionLink::Install(&transitions);
    gameflow::PopupLink::Install(&popups);
    app = std::make_unique<FlowApp>(dir.Join("flow.log"), journal);
    // Ten seconds back is well past the pause that follows a gain of focus, so tests start
    // unpaused.
    manager.SetFocusTime(Now() - 10.0f);
}

FlowTest::~FlowTest()
{
    // Shutdown comes first because leaving the current state still writes to the journal and may
    // reach the doubles.
    manager.Shutdown();
    manager.SetFocusTime(0.0f);
    app.reset();
    gameflow::PopupLink::Install(nullptr);
    gameflow::TransitionLink::Install(nullptr);
    manager.SetBackends(nullptr, nullptr);
    g_videoJournal = nullptr;
    // Closed after the steps above, which may still log, and before the member dir, which holds
    // flow.log, is destroyed.
    util::Log::Instance().Close();
}

// The manager takes ownership. Use a new name each time: for a duplicate the manager deletes the
// state, and the pointer returned here would dangle.
JournalState* FlowTest::AddState(const std::string& stateName, bool* deleted)
{
    auto* state = new JournalState(journal, deleted);
    EXPECT_EQ(manager.AddState(stateName, state), state);
    return state;
}

void FlowTest::Frame(float seconds)
{
    Advance(seconds);
    // The step is smoothed and need not equal seconds, so tests compare with LastStep() instead of
    // the number they passed.
    lastStep_ = util::FrameTimer::Instance().SmoothedDelta();
    manager.Tick();
}

} // namespace flowtest
