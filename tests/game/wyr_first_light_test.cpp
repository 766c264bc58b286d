// The whole game as a player meets it: the real entry in the program folder
// with the window offscreen, driven only by input pushed into the system's
// event queue. The boot pages give way to a click, the loading screen hands
// over to the main menu, a profile is made, the music volume set, the
// credits opened, and the quit question answered yes. Screenshots taken on
// the way show the menu's buttons where its screen file puts them and
// reacting to the pointer, the play button through its hover clip; the
// second start finds the profile and volume.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/gameflow/credit_state.h"
#include "engine/lang/str_man.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "game/states/wyr_credit_state.h"
#include "tests/game/game_run.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gametest;

class WyrFirstLightTest : public GameRunTest {};

// The main menu's buttons as main_menu.ui lays them out: the left edge and
// size are shared, the top differs.
constexpr float kButtonLeft = 0.4f;
constexpr float kButtonWidth = 0.2f;
constexpr float kButtonHeight = 0.07f;
struct MenuButton {
    const char* name;
    float top;
};
constexpr MenuButton kMenuButtons[] = {{"PLAY_GAME", 0.17f}, {"SETTINGS", 0.26f}, {"CHANGE_USER", 0.35f},
                                       {"ACHIEVEMENTS", 0.53f}, {"credits", 0.62f},   {"MORE_GAMES", 0.71f},
                                       {"QUIT_GAME", 0.80f}};

