#pragma once
// Makes skipping costlier ("skiptime"): every skip of a minigame with this
// module adds "SKIP_TIMER" seconds to the skip's waiting time (save
// variable 5), until a minigame with it is solved. Main thread only.
#include "hom/minigames/flexui/hom_minigame_flexui.h"

class WyrFlexUISkipTimeModule : public hom::HOMFlexUIModule {
public:
    static constexpr const char* kKey = "skiptime";

    // Puts the key in the flex module factory, over any earlier entry.
    static void Register();

    using HOMFlexUIModule::HOMFlexUIModule;

    void OnSolved() override;
    void OnSkip() override;
};
