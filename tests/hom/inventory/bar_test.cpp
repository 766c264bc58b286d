// The bar on its panel: which entries the slots show, the scrolled window,
// the arrows and the back button, the count texts and cursors, groups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "tests/hom/inventory/inventory_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace invtest {
namespace {

using Strings = std::vector<std::string>;

// The fixture owns the panel, and the inventory gets only a raw pointer to it. As a member of the
// derived class, the panel is destroyed before the base fixture's inventory.
class Bar : public InventoryTest {
protected:
    void SetUp() override { inventory.CreateSlots(panel.get(), 0); }

    // Visible and Click dereference the result of this lookup at once, so a test may only name
    // widgets that MakeBarPanel creates.
    ui::UIWidget* Widget(const std::string& name) { return panel->FindChild(name); }
    bool Visible(const std::string& name) { return Widget(name)->IsVisible(); }
    // The event is fired straight at the widget, so a click needs no mouse position and reaches
    // even a hidden button.
    void Click(const std::string& name) { Widget(name)->FireEvent(ui::kEventLmbRelease); }
    // Names are padded to two digits: 9 gives "Item09" and 10 gives "Item10". The item table ends
    // at Item12, so count may be at most 12. A failed assertion leaves only this helper, and the
    // calling test goes on.
    void AddItems(int32_t count)
    {
        for (int32_t i = 1; i <= count; ++i)
            ASSERT_TRUE(inventory.AddItem((i < 10 ? "Item0" : "Item") + std::to_string(i), true, 1));
    }

