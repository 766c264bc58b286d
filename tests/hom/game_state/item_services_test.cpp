// The program's answers to a room item about the game state around it: the
// interaction locks that keep it from being used, and the state's view.
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/services/hom_item_services.h"
#include "tests/hom/game_state/game_state_kit.h"

namespace {

using hom::HOMInteractionManager;

// This is a made-up address with no item behind it. The tests work only while InteractionBlocked
// answers from the locks without reading the item. A check that reads an item's field needs a real
// object here.
hom::HOMItem* AnItem() { return reinterpret_cast<hom::HOMItem*>(uintptr_t(0x2000)); }

TEST(ItemServicesTest, AnItemIsBlockedWhileItemsOrTheirUseAreLocked)
{
    hom::HOMItemServices services;
    HOMInteractionManager& manager = HOMInteractionManager::Get();
    EXPECT_FALSE(services.InteractionBlocked(AnItem()));
    // Each channel is locked on its own and released before the next, so either one is shown to
    // block by itself. The manager is shared by the whole process, and a lock left behind would
    // also spoil the check on the hint channel below.
    for (int32_t channel : {HOMInteractionManager::kLockItems, HOMInteractionManager::kLockItemUse}) {
        manager.PushLock(channel);
        EXPECT_TRUE(services.InteractionBlocked(AnItem())) << "channel " << channel;
        manager.PopLock(channel);
    }
    manager.PushLock(HOMInteractionManager::kLockHints);
    EXPECT_FALSE(services.InteractionBlocked(AnItem()));
    manager.PopLock(HOMInteractionManager::kLockHints);
}

class ItemServicesStateTest : public gstest::GameStateTest {};

TEST_F(ItemServicesStateTest, TheViewIsTheActiveStatesZoomAndOffset)
{
    hom::HOMItemServices services;
    float zoom = 0.0f;
    math::Vec2 offset;
    EXPECT_FALSE(services.GameStateView(zoom, offset)) << "no state entered";
    EnterIn("hall");
    // The three values differ from each other, so a swapped axis, or a zoom written into the
    // offset, would show.
    state->scale = 1.5f;
    state->position = math::Vec2(0.25f, 0.5f);
    ASSERT_TRUE(services.GameStateView(zoom, offset));
    EXPECT_FLOAT_EQ(zoom, 1.5f);
    EXPECT_FLOAT_EQ(offset.x, 0.25f);
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
}

} // namespace
