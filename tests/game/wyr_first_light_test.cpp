// The whole game as a player meets it: the real entry in the program folder
// with the window offscreen, driven only by input pushed into the system's
// event queue. The boot pages give way to a click, the loading screen hands
// over to the main menu, a profile is made, the music volume set, the
// credits opened, and the quit question answered yes. Screenshots taken on
// the way show the menu's buttons where its screen file puts them and
// reacting to the pointer; the second start finds the profile and volume.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/game_application.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/boot_loader.h"
#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading_state.h"
#include "engine/gameflow/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/render/graphics.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/wyr_app.h"
#include "game/wyr_entry.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
// Generous: a loaded machine may be slow, a working game is far quicker.
constexpr auto kStepDeadline = std::chrono::seconds(60);
const std::string kSaveFolder = "data/Quillfen/Emberlorn_Veils_of_Amber_CE/";

// The main menu's buttons as main_menu.ui lays them out: the left edge and
// size are shared, the top differs.
constexpr float kButtonLeft = 0.4f;
constexpr float kButtonWidth = 0.2f;
constexpr float kButtonHeight = 0.07f;
struct MenuButton {
    const char* name;
    float top;
};
constexpr MenuButton kMenuButtons[] = {{"StoryButton", 0.26f}, {"SETTINGS", 0.35f},    {"CHANGE_USER", 0.44f},
                                       {"ACHIEVEMENTS", 0.53f}, {"credits", 0.62f},   {"MORE_GAMES", 0.71f},
                                       {"QUIT_GAME", 0.80f}};

// One back-buffer picture read back from the renderer.
struct Shot {
    uint32_t width = 0, height = 0, bytesPerPixel = 0;
    std::vector<uint8_t> pixels;

    // The mean of each channel over a rectangle given in screen fractions.
    std::vector<double> Mean(float left, float top, float width, float height) const
    {
        std::vector<double> sum(bytesPerPixel, 0.0);
        const uint32_t x0 = static_cast<uint32_t>(left * this->width);
        const uint32_t y0 = static_cast<uint32_t>(top * this->height);
        const uint32_t x1 = static_cast<uint32_t>((left + width) * this->width);
        const uint32_t y1 = static_cast<uint32_t>((top + height) * this->height);
        const uint32_t pitch = static_cast<uint32_t>(pixels.size() / this->height);
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x)
                for (uint32_t c = 0; c < bytesPerPixel; ++c)
                    sum[c] += pixels[y * pitch + x * bytesPerPixel + c];
        for (double& s : sum)
            s /= static_cast<double>((x1 - x0) * (y1 - y0));
        return sum;
    }
};

double Distance(const std::vector<double>& a, const std::vector<double>& b)
{
    double d = 0.0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d += std::abs(a[i] - b[i]);
    return d;
}

// Input as the system delivers it; positions are screen fractions.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

