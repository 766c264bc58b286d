// Rooms made by the policy object and loaded through the rooms service the
// game state uses: the scene's layers become items sorted by layer, the
// bounds follow the items, a localized room falls back to its base folder,
// extra frame markers are taken out of play, and the delayed action lists
// of a room survive leaving it, saving and loading the save file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/room_save_data.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using roomkit::PictureItem;

class RoomLoadTest : public roomkit::RoomTest {
protected:
    hom::HOMRoom* Acquire(const std::string& name) { return hom::HOMStateRooms::Get().Acquire(name, nullptr); }
};

TEST_F(RoomLoadTest, AFixtureRoomLoadsItsLayersSortedByLayerWithTheirBounds)
{
    hom::HOMRoom* room = Acquire("study");
    ASSERT_NE(room, nullptr) << log.All();
    EXPECT_EQ(room->GetName(), "study");
    EXPECT_EQ(room->folder, "rooms");
    EXPECT_EQ(room->width, 800);
    EXPECT_EQ(room->height, 600);
    EXPECT_EQ(ItemNames(*room), (std::vector<std::string>{"back", "desk", "lamp"}));
    EXPECT_FLOAT_EQ(room->items[2]->pos.x, 0.125f);
    EXPECT_FLOAT_EQ(room->items[2]->pos.y, 0.25f);

    EXPECT_FLOAT_EQ(room->itemMin.x, 0.05f);
    EXPECT_FLOAT_EQ(room->itemMin.y, 0.05f);
    EXPECT_FLOAT_EQ(room->itemMax.x, 1.05f);
    EXPECT_FLOAT_EQ(room->itemMax.y, 0.95f);
    // The background bounds are the rectangle of the item furthest back.
    EXPECT_FLOAT_EQ(room->backgroundMin.x, 0.05f);
    math::Vec2 min, max;
    room->GetContentBounds(min, max);
    EXPECT_FLOAT_EQ(max.x, 1.0f);

    EXPECT_EQ(log.Count("Nameless item found in room!!", util::MSG_BADDATA), 1);
    EXPECT_EQ(log.Count("Room could not load layout study from layouts/study.lua !!", util::MSG_BADDATA), 1);
    EXPECT_EQ(log.Count("Loaded room: Study", util::MSG_COMMENT), 1);
    EXPECT_TRUE(hom::HOMRoomCache::Get().IsStacked(room));
    EXPECT_EQ(hom::HOMRoomCache::Get().FindRoom("STUDY"), room);
}

TEST_F(RoomLoadTest, ARoomMissingFromTheTableIsNotLoadedAndGoesBackToThePool)
{
    EXPECT_EQ(Acquire("Nowhere"), nullptr);
    EXPECT_EQ(log.Count("Unable to load room Nowhere: infos/room.lua has no row of that name", util::MSG_ERROR), 1);
    EXPECT_EQ(hom::HOMRoomCache::Get().GetActiveRoom(nullptr), nullptr);
}

TEST_F(RoomLoadTest, ALocalizedRoomWithoutItsLanguageFileLoadsFromTheBaseFolder)
{
    hom::HOMRoom* room = Acquire("Loft");
    ASSERT_NE(room, nullptr) << log.All();
    EXPECT_EQ(log.Count("Failed to load localized room, falling back to original base path 'rooms'...",
                        util::MSG_ERROR),
              1);
    EXPECT_EQ(room->folder, "rooms");
    ASSERT_EQ(room->items.size(), 1u);
    bool isName = true;
    EXPECT_EQ(room->items[0]->GetImagePath(isName), "rooms/beam.png");
}

TEST_F(RoomLoadTest, ASceneFileWithoutFolderIsReadByItsName)
{
    hom::HOMRoom* room = Acquire("Bare");
    ASSERT_NE(room, nullptr) << log.All();
    EXPECT_EQ(room->folder, "");
    EXPECT_EQ(ItemNames(*room), std::vector<std::string>{"stone"});
    EXPECT_EQ(files.Reads("/bare.lua"), 0);
}

TEST_F(RoomLoadTest, ASecondFrameMarkerIsTakenOutOfPlayAndTheFirstNamesTheFrame)
{
    hom::HOMRoom* room = Acquire("Framed");
    ASSERT_NE(room, nullptr) << log.All();
    EXPECT_EQ(log.Count("Room has more than one frame layer!!", util::MSG_BADDATA), 1);
    // The first in the file names the frame (no frame loader answers here).
    EXPECT_EQ(log.Count("Failed to load room frame gold", util::MSG_WARNING), 1) << log.All();
    EXPECT_EQ(ItemNames(*room), std::vector<std::string>{"one"});
    ASSERT_EQ(room->killedItems.size(), 1u);
    EXPECT_EQ(room->killedItems[0]->name, "two");
}

TEST_F(RoomLoadTest, ReleasedRoomsAreClearedAndPooledForTheNextRoom)
{
    hom::HOMRoom* first = Acquire("Study");
    ASSERT_NE(first, nullptr);
    hom::HOMStateRooms::Get().Release(first, nullptr);
    EXPECT_TRUE(first->items.empty());
    EXPECT_TRUE(hom::HOMRoomCache::Get().IsPooled(first));
    hom::HOMRoom* second = Acquire("Bare");
    EXPECT_EQ(second, first);
    EXPECT_EQ(ItemNames(*second), std::vector<std::string>{"stone"});
}

// The save file in the per-profile layout the game writes.
class GameStore : public HOMGameRMS {
public:
    explicit GameStore(const std::string& path) : HOMGameRMS(path, "save.dat") {}
    bool UsesChunkedLayout() const override { return true; }
};

