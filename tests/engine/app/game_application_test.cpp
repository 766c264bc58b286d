// The application's start-up, frame and shut-down orders, its shut-down
// callbacks and its progress frames.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/transitions/swirl_grid.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "platform/win32/window.h"
#include "platform/win32/window_messages.h"
#include "tests/engine/app/app_test_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

using apptest::AppTest;
using apptest::Journal;

// Returns the entries that do not begin with the prefix, in their old order. rfind with position 0
// can match only at the very start, so "flow focus" drops the focus entries but leaves "flow tick"
// and any entry that merely contains the words further on.
std::vector<std::string> Without(const Journal& journal, const std::string& prefix)
{
    std::vector<std::string> kept;
    for (const std::string& entry : journal)
        if (entry.rfind(prefix, 0) != 0)
            kept.push_back(entry);
    return kept;
}

// Starts for real: a hidden window, the device on it, then one frame, a
// close request and the shut-down.
TEST_F(AppTest, StartsTicksAndStopsInOrder)
{
    WriteConfig("");
    UseStore({});
    MakeHandler();
    // The capture must exist before the application is made, as the list of expected messages
    // starts with the log file's creation.
    testkit::LogCapture capture;
    apptest::TestApp& app = MakeApp();
    ASSERT_TRUE(handler_->CreateWindow("AppTest", "App test", 0, 0, 640, 360));

    ASSERT_TRUE(app.Init());
    EXPECT_TRUE(app.initialised);
    ASSERT_NE(app.rms, nullptr);
    EXPECT_EQ(app.rms->GetLanguage(), "english") << "the run's language is kept with the profiles";
    ASSERT_NE(Graphics::Get(), nullptr);
    EXPECT_NE(app.camera, nullptr);
    EXPECT_TRUE(app.Tick());

    platform::WindowMessage close;
    close.message = platform::WM_CLOSE;
    handler_->PostMessage(close);
    // The close has been posted but not handled yet; the next Tick takes it from the queue. Taking
    // the journal's length here limits the loop below to what the closing frame adds.
    const size_t beforeClose = journal_.size();
    EXPECT_FALSE(app.Tick()) << "the frame after the close ends the loop";
    EXPECT_TRUE(handler_->quitRequested);
    for (size_t i = beforeClose; i < journal_.size(); ++i)
        EXPECT_NE(journal_[i], "flow tick") << "no state ticks once the window is closed";

    // Shutdown takes down the services but not the application object, so its members can still be
    // read below and must have gone back to null.
    EXPECT_TRUE(app.Shutdown());
    EXPECT_EQ(Graphics::Get(), nullptr);
    EXPECT_EQ(app.camera, nullptr);
    EXPECT_EQ(app.rms, nullptr);

    // The comparison covers the whole list, so an extra, missing or moved start-up message from
    // either of the two named sources fails the test. Messages of other sources are filtered out
    // first.
    const std::vector<std::string> golden = {
        "Logfile created",          "DX9 found: trying to initialize!", "DirectX9 initialized successfully!",
        "Input initializes",        "Console initialized",              "Server connection shutdown",
        "Gameflow manager shutdown", "Font manager shutdown",           "Console shutdown",
        "UI shutdown",              "Graphics shutdown",
    };
    EXPECT_EQ(apptest::Messages(capture, util::MSG_INIT, {"game_application", "window_handler_win32"}), golden);

    // One "flow tick" and one "cursor tick" stand for the single full frame; the closing frame
    // adds neither. At the end the store is saved only after the interface is down and before the
    // store itself goes.
    const std::vector<std::string> calls = {
        "app archives",    "ui tag se clear", "ui tag pc",
        "store created",   "store load",
        "cursor load",     "app scripts",     "app fonts",
        "ui sprites ui_img/loadingsprites.lua", "ui panel ui/loading.ui", "app post init",
        "ui progress callback", "app first state", "flow tick",
        "cursor tick",     "cursor shutdown", "flow shutdown",
        "ui shutdown",     "store save",      "store shutdown",
    };
    // The focus entries are left out, so neither their number nor their place among the other
    // calls is fixed by this test.
    EXPECT_EQ(Without(journal_, "flow focus"), calls);
    const std::vector<std::string> commands = {"OnStartUp()", "SetupLanguage('english');", "ReloadGame()"};
    EXPECT_EQ(Commands(), commands);
}

