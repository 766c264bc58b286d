#pragma once
// The game's tabbed jigsaw as a carousel ("wy_tabbed_jigsaw"): exactly one
// tab is shown at a time, the first added at the start; the trigger items
// "trig:right" and "trig:left" page to the next and the previous tab, round
// the ends. With an item animation the newly shown tab's item starts from
// the old tab's picture and the animation changes it back to its own. The
// data's EnableDragReturn is kept. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"

class WyrMinigameTabbedJigsaw : public hom::HOMMinigameTabbedJigsaw {
public:
    static constexpr const char* kKey = "wy_tabbed_jigsaw";
    // The tabs do not slide: their counters run this long and stand still.
    static constexpr float kPageSeconds = 0.01f;

    static void Register();

    using HOMMinigameTabbedJigsaw::HOMMinigameTabbedJigsaw;
    ~WyrMinigameTabbedJigsaw() override;

    bool ForcesDragReturn() override { return false; }
    // The tabs are read afresh with the pieces.
    void SetupPieces() override;
    void Close() override;
    // Pages on a "right" or "left" trigger; any other keeps the shown tab.
    void ToggleTabByTrigger(JIGSAW_TRIGGER* trigger) override;
    // Every tab to its shown state, once the pieces sit on their tabs.
    void UpdateTabs() override;
    // The first tab added is the shown one.
    void OnTabSetAdded(JIGSAW_TABSET* tab) override;
    // The tab's item shown or hidden as the tab is.
    void StartTabTransition(JIGSAW_TABSET* tab, bool animate) override;

    JIGSAW_TABSET* ShownTab() const;

    // In the order they were added.
    std::vector<JIGSAW_TABSET*> carousel;
    int32_t shown = 0;
};
