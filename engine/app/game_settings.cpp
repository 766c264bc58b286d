// The settings screen: registering the shared popups, the option boxes and
// their handlers, the volume and gamma sliders, and the entry points the
// application calls.
#include "engine/app/game_settings.h"

#include <algorithm>

#include "engine/app/achievements.h"
#include "engine/app/cursor_link.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/lang_manager.h"
#include "engine/render/graphics.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/string_utils.h"

namespace {

constexpr const char* kSoundTest = "sound_test";
constexpr const char* kVoiceTest = "vo_test";
constexpr const char* kNotificationBox = "NOTIFICATION_ON";

// Gives null for a null widget as well as for one of another type, so a single test by the caller
// covers both.
ui::UISliderBase* AsSlider(ui::UIWidget* widget) { return dynamic_cast<ui::UISliderBase*>(widget); }

ui::UISliderBase* FindSlider(ui::UIWidget* root, const char* name) { return AsSlider(root->FindChild(name)); }

// Keeps what goes to the store within 0 to 100: 130 becomes 100.0 and -5 becomes 0.0.
float ClampVolume(int32_t volume) { return static_cast<float>(std::clamp(volume, 0, 100)); }

// Null when there is no application or it holds no achievements; callers have to test the result.
Achievements* GetAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

// One row of the table that InitScreens walks. needsCloseWidget takes precedence over modal when
// InitScreens decides whether the popup can be closed.
struct PopupRegistration {
    const char* layout;
    const char* closeWidget;
    int32_t layer; // with popup layers on
    bool modal;
    bool needsCloseWidget;
};

// Settings, language and profile, then create-profile, prompt, Yes/No and pause.
constexpr PopupRegistration kPopups[] = {
    {"ui/settings.ui", "Resume", 1, true, false},     {"ui/language.ui", "", 1, true, false},
    {"ui/profile.ui", "", 1, true, false},            {"ui/createprofile.ui", "", 2, true, true},
    {"ui/prompt.ui", "btn_ok", 2, false, false},      {"ui/yesno.ui", "", 2, false, true},
    {"ui/pause.ui", "", 0, true, false},
};

} // namespace

// --- Registering the screens --------------------------------------------------------------

ui::UIWidget* GameSettings::ShowScreen(const std::string& popup)
{
    gameflow::UIPopup* shown = gameflow::UIPopupManager::Get().ShowPopup(popup, {}, false, true);
    return shown ? shown->root : nullptr;
}

ui::UIWidget* GameSettings::FindScreen(const std::string& popup, bool bringToFront)
{
    gameflow::UIPopup* found = gameflow::UIPopupManager::Get().FindPopup(popup, bringToFront, false);
    return found ? found->root : nullptr;
}

void GameSettings::HideScreen(const std::string& popup) { gameflow::UIPopupManager::Get().HidePopup(popup, {}, false); }

// Registers the popups first, because the FindScreen calls further down look them up by name. Each
// screen is then set up with bind true, which attaches its callbacks; ShowSettingsScreen later
// passes false and so refreshes the values without attaching them again.
void GameSettings::InitScreens()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    for (const PopupRegistration& entry : kPopups) {
        gameflow::UIPopup* popup = popups.RegisterPopup(entry.layout, entry.closeWidget);
        // One failed registration does not stop the others.
        if (!popup)
            continue;
        if (popups.layering)
            popup->layer = entry.layer;
        // The table can make a popup modal but not take that away: one that is modal already stays
        // so on a false entry.
        popup->modal = popup->modal || entry.modal;
        // A popup that needs its close widget remains closable only if it has that widget, while a
        // plain modal one is made closable outright. ui/createprofile.ui is both and takes the
        // first branch.
        if (entry.needsCloseWidget) {
            popup->needsCloseWidget = true;
            popup->closable = popup->closable && popup->closeWidget;
        } else if (entry.modal) {
            popup->closable = true;
        }
    }
    if (ui::UIWidget* gameUi = ui::UIManager::Get().LoadPanel("ui/gameui.ui"))
        gameUi->SetVisible(false);

    SetupSettingsScreen(FindScreen(kSettingsPopup, false), true);
    BuildProfileList(FindScreen(kProfilePopup, false), true);
    SetupCreateProfileScreen(FindScreen(kCreateProfilePopup, false), true);
    BuildLanguageList(FindScreen(kLanguagePopup, false), true, false);
    const std::string title = GetFallbackTitle();
    // An empty title, which is the default, leaves the window's title as it is.
    if (!title.empty())
        if (GameApp* app = GameApp::Get())
            app->SetWindowTitle(title);
}

