// The game's popups in the real program: the collectibles' progress (and
// its error without achievements), the lose-focus notice that never covers
// another popup and goes at a click, the map-unlock notice with and without
// an area's icon, the difficulty changed from the menu's settings while a
// game is under way, which then goes on, and a new game
// in the collector's edition with the achievements box unchecked. A click
// on an empty spot of a popup's panel leaves the popup open. Without a sound
// device the volume sliders keep and change the settings.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "game/popups/lose_focus_popup.h"
#include "game/popups/map_unlock_popup.h"
#include "game/popups/wyr_collectibles_ui.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/popups/wyr_game_settings.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/overlays/hom_popup_container.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace {

using namespace gametest;

// Scripted runs that open popups, click in them and compare what they showed. A test queues steps
// on a Player, runs them with Play or PlayLogged, and checks afterwards the locals its steps
// filled; a step that returns false is asked again. The helpers look popups up afresh at every
// call and answer null or false for a missing one, so steps can be queued before their popup
// exists. Steps share the running game's state, its variables, achievements and open popups, so
// their order matters: a popup is waited out before the next click.
class WyrPopupsTest : public GameRunTest {
protected:
    static int32_t Var(int32_t index) { return GameApp::GetRMS()->GetIntVar(index); }
    static void SetVar(int32_t index, int32_t value) { GameApp::GetRMS()->SetIntVar(index, value); }
    // This reads the container's own open flag, while ShownIn asks whether a widget is visible.
    // The two need not change on the same frame, so a step that must know a popup is finished
    // checks both.
    static bool Open(const char* name)
    {
        const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(name);
        return popup && popup->open;
    }
    // The widget of that name in the popup's own layout (other screens
    // use some of the same names).
    static ui::UIWidget* In(const gameflow::UIPopup* popup, const char* name)
    {
        return popup && popup->root ? popup->root->FindChild(name) : nullptr;
    }
    // The container holds its own record for a popup, and the engine's popup with the widget tree
    // hangs from it. Null comes back when the name is not found.
    static gameflow::UIPopup* EnginePopup(const char* name)
    {
        const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(name);
        return popup ? popup->popup : nullptr;
    }
    static bool ShownIn(const gameflow::UIPopup* popup, const char* name)
    {
        const ui::UIWidget* widget = In(popup, name);
        return widget && widget->IsVisibleInTree();
    }
    // "(none)" tells a widget that is missing from one whose text is empty.
    static std::string TextIn(const gameflow::UIPopup* popup, const char* name)
    {
        const ui::UIWidget* widget = In(popup, name);
        return widget ? widget->GetText() : std::string("(none)");
    }
    // The popup's widget shown and settled, then clicked.
    static void AddClickWhenShown(Player& player, const std::string& what, gameflow::UIPopup* (*popup)(),
                                  const char* widget)
    {
        // The popup comes as a function, not a pointer, because the steps are queued before the
        // run, when there is no popup yet to point to. It is called again on each try.
        player.Add(what, [&player, popup, widget] {
            if (!ShownIn(popup(), widget) || !Settled())
                return false;
            player.Click(In(popup(), widget));
            return true;
        });
    }
    static void AddGone(Player& player, const std::string& what, gameflow::UIPopup* (*popup)(), const char* widget)
    {
        // A popup that can't be found counts as gone too, since ShownIn is false for null. So this
        // step belongs after one that saw the popup shown; alone it would pass at once.
        player.Add(what, [popup, widget] { return !ShownIn(popup(), widget) && Settled(); });
    }
    static gameflow::UIPopup* Collectibles() { return EnginePopup(WyrCollectiblesUI::kName); }
    static gameflow::UIPopup* Pause() { return EnginePopup("pause"); }
    static gameflow::UIPopup* Difficulty() { return EnginePopup(WyrDifficultyUI::kName); }
    static gameflow::UIPopup* Settings() { return gameflow::UIPopupManager::Get().FindPopup("Settings", false, false); }
    static gameflow::UIPopup* MapUnlock() { return MapUnlockPopup::Get(); }
    static gameflow::UIPopup* LoseFocus() { return LoseFocusPopup::Get(); }
    static bool LoseFocusShown() { return LoseFocus() && LoseFocus()->IsVisible(); }
};

