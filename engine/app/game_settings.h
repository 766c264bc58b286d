#pragma once
// The option screens every game on the engine shares: the settings screen
// (volumes, gamma, full screen, hints, system cursor, notifications, the
// language and credits buttons), the language chooser, the profile list
// and the create-profile screen. It registers them with the engine's
// prompt, Yes/No and pause popups, switches between full screen and a
// window, and asks before quitting. Every option it shows lives in the
// save store, never here. The application makes one through its settings
// factory; a game derives from it to change the switches and names below.
// Main thread only: every entry point is a widget or popup callback or a
// call from the application's frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"
#include "engine/ui/ui_widget.h"

class GameRMS;
namespace lang {
class LangManager;
}
namespace ui {
class UIScrollList;
} // namespace ui

class GameSettings {
public:
    // The popups as the layouts name their panels.
    static constexpr const char* kSettingsPopup = "Settings";
    static constexpr const char* kLanguagePopup = "language";
    static constexpr const char* kProfilePopup = "Profile";
    static constexpr const char* kCreateProfilePopup = "CreateProfile";
    // Volumes above this count as on.
    static constexpr float kAudibleVolume = 5.0f;

    struct LanguageRow {
        std::string language;
        ui::UIWidget* widget;
    };

    GameSettings() = default;
    virtual ~GameSettings() = default;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // --- Virtual operations, in slot order ----------------------------------------

    // Registers the seven popups and sets the screens up with their callbacks.
    virtual void InitScreens();
    virtual bool ShowCreditsButton() const { return true; }
    virtual bool PrefillDefaultName() const { return false; }
    virtual bool NumberDefaultName() const { return false; }
    virtual bool FilterNameInput() const { return false; }
    virtual bool LanguageNamesAsImages() const { return false; }
    virtual bool AutoHideLanguageRows() const { return false; }
    virtual bool HideSingleLanguageButton() const { return false; }
    virtual bool DisableSingleLanguageButton() const { return false; }
    virtual bool NameInDeleteConfirmation() const { return false; }
    virtual bool HideDisabledSliders() const { return false; }
    virtual bool AskOnResolutionTooSmall() const { return false; }
    // The font of east-Asian language rows while the interface is not east-Asian.
    virtual std::string GetAlternateLanguageFont() const { return ""; }
    virtual std::string GetDefaultProfileName() const { return "DEFAULT_NAME"; }
    // Handed to the window title at set-up and after a language change.
    virtual std::string GetFallbackTitle() const { return ""; }
    virtual int32_t GetMaxProfiles() const { return 7; }
    virtual bool AutoHideProfileArrows() const { return false; }
    virtual bool AutoDisableProfileArrows() const { return false; }
    // One more option flag on the name boxes' text elements; unused by the engine.
    virtual bool MarkNameEntries() const { return false; }
    virtual void OnSystemCursorChanged(bool /*systemCursor*/) {}
    // After a switch to full screen when the renderer asked for it.
    virtual void OnEnteredFullScreen() {}
    virtual bool CanChangeFullScreen() const;
    virtual bool CanSwitchFullScreenNow() const;
    // A check box passed in shows the outcome when the switch is refused.
    virtual void ToggleFullScreen(ui::UIWidget* widget, bool showMessages);
    virtual void SetupSettingsScreen(ui::UIWidget* popup, bool bind);
    virtual void PlaySoundTest(int32_t event, ui::UIWidget* widget);
    virtual void OnMusicSliderReleased(int32_t /*event*/, ui::UIWidget* /*widget*/) {}
    virtual void OnMusicSliderChanged(int32_t event, ui::UIWidget* widget);
    virtual void PlayVoiceTest(int32_t event, ui::UIWidget* widget);
    virtual void OnVoiceSliderChanged(int32_t event, ui::UIWidget* widget);
    virtual void OnGammaSliderReleased(int32_t /*event*/, ui::UIWidget* /*widget*/) {}
    virtual void OnGammaSliderChanged(int32_t event, ui::UIWidget* widget);
    virtual void QuitGame();
    virtual void BuildProfileList(ui::UIWidget* popup, bool bind);
    virtual void SelectProfileRow(ui::UIWidget* row);
    virtual void SetupCreateProfileScreen(ui::UIWidget* popup, bool bind);
    virtual void OnNewProfile();
    virtual bool UseProfileScrollList() const { return false; }
    virtual void BuildLanguageList(ui::UIWidget* popup, bool bind, bool scrollToCurrent);
    virtual void FillProfileRow(ui::UIWidget* row, int32_t index, bool bind);
    virtual void FillCurrentProfileRow(ui::UIWidget* row, int32_t index);
    virtual void FillOtherProfileRow(ui::UIWidget* row, int32_t index);
    virtual std::string GetProfileRowFormat() const { return "ProfileEntry%i"; }
    virtual std::string GetProfileListName() const { return "profile_scrolllist"; }
    // Empty: the row widget itself carries the image, respectively the text.
    virtual std::string GetProfileRowImageName() const { return ""; }
    virtual std::string GetProfileRowTextName() const { return ""; }
    virtual uint32_t GetCurrentProfileImageColor() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetOtherProfileImageColor() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetCurrentProfileTextColor() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetOtherProfileTextColor() const { return 0xFF808080u; }
    // Enabled: active, visible and checked as asked; disabled: inactive,
    // unchecked, and visible as ShowWhenDisabled says.
    virtual void SetOptionBox(ui::UIWidget* box, bool enabled, bool checked);
    virtual bool ShowWhenDisabled(const ui::UIWidget* box) const;