// Runs at each showing so that the widgets match the store again. ShowScreen can give null, which
// SetupSettingsScreen turns away.
void GameSettings::ShowSettingsScreen() { SetupSettingsScreen(ShowScreen(kSettingsPopup), false); }

// The quitting itself is left to OnQuitConfirmed. The popup hands this object back to it as an
// untyped pointer, so the object has to outlive the open question.
void GameSettings::AskQuit()
{
    GameApp* app = GameApp::Get();
    const std::string question = app && app->handler ? app->handler->GetQuitPromptKey() : "QUIT_YES_NO";
    gameflow::PopupLink::Current().ShowYesNo(question, "YES_TXT", "NO_TXT", &GameSettings::OnQuitConfirmed, this);
}

// Static, since the popup takes a plain function and a pointer. It calls the virtual QuitGame, so
// a derived game's own version runs.
void GameSettings::OnQuitConfirmed(void* settings) { static_cast<GameSettings*>(settings)->QuitGame(); }

void GameSettings::QuitGame()
{
    if (GameApp* app = GameApp::Get())
        app->Quit();
}

// --- Option boxes ------------------------------------------------------------------------------

void GameSettings::SetOptionBox(ui::UIWidget* box, bool enabled, bool checked)
{
    // Null and widgets of other types are ignored, so a caller may pass on a lookup result as it
    // is.
    auto* checkBox = dynamic_cast<ui::UICheckBox*>(box);
    if (!checkBox)
        return;
    if (enabled) {
        checkBox->SetActive(true);
        checkBox->SetVisible(true);
        checkBox->SetChecked(checked);
    } else {
        checkBox->SetActive(false);
        checkBox->SetVisible(ShowWhenDisabled(checkBox));
        // Shown unchecked whatever the stored option says; the store is not changed.
        checkBox->SetChecked(false);
    }
}

bool GameSettings::ShowWhenDisabled(const ui::UIWidget* box) const
{
    // Names are compared without regard to case. The notification box vanishes when disabled,
    // while other boxes stay in view but inactive.
    return !box || util::ToLower(box->GetName()) != util::ToLower(kNotificationBox);
}

