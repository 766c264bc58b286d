#pragma once
// The game's flex minigame interface ("flexui[row]", the row of
// "infos/flex_ui.lua"). Its host is a panel of the play screen's HUD: the
// inventory panel for a row that names no Panel, else a free one of the
// three minigame flex panels, reserved while the interface lives (none
// when all three are taken: the interface then binds nothing and shows no
// panel). Shown, the HUD shows only the host and, for a reserved flex
// panel, the instructions button; hidden, the HUD goes back to the
// inventory panel. A minigame row that names its own UIPanel keeps it as
// the host, shown while the interface serves its minigame when it was
// hidden. Main thread only.
#include "hom/minigames/flexui/hom_minigame_gen_flexui.h"

class WyrFlexUI : public hom::HOMMinigameGenFlexUI {
public:
    static constexpr const char* kKey = "flexui";

    // Puts the key in the interface factory, over any earlier entry.
    static void Register();

    WyrFlexUI(hom::HOMRoom* room, ui::UIWidget* host) : HOMMinigameGenFlexUI(room), rowPanel_(host) {}
    // Gives a reserved flex panel back to the HUD.
    ~WyrFlexUI() override;

    ui::UIWidget* AcquireHostPanel() override;
    void ShowHostPanel() override;
    void ReleaseHostPanel() override;

    // The host is a HUD flex panel reserved by this interface.
    bool taken = false;

private:
    ui::UIWidget* rowPanel_;
    bool showsRowPanel_ = false;
};
