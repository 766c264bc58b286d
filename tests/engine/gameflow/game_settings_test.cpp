// The settings, language and profile screens on the demo layouts, shown by
// the real popup manager and driven by the mouse and the keyboard: the
// volume boxes and sliders, the language rows and their scrolling,
// creating, choosing and deleting profiles with the demo Yes/No box, the
// profile limit, the full-screen switch refused on small and upright
// desktops, and the settings reaching the save file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/cursor_link.h"
#include "engine/app/game_settings.h"
#include "engine/app/window_handler.h"
#include "engine/audio/bass_audio.h"
#include "engine/input/keyboard.h"
#include "engine/lang/lang_manager.h"
#include "engine/lang/str_man.h"
#include "engine/lang/str_table_file.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/utf.h"
#include "tests/engine/gameflow/popup_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

// The code handed to Key() for Return; in the name box it creates the profile just as a click on
// OKWidget does.
constexpr int32_t kReturnKey = 13;

// Drives the real settings object through popups and simulated input. The store lives in the
// test's own folder, so a test can save it and open the same file again through a second GameRMS.
class GameSettingsTest : public popuptest::PopupTest {
protected:
    // The store is in place and loaded before the achievements and the settings are created, and
    // the demo layouts are put in place before any test opens a popup. The result of Load is not
    // checked, since a test may start without a save file.
    GameSettingsTest()
    {
        PutDemoSettingsScreens();
        app->rms = std::make_unique<GameRMS>(dir.Path() + "/", "settings.sav");
        app->rms->Load();
        app->achievements = app->CreateAchievements();
        app->settings = app->CreateSettings();
        settings = app->settings.get();
        app->handler->focused = true;
    }
    // The audio and the string table are process-wide and outlive the fixture. Left as they were,
    // an enabled audio would break the test that asserts there is no device, and a loaded table
    // would replace the keys that many tests expect as the shown text.
    ~GameSettingsTest() override
    {
        audio::BassAudio::Get().Shutdown();
        lang::StrMan::Instance().Clear();
    }

