// The travel map in the real program, opened by the play screen's map
// button in the hall: the map zooms out from the hall, the hall shows as
// the place the player stands, the attic and the study (closed areas of
// the profile) show their locked plates, and the pointer over a locked area
// names it and shows its picture in the preview's place. The
// back button returns to the hall; opened again, a click on the garden
// zooms into it and the garden is entered. The map locks its interaction
// channel once while it is shown. Nothing on the way logs an error or a
// warning.
#include <string>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/data/wyr_map_areas.h"
#include "game/hud/wyr_map_link.h"
#include "game/popups/map_unlock_popup.h"
#include "game/states/wyr_map_preview.h"
#include "game/states/wyr_map_state.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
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

    // The map screen's preview picture, once the map is shown.
    static const WyrMapPreviewHelper* PreviewHelper()
    {
        WyrMapState* map = MapShown();
        const auto* preview = map ? dynamic_cast<const WyrMapPreview*>(map->preview.get()) : nullptr;
        return preview ? preview->Helper() : nullptr;
    }

    static int32_t MapLocks() { return hom::HOMInteractionManager::Get().LockCount(hom::HOMInteractionManager::kLockMap); }

    static std::string LocationText()
    {
        const ui::UIWidget* text = Widget("location_text");
        return text ? text->GetText() : std::string();
    }

    static void AddMapOpened(Player& player)
    {
        // The map's button shows once the map is found (the study's map
        // gives it); these walks start from the hall.
        player.Add("the map found", [] {
            GameRMS* store = GameApp::GetRMS();
            if (!store || !store->GetCurrentProfile() || !WyrGameUI::Get())
                return false;
            if (store->GetIntVar(WyrGameUI::kMapVar) < 1) {
                store->SetIntVar(WyrGameUI::kMapVar, 1);
                WyrGameUI::Get()->UpdateMapButton(true);
            }
            return true;
        });
        player.Add("the map button clicked", [&player] {
            ui::UIWidget* button = Widget(WyrMapLink::kOpenButton);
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
    player.Add("standing in the hall, the study once visited and the garden open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        if (RoomName() != "hall" || !store || store->SetKeywords("visited_study", false, nullptr, true) < 0)
            return false;
        WyrMapAreas::SetAreaState("Garden", true, false);
        return true;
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
    Shot bare, previewed;
    player.AddShotUntil("a picture of the map, no area under the pointer", bare, [](const Shot&) {
        const WyrMapPreviewHelper* preview = PreviewHelper();
        return preview && preview->FrontImage().empty() && !preview->IsFading();
    });
    std::string studyText, atticText;
    player.Add("the pointer over the locked study names it by its label", [&studyText] {
        MoveTo(kStudyX, kStudyY);
        studyText = LocationText();
        return studyText == "The study";
    });
    // The preview's place, read while the map shows it (its widget is gone
    // once the game has ended).
    bool placed = false;
    math::Vec2 previewAt, placeAt, extent;
    player.AddShotUntil("the study's preview shown by the area", previewed, [&](const Shot&) {
        const WyrMapPreviewHelper* preview = PreviewHelper();
        if (!preview || preview->FrontImage().empty() || preview->IsFading() || !preview->GetParent())
            return false;
        const ui::UIWidget* place = preview->GetParent();
        placed = true;
        previewAt = preview->GetPos();
        placeAt = place->GetPos();
        extent = place->GetSize();
        return true;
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
    // The preview covers its place at the screen's bottom right, and shows
    // there, not at the screen's corner.
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(previewAt.x, placeAt.x);
    EXPECT_FLOAT_EQ(previewAt.y, placeAt.y);
    ASSERT_EQ(previewed.width, bare.width);
    EXPECT_GT(Changed(bare, previewed, placeAt.x, placeAt.y, extent.x, extent.y), 200) << "the picture in its place";
    EXPECT_LT(Changed(bare, previewed, 0.0f, 0.0f, extent.x, extent.y), 20) << "nothing in the corner";
}

int64_t g_mapNow = 5'000'000;
int64_t MapFakeNow() { return g_mapNow; }

class WyrMapTravelTest : public WyrMapTest {
protected:
    WyrMapTravelTest() { WyrPlayClock::SetClock(&MapFakeNow); }
    ~WyrMapTravelTest() override { WyrPlayClock::SetClock(nullptr); }

    static int32_t Var(int32_t index) { return GameApp::GetRMS()->GetIntVar(index); }
    static int32_t AreaVar(const char* name)
    {
        return Var(WyrMapAreas::kFirstAreaVariable + hom::HOMMapAreaData::Get().Find(name)->index);
    }
    static bool PauseOpen()
    {
        const hom::HOMUIPopup* pause = hom::HOMPopupContainer::Get().Find("pause");
        return pause && pause->open;
    }
    static void PressEscape()
    {
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
    }
    static bool Playing(const char* room) { return RoomName() == room && Settled() && !Flow().IsChanging(); }
};

// Travel and the area records: the study, open and new, whose start room
// the player entered another way, shows visited once the map shows it; the
// closed attic stays closed; the garden, travelled to, is visited. Twenty
// seconds on the map count as play. Escape on the map opens the pause menu
// only while no popup is open. Then from the garden to the map and back,
// Escape and "Main menu", and the game continued returns to the garden.
TEST_F(WyrMapTravelTest, TravelMarksTheAreasTheMapsSecondsCountAndTheGameReturnsToTheGarden)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    int32_t totalBefore = -1, runBefore = -1;
    player.Add("in the hall: the garden and the study open and new, the study entered another way", [&] {
        HOMGameRMS* store = HOMGameRMS::Get();
        // The study's plate opens with the hall's chest, the garden's with the study.
        if (RoomName() != "hall" || !store || store->SetKeywords("visited_study", false, nullptr, true) < 0 ||
            store->SetKeywords("hall_chest_open", false, nullptr, true) < 0)
            return false;
        WyrMapAreas::SetAreaState("Garden", true, false);
        WyrMapAreas::SetAreaState("Study", true, false);
        hom::HOMRoomSaveData::Get().OnRoomEntered(hom::RoomData::Get().Find("study"));
        totalBefore = Var(WyrGameState::kPlayTimeVariable);
        runBefore = Var(WyrGameState::kRunPlayTimeVariable);
        return true;
    });
    AddMapOpened(player);
    int32_t study = -1, garden = -1, attic = -1;
    bool atticLocked = false;
    player.Add("the map shown; twenty seconds pass on it", [&] {
        study = AreaVar("Study");
        garden = AreaVar("Garden");
        attic = AreaVar("Attic");
        atticLocked = ItemShown("map_attic_locked");
        g_mapNow += 20;
        MapUnlockPopup::Show("Garden", "MAP_GARDEN");
        return true;
    });
    player.Add("a notice over the map; Escape", [] {
        if (!MapUnlockPopup::Get()->IsVisible() || !Settled())
            return false;
        PressEscape();
        return true;
    });
    bool pauseOverNotice = true;
    player.Add("the notice closed", [&player, &pauseOverNotice] {
        pauseOverNotice = pauseOverNotice && !PauseOpen();
        if (!Settled())
            return false;
        gameflow::UIPopup* notice = MapUnlockPopup::Get();
        if (notice && notice->IsVisible())
            player.Click(notice->FindChild("cancel_btn"));
        return true;
    });
    player.Add("Escape on the bare map", [] {
        if (MapUnlockPopup::Get()->IsVisible() || !Settled())
            return false;
        PressEscape();
        return true;
    });
    player.Add("the pause menu opens; its Resume", [&player] {
        if (!PauseOpen() || !Shown("button1") || !Settled())
            return false;
        player.Click(Widget("button1"));
        return true;
    });
    player.Add("the pause menu gone", [] { return !PauseOpen() && !Shown("button1") && MapShown(); });
    AddClick(player, "the garden clicked", kGardenX, kGardenY);
    AddChapterCardAway(player);
    int32_t gardenAfter = -1, total = -1, run = -1;
    player.Add("standing in the garden", [&] {
        if (!Playing("garden"))
            return false;
        gardenAfter = AreaVar("Garden");
        total = Var(WyrGameState::kPlayTimeVariable) - totalBefore;
        run = Var(WyrGameState::kRunPlayTimeVariable) - runBefore;
        return true;
    });
    player.Add("the garden's map button clicked", [&player] {
        ui::UIWidget* button = Widget(WyrMapLink::kOpenButton);
        if (!Playing("garden") || !button || !button->IsVisibleInTree())
            return false;
        player.Click(button);
        return true;
    });
    player.Add("the map, and its back button", [&player] {
        if (!MapShown())
            return false;
        player.Click(Widget("back_btn"));
        return true;
    });
    player.Add("back in the garden", [] { return Playing("garden"); });
    AddPauseToMenu(player);
    bool overlaysClosed = false;
    player.Add("every overlay closed", [&overlaysClosed] {
        overlaysClosed = !HOMPopupManager::Get().HasEntries() && !PauseOpen();
        return true;
    });
    AddPlay(player);
    std::string continuedIn;
    player.Add("the game continued", [&continuedIn] {
        if (!RoomInPlay() || !Settled())
            return false;
        continuedIn = RoomName();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(study, WyrMapAreas::kVisited) << "the study's room was entered: the map shows it visited";
    EXPECT_EQ(garden, WyrMapAreas::kOpenNew);
    EXPECT_EQ(attic, WyrMapAreas::kClosed) << "a closed area stays closed";
    EXPECT_TRUE(atticLocked);
    EXPECT_TRUE(pauseOverNotice) << "Escape opens no pause menu over another popup";
    EXPECT_EQ(gardenAfter, WyrMapAreas::kVisited) << "travel marks the target area visited";
    EXPECT_EQ(total, 20) << "the seconds on the map are play time";
    EXPECT_EQ(run, 20);
    EXPECT_TRUE(overlaysClosed);
    EXPECT_EQ(continuedIn, "garden");
}

} // namespace
