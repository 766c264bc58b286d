#pragma once
// The pair status of a flex interface ("ho_pair"): items whose item-list
// rows share a CustomData form a pair, and the widget "status_hopair"
// reads "<complete pairs> / <pairs>". Group 1; no presenter. Main thread
// only.
#include <string>
#include <vector>

#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {

class HOMFlexUIHOPairModule : public HOMFlexUIModule {
public:
    struct Pair {
        std::string name;
        int32_t found = 0;
    };

    using HOMFlexUIModule::HOMFlexUIModule;

    int32_t GetGroup() override { return 1; }
    bool HasItemList() override { return true; }
    void Bind(ui::UIWidget* panel) override;
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;

    virtual ui::UIWidget* FindStatusWidget(ui::UIWidget* panel);
    virtual void ShowStatus(int32_t done, int32_t total);
    virtual std::u16string FormatStatus(int32_t done, int32_t total);

    ui::UIWidget* statusWidget = nullptr;
    std::vector<Pair> pairs;
};

} // namespace hom