    GameRMS& Store() { return *app->rms; }
    // A missing popup or widget is reported here with both names, but the failure is not fatal and
    // nullptr still goes back to the caller. ClickOn checks for it; code that dereferences the
    // result directly relies on the layout having the widget.
    ui::UIWidget* Child(const std::string& popup, const std::string& name)
    {
        gameflow::UIPopup* found = popups.FindPopup(popup, false, false);
        ui::UIWidget* widget = found ? found->FindChild(name) : nullptr;
        EXPECT_NE(widget, nullptr) << popup << " " << name;
        return widget;
    }
    // The cast gives nullptr for a widget of another type without a message of its own, so the
    // name has to be that of a check box on the settings screen.
    ui::UICheckBox* Box(const std::string& name) { return dynamic_cast<ui::UICheckBox*>(Child("Settings", name)); }
    ui::UISliderBase* Slider(const std::string& name)
    {
        return dynamic_cast<ui::UISliderBase*>(Child("Settings", name));
    }
    // A click in the middle of the widget.
    void ClickOn(ui::UIWidget* widget)
    {
        // A fatal assertion in a helper ends only the helper. The test itself goes on, and the
        // expectations after the click then fail as well.
        ASSERT_NE(widget, nullptr);
        const math::Vec2 at = widget->GetPos();
        const math::Vec2 size = widget->GetSize();
        // A widget at (100, 40) of size (60, 20) is clicked at (130, 50).
        Click(at.x + size.x * 0.5f, at.y + size.y * 0.5f);
    }
    void ClickOn(const std::string& popup, const std::string& name) { ClickOn(Child(popup, name)); }
    // Pressed and released on the slider where it stands for the value.
    void DragTo(ui::UISliderBase* slider, float value)
    {
        // The value is the fraction of the slider's width, from 0 at the left edge to 1 at the
        // right. On a slider at x = 200 that is 300 wide, 0.305 lands at 200 + 91.5 = 291.5.
        const math::Vec2 at = slider->GetPos();
        const float x = at.x + slider->GetSize().x * value;
        const float y = at.y + slider->GetSize().y * 0.5f;
        // Press and Release take no position, so the pointer has to be over the slider before
        // them.
        MoveTo(x, y);
        Press();
        Release();
    }
    // Shown, and done moving in: the boxes take text only then.
    void Open(const std::string& popup)
    {
        // Shown is tested first, so the popup is looked up for its movement only once it is on
        // screen. Input sent while it still slides in could miss its widgets, which is why the
        // tests wait here before they click or type.
        ASSERT_TRUE(FramesUntil([&] {
            return Shown(popup) && !popups.IsRootMoving(popups.FindPopup(popup, false, false));
        })) << popup;
    }
    void Closed(const std::string& popup) { ASSERT_TRUE(FramesUntil([&] { return !Shown(popup); })) << popup; }
    // The screens are initialised before one of them is shown. Tests set the store's values before
    // calling this, because the boxes and sliders take their state from the store when the screen
    // is shown.
    void ShowSettings()
    {
        settings->InitScreens();
        settings->ShowSettingsScreen();
        Open("Settings");
    }
    // Meant for ASCII: each byte goes to the keyboard as one character, so a UTF-8 sequence would
    // arrive in pieces.
    void Type(const std::string& text)
    {
        for (char c : text)
            input::Keyboard::Instance().Char(static_cast<uint32_t>(c));
    }
    // A string table with these texts becomes the current one.
    void UseTexts(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        // The texts take the same way as the game's own: they are encoded as a string table,
        // written to a file and read back by StrMan. Keys not in the list have no text in this
        // table.
        std::vector<lang::StrRecord> records;
        for (const auto& [key, text] : texts)
            records.push_back({util::Utf8ToWide(key), util::Utf8ToWide(text)});
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(lang::WriteStringTable(records, bytes));
        ASSERT_TRUE(dir.WriteFile("texts.bin", std::string(bytes.begin(), bytes.end())));
        // The table is named without a folder, so the working folder has to be the test's before
        // SetLanguage opens it.
        testkit::WorkingFolder here(dir.Path());
        ASSERT_TRUE(lang::StrMan::Instance().SetLanguage("texts.bin", true, false));
    }

    // Borrowed from app->settings, which owns the object; usable only as long as the application
    // keeps it.
    GameSettings* settings = nullptr;
};

// --- Volumes -----------------------------------------------------------------------------------

TEST_F(GameSettingsTest, AVolumeBoxIsCheckedAboveFiveAndTheSlidersShowTheVolumes)
{
    audio::BassAudio::Get().Init("", false);
    ASSERT_TRUE(audio::BassAudio::Get().IsEnabled());
    // The music and sound volumes stand on either side of the limit: 5.0 is not above 5 and leaves
    // the box unchecked, 5.1 checks it. The sliders run from 0 to 1, so they show a hundredth of
    // the volume, 5.1 as 0.051.
    Store().SetMusicVolume(5.0f);
    Store().SetSoundVolume(5.1f);
    Store().SetVoiceVolume(80.0f);
    ShowSettings();

    EXPECT_FALSE(Box("Music_volume1")->IsChecked()) << "exactly 5 is silent";
    EXPECT_TRUE(Box("Sound_volume1")->IsChecked());
    EXPECT_TRUE(Box("vo_volume1")->IsChecked());
    EXPECT_FLOAT_EQ(Slider("Music_volume2")->GetValue(), 0.05f);
    EXPECT_FLOAT_EQ(Slider("Sound_volume2")->GetValue(), 0.051f);
    EXPECT_FLOAT_EQ(Slider("vo_volume2")->GetValue(), 0.8f);
    EXPECT_TRUE(Slider("vo_volume2")->IsActive());

    // Without audio the boxes stay in sight, inactive and unchecked; the
    // sliders go on showing the settings and take the pointer.
    audio::BassAudio::Get().Shutdown();
    // The popup stays open, so the set-up is run again by hand to make the widgets follow the
    // audio that has just gone.
    settings->SetupSettingsScreen(Child("Settings", "Settings"), false);
    EXPECT_FALSE(Box("vo_volume1")->IsActive());
    EXPECT_TRUE(Box("vo_volume1")->IsVisible());
    EXPECT_FALSE(Box("vo_volume1")->IsChecked());
    EXPECT_TRUE(Slider("vo_volume2")->IsActive());
    EXPECT_FLOAT_EQ(Slider("vo_volume2")->GetValue(), 0.8f);
}

