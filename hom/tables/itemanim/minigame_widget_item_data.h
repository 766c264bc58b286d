#pragma once
// The values that pieces add to while selected, correct or not yet correct
// ("infos/minigame_widgetitems.lua", table "MinigameWidgetItems"): rows of
// one Name (a minigame's name) form a set, rows of one Item within it a
// piece, each row one contribution to the value named by its Widget. Built
// on first use.
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct MinigameWidgetContribution {
    std::string Widget;
    float Value = 0.0f;
    bool OnSelection = false;
    bool OnCorrect = false;
    bool OnWrong = false;
};

struct MinigameWidgetItem {
    std::string Item;
    std::vector<MinigameWidgetContribution> contributions; // row order
};

struct MinigameWidgetItemSet {
    const MinigameWidgetItem* Find(const std::string& item) const;

    std::string Name;
    std::vector<MinigameWidgetItem> items; // order of first appearance
};

class MinigameWidgetItemData : public DesignTable<MinigameWidgetItemSet, MinigameWidgetItemData> {
public:
    static constexpr const char* kFile = "infos/minigame_widgetitems.lua";
    static constexpr const char* kTable = "MinigameWidgetItems";

    MinigameWidgetItemData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