// Fills the screen from the store, the application and the devices. With bind it also remembers
// the panel and attaches the handlers. A widget missing from the layout is skipped, and without a
// store the stored options show as unchecked and the volumes as zero.
void GameSettings::SetupSettingsScreen(ui::UIWidget* popup, bool bind)
{
    if (!popup)
        return;
    GameRMS* store = GameApp::GetRMS();
    GameApp* app = GameApp::Get();
    const bool audio = audio::BassAudio::Get().IsEnabled();
    if (bind)
        settingsPanel = popup;

    if (ui::UIWidget* hints = popup->FindCheckBox("HintsOn"))
        SetOptionBox(hints, true, store && store->GetHintsFlag());
    // Shows the mode the application is in now, not a stored wish.
    if (ui::UIWidget* fullScreen = popup->FindCheckBox("FULLSCREEN_ON"))
        SetOptionBox(fullScreen, CanChangeFullScreen(), app && app->fullscreen);
    if (ui::UIWidget* cursor = popup->FindCheckBox("SYSTEMCURSOR_ON")) {
        app::CursorLink& cursors = app::CursorLink::Current();
        if (cursors.IsSpriteMode()) {
            SetOptionBox(cursor, false, false);
        } else {
            const bool systemCursor = store && store->GetSystemCursorFlag();
            SetOptionBox(cursor, true, systemCursor);
            // Opening the screen also applies the stored choice, so box and cursor agree. The
            // sense is inverted: system cursor on means custom cursors off.
            cursors.SetCustomCursorsEnabled(!systemCursor);
        }
    }
    if (ui::UIWidget* notifications = popup->FindCheckBox(kNotificationBox)) {
        Achievements* achievements = GetAchievements();
        // Without achievements that can notify, the box is disabled and the stored flag left
        // alone.
        if (!achievements || !achievements->HasNotifications()) {
            SetOptionBox(notifications, false, false);
        } else {
            const bool on = store && store->GetNotificationsFlag();
            SetOptionBox(notifications, true, on);
            achievements->SetNotificationsOn(on);
        }
    }

    // In each pair the name ending in 1 is the check box and the one ending in 2 is the slider.
    SetupVolume(popup, "Music_volume1", "Music_volume2", store ? store->GetMusicVolume() : 0.0f, audio);
    SetupVolume(popup, "Sound_volume1", "Sound_volume2", store ? store->GetSoundVolume() : 0.0f, audio);
    SetupVolume(popup, "vo_volume1", "vo_volume2", store ? store->GetVoiceVolume() : 0.0f, audio);
    if (bind) {
        if (ui::UISliderBase* music = FindSlider(popup, "Music_volume2")) {
            music->SetEventCallback<&GameSettings::OnMusicSliderChanged>(ui::kEventSliderChange, this);
            music->SetEventCallback<&GameSettings::OnMusicSliderReleased>(ui::kEventLmbRelease, this);
        }
        audio::AudioManager& sounds = audio::AudioManager::Get();
        if (ui::UISliderBase* sound = FindSlider(popup, "Sound_volume2")) {
            sound->SetEventCallback<&GameSettings::OnSoundSliderChanged>(ui::kEventSliderChange, this);
            sound->SetEventCallback<&GameSettings::PlaySoundTest>(ui::kEventLmbRelease, this);
            // Looked up once, at binding; the sound handlers go by this flag afterwards. Where the
            // test sound exists the slider's own click is turned off, so that the two are not
            // heard together.
            soundTestAvailable = sounds.HasSound(kSoundTest);
            if (soundTestAvailable)
                sound->disableClickSound = true;
        }
        if (ui::UISliderBase* voice = FindSlider(popup, "vo_volume2")) {
            voice->SetEventCallback<&GameSettings::OnVoiceSliderChanged>(ui::kEventSliderChange, this);
            voice->SetEventCallback<&GameSettings::PlayVoiceTest>(ui::kEventLmbRelease, this);
            voiceTestAvailable = sounds.HasSound(kVoiceTest);
            if (voiceTestAvailable)
                voice->disableClickSound = true;
        }
    }
    SetupGamma(popup, bind);

    if (ui::UIWidget* credits = popup->FindChild("Credits"))
        credits->SetVisible(ShowCreditsButton());
    SetupLanguageButton(popup);

    // What follows attaches handlers, which a mere refresh must not repeat.
    if (!bind)
        return;
    Bind<&GameSettings::OnFullScreenBox>(popup, "FULLSCREEN_ON");
    Bind<&GameSettings::OnSystemCursorBox>(popup, "SYSTEMCURSOR_ON");
    Bind<&GameSettings::OnNotificationsBox>(popup, kNotificationBox);
    Bind<&GameSettings::OnHintsBox>(popup, "HintsOn");
    Bind<&GameSettings::OnLanguageButton>(popup, "Language");
    if (gameflow::UIPopup* settings = gameflow::UIPopupManager::Get().FindPopupByRoot(popup))
        settings->AddTransitionWidget("Credits", "credits", "", {});
}

void GameSettings::SetupVolume(ui::UIWidget* root, const char* boxName, const char* sliderName, float volume,
                               bool audio)
{
    // The box tells whether the volume is audible. The comparison is strict: a volume of 5 leaves
    // it unchecked and 6 checks it.
    if (ui::UIWidget* box = root->FindCheckBox(boxName))
        SetOptionBox(box, audio, volume > kAudibleVolume);
    // The slider shows and changes the setting whether or not a sound
    // device opened: the next run may have one.
    if (ui::UISliderBase* slider = FindSlider(root, sliderName)) {
        slider->SetActive(true);
        // The store counts from 0 to 100 and the slider from 0 to 1, so 75 becomes 0.75.
        // ChangedVolume converts the other way.
        slider->SetValue(volume * 0.01f);
        if (HideDisabledSliders())
            slider->hideDisabled = true;
    }
}

