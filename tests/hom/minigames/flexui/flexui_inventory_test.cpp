// The inventory modules: a view limited to the minigame's items whatever
// is added meanwhile, a view without a list that narrows to what is added,
// a hidden-object inventory that puts in the items still to place and
// consumes the found ones, and a close that takes back only what the
// module put in.
#include <gtest/gtest.h>

#include "hom/items/ho_list_entry.h"
#include "hom/minigames/flexui/flexui_inventory_modules.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/flexui/flexui_kit.h"

namespace flexkit {
namespace {

class InventoryModuleTest : public FlexTest {
protected:
    InventoryModuleTest()
    {
        for (int i = 1; i <= 4; ++i)
            Add(new ui::UIWidget(), "minigame_invslot" + std::to_string(i), math::Vec2(0.1f * i, 0.9f),
                math::Vec2(0.05f, 0.05f));
    }
    ~InventoryModuleTest() override
    {
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
        Root().Clear(true);
    }
    static hom::HOMInventory& Root() { return hom::HOMInventory::Current(); }
    hom::HOMFlexUIInventoryModule* Module() const { return ModuleAt<hom::HOMFlexUIInventoryModule>(0); }
    // The item names the view's slots show, in slot order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        hom::HOMFlexUIInventoryObj* view = Module()->inventory.get();
        // As the frame's tick refreshes a view whose root changed.
        view->UpdateSlots(false, true);
        for (int32_t i = 0; i < view->GetSlotCount(); ++i)
            if (const hom::InventoryEntry* entry = view->GetSlot(i)->entry)
                out.push_back(entry->item->name);
        return out;
    }
    static std::vector<hom::HOListEntry> ItemEntries(const std::vector<std::string>& names)
    {
        std::vector<hom::HOListEntry> out = Entries(names);
        for (hom::HOListEntry& entry : out) {
            entry.kind = hom::HOListEntry::kItem;
            entry.source = hom::ItemData::Get().Find(entry.name);
        }
        return out;
    }
};

TEST_F(InventoryModuleTest, TheMinigamesItemsAloneAreShownWhateverIsAdded)
{
    Root().AddItem("glowing", true, 1);
    Root().AddItem("plain", true, 1);
    OpenFlex("twoitems", {"inventory"});
    hom::HOMFlexUIInventoryObj* view = Module()->inventory.get();
    ASSERT_EQ(view->GetSlotCount(), 4);
    EXPECT_EQ(Root().GetActive(), view) << "the view is the active inventory";
    EXPECT_TRUE(view->filterLocked);
    EXPECT_EQ(Shown(), std::vector<std::string>{"plain"});
    view->AddItem("tolerant", true, 1);
    view->AddItem("user", true, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"plain", "tolerant"}));
    EXPECT_TRUE(Root().HasItem("user", true, false)) << "the items stay in the root inventory";

    Flex()->Close();
    EXPECT_EQ(Root().GetActive(), &Root());
    for (const char* name : {"glowing", "plain", "tolerant", "user"})
        EXPECT_TRUE(Root().HasItem(name, true, false)) << name << ": the plain inventory consumes nothing";
}

TEST_F(InventoryModuleTest, WithoutAListTheHiddenObjectViewNarrowsToWhatItPutsIn)
{
    Root().AddItem("glowing", true, 1);
    OpenFlex("plain", {"ho_inv"});
    EXPECT_FALSE(Module()->inventory->filterLocked);
    EXPECT_EQ(Shown(), std::vector<std::string>{"glowing"}) << "no list: everything";

    std::vector<hom::HOListEntry> entries = ItemEntries({"plain", "tolerant"});
    Update(entries);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"plain", "tolerant"}));
    EXPECT_TRUE(Flex()->ListsItem("plain"));
    EXPECT_FALSE(Flex()->ListsItem("glowing"));
    math::Vec2 at;
    EXPECT_TRUE(Flex()->GetItemListPosition("plain", at));
    EXPECT_NEAR(at.x, 0.1f, 1e-6f);

    Update(entries);
    EXPECT_EQ(Root().GetCount("plain", false), 1) << "held at its most: not added again";
    entries[0].found = true;
    Update(entries);
    EXPECT_FALSE(Root().HasItem("plain", true, false)) << "found: consumed";
    EXPECT_EQ(Shown(), std::vector<std::string>{"tolerant"});
}

TEST_F(InventoryModuleTest, ClosingTakesBackOnlyWhatTheModulePutIn)
{
    Root().AddItem("tolerant", true, 1);
    OpenFlex("twoitems", {"ho_inv"});
    std::vector<hom::HOListEntry> entries = ItemEntries({"plain", "tolerant"});
    Update(entries);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"tolerant", "plain"}));
    Flex()->Close();
    EXPECT_FALSE(Root().HasItem("plain", true, false)) << "put in by the module";
    EXPECT_TRUE(Root().HasItem("tolerant", true, false)) << "the player's own";
    EXPECT_EQ(Root().GetActive(), &Root());

    // Opened again, what is found and consumed is not taken twice.
    Root().AddItem("plain", true, 1);
    hom::HOMMinigameUIStack::Get().SetCurrent(Flex(), true);
    entries[0].found = true;
    Update(entries);
    Flex()->Close();
    EXPECT_TRUE(Root().HasItem("tolerant", true, false));
}

} // namespace
} // namespace flexkit
