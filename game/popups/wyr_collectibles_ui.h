#pragma once
// The collectibles' progress, the popup "collectibles"
// ("ui/collectibles.ui"): a bar filled to the share of the game's
// collectibles found and the count as "n/50", read from the achievements'
// counter. The policy object makes it; the popup container owns it. Main
// thread only.
#include <cstdint>
#include <string>

#include "engine/ui/widget_refs.h"
#include "hom/overlays/hom_popup_container.h"

class WyrCollectiblesUI : public hom::HOMUIPopup {
public:
    static constexpr const char* kName = "collectibles";
    static constexpr const char* kCounter = "Collectible_Count";
    // The game has this many collectibles.
    static constexpr int32_t kTotal = 50;

    WyrCollectiblesUI();

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // Without the application's achievements it logs and shows nothing.
    bool OnShow(const std::string& text, void* object) override;

    ui::UIWidget* progress = nullptr;
    ui::UIWidget* progressText = nullptr;

private:
    ui::WidgetRefs widgetRefs_;
};