// Without a sound device the sliders still change the settings, which the
// save keeps for a run that has one.
TEST_F(GameSettingsTest, WithoutASoundDeviceTheSlidersChangeTheSettingsTheSaveKeeps)
{
    // Guards the premise: audio left on by another test would make this one prove nothing about a
    // machine without a device.
    ASSERT_FALSE(audio::BassAudio::Get().IsEnabled());
    Store().SetMusicVolume(75.0f);
    Store().SetSoundVolume(75.0f);
    Store().SetVoiceVolume(75.0f);
    ShowSettings();
    EXPECT_FLOAT_EQ(Slider("Music_volume2")->GetValue(), 0.75f);
    EXPECT_TRUE(Slider("Sound_volume2")->IsActive());

    // The drags end halfway between two whole volumes, which shows that the fraction is dropped:
    // 30.5 becomes 30, 65.5 becomes 65 and 12.5 becomes 12. The distance to the next whole number
    // also keeps a small float error from changing the result.
    DragTo(Slider("Music_volume2"), 0.305f);
    DragTo(Slider("Sound_volume2"), 0.655f);
    DragTo(Slider("vo_volume2"), 0.125f);
    ASSERT_TRUE(Store().Save());
    // A second store reads the file, because the first would answer from memory even if nothing
    // had been written.
    GameRMS restarted(dir.Path() + "/", "settings.sav");
    ASSERT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.GetMusicVolume(), 30.0f);
    EXPECT_EQ(restarted.GetSoundVolume(), 65.0f);
    EXPECT_EQ(restarted.GetVoiceVolume(), 12.0f);
}

TEST_F(GameSettingsTest, ASoundDragOfLessThanOneStepChangesNothing)
{
    audio::BassAudio& audio = audio::BassAudio::Get();
    audio.Init("", false);
    // The mixer and the store start with equal values, so a drag that changed only one of the two
    // would show up as a difference.
    audio.SetSfxVolume(50);
    audio.SetVoiceVolume(40);
    Store().SetSoundVolume(50.0f);
    Store().SetVoiceVolume(40.0f);
    ShowSettings();

    // 50.3 is only 0.3 away from the stored 50, and 40.4 only 0.4 from 40. Both are below a full
    // step, so neither the store nor the mixer may move, not even to a fractional value.
    DragTo(Slider("Sound_volume2"), 0.503f);
    EXPECT_EQ(Store().GetSoundVolume(), 50.0f);
    EXPECT_EQ(audio.GetSfxVolume(), 50.0f);
    DragTo(Slider("vo_volume2"), 0.404f);
    EXPECT_EQ(Store().GetVoiceVolume(), 40.0f);

    // 51.5 is more than one step from 50. It is stored as 51, and the mixer gets the same rounded
    // value and not 51.5.
    DragTo(Slider("Sound_volume2"), 0.515f);
    EXPECT_EQ(Store().GetSoundVolume(), 51.0f);
    EXPECT_EQ(audio.GetSfxVolume(), 51.0f);
    DragTo(Slider("vo_volume2"), 0.125f);
    EXPECT_EQ(Store().GetVoiceVolume(), 12.0f);
    EXPECT_EQ(audio.GetVoiceVolume(), 12.0f);
    EXPECT_EQ(audio.GetSfxVolume(), 51.0f) << "the voice test leaves the sound volume as it was";
    DragTo(Slider("Music_volume2"), 0.305f);
    EXPECT_EQ(Store().GetMusicVolume(), 30.0f);
}

