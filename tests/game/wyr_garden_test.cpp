// The garden in the real program, played by clicks through the window:
// the study's door at the right leads into the garden, whose view is a
// background scene wider than the screen; its clouds drift and its
// butterfly bobs between two shots while the pointer rests; a click on the
// band along the bottom of the screen leads back into the study. Nothing on the way logs an error or a warning.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/background/bg_decal.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The study's garden door's centre (data/study/study.lua), and a place in
// the garden's way back, the band along the bottom of the screen, above the
// inventory bar and near the band's right end (data/garden/garden.lua).
constexpr float kGardenDoorX = 1250.0f / kWidth;
constexpr float kGardenDoorY = 376.0f / kHeight;
constexpr float kWayBackX = 1300.0f / kWidth;
constexpr float kWayBackY = 630.0f / kHeight;

class WyrGardenTest : public GameRunTest {
protected:
    // The garden's background scene, once the play state stands there.
    static background::BGScene* GardenScene()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* view = room ? room->FindItem("garden_view", false, nullptr) : nullptr;
        return view ? static_cast<background::BGScene*>(view->GetKindData()) : nullptr;
    }

    // Where the first cloud of the file is now.
    static float CloudX()
    {
        for (const std::unique_ptr<background::BGElement>& element : GardenScene()->BackElements())
            if (element->kind == background::kPanDecal)
                return element->Pos.x;
        return -1.0f;
    }

    // Where the butterfly is in its swing, from -1 to 1.
    static float ButterflySwing()
    {
        for (const std::unique_ptr<background::BGElement>& element : GardenScene()->FrontElements())
            if (element->kind == background::kBobDecal)
                return std::sin(static_cast<const background::BGDecal&>(*element).phase);
        return 0.0f;
    }

    static void AddClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            player.Click(x, y);
            return true;
        });
    }
};

TEST_F(WyrGardenTest, TheStudysDoorLeadsIntoTheMovingGardenAndItsBottomBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return RoomName() == "hall" && store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);

    // Two shots, the pointer resting over the sky: the second once the
    // nearest cloud has drifted and the butterfly has swung well away.
    Shot first, second;
    float firstX = 0.0f, secondX = 0.0f, firstSwing = 0.0f;
    auto frames = std::make_shared<int>(0);
    player.Add("the first shot of the garden", [&player, &first, &firstX, &firstSwing, frames] {
        background::BGScene* scene = GardenScene();
        if (RoomName() != "garden" || !scene)
            return false;
        if (*frames == 0)
            MoveTo(0.5f, 0.3f);
        if (++*frames == 10) {
            firstX = CloudX();
            firstSwing = ButterflySwing();
            player.RequestShot(&first);
        }
        return !first.pixels.empty();
    });
    auto requested = std::make_shared<bool>(false);
    player.Add("the second shot, the cloud and the butterfly moved", [&player, &second, &secondX, &firstX,
                                                                        &firstSwing, requested] {
        if (!*requested && CloudX() >= firstX + 0.05f && std::fabs(ButterflySwing() - firstSwing) >= 0.5f) {
            *requested = true;
            secondX = CloudX();
            player.RequestShot(&second);
        }
        return !second.pixels.empty();
    });
    AddClick(player, "the way back along the bottom clicked", kWayBackX, kWayBackY);
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    ASSERT_EQ(first.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(second.width, first.width);
    EXPECT_GT(secondX, firstX) << "the nearest cloud drifts right";
    EXPECT_GT(Changed(first, second, 0.0f, 0.0f, 1.0f, 0.4f), 500) << "the clouds move over the sky";
    EXPECT_GT(Changed(first, second, 0.55f, 0.45f, 0.2f, 0.25f), 50) << "the butterfly bobs";
    // The ground under the bushes does not move.
    EXPECT_EQ(Changed(first, second, 0.3f, 0.9f, 0.3f, 0.08f), 0);
}

} // namespace