void GameSettings::SetupGamma(ui::UIWidget* root, bool bind)
{
    ui::UISliderBase* gamma = FindSlider(root, "gamma_level");
    if (!gamma)
        return;
    const Graphics* graphics = Graphics::Get();
    // Without graphics, or with calibration ruled out, the slider rests inactive at its middle.
    // Otherwise the red level stands for all three channels, which OnGammaSliderChanged sets
    // alike.
    const bool ramp = graphics && !graphics->noGammaCalibration;
    gamma->SetActive(ramp);
    gamma->SetValue(ramp ? graphics->gammaRed : 0.5f);
    if (bind) {
        gamma->SetEventCallback<&GameSettings::OnGammaSliderChanged>(ui::kEventSliderChange, this);
        gamma->SetEventCallback<&GameSettings::OnGammaSliderReleased>(ui::kEventLmbRelease, this);
    }
    if (HideDisabledSliders())
        gamma->hideDisabled = true;
}

void GameSettings::SetupLanguageButton(ui::UIWidget* root)
{
    ui::UIWidget* button = root->FindChild("Language");
    if (!button)
        return;
    // With two or more languages the button is active and visible whatever the switches say. With
    // one or none, each switch acts by itself: one makes the button inactive, the other hides it.
    const bool several = Languages().Languages().size() > 1;
    button->SetActive(!DisableSingleLanguageButton() || several);
    button->SetVisible(!HideSingleLanguageButton() || several);
}

// --- Box handlers ------------------------------------------------------------------------------

void GameSettings::OnFullScreenBox(int32_t /*event*/, ui::UIWidget* widget)
{
    // When no switch is possible at the moment, the box is set back to the mode in force, so that
    // it does not show one the game is not in.
    if (CanSwitchFullScreenNow()) {
        ToggleFullScreen(widget, true);
        return;
    }
    const GameApp* app = GameApp::Get();
    SetOptionBox(widget, true, app && app->fullscreen);
}

void GameSettings::OnSystemCursorBox(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    // The new value is the opposite of the stored flag, not the state of the box, so the store
    // decides what a click means. OnSystemCursorChanged comes last, when store and cursors have
    // both changed.
    const bool systemCursor = !store->GetSystemCursorFlag();
    store->SetSystemCursorFlag(systemCursor);
    app::CursorLink::Current().SetCustomCursorsEnabled(!systemCursor);
    OnSystemCursorChanged(systemCursor);
}

void GameSettings::OnNotificationsBox(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    Achievements* achievements = GetAchievements();
    GameRMS* store = GameApp::GetRMS();
    // Both are needed: with one missing the click changes neither, which keeps the achievements
    // and the store in step.
    if (!achievements || !store)
        return;
    const bool on = !store->GetNotificationsFlag();
    achievements->SetNotificationsOn(on);
    store->SetNotificationsFlag(on);
}

void GameSettings::OnHintsBox(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (GameRMS* store = GameApp::GetRMS())
        store->SetHintsFlag(!store->GetHintsFlag());
}

// --- Volume and gamma sliders -----------------------------------------------------------------

bool GameSettings::ChangedVolume(ui::UIWidget* widget, int32_t& volume)
{
    const ui::UISliderBase* slider = AsSlider(widget);
    if (!slider)
        return false;
    // The cast drops the fraction, so a slider at 0.759 gives 75. When the widget is not a slider,
    // volume is left untouched.
    volume = static_cast<int32_t>(slider->GetValue() * 100.0f);
    return true;
}

void GameSettings::OnMusicSliderChanged(int32_t /*event*/, ui::UIWidget* widget)
{
    int32_t volume = 0;
    if (!ChangedVolume(widget, volume))
        return;
    audio::BassAudio& audio = audio::BassAudio::Get();
    // Passed on without asking whether audio is enabled. The value for the store is clamped
    // separately.
    audio.SetMusicVolume(volume);
    if (GameRMS* store = GameApp::GetRMS())
        store->SetMusicVolume(ClampVolume(volume));
}