// --- Settings in the save file ----------------------------------------------------------------

TEST_F(GameSettingsTest, SettingsChangedOnScreenAreReadBackAfterARestartOfTheStore)
{
    audio::BassAudio::Get().Init("", false);
    // The flags start switched off, so the value true in the file can come only from the clicks
    // below.
    Store().SetHintsFlag(false);
    Store().SetSystemCursorFlag(false);
    Store().SetNotificationsFlag(false);
    ShowSettings();

    ClickOn("Settings", "HintsOn");
    ClickOn("Settings", "SYSTEMCURSOR_ON");
    ClickOn("Settings", "NOTIFICATION_ON");
    DragTo(Slider("Music_volume2"), 0.255f);
    DragTo(Slider("Sound_volume2"), 0.655f);
    EXPECT_TRUE(Box("HintsOn")->IsChecked());
    ASSERT_TRUE(Store().Save());

    GameRMS restarted(dir.Path() + "/", "settings.sav");
    ASSERT_TRUE(restarted.Load());
    EXPECT_TRUE(restarted.GetHintsFlag());
    EXPECT_TRUE(restarted.GetSystemCursorFlag());
    EXPECT_TRUE(restarted.GetNotificationsFlag());
    // The click has to reach the running achievements object too, not only the flag in the store.
    EXPECT_TRUE(app->achievements->AreNotificationsOn());
    EXPECT_EQ(restarted.GetMusicVolume(), 25.0f);
    EXPECT_EQ(restarted.GetSoundVolume(), 65.0f);
}

// --- Languages -------------------------------------------------------------------------------

class LanguageListTest : public GameSettingsTest {
protected:
    // Choosing a language can change the font language of the process-wide manager, which is not
    // the registry used here. The value is remembered on construction and put back by the
    // destructor for the tests that follow.
    LanguageListTest() : fontLanguage_(lang::LangManager::Instance().GetFontLanguage()) {}
    ~LanguageListTest() override { lang::LangManager::Instance().SetFontLanguage(fontLanguage_); }

    // Language files in the working folder, each a string table of its
    // own; the registry finds them there.
    void UseLanguages(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            char name[16];
            // Two digits keep the order by name equal to the order by number, so lang10 comes
            // after lang09 and a list index can be read off the name. The text inside the table
            // equals the file's name, which lets the rows be compared with the stored language.
            std::snprintf(name, sizeof(name), "lang%02d", i);
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(lang::WriteStringTable({{u"LANGUAGE_NAME", util::Utf8ToWide(name)}}, bytes));
            ASSERT_TRUE(dir.WriteFile(std::string("localization/") + name + ".bin",
                                      std::string(bytes.begin(), bytes.end())));
        }
        // The registry is built after the files are written, and the count proves that it found
        // them. The settings only borrow the pointer, so the fixture keeps the registry alive
        // while the list is in use.
        registry = std::make_unique<lang::LangManager>("fonts/fonts.lua");
        ASSERT_EQ(static_cast<int32_t>(registry->Languages().size()), count);
        settings->languages = registry.get();
    }
    void OpenLanguages()
    {
        ClickOn("Settings", "Language");
        Open("language");
    }
    // Rows count from 1 and languages from 0, so row i shows the language firstLanguageShown + i -
    // 1. With 5 as the first one, row 1 is lang05 and row 5 is lang09.
    std::string Row(int32_t i) { return Child("language", "language_" + std::to_string(i))->GetText(); }
    uint32_t RowColour(int32_t i) { return Child("language", "language_" + std::to_string(i))->text.colour; }

    // A member and not a local, so the folder with the language files stays the working folder
    // when a click on a row loads a table.
    testkit::WorkingFolder here_{dir.Path()};
    std::unique_ptr<lang::LangManager> registry;

private:
    std::string fontLanguage_;
};

