// The "inventory" tutorial condition against the player's inventory, and
// its wait and the "roomitem" condition's while an item flies unless the
// step pauses the game; a message whose white-listed room items are taken
// already is passed before it fires.
#include <gtest/gtest.h>

#include <string>

#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/tutorial/hom_tutorial_conditions.h"
#include "hom/tutorial/hom_tutorial_messages.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/hom/tutorial/tutorial_kit.h"

namespace homtut {
namespace {

// Checks when the "inventory" and "roomitem" conditions hold while an item transition runs, and
// when a message step is done without firing. The steps are built straight from local records with
// no tutorial behind them, so the record's PauseGame flag or white list is what decides. Items in
// flight belong to the fixture's own room, whereas the conditions look at the active room of the
// cache, and both the transition manager and the cache are shared and must be emptied after use.
class TutorialInventoryTest : public clicks::ClicksTest {
protected:
    void TearDown() override
    {
        // Ends the flights a test left running before the base fixture takes down the room and
        // items they work on.
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        ClicksTest::TearDown();
    }
    static bool Holds(const std::string& data, tutorial::TutorialEvent* step)
    {
        return tutorial::TutorialConditionTester::Get().Test("inventory", data, step, false);
    }
};

TEST_F(TutorialInventoryTest, TheInventoryConditionWaitsWhileAnItemFliesUnlessTheStepPausesTheGame)
{
    hom::RegisterTutorialKinds();
    tutorial::TutorialInfo plain;
    tutorial::TutorialInfo pausing;
    pausing.PauseGame = true;
    // The steps take pointers to the records, which are declared first and so outlive them.
    tutorial::TutorialEvent plainStep(nullptr, &plain);
    tutorial::TutorialEvent pausingStep(nullptr, &pausing);

    EXPECT_FALSE(Holds("key", &plainStep));
    Give("key");
    EXPECT_TRUE(Holds("key", &plainStep));
    // Names are matched without regard to case, and no step at all is accepted; further down a
    // null step waits for a flight just as a step that does not pause does.
    EXPECT_TRUE(Holds("KEY", nullptr));
    EXPECT_FALSE(Holds("gem", &plainStep));

    // The flying gem is not the item asked about: the key stays in the bag, yet its condition
    // turns false, because any running flight holds the answer back.
    hom::HOMItem* gem = Add("gem", 100, 100);
    ASSERT_NE(hom::HOMItemTransitionManager::Get().StartForItem("default", gem, &room, nullptr), nullptr);
    ASSERT_TRUE(hom::HOMItemTransitionManager::Get().IsBusy());
    EXPECT_FALSE(Holds("key", &plainStep)) << "an item flies";
    EXPECT_FALSE(Holds("key", nullptr));
    EXPECT_TRUE(Holds("key", &pausingStep)) << "the step pauses the game";
}

TEST_F(TutorialInventoryTest, ARoomItemTakenWhileAnItemFliesCountsOnlyWhenTheStepPausesTheGame)
{
    hom::RegisterTutorialKinds();
    tutorial::TutorialInfo plain;
    tutorial::TutorialInfo pausing;
    pausing.PauseGame = true;
    tutorial::TutorialEvent plainStep(nullptr, &plain);
    tutorial::TutorialEvent pausingStep(nullptr, &pausing);
    // The fixture's Holds asks about "inventory" only, so this one puts the same question to
    // "roomitem".
    const auto roomItemGone = [](const std::string& data, tutorial::TutorialEvent* step) {
        return tutorial::TutorialConditionTester::Get().Test("roomitem", data, step, false);
    };

    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    hom::HOMRoom* hall = cache.AcquireRoom(nullptr, false);
    hall->name = "Hall";
    auto* lamp = new Item(hall);
    lamp->name = "lamp";
    lamp->pos = {0.4f, 0.4f};
    lamp->size = {0.1f, 0.1f};
    hall->AddItem(lamp);
    lamp->SetVisible(false); // taken
    EXPECT_TRUE(roomItemGone("lamp", &plainStep));

    // The gem flies in the fixture's room and not in the hall, so a flight holds back the lamp's
    // condition even from another room.
    hom::HOMItem* gem = Add("gem", 300, 100);
    ASSERT_NE(hom::HOMItemTransitionManager::Get().StartForItem("default", gem, &room, nullptr), nullptr);
    EXPECT_FALSE(roomItemGone("lamp", &plainStep)) << "an item flies";
    EXPECT_FALSE(roomItemGone("lamp", nullptr));
    EXPECT_TRUE(roomItemGone("lamp", &pausingStep)) << "the step pauses the game";

    // Ends the flight at once without ticking; the plain step, refused a moment ago, must then see
    // the lamp as gone.
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    EXPECT_TRUE(roomItemGone("lamp", &plainStep)) << "landed";
    cache.Shutdown();
}

// The click a message's white list waits for was made when every name is a
// room item gone for good: killed, or hidden with the bag holding it. A
// hidden item the bag lacks may come back; a name of no room item may be a
// widget or a slot still there to click.
TEST_F(TutorialInventoryTest, AMessageWhoseWhiteListedItemsAreTakenIsPassedBeforeItFires)
{
    hom::RegisterTutorialKinds();
    struct Case {
        const char* what;
        const char* whiteList;
        bool lampKilled, lampHidden, lampInBag;
        bool passed;
    };
    // Hidden and in the bag have to come together, as the two rows with only one of them are not
    // passed. In "lamp;door" the killed lamp is not enough while the door still shows, and an
    // empty list is not passed even though the lamp is killed, so having no names left to wait for
    // does not count as taken.
    const Case cases[] = {
        {"killed", "lamp", true, false, false, true},
        {"hidden, in the bag", "lamp", false, true, true, true},
        {"hidden, not in the bag", "lamp", false, true, false, false},
        {"shown, in the bag", "lamp", false, false, true, false},
        {"another listed item still shown", "lamp;door", true, false, false, false},
        {"a name of no room item", "inv_slot1", false, false, false, false},
        {"no white list", "", true, false, false, false},
    };
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new room for each row, with the bag emptied and the cache shut down at the end, keeps
        // one row's killed lamp or bag contents out of the next.
        hom::HOMRoom* hall = cache.AcquireRoom(nullptr, false);
        for (const char* name : {"lamp", "door"}) {
            auto* item = new Item(hall);
            item->name = name;
            item->size = {0.1f, 0.1f};
            hall->AddItem(item);
        }
        hom::HOMItem* lamp = hall->FindItem("lamp", false, nullptr);
        lamp->Killed = c.lampKilled;
        // Set apart from Killed, so a row can have a killed lamp that is still marked visible, as
        // the first one does.
        lamp->SetVisible(!c.lampHidden);
        if (c.lampInBag)
            Give("lamp");
        tutorial::TutorialInfo record;
        record.Name = "take_the_lamp";
        record.whiteList = tutorial::ParseNameList(c.whiteList);
        // No room here has that name, so the condition stays false and the step can be done only
        // by being passed; that is why HasFired is expected false in every row.
        record.conditions = tutorial::ParseConditionList("room[nowhere]"); // never fires here
        hom::HOMTutorialMessage step(nullptr, &record);
        step.Begin();
        // One update after Begin is enough: a step that is to be passed must be done by now, and
        // the others must still be waiting.
        step.Update(0.1f);
        EXPECT_EQ(step.IsDone(), c.passed);
        EXPECT_FALSE(step.HasFired());
        if (c.lampInBag)
            Inventory().Clear(false);
        cache.Shutdown();
    }
}

} // namespace
} // namespace homtut