    // --- Entry points -------------------------------------------------------------

    void ShowSettingsScreen();
    void ShowProfileScreen();
    void AskQuit();
    // Gives the keyboard back to the NAME box (true) or the LOC box of a
    // visible create-profile screen after the store refused a name.
    void FocusNameEntry(bool nameBox);
    // The full-screen switch without the windowed-size check.
    void ForceFullScreenThroughBox();

    // --- State --------------------------------------------------------------------

    ui::UIWidget* settingsPanel = nullptr;
    std::vector<LanguageRow> languageRows;
    std::string languageRowFont;
    int32_t profileRowsShown = -1;
    int32_t firstProfileShown = 0;
    int32_t languageRowsShown = -1;
    int32_t firstLanguageShown = 0;
    ui::UIScrollList* profileScrollList = nullptr;
    ui::UIWidget* profileArrowUp = nullptr;
    ui::UIWidget* profileArrowDown = nullptr;
    num::NotifyEvent<GameSettings> changed; // after every completed full-screen switch
    bool soundTestAvailable = false;
    bool voiceTestAvailable = false;
    bool forcedSwitch = false;
    // The languages offered; null: the program's registry.
    const lang::LangManager* languages = nullptr;

private:
    const lang::LangManager& Languages() const;
    // The popup manager's popups by name: the root of one shown (asked for,
    // not at once, taking the focus) or found (moved to the front when
    // asked); null when there is none.
    static ui::UIWidget* ShowScreen(const std::string& popup);
    static ui::UIWidget* FindScreen(const std::string& popup, bool bringToFront);
    static void HideScreen(const std::string& popup);
    // The widget of that name below the root calls the handler on the event.
    template <auto Handler> void Bind(ui::UIWidget* root, const char* name, int32_t event = ui::kEventLmbRelease)
    {
        if (ui::UIWidget* widget = root->FindChild(name))
            widget->SetEventCallback<Handler>(event, this);
    }
    // The integer volume of a slider's change, when it is a slider and
    // there is audio.
    static bool ChangedVolume(ui::UIWidget* widget, int32_t& volume);

    // Box handlers.
    void OnFullScreenBox(int32_t event, ui::UIWidget* widget);
    void OnSystemCursorBox(int32_t event, ui::UIWidget* widget);
    void OnNotificationsBox(int32_t event, ui::UIWidget* widget);
    void OnHintsBox(int32_t event, ui::UIWidget* widget);
    void OnLanguageButton(int32_t event, ui::UIWidget* widget);
    void OnSoundSliderChanged(int32_t event, ui::UIWidget* widget);
    void SetupVolume(ui::UIWidget* root, const char* boxName, const char* sliderName, float volume, bool audio);
    void SetupGamma(ui::UIWidget* root, bool bind);
    void SetupLanguageButton(ui::UIWidget* root);

    // The language list.
    void OnLanguageOk(int32_t event, ui::UIWidget* widget);
    void OnLanguageUp(int32_t event, ui::UIWidget* widget);
    void OnLanguageDown(int32_t event, ui::UIWidget* widget);
    void OnLanguageSelected(int32_t event, ui::UIWidget* widget);
    void RebuildLanguageList();
    void FillLanguageImage(ui::UIWidget* text, const std::string& language, bool current);

    // The profile screens.
    void OnProfileOk(int32_t event, ui::UIWidget* widget);
    void OnProfileUp(int32_t event, ui::UIWidget* widget);
    void OnProfileDown(int32_t event, ui::UIWidget* widget);
    void OnProfileRow(int32_t event, ui::UIWidget* widget);
    void OnNewProfileButton(int32_t event, ui::UIWidget* widget);
    void OnDeleteProfile(int32_t event, ui::UIWidget* widget);
    static void OnDeleteConfirmed(void* settings);
    void OnCreateProfile(int32_t event, ui::UIWidget* widget);
    void OnCancelCreateProfile(int32_t event, ui::UIWidget* widget);
    void RebuildProfileList();
    void UpdateProfileArrows(int32_t count);
    void ShowCreateProfileScreen();
    void SetupNameBox(ui::UIWidget* box, const std::string& text);
    std::string DefaultProfileName(const GameRMS& store) const;
    void FillProfileRowWith(ui::UIWidget* row, const std::string& name, uint32_t textColor, uint32_t imageColor);
    // The full-screen setting follows the profile when the store keeps one per profile.
    bool ProfileKeepsDisplayMode() const;

    // Full screen.
    void RefuseWindowed(ui::UIWidget* widget, bool showMessages);
    static void OnForceFullScreen(void* settings);
    static void OnQuitConfirmed(void* settings);
};
