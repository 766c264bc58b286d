#pragma once
// The indicators of the indicator item animation ("infos/indicator_anim.lua",
// table "IndicatorAnim"): rows of one Name (a minigame's name) form an
// entry whose settings come from its first row; every row with an Item adds
// an indicator shown while pieces of its ItemSet count as in place or a
// piece stands on a waypoint of its WaypointSet. Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct IndicatorAnimRow {
    std::string Item;
    std::vector<std::string> waypoints;
    std::vector<std::string> items;
    std::vector<uint32_t> itemHashes; // case-insensitive, alongside items
};

struct IndicatorAnimInfo {
    std::string Name;
    float ShowDuration = 1.0f;
    float HideDuration = 1.0f;
    bool BlockAll = false;
    bool BlockItems = false;
    bool ProximityOnly = false;
    std::vector<IndicatorAnimRow> indicators; // file order
};

class IndicatorAnimData : public DesignTable<IndicatorAnimInfo, IndicatorAnimData> {
public:
    static constexpr const char* kFile = "infos/indicator_anim.lua";
    static constexpr const char* kTable = "IndicatorAnim";

    IndicatorAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