TEST_F(LanguageListTest, TwelveLanguagesInFiveRowsScrollToTheCurrentOneAndStopAtTheEnds)
{
    UseLanguages(12);
    // Language 9 lies below the first five, so opening scrolls just far enough to bring it into
    // the bottom row: 9 - 5 + 1 = 5 becomes the first one shown.
    Store().SetLanguage("lang09");
    ShowSettings();
    OpenLanguages();
    EXPECT_EQ(settings->languageRowsShown, 5);
    EXPECT_EQ(settings->firstLanguageShown, 5);
    EXPECT_EQ(Row(1), "lang05");
    EXPECT_EQ(Row(5), "lang09");
    EXPECT_EQ(RowColour(5), 0xFFFFFFFFu) << "the current language is white";
    EXPECT_NE(RowColour(4), 0xFFFFFFFFu);

    // With twelve languages and five rows the last possible start is 12 - 5 = 7. Four clicks are
    // more than the way from 5 to 7, so the surplus ones test the stop.
    for (int32_t i = 0; i < 4; ++i)
        ClickOn("language", "arrowdown");
    EXPECT_EQ(settings->firstLanguageShown, 7) << "the last language stays in the bottom row";
    EXPECT_EQ(Row(5), "lang11");
    // Nine clicks for a way of seven, so the top end is tested in the same manner.
    for (int32_t i = 0; i < 9; ++i)
        ClickOn("language", "arrowup");
    EXPECT_EQ(settings->firstLanguageShown, 0);

    // Reopened with the current language above the rows shown.
    ClickOn("language", "OkBtn");
    Closed("language");
    // A start set by hand that lies past language 2. Opening has to scroll up this time, and the
    // current language lands in the top row instead of the bottom one.
    settings->firstLanguageShown = 10;
    Store().SetLanguage("lang02");
    OpenLanguages();
    EXPECT_EQ(settings->firstLanguageShown, 2);
    EXPECT_EQ(Row(1), "lang02");

    // A click on a row switches the texts and the stored language, and the
    // list shows it.
    ClickOn("language", "language_3");
    EXPECT_EQ(Store().GetLanguage(), "lang04");
    EXPECT_EQ(util::WideToUtf8(lang::StrMan::Instance().GetString("LANGUAGE_NAME", u"")), "lang04");
    EXPECT_EQ(RowColour(3), 0xFFFFFFFFu);
    EXPECT_NE(RowColour(1), 0xFFFFFFFFu);
}

TEST_F(LanguageListTest, WithFewerLanguagesThanRowsNeitherArrowScrolls)
{
    // Three languages less five rows would give a start of -2; the start has to stay at 0, and
    // rows 4 and 5 remain empty.
    UseLanguages(3);
    Store().SetLanguage("lang01");
    ShowSettings();
    OpenLanguages();
    EXPECT_EQ(Row(3), "lang02");
    EXPECT_EQ(Row(4), "");
    ClickOn("language", "arrowdown");
    ClickOn("language", "arrowup");
    EXPECT_EQ(settings->firstLanguageShown, 0);

    // An empty row is nobody's.
    ClickOn("language", "language_5");
    // Row 5 would be language 4, past the end of the three, so the click must leave the stored
    // language alone.
    EXPECT_EQ(Store().GetLanguage(), "lang01");
}

// --- Profiles -------------------------------------------------------------------------------------