void GameSettings::OnSoundSliderChanged(int32_t /*event*/, ui::UIWidget* widget)
{
    int32_t volume = 0;
    if (!ChangedVolume(widget, volume))
        return;
    audio::BassAudio& audio = audio::BassAudio::Get();
    GameRMS* store = GameApp::GetRMS();
    if (!audio.IsEnabled()) {
        // No sound to try it on: only the setting changes.
        if (store)
            store->SetSoundVolume(ClampVolume(volume));
        return;
    }
    // A drag can send many changes that come to the same whole number, as 0.751 and 0.758 both
    // give 75. Those stop here, before the test sound and the store.
    if (volume == static_cast<int32_t>(audio.GetSfxVolume()))
        return;
    audio.SetSfxVolume(volume);
    audio::AudioManager& sounds = audio::AudioManager::Get();
    sounds.RestoreLoopVolumes();
    if (store)
        store->SetSoundVolume(ClampVolume(volume));
    // PlaySoundTest does nothing while the test sound is still playing, so a drag does not pile up
    // copies.
    PlaySoundTest(ui::kEventSliderChange, widget);
}

void GameSettings::OnVoiceSliderChanged(int32_t /*event*/, ui::UIWidget* widget)
{
    int32_t volume = 0;
    if (!ChangedVolume(widget, volume))
        return;
    audio::BassAudio& audio = audio::BassAudio::Get();
    GameRMS* store = GameApp::GetRMS();
    if (!audio.IsEnabled()) {
        if (store)
            store->SetVoiceVolume(ClampVolume(volume));
        return;
    }
    if (volume == static_cast<int32_t>(audio.GetVoiceVolume()))
        return;
    audio.SetVoiceVolume(volume);
    if (store)
        store->SetVoiceVolume(ClampVolume(volume));
    // The new volume is in force and stored by now; the rest is just for letting the player hear
    // it.
    if (!voiceTestAvailable)
        return;
    // The test line is a sound event: it plays at the voice volume.
    const int32_t soundVolume = static_cast<int32_t>(audio.GetSfxVolume());
    // The effects volume is borrowed for the test line and put back at the end. A return in
    // between would leave the effects at the voice volume.
    audio.SetSfxVolume(volume);
    audio::AudioManager& sounds = audio::AudioManager::Get();
    // A line already playing is given its volume again, so that it follows the drag instead of
    // starting over.
    if (sounds.IsSoundPlaying(kVoiceTest))
        sounds.SetSoundVolume(kVoiceTest, 1.0f);
    else
        sounds.PlaySound(kVoiceTest, true);
    audio.SetSfxVolume(soundVolume);
}

// Serves both as the release callback and as a direct call from OnSoundSliderChanged; neither
// argument is used.
void GameSettings::PlaySoundTest(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (!audio::BassAudio::Get().IsEnabled())
        return;
    audio::AudioManager& sounds = audio::AudioManager::Get();
    if (soundTestAvailable && !sounds.IsSoundPlaying(kSoundTest))
        sounds.PlaySound(kSoundTest, false);
}

void GameSettings::PlayVoiceTest(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    audio::AudioManager& sounds = audio::AudioManager::Get();
    if (!voiceTestAvailable || sounds.IsSoundPlaying(kVoiceTest))
        return;
    audio::BassAudio& audio = audio::BassAudio::Get();
    const int32_t soundVolume = static_cast<int32_t>(audio.GetSfxVolume());
    // As in OnVoiceSliderChanged, the effects volume stands in for the voice volume while the line
    // is started. It is saved before and restored after, in that order.
    audio.SetSfxVolume(static_cast<int32_t>(audio.GetVoiceVolume()));
    sounds.PlaySound(kVoiceTest, true);
    audio.SetSfxVolume(soundVolume);
}

void GameSettings::OnGammaSliderChanged(int32_t /*event*/, ui::UIWidget* widget)
{
    const ui::UISliderBase* slider = AsSlider(widget);
    Graphics* graphics = Graphics::Get();
    // One value for all three channels changes brightness without tinting the picture. The level
    // goes to the graphics alone; this handler stores nothing.
    if (slider && graphics)
        graphics->SetGammaRamp(slider->GetValue(), slider->GetValue(), slider->GetValue());
}