TEST_F(WyrFirstLightTest, FromTheBootPagesThroughTheMenuAndOutAndBackAgain)
{
    Player player;
    ThroughBootToMenu(player);
    // A profile: the menu opens the new-profile box while there is none; a
    // name typed and OK makes it.
    AddProfileSteps(player, "Ada");

    // The menu as drawn: every button where the layout puts it, standing
    // out from the background beside it.
    Shot menu, hover;
    bool musicOnMenu = false;
    player.Add("the menu's buttons are laid out", [&] {
        musicOnMenu = audio::AudioManager::Get().IsMusicPlaying();
        for (const MenuButton& b : kMenuButtons) {
            const ui::UIWidget* w = Widget(b.name);
            EXPECT_NE(w, nullptr) << b.name;
            if (!w)
                continue;
            EXPECT_NEAR(w->GetPos().x, kButtonLeft, 1e-4f) << b.name;
            EXPECT_NEAR(w->GetPos().y, b.top, 1e-4f) << b.name;
            EXPECT_NEAR(w->GetSize().x, kButtonWidth, 1e-4f) << b.name;
            EXPECT_NEAR(w->GetSize().y, kButtonHeight, 1e-4f) << b.name;
        }
        MoveTo(0.1f, 0.5f); // the pointer rests away from every button
        return true;
    });
    int frames = 0;
    player.Add("a shot of the idle menu", [&] {
        if (++frames == 10)
            player.RequestShot(&menu);
        return !menu.pixels.empty();
    });
    player.Add("the pointer over the settings button", [&] {
        MoveTo(kButtonLeft + kButtonWidth / 2, 0.26f + kButtonHeight / 2);
        frames = 0;
        return true;
    });
    player.Add("a shot of the hovered button", [&] {
        if (++frames == 10)
            player.RequestShot(&hover);
        return !hover.pixels.empty();
    });

    // The play button is a video widget: under the pointer it takes up its
    // hover clip, which lays a light over the button.
    Shot playHover;
    bool playClipOver = false;
    player.Add("the pointer over the play button", [&] {
        MoveTo(kButtonLeft + kButtonWidth / 2, 0.17f + kButtonHeight / 2);
        frames = 0;
        return true;
    });
    player.Add("a shot of the play button under the pointer", [&] {
        if (++frames == 10) {
            const auto* play = dynamic_cast<const ui::UIVideoWidget*>(Widget("PLAY_GAME"));
            playClipOver = play && play->video && play->video->Name().find("menu_play_over") != std::string::npos;
            player.RequestShot(&playHover);
        }
        return !playHover.pixels.empty();
    });

    // The music volume: a click on the slider's track at a third of it.
    float musicBefore = -1.0f;
    player.Add("the settings open", [&] {
        musicBefore = GameApp::GetRMS()->GetMusicVolume();
        player.Click(Widget("SETTINGS"));
        return true;
    });
    // The settings panel flies in and out through its interface cutscenes.
    bool flewIn = false;
    bool flewOut = false;
    const auto playing = [](int32_t mode) {
        const auto* panel = dynamic_cast<ui::UIPanelWidget*>(ui::UIManager::Get().FindPanel("Settings"));
        return panel && panel->anim && panel->animMode == mode && panel->IsVisible();
    };
    player.Add("the settings fly in", [&] { return flewIn = playing(ui::UIPanelWidget::kAnimIntro); });
    player.Add("the music slider moved", [&] {
        if (!Shown("Music_volume2") || !Settled())
            return false;
        const ui::UIWidget* slider = Widget("Music_volume2");
        const float x = slider->GetPos().x + slider->GetSize().x / 3;
        player.Click(x, CentreY(slider));
        return true;
    });
    player.Add("the volume changed and the settings close", [&] {
        if (GameApp::GetRMS()->GetMusicVolume() == musicBefore)
            return false;
        player.Click(Widget("Resume"));
        return true;
    });
    player.Add("the settings fly out", [&] { return flewOut = playing(ui::UIPanelWidget::kAnimExit); });
    float musicSet = -1.0f;
    player.Add("back on the menu", [&] {
        musicSet = GameApp::GetRMS()->GetMusicVolume();
        return OnMenu() && !Shown("Music_volume2");
    });

    // The credits, and back by their return button.
    player.Add("the credits open", [&] {
        player.Click(Widget("credits"));
        return true;
    });
    player.Add("the credits return to the menu", [&] {
        if (Flow().GetCurrentStateName() != WyrCreditState::kName || !Settled())
            return false;
        const ui::UIWidget* back = static_cast<gameflow::CreditState*>(Flow().GetCurrentState())->returnWidget;
        player.Click(back);
        return true;
    });
    // Quit, and yes.
    player.Add("the quit question", [&] {
        if (!OnMenu())
            return false;
        player.Click(Widget("QUIT_GAME"));
        return true;
    });
    player.Add("yes", [&] {
        if (!Shown("YesWidget") || !Settled())
            return false;
        player.Click(Widget("YesWidget"));
        return true;
    });

    testkit::LogCapture capture;
    EXPECT_EQ(Play(player), 0);
    if (player.failed)
        std::cerr << capture.All(); // where it stopped, as the game saw it
    EXPECT_EQ(skipped_, 2) << "both boot pages gave way to a click";
    EXPECT_TRUE(capture.Contains("distro/intro.ogv")) << "the clip page played";
    EXPECT_TRUE(capture.Contains("Audio Manager Cache Complete", util::MSG_INIT)) << "the sound bank and music are up";
    EXPECT_FALSE(capture.Contains("Unable to load BASS sound system!"));
    EXPECT_TRUE(musicOnMenu) << "the menu's music plays";
    EXPECT_TRUE(flewIn);
    EXPECT_TRUE(flewOut);
    for (const char* fragment : {"UIAnim", "UICutscene", "cutscenes/settings_"}) {
        EXPECT_FALSE(capture.Contains(fragment, util::MSG_ERROR)) << fragment;
        EXPECT_FALSE(capture.Contains(fragment, util::MSG_BADDATA)) << fragment;
    }

    EXPECT_FALSE(capture.Contains("Unable to load video", util::MSG_ERROR)) << "the menu's clips are there";
    EXPECT_FALSE(capture.Contains("menu/", util::MSG_ERROR)) << "and their pictures";
    EXPECT_TRUE(playClipOver) << "the play button's hover clip under the pointer";

    ASSERT_EQ(menu.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(menu.height, static_cast<uint32_t>(kHeight));
    ASSERT_EQ(hover.width, menu.width);
    for (const MenuButton& b : kMenuButtons) {
        SCOPED_TRACE(b.name);
        // The button's left part (clear of its text) against the
        // background just left of it.
        const auto inside = menu.Mean(kButtonLeft + 0.005f, b.top + 0.01f, 0.02f, kButtonHeight - 0.02f);
        const auto outside = menu.Mean(kButtonLeft - 0.03f, b.top + 0.01f, 0.02f, kButtonHeight - 0.02f);
        EXPECT_GT(Distance(inside, outside), 20.0);
        const auto hovered = hover.Mean(kButtonLeft + 0.005f, b.top + 0.01f, 0.02f, kButtonHeight - 0.02f);
        if (std::string(b.name) == "SETTINGS")
            EXPECT_GT(Distance(inside, hovered), 10.0) << "the pointer lights the button";
        else
            EXPECT_LT(Distance(inside, hovered), 1.0) << "the others stay as they were";
    }

    ASSERT_EQ(playHover.width, menu.width);
    const auto playIdle = menu.Mean(kButtonLeft + 0.005f, 0.17f + 0.01f, 0.02f, kButtonHeight - 0.02f);
    const auto playLit = playHover.Mean(kButtonLeft + 0.005f, 0.17f + 0.01f, 0.02f, kButtonHeight - 0.02f);
    EXPECT_GT(Distance(playIdle, playLit), 10.0) << "the hover clip lights the play button";

    // The save file on disk holds the profile; the second start reads the
    // profile and the volume back and opens on the menu with them.
    std::string saved;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Join(kSaveFolder)))
        if (entry.path().extension() == ".rms")
            saved = dir_.ReadFile(kSaveFolder + entry.path().filename().string());
    EXPECT_TRUE(saved.find("Ada") != std::string::npos || saved.find(std::string("A\0d\0a\0", 6)) != std::string::npos)
        << "the profile's name is in the save file";

    Player second;
    ThroughBootToMenu(second);
    std::string profile;
    float music = -1.0f;
    bool popupOnMenu = true;
    second.Add("the menu with the profile", [&] {
        const GameRMS* store = GameApp::GetRMS();
        profile = store->GetCurrentProfileName();
        music = store->GetMusicVolume();
        popupOnMenu = gameflow::UIPopupManager::Get().GetTopPopup() != nullptr;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return true;
    });
    EXPECT_EQ(Play(second), 0);
    EXPECT_EQ(profile, "Ada");
    EXPECT_FLOAT_EQ(music, musicSet);
    EXPECT_FALSE(popupOnMenu) << "no profile box asks again";
}

