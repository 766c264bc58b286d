// What rooms, the scene and the save store hear from each other through the
// services the policy installs: the inventory runs with the room and gets
// its temporary use back when the room is left, the room cache's channels
// and active rooms and the inventory's adds and uses reach the scene's
// listeners, and the keywords know the save level and which rooms are active.
#include <SDL2/SDL.h>

#include <filesystem>

#include "hom/drag/hom_drag_session.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/prerequisite_watcher.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

using RoomsAndLinksTest = WiredTest;

// Three coins less one temporary use leave 2, and dropping the room brings the count back to 3. A
// normal use would stay spent.
TEST_F(RoomsAndLinksTest, TheInventoryRunsWithTheRoomAndGetsItsTemporaryUseBack)
{
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr) << log.All();
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    ASSERT_TRUE(inventory.AddItem("Coin", false, 3));
    inventory.UseItemTemporarily("Coin", false);
    ASSERT_EQ(inventory.GetCount("Coin", false), 2);
    // Adding and using leave the inventory marked as changed, and the next tick clears the mark
    // without touching the count.
    ASSERT_TRUE(inventory.IsDirty());
    state->Tick(0.1f);
    EXPECT_FALSE(inventory.IsDirty()) << "the room's tick lays out the bar";
    EXPECT_EQ(inventory.GetCount("Coin", false), 2);

    state->DropRoom();
    EXPECT_EQ(inventory.GetCount("Coin", false), 3) << "leaving the room gives the use back";
}

TEST_F(RoomsAndLinksTest, ARoomThatCannotBeEnteredKeepsThePlayerWhereTheyStood)
{
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr) << log.All();
    // The log is emptied after the first entry, so what is found below comes from the failed swap.
    log.Clear();
    EXPECT_FALSE(state->SwapRoom("NoSuchRoom"));
    ASSERT_NE(state->currentRoom, nullptr) << "the player is not left standing nowhere";
    EXPECT_EQ(state->currentRoom->name, "Study");
    EXPECT_NE(log.All().find("Could not enter room 'NoSuchRoom', staying in 'Study'"), std::string::npos) << log.All();
    state->DropRoom();
}

// The channel passes back the pointer given at subscription, here the test's own counter; the
// other two arguments aren't needed.
void CountLoaded(hom::HOMRoom*, void* count, void*) { ++*static_cast<int*>(count); }

TEST_F(RoomsAndLinksTest, TheRoomCachesChannelsReachTheScenesListeners)
{
    int loaded = 0;
    num::NotifyEvent<hom::HOMRoom>* channel = hom::SceneLinks::Current().RoomLoadedEvent();
    ASSERT_NE(channel, nullptr);
    // The counter's address serves twice, as the key that Unsubscribe looks for and as the data
    // handed to the callback.
    channel->Subscribe(&loaded, &CountLoaded, &loaded);
    Enter("Study");
    // The counter is a local variable, so the subscription has to end before the test returns, or
    // a later load would write to a dead address.
    channel->Unsubscribe(&loaded);
    EXPECT_EQ(loaded, 1);

    // The drag sessions subscribed when the data was loaded.
    hom::HOMDragSessionSet& drags = hom::HOMDragSessionSet::Get();
    // The session is remembered by number, not by pointer, so it can still be looked up after the
    // room's release has ended it.
    const int32_t session = drags.BeginRoomSession(state->currentRoom, 0);
    ASSERT_NE(drags.FindSession(session), nullptr);
    state->DropRoom();
    EXPECT_EQ(drags.FindSession(session), nullptr) << "a released room ends its sessions";
}

