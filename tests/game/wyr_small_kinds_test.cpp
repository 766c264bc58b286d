// The portrait's watching eyes in the study and, in the garden, the signpost
// whose words light up under the pointer and tell its tale when clicked, and
// the clouds drifting high over it, in the real program, played through the
// window; the garden, twice as wide as the screen, pans under a drag to its
// far end, where the hatch takes a click. Nothing on the way logs an error or
// a warning.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfx/eyes.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_scroll.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/rooms/hom_room.h"
#include "hom/video/hom_video_state.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The portrait's left eye (data/study/study.lua, data/infos/eyes.lua): the
// eye's left half, which the pupil covers when it looks left.
constexpr float kLeftEyeLeft = 364.0f / kWidth;
constexpr float kEyeTop = 87.0f / kHeight;
constexpr float kEyeHalf = 8.0f / kWidth;
constexpr float kEyeBand = 8.0f / kHeight;
// The lower half of the band the clouds drift in (data/garden/garden.lua),
// right of the sun, where nothing else of the garden's view passes.
constexpr float kCloudsLeft = 720.0f / kWidth;
constexpr float kCloudsRight = 1350.0f / kWidth;
constexpr float kCloudsTop = 72.0f / kHeight;
constexpr float kCloudsHeight = 64.0f / kHeight;
constexpr float kColumn = 16.0f / kWidth;

// Where a rectangle of the room shows on the screen, the view's scroll and
// zoom applied.
struct ScreenRect {
    math::Vec2 pos, size;
};

class WyrSmallKindsTest : public GameRunTest {
protected:
    static ScreenRect OnScreen(hom::HOMItem* item)
    {
        const math::Vec2 origin = item->ToRoomSpace(math::Vec2(0.0f, 0.0f));
        const math::Vec2 unit = item->ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
        const math::Vec2 pos((item->pos.x - origin.x) / unit.x, (item->pos.y - origin.y) / unit.y);
        return {pos, math::Vec2(item->size.x / unit.x, item->size.y / unit.y)};
    }

    static hom::HOMItem* Item(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }

    static const vfx::VFXEyes* PortraitEyes()
    {
        hom::HOMItem* item = Item("portrait_eyes");
        return item ? static_cast<const vfx::VFXEyes*>(item->GetKindData()) : nullptr;
    }

