#pragma once
// The game's hidden-object lists of a flex interface: the fragment list
// ("ho_frog") in a panel of its own, "ui/<minigame>.ui", placed in the
// host where the HUD has slid it; the clue list ("ho_clue", "ho_clue_vo"
// with voice) whose clues flip out and the new ones in when they change
// (the first clues appear without a flip). Main thread only.
#include <cstdint>

#include "hom/minigames/flexui/flexui_clue_module.h"
#include "hom/minigames/flexui/flexui_fragment_module.h"

class WyrFlexUIFrogModule : public hom::HOMFlexUIHOFragmentModule {
public:
    static constexpr const char* kKey = "ho_frog";

    using HOMFlexUIHOFragmentModule::HOMFlexUIHOFragmentModule;

    void Bind(ui::UIWidget* panel) override;
    void Unbind() override;

    // Loads the minigame's own panel into the host once per binding.
    void SetupWidgets(ui::UIWidget* panel);

    // Owned while bound.
    ui::UIWidget* extraPanel = nullptr;
};

class WyrFlexUIHOClueModule : public hom::HOMFlexUIHOClueModule {
public:
    static constexpr const char* kKey = "ho_clue";
    static constexpr const char* kVoiceKey = "ho_clue_vo";
    static constexpr const char* kFlip = "flip_h";
    enum FlipState : int32_t { kIdle = 0, kFlipOutRequested = 1, kFlippingOut = 2 };

    using HOMFlexUIHOClueModule::HOMFlexUIHOClueModule;

    void Activate() override;
    void Tick(float dt) override;
    void RequestClueRefresh() override;
    bool CanShowClues() override;

    int32_t flipState = kIdle;
    bool firstFill = true;
};

// Puts the three keys in the flex module factory, over the framework's.
void RegisterWyrFlexHOModules();
