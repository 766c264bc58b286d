#pragma once
// The game's skip button of a flex minigame interface ("skip"): the
// framework's charging skip, charged for the difficulty's "SKIP_TIMER"
// (infos/constants.lua) plus the extra seconds that earlier skips added
// (save variable 5, see "skiptime"), and kept under the game's own save
// key. There is no skip on the hard difficulty: the panel's "no_skip"
// shows instead, and each click on it counts towards the easter-egg
// achievement. Main thread only.
#include <string>

#include "hom/minigames/flexui/flexui_skip_module.h"

class WyrFlexUISkipModule : public hom::HOMFlexUISkipModule {
public:
    static constexpr const char* kKey = "skip";
    static constexpr const char* kNoSkipWidget = "no_skip";
    // The achievement counter that clicks on "no_skip" raise.
    static constexpr const char* kNoSkipCounter = "no_skip_clicks";
    // The save variable with the extra waiting time, in whole seconds.
    static constexpr int32_t kExtraTimeVariable = 5;

    // Puts the key in the flex module factory, over any earlier entry.
    static void Register();

    using HOMFlexUISkipModule::HOMFlexUISkipModule;

    // Below the hard difficulty.
    static bool IsSkipAllowed();

    std::string GetSaveKey() override { return "wyr_skip_savedata"; }
    std::string GetEffectFile() override { return "effects/fx_hint.p2d"; }
    // "SKIP_TIMER" with the difficulty's suffix (a second in developer
    // mode) plus the extra time of save variable 5.
    float GetChargeTime() override;
    bool CanSkip() override { return IsSkipAllowed(); }
    void Bind(ui::UIWidget* panel) override;
    void Activate() override;
    void Deactivate() override;

    void OnNoSkipClick(int32_t event, ui::UIWidget* widget);

    ui::UIWidget* noSkip = nullptr;
};