    // The pointer rests at (x, y) until the eyes have turned that way
    // (side -1 left, 1 right) and stopped, then a shot is taken.
    static void AddLookAndShoot(Player& player, const char* what, float x, float y, int side, Shot& shot)
    {
        auto moved = std::make_shared<bool>(false);
        player.Add(what, [&player, x, y, side, &shot, moved] {
            const vfx::VFXEyes* eyes = PortraitEyes();
            if (!eyes || RoomName() != "study")
                return false;
            if (!*moved) {
                MoveTo(x, y);
                *moved = true;
            }
            const bool turned = eyes->PupilOffset().x * static_cast<float>(side) > 0.0f;
            if (shot.pixels.empty() && turned && eyes->Glide().remaining < 0.0f)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }
};

TEST_F(WyrSmallKindsTest, ThePortraitsEyesFollowThePointer)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    Shot left, right;
    AddLookAndShoot(player, "the eyes turned to the pointer at the left", 0.01f, 0.03f, -1, left);
    AddLookAndShoot(player, "the eyes turned to the pointer at the right", 0.95f, 0.03f, 1, right);
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall or the study";
    ASSERT_EQ(left.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(right.width, left.width);
    const auto brightness = [](const std::vector<double>& mean) { return mean[0] + mean[1] + mean[2]; };
    const double lookingLeft = brightness(left.Mean(kLeftEyeLeft, kEyeTop, kEyeHalf, kEyeBand));
    const double lookingRight = brightness(right.Mean(kLeftEyeLeft, kEyeTop, kEyeHalf, kEyeBand));
    EXPECT_LT(lookingLeft + 150.0, lookingRight) << "the pupil fills the eye's left half only when it looks left";
}

TEST_F(WyrSmallKindsTest, TheSignLightsUnderThePointerAndTheCloudsDrift)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("the study's garden door clicked", [&player] {
        if (RoomName() != "study")
            return false;
        player.Click(kGardenDoorX, kGardenDoorY);
        return true;
    });
    AddChapterCardAway(player);

    Shot before, lit;
    float cloudsBefore = 0.0f, cloudsAfter = 0.0f;
    ScreenRect words;
    auto frames = std::make_shared<int>(0);
    player.Add("the garden, the pointer off the sign", [&player, &before, &cloudsBefore, &words, frames] {
        hom::HOMItem* clouds = Item("garden_clouds");
        hom::HOMItem* sign = Item("garden_sign");
        if (RoomName() != "garden" || !clouds || !sign)
            return false;
        if (*frames == 0) {
            MoveTo(0.5f, 0.3f);
            words = OnScreen(sign);
        }
        if (++*frames == 10) {
            cloudsBefore = static_cast<hom::ScrollLayer*>(clouds->GetKindData())->Offset().x;
            player.RequestShot(&before);
        }
        return !before.pixels.empty();
    });
    auto moved = std::make_shared<bool>(false);
    player.Add("the pointer on the sign, its words lit", [&player, &lit, &cloudsAfter, &cloudsBefore, &words, moved] {
        if (!*moved) {
            MoveTo(words.pos.x + words.size.x * 0.5f, words.pos.y + words.size.y * 0.5f);
            *moved = true;
        }
        auto* sign = static_cast<hom::HOMItemText*>(Item("garden_sign"));
        hom::HOMItem* clouds = Item("garden_clouds");
        const float offset = clouds ? static_cast<hom::ScrollLayer*>(clouds->GetKindData())->Offset().x : 0.0f;
        // Far enough on for the clouds to show it, however they wrapped.
        const bool drifted = std::fabs(offset - cloudsBefore) > 0.01f;
        if (lit.pixels.empty() && sign && sign->hovered && drifted) {
            cloudsAfter = offset;
            player.RequestShot(&lit);
        }
        return !lit.pixels.empty();
    });
    // The words are the signpost's: a click on them tells its tale.
    player.Add("the sign's words clicked", [&player, &words] {
        player.Click(words.pos.x + words.size.x * 0.5f, words.pos.y + words.size.y * 0.5f);
        return true;
    });
    bool told = false;
    auto waited = std::make_shared<int>(0);
    player.Add("the signpost's tale", [&told, waited] {
        told = Flow().GetCurrentStateName() == HOMVideoState::kStateName;
        return told || ++*waited > 300;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    ASSERT_EQ(before.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(lit.width, before.width);
    EXPECT_NE(cloudsAfter, cloudsBefore) << "the clouds' layer runs";
    // Column by column: a cloud drifting on changes the columns it leaves
    // and enters.
    double changed = 0.0;
    for (float x = kCloudsLeft; x < kCloudsRight; x += kColumn)
        changed += Distance(before.Mean(x, kCloudsTop, kColumn, kCloudsHeight), lit.Mean(x, kCloudsTop, kColumn, kCloudsHeight));
    EXPECT_GT(changed, 150.0) << "the clouds move over the sky";
    EXPECT_GT(Distance(before.Mean(words.pos.x, words.pos.y, words.size.x, words.size.y),
                       lit.Mean(words.pos.x, words.pos.y, words.size.x, words.size.y)),
              3.0)
        << "the words light up";
    EXPECT_TRUE(told) << "a click on the sign's words plays the signpost's tale";
}

// A hand drags the garden leftwards until its far end, the attic's hatch,
// stands whole on the screen; a click on the hatch then climbs into the
// attic.
TEST_F(WyrSmallKindsTest, TheWideGardenPansUnderADragToTheHatchAtItsFarEnd)
{
    constexpr int kDrags = 6;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("the study's garden door clicked", [&player] {
        if (RoomName() != "study" || !Settled())
            return false;
        player.Click(kGardenDoorX, kGardenDoorY);
        return true;
    });
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    ScreenRect before{};
    AddWait(player, "the garden at rest", [&before] {
        if (RoomName() != "garden" || !Settled() || !Item("garden_hatch"))
            return false;
        before = OnScreen(Item("garden_hatch"));
        return true;
    });
    const auto hatchShown = [] {
        const ScreenRect hatch = OnScreen(Item("garden_hatch"));
        return hatch.pos.x >= 0.0f && hatch.pos.x + hatch.size.x <= 1.0f;
    };
    const auto still = [] {
        const hom::HOMTouchScroll* touch = hom::HOMTouchScroll::Active();
        return touch && touch->state == hom::HOMTouchScroll::kIdle;
    };
    // Over the sky, where nothing takes the press.
    for (int drag = 0; drag < kDrags; ++drag) {
        AddDrag(player, "the garden dragged leftwards", 0.85f, 0.15f, 0.2f);
        AddWait(player, "the view come to rest", still);
    }
    ScreenRect after{};
    player.Add("the hatch on the screen", [&after] {
        after = OnScreen(Item("garden_hatch"));
        return true;
    });
    player.Add("the hatch clicked where it shows", [&player, hatchShown] {
        if (!hatchShown())
            return true;
        const ScreenRect hatch = OnScreen(Item("garden_hatch"));
        player.Click(hatch.pos.x + hatch.size.x * 0.5f, hatch.pos.y + hatch.size.y * 0.5f);
        return true;
    });
    auto frames = std::make_shared<int>(0);
    std::string reached;
    player.Add("into the attic", [&reached, frames] {
        reached = RoomName();
        return reached == "attic" || ++*frames > 600;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_GT(before.pos.x, 1.0f) << "the hatch starts beyond the screen's right edge";
    EXPECT_GE(after.pos.x, 0.0f);
    EXPECT_LE(after.pos.x + after.size.x, 1.0f) << "the drags bring the hatch whole onto the screen";
    EXPECT_EQ(reached, "attic");
}

} // namespace