// Shut-down callbacks run from the last to the first, early ones before the
// services stop and late ones after the store is gone.
Journal* g_callbacks = nullptr;
// The callbacks are plain functions without an argument, so they reach the test's journal through
// the global pointer. A test must set it before the shut-down runs them; it is null otherwise.
void CallbackA() { g_callbacks->push_back("A"); }
void CallbackB() { g_callbacks->push_back("B"); }
void CallbackC() { g_callbacks->push_back("C"); }
void CallbackD() { g_callbacks->push_back("D"); }
// Registers a further callback while the shut-down is already going through the list, to show that
// such a late entry is dropped and not run.
void AddsAnother()
{
    g_callbacks->push_back("adds");
    GameApp::Get()->AddShutdownCallback(&CallbackD, true);
}

TEST_F(AppTest, WhileItLivesTheWidgetKindsDrawnThroughTheEffectsCanBeMade)
{
    // Makes a widget of the named type without a parent, reads its kind and frees it again. The
    // result is used without a null check, so CreateByType has to return some widget even when the
    // type's real kind is not available.
    auto kindOf = [](const char* type) {
        std::unique_ptr<ui::UIWidget> widget(ui::UIManager::Get().CreateByType(nullptr, type));
        return widget->GetKind();
    };
    MakeApp();
    EXPECT_EQ(kindOf("banner"), 13);
    EXPECT_EQ(kindOf("coverflow"), 25);
    // The same type name gives kind 13 while the application lives and 0 afterwards, so the
    // application's end takes its widget kinds away again.
    DropApp();
    testkit::LogCapture capture; // the plain stand-in's error
    EXPECT_EQ(kindOf("banner"), 0);
}

TEST_F(AppTest, WhileItLivesTheSwirlTransitionsGetTheirGrids)
{
    // The maker is looked up on each call and not kept, so the second call, after the application
    // is dropped, asks whatever is current then.
    auto grid = [] { return gameflow::SwirlGridMaker::Current().Create(30, 30, 540.0f, 0.4f, false) != nullptr; };
    MakeApp();
    EXPECT_TRUE(grid());
    DropApp();
    testkit::LogCapture capture; // the absent service's note
    EXPECT_FALSE(grid());
}

TEST_F(AppTest, ShutdownCallbacksRunInTwoPassesFromLastToFirst)
{
    UseStore({});
    WriteConfig("");
    apptest::TestApp& app = MakeApp();
    // Only the configuration is loaded and Init is not called, so this also runs Shutdown on an
    // application that was never fully started.
    app.LoadConfig(GameApp::kConfigFile);
    g_callbacks = &journal_;
    app.AddShutdownCallback(&CallbackA, true);
    app.AddShutdownCallback(&CallbackB, false);
    app.AddShutdownCallback(&CallbackC, true);
    app.AddShutdownCallback(&AddsAnother, true);
    // A null callback is ignored: six calls in all leave four entries, since this one adds nothing
    // and the next only moves an existing entry.
    app.AddShutdownCallback(nullptr, true);
    // Registering again moves the entry to the end with the new flag.
    app.AddShutdownCallback(&AddsAnother, false);
    ASSERT_EQ(app.shutdownCallbacks.size(), 4u);
    EXPECT_FALSE(app.shutdownCallbacks.back().early);

    journal_.clear();
    app.Shutdown();
    g_callbacks = nullptr;
    // The list is A early, B late, C early, AddsAnother late. The first pass goes backwards and
    // runs C, then A; after the services stop, the second runs AddsAnother, then B. D never
    // appears, although AddsAnother registered it as early.
    const std::vector<std::string> expected = {"C",           "A",           "cursor shutdown", "flow shutdown",
                                               "ui shutdown", "store save",  "store shutdown",  "adds",
                                               "B"};
    EXPECT_EQ(journal_, expected) << "D was added after the shut-down began";
    EXPECT_TRUE(app.shutdownCallbacks.empty());
}

