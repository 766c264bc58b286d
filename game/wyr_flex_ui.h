#pragma once
// The game's flex minigame interface ("flexui[row]", the row of
// "infos/flex_ui.lua"). Its host panel is the panel the minigame's row
// names (UIPanel), which the holder finds or loads hidden: a minigame
// brings the panel its modules bind to. A panel hidden when the interface
// takes it is shown while the interface serves its minigame and hidden
// again when it closes; one shown by others stays shown. Main thread only.
#include "hom/minigames/flexui/hom_minigame_gen_flexui.h"

class WyrFlexUI : public hom::HOMMinigameGenFlexUI {
public:
    static constexpr const char* kKey = "flexui";

    // Puts the key in the interface factory, over any earlier entry.
    static void Register();

    WyrFlexUI(hom::HOMRoom* room, ui::UIWidget* host) : HOMMinigameGenFlexUI(room), host_(host) {}

    ui::UIWidget* AcquireHostPanel() override;
    void ShowHostPanel() override;
    void ReleaseHostPanel() override;

private:
    ui::UIWidget* host_;
    bool showsHost_ = false;
};