TEST_F(WyrPopupsTest, CollectiblesLoseFocusAndMapUnlockInPlay)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall, 25 collectibles found; the popup asked for", [] {
        if (RoomName() != "hall" || !Settled())
            return false;
        // The counter is set before the popup is asked for, so that it opens on 25. Against the
        // goal of 50 that reads "25/50" and gives the bar 0.5.
        GameApp::Get()->achievements->SetCounter(WyrCollectiblesUI::kCounter, 25);
        hom::HOMPopupContainer::Get().Show(WyrCollectiblesUI::kName, "", nullptr);
        return true;
    });
    std::string count;
    float bar = -1.0f;
    player.Add("the progress shown", [&] {
        if (!ShownIn(Collectibles(), "progress_txt") || !Settled())
            return false;
        count = TextIn(Collectibles(), "progress_txt");
        const auto* progress = dynamic_cast<const ui::UIProgress*>(In(Collectibles(), "progress"));
        bar = progress ? progress->GetValue(false) : -1.0f;
        return true;
    });
    AddClickWhenShown(player, "the collectibles closed", &Collectibles, "close_btn");
    AddGone(player, "the collectibles gone", &Collectibles, "progress_txt");
    bool refusedWithout = false;
    player.Add("without achievements the popup refuses", [this, &refusedWithout] {
        MarkLog();
        // The achievements are taken out only for this one Show and put back within the same step,
        // so no later step meets the game without them.
        std::unique_ptr<Achievements> kept = std::move(GameApp::Get()->achievements);
        hom::HOMPopupContainer::Get().Show(WyrCollectiblesUI::kName, "", nullptr);
        refusedWithout = !Open(WyrCollectiblesUI::kName);
        GameApp::Get()->achievements = std::move(kept);
        return true;
    });

    // The lose-focus notice: not over the pause menu, shown once it is gone.
    player.Add("the pause menu asked for", [] {
        hom::HOMPopupContainer::Get().Show("pause", "", nullptr);
        return true;
    });
    bool noticeOverPause = false;
    player.Add("the notice asked for over the pause menu", [] {
        if (!ShownIn(Pause(), "button1") || !Settled())
            return false;
        LoseFocusPopup::Show();
        return true;
    });
    // The count lives behind a shared pointer because a lambda can't change what it captured by
    // value. Starting from 10, the step below returns true on its tenth call, when the count
    // reaches 0.
    auto frames = std::make_shared<int>(10);
    player.Add("some frames with the pause menu", [&noticeOverPause, frames] {
        // The flag stays true once set, so a notice seen on just one of the frames still fails the
        // test.
        noticeOverPause = noticeOverPause || LoseFocusShown();
        return --*frames <= 0;
    });
    AddClickWhenShown(player, "the pause menu's Resume", &Pause, "button1");
    AddGone(player, "the pause menu gone", &Pause, "button1");
    // The earlier request was made while the pause menu was up; this one, with the menu gone, is
    // the one expected to show.
    player.Add("the notice asked for again", [] {
        LoseFocusPopup::Show();
        return true;
    });
    bool noticeShown = false;
    player.Add("the notice shown; a click beside its box", [&player, &noticeShown] {
        if (!LoseFocusShown() || !Settled())
            return false;
        noticeShown = true;
        player.Click(0.1f, 0.9f);
        return true;
    });
    player.Add("the notice gone", [] { return !LoseFocusShown() && Settled(); });

    // The map-unlock notice: an unknown area gives no icon, a known one its own.
    std::string unknownText = "-", unknownIcon = "-", gardenIcon = "-";
    player.Add("a notice for an area no map has", [] {
        // The first argument picks the icon and the second is the message. "Cellar" matches no
        // area, yet the text still comes out as "MAP_GARDEN".
        MapUnlockPopup::Show("Cellar", "MAP_GARDEN");
        return true;
    });
    player.Add("its text and icon", [&] {
        // The wait is for the message, because this notice is expected to have no icon picture.
        // The garden's notice further down waits for map_icon instead.
        if (!ShownIn(MapUnlock(), "message_txt") || !Settled())
            return false;
        unknownText = TextIn(MapUnlock(), "message_txt");
        unknownIcon = In(MapUnlock(), "map_icon")->stateSprites[0].name;
        return true;
    });
    AddClickWhenShown(player, "its cancel button", &MapUnlock, "cancel_btn");
    AddGone(player, "the notice gone", &MapUnlock, "message_txt");
    player.Add("a notice for the garden", [] {
        MapUnlockPopup::Show("Garden", "MAP_GARDEN");
        return true;
    });
    player.Add("the garden's icon", [&] {
        if (!ShownIn(MapUnlock(), "map_icon") || !Settled())
            return false;
        gardenIcon = In(MapUnlock(), "map_icon")->stateSprites[0].name;
        return true;
    });
    AddClickWhenShown(player, "its cancel button", &MapUnlock, "cancel_btn");
    AddGone(player, "the notice gone", &MapUnlock, "message_txt");
    player.AddQuit();

    const std::string errors = TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING});
    EXPECT_EQ(count, "25/50");
    EXPECT_FLOAT_EQ(bar, 0.5f) << "25 of 50 fill half the bar";
    EXPECT_TRUE(refusedWithout);
    EXPECT_NE(errors.find("wyr_collectibles_ui"), std::string::npos) << errors;
    EXPECT_NE(errors.find("No achievements system!! Can't open collectibles popup!!"), std::string::npos) << errors;
    // The first and the last "[MSG_" being at the same place means the log holds one tagged line.
    // With none at all both searches would agree as well, so the two checks above are needed to
    // prove there is one.
    EXPECT_EQ(errors.find("[MSG_"), errors.rfind("[MSG_")) << "that error alone: " << errors;
    EXPECT_FALSE(noticeOverPause) << "the notice never covers a popup";
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(unknownText, "MAP_GARDEN");
    EXPECT_EQ(unknownIcon, "") << "no area of that name: no icon";
    EXPECT_NE(gardenIcon.find("icon_garden"), std::string::npos) << gardenIcon;
}

