// The item on the cursor as the scene and the inventory actions see it
// through the links the policy installs: the drag item's record, and the
// CLEAR_MOUSE action putting it back into the inventory.
#include "engine/ui/sprites/sprite_set.h"
#include "hom/actions/kinds/inventory_action_links.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

using CarriedItemTest = WiredTest;

TEST_F(CarriedItemTest, TheSceneAndTheActionsSeeTheDragItemsCarriedRecord)
{
    Enter("Study");
    const hom::ItemInfo* key = hom::ItemData::Get().Find("Key");
    ASSERT_NE(key, nullptr);
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    ASSERT_TRUE(inventory.AddItem("Key", false, 1));

    hom::SceneLinks& scene = hom::SceneLinks::Current();
    hom::InventoryActionLinks& actions = hom::InventoryActionLinks::Current();
    EXPECT_FALSE(scene.DragItemCarries());
    EXPECT_EQ(actions.CarriedRecord(), nullptr);

    hom::HOMDragItem::Get().Start(key);
    EXPECT_TRUE(scene.DragItemCarries());
    EXPECT_EQ(actions.CarriedRecord(), key);

    // CLEAR_MOUSE with a positive number puts the item back first.
    state->currentRoom->RunNamedActions("clear_cursor", nullptr);
    EXPECT_FALSE(scene.DragItemCarries());
    EXPECT_EQ(actions.CarriedRecord(), nullptr);
    EXPECT_EQ(inventory.GetCount("Key", false), 1) << "back in the inventory";
    EXPECT_FALSE(log.Contains("nothing to clear")) << log.All();
}

TEST_F(CarriedItemTest, NumberedIconsFollowTheCountHeld)
{
    Enter("Study");
    const hom::ItemInfo* coin = hom::ItemData::Get().Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(policy.GetIndexedIconName("Coin", -1), "icon_Coin_lg_1") << "none held counts as one";
    ASSERT_TRUE(hom::HOMInventory::Current().AddItem("Coin", false, 3));
    EXPECT_EQ(policy.GetIndexedIconName("Coin", -1), "icon_Coin_lg_3");
    EXPECT_EQ(policy.GetIndexedSmallIconName("Coin", -1), "icon_Coin_sm_3");
    EXPECT_EQ(policy.GetIconForInfo(coin), "icon_Coin_lg_3");
    EXPECT_EQ(policy.GetSmallIconForInfo(coin), "icon_Coin_sm_3");
    EXPECT_EQ(policy.GetIndexedIconName("Coin", 2), "icon_Coin_lg_2") << "a count given is used as it is";

    // The carried icon is the numbered picture.
    ui::SpriteRegistry& previous = ui::SpriteRegistry::Current();
    ui::SpriteSet icons;
    icons.loadOnDemand = true; // the pictures themselves are not needed
    ui::SpriteRegistry::Install(&icons);
    for (const char* name : {"icon_Coin_lg", "icon_Coin_lg_3"})
        ASSERT_NE(icons.AddInstance(name, "ui/icons.png", 1, 0, false, false, 0, 0, false, 0, false), nullptr);
    hom::HOMDragItem& drag = hom::HOMDragItem::Get();
    drag.Start(coin);
    EXPECT_EQ(drag.sprite.name, "icon_Coin_lg_3");
    drag.sprite.Release();
    ui::SpriteRegistry::Install(&previous);
}

} // namespace
} // namespace wirekit
