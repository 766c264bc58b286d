// One walk through the demo's rooms by input pushed into the real game, in
// two runs. The first: into the study, where the pointer over a charm
// lights its highlight and trails sparks; the diary turns a page; the lever
// pulled raises the gauge and the dial turned in steps holds it up; the
// cabinet's close-up is solved by drags until its drawer opens, and left
// by its frame's exit; the reel plays to its end and its sequence puts it
// away; then out into the garden, back, and through the archway into the
// gallery. The second run starts where the first ended and finds the lever
// held, the diary at its page and the drawer open, as the save keeps them.
// Each step is checked on a screenshot, and neither run logs an error or a
// warning.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/window_cursor.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"
#include "hom/cursor/hom_cursor_fx_manager.h"
#include "hom/cursor/hom_cursor_part2d.h"
#include "hom/items/furniture/hom_item_book.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/glow/hom_item_glow.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/pointer_gestures.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Places in pixels at the design size (data/study/study.lua,
// data/cabinet/cabinet.lua, data/puzzle/cabinet.lua, data/infos/room_frame.lua,
// data/garden/garden.lua, data/gallery/gallery.lua).
const math::Vec2 kCharm = DesignPoint(142.0f, 52.0f);
const math::Vec2 kWalkDiaryRight = DesignPoint(1225.0f, 618.0f);
const math::Vec2 kWalkDiaryPage = DesignPoint(1195.0f, 600.0f);
const math::Vec2 kWalkLever = DesignPoint(992.0f, 310.0f);
const math::Vec2 kWalkDial = DesignPoint(1082.0f, 310.0f);
const math::Vec2 kWalkGaugeBar = DesignPoint(1295.0f, 598.0f);
const math::Vec2 kWalkCabinet = DesignPoint(1045.0f, 115.0f);
const math::Vec2 kPuzzleLever = DesignPoint(483.0f, 250.0f);
const math::Vec2 kWalkSlotSun = DesignPoint(663.0f, 250.0f);
const math::Vec2 kWalkSlotMoon = DesignPoint(803.0f, 250.0f);
const math::Vec2 kWalkKnobStart = DesignPoint(583.0f, 380.0f);
const math::Vec2 kWalkKnobGoal = DesignPoint(883.0f, 380.0f);
const math::Vec2 kWalkDrawer = DesignPoint(683.0f, 551.0f);
const math::Vec2 kWalkFrameExit = DesignPoint(1310.0f, 56.0f);
const math::Vec2 kReel = DesignPoint(48.0f, 280.0f);
const math::Vec2 kWalkGardenDoor = DesignPoint(1250.0f, 376.0f);
const math::Vec2 kWalkBand = DesignPoint(683.0f, 620.0f);
// The gallery's band, left of the card table that stands in its middle.
const math::Vec2 kGalleryBand = DesignPoint(1320.0f, 620.0f);
const math::Vec2 kWalkGalleryDoor = DesignPoint(210.0f, 629.0f);
// Over the study's wall and the close-up's board, clear of every item.
const math::Vec2 kWalkRest = DesignPoint(820.0f, 40.0f);
const math::Vec2 kBoardRest = DesignPoint(400.0f, 420.0f);

class WyrWalkTest : public GameRunTest {
protected:
    static hom::HOMItemBook* Diary() { return RoomItem<hom::HOMItemBook>("study", "study_diary"); }
    static float Gauge()
    {
        const auto* gauge = RoomItem<hom::HOMItemIndicator>("study", "study_gauge");
        return gauge ? gauge->GetValue() : -1.0f;
    }
    static std::string StateOf(const char* room, const char* name)
    {
        const hom::HOMItem* item = RoomItem(room, name);
        return item && item->state ? item->state->GetStateName() : std::string();
    }
    static bool CharmLit()
    {
        const hom::HOMItem* charm = RoomItem("study", "study_charm");
        return charm && charm->currentGlow && charm->currentGlow->IsOn();
    }
    // Some particle of the pointer's current effect lives.
    static bool Sparking()
    {
        auto* manager = dynamic_cast<hom::HOMCursorFXManager*>(WindowCursor::Get().GetEffect());
        auto* effect = manager ? dynamic_cast<hom::HOMCursorPart2D*>(manager->Current()) : nullptr;
        if (!effect)
            return false;
        for (part2d::Part2DSystem* system : effect->systems)
            if (system && system->HasParticles())
                return true;
        return false;
    }

