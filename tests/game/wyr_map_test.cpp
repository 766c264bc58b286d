// The travel map in the real program, opened by the play screen's map
// button in the hall: the map zooms out from the hall, the hall shows as
// the place the player stands, the attic (the bonus chapter, locked until
// the garden is done) and the study (whose Unlock does not hold) show
// their locked plates, and the pointer over a locked area names it. The
// back button returns to the hall; opened again, a click on the garden
// zooms into it and the garden is entered. The map locks its interaction
// channel once while it is shown. Nothing on the way logs an error or a
// warning.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/states/wyr_map_state.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The centres of areas of the map room, in screen fractions (data/map/map.lua).
constexpr float kGardenX = 900.0f / kWidth;
constexpr float kGardenY = 500.0f / kHeight;
constexpr float kStudyX = 550.0f / kWidth;
constexpr float kStudyY = 380.0f / kHeight;
constexpr float kAtticX = 1120.0f / kWidth;
constexpr float kAtticY = 200.0f / kHeight;

class WyrMapTest : public GameRunTest {
protected:
    // The map state, once it is shown, settled and its zoom has ended.
    static WyrMapState* MapShown()
    {
        if (Flow().GetCurrentStateName() != WyrMapState::kName || !Settled())
            return nullptr;
        auto* map = dynamic_cast<WyrMapState*>(Flow().GetCurrentState());
        return map && map->currentRoom && !map->IsMapBusy() ? map : nullptr;
    }

    static bool ItemShown(const char* name)
    {
        WyrMapState* map = MapShown();
        hom::HOMItem* item = map ? map->currentRoom->FindItem(name, false, nullptr) : nullptr;
        return item && item->IsVisible();
    }

    static int32_t MapLocks() { return hom::HOMInteractionManager::Get().LockCount(hom::HOMInteractionManager::kLockMap); }

    static std::string LocationText()
    {
        const ui::UIWidget* text = Widget("location_text");
        return text ? text->GetText() : std::string();
    }

    static void AddMapOpened(Player& player)
    {
        player.Add("the map button clicked", [&player] {
            ui::UIWidget* button = Widget(WyrMapState::kOpenButton);
            if (RoomName() != "hall" || !button || !button->IsVisibleInTree())
                return false;
            player.Click(button);
            return true;
        });
        player.Add("the map shown, zoomed out", [] { return MapShown() != nullptr; });
    }
};

TEST_F(WyrMapTest, TheHallsMapButtonOpensTheMapAndTheGardenIsVisitedThroughIt)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall, the study once visited", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return RoomName() == "hall" && store && store->SetKeywords("visited_study", false, nullptr, true) >= 0;
    });
    int32_t locksInPlay = -1;
    player.Add("no map lock in the hall", [&locksInPlay] {
        locksInPlay = MapLocks();
        return true;
    });
    AddMapOpened(player);

    int32_t locksOnMap = -1;
    bool hallCurrent = false, atticLocked = false, studyLocked = false, gardenOpen = false;
    player.Add("the map's areas in their states", [&] {
        locksOnMap = MapLocks();
        hallCurrent = ItemShown("map_hall_here") && !ItemShown("map_hall");
        atticLocked = ItemShown("map_attic_locked") && !ItemShown("map_attic");
        studyLocked = ItemShown("map_study_locked") && !ItemShown("map_study");
        gardenOpen = ItemShown("map_garden") && !ItemShown("map_garden_locked");
        return true;
    });
    std::string studyText, atticText;
    player.Add("the pointer over the locked study names it by its label", [&studyText] {
        MoveTo(kStudyX, kStudyY);
        studyText = LocationText();
        return studyText == "The study";
    });
    player.Add("the pointer over the locked attic says why", [&atticText] {
        MoveTo(kAtticX, kAtticY);
        atticText = LocationText();
        return atticText.find("The attic: ") == 0;
    });
    player.Add("the back button clicked", [&player] {
        player.Click(Widget("back_btn"));
        return true;
    });
    int32_t locksBack = -1;
    player.Add("back in the hall", [&locksBack] {
        locksBack = MapLocks();
        return RoomName() == "hall";
    });

    AddMapOpened(player);
    int32_t locksAgain = -1;
    player.Add("the map again", [&locksAgain] {
        locksAgain = MapLocks();
        return true;
    });
    AddClick(player, "the garden clicked", kGardenX, kGardenY);
    AddChapterCardAway(player);
    int32_t locksInGarden = -1;
    std::string saved;
    player.Add("standing in the garden", [&locksInGarden, &saved] {
        locksInGarden = MapLocks();
        saved = SavedRoom();
        return RoomName() == "garden";
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, on the map or in the garden";
    EXPECT_EQ(locksInPlay, 0);
    EXPECT_EQ(locksOnMap, 1) << "the map locks its channel while it is shown";
    EXPECT_EQ(locksBack, 0) << "and lets it go when it is left";
    EXPECT_EQ(locksAgain, 1) << "one lock for each entry";
    EXPECT_EQ(locksInGarden, 0);
    EXPECT_TRUE(hallCurrent) << "the hall shows as where the player stands";
    EXPECT_TRUE(atticLocked) << "the attic shows its locked picture";
    EXPECT_TRUE(studyLocked);
    EXPECT_TRUE(gardenOpen);
    EXPECT_EQ(saved, "garden") << "the profile stands there";
}

} // namespace
