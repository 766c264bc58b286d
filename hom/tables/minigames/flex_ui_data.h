#pragma once
// The flex interfaces described by data ("infos/flex_ui.lua", "FlexUI"):
// each named row gives the modules of one interface, a panel placed into
// the host panel, and widgets of the host panel shown and hidden at every
// opening. Lists are one text cut at ",", ";" or "|". Built on first use.
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct GenFlexUIInfo {
    std::string Name, Panel, CustomData, AppData;
    // Module texts, "key" or "key[argument]", in order.
    std::vector<std::string> Modules;
    std::vector<std::string> ShowWidgets;
    std::vector<std::string> HideWidgets;
};

class GenFlexUIData : public DesignTable<GenFlexUIInfo, GenFlexUIData> {
public:
    static constexpr const char* kFile = "infos/flex_ui.lua";
    static constexpr const char* kTable = "FlexUI";

    GenFlexUIData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
