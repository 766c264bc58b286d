// The map screen state entered and left through the game flow, on a
// fixture map room the room double hands out: its screen bound once, one
// lock of the map's interaction channel per entry, the location text of a
// locked area, the back button held back by a running zoom, and the zoom's
// end entering the area's start room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/map/hom_map_state.h"
#include "hom/room_fx/hom_map_fx.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/map/map_kit.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"

namespace maptest {
namespace {

// Builds a small map world from inline table text and drives a map state through the real flow
// manager. The fixture's constructor fills the tables and the room and installs the room double
// before it adds the states, so a jump to "map" finds its screen, its table row and its room by
// name. TestState replaces the hooks that would leave the map with ones that record the call, and
// the tests read those records next to the state's own fields. The flow, the fonts and the room
// service are shared by the whole process, so the destructor takes the fixture's share out again.
constexpr const char* kScreen = R"(Panel = { Name = "map_test", Pos = { 0, 0.9 }, Size = { 1, 0.1 }, Children = {
  { Name = "back_btn", Pos = { 0, 0 }, Size = { 0.1, 0.1 } },
  { Name = "location_text", Pos = { 0.2, 0 }, Size = { 0.5, 0.1 } } } })";

// The names are those of the items the fixture puts into the room. Each description differs, so a
// location text tells which item it came from.
constexpr const char* kStateItems = R"(Items = {
  { Name = "hall", Description = "HALL_LABEL", IsVisible = 1, IsActive = 1 },
  { Name = "study", Description = "STUDY_LABEL", IsVisible = 1, IsActive = 1 },
  { Name = "study_locked", Description = "LOCKED_LABEL", IsVisible = 1, IsActive = 1 },
})";

// Hands out the fixture room for the map's room name.
class Rooms : public hom::GameStateRooms {
public:
    explicit Rooms(hom::HOMRoom* fixture) : room(fixture) {}
    // Requests answered with null are recorded too, so a test that compares the whole list also
    // notices a second or a wrong acquisition.
    hom::HOMRoom* Acquire(const std::string& name, hom::HOMGameState*) override
    {
        acquired.push_back(name);
        return name == "map_room" ? room : nullptr;
    }
    // Not owned: it points at the fixture's own room.
    hom::HOMRoom* room;
    std::vector<std::string> acquired;
};

class TestState : public hom::HOMMapState {
public:
    TestState() : HOMMapState("map", nullptr, "ui/map_test.ui") {}
    // Reports success without changing rooms, so the map state stays the current one and can still
    // be examined after a visit.
    bool GoToRoom(const std::string& room) override
    {
        visits.push_back(room);
        return true;
    }
    // Fixed answers here and for new areas keep the results independent of any unlock progress in
    // the profile.
    bool IsAreaUnlocked(const hom::MapAreaInfo*) override { return true; }
    bool IsAreaNew(const hom::MapAreaInfo*) override { return false; }
    void OnBindUI(ui::UIWidget*) override { ++binds; }
    // Starts the area straight from the clicked entry, the same call the zoom test makes by hand.
    void OnAreaClicked(const MapEntry& entry) override { StartArea(entry.area, entry.item); }

    std::vector<std::string> visits;
    int binds = 0;
};

class MapStateTest : public MapTest {
protected:
    MapStateTest()
    {
        // The path must equal the one TestState hands to its base class.
        files_.Put("ui/map_test.ui", kScreen);
        FontManager::Get().Add("fixed", font_);
        ui::UIManager::Get().defaultFont = "fixed";
        homkit::ReadRows<hom::ItemData>(kStateItems);
        // "map_room" is the one name the room double answers; with another name here the state
        // would get no room.
        homkit::ReadRows<hom::HOMMapData>(R"(Maps = { { Name = "manor", Room = "map_room" } })");
        Areas(R"({ Name = "Hall", Map = "manor", Item = "hall", StartRoom = "hall" },
                 { Name = "Study", Map = "manor", Unlock = "k_study", Item = "study", ItemLocked = "study_locked",
                   StartRoom = "study" })");
        Tasks("");
        // The items start at x 0.2, 0.4 and 0.6 and are 0.1 wide, so they do not overlap and the
        // centre of each hits that item alone.
        for (const char* name : {"hall", "study", "study_locked"}) {
            auto* item = new Plain(&room_);
            item->InitInRect(name, "", {x_ += 0.2f, 0.3f}, {0.1f, 0.1f}, 10, "");
            room_.AddItem(item);
        }
        hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        profile->SetSubgame("main");
        // Two different rooms in a row leave "garden" as the current one, so the back button test
        // can tell it from the room before, "hall".
        profile->SetCurrentRoom("hall", false);
        profile->SetCurrentRoom("garden", false);
        hom::GameStateRooms::Install(&rooms_);
        // The downcast holds because the flow hands back the very state it was given.
        state_ = static_cast<TestState*>(flow_.AddState("map", new TestState));
        // A second state to jump to, since leaving the map is what gives its lock back.
        flow_.AddState("elsewhere", new gameflow::UIState(nullptr, "", "", ""));
    }
    // The flow shuts down first, while the room that the state points at is still filled and the
    // double still installed. The default font name is put back before the font it named is
    // removed.
    ~MapStateTest() override
    {
        flow_.Shutdown();
        hom::GameStateRooms::Install(nullptr);
        room_.Clear();
        ui::UIManager::Get().defaultFont = "SmallFont";
        FontManager::Get().RemoveFont("fixed");
    }

