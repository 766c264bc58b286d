// Soft bodies in the real program, played by clicks through the window: the
// loading screen reads the soft-body cache; the study's pennant sways on the
// wall and swings out when clicked; in the garden a rope hangs between two
// posts, turned to their slope and still swaying, and a flag flutters on
// its pole in the background scene. Nothing on the way logs an error or a
// warning.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The pennant's middle and the patch beside it that it swings into
// (data/study/study.lua); the flag on its pole in the
// garden's view (data/backgrounds/garden.lua).
constexpr float kPennantX = 54.0f / kWidth;
constexpr float kPennantY = 80.0f / kHeight;
constexpr float kFlagLeft = 98.0f / kWidth;
constexpr float kFlagTop = 280.0f / kHeight;
constexpr float kFlagWidth = 140.0f / kWidth;
constexpr float kFlagHeight = 90.0f / kHeight;

class WyrSoftbodyTest : public GameRunTest {
protected:
    template <typename Kind> static Kind* ItemInPlay(const char* room, const char* name)
    {
        hom::HOMRoom* in = RoomInPlay();
        return in && in->GetName() == room ? dynamic_cast<Kind*>(in->FindItem(name, false, nullptr)) : nullptr;
    }
    // No room or state transition is drawn over the room any more.
    static bool ShownWhole()
    {
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return play && !play->roomTransition && !play->IsTransitioning() && Settled();
    }
    static hom::HOMItemSoftbody* Pennant() { return ItemInPlay<hom::HOMItemSoftbody>("study", "study_pennant"); }
    static hom::HOMItemRope* Rope() { return ItemInPlay<hom::HOMItemRope>("garden", "garden_rope"); }

    // How far the pennant's bottom right corner has swung out, in pixels.
    static float Swing()
    {
        const vfx::SoftbodyPoint* corner = Pennant()->body.GetPoint(4, 8);
        return (corner->x - corner->build.x) * kWidth;
    }
};

TEST_F(WyrSoftbodyTest, ThePennantSwaysAndSwingsWhenClicked)
{
    Player player;
    ThroughBootToMenu(player);
    bool cached = false;
    player.Add("the loading screen read the cache", [&cached] {
        cached = vfx::SFXSoftbodyCache::Get().Contains("softbody/pennant.lua");
        return true;
    });
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);

    // At rest, the pointer over the floor: the pennant stirs in its breeze.
    AddStudyAtRest(player);
    Shot before, swung;
    float stirred = 0.0f, swing = 0.0f;
    auto frames = std::make_shared<int>(0);
    player.Add("the pennant at rest", [&player, &before, &stirred, frames] {
        if (!Pennant() || !ShownWhole())
            return false;
        if (*frames == 0)
            MoveTo(0.6f, 0.8f);
        stirred = std::max(stirred, std::fabs(Swing()));
        if (++*frames == 60)
            player.RequestShot(&before);
        return !before.pixels.empty();
    });
    AddClick(player, "the pennant clicked", kPennantX, kPennantY);
    // Pictures of the next frames until one shows the wall beside it
    // covered: a picture shows the frame it was taken in, which on a loaded
    // machine can be frames after the one the swing was read in.
    auto asked = std::make_shared<bool>(false);
    player.Add("it swings out over the wall beside it", [&player, &before, &swung, &swing, asked] {
        swing = std::max(swing, Swing());
        if (*asked && swung.pixels.empty())
            return false;
        if (*asked && swing > 30.0f &&
            Changed(before, swung, 90.0f / kWidth, 60.0f / kHeight, 60.0f / kWidth, 100.0f / kHeight) > 300)
            return true;
        player.RequestShot(&swung);
        *asked = true;
        return false;
    });
    player.Add("and back", [] { return Pennant()->body.clickTimer.remaining < 0.0f && std::fabs(Swing()) < 20.0f; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}),
              "")
        << "no error or warning on the way";
    EXPECT_TRUE(cached) << "the pennant's settled state came with the loading screen";
    EXPECT_GT(stirred, 0.2f) << "the breeze moves it";
    EXPECT_GT(swing, 30.0f);
    ASSERT_EQ(before.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(swung.width, before.width);
    EXPECT_GT(Changed(before, swung, 90.0f / kWidth, 60.0f / kHeight, 60.0f / kWidth, 100.0f / kHeight), 300)
        << "the wall beside it is covered by the swinging pennant";
}

TEST_F(WyrSoftbodyTest, TheGardensRopeHangsBetweenItsPostsAndItsFlagFlutters)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);

    Shot first, second;
    math::Vec2 start, end, firstPoint, lastPoint, middle;
    float tilt = 0.0f;
    size_t forces = 0;
    auto frames = std::make_shared<int>(0);
    player.Add("the rope fitted, the first shot", [&, frames] {
        hom::HOMItemRope* rope = Rope();
        if (!rope || !rope->linked || rope->dirty || !ShownWhole())
            return false;
        if (*frames == 0)
            MoveTo(0.5f, 0.2f);
        if (++*frames < 30)
            return false;
        const vfx::SFXSoftbody& body = rope->body;
        auto drawn = [&](const vfx::SoftbodyPoint& p) {
            return rope->GetPos(true) + math::Vec2(p.x * body.scale.x, p.y * body.scale.y);
        };
        start = rope->item1 ? rope->item1->GetCenter(true) : math::Vec2();
        end = rope->item2 ? rope->item2->GetCenter(true) : math::Vec2();
        firstPoint = drawn(body.points.front());
        lastPoint = drawn(body.points.back());
        middle = math::Vec2(body.points[8].x, body.points[8].y);
        tilt = body.tilt;
        forces = body.forces.size();
        player.RequestShot(&first);
        return true;
    });
    // Pictures until one shows the flag moved on its pole with the rope's
    // middle away from where it was: a sway can pass back through its first
    // place, so the two are waited on together.
    math::Vec2 middleLater;
    player.AddShotUntil("a later shot, the flag moved and the rope swayed", second,
                        [&first, &middle, &middleLater](const Shot& shot) {
                            middleLater = math::Vec2(Rope()->body.points[8].x, Rope()->body.points[8].y);
                            return Changed(first, shot, kFlagLeft, kFlagTop, kFlagWidth, kFlagHeight) > 50 &&
                                   std::hypot((middleLater.x - middle.x) * kWidth,
                                              (middleLater.y - middle.y) * kHeight) > 0.1;
                        });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}),
              "")
        << "no error or warning on the way";
    // Between the posts' centres, turned to their slope by a rebuild that
    // kept its breeze and wave.
    EXPECT_NEAR(firstPoint.x, start.x, 1e-4f);
    EXPECT_NEAR(firstPoint.y, start.y, 1e-4f);
    EXPECT_NEAR(lastPoint.x, end.x, 1e-3f);
    EXPECT_NEAR(lastPoint.y, end.y, 1e-3f);
    EXPECT_GT(tilt, 1.0f);
    EXPECT_EQ(forces, 2u);
    EXPECT_GT(std::hypot((middleLater.x - middle.x) * kWidth, (middleLater.y - middle.y) * kHeight), 0.1)
        << "it sways";
    // The flag on its pole, left in the garden's view.
    ASSERT_EQ(first.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(second.width, first.width);
    EXPECT_GT(Changed(first, second, kFlagLeft, kFlagTop, kFlagWidth, kFlagHeight), 50)
        << "the flag flutters";
}

} // namespace
