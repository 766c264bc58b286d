#pragma once
// The critter item's table ("infos/critter.lua", "Critter"): one animal or
// figure per row, a biped playing its idle animation or a plain picture,
// and how it moves along its route. Built by the first critter item.
//
// "Reload scripts" reads the table again while critter items show rows of
// it, so rows are shared: an item holds its row for as long as it lives
// and a reload only drops the table's own hold.
#include <memory>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct CritterData {
    std::string Name;
    bool IsBiped = false;
    std::string IdleAnim;
    std::string MoveAnim;
    float MoveTime = 1.0f;
    // The route: the name of a path of the room's layout.
    std::string Movement;
    int32_t StartPoint = -1;
    std::string OnClick;
    bool MoveIdle = false;
    bool AlignPath = false;
};

using CritterRow = std::shared_ptr<const CritterData>;

class HOMCritterData : public DesignTable<CritterRow, HOMCritterData> {
public:
    static constexpr const char* kFile = "infos/critter.lua";
    static constexpr const char* kTable = "Critter";

    HOMCritterData();

    // The row of the name, shared with the caller; null without one.
    CritterRow FindRow(const std::string& name) const;
    // Reads the file again; rows that items still hold stay alive.
    void Reload();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
