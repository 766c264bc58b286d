#pragma once
// A minigame's instructions in the HUD's instructions panel
// ("instruction"): a message names a text, "<minigame>_<message>" (the
// message alone without a minigame row), shown when the text table holds
// it. Main thread only.
#include "hom/minigames/flexui/hom_minigame_flexui.h"

class WyrFlexUIInstructionModule : public hom::HOMFlexUIModule {
public:
    static constexpr const char* kKey = "instruction";

    // Puts the key in the flex module factory, over any earlier entry.
    static void Register();

    using HOMFlexUIModule::HOMFlexUIModule;

    bool ShowsMessages() override { return true; }
    void ShowMessage(const std::u16string& text, const std::u16string& caption) override;
};