TEST_F(GameSettingsTest, WithoutProfilesTheCreateScreenCannotBeCancelledAndMakesTheFirstProfile)
{
    settings->InitScreens();
    settings->ShowProfileScreen();
    Open("CreateProfile");
    ClickOn("CreateProfile", "CancelButton");
    // A frame passes so that a close begun by the click has a chance to show before the check.
    Frame();
    EXPECT_TRUE(Shown("CreateProfile")) << "no profile yet";

    // An empty name is refused by the store; the screen stays.
    ClickOn("CreateProfile", "OKWidget");
    EXPECT_EQ(Store().GetProfileCount(), 0);
    EXPECT_TRUE(Shown("CreateProfile"));

    // The click gives the name box the keyboard. The two leading spaces in the typed text are
    // there to be trimmed by the store.
    ClickOn("CreateProfile", "NAME");
    Type("  Ann");
    Key(kReturnKey);
    ASSERT_EQ(Store().GetProfileCount(), 1);
    EXPECT_EQ(Store().GetProfileName(0), "Ann") << "trimmed";
    EXPECT_EQ(Store().GetCurrentProfileIndex(), 0);
    Closed("CreateProfile");

    // The same name again, in another case, is refused.
    settings->ShowProfileScreen();
    Open("Profile");
    // Entries on the screen count from 1, profiles in the store from 0: ProfileEntry1 is profile
    // 0.
    EXPECT_EQ(Child("Profile", "ProfileEntry1")->GetText(), "Ann");
    ClickOn("Profile", "NewProfile");
    Open("CreateProfile");
    EXPECT_EQ(Child("CreateProfile", "NAME")->GetText(), "") << "the name box starts empty";
    EXPECT_EQ(Child("CreateProfile", "LOC")->GetText(), "DEFAULT_LOC");
    // No click on the name box this time: the text arrives only if opening the screen has given it
    // the keyboard.
    Type("ANN");
    EXPECT_EQ(Child("CreateProfile", "NAME")->GetText(), "ANN") << "the name box has the keyboard";
    ClickOn("CreateProfile", "OKWidget");
    EXPECT_EQ(Store().GetProfileCount(), 1);
    EXPECT_TRUE(Shown("CreateProfile"));
}

TEST_F(GameSettingsTest, ProfilesAreChosenAndDeletedAfterTheYesNoBox)
{
    // Adding a profile makes it the current one, so after the three calls it is Cy, in row 3, who
    // is highlighted.
    for (const char* name : {"Ann", "Bob", "Cy"})
        ASSERT_TRUE(Store().AddProfile(name, "english", ""));
    settings->InitScreens();
    settings->ShowProfileScreen();
    Open("Profile");
    EXPECT_EQ(Child("Profile", "ProfileEntry3")->text.colour, 0xFFFFFFFFu) << "the current profile";
    EXPECT_EQ(Child("Profile", "ProfileEntry1")->text.colour, 0xFF808080u);

    ClickOn("Profile", "ProfileEntry2");
    EXPECT_EQ(Store().GetCurrentProfileName(), "Bob");
    EXPECT_EQ(Child("Profile", "ProfileEntry2")->text.colour, 0xFFFFFFFFu);

    // No: nothing goes.
    ClickOn("Profile", "DeleteProfile");
    // The profile is deleted only by the answer Yes; opening the box and answering No leave all
    // three in place.
    Open("Yesno");
    EXPECT_EQ(Child("Yesno", "YesNoText")->GetText(), "CONFIRM_DELETE_PROFILE");
    ClickOn("Yesno", "NoWidget");
    Closed("Yesno");
    EXPECT_EQ(Store().GetProfileCount(), 3);

    // Yes: Bob goes and Cy, now in his place, is current.
    ClickOn("Profile", "DeleteProfile");
    Open("Yesno");
    ClickOn("Yesno", "YesWidget");
    Closed("Yesno");
    // Bob was profile 1. Once he is gone Cy moves from 2 to 1 and becomes current there, and the
    // rows are filled again: row 2 shows Cy and row 3 is empty.
    ASSERT_EQ(Store().GetProfileCount(), 2);
    EXPECT_EQ(Store().GetCurrentProfileName(), "Cy");
    EXPECT_EQ(Child("Profile", "ProfileEntry2")->GetText(), "Cy");
    EXPECT_EQ(Child("Profile", "ProfileEntry3")->GetText(), "");

    // Clicking an empty row makes a new profile.
    ClickOn("Profile", "ProfileEntry4");
    Open("CreateProfile");
    Closed("Profile");
}

