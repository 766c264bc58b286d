// The room furniture as a player meets it, by clicks through the window:
// the diary on the study's floor turns its page, its second page's flower
// is taken out with a click, which opens the sealed third page; the lever
// raises the gauge beside it, which sinks again when the lever springs
// back; the cabinet's close-up stands in its wooden frame, whose exit leads
// back into the study; and the garden's gauge glows hot near the hidden
// key and cold once the key is found. Nothing on the way logs an error or a
// warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/furniture/hom_item_book.h"
#include "hom/items/furniture/hom_item_proximity_indicator.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Places in pixels at the design size (data/study/study.lua,
// data/garden/garden.lua, data/infos/room_frame.lua).
const math::Vec2 kDiaryRight = DesignPoint(1225.0f, 618.0f);
// Sampled and never clicked: it lies 30 pixels left of the click spot, on the same page.
const math::Vec2 kDiaryPage = DesignPoint(1195.0f, 618.0f);
const math::Vec2 kFurnitureLever = DesignPoint(992.0f, 310.0f);
const math::Vec2 kGaugeBar = DesignPoint(1295.0f, 598.0f);
const math::Vec2 kFurnitureCabinet = DesignPoint(1045.0f, 115.0f);
const math::Vec2 kFrameExit = DesignPoint(1310.0f, 56.0f);
const math::Vec2 kGardenDoor = DesignPoint(1250.0f, 376.0f);
const math::Vec2 kKey = DesignPoint(984.0f, 544.0f);
// About 820 pixels from the key, 784 across and 244 up, so the garden's gauge has a clearly cold
// place to start from.
const math::Vec2 kFarFromKey = DesignPoint(200.0f, 300.0f);
// Over the study's wall, clear of every item.
const math::Vec2 kFurnitureRest = DesignPoint(820.0f, 40.0f);

class WyrFurnitureTest : public GameRunTest {
protected:
    // Looked up anew on each call, because the steps run long after they are written down and the
    // item exists only once the study does.
    static hom::HOMItemBook* Diary() { return RoomItem<hom::HOMItemBook>("study", "study_diary"); }
    static hom::HOMItemIndicator* Gauge() { return RoomItem<hom::HOMItemIndicator>("study", "study_gauge"); }
    // The picture belongs to a separate pages item. While that item is missing the name is empty,
    // so a wait goes on waiting instead of reading through null.
    static std::string DiaryPicture()
    {
        const hom::HOMItem* pages = RoomItem<hom::HOMItem>("study", "study_diary_pages");
        return pages ? pages->image : std::string();
    }
    // The mean colour of a square centred on the point: 8 half pixels give a square of 16 by 16.
    // Width and height are scaled apart because the shot is addressed in fractions of each.
    static std::vector<double> Around(const Shot& shot, const math::Vec2& at, float halfPixels)
    {
        const float hx = halfPixels / kWidth;
        const float hy = halfPixels / kHeight;
        return shot.Mean(at.x - hx, at.y - hy, 2.0f * hx, 2.0f * hy);
    }
};

