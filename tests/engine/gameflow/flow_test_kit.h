#pragma once
// Shared pieces of the game flow tests: one journal that the recording
// doubles of the flow's neighbours (transitions, popups, cursor requests,
// background scenes, the audio object and the video kit) and the test
// states all write to, an application whose game hooks do nothing, and a
// fixture with the manager, an application and the clock driven by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/automated_test.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/cursor_requests.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/state_scene.h"
#include "engine/gameflow/transitions/transition_link.h"
#include "engine/input/mouse_listener.h"
#include "tests/support/input_fixture.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace flowtest {

using Journal = std::vector<std::string>;

// A step as the journal writes it ("%g").
std::string Step(float dt);

// The audio object: also notes its ticks.
class JournalAudio : public testkit::RecordingAudio {
public:
    explicit JournalAudio(Journal& journal) : journal_(journal) {}
    void Tick(float dt) override { journal_.push_back("audio " + Step(dt)); }

private:
    Journal& journal_;
};

class JournalTransitions : public gameflow::TransitionLink {
public:
    explicit JournalTransitions(Journal& journal) : journal_(journal) {}
    void Start(const std::string& kind, const std::string& state, const std::string& command,
               const gameflow::FlowCallback& done) override;
    bool IsRunning() const override { return running; }
    bool IsOutgoingRunning() const override { return outgoing; }
    void Tick(float dt) override { journal_.push_back("transition tick " + Step(dt)); }
    bool LetsStateTick() const override { return letsStateTick; }
    void Render() override { journal_.push_back("transition render"); }
    void AddWidgetTransition(ui::UIWidget* widget, const std::string& state, const std::string& secondName,
                             const gameflow::FlowCallback& before, const gameflow::FlowCallback& done) override;

    bool running = false;
    bool outgoing = false;
    bool letsStateTick = true;
    gameflow::FlowCallback lastDone;

private:
    Journal& journal_;
};

class JournalPopups : public gameflow::PopupLink {
public:
    explicit JournalPopups(Journal& journal) : journal_(journal) {}
    void Tick() override { journal_.push_back("popups"); }
    bool CloseTopPopup() override;
    void RegisterPopupButton(ui::UIWidget* button, const std::string& popup, const gameflow::FlowCallback& click,
                             const gameflow::FlowCallback& result) override;
    int32_t CountOpen() const override { return open; }
    void ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey) override;

    int32_t open = 0;
    bool closes = false; // CloseTopPopup answers this

private:
    Journal& journal_;
};

class JournalCursors : public gameflow::CursorRequests {
public:
    explicit JournalCursors(Journal& journal) : journal_(journal) {}
    void SetDefaultCursor(bool strong, bool immediate) override;
    void Update(bool force) override { journal_.push_back(force ? "cursor update forced" : "cursor update"); }

private:
    Journal& journal_;
};

// Notes what the state passes on to its scene; made by JournalScenes.
class JournalScene : public gameflow::StateScene {
public:
    explicit JournalScene(Journal& journal) : journal_(journal) {}
    bool Load(const std::string& file) override;
    void Tick(float dt) override { journal_.push_back("scene tick " + Step(dt)); }
    void SetViewPos(const math::Vec2& pos) override;
    void RenderBack(float zoom) override { journal_.push_back("scene back " + Step(zoom)); }
    void RenderFront(float zoom) override { journal_.push_back("scene front " + Step(zoom)); }
    bool IsEditorOpen() const override { return editorOpen; }
    void EdgeScroll(const math::Vec2& pointer, float dt) override;
    void OnPress(Button button, Pointer pointer) override;
    void OnRelease(Button button, Pointer pointer) override;
    void OnWheel(int32_t step, Pointer pointer) override;
    void OnMove(Pos from, Pos to) override;
    void OnKeyDown(const input::KeyState& key) override;
    void OnKeyHeld(const input::KeyState& key) override;

    bool editorOpen = false;

private:
    Journal& journal_;
};

class JournalScenes : public gameflow::SceneMaker {
public:
    explicit JournalScenes(Journal& journal) : journal_(journal) {}
    std::unique_ptr<gameflow::StateScene> Create() override;