TEST_F(GameSettingsTest, DeletingTheLastProfileOpensTheCreateScreenThatCannotBeLeft)
{
    ASSERT_TRUE(Store().AddProfile("Ann", "english", ""));
    settings->InitScreens();
    settings->ShowProfileScreen();
    Open("Profile");
    ClickOn("Profile", "DeleteProfile");
    Open("Yesno");
    ClickOn("Yesno", "YesWidget");
    // No click asks for this screen: with the count at 0 the deletion itself opens it, and Cancel
    // is refused for the same reason as on a first start.
    Open("CreateProfile");
    Closed("Profile");
    EXPECT_EQ(Store().GetProfileCount(), 0);
    ClickOn("CreateProfile", "CancelButton");
    Frame();
    EXPECT_TRUE(Shown("CreateProfile"));
}

TEST_F(GameSettingsTest, TheEighthProfileIsRefusedWithTheLimitInTheText)
{
    // Only the message gets a text. The title has none in the table and appears as its key, while
    // %PARAM% in the message is replaced by the limit, 7.
    UseTexts({{"TOO_MANY_PROFILES_TXT", "At most %PARAM% players."}});
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        ASSERT_TRUE(Store().AddProfile(name, "english", ""));
    settings->InitScreens();
    settings->ShowProfileScreen();
    Open("Profile");
    ClickOn("Profile", "NewProfile");
    // The limit is checked when NewProfile is clicked, so the player meets the prompt before
    // typing a name and the create screen does not open.
    Open("Prompt");
    EXPECT_EQ(Child("Prompt", "namebox")->GetText(), "TOO_MANY_PROFILES");
    EXPECT_EQ(Child("Prompt", "messagebox")->GetText(), "At most 7 players.");
    EXPECT_FALSE(Shown("CreateProfile"));
    EXPECT_EQ(Store().GetProfileCount(), 7);
}

// --- Full screen -------------------------------------------------------------------------------

TEST_F(GameSettingsTest, AWindowLargerThanTheDesktopCannotLeaveFullScreen)
{
    testkit::LogCapture log;
    app->fullscreen = true;
    Store().SetFullscreenFlag(true);
    WindowHandler& handler = *app->handler;
    // One side is enough for the refusal: 768 fits into 1024, but 1366 is wider than 1280.
    handler.windowWidth = 1366;
    handler.windowHeight = 768;
    handler.clientLeft = handler.clientTop = 0;
    handler.desktopWidth = 1280;
    handler.desktopHeight = 1024;
    ShowSettings();
    ASSERT_TRUE(Box("FULLSCREEN_ON")->IsChecked());

    ClickOn("Settings", "FULLSCREEN_ON");
    EXPECT_TRUE(log.Contains(" Width = 1366 X =  0 Height = 768 Y = 0"));
    EXPECT_TRUE(log.Contains(" ScreenWidth = 1280 ScreenHeight = 1024"));
    EXPECT_TRUE(log.Contains("Computer unable to support windowed mode, resolution too low! Changing to fullscreen"));
    Open("Prompt");
    EXPECT_EQ(Child("Prompt", "messagebox")->GetText(), "RESOLUTION_TOO_SMALL_TXT");
    // The click had switched the box off, so the refusal has to set it back. Box, application and
    // store must agree again afterwards.
    EXPECT_TRUE(Box("FULLSCREEN_ON")->IsChecked());
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(Store().GetFullscreenFlag());
}

TEST_F(GameSettingsTest, AnUprightDesktopCannotEnterFullScreen)
{
    app->fullscreen = false;
    // The store says full screen while the application runs in a window. The refused switch has to
    // write the real mode back, or the next start would try full screen on this desktop.
    Store().SetFullscreenFlag(true);
    WindowHandler& handler = *app->handler;
    handler.desktopWidth = 768;
    handler.desktopHeight = 1024;
    ShowSettings();

    ClickOn("Settings", "FULLSCREEN_ON");
    Open("Prompt");
    EXPECT_EQ(Child("Prompt", "messagebox")->GetText(), "PORTRAIT_MODE_IS_NOT_SUPPORTED_TXT");
    EXPECT_FALSE(Box("FULLSCREEN_ON")->IsChecked());
    EXPECT_FALSE(app->fullscreen);
    EXPECT_FALSE(Store().GetFullscreenFlag());
}

