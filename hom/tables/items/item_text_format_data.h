#pragma once
// How text items look ("infos/itemtextformat.lua", table "ItemTextFormat"):
// one row per item name with the text's justification, scale, rotation,
// colour and the colour it takes while hovered. Read on first use. A key
// of the wrong type takes its default with a line naming the file, the row
// and the key; the first row of a name wins.
#include <string>

#include "engine/math/vector.h"
#include "hom/tables/design_table.h"

namespace hom {

struct ItemTextFormatInfo {
    std::string Name;
    std::string HJust;
    std::string VJust;
    float Scale = 1.0f;
    // Degrees in [0, 360).
    float Rotation = 0.0f;
    // Each channel in [0, 1].
    math::Vec4 TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Each channel in [-1, 1]; a negative channel keeps the text colour's.
    math::Vec4 HoverColor{-1.0f, -1.0f, -1.0f, -1.0f};
    // Hovering is found by testing the pointer every tick.
    bool PassiveHover = false;
};

class ItemTextFormatData : public DesignTable<ItemTextFormatInfo, ItemTextFormatData> {
public:
    static constexpr const char* kFile = "infos/itemtextformat.lua";
    static constexpr const char* kTable = "ItemTextFormat";

    ItemTextFormatData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