    JournalScene* last = nullptr; // the scene made last, owned by its state

private:
    Journal& journal_;
};

// A state that notes each call, prefixed by its name.
class JournalState : public gameflow::GameState {
public:
    JournalState(Journal& journal, bool* deleted = nullptr) : journal_(journal), deleted_(deleted) {}
    ~JournalState() override;
    void OnEnter() override;
    void OnExit() override;
    void OnLanguageChanged() override { Note("language"); }
    void Tick(float dt) override;
    bool TickInTransition(float dt) override;
    bool Render() override;
    void Prepare() override { Note("prepare"); }
    void OnFocusGained() override { Note("focus gained"); }
    void OnFocusLost() override { Note("focus lost"); }
    void Navigate(int32_t horizontal, int32_t vertical, int32_t action) override;
    bool AllowsAudioResume() const override { return resumesAudio; }

    std::function<void()> onTick; // runs after each tick is noted
    bool renders = true;
    bool resumesAudio = true;

private:
    void Note(const std::string& what) { journal_.push_back(name + " " + what); }
    Journal& journal_;
    bool* deleted_;
};

class JournalRun : public app::AutomatedTest {
public:
    explicit JournalRun(Journal& journal) : journal_(journal) {}
    void Start(const std::string& argument) override { journal_.push_back("run start " + argument); }
    void Stop() override { journal_.push_back("run stop"); }
    void Tick(float dt) override { journal_.push_back("run tick " + Step(dt)); }
    bool IsFinished() const override { return finished; }
    void AdjustStep(float& dt) override;
    void OnStateChanging(gameflow::GameState* from, gameflow::GameState* to) override;
    void OnStateChanged(gameflow::GameState* now, gameflow::GameState* previous) override;
    void Draw() override { journal_.push_back("run draw"); }

    bool finished = false;
    float step = -1.0f; // the step the run sets; negative leaves it

private:
    Journal& journal_;
};

// The game's hooks do nothing; a device reset and the test run it makes
// are what the flow asks of it.
class FlowApp : public GameApp {
public:
    FlowApp(const std::string& logPath, Journal& journal);
    bool InitFonts() override { return true; }
    bool InitScripts() override { return true; }
    bool PostInit() override { return true; }
    std::string GetSaveFileName() const override { return "flow.sav"; }
    bool MountArchives() override { return true; }
    bool ResetDevice() override;
    bool ShowsOwnMessages() const override { return ownMessages; }
    std::unique_ptr<app::AutomatedTest> CreateTest(const std::string& argument) override;

    bool ownMessages = false;
    JournalRun* run = nullptr; // the test run made last

private:
    Journal& journal_;
};

// Notes the held mouse buttons that the frame's input pass sends.
class HeldButtons : public input::MouseListener {
public:
    explicit HeldButtons(Journal& journal) : journal_(journal) {}
    void OnButtonHeld(Button button, Pointer pointer) override;

private:
    Journal& journal_;
};

// The process-wide manager around each test, with an application, the
// recording audio and video, transitions and popups installed, and the
// focus regained long ago. Each test ends with the manager shut down and
// nothing installed.
class FlowTest : public inputtest::InputTest {
protected:
    FlowTest();
    ~FlowTest() override;

    // A registered journal state.
    JournalState* AddState(const std::string& stateName, bool* deleted = nullptr);
    // One pass of the main loop: the time moves on, then the manager's frame.
    void Frame(float seconds = 0.05f);
    // The step of the last Frame, as the journal writes it.
    std::string LastStep() const { return Step(lastStep_); }
    float LastStepValue() const { return lastStep_; }

    Journal journal;
    testkit::TempDir dir;
    JournalAudio audio{journal};
    JournalTransitions transitions{journal};
    JournalPopups popups{journal};
    std::unique_ptr<FlowApp> app;
    gameflow::GameFlowManager& manager = gameflow::GameFlowManager::Get();

private:
    float lastStep_ = 0.0f;
};

} // namespace flowtest
