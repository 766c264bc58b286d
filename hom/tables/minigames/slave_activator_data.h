#pragma once
// The items that open slave scenes over a hidden-object scene
// ("infos/slave_activators.lua", "SlaveActivators"): rows of one master
// minigame name, gathered in file order into one set, so that the master's
// hints can point at an activator when what is left to find lies in a slave
// scene. Built on first use.
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct SlaveActivator {
    std::string Item;     // the room item that opens the slave scene
    std::string Minigame; // the slave scene's minigame row
    std::string HintID;   // the hint text of the hint target
    // Hinted while the slave scene is not completed, whatever it holds.
    bool IgnoreItems = false;
    // The slave scene's items are not tested for visibility and prerequisites.
    bool DisableVerify = false;
};

struct ActivatorSet {
    std::string Name; // the master minigame row
    std::vector<SlaveActivator> activators;
};

class HOSlaveActivatorData : public DesignTable<ActivatorSet, HOSlaveActivatorData> {
public:
    static constexpr const char* kFile = "infos/slave_activators.lua";
    static constexpr const char* kTable = "SlaveActivators";

    HOSlaveActivatorData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
