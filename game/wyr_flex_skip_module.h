#pragma once
// The game's skip button of a flex minigame interface ("skip"): the
// framework's charging skip, charged for the difficulty's "SKIP_TIMER"
// (infos/constants.lua) and kept under the game's own save key. There is
// no skip on the hard difficulty. Main thread only.
#include <string>

#include "hom/minigames/flexui/flexui_skip_module.h"

class WyrFlexUISkipModule : public hom::HOMFlexUISkipModule {
public:
    static constexpr const char* kKey = "skip";

    // Puts the key in the flex module factory, over any earlier entry.
    static void Register();

    using HOMFlexUISkipModule::HOMFlexUISkipModule;

    std::string GetSaveKey() override { return "wyr_skip_savedata"; }
    std::string GetEffectFile() override { return "effects/fx_hint.p2d"; }
    // "SKIP_TIMER" with the difficulty's suffix; a second in developer mode.
    float GetChargeTime() override;
    bool CanSkip() override;
};