TEST_F(GameSettingsTest, TheFullScreenBoxSwitchesOnALandscapeDesktopAndTellsTheSubscribers)
{
    app->fullscreen = false;
    app->handler->desktopWidth = 1920;
    app->handler->desktopHeight = 1080;
    int32_t switches = 0;
    // The address of the counter serves twice: it identifies the subscriber for Unsubscribe and
    // comes back as the second argument, through which the callback counts without capturing
    // anything.
    settings->changed.Subscribe(&switches, [](GameSettings*, void* count, void*) { ++*static_cast<int32_t*>(count); },
                                nullptr);
    ShowSettings();
    EXPECT_FALSE(Box("FULLSCREEN_ON")->IsChecked());

    ClickOn("Settings", "FULLSCREEN_ON");
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(app->handler->fullscreen);
    EXPECT_TRUE(Store().GetFullscreenFlag());
    EXPECT_EQ(switches, 1);

    // Alt+Enter goes through the same switch once the game runs; the
    // window fits the desktop.
    app->handler->windowWidth = 800;
    app->handler->windowHeight = 600;
    app->ToggleFullscreen();
    EXPECT_TRUE(app->fullscreen) << "not before the start-up is over";
    app->initialised = true;
    app->ToggleFullscreen();
    EXPECT_FALSE(app->fullscreen);
    EXPECT_FALSE(Store().GetFullscreenFlag());
    EXPECT_EQ(switches, 2);
    app->initialised = false;
    // The counter is a local while the settings outlive the test body, so a later event would
    // write to a dead variable.
    settings->changed.Unsubscribe(&switches);
}

// The window cursor as the game installs it: sprite mode and the switch
// of its own cursors.
struct CursorDouble : app::CursorLink {
    bool IsSpriteMode() const override { return spriteMode; }
    void SetCustomCursorsEnabled(bool on) override { customCursors = on; }
    bool spriteMode = false;
    // Starts on, so that the click on the system cursor box has something to switch off.
    bool customCursors = true;
};

TEST_F(GameSettingsTest, TheSystemCursorBoxSwitchesTheGamesCursorsUnlessTheyAreSprites)
{
    CursorDouble cursor;
    // The link keeps a pointer to a local, so it is taken out again at the end of the test. The
    // assertions in the helpers end only the helpers, so that last line is reached even when one
    // fails.
    app::CursorLink::Install(&cursor);
    Store().SetSystemCursorFlag(false);
    ShowSettings();
    ClickOn("Settings", "SYSTEMCURSOR_ON");
    EXPECT_TRUE(Store().GetSystemCursorFlag());
    EXPECT_FALSE(cursor.customCursors);

    cursor.spriteMode = true;
    // Showing the screen again makes it look at the sprite mode anew. The box is then unchecked
    // and inactive although the click above had stored the flag as on.
    settings->ShowSettingsScreen();
    EXPECT_FALSE(Box("SYSTEMCURSOR_ON")->IsActive());
    EXPECT_FALSE(Box("SYSTEMCURSOR_ON")->IsChecked());
    app::CursorLink::Install(nullptr);
}

TEST_F(GameSettingsTest, TheNotificationsBoxHidesWithoutNotificationsAndTheQuitQuestionQuits)
{
    // Removed before the screen is shown, since that is when the box's visibility is decided.
    app->achievements.reset();
    ShowSettings();
    EXPECT_FALSE(Box("NOTIFICATION_ON")->IsVisible());
    EXPECT_TRUE(Box("HintsOn")->IsVisible());

    settings->AskQuit();
    Open("Yesno");
    EXPECT_EQ(Child("Yesno", "YesNoText")->GetText(), "QUIT_YES_NO");
    ClickOn("Yesno", "YesWidget");
    // Yes only leaves a request that the application can be asked for; nothing ends here, and the
    // test goes on to its normal clean-up.
    EXPECT_TRUE(app->IsQuitRequested());
}

} // namespace
