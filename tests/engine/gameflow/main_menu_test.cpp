// The engine's main menu on the demo layouts, with the real popup manager
// and settings screens: each button reaches its screen, the quit button
// asks first, the credits button
// changes state by name, and the build version reaches the menu's panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/achievement_tables.h"
#include "engine/app/achievements.h"
#include "engine/app/game_settings.h"
#include "engine/app/window_handler.h"
#include "engine/gameflow/ui_state.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/popup_test_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"

namespace {

// The constructor does the whole setup, so a test body starts with the menu already built and
// bound. The order inside matters: layouts and tables are put in place before anything reads them,
// and the menu is set up last, when the settings and achievements exist.
class MainMenuTest : public popuptest::PopupTest {
protected:
    MainMenuTest()
    {
        PutDemoSettingsScreens();
        for (const char* picture : {"images/menu_bg.png", "ui/icon_star.png", "ui/icon_ok.png",
                                    "ui/progress_empty.png", "ui/progress_full.png"})
            AddPicture(picture, 64, 64);
        for (const char* file : {"ui/main_menu.ui", "ui/show_achievement.ui", AchievementData::kFile,
                                 AchievementTriggerData::kFile})
            files.Put(file, testkit::ReadDemoFile(file));
        table.Reload();
        triggers.Reload();
        app->rms = std::make_unique<GameRMS>(dir.Path() + "/", "menu.sav");
        app->rms->Load();
        // The achievements get the addresses of the fixture's own tables, which were reloaded just
        // above from the demo files.
        app->achievements = std::make_unique<Achievements>(*app->rms, &table, &triggers);
        app->settings = app->CreateSettings();
        app->handler->focused = true;
        app->SetupMainMenu();
    }
    // The menu state leaves while its panels still exist.
    ~MainMenuTest() override { flow.Shutdown(); }

    // Null means either that no state has this name or that it is of another type.
    gameflow::UIState* Menu() { return dynamic_cast<gameflow::UIState*>(flow.Find("MainMenu")); }
    // Fires the release event straight at the widget, so no pointer position or frame is involved.
    // A missing menu and a missing button fail at the same assertion. That assertion returns from
    // this helper only, and the calling test goes on.
    void Press(const std::string& button)
    {
        ui::UIWidget* widget = Menu() ? Menu()->FindWidget(button) : nullptr;
        ASSERT_NE(widget, nullptr) << button;
        widget->FireEvent(ui::kEventLmbRelease);
    }

    AchievementData table;
    AchievementTriggerData triggers;
};

TEST_F(MainMenuTest, EachButtonReachesItsScreen)
{
    ASSERT_NE(Menu(), nullptr) << "the engine's menu state from ui/main_menu.ui";
    struct Case {
        const char* button;
        const char* screen;
    };
    // These cases need an empty profile list, so they run before "Ann" is added below; afterwards
    // CHANGE_USER leads to a different screen.
    const Case cases[] = {
        {"SETTINGS", "Settings"},
        {"CHANGE_USER", "CreateProfile"}, // no profile yet: the profile screen starts with a new one
        {"ACHIEVEMENTS", "show_achievement"},
        {"QUIT_GAME", "Yesno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        EXPECT_TRUE(FramesUntil([&] { return Shown(c.screen); }));
        popups.HideAll(false, {});
        // Waits until the screen is gone, so that one left open can't be mistaken for the result
        // of a later press. If it stays, the test stops here.
        ASSERT_TRUE(FramesUntil([&] { return !Shown(c.screen); }));
    }

    ASSERT_TRUE(app->rms->AddProfile("Ann", "english", ""));
    Press("CHANGE_USER");
    EXPECT_TRUE(FramesUntil([&] { return Shown("Profile"); })) << "with a profile: the list";
}

TEST_F(MainMenuTest, QuitAsksTheYesNoQuestion)
{
    Press("QUIT_GAME");
    ASSERT_TRUE(FramesUntil([&] { return Shown("Yesno"); }));
    EXPECT_EQ(popups.FindPopup("Yesno", false, false)->FindChild("YesNoText")->GetText(), "QUIT_YES_NO");
    // Checked between the two presses, this shows that the menu button alone requests nothing. The
    // request must follow from the Yes event directly, as no frame runs before the last check.
    EXPECT_FALSE(app->IsQuitRequested());
    popups.FindPopup("Yesno", false, false)->FindChild("YesWidget")->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(app->IsQuitRequested());
}

TEST_F(MainMenuTest, CreditsChangeStateByNameOrSayWhyNot)
{
    testkit::LogCapture log;
    flow.JumpToState("MainMenu");
    Press("credits");
    EXPECT_TRUE(log.Contains("No game state \"credits\" is registered", util::MSG_ERROR));
    EXPECT_FALSE(flow.IsChanging());

    // With the name now registered, the same press takes the other path. Only the start of the
    // change is checked, since no frame is run to finish it.
    flow.AddState("credits", new flowtest::JournalState(journal));
    Press("credits");
    EXPECT_TRUE(flow.IsChanging()) << "behind a screen transition";
}

TEST_F(MainMenuTest, TheVersionGoesIntoTheMenuAndAMissingButtonIsNamed)
{
    app->SetVersion(1, 7);
    ui::UIWidget* version = ui::UIManager::Get().FindPanel("main_menu")->FindChild("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetText(), "Build version 1.7");

    // The demo menu has no high-score button; the engine's binding says so.
    testkit::LogCapture log;
    // The constructor's call ran before this capture existed, so the setup is repeated to have its
    // message recorded.
    app->SetupMainMenu();
    EXPECT_TRUE(log.Contains("No ui Widget HIGHSCORE exists in the panel/state MainMenu", util::MSG_ERROR));
}

} // namespace