TEST_F(RoomsAndLinksTest, ARoomIsActiveOnTopOfTheCacheOrSetAside)
{
    Enter("Study");
    hom::HOMRoom* study = state->currentRoom;
    ASSERT_NE(study, nullptr);
    hom::SceneLinks& links = hom::SceneLinks::Current();
    EXPECT_TRUE(links.IsRoomActive(study, false));

    hom::GameStateRooms& rooms = hom::GameStateRooms::Current();
    hom::HOMRoom* closeUp = rooms.Acquire("Bare", state.get());
    ASSERT_NE(closeUp, nullptr);
    // The child room is linked by hand. From here study counts as active only when the second
    // argument is true and the child passes its input on.
    study->childRoom = closeUp;
    EXPECT_TRUE(links.IsRoomActive(closeUp, false));
    EXPECT_FALSE(links.IsRoomActive(study, true)) << "its child room keeps the input";
    closeUp->passesInputToParent = true;
    EXPECT_TRUE(links.IsRoomActive(study, true));
    EXPECT_FALSE(links.IsRoomActive(study, false));
    // The link is cleared before the release, so study never points at a room that has been given
    // back.
    study->childRoom = nullptr;
    rooms.Release(closeUp, state.get());

    // This room is acquired without a state and isn't study's child, so it must count as active
    // for being set aside alone.
    hom::HOMRoom* aside = hom::HOMRoomCache::Get().AcquireRoom(nullptr, true);
    ASSERT_NE(aside, nullptr);
    EXPECT_TRUE(links.IsRoomActive(aside, false));
    hom::HOMRoomCache::Get().ReleaseRoom(aside);
}

TEST_F(RoomsAndLinksTest, TheInventorysAddsAndUsesMarkTheWatcher)
{
    Enter("");
    hom::PrerequisiteWatcher& watcher = hom::PrerequisiteWatcher::Get();
    ASSERT_EQ(watcher.AttachedState(), state.get());
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    ASSERT_TRUE(inventory.AddItem("Coin", false, 2));
    EXPECT_NE(watcher.Dirty() & hom::PrerequisiteWatcher::kInventory, 0u);
    // The update clears the marks left by the add. Without it the last check would pass even if
    // the use marked nothing.
    watcher.Update();
    ASSERT_EQ(watcher.Dirty(), 0u);
    inventory.UseItem("Coin", false, true);
    ASSERT_EQ(inventory.GetCount("Coin", false), 1);
    EXPECT_NE(watcher.Dirty() & hom::PrerequisiteWatcher::kInventory, 0u);
}

// The developer's save-level key, as the game state takes it.
void SetSaveLevel(hom::HOMGameState& state, int32_t level)
{
    // The modifiers are saved and put back, so the key combination doesn't leak into the rest of
    // the test.
    const SDL_Keymod mods = SDL_GetModState();
    SDL_SetModState(SDL_Keymod(KMOD_CTRL | KMOD_ALT));
    // The keys start at level 0 on '1', so level 5 is sent as '6' and level 1 as '2'.
    state.HandleSaveLevelKey('1' + level);
    SDL_SetModState(mods);
}

TEST_F(RoomsAndLinksTest, AtSaveLevelFiveAKeywordChangeWritesTheStore)
{
    Enter("");
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "save.dat";
    store->SetKeywords("seen_once", false, nullptr, true);
    ASSERT_FALSE(std::filesystem::exists(file)) << "the start-up level keeps keyword changes in memory";
    SetSaveLevel(*state, 5);
    store->SetKeywords("seen_twice", false, nullptr, true);
    // The level goes back down before the tick, so the file that appears must come from the change
    // made at level 5. The save is already due by then and the lower level doesn't cancel it.
    SetSaveLevel(*state, 1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the frame's changes are saved together";
    state->Tick(0.02f);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(RoomsAndLinksTest, ARoomBoundKeywordHoldsWhileItsRoomIsActive)
{
    Enter("Study");
    hom::HOMRoom* study = state->currentRoom;
    ASSERT_NE(study, nullptr);
    // The keyword is bound to study by the room argument, so its level follows that room and not
    // whichever one is on top.
    store->SetKeywords("glow", HOMGameRMS::KEYWORD_TEMPORARY | HOMGameRMS::KEYWORD_ROOM_BOUND, study);
    EXPECT_EQ(store->GetKeywordLevel("glow"), 1);

    hom::GameStateRooms& rooms = hom::GameStateRooms::Current();
    hom::HOMRoom* above = rooms.Acquire("Bare", state.get());
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(store->GetKeywordLevel("glow"), 1) << "a room above it, entered under the same state";
    rooms.Release(above, state.get());

    // Unlike the room acquired above it, the swap replaces study as the current room, so the
    // keyword drops from 1 to 0.
    state->SwapRoom("RoomA");
    EXPECT_EQ(store->GetKeywordLevel("glow"), 0);
}

} // namespace
} // namespace wirekit
