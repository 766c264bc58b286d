#pragma once
// The flex interface described by a row of "infos/flex_ui.lua": the row's
// name is the text in square brackets after the interface type. The row
// names the modules, a panel placed into the host panel's "_flexbase"
// child, and host-panel widgets shown and hidden at every opening. A
// subclass supplies the host panel (the game keeps a pool of them). Main
// thread only.
#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {

struct GenFlexUIInfo;

class HOMMinigameGenFlexUI : public HOMMinigameFlexUI {
public:
    // The panel is the host panel, known once the modules are built.
    explicit HOMMinigameGenFlexUI(HOMRoom* room) : HOMMinigameFlexUI(room, nullptr) {}
    // Leaves the panels alone while the program quits.
    ~HOMMinigameGenFlexUI() override;

    void InitModules() override;
    void PreparePanel() override;
    void ReleasePanel() override { ReleaseHostPanel(); }

    // Called once, from InitModules; null when none is free.
    virtual ui::UIWidget* AcquireHostPanel() = 0;
    // At every Setup.
    virtual void ShowHostPanel() = 0;
    // At every Close.
    virtual void ReleaseHostPanel() = 0;
    virtual bool ResetsCustomPanelPosition() { return true; }
    // The row's panel: a widget of the host panel used in place, else a
    // top-level panel (loaded from "ui/<name>.ui" when there is none) moved
    // under the flex base.
    virtual void LoadCustomPanel();
    // A top-level custom panel goes back to the interface manager, first,
    // hidden and inactive (or is deleted when a panel of its name has
    // appeared there meanwhile).
    virtual void UnloadCustomPanel();

    const GenFlexUIInfo* record = nullptr;
    ui::UIWidget* flexBase = nullptr;
    ui::UIWidget* customPanel = nullptr;
    bool customPanelIsChild = false;
};

} // namespace hom
