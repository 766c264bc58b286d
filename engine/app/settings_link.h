#pragma once
// What the settings screens ask of the popup manager beyond the prompt
// and the Yes/No box (popup_link.h): register their screens from layout
// files, show, hide and find them by name, and bind a button that changes
// the game state; and what they ask of the language switch. The popup
// manager and the language switch implement it and are installed in its
// place. Until then the screens are plain panels of the interface manager,
// loaded hidden, shown on top and hidden again, and a language change only
// reaches the save store, with a line in the log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/service_slot.h"

namespace ui { class UIWidget; }

namespace app {

class SettingsLink : public ui::ServiceSlot<SettingsLink> {
public:
    // How a registered popup behaves once shown.
    struct PopupOptions {
        int32_t layer = 0;
        bool modal = false;
        bool closableByBackKey = false;
        bool needsCloseWidget = false;
    };

    virtual ~SettingsLink() = default;

    // The root of the popup loaded from the layout file (hidden), also when
    // it was registered already; null when it does not load.
    virtual ui::UIWidget* RegisterPopup(const std::string& layout, const std::string& closeWidget);
    virtual void SetPopupOptions(const std::string& popup, const PopupOptions& options);
    // The game's switch for popup layers.
    virtual bool UsesPopupLayers() const { return false; }
    // Shows a registered popup (not at once, taking the focus); its root,
    // null when there is no such popup.
    virtual ui::UIWidget* ShowPopup(const std::string& popup);
    virtual void HidePopup(const std::string& popup);
    // The root of a registered popup (names ignore case), moved in front
    // of the others when asked; null when there is none.
    virtual ui::UIWidget* FindPopup(const std::string& popup, bool bringToFront);
    // Releasing the popup's widget changes to the game state (with no
    // transition name) and closes the popup.
    virtual void AddTransitionWidget(const std::string& popup, const std::string& widget, const std::string& state);

    // Switches texts, interface and stored setting to the language.
    virtual void SwitchLanguage(const std::string& language);

private:
    struct Transition {
        SettingsLink* link;
        std::string popup;
        std::string state;
    };
    static void OnTransitionWidget(void* transition, int32_t event, ui::UIWidget* widget);

    std::vector<std::string> popups_; // registered panel names
    std::vector<std::unique_ptr<Transition>> transitions_;
};

} // namespace app