// Bad content in a program folder of its own: the demo content repacked
// with one fault. The game says what is wrong and still reaches its menu.
class WyrBadContentTest : public WyrFirstLightTest {
protected:
    // The staged demo content, one file changed by `damage`, packed as the
    // build packs it; the loose files beside the archive come along.
    void BuildFolder(const std::function<void(const std::string& stage, const std::string& folder)>& damage)
    {
        namespace fs = std::filesystem;
        const std::string bin = QUILLFEN_BIN_DIR;
        const std::string stage = program_.Join("stage");
        fs::copy(bin + "/../demo-stage", stage, fs::copy_options::recursive);
        for (const char* loose : {"config.ini", "localization", "distro", "fonts", "cursors", "music"})
            fs::copy(bin + "/" + loose, program_.Join(loose), fs::copy_options::recursive);
        damage(stage + "/", program_.Path() + "/");
        const std::string pack = bin + "/arctool pack '" + stage + "' '" + program_.Join("wy.arc") + "' >/dev/null";
        ASSERT_EQ(std::system(pack.c_str()), 0);
        cwd_.reset();
        cwd_.emplace(program_.Path());
    }

    // Starts the game, waits for its menu and closes the window; the log.
    std::string RunToMenu()
    {
        Player player;
        ThroughBootToMenu(player);
        player.Add("the window closes", [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        });
        testkit::LogCapture capture;
        EXPECT_EQ(Play(player), 0);
        return capture.All();
    }

    // A start in this process finds the string table of the run before: it
    // forgets that file, so the game reads its own as a fresh start does.
    WyrBadContentTest() { lang::StrMan::Instance().SetLanguage("", true, false); }
    ~WyrBadContentTest() override { cwd_.reset(); }

    testkit::TempDir program_;
    std::optional<testkit::WorkingFolder> cwd_;
};

// The stage's file at `path` goes missing.
void Remove(const std::string& stage, const char* path) { std::filesystem::remove(stage + path); }

TEST_F(WyrBadContentTest, AMissingScreenFile)
{
    BuildFolder([](const std::string& stage, const std::string&) { Remove(stage, "ui/settings.ui"); });
    const std::string log = RunToMenu();
    EXPECT_NE(log.find("Unable to load UI panel ui/settings.ui!"), std::string::npos) << log;
}

TEST_F(WyrBadContentTest, ADamagedLanguageFile)
{
    BuildFolder([](const std::string&, const std::string& folder) {
        std::ofstream(folder + "localization/english.bin", std::ios::binary) << "not a language file";
    });
    const std::string log = RunToMenu();
    EXPECT_NE(log.find("Unable to load Language file localization/english.bin!"), std::string::npos) << log;
}

TEST_F(WyrBadContentTest, AMissingSound)
{
    BuildFolder([](const std::string& stage, const std::string&) { Remove(stage, "sounds/sfx/click.ogg"); });
    const std::string log = RunToMenu();
    EXPECT_NE(log.find("SFX: error loading sample sounds/sfx/click.ogg"), std::string::npos) << log;
}

// A start after another one in the same process reads its sprite list
// afresh: the earlier start read the intact list of the same name.
TEST_F(WyrBadContentTest, ASpriteListNamingAMissingImageInALaterStart)
{
    RunToMenu();
    BuildFolder([](const std::string& stage, const std::string&) {
        std::ofstream(stage + "ui_img/loadingsprites.lua") << R"(Sprites = {
    { Name = "loading_glow", ImageFile = "ui/glow.png", SpriteC = 1 },
    { Name = "lost_picture", ImageFile = "ui/no_such_picture.png", SpriteC = 1 },
})";
    });
    const std::string log = RunToMenu();
    EXPECT_NE(log.find("Missing Sprite lost_picture : ui/no_such_picture.png"), std::string::npos) << log;
}

// The demo's languages name the same texts: a key only one of them has
// shows its bare key on some screen in the other.
TEST(WyrLanguages, GermanHasEveryEnglishKeyAndNoOther)
{
    auto keys = [](const std::string& text) {
        std::vector<std::string> found;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (const size_t equals = line.find('='); equals != std::string::npos)
                found.push_back(line.substr(0, equals));
        return found;
    };
    const std::vector<std::string> english = keys(testkit::ReadDemoFile("localization/english.txt"));
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(keys(testkit::ReadDemoFile("localization/german.txt")), english);
}

} // namespace
