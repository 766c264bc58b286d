#pragma once
// The game's reverse scene chosen from its list ("ho_reverse_uiset", in
// place of the framework's class; the save record stays the framework's).
// Its placement hint is the framework's, and when the list knows the
// item's icon a "vfx_hint" also flies from the icon to the item's place
// and "vfx_hint_indirect" marks the icon. Main thread only.
#include "hom/minigames/kinds/ho/hom_minigame_ho_reverse.h"

class WyrMinigameHOReverse : public hom::HOMMinigameHOReverseUISet {
public:
    static constexpr const char* kKey = "ho_reverse_uiset";
    // The mark on the icon, in pixels.
    static constexpr float kIconMarkWidth = 80.0f;
    static constexpr float kIconMarkHeight = 60.0f;

    static void Register();

    using HOMMinigameHOReverseUISet::HOMMinigameHOReverseUISet;
    ~WyrMinigameHOReverse() override;

    void RunSingleHint(hom::HOMItem* item) override;
};
