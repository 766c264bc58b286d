#pragma once
// One action row: the kind's key, the target item, three arguments whose
// meaning belongs to the kind, and a start delay. Rows come from the action
// table, from one-row action texts and from action scripts, and every live
// action holds one.
#include <string>

namespace hom {

struct ActionInfo {
    std::string Name;
    std::string Action;
    std::string ItemID;
    // Seconds; only a value above 0 delays the action.
    float Delay = -1.0f;
    std::string Var1;
    std::string Var2;
    std::string Var3;
};

} // namespace hom