void MoveTo(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int32_t>(x * kWidth);
    e.motion.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

void Button(float x, float y, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int32_t>(x * kWidth);
    e.button.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

void Key(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
}

void Type(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    Push(e);
}

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

ui::UIWidget* Widget(const char* name) { return ui::UIManager::Get().FindWidget(name); }

bool Shown(const char* name)
{
    const ui::UIWidget* widget = Widget(name);
    return widget && widget->IsVisibleInTree();
}

// No screen is changing, no popup is on its way in or out, and no dimmer is
// fading away.
bool Settled()
{
    if (Flow().IsTransitionRunning())
        return false;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    const gameflow::UIPopup* top = popups.GetTopPopup();
    if (top)
        return !popups.IsRootMoving(top);
    // The dimmer fading out after the last popup still takes the clicks.
    return !popups.dimmer || !popups.dimmer->IsVisibleInTree();
}

bool OnMenu() { return Flow().GetCurrentStateName() == WyrApp::kMainMenuState && Settled(); }

// The centre of a widget, in screen fractions.
float CentreX(const ui::UIWidget* w) { return w->GetPos().x + w->GetSize().x / 2; }
float CentreY(const ui::UIWidget* w) { return w->GetPos().y + w->GetSize().y / 2; }

// Plays the game frame by frame through the flow manager the program runs:
// after each of its frames the next step looks at the game and may push
// input. A step that does not finish by its deadline fails the run, which
// then closes as the window's close button would.
class Player : public gameflow::FlowRelay {
public:
    struct Step {
        std::string what;
        std::function<bool()> done; // true once the step is over
    };

    void Add(std::string what, std::function<bool()> done) { steps_.push_back({std::move(what), std::move(done)}); }

    void Tick() override
    {
        FlowRelay::Tick();
        // A click's release comes a frame after its press, as a hand's does.
        if (release_) {
            Button(releaseX_, releaseY_, false);
            release_ = false;
            return;
        }
        if (next_ >= steps_.size() || failed)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            stepStart_ = now;
        }
        if (steps_[next_].done()) {
            ++next_;
            stepStart_ = now;
        } else if (now - stepStart_ > kStepDeadline) {
            failed = true;
            failedStep = steps_[next_].what + " (state " + Flow().GetCurrentStateName() +
                         (Settled() ? ", settled" : ", moving") + ")";
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    bool Finished() const { return next_ == steps_.size(); }

    // Moves the pointer there and presses; the release follows next frame.
    void Click(float x, float y)
    {
        MoveTo(x, y);
        Button(x, y, true);
        release_ = true;
        releaseX_ = x;
        releaseY_ = y;
    }
    void Click(const ui::UIWidget* widget) { Click(CentreX(widget), CentreY(widget)); }

    // Asks for a picture of the next frame; the step waits on `shot`.
    void RequestShot(Shot* shot)
    {
        *shot = Shot();
        Graphics::Get()->RequestScreenshot("first_light", ScreenshotRequest::kInMemory, &Player::OnShot, shot);
    }

    bool failed = false;
    std::string failedStep;

private:
    static void OnShot(ScreenshotRequest* request)
    {
        auto* shot = static_cast<Shot*>(request->userData);
        if (!request->succeeded)
            return;
        shot->width = request->width;
        shot->height = request->height;
        shot->bytesPerPixel = request->format;
        shot->pixels = request->pixels;
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool release_ = false;
    float releaseX_ = 0.0f, releaseY_ = 0.0f;
    bool started_ = false;
    std::chrono::steady_clock::time_point stepStart_;
};

class WyrFirstLightTest : public ::testing::Test {
protected:
    WyrFirstLightTest()
    {
        mkdir(dir_.Join("data").c_str(), 0700);
        mkdir(dir_.Join("run").c_str(), 0700);
    }
    ~WyrFirstLightTest() override
    {
        app::FlowLink::Install(nullptr);
        util::Log::Instance().Close();
    }

    // Runs the game with the player's steps; the exit code.
    int Play(Player& player)
    {
        app::FlowLink::Install(&player);
        const int code = WyrMain({"-size", std::to_string(kWidth), std::to_string(kHeight)});
        app::FlowLink::Install(nullptr);
        EXPECT_FALSE(player.failed) << "stuck at: " << player.failedStep;
        EXPECT_TRUE(player.Finished());
        return code;
    }

    // Waits for the boot pages, skipping each one the loader accepts a skip
    // for with a click, then for the interactive main menu.
    void ThroughBootToMenu(Player& player)
    {
        player.Add("the boot pages show", [this, &player] {
            auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
            return loading && loading->bootLoader && loading->bootLoader->CurrentPage();
        });
        player.Add("a click skips each boot page", [this, &player] {
            auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
            gameflow::BootLoader* boot = loading ? loading->bootLoader.get() : nullptr;
            if (!boot)
                return true;
            if (boot->skipRequested)
                skipped_ = std::max(skipped_, boot->pageIndex + 1);
            else if (boot->CurrentPage()) {
                player.Click(0.5f, 0.5f);
            }
            return false;
        });
        player.Add("the loading screen hands over to the main menu", [&] { return OnMenu(); });
    }

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
    int skipped_ = 0;
};

TEST_F(WyrFirstLightTest, FromTheBootPagesThroughTheMenuAndOutAndBackAgain)
{
    Player player;
    ThroughBootToMenu(player);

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
        MoveTo(kButtonLeft + kButtonWidth / 2, 0.35f + kButtonHeight / 2);
        frames = 0;
        return true;
    });
    player.Add("a shot of the hovered button", [&] {
        if (++frames == 10)
            player.RequestShot(&hover);
        return !hover.pixels.empty();
    });

    // A profile: the change-user button opens the new-profile box while
    // there is none; a name typed and OK makes it.
    player.Add("the new-profile box opens", [&] {
        player.Click(Widget("CHANGE_USER"));
        return true;
    });
    player.Add("the name typed", [&] {
        if (!Shown("NAME") || !Settled())
            return false;
        for (int i = 0; i < 24; ++i) {
            Key(SDLK_BACKSPACE, true);
            Key(SDLK_BACKSPACE, false);
        }
        Type("Ada");
        return true;
    });
    player.Add("OK pressed", [&] {
        if (Widget("NAME")->GetText() != "Ada")
            return false;
        player.Click(Widget("OKWidget"));
        return true;
    });
    player.Add("the profile exists", [&] {
        const GameRMS* store = GameApp::GetRMS();
        return store->GetProfileCount() == 1 && store->GetCurrentProfileName() == "Ada" && OnMenu() &&
               !Shown("NAME");
    });

    // The music volume: a click on the slider's track at a third of it.
    float musicBefore = -1.0f;
    player.Add("the settings open", [&] {
        musicBefore = GameApp::GetRMS()->GetMusicVolume();
        player.Click(Widget("SETTINGS"));
        return true;
    });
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
        if (Flow().GetCurrentStateName() != WyrApp::kCreditsState || !Settled())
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
        for (const char* loose : {"config.ini", "localization", "distro", "fonts", "cursors", "sounds"})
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

// Sprite sets stay registered for the life of the process, as in the game,
// so a list read by an earlier start is not read again: this suite has a
// process of its own (one per suite), and its start reads the damaged list.
class WyrMissingImageTest : public WyrBadContentTest {};

TEST_F(WyrMissingImageTest, ASpriteListNamingAMissingImage)
{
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