class RoomSaveTest : public RoomLoadTest {
protected:
    void OpenStore()
    {
        store = std::make_unique<GameStore>(folder.Path());
        store->Load();
        if (store->GetProfileCount() == 0) {
            ASSERT_TRUE(store->AddProfile("Ann", "english", ""));
        }
        store->SelectProfile(0);
    }
    void TearDown() override
    {
        hom::HOMRoomCache::Get().Shutdown();
        store.reset();
        hom::HOMRoomSaveData::Get().Reset();
    }

    testkit::TempDir folder;
    std::unique_ptr<GameStore> store;
};

TEST_F(RoomSaveTest, DelayedActionsSurviveLeavingTheRoomAndASaveAndRestore)
{
    OpenStore();
    hom::HOMRoom* room = Acquire("Study");
    ASSERT_NE(room, nullptr) << log.All();
    // A first entry queues the first-entry list and then the entry list.
    ASSERT_EQ(room->delayedActions.size(), 2u);
    EXPECT_EQ(room->delayedActions[0].listName, "first_list");
    EXPECT_EQ(room->delayedActions[1].listName, "enter_list");
    room->delayedActions.clear();
    room->RunNamedActions("later", true, "lamp", false);
    room->RunNamedActions("video_done", true, "", true);
    room->RunNamedActions("enter_list", true, "", false);
    EXPECT_EQ(room->RunNamedActions("", true, "", false), 0);
    // The requeued entry waits while the room stays current.
    room->Tick(0.1f);
    ASSERT_EQ(room->delayedActions.size(), 1u);
    EXPECT_EQ(room->delayedActions[0].listName, "video_done");
    room->RunNamedActions("later", true, "lamp", false);

    hom::HOMStateRooms::Get().Release(room, nullptr);
    ASSERT_TRUE(store->Save());
    hom::HOMRoomCache::Get().Shutdown();
    store.reset();
    hom::HOMRoomSaveData::Get().Reset();

    OpenStore();
    EXPECT_EQ(store->GetKeywordLevel("study_visits"), 1);
    room = Acquire("Study");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(store->GetKeywordLevel("study_visits"), 2);
    // Not new any more: the entry list, then what was saved, without its requeue mark.
    ASSERT_EQ(room->delayedActions.size(), 3u);
    EXPECT_EQ(room->delayedActions[0].listName, "enter_list");
    EXPECT_EQ(room->delayedActions[1].listName, "video_done");
    EXPECT_FALSE(room->delayedActions[1].requeue);
    EXPECT_EQ(room->delayedActions[2].listName, "later");
    EXPECT_EQ(room->delayedActions[2].target, "lamp");

    // Once they have run, a later entry does not find them again.
    room->Tick(0.1f);
    EXPECT_TRUE(room->delayedActions.empty());
    hom::HOMStateRooms::Get().Release(room, nullptr);
    room = Acquire("Study");
    ASSERT_EQ(room->delayedActions.size(), 1u);
}

TEST_F(RoomSaveTest, ASavedTextWithATrailingSeparatorReadsBackTwoEntries)
{
    OpenStore();
    store->GetStringData().Set("delayed_actions", "Bare", "open_box @ shake{stone}@", {});
    hom::HOMRoom* room = Acquire("Bare");
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->delayedActions.size(), 2u);
    EXPECT_EQ(room->delayedActions[0].listName, "open_box");
    EXPECT_EQ(room->delayedActions[0].target, "");
    EXPECT_EQ(room->delayedActions[1].listName, "shake");
    EXPECT_EQ(room->delayedActions[1].target, "stone");
}

} // namespace

namespace {

// The game state reaches rooms only through the service the policy object
// installs once the game's data is loaded.
TEST_F(RoomLoadTest, ThePolicyInstallsTheRoomsTheGameStateUses)
{
    policy.OnDataLoaded();
    hom::GameStateRooms& rooms = hom::GameStateRooms::Current();
    hom::HOMRoom* room = rooms.Acquire("Study", nullptr);
    ASSERT_NE(room, nullptr) << log.All();
    EXPECT_EQ(rooms.Name(room), "Study");
    EXPECT_EQ(rooms.File(room), "rooms/study.lua");
    EXPECT_EQ(rooms.LayoutName(room), "study");
    EXPECT_EQ(ItemNames(*room).size(), 3u);
    policy.Shutdown();
    EXPECT_NE(&hom::GameStateRooms::Current(), &rooms);
    EXPECT_FALSE(hom::HOMRoomCache::Get().IsStacked(room));
}

} // namespace

namespace {

TEST_F(RoomSaveTest, ItemsPlacedWhilePlayingComeBackAndStaySaved)
{
    OpenStore();
    const hom::RoomInfo* bare = hom::RoomData::Get().Find("Bare");
    hom::RoomSaveInfo* saved = hom::HOMRoomSaveData::Get().GetRoomInfo(bare, true);
    ASSERT_NE(saved, nullptr);
    auto* coin = new hom::RoomLoadItem;
    coin->name = "coin";
    coin->classID = "pic";
    coin->pos = {0.5f, 0.25f};
    coin->size = {0.1f, 0.1f};
    coin->layerID = 4;
    saved->loadItems.Add("coin", coin);
    saved->loadItemOrder.push_back(coin);

    for (int visit = 0; visit < 2; ++visit) {
        hom::HOMRoom* room = Acquire("Bare");
        ASSERT_NE(room, nullptr);
        hom::HOMItem* placed = room->FindItem("coin", false, nullptr);
        ASSERT_NE(placed, nullptr) << visit;
        EXPECT_FLOAT_EQ(placed->pos.x, 0.5f);
        EXPECT_EQ(placed->layer, 4);
        hom::HOMStateRooms::Get().Release(room, nullptr);
    }
    EXPECT_EQ(saved->loadItemOrder.size(), 1u);
}

} // namespace
