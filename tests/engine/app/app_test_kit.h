#pragma once
// Shared pieces of the application tests: recording doubles of the services
// the application calls through its links, one journal they all write to,
// an application whose game hooks record themselves, and a program folder
// in a temporary directory (language files, config.ini, the user's data and
// runtime folders) that is the working folder while a test runs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/cursor_link.h"
#include "engine/app/flow_link.h"
#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/app/ui_link.h"
#include "engine/app/window_handler_win32.h"
#include "engine/ui/ui_widget.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace apptest {

using Journal = std::vector<std::string>;

class RecordingUi : public app::UiLink {
public:
    explicit RecordingUi(Journal& journal) : journal_(journal) {}
    void LoadSpriteSet(const std::string& file) override { Note("sprites " + file); }
    ui::UIWidget* LoadPanel(const std::string& file) override;
    ui::UIWidget* FindProgress(ui::UIWidget& panel, const std::string& name) override;
    void SetProgress(ui::UIWidget& progress, float value) override;
    void SetLoadProgressCallback(ProgressCallback callback, void* user) override;
    void CallLoadProgressCallback() override;
    std::string GetLanguage() const override { return language; }
    void AddVersionTag(const std::string& tag, bool clear) override;
    void RestoreDeviceObjects() override { Note("restore"); }
    void Shutdown() override { Note("shutdown"); }

    std::string language = "english";
    bool makesPanel = false; // LoadPanel answers a panel with a progress child
    std::unique_ptr<ui::UIWidget> panel;
    ui::UIWidget* progress = nullptr;
    float progressValue = -1.0f;
    ProgressCallback callback = nullptr;
    void* callbackUser = nullptr;

private:
    void Note(const std::string& what) { journal_.push_back("ui " + what); }
    Journal& journal_;
};

class RecordingFlow : public app::FlowLink {
public:
    explicit RecordingFlow(Journal& journal) : journal_(journal) {}
    void Tick() override { journal_.push_back("flow tick"); }
    void Shutdown() override { journal_.push_back("flow shutdown"); }
    void SetFocusTime(float /*seconds*/) override { journal_.push_back("flow focus time"); }
    void OnFocusLost() override { journal_.push_back("flow focus lost"); }
    void OnFocusGained() override { journal_.push_back("flow focus gained"); }
    bool AllowsAudioResume() const override { return true; }
    bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey, Answer onYes,
                   void* user) override;

    bool showsBoxes = false;
    Answer yes = nullptr;
    void* yesUser = nullptr;

private:
    Journal& journal_;
};

class RecordingCursor : public app::CursorLink {
public:
    explicit RecordingCursor(Journal& journal) : journal_(journal) {}
    void LoadCursors() override { journal_.push_back("cursor load"); }
    void Tick(float /*dt*/) override { journal_.push_back("cursor tick"); }
    void Draw() override { journal_.push_back("cursor draw"); }
    void Shutdown() override { journal_.push_back("cursor shutdown"); }

private:
    Journal& journal_;
};

// What the store the test application makes holds once it has loaded.
struct StoreSetup {
    bool loads = true; // IsLoaded after Load
    bool fullscreen = false;
    std::string language;
};

// A real store in the test's user folder that notes the application's calls.
class RecordingStore : public GameRMS {
public:
    RecordingStore(const std::string& folder, Journal& journal, const StoreSetup& setup);
    void OnCreated() override { Note("created"); }
    bool Load() override;
    bool Save() override;
    void Shutdown() override;

private:
    void Note(const std::string& what) { journal_.push_back("store " + what); }
    Journal& journal_;
    StoreSetup setup_;
};

// The game's hooks record themselves.
class TestApp : public GameApp {
public:
    TestApp(WindowHandler* handler, const std::string& logPath, Journal& journal);
    bool InitFonts() override { return Note("fonts"); }
    bool InitScripts() override { return Note("scripts"); }
    bool PostInit() override { return Note("post init"); }
    bool CreateFirstState() override { return Note("first state"); }
    std::string GetSaveFileName() const override { return "test.sav"; }
    // A recording store when set up; else the application's own store when
    // asked for, else none.
    std::unique_ptr<GameRMS> CreateRMS() override;
    bool MountArchives() override { return Note("archives"); }
    void ToggleFullscreen() override { Note("toggle fullscreen"); }
    bool AllowFullscreen() const override { return allowFullscreen; }
    bool SavesOnShutdown() const override { return savesOnShutdown; }

    bool allowFullscreen = true;
    bool savesOnShutdown = true;
    std::optional<StoreSetup> store;
    bool ownStore = false;

private:
    bool Note(const std::string& what)
    {
        journal_.push_back("app " + what);
        return true;
    }
    Journal& journal_;
};

// The message procedure's calls into the handler's own hooks.
class TestHandler : public WindowHandlerWin32 {
public:
    explicit TestHandler(Journal& journal) : journal_(journal) {}
    bool OnFileDropped(const std::string& file) override;
    bool HasQuitPrompt() const override { return quitPrompt; }
    void MessageBox(const std::string& caption, const std::string& /*text*/) override;

    bool quitPrompt = false;

private:
    Journal& journal_;
};

// The program folder and the links, for one test.
class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Writes config.ini with the body of its Config table.
    void WriteConfig(const std::string& body);
    // A language file with these key / text pairs; false when it cannot be written.
    bool WriteLanguage(const std::string& language, const std::vector<std::pair<std::string, std::string>>& texts);
    // The applications made next get a recording store set up so; without
    // a call (or after UseNoStore) they make none.
    void UseStore(const StoreSetup& setup) { storeSetup_ = setup; }
    void UseNoStore() { storeSetup_.reset(); }
    // A handler (without a window yet), once; the application owns it.
    TestHandler& MakeHandler();
    // The application, with the handler made when there is none yet.
    TestApp& MakeApp();
    // Deletes the application and with it the handler.
    void DropApp()
    {
        app_.reset();
        handler_ = nullptr;
    }
    // The console commands run since the test began.
    const std::vector<std::string>& Commands() const { return commands_; }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::ScopedEnv dataHome_;
    testkit::ScopedEnv runtime_;
    testkit::ScopedEnv language_;
    testkit::ScopedEnv allCategories_;
    testkit::ScopedEnv messages_;
    testkit::ScopedEnv lang_;
    Journal journal_;
    RecordingUi ui_{journal_};
    RecordingFlow flow_{journal_};
    RecordingCursor cursor_{journal_};
    std::unique_ptr<TestApp> app_;
    TestHandler* handler_ = nullptr;

private:
    static bool RecordCommand(const std::string& command, void* self);
    std::optional<StoreSetup> storeSetup_;
    std::vector<std::string> commands_;
};

// The messages of the log lines of these sources at this level, in order.
std::vector<std::string> Messages(const testkit::LogCapture& capture, int32_t level,
                                  const std::vector<std::string>& sources);

} // namespace apptest