// The store decides the display mode and the language commands at start,
// and whether anything is saved at the end.
TEST_F(AppTest, StoreDrivesStartupCommandsAndTheSaveAtExit)
{
    // A row holds the set-up (store present, store loads, application saves on shut-down,
    // configuration text) and the outcome. A save is expected only when all three flags are true;
    // one false flag is enough to prevent it.
    struct Case {
        const char* name;
        bool store;
        bool loads;
        bool savesOnShutdown;
        const char* config;
        std::vector<std::string> commands;
        bool saved;
    };
    const Case cases[] = {
        {"no store", false, true, true, "Language = 'french'", {"ReloadGame()"}, false},
        {"store", true, true, true, "Language = 'french'",
         {"OnStartUp()", "SetupLanguage('french');", "ReloadGame()"}, true},
        {"store not loaded", true, false, true, "", {"OnStartUp()", "SetupLanguage('english');", "ReloadGame()"},
         false},
        {"entry saves", true, true, false, "", {"OnStartUp()", "SetupLanguage('english');", "ReloadGame()"}, false},
        // A name that would break out of the command is refused.
        {"hostile name", true, true, true, "Language = \"fr'); os.exit(1) --\"",
         {"OnStartUp()", "SetupLanguage('english');", "ReloadGame()"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new renderer on the heap, because the one before went with its
        // shut-down; an object on the stack would be destroyed twice.
        new testkit::RecordingGraphics(); // the shut-down deletes the renderer
        if (c.store)
            UseStore({c.loads, true, ""});
        else
            UseNoStore();
        WriteConfig(c.config);
        testkit::LogCapture capture;
        apptest::TestApp& app = MakeApp();
        app.savesOnShutdown = c.savesOnShutdown;
        // The list of commands keeps growing over the cases, so only the part added by this Init
        // is compared.
        const size_t commandsBefore = Commands().size();
        ASSERT_TRUE(app.Init());
        // This holds for the store that did not load as well; of the rows' flags, only the
        // presence of a store matters here.
        EXPECT_EQ(app.fullscreen, c.store) << "the store's display mode is taken";
        EXPECT_EQ(std::vector<std::string>(Commands().begin() + static_cast<std::ptrdiff_t>(commandsBefore),
                                           Commands().end()),
                  c.commands);
        journal_.clear();
        app.Shutdown();
        EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "store save"), c.saved ? 1 : 0);
        // Both sides are truth values, so the error must be logged for that one case and be absent
        // in all others. The refused language is replaced by english, and the start-up still
        // succeeds.
        EXPECT_EQ(capture.Contains("Refused the language name", util::MSG_ERROR),
                  std::string(c.name) == "hostile name");
        DropApp();
    }
}

// The application's own store: made in the user's folder with the cheat
// code of the configuration, written at exit and read back by the next run.
TEST_F(AppTest, OwnStoreLivesInTheUserFolderAndOutlivesTheRun)
{
    WriteConfig("CheatCode = 'open-sesame'");
    // The first pass finds no saved file, adds a profile and writes it in Shutdown; the second
    // must find it. Both passes share the fixture's user folder, and a failed load must not make
    // Init fail.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        new testkit::RecordingGraphics(); // the shut-down deletes the renderer
        apptest::TestApp& app = MakeApp();
        // Has to be set before Init, which is where the store is made.
        app.ownStore = true;
        ASSERT_TRUE(app.Init());
        ASSERT_NE(app.rms, nullptr);
        EXPECT_EQ(app.rms->GetSavePath(), handler_->GetUserDataFolder() + "test.sav");
        EXPECT_EQ(app.rms->LastLoadFailed(), run == 0) << "the second run reads what the first one wrote";
        if (run == 0)
            ASSERT_TRUE(app.rms->AddProfile("Ada", "english", ""));
        else
            EXPECT_EQ(app.rms->GetCurrentProfileName(), "Ada");
        app.Shutdown();
        DropApp();
    }
}

