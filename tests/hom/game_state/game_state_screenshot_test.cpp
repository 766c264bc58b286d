// Screenshots: numbered JPEG files in "screenshots" under the user's
// folder, taken through the renderer's request, with the interface hidden
// when asked.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/window_handler_win32.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gstest;

// Keeps the screenshot hooks in a list of their own, apart from the journal, so their order and
// paths can be compared without the lines of the ticks in between.
class ShotState : public PlayState {
public:
    using PlayState::PlayState;
    void BeforeScreenshot(const std::string& path) override { notes.push_back("before " + path); }
    void OnScreenshotSaved(const std::string& path) override { notes.push_back("saved " + path); }
    void AfterScreenshot() override { notes.push_back("after"); }
    std::vector<std::string> notes;
};

class GameStateScreenshotTest : public GameStateTest {
protected:
    // Replaces the state of the base fixture before anything is entered, so only a ShotState ever
    // becomes active here.
    GameStateScreenshotTest()
    {
        handler.SetSaveFolderName("shots_game");
        state = std::make_unique<ShotState>(journal);
        EnterIn("hall");
    }
    // The cast holds because the constructor put a ShotState there; it may not be used after a
    // test has reset the state.
    ShotState& Shot() { return static_cast<ShotState&>(*state); }

    testkit::TempDir home;
    // Declared after the directory whose path it uses and before the handler, so the user's folder
    // already points into the temporary directory when the handler is built.
    testkit::ScopedEnv xdg{"XDG_DATA_HOME", home.Path().c_str()};
    WindowHandlerWin32 handler;
    testkit::RecordingGraphics graphics;
};

TEST_F(GameStateScreenshotTest, ShotsAreNumberedJpegsInTheUsersFolder)
{
    const std::string folder = handler.GetUserDataFolder() + "/screenshots";
    // With screenshot_0.jpg already on disk, the state has to skip that number instead of writing
    // over it.
    std::filesystem::create_directories(folder);
    { std::ofstream(folder + "/screenshot_0.jpg") << "taken before"; }

    state->RequestScreenshot(true);
    EXPECT_FALSE(ui::UIManager::Get().enabled) << "the interface hides until the shot is taken";
    state->Tick(0.0f);
    ASSERT_TRUE(graphics.screenshot);
    // The search goes on from the last shot of the run, past taken names.
    const std::string base = graphics.screenshot->baseName;
    // rfind with position 0 is a prefix test. The exact number is left open, because the count
    // goes on across the shots of one run.
    EXPECT_EQ(base.rfind(folder + "/screenshot_", 0), 0u) << base;
    EXPECT_NE(base, folder + "/screenshot_0");
    EXPECT_EQ(graphics.screenshot->flags, ScreenshotRequest::kJpeg);
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotSaving);
    state->Tick(0.0f);
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotSaving) << "waits for the renderer";

    // Plays the renderer's part: mark the request as done, then call back. The callback only moves
    // the state to kShotSaved; the next tick calls AfterScreenshot, shows the interface and
    // returns to kShotNone.
    graphics.screenshot->succeeded = true;
    graphics.screenshot->callback(graphics.screenshot.get());
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotSaved);
    state->Tick(0.0f);
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotNone);
    EXPECT_TRUE(ui::UIManager::Get().enabled);
    // The request carries the name without an extension, while the hooks receive the full file
    // name.
    const std::vector<std::string> expected = {"before " + base + ".jpg", "saved " + base + ".jpg", "after"};
    EXPECT_EQ(Shot().notes, expected);
}

// A failed folder keeps the request alive: each tick tries again, but the error is logged once per
// request. Three ticks give one message, and a second request brings the count to two.
TEST_F(GameStateScreenshotTest, AFolderThatCannotBeMadeLeavesTheRequestPending)
{
    const std::string folder = handler.GetUserDataFolder() + "/screenshots";
    { std::ofstream(folder) << "a file where the folder belongs"; }
    testkit::LogCapture log;
    const std::string failure = "Failed to create folder '" + folder + "' !!";
    state->RequestScreenshot(false);
    for (int frame = 0; frame < 3; ++frame)
        state->Tick(0.0f);
    EXPECT_EQ(log.Count(failure, util::MSG_ERROR), 1) << "once per request, not once a frame";
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotRequested);
    EXPECT_FALSE(graphics.screenshot);
    state->RequestScreenshot(false);
    state->Tick(0.0f);
    EXPECT_EQ(log.Count(failure, util::MSG_ERROR), 2) << "a new request reports again";
    // With the obstacle gone, the next tick carries on with the request still pending; no third
    // request is made.
    std::filesystem::remove(folder);
    state->Tick(0.0f);
    EXPECT_EQ(state->screenshotState, hom::HOMGameState::kShotSaving);
}

// The renderer's request holds a callback into the state, so a state that goes must withdraw it,
// or the renderer would call into freed memory. It must also give back the interface it hid.
TEST_F(GameStateScreenshotTest, AStateGoneBeforeItsShotIsTakenIsNotCalledBack)
{
    state->RequestScreenshot(true);
    state->Tick(0.0f);
    ASSERT_TRUE(graphics.screenshot);
    state->OnExit();
    state.reset();
    EXPECT_FALSE(graphics.screenshot);
    EXPECT_TRUE(ui::UIManager::Get().enabled);
}

} // namespace