TEST_F(WyrFurnitureTest, TheDiaryTurnsItsPagesAndTheLeverRaisesTheGauge)
{
    // The steps are only written down here and run inside PlayLogged, so the locals they capture
    // by reference must live until then and hold their results only afterwards.
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    // Waiting for the diary and its book here lets the later steps use them without asking again.
    AddWait(player, "standing in the study, the diary open on its first page",
            [] { return RoomName() == "study" && Diary() && Diary()->book && DiaryPicture() == "diary001"; });
    Shot before;
    AddShot(player, "the study as it was", kFurnitureRest, before);

    AddClick(player, "the diary's right half clicked", kDiaryRight);
    // Pages count from zero, so 1 is the second page. The number changes while the turn is still
    // running, which lets the next step catch the effect.
    AddWait(player, "the second page, turning", [] { return Diary()->currentPage == 1; });
    std::string turning;
    player.Add("the page turns", [&turning] {
        turning = Diary()->flip && Diary()->flip->running ? "running" : "still";
        return true;
    });
    AddWait(player, "the turn over", [] { return !Diary()->flip->running && DiaryPicture() == "diary002"; });
    // The same spot that turned the page: the flower lies there, so this click takes it and the
    // page number must stay 1. With the flower gone, the third click turns to page 2.
    AddClick(player, "the flower on the second page clicked", kDiaryRight);
    AddWait(player, "the flower taken out, the page kept",
            [] { return DiaryPicture() == "diary002_empty" && Diary()->currentPage == 1; });
    AddClick(player, "the diary's right half clicked again", kDiaryRight);
    AddWait(player, "the third page, unsealed by the flower",
            [] { return Diary()->currentPage == 2 && !Diary()->flip->running && DiaryPicture() == "diary003"; });

    // Outside the gauge's range, so a step that never ran cannot pass for a reading.
    float gaugeAtStart = -1.0f;
    player.Add("the gauge low", [&gaugeAtStart] {
        gaugeAtStart = Gauge()->GetValue();
        return true;
    });
    AddClick(player, "the lever clicked", kFurnitureLever);
    AddWait(player, "the gauge raised", [] { return Gauge()->GetValue() > 0.99f; });
    Shot raised;
    // Taken between the rise and the spring-back, since the bar is full just for that while. The
    // pointer rests where it did for the first shot, so it adds no difference of its own.
    AddShot(player, "the study with the gauge up", kFurnitureRest, raised);
    // Just above the starting value of 0.1, so the gauge must have sunk all the way back.
    AddWait(player, "the lever springs back and the gauge sinks", [] { return Gauge()->GetValue() < 0.11f; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning from the diary, the lever or the gauge";
    EXPECT_EQ(turning, "running") << "the page-turn effect plays";
    EXPECT_NEAR(gaugeAtStart, 0.1f, 1e-4f) << "the gauge's StartProgress";
    // Checked first, because a shot that was never taken has no pixels to compare.
    ASSERT_EQ(before.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(raised.width, before.width);
    EXPECT_GT(Distance(Around(before, kGaugeBar, 8.0f), Around(raised, kGaugeBar, 8.0f)), 60.0)
        << "the gauge's bar is drawn filled";
    EXPECT_GT(Distance(Around(before, kDiaryPage, 20.0f), Around(raised, kDiaryPage, 20.0f)), 10.0)
        << "the diary shows another page";
}

TEST_F(WyrFurnitureTest, TheCabinetStandsInItsFrameWhoseExitLeadsBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the cabinet clicked", kFurnitureCabinet);
    bool framed = false;
    // The wait ends on the exit, while the wooden frame is merely noted on the same look; a
    // missing frame then fails with its own message and not as a wait that never ends.
    AddWait(player, "in the framed close-up", [&framed] {
        if (RoomName() != "cabinet")
            return false;
        hom::HOMRoom* room = RoomInPlay();
        framed = hom::FindItemByName(room->items, "wood_ROOM_FRAME_OBJ") != nullptr;
        return hom::FindItemByName(room->items, "frame_exit") != nullptr;
    });
    Shot framedShot;
    AddShot(player, "the close-up", DesignPoint(700.0f, 500.0f), framedShot);
    AddClick(player, "the frame's exit clicked", kFrameExit);
    AddWait(player, "back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning from the frame";
    EXPECT_TRUE(framed) << "the frame's item stands in the close-up";
    ASSERT_EQ(framedShot.width, static_cast<uint32_t>(kWidth));
    // The wooden edge along the top against the cabinet's dark inside a
    // little further down.
    EXPECT_GT(Distance(framedShot.Mean(0.3f, 0.0f, 0.4f, 8.0f / kHeight), framedShot.Mean(0.3f, 0.05f, 0.4f, 0.02f)),
              30.0)
        << "the frame's top edge is drawn";
    // The second spot is 110 pixels left at the same height, so the two squares differ by the exit
    // and not by their height in the frame.
    EXPECT_GT(Distance(Around(framedShot, kFrameExit, 6.0f), Around(framedShot, DesignPoint(1200.0f, 56.0f), 6.0f)), 60.0)
        << "the exit is drawn";
}

TEST_F(WyrFurnitureTest, TheGardensGaugeGlowsHotNearTheHiddenKey)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the garden door clicked", kGardenDoor);
    AddChapterCardAway(player);
    // Captures nothing itself and is copied into the waits, so it can be called whenever they run.
    const auto gauge = [] { return RoomItem<hom::HOMItemProximityIndicator>("garden", "garden_gauge"); };
    AddWait(player, "in the garden", [gauge] { return gauge() != nullptr && RoomName() == "garden"; });
    player.Add("the pointer far from the key", [] {
        MoveTo(kFarFromKey.x, kFarFromKey.y);
        return true;
    });
    // Cold is established first, so that hot afterwards is a change caused by the pointer.
    AddWait(player, "the gauge cold", [gauge] { return gauge()->front.name == "hotcold_cold"; });
    player.Add("the pointer on the key", [] {
        MoveTo(kKey.x, kKey.y);
        return true;
    });
    AddWait(player, "the gauge hot", [gauge] { return gauge()->front.name == "hotcold_hot"; });
    AddClick(player, "the key clicked", kKey);
    // The pointer has not been moved off the key's place, so the gauge turns cold because the key
    // is found and not because of distance.
    AddWait(player, "the key found and gone, the gauge cold again", [gauge] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->GetKeywordLevel("garden_key_found") == 1 && gauge()->front.name == "hotcold_cold";
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning from the garden's gauge";
}

} // namespace