    std::unique_ptr<ui::UIWidget> panel = MakeBarPanel(8);
};

TEST_F(Bar, EightSlotsOverTenEntriesScrollTwiceAndClampWhenOneGoes)
{
    EXPECT_EQ(inventory.GetSlotCount(), 8);
    // A fresh count of this panel would give 3. The answer stays 8 because the first count is
    // kept, so tests in this program cannot rely on bars of different lengths.
    EXPECT_EQ(inventory.CountSlotWidgets(MakeBarPanel(3).get()), 8) << "counted once a run";
    AddItems(10);
    // Ten entries in eight slots leave 10 - 8 = 2 as the furthest scroll position.
    EXPECT_EQ(inventory.GetScrollPos(), 2) << "each new item scrolls into view";
    inventory.ScrollLeft();
    inventory.ScrollLeft();
    // The position is already 0 after two steps, so this third one checks the lower limit.
    inventory.ScrollLeft();
    EXPECT_EQ(inventory.GetScrollPos(), 0);
    EXPECT_FALSE(Visible("inv_left_arrow"));
    EXPECT_TRUE(Visible("inv_right_arrow"));

    Click("inv_right_arrow");
    Click("inv_right_arrow");
    // The clicks go 0 to 1, 1 to 2, and then have no effect. Position 2 puts the third entry,
    // Item03, in the first slot.
    Click("inv_right_arrow");
    EXPECT_EQ(inventory.GetScrollPos(), 2) << "the window stops at the last entry";
    EXPECT_EQ(Shown(), (Strings{"Item03", "Item04", "Item05", "Item06", "Item07", "Item08", "Item09", "Item10"}));
    EXPECT_TRUE(Visible("inv_left_arrow"));
    EXPECT_FALSE(Visible("inv_right_arrow"));

    inventory.UseItem("Item05", false, false);
    EXPECT_TRUE(inventory.IsDirty()) << "a use rebuilds at the next tick";
    inventory.Tick(0.016f);
    // Nine entries remain, so the furthest position is now 9 - 8 = 1. Staying at 2 would leave the
    // last slot empty.
    EXPECT_EQ(inventory.GetScrollPos(), 1) << "the last window stays full";
    EXPECT_EQ(Shown(), (Strings{"Item02", "Item03", "Item04", "Item06", "Item07", "Item08", "Item09", "Item10"}));
}

TEST_F(Bar, FewerEntriesThanSlotsHideBothArrowsAndLeaveSlotsEmpty)
{
    AddItems(3);
    // The add succeeds although the bar skips the item: hiding affects the slots, not what the
    // inventory holds.
    ASSERT_TRUE(inventory.AddItem("Veil", true, 1));
    EXPECT_EQ(inventory.GetScrollPos(), 0);
    EXPECT_FALSE(Visible("inv_left_arrow"));
    EXPECT_FALSE(Visible("inv_right_arrow"));
    EXPECT_FALSE(Visible("inv_back_btn"));
    EXPECT_EQ(Shown(), (Strings{"Item01", "Item02", "Item03", "", "", "", "", ""})) << "Veil is never shown";
    EXPECT_TRUE(inventory.HasItem("Veil", true, false));
}

TEST_F(Bar, AnOpenContainerComesFirstWithOnlyItsContentsAndTheBackButtonLeavesIt)
{
    AddItems(9);
    ASSERT_TRUE(inventory.AddItem("Bag", true, 1));
    hom::InventoryEntry* bag = inventory.FindEntry("Bag");
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Item02", bag, true));
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Item07", bag, true));
    EXPECT_EQ(inventory.OpenContainer(bag, true), 1);
    // The open container takes the first slot and its contents follow in entry order. The other
    // seven items are left out until the container is closed.
    EXPECT_EQ(Shown(), (Strings{"Bag", "Item02", "Item07", "", "", "", "", ""}));
    EXPECT_TRUE(Visible("inv_back_btn"));
    // Two items lie in the bag, whose ContainerSize is 4.
    EXPECT_EQ(Slot(0).quantityWidget->GetText(), "2/4") << "a complete container counts its contents";
    EXPECT_EQ(Slot(0).quantityWidget->text.colour, 0xFFFFFF00u);

    ASSERT_TRUE(inventory.AddItem("Key", true, 1));
    EXPECT_EQ(inventory.FindEntry("Key")->container, bag) << "added into the open container";

    Click("inv_back_btn");
    EXPECT_EQ(inventory.GetOpenContainer(), nullptr);
    EXPECT_EQ(inventory.GetScrollPos(), 0);
    EXPECT_FALSE(Visible("inv_back_btn"));
    // Seven loose items and the bag make exactly eight entries, so nothing scrolls. Item02, Item07
    // and the new Key stay hidden inside the bag.
    EXPECT_EQ(Shown(), (Strings{"Item01", "Item03", "Item04", "Item05", "Item06", "Item08", "Item09", "Bag"}));

    inventory.ShowEntry("Item07");
    EXPECT_EQ(inventory.GetOpenContainer(), bag) << "showing an item opens its container";
}

TEST_F(Bar, CountTextsAndCursorsTellSetsFromStacks)
{
    ASSERT_TRUE(inventory.AddItem("Shard", true, 2));
    // The count of 150 is within the coin's maximum of 200. Only the displayed text is capped at
    // 99.
    ASSERT_TRUE(inventory.AddItem("Coin", true, 150));
    EXPECT_EQ(Slot(0).quantityWidget->GetText(), "2/3");
    EXPECT_EQ(Slot(0).mainWidget->GetCursorName(), "ITEM_CURSOR_INV_NO");
    EXPECT_FALSE(Slot(0).interactWidget->IsVisible()) << "an incomplete set offers nothing";
    EXPECT_EQ(Slot(1).quantityWidget->GetText(), "99") << "a stack shows its count, capped";
    EXPECT_EQ(Slot(1).mainWidget->GetCursorName(), "ITEM_CURSOR_INV_OK");

    // The third shard joins the existing entry, so the same slot goes from 2/3 to 3/3 and the item
    // becomes usable.
    ASSERT_TRUE(inventory.AddItem("Shard", true, 1));
    EXPECT_EQ(Slot(0).quantityWidget->GetText(), "3/3");
    EXPECT_EQ(Slot(0).mainWidget->GetCursorName(), "ITEM_CURSOR_INV_OK");
    EXPECT_TRUE(Slot(0).interactWidget->IsVisible()) << "it has an interactive-item record";

    inventory.FindEntry("Coin")->count = 1;
    inventory.FindEntry("Coin")->onCursor = true;
    // The two lines above write to the entry directly, which does not refresh the bar, so the
    // slots are updated by hand. One unit less the one on the cursor leaves nothing to show.
    inventory.UpdateSlots(false, true);
    EXPECT_EQ(Shown()[1], "") << "the only unit is on the cursor";
}

TEST_F(Bar, WithTheBarSwitchedOffNothingShowsUntilTheNextTickAfterItComesBack)
{
    AddItems(10);
    inventory.SetBarShown(false);
    inventory.Tick(0.016f);
    EXPECT_EQ(Shown(), Strings(8, ""));
    EXPECT_FALSE(Visible("inv_left_arrow"));
    // Switching the bar on only marks it dirty, and the tick does the rebuild. The scroll position
    // of 2 survives, which is why the last slot shows Item10 again.
    inventory.SetBarShown(true);
    EXPECT_TRUE(inventory.IsDirty());
    inventory.Tick(0.016f);
    EXPECT_EQ(Shown()[7], "Item10");
    EXPECT_TRUE(Visible("inv_left_arrow"));
}

TEST_F(Bar, ClicksWhileAnItemIsCarriedAreDropped)
{
    AddItems(10);
    // The link is global, so it is set back to null right after the click. With no link set, the
    // next click scrolls from 2 to 1.
    hom::InventoryBusyLinks::Get().carrying = [] { return true; };
    Click("inv_left_arrow");
    hom::InventoryBusyLinks::Get().carrying = nullptr;
    EXPECT_EQ(inventory.GetScrollPos(), 2);
    Click("inv_left_arrow");
    EXPECT_EQ(inventory.GetScrollPos(), 1);
}

// One tab that toggles between the tools and the default group, as a
// game's inventory adds it.
class TabbedInventory : public hom::HOMInventory {
public:
    TabbedInventory() : HOMInventory(false, nullptr) {}
    void BindBarButtons(ui::UIWidget* panel) override
    {
        // The base class binds the arrows and the back button, so an override has to call it
        // before adding its own tabs.
        HOMInventory::BindBarButtons(panel);
        // Each tab holds its widget, its own group and the alternative that a click selects when
        // its own group is already current.
        groupTabs_.push_back({panel->FindChild("btn_tools"), "tools", "everything"});
    }
    std::string GetDefaultGroup() override { return "everything"; }
    void OnGroupChanged() override { ++groupChanges; }
    int groupChanges = 0;
};

TEST_F(InventoryTest, ATabTogglesBetweenItsGroupAndItsAlternative)
{
    auto panel = MakeBarPanel(8);
    // The tab has to be in the panel before CreateSlots, because BindBarButtons looks it up by
    // name.
    panel->AddChild(new ui::UIWidget(nullptr, "btn_tools"));
    TabbedInventory tabbed;
    tabbed.CreateSlots(panel.get(), 0);
    EXPECT_EQ(tabbed.GetGroupName(), "everything");
    ASSERT_TRUE(tabbed.AddItem("Saw", true, 1));
    EXPECT_EQ(tabbed.GetGroupName(), "tools") << "a new item brings the first tab that shows it";
    ASSERT_TRUE(tabbed.AddItem("Key", true, 1));
    EXPECT_EQ(tabbed.GetGroupName(), "tools") << "no group shows the key: the group stays";
    // The list holds just the saw. The key is in the inventory but the current group filters it
    // out.
    EXPECT_EQ(tabbed.GetScrollList().size(), 1u);

    ui::UIWidget* tab = panel->FindChild("btn_tools");
    tab->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(tabbed.GetGroupName(), "everything") << "the tab's own group is current: its alternative";
    tab->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(tabbed.GetGroupName(), "tools");
    EXPECT_EQ(tabbed.groupChanges, 4);
}

TEST_F(Bar, AGroupFilterShowsOnlyItsItemsAndShowEntrySwitchesBack)
{
    AddItems(2);
    ASSERT_TRUE(inventory.AddItem("Saw", true, 1));
    inventory.SetGroup("tools", true, true);
    EXPECT_EQ(Shown(), (Strings{"Saw", "", "", "", "", "", "", ""}));
    // Item01 is not in "tools", so showing it has to leave that group. The base inventory's
    // default group has an empty name, unlike TabbedInventory's "everything".
    inventory.ShowEntry("Item01");
    EXPECT_EQ(inventory.GetGroupName(), "") << "the default group accepts it";
    EXPECT_EQ(Shown()[0], "Item01");
}

} // namespace
} // namespace invtest