    static int32_t Locks() { return hom::HOMInteractionManager::Get().LockCount(hom::HOMInteractionManager::kLockMap); }
    // The name must be one of the room's items, as the result of the search is used without a
    // check.
    math::Vec2 Centre(const char* name) { return room_.FindItem(name, false, nullptr)->GetCenter(true); }
    // "no widget" keeps a missing widget apart from an empty text, which is a valid result off
    // every item.
    std::string Location() { return state_->locationText ? state_->locationText->GetText() : "no widget"; }

    testkit::MemoryScriptSource files_;
    testkit::FixedFont* font_ = new testkit::FixedFont("fixed", 10, 20);
    hom::HOMRoom room_;
    float x_ = 0.0f;
    Rooms rooms_{&room_};
    gameflow::GameFlowManager& flow_ = gameflow::GameFlowManager::Get();
    TestState* state_ = nullptr;
};

TEST_F(MapStateTest, EachEntryBindsNothingNewTakesOneLockAndItsExitGivesItBack)
{
    // The interaction manager outlives a test, so the locks are compared with this starting count
    // and not with zero.
    const int32_t before = Locks();
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        flow_.JumpToState("map");
        EXPECT_EQ(state_->binds, 1) << "the screen is bound on the first entry only";
        EXPECT_EQ(Locks(), before + 1);
        EXPECT_EQ(state_->currentRoom, &room_);
        // One entry for each area row, Hall and Study, although the room holds three items.
        ASSERT_EQ(state_->entries.size(), 2u);
        flow_.JumpToState("elsewhere");
        EXPECT_EQ(Locks(), before);
    }
    EXPECT_EQ(rooms_.acquired, (std::vector<std::string>{"map_room"})) << "the map shown already is kept";

    // A map the table does not know leaves the map as it is.
    EXPECT_FALSE(state_->LoadMap("atlantis"));
    EXPECT_TRUE(log_.Contains("Warning: Could not load map atlantis !!", util::MSG_WARNING));
    EXPECT_EQ(state_->currentMap, hom::HOMMapData::Get().Find("manor"));
}

TEST_F(MapStateTest, ALockedAreaWithoutLockedTextShowsItsItemsLabel)
{
    flow_.JumpToState("map");
    ASSERT_NE(state_->locationText, nullptr);
    state_->UpdateHover(Centre("study_locked"), false);
    EXPECT_EQ(Location(), "LOCKED_LABEL");
    state_->UpdateHover(Centre("hall"), false);
    EXPECT_EQ(Location(), "HALL_LABEL");
    // A point left of and above all three items: the label of the hall must go, not linger.
    state_->UpdateHover({0.05f, 0.05f}, false);
    EXPECT_EQ(Location(), "");
    flow_.JumpToState("elsewhere");
}

TEST_F(MapStateTest, TheBackButtonWaitsForTheZoomWhoseEndEntersTheArea)
{
    flow_.JumpToState("map");
    state_->OnBack();
    EXPECT_EQ(state_->visits, (std::vector<std::string>{"garden"})) << "back to the current room";
    // The second call below expects false after the press that was held back, so the mark of this
    // first press must not survive.
    EXPECT_TRUE(state_->TakeWentBack(false));

    // Emptied so that a later visit can come only from the second press or from the zoom.
    state_->visits.clear();
    state_->StartArea(hom::HOMMapAreaData::Get().Find("Hall"), room_.FindItem("hall", false, nullptr));
    ASSERT_TRUE(state_->IsMapBusy()) << "the zoom runs";
    state_->OnBack();
    EXPECT_TRUE(state_->visits.empty()) << "the back button does nothing while zooming";
    EXPECT_FALSE(state_->TakeWentBack(false));
    // At most 100 frames of 0.02, two seconds in all, so a zoom that never ends fails the check
    // below instead of hanging the test.
    for (int frame = 0; frame < 100 && state_->IsMapBusy(); ++frame)
        state_->OnTick(0.02f, false);
    EXPECT_FALSE(state_->IsMapBusy());
    EXPECT_EQ(state_->visits, (std::vector<std::string>{"hall"})) << "the zoom's end enters the start room";
    flow_.JumpToState("elsewhere");
}

} // namespace
} // namespace maptest
