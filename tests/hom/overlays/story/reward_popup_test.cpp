// The reward popup with the program's layout, item transitions and
// inventory: two rewards asked for in one frame show one after the other
// with the popup up all along; Escape confirms as the OK button does; the
// item confirmed while it flies lands although the next reward holds the
// popup up; leaving the game state puts the queued rewards into the
// inventory and ends a flight at once; a queued reward whose room has been
// released still reaches the inventory with its count.
#include <gtest/gtest.h>

#include <string>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/services/hom_state_overlays.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace {

using hom::HOMRewardPopup;

class RewardPopupTest : public clicks::ClicksTest {
protected:
    void SetUp() override
    {
        ClicksTest::SetUp();
        files.Put(HOMRewardPopup::kLayout, testkit::ReadDemoFile(HOMRewardPopup::kLayout));
        ShowBar();
        held = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
        ASSERT_NE(held, nullptr);
    }
    void TearDown() override
    {
        popup.Flush();
        Flights().CompleteAll(nullptr, nullptr);
        HOMPopupManager::Get().CloseAll(false);
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        ui::UIManager::Get().ClearAll();
        HOMPopupManager::Get().Tick(0.0f);
        hom::HOMRoomCache::Get().Shutdown();
        ClicksTest::TearDown();
    }
    static hom::HOMItemTransitionManager& Flights() { return hom::HOMItemTransitionManager::Get(); }
    // One frame of the engine's popups and the flights.
    static void Frame(float dt = 0.05f)
    {
        gameflow::UIPopupManager::Get().Tick();
        Flights().Tick(dt);
    }
    // Frames until nothing flies; false after a minute of them.
    static bool LandAll()
    {
        for (int i = 0; i < 1200 && Flights().IsBusy(); ++i)
            Frame();
        return !Flights().IsBusy();
    }
    static bool Shown() { return popup.GetRoot() && popup.GetRoot()->IsVisible(); }
    static bool HideAsked()
    {
        return gameflow::UIPopupManager::Get().hideRequests.Find(HOMRewardPopup::kPopupName) != nullptr;
    }
    static std::string Text(const char* widget) { return popup.GetRoot()->FindChild(widget)->GetText(); }
    static void ClickOK() { popup.GetRoot()->FindChild("PromptOK")->FireEvent(ui::kEventLmbRelease); }
    int32_t Held(const std::string& name) { return Inventory().GetCount(name, false); }

    testkit::MemoryScriptSource files;
    // A room of the game state, held by the room cache.
    hom::HOMRoom* held = nullptr;
    static inline HOMRewardPopup& popup = HOMRewardPopup::Get();
};

TEST_F(RewardPopupTest, TwoRewardsInOneFrameShowInTurnWithoutThePopupHiding)
{
    ASSERT_TRUE(popup.Request("key", "", 1, held, nullptr));
    ASSERT_TRUE(popup.Request("shard", "Found in the well", 2, held, nullptr));
    Frame();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup.QueuedCount(), 1u) << "the second waits";
    EXPECT_EQ(Text("PromptText"), "KEY_DESC");
    EXPECT_EQ(Text("Prompt2"), "REWARD_RECEIVED") << "the layout's own line without a message";

    ClickOK();
    EXPECT_FALSE(HideAsked()) << "the next reward follows in the same popup";
    Frame();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup.QueuedCount(), 0u);
    EXPECT_EQ(Text("PromptText"), "shard");
    EXPECT_EQ(Text("Prompt2"), "Found in the well");

    ClickOK();
    EXPECT_TRUE(HideAsked());
    EXPECT_FALSE(popup.IsShowing());
    ASSERT_TRUE(LandAll());
    EXPECT_EQ(Held("key"), 1);
    EXPECT_EQ(Held("shard"), 2);
}

// Escape closes the engine's top popup: for the reward popup that is the
// player's confirmation, or the queue would wait behind a hidden popup.
TEST_F(RewardPopupTest, EscapeConfirmsLikeTheOKButton)
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    ASSERT_TRUE(popup.Request("key", "", 1, held, nullptr));
    ASSERT_TRUE(popup.Request("shard", "", 1, held, nullptr));
    Frame();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(popups.CloseTopPopup(false, nullptr, true));
    EXPECT_EQ(Text("PromptText"), "shard");
    EXPECT_FALSE(HideAsked());
    Frame();
    EXPECT_TRUE(popups.CloseTopPopup(false, nullptr, true));
    EXPECT_FALSE(popup.IsShowing());
    for (int i = 0; i < 200 && Shown(); ++i)
        Frame();
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(popup.Request("lamp", "", 1, held, nullptr));
    EXPECT_TRUE(popup.IsShowing()) << "a later reward shows at once";
}

TEST_F(RewardPopupTest, AnItemConfirmedInFlightLandsWhileTheNextRewardShows)
{
    hom::HOMItemTransition* flight = nullptr;
    ASSERT_TRUE(popup.Request("key", "", 1, held, &flight));
    ASSERT_NE(flight, nullptr);
    ASSERT_TRUE(popup.Request("shard", "", 1, held, nullptr));
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(Flights().Contains(flight)) << "the flight waits for the player while the popup is up";

    ClickOK();
    EXPECT_TRUE(Flights().Contains(flight));
    for (int i = 0; i < 1200 && Flights().Contains(flight); ++i)
        Frame();
    EXPECT_FALSE(Flights().Contains(flight)) << "it flies on under the next reward";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text("PromptText"), "shard");
    const hom::InventoryEntry* key = Inventory().FindEntry("key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ShownCount(), 1) << "landed in its slot";
}

TEST_F(RewardPopupTest, LeavingTheGameStatePutsQueuedRewardsIntoTheInventory)
{
    hom::HOMItemTransition* flight = nullptr;
    ASSERT_TRUE(popup.Request("key", "", 1, held, &flight));
    ASSERT_TRUE(popup.Request("shard", "", 3, held, nullptr));
    ASSERT_TRUE(popup.Request("oil", "", 0, held, nullptr));
    Frame();
    ASSERT_NE(flight, nullptr);

    hom::HOMStateOverlays state;
    state.CloseRewardPopup();
    EXPECT_TRUE(flight->done) << "the shown reward's flight ends at once";
    const hom::InventoryEntry* key = Inventory().FindEntry("key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ShownCount(), 1);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.QueuedCount(), 0u);
    EXPECT_TRUE(HideAsked());
    EXPECT_EQ(Held("key"), 1);
    EXPECT_EQ(Held("shard"), 3);
    EXPECT_EQ(Held("oil"), 0) << "a reward of nothing adds nothing";
}

TEST_F(RewardPopupTest, AQueuedRewardOfAReleasedRoomStillReachesTheInventory)
{
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    hom::HOMRoom* gone = cache.AcquireRoom(nullptr, false);
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(popup.Request("key", "", 1, held, nullptr));
    ASSERT_TRUE(popup.Request("shard", "", 3, gone, nullptr));
    ASSERT_TRUE(popup.Request("lamp", "", 1, held, nullptr));
    cache.ReleaseRoom(gone);
    ASSERT_FALSE(cache.IsStacked(gone));

    ClickOK();
    EXPECT_EQ(Held("shard"), 3) << "put straight into the inventory, with its count";
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(Text("PromptText"), "lamp") << "the next reward of a held room shows";
    ClickOK();
    ASSERT_TRUE(LandAll());
    EXPECT_EQ(Held("key"), 1);
    EXPECT_EQ(Held("shard"), 3);
    EXPECT_EQ(Held("lamp"), 1);
}

} // namespace
