#pragma once
// The inventory under test: the design tables it reads (built once for the
// program from in-memory files), the policy object, and a bar panel made
// the way the demo's panel is laid out: inv_slot1..8, each with its count,
// icon, interact and effect children, and the two arrows and the back
// button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace invtest {

// Key: plain. Shard: a set of 3. Coin: a stack of up to 200. Pair: a set
// of 2. Lamp: used three times. Bag (4) and Box (2): containers. Veil:
// hidden from the bar. Item01..Item12: plain. Saw: group "tools". And an
// item whose name is too long for a save record's name field.
void BuildTables();
std::string LongItemName();

// The base policy, except that containers may nest when asked.
class Policy : public hom::HOMSysOpt {
public:
    bool AllowsNestedContainers() override { return nested; }
    bool nested = false;
};

std::unique_ptr<ui::UIWidget> MakeBarPanel(int32_t slots);

class InventoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildTables(); }
    void TearDown() override;

    hom::InventorySlot& Slot(int32_t index) { return *inventory.GetSlot(index); }
    // The item names the slots show, "" for an empty slot.
    std::vector<std::string> Shown();
    void AddAll(const std::vector<std::string>& names);

    Policy policy;
    hom::HOMInventory inventory{false, nullptr};
};

} // namespace invtest