namespace invtest {
namespace {

// The bar the game builds on the demo's panel, loaded as the program loads it.
TEST_F(InventoryTest, TheDemoPanelHoldsAWholeBar)
{
    testkit::MemoryScriptSource files;
    files.Put("ui/game_screen.ui", testkit::ReadDemoFile("ui/game_screen.ui"));
    ui::UIManager& manager = ui::UIManager::Get();
    // The manager keeps the loaded panel, so the test ends with RemovePanel and does not delete
    // the pointer.
    ui::UIWidget* panel = manager.LoadPanel("ui/game_screen.ui");
    ASSERT_NE(panel, nullptr);
    inventory.CreateSlots(panel, 0);
    ASSERT_EQ(inventory.GetSlotCount(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        const hom::InventorySlot& slot = Slot(i);
        EXPECT_TRUE(slot.mainWidget && slot.quantityWidget && slot.iconWidget && slot.interactWidget) << i;
        EXPECT_NE(slot.fxWidgets[0], nullptr) << "a clip effect, " << i;
    }
    ASSERT_TRUE(inventory.AddItem("Shard", true, 2));
    EXPECT_EQ(Slot(0).quantityWidget->GetText(), "2/3");
    // One entry fits without scrolling and no container is open, so all three buttons must be
    // hidden whatever the panel file says.
    for (const char* name : {"inv_left_arrow", "inv_right_arrow", "inv_back_btn"})
        EXPECT_FALSE(panel->FindChild(name)->IsVisible()) << name;
    // The inventory is a fixture member and outlives this panel, so it is emptied while the slot
    // widgets still exist.
    inventory.Clear(true);
    manager.RemovePanel(panel, true);
}

} // namespace
} // namespace invtest
