#pragma once
// The close-ups' interface ("ui_zoom_cu"): the framework's zoom module in
// the HUD's inventory panel, which stays the only panel shown, without the
// instructions button. Main thread only.
#include "hom/minigames/flexui/hom_minigame_flexui.h"

class WyrCloseUpZoomUI : public hom::HOMMinigameFlexUI {
public:
    static constexpr const char* kKey = "ui_zoom_cu";

    // Puts the key in the interface factory, over any earlier entry.
    static void Register();

    using HOMMinigameFlexUI::HOMMinigameFlexUI;

    void InitModules() override;
    void PreparePanel() override { ShowInventoryOnly(); }
    void ReleasePanel() override { ShowInventoryOnly(); }

private:
    static void ShowInventoryOnly();
};
