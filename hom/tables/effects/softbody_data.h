#pragma once
// The soft bodies of rooms ("infos/softbodies.lua", "Softbodies"): each row
// names a soft-body file for the soft-body and rope items whose image names
// the row. Built on first use. A row without a Name is dropped; of two rows
// of one name (case ignored) the first stays. A key of the wrong type takes
// its default with a log line.
#include <string>

#include "engine/num/param_set.h"
#include "hom/tables/design_table.h"

namespace hom {

struct SoftbodyInfo {
    std::string Name;
    std::string Softbody; // the soft-body file
    std::string Type;     // kept for the data's authors, used by no item
    // A rope re-fits between its end items every frame, not only once they
    // have stopped moving.
    bool AlwaysUpdate = false;
    // A rope's end items: item1['name'], item2['name'].
    num::ParamSet Params;
};

class SoftbodyData : public DesignTable<SoftbodyInfo, SoftbodyData> {
public:
    static constexpr const char* kFile = "infos/softbodies.lua";
    static constexpr const char* kTable = "Softbodies";

    SoftbodyData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
