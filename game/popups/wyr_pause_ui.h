#pragma once
// The pause menu, the popup "pause" ("ui/pause.ui"), opened by Escape in
// play and on the map and by the play screen's menu button: back to the
// game, the settings, the help, the main menu, and the collectibles while
// the achievements count. The present buttons share the column evenly. The
// policy object makes it; the popup container owns it. Main thread only.
#include <string>

#include "engine/ui/widget_refs.h"
#include "hom/overlays/hom_popup_container.h"

class WyrPauseUI : public hom::HOMUIPopup {
public:
    static constexpr const char* kName = "pause";

    WyrPauseUI();

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    bool OnShow(const std::string& text, void* object) override;

    void OnResume() { Hide(); }
    void OnSettings();
    void OnHelp();
    // The game is saved, the flow goes to the main menu and every overlay
    // closes.
    void OnMainMenu();
    void OnCollectibles();

    ui::UIWidget* collectiblesButton = nullptr;

private:
    ui::WidgetRefs widgetRefs_;
};