// From the settings of the main menu, once a game is under way, the
// difficulty only changes: the same level again changes nothing, not even
// the count; the first change keeps the level the game began on, later
// ones do not; and Play then goes on with the game in the hall.
TEST_F(WyrPopupsTest, TheDifficultyChangedFromTheSettings)
{
    // The button to click, then the values expected after it: the level, the count of changes and
    // the level the game began on.
    struct Choice {
        const char* button;
        int32_t difficulty, changes, first;
    };
    // The run begins with level 0, count 0 and first level -1. Easy leaves "0 0 -1"; hard gives "2
    // 1 0", keeping 0 as the first level; normal gives "1 2 0", and normal again leaves that as it
    // is. The order matters, since a row builds on the one before.
    const Choice choices[] = {
        {"DIFF_EASY", 0, 0, -1}, // the profile's level already
        {"DIFF_HARD", 2, 1, 0},
        {"DIFF_NORMAL", 1, 2, 0},
        {"DIFF_NORMAL", 1, 2, 0},
    };
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    int32_t started = -1;
    player.Add("a game under way in the hall, on easy, never changed", [&started] {
        if (RoomName() != "hall")
            return false;
        // -1 is no level, so it shows whether a first level has been stored. Without it the easy
        // choice, which must store nothing, could not be told from one that stored 0.
        SetVar(WyrDifficultyUI::kFirstDifficultyVar, -1);
        started = Var(WyrGameSettings::kGamesStartedVariable);
        // The step goes on only when the level is 0; the first row of the choices relies on it.
        return Var(WyrDifficultyUI::kDifficultyVar) == 0;
    });
    AddPauseToMenu(player);
    player.Add("the menu's settings button", [&player] {
        ui::UIWidget* button = Widget("SETTINGS");
        if (!OnMenu() || !button || !button->IsVisibleInTree())
            return false;
        player.Click(button);
        return true;
    });
    std::vector<std::string> seen;
    for (const Choice& choice : choices) {
        AddClickWhenShown(player, std::string("the settings' difficulty button, for ") + choice.button, &Settings,
                          WyrGameSettings::kDifficultyButton);
        AddClickWhenShown(player, std::string(choice.button) + " clicked", &Difficulty, choice.button);
        player.Add("the popup gone", [&seen, choice] {
            // Choosing the level already set must close the popup like any other choice. Both the
            // flag and the button are checked, so that the next round's click lands on the
            // settings and not on a popup still leaving.
            if (Open(WyrDifficultyUI::kName) || ShownIn(Difficulty(), "DIFF_EASY") || !Settled())
                return false;
            seen.push_back(std::string(choice.button) + " " + std::to_string(Var(WyrDifficultyUI::kDifficultyVar)) +
                           " " + std::to_string(Var(WyrDifficultyUI::kChangeCountVar)) + " " +
                           std::to_string(Var(WyrDifficultyUI::kFirstDifficultyVar)));
            return true;
        });
    }
    bool stillOnMenu = false;
    player.Add("no game started", [&stillOnMenu] {
        // A new game would first show as a state change under way while the menu is still the
        // current state, so the name alone would not be enough.
        stillOnMenu = Flow().GetCurrentStateName() == WyrMainMenuState::kName && !Flow().IsChanging();
        return true;
    });
    AddClickWhenShown(player, "the settings closed", &Settings, "Resume");
    AddGone(player, "the settings gone", &Settings, "Resume");
    player.Add("Play", [&player] {
        if (!OnMenu())
            return false;
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    bool asked = false, told = false;
    int32_t difficulty = -1, startedAfter = -1;
    player.Add("the game goes on in the hall", [&] {
        // Both flags are gathered on every try up to the hall, so a question or a story that came
        // up on the way and left again is still noticed.
        asked = asked || DifficultyAsked();
        told = told || StoryOverlay() != nullptr;
        if (RoomName() != "hall")
            return false;
        difficulty = Var(WyrDifficultyUI::kDifficultyVar);
        startedAfter = Var(WyrGameSettings::kGamesStartedVariable);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    std::vector<std::string> expected;
    // These lines are built in the format the steps used, for example "DIFF_HARD 2 1 0", so one
    // comparison covers the values and their order.
    for (const Choice& choice : choices)
        expected.push_back(std::string(choice.button) + " " + std::to_string(choice.difficulty) + " " +
                           std::to_string(choice.changes) + " " + std::to_string(choice.first));
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(stillOnMenu) << "a change starts no game";
    EXPECT_FALSE(asked) << "Play goes on with the game, it asks no difficulty";
    EXPECT_FALSE(told) << "and tells no new game's story";
    EXPECT_EQ(difficulty, 1) << "at the level last chosen";
    EXPECT_EQ(startedAfter, started) << "no game started on the way";
}

// A click on an empty spot of a popup's panel leaves the popup open; only
// a click beside the panel closes it (the menu's settings, players and
// more-games screens, and the pause menu in play).
TEST_F(WyrPopupsTest, AClickOnAnEmptySpotOfAPanelKeepsThePopupOpen)
{
    struct Case {
        const char* button; // on the menu; none: Escape in play
        const char* popup;
        const char* frame;
    };
    // The pause menu comes last because its case leaves the menu for play, and the other three
    // need the menu's buttons.
    static const Case cases[] = {
        {"SETTINGS", "Settings", "Frame"},
        {"CHANGE_USER", "Profile", "Frame"},
        {"MORE_GAMES", "more_games", "MoreGames_bg"},
        {nullptr, "Pause", "Pause_bg"},
    };
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    std::vector<std::string> results;
    for (const Case& c : cases) {
        // The popup is returned only when it is visible and nothing is moving any more. The case
        // is captured by value, as the steps run after the loop that made them.
        auto shown = [c] {
            gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(c.popup, false, false);
            return popup && popup->IsVisible() && Settled() ? popup : nullptr;
        };
        if (c.button) {
            player.Add(std::string("the menu's ") + c.button, [&player, c] {
                ui::UIWidget* button = Widget(c.button);
                if (!OnMenu() || !button || !button->IsVisibleInTree())
                    return false;
                player.Click(button);
                return true;
            });
        } else {
            AddPlay(player);
            player.Add("in play, Escape", [] {
                if (RoomName() != "hall" || !Settled())
                    return false;
                Key(SDLK_ESCAPE, true);
                Key(SDLK_ESCAPE, false);
                return true;
            });
        }
        // The last point of the panel, row by row, where the panel itself
        // is the widget under the pointer.
        auto spot = std::make_shared<math::Vec2>(-1.0f, -1.0f);
        player.Add(std::string(c.popup) + " open: the pointer to an empty spot of its panel", [c, shown, spot] {
            gameflow::UIPopup* popup = shown();
            ui::UIWidget* frame = popup ? popup->root->FindChild(c.frame) : nullptr;
            if (!frame)
                return false;
            // The grid covers the panel in steps of a twentieth of its size, leaving out the rim.
            // A point counts when the search from the root ends at the frame itself, which means
            // no child widget lies there. If no point counts, the spot keeps its -1 and the step
            // is tried again.
            for (float y = 0.05f; y < 0.95f; y += 0.05f)
                for (float x = 0.05f; x < 0.95f; x += 0.05f) {
                    const math::Vec2 at(frame->GetPos().x + frame->GetSize().x * x,
                                        frame->GetPos().y + frame->GetSize().y * y);
                    if (popup->root->FindWidgetAt(at, false) == frame)
                        *spot = at;
                }
            if (spot->x < 0.0f)
                return false;
            MoveTo(spot->x, spot->y);
            return true;
        });
        auto rest = std::make_shared<int>(0);
        player.Add(std::string(c.popup) + ": the pointer rests there, and clicks", [&player, spot, rest] {
            // Four calls pass with the pointer at rest and the fifth clicks, so the popup has had
            // frames to react to the pointer before the press.
            if (++*rest < 5)
                return false;
            player.Click(spot->x, spot->y);
            return true;
        });
        // Closing, it would be on its way out within these frames.
        auto frames = std::make_shared<int>(0);
        // This is set for good as soon as the popup is missing, hidden or moving. A popup that
        // began to close would otherwise still count as visible during its way out.
        auto left = std::make_shared<bool>(false);
        player.Add(std::string(c.popup) + ": a while after the click", [frames, left, c] {
            gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(c.popup, false, false);
            *left = *left || !popup || !popup->IsVisible() || gameflow::UIPopupManager::Get().IsRootMoving(popup);
            // The watch lasts at least 31 calls and then until things settle.
            return ++*frames > 30 && Settled();
        });
        // The verdict is recorded before the click beside the panel, which is meant to close the
        // popup. Recorded after it, an open popup could be reported as closed.
        player.Add(std::string(c.popup) + ": a click beside the panel", [&player, &results, c, shown, left] {
            results.push_back(std::string(c.popup) + (shown() && !*left ? " open" : " closed"));
            player.Click(0.02f, 0.5f);
            return true;
        });
        player.Add(std::string(c.popup) + " closed", [c] {
            gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(c.popup, false, false);
            // The next case clicks a button on the menu, or starts play from it, so this popup
            // must be out of the way first.
            return (!popup || !popup->IsVisible()) && Settled();
        });
    }
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_EQ(results, (std::vector<std::string>{"Settings open", "Profile open", "more_games open", "Pause open"}));
}

// Without a sound device the settings' volume sliders show the settings
// and move: a slider moved changes its setting, which the settings show
// when they open again.
TEST_F(WyrPopupsTest, WithoutASoundDeviceTheVolumeSlidersShowAndChangeTheSettings)
{
    // SDL reads the driver's name from this variable when its audio starts, so it is set before
    // the player boots.
    testkit::ScopedEnv noSound{"SDL_AUDIODRIVER", "none"};
    // The slider is found anew each time, because the settings are closed and opened again between
    // the two readings. Null means not ready yet, and the step waits.
    auto slider = [] {
        auto* found = dynamic_cast<ui::UISliderBase*>(In(Settings(), "Music_volume2"));
        return found && found->IsVisibleInTree() && Settled() ? found : nullptr;
    };
    auto openSettings = [](Player& player) {
        player.Add("the menu's settings", [&player] {
            if (!OnMenu())
                return false;
            player.Click(Widget("SETTINGS"));
            return true;
        });
    };
    // The flag starts at the opposite of what is expected and the numbers at -1, which no volume
    // can be, so a step that never ran can't pass for a good result.
    bool device = true, active = false;
    float shown = -1.0f, stored = -1.0f, set = -1.0f, shownAgain = -1.0f;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    openSettings(player);
    player.Add("the music slider shows the setting; moved to a third", [&] {
        ui::UISliderBase* music = slider();
        if (!music)
            return false;
        device = audio::BassAudio::Get().IsEnabled();
        active = music->IsActive();
        shown = music->GetValue();
        stored = GameApp::GetRMS()->GetMusicVolume();
        // A click a third of the way along the slider is expected to give about 33 on the
        // setting's scale of 0 to 100.
        player.Click(music->GetPos().x + music->GetSize().x / 3, CentreY(music));
        return true;
    });
    player.Add("the setting changed", [&set, &stored] {
        set = GameApp::GetRMS()->GetMusicVolume();
        // The step waits for a value other than the one read before the click, so the setting must
        // not start out where the click puts it.
        return set != stored;
    });
    AddClickWhenShown(player, "the settings closed", &Settings, "Resume");
    // The settings must be hidden as well, or the click that opens them again could come while
    // they are still closing.
    player.Add("back on the menu", [] { return OnMenu() && !ShownIn(Settings(), "Resume"); });
    openSettings(player);
    player.Add("the music slider once more", [&] {
        ui::UISliderBase* music = slider();
        if (!music)
            return false;
        shownAgain = music->GetValue();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(device) << "no sound device in this run";
    EXPECT_TRUE(active);
    // The slider runs from 0 to 1 and the setting from 0 to 100, so a setting of 33 shows as 0.33.
    EXPECT_NEAR(shown, stored * 0.01f, 0.001f);
    // A setting near 0 would match a slider that simply shows nothing, so the starting volume has
    // to be clearly above it.
    EXPECT_GT(stored, 10.0f);
    EXPECT_NEAR(set, 33.0f, 1.5f);
    EXPECT_NEAR(shownAgain, set * 0.01f, 0.001f);
}

// A new game asks the difficulty; in the standard edition the choice sets
// the achievements-off variable without switching the achievements off.
TEST_F(WyrPopupsTest, ANewGameInTheStandardEditionKeepsTheAchievementsOn)
{
    testkit::TempDir folder;
    const std::filesystem::path program = folder.Join("program");
    std::filesystem::create_directories(program);
    // The program folder is rebuilt from links with ce_wy.arc named as the file to leave out; a
    // run from there is the standard edition.
    LinkTree(QUILLFEN_BIN_DIR, program, {"ce_wy.arc"});
    // Declared after the temporary folder, it is destroyed before it. It also has to be in force
    // before the player boots.
    testkit::WorkingFolder inProgram(program.string());

    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("play on a new game", [&player] {
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    bool boxShown = true;
    player.Add("the difficulty asked", [&boxShown] {
        // The wait for the hard button makes the next reading count: before the popup is up, the
        // achievements box would be hidden in either edition.
        if (!DifficultyAsked() || !ShownIn(Difficulty(), "DIFF_HARD") || !Settled())
            return false;
        boxShown = ShownIn(Difficulty(), "enable_achievements");
        return true;
    });
    AddDifficultyChosen(player, "DIFF_HARD");
    int32_t difficulty = -1, off = -1;
    bool disabled = true;
    player.Add("play begins", [&] {
        if (!RoomInPlay())
            return false;
        difficulty = Var(WyrDifficultyUI::kDifficultyVar);
        off = Var(WyrDifficultyUI::kAchievementsOffVar);
        // The variable and the switch are read separately, because here they are expected to
        // disagree: the variable is 1 while the achievements stay on.
        disabled = GameApp::Get()->achievements->disabled;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(boxShown) << "the achievements box belongs to the collector's edition";
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(disabled);
}

// In the collector's edition (the build's folder) the box shows; unchecked, the new game plays
// with the achievements off.
TEST_F(WyrPopupsTest, ANewGameInTheCollectorsEditionWithTheBoxUncheckedSwitchesTheAchievementsOff)
{

    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("play on a new game", [&player] {
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    // The click on the box has to come before the level is chosen, since that choice closes the
    // question and starts the game.
    AddClickWhenShown(player, "the achievements box unchecked", &Difficulty, "enable_achievements");
    AddDifficultyChosen(player, "DIFF_NORMAL");
    int32_t off = -1;
    bool disabled = false;
    player.Add("play begins", [&] {
        if (!RoomInPlay())
            return false;
        off = Var(WyrDifficultyUI::kAchievementsOffVar);
        disabled = GameApp::Get()->achievements->disabled;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    // The variable is 1 in the standard edition too, so it is the disabled flag that tells the two
    // editions apart.
    EXPECT_EQ(off, 1);
    EXPECT_TRUE(disabled) << "the keyword operations do nothing";
}

} // namespace