// The routine the interface manager calls once per loaded item.
TEST_F(AppTest, ProgressFramesDrawAndCountOnlyWhenWanted)
{
    // The renderer can live on the stack here, as this test does not call Shutdown, which would
    // delete it.
    testkit::RecordingGraphics graphics;
    ui_.makesPanel = true;
    apptest::TestApp& app = MakeApp();
    // A window in front: frames need the focus, and each one pumps the
    // window's messages and looks at the focus again.
    ASSERT_TRUE(handler_->CreateWindow("ProgressTest", "Progress test", 0, 0, 320, 200));
    handler_->Show();
    // Showing the window is not enough: the handler learns of the focus when Tick handles the
    // window's messages. Without focus every report below would be ignored, hence the ASSERT.
    handler_->Tick(0.0f);
    ASSERT_TRUE(handler_->focused);
    // Init is not run, so the panel, the bar and the callback are connected by hand. The callback
    // is a plain function and gets the application back through the pointer passed with it.
    app.loadingPanel = ui_.LoadPanel("ui/loading.ui");
    app.loadingProgress = ui_.FindProgress(*app.loadingPanel, "LoadingProgress");
    ui_.SetLoadProgressCallback(&GameApp::ProgressFrame, &app);

    app.ReportLoadProgress();
    EXPECT_EQ(app.loadCount, 1);
    EXPECT_FLOAT_EQ(ui_.progressValue, 1.0f / GameApp::kDefaultLoadTotal);
    EXPECT_EQ(graphics.beginScenes, 1);
    EXPECT_EQ(graphics.presents, 1);
    EXPECT_FALSE(app.loadingPanel->IsVisible()) << "the panel is drawn by hand, not by the interface pass";
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "cursor draw"), 1);

    // Setting a total always restarts the count, even if the total itself is refused. With the
    // total of 4 set next, one report gives 1 / 4 = 0.25.
    app.SetLoadProgressTotal(0);
    EXPECT_EQ(app.loadCount, 0);
    EXPECT_EQ(app.loadTotal, GameApp::kDefaultLoadTotal) << "a total of 0 keeps the old one";
    app.SetLoadProgressTotal(4);
    app.ReportLoadProgress();
    EXPECT_FLOAT_EQ(ui_.progressValue, 0.25f);

    // Two reports are dropped for different reasons, first the switch, then the lost focus. The
    // switch is reset in between so that the second one tests the focus alone. The two presents
    // are the frames drawn earlier.
    app.progressFramesOff = true;
    app.ReportLoadProgress();
    app.progressFramesOff = false;
    handler_->GetWindow()->Hide();
    handler_->Tick(0.0f);
    app.ReportLoadProgress();
    EXPECT_EQ(app.loadCount, 1) << "nothing counts while switched off or without focus";
    EXPECT_EQ(graphics.presents, 2);

    // The focus has to come back first, because the close is noticed only by a progress frame that
    // really runs and pumps the messages.
    handler_->Show();
    handler_->Tick(0.0f);
    platform::WindowMessage close;
    close.message = platform::WM_CLOSE;
    handler_->PostMessage(close);
    EXPECT_FALSE(GameApp::ProgressFrame(&app)) << "a close during a load ends the load";
    EXPECT_TRUE(handler_->quitRequested);
}

} // namespace
