/*
 * Gathers rows of one master name into a set, each row read into a local activator and moved in at
 * the end, which keeps file order.
 */
#include "hom/tables/minigames/slave_activator_data.h"

#include "hom/tables/checked_row.h"

namespace hom {

HOSlaveActivatorData::HOSlaveActivatorData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void HOSlaveActivatorData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    // A nameless row belongs to no master, so it is skipped before any set is made.
    if (name.empty())
        return;
    SlaveActivator activator;
    activator.Item = row.String("Item", "");
    activator.Minigame = row.String("Minigame", "");
    activator.HintID = row.String("HintID", "");
    activator.IgnoreItems = row.Bool("IgnoreItems", false);
    activator.DisableVerify = row.Bool("DisableVerify", false);
    // The lambda builds a set only for a name not seen before.
    ActivatorSet* set = FindOrAdd(name, [&name] { return new ActivatorSet{name, {}}; });
    if (set)
        set->activators.push_back(std::move(activator));
}

} // namespace hom
