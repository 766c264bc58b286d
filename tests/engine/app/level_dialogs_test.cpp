// The editors' file dialogs: full screen is left as for a dialog and put
// back afterwards, the answer is "" with one log line; a desktop too small
// for the window keeps full screen and tells the player. The script
// functions reach the same code from the console's state.
#include "engine/app/level_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/app/script_functions.h"
#include "engine/console/console.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/util/log.h"
#include "tests/engine/app/app_test_kit.h"

namespace {

// Stands in for the real pop-ups: it shows nothing and keeps each prompt as its three text keys
// joined by spaces, so a test can compare one string.
class RecordingPopups : public gameflow::PopupLink {
public:
    void ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey) override
    {
        prompts.push_back(titleKey + " " + textKey + " " + buttonKey);
    }
    std::vector<std::string> prompts;
};

class LevelDialogTest : public apptest::AppTest {
protected:
    // Init is not run, so the store is made by hand; the full-screen functions write their flag
    // into it.
    LevelDialogTest()
    {
        UseStore({true, true, ""});
        app_ = &MakeApp();
        app_->rms = app_->CreateRMS();
        TestHandlerInFullScreen(1920, 1080);
        gameflow::PopupLink::Install(&popups_);
    }
    // The link holds the address of a member of this fixture, so it is cleared before that member
    // is destroyed.
    ~LevelDialogTest() override { gameflow::PopupLink::Install(nullptr); }

    // Sets the handler's fields directly, without a real window. The room needed is position plus
    // size: 100 + 1024 = 1124 across and 50 + 768 = 818 down, which a desktop of 1920 x 1080 has.
    void TestHandlerInFullScreen(uint32_t desktopWidth, uint32_t desktopHeight)
    {
        WindowHandler& handler = *app_->handler;
        handler.fullscreen = true;
        handler.windowWidth = 1024;
        handler.windowHeight = 768;
        handler.clientLeft = 100;
        handler.clientTop = 50;
        handler.desktopWidth = desktopWidth;
        handler.desktopHeight = desktopHeight;
    }

    apptest::TestApp* app_ = nullptr;
    RecordingPopups popups_;
    testkit::LogCapture log_;
};

TEST_F(LevelDialogTest, FullScreenIsLeftForTheDialogAndRestoredAfterIt)
{
    EXPECT_TRUE(app::IsWindowFullScreen());
    // The two halves on their own.
    EXPECT_TRUE(app::LeaveFullScreenForDialog());
    EXPECT_FALSE(app_->handler->fullscreen);
    EXPECT_FALSE(app_->rms->GetFullscreenFlag()) << "stored as off";
    EXPECT_TRUE(app::RestoreFullScreen());
    EXPECT_TRUE(app_->handler->fullscreen);
    EXPECT_TRUE(app_->rms->GetFullscreenFlag());

    // Empty arguments get defaults, as the log lines below show: the name becomes "Title", the
    // caption "Load Level" and the folder ".". The order is name, caption, folder.
    EXPECT_EQ(util::ShowLoadLevelDialog("", "", ""), "");
    EXPECT_EQ(util::ShowSaveLevelDialog("lvl", "Save the room", "rooms"), "");
    EXPECT_TRUE(app_->handler->fullscreen) << "back in full screen";
    EXPECT_TRUE(app_->rms->GetFullscreenFlag());
    EXPECT_EQ(log_.Count("No desktop dialog here"), 2) << log_.All();
    EXPECT_TRUE(log_.Contains("\"Load Level\" (Title in .)"));
    EXPECT_TRUE(log_.Contains("\"Save the room\" (lvl in rooms)"));
    EXPECT_TRUE(popups_.prompts.empty());
}

TEST_F(LevelDialogTest, ADesktopTooSmallKeepsFullScreenAndTellsThePlayer)
{
    // The window at its position needs 1124 x 818.
    TestHandlerInFullScreen(1123, 1080);
    app_->rms->SetFullscreenFlag(true);
    EXPECT_EQ(util::ShowLoadLevelDialog("", "", ""), "");
    EXPECT_TRUE(app_->handler->fullscreen);
    ASSERT_EQ(popups_.prompts.size(), 1u);
    EXPECT_EQ(popups_.prompts[0], "RESOLUTION_TOO_SMALL RESOLUTION_TOO_SMALL_TXT OK_TXT");

    // A windowed game opens no prompt and stays a window.
    app_->handler->fullscreen = false;
    // The desktop is still too small, but that matters only when full screen has to be left, so
    // the number of prompts stays at 1.
    EXPECT_EQ(util::ShowSaveLevelDialog("", "", ""), "");
    EXPECT_FALSE(app_->handler->fullscreen);
    EXPECT_EQ(popups_.prompts.size(), 1u);
}

TEST_F(LevelDialogTest, ScriptsCallTheFunctionsAndGetTheirAnswers)
{
    ASSERT_TRUE(dir_.WriteFile("scripts/test_console.lua", "Console = {}\n"));
    console::Console console;
    console.AddBinder(&app::BindScriptFunctions);
    console.Load("scripts/test_console.lua", "");
    // The brackets make the empty path visible in the log. Lua cannot join a boolean to a string,
    // hence the tostring calls.
    console.Execute("LOG('full: ' .. tostring(IsWindowFullScreen()) .. ', path: [' .. "
                    "ShowLoadLevelDialog('lua', '', '') .. '], restored: ' .. tostring(RestoreFullScreen()))");
    EXPECT_TRUE(log_.Contains("full: true, path: [], restored: true")) << log_.All();

    // The console and its bound functions outlive the application here. They must then answer
    // false and not reach for an application that is gone; app_ is cleared because it would point
    // to the destroyed object.
    DropApp();
    app_ = nullptr;
    console.Execute("LOG('without an application: ' .. tostring(IsWindowFullScreen()) .. ' ' .. "
                    "tostring(RestoreFullScreen()))");
    EXPECT_TRUE(log_.Contains("without an application: false false")) << log_.All();
}

} // namespace