    // The summed channel difference of the means of two shots over the
    // square `half` pixels about the point.
    static double Change(const Shot& a, const Shot& b, const math::Vec2& at, float half)
    {
        const float hx = half / kWidth, hy = half / kHeight;
        return Distance(a.Mean(at.x - hx, at.y - hy, 2 * hx, 2 * hy), b.Mean(at.x - hx, at.y - hy, 2 * hx, 2 * hy));
    }
    // One pointer event in a frame of its own: moved there, and pressed
    // (button > 0) or released (button < 0) there when asked.
    static void AddPointer(Player& player, const std::string& what, const math::Vec2& at, int button)
    {
        player.Add(what, [at, button] {
            MoveTo(at.x, at.y);
            if (button != 0)
                Button(at.x, at.y, button > 0);
            return true;
        });
    }
    static math::Vec2 AroundDial(float degrees, float pixels)
    {
        return kWalkDial + math::AngleToScreenDirectionH(degrees) * (pixels / kHeight);
    }
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING});
    }
};

TEST_F(WyrWalkTest, TheStudyGardenAndGalleryWalkedAndTheStudyComesBackFromTheSave)
{
    // ---- First run.
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddWait(player, "standing in the study", [] { return RoomName() == "study" && Diary() && Diary()->book; });
    Shot study;
    AddShot(player, "the study at rest", kWalkRest, study);

    // The pointer over a charm: its highlight, and the wand's sparks.
    auto hover = std::make_shared<int>(0);
    player.Add("the pointer led over the charm", [hover] {
        const float step = static_cast<float>(*hover % 8) * 0.004f;
        MoveTo(kCharm.x - 0.016f + step, kCharm.y);
        return ++*hover > 8 && CharmLit() && Sparking();
    });
    Shot hovered;
    player.Add("a shot of the lit charm and its sparks", [&player, &hovered] {
        if (hovered.pixels.empty())
            player.RequestShot(&hovered);
        return !hovered.pixels.empty();
    });

    // The diary's page.
    AddClick(player, "the diary's right half clicked", kWalkDiaryRight);
    AddWait(player, "the second page, turned",
            [] { return Diary()->currentPage == 1 && Diary()->flip && !Diary()->flip->running; });
    Shot turned;
    AddShot(player, "a shot of the turned page", kWalkRest, turned);

    // The lever pulled raises the gauge; the dial turned holds the lever.
    AddClick(player, "the lever clicked", kWalkLever);
    AddWait(player, "the gauge raised", [] { return Gauge() > 0.99f; });
    AddPointer(player, "over the dial", AroundDial(0.0f, 12.0f), 0);
    AddWait(player, "the dial under the pointer", [] { return true; });
    AddPointer(player, "the dial pressed", AroundDial(0.0f, 12.0f), 1);
    AddPointer(player, "pulled out to its edge", AroundDial(0.0f, 60.0f), 0);
    for (float angle = 20.0f; angle <= 140.0f; angle += 20.0f)
        AddPointer(player, "led round to " + std::to_string(angle), AroundDial(angle, 60.0f), 0);
    AddWait(player, "the last move taken", [] { return true; });
    AddPointer(player, "the dial let go", AroundDial(140.0f, 60.0f), -1);
    AddWait(player, "the lever held over and the gauge up",
            [] { return StateOf("study", "study_lever") == "study_lever_held" && Gauge() > 0.99f; });
    Shot gaugeUp;
    AddShot(player, "a shot of the gauge up", kWalkRest, gaugeUp);

    // The cabinet's close-up, solved by drags.
    AddClick(player, "the cabinet clicked", kWalkCabinet);
    Shot closeUp;
    AddWait(player, "in the cabinet's close-up",
            [] { return RoomName() == "cabinet" && RoomItem<hom::HOMItemPuzzle>("cabinet", "cabinet_puzzle"); });
    AddShot(player, "a shot of the close-up", kBoardRest, closeUp);
    AddGesture(player, "the lever turned up", QuarterTurnPath(kPuzzleLever, 0.06f));
    AddGesture(player, "the sun tile dragged into its slot", DragPath(kWalkSlotMoon, kWalkSlotSun, 6));
    AddGesture(player, "the knob slid to its mark", DragPath(kWalkKnobStart, kWalkKnobGoal, 6));
    AddPointer(player, "the pointer rests", kBoardRest, 0);
    AddWait(player, "the drawer opens", [] { return StateOf("cabinet", "cabinet_drawer") == "cabinet_drawer_open"; });
    Shot drawerOpen;
    AddShot(player, "a shot of the open drawer", kBoardRest, drawerOpen);
    AddClick(player, "the frame's exit clicked", kWalkFrameExit);
    AddWait(player, "back in the study", [] { return RoomName() == "study"; });

    // The reel plays to its end, and its sequence goes on.
    AddClick(player, "the wall left of the door clicked", kReel);
    Shot reel;
    bool asked = false;
    player.Add("the reel shown and playing", [&player, &reel, &asked] {
        hom::HOMItem* item = RoomItem("study", "study_reel");
        const auto* clip = item ? static_cast<TheoraStream*>(item->GetKindData()) : nullptr;
        if (!asked && clip && item->IsVisible() && clip->HasFrame() && clip->position > 0.2f) {
            asked = true;
            player.RequestShot(&reel);
        }
        return !reel.pixels.empty();
    });
    AddWait(player, "the reel's end seen and the reel put away", [] {
        const hom::HOMItem* item = RoomItem("study", "study_reel");
        return HOMGameRMS::Get()->GetKeywordLevel("study_reel_seen") == 1 && item && !item->IsVisible();
    });

    // Into the garden, back, and into the gallery.
    AddClick(player, "the garden door clicked", kWalkGardenDoor);
    AddWait(player, "in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    Shot garden;
    AddShot(player, "a shot of the garden", kWalkRest, garden);
    AddClick(player, "the band back clicked", kWalkBand);
    AddWait(player, "back in the study again", [] { return RoomName() == "study"; });
    AddClick(player, "the archway's sign clicked", kWalkGalleryDoor);
    AddWait(player, "in the gallery", [] { return RoomName() == "gallery"; });
    Shot gallery;
    AddShot(player, "a shot of the gallery", kWalkRest, gallery);
    player.AddQuit();

    EXPECT_EQ(Problems(PlayLogged(player)), "") << "no error or warning in the first run";
    ASSERT_FALSE(player.failed);
    ASSERT_EQ(study.width, static_cast<uint32_t>(kWidth));
    for (const Shot* shot : {&hovered, &turned, &gaugeUp, &closeUp, &drawerOpen, &reel, &garden, &gallery})
        ASSERT_EQ(shot->width, study.width);
    EXPECT_GT(Changed(study, hovered, kCharm.x - 0.04f, 0.0f, 0.08f, 0.14f), 300)
        << "the charm lit, with sparks about it";
    EXPECT_GT(Change(study, turned, kWalkDiaryPage, 20.0f), 10.0) << "the diary shows another page";
    EXPECT_GT(Change(study, gaugeUp, kWalkGaugeBar, 8.0f), 60.0) << "the gauge's bar is drawn filled";
    EXPECT_GT(Changed(study, gaugeUp, kWalkLever.x - 0.03f, kWalkLever.y - 0.08f, 0.06f, 0.16f), 300)
        << "the lever is drawn over";
    EXPECT_GT(Change(closeUp, drawerOpen, kWalkDrawer, 20.0f), 30.0) << "the drawer is drawn open";
    EXPECT_GT(Change(study, reel, kReel, 28.0f), 15.0) << "the reel's picture shows";
    EXPECT_GT(Changed(study, garden, 0.0f, 0.0f, 1.0f, 0.8f), 100000) << "the garden, not the study, is drawn";
    EXPECT_GT(Changed(study, gallery, 0.0f, 0.0f, 1.0f, 0.8f), 100000) << "the gallery, not the study, is drawn";
    EXPECT_GT(Changed(garden, gallery, 0.0f, 0.0f, 1.0f, 0.8f), 100000) << "the gallery, not the garden, is drawn";

    // ---- Second run: from the gallery back into the study and the close-up.
    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    AddWait(second, "back in the gallery", [] { return RoomName() == "gallery"; });
    AddClick(second, "the band back clicked", kGalleryBand);
    AddWait(second, "in the study", [] { return RoomName() == "study" && Diary() && Diary()->book; });
    std::string lever;
    int32_t page = -1;
    second.Add("the study's devices as they were left", [&] {
        lever = StateOf("study", "study_lever");
        page = Diary()->currentPage;
        return true;
    });
    Shot studyAgain;
    AddShot(second, "a shot of the study", kWalkRest, studyAgain);
    AddClick(second, "the cabinet clicked", kWalkCabinet);
    AddWait(second, "in the close-up again", [] { return RoomName() == "cabinet"; });
    std::string drawer;
    second.Add("the drawer as it was left", [&drawer] {
        drawer = StateOf("cabinet", "cabinet_drawer");
        return true;
    });
    Shot closeUpAgain;
    AddShot(second, "a shot of the close-up", kBoardRest, closeUpAgain);
    second.AddQuit();

    EXPECT_EQ(Problems(PlayLogged(second)), "") << "no error or warning in the second run";
    EXPECT_EQ(lever, "study_lever_held");
    EXPECT_EQ(page, 1);
    EXPECT_EQ(drawer, "cabinet_drawer_open");
    ASSERT_EQ(studyAgain.width, study.width);
    ASSERT_EQ(closeUpAgain.width, study.width);
    EXPECT_LT(Change(gaugeUp, studyAgain, kWalkDiaryPage, 20.0f), 5.0) << "the diary drawn at its page";
    EXPECT_LT(Changed(gaugeUp, studyAgain, kWalkLever.x - 0.03f, kWalkLever.y - 0.08f, 0.06f, 0.16f), 30)
        << "the lever drawn over";
    EXPECT_LT(Change(drawerOpen, closeUpAgain, kWalkDrawer, 20.0f), 5.0) << "the drawer drawn open";
}

} // namespace
