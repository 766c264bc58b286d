/*
 * Builds the data and widgets that the inventory tests share. BuildTables puts three script texts
 * into an in-memory source and then calls each table's Get, so the texts must be in place first.
 * MakeBarPanel makes a widget tree with the names that CreateSlots looks for. The fixture's
 * helpers then add items by name and read back what the slots show, while TearDown resets the
 * static switches between tests.
 */
#include "tests/hom/inventory/inventory_kit.h"

#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/support/memory_script_source.h"

namespace invtest {

// At 260 characters the name is longer than the 250-byte name field of a saved record.
std::string LongItemName() { return std::string(260, 'L'); }

namespace {

// Every item carries the cursor texts that the string table would give.
std::string ItemsFile()
{
    std::vector<std::string> records = {
        "Name = 'Key'",
        "Name = 'Shard', MaxQuantity = 3",
        "Name = 'Coin', IsMultiItem = true, MaxQuantity = 200",
        "Name = 'Pair', MaxQuantity = 2",
        "Name = 'Lamp', ReuseQuantity = 3",
        "Name = 'Bag', ContainerSize = 4",
        "Name = 'Box', ContainerSize = 2",
        "Name = 'Veil', HideInventory = true",
        "Name = 'Saw', Group = 'tools'",
        "Name = '" + LongItemName() + "'",
    };
    // The padding must match the names that the bar tests build: 9 gives Item09 and 10 gives
    // Item10.
    for (int32_t i = 1; i <= 12; ++i)
        records.push_back(std::string("Name = 'Item") + (i < 10 ? "0" : "") + std::to_string(i) + "'");
    std::string text = "Items = {\n";
    // Shown takes a slot with an empty cursor name as empty, so every record needs these texts.
    for (const std::string& record : records)
        text += "  { " + record + ", CursorInvOk = 'ITEM_CURSOR_INV_OK', CursorInvNo = 'ITEM_CURSOR_INV_NO' },\n";
    return text + "}\n";
}

constexpr const char* kInteractive = R"(
InteractiveItems = {
  { Name = "Shard", Icon = "shard_btn", Type = "look" },
}
)";

constexpr const char* kGroups = R"(
InventoryGroups = {
  { Name = "tools", WhiteList = "tools" },
}
)";

} // namespace

void BuildTables()
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemData::kFile, ItemsFile());
    files.Put(hom::InteractiveItemData::kFile, kInteractive);
    files.Put(hom::InventoryGroupData::kFile, kGroups);
    // The returned tables are not used here. The calls are made while the in-memory source is
    // still in scope, so that the tables load from it.
    hom::ItemData::Get();
    hom::InteractiveItemData::Get();
    hom::InventoryGroupData::Get();
}

std::unique_ptr<ui::UIWidget> MakeBarPanel(int32_t slots)
{
    auto panel = std::make_unique<ui::UIWidget>(nullptr, "GameUI");
    const auto add = [](ui::UIWidget* parent, const std::string& name) {
        auto* widget = new ui::UIWidget(nullptr, name);
        widget->SetSize({0.05f, 0.05f});
        parent->AddChild(widget);
        return widget;
    };
    for (int32_t i = 1; i <= slots; ++i) {
        // For the first slot this gives inv_slot1, with children such as inv_slot1_quantity and
        // inv_slot1_fx1.
        const std::string slot = "inv_slot" + std::to_string(i);
        ui::UIWidget* main = add(panel.get(), slot);
        for (const char* part : {"_quantity", "_icon", "_interact", "_fx1"})
            add(main, slot + part);
    }
    for (const char* name : {"inv_left_arrow", "inv_right_arrow", "inv_back_btn"})
        add(panel.get(), name);
    return panel;
}

void InventoryTest::TearDown()
{
    // Both switches are static, so a value left by one test would carry over to the next.
    hom::HOMInventory::s_locked = false;
    hom::HOMInventory::s_barShown = true;
}

std::vector<std::string> InventoryTest::Shown()
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < inventory.GetSlotCount(); ++i) {
        const hom::InventorySlot& slot = Slot(i);
        // A slot that shows its entry gives its widget the item's cursor.
        const bool showing = slot.entry && slot.entry->item && !slot.mainWidget->GetCursorName().empty();
        names.push_back(showing ? slot.entry->item->name : "");
    }
    return names;
}

void InventoryTest::AddAll(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        ASSERT_TRUE(inventory.AddItem(name, true, 1)) << name;
}

} // namespace invtest
