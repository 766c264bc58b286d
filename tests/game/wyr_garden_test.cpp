// The garden in the real program, played by clicks through the window:
// the study's door at the right leads into the garden, whose view is a
// background scene wider than the screen; its clouds drift and its
// butterfly bobs between two shots while the pointer rests; a drag of the
// pointer pans the view and a short click still clicks; a click on the band
// along the bottom of the screen leads back into the study. The garden blows
// with its named breeze and the seeds of its view drift with the wind.
// Nothing on the way logs an error or a warning.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/background/bg_decal.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/part2d/part2d_system.h"
#include "engine/part2d/part2d_ui_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/cyclic/snow.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// A place in the garden's way back, the band along the bottom of the
// screen, above the inventory bar and near the band's right end
// (data/garden/garden.lua).
constexpr float kGardenWayBackX = 1300.0f / kWidth;
constexpr float kGardenWayBackY = 630.0f / kHeight;

// The ground under the bushes and the inventory bar over it, in screen
// fractions: left, top, width, height.
constexpr float kGround[4] = {0.3f, 0.9f, 0.3f, 0.08f};

// The mean horizontal speed of the live particles, and how many live.
float MeanDrift(const part2d::Part2DSystem& particles, int& live)
{
    float sum = 0.0f;
    live = 0;
    for (const part2d::Part2DParticle& p : particles.GetGroup(0)->Slots())
        if (p.alive) {
            sum += p.Velocity().x;
            ++live;
        }
    return live > 0 ? sum / static_cast<float>(live) : 0.0f;
}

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

    // The seeds drifting in the garden's view.
    static const part2d::Part2DSystem* Seeds()
    {
        for (const std::unique_ptr<background::BGElement>& element : GardenScene()->BackElements())
            if (element->kind == background::kPartSys) {
                const auto* held =
                    dynamic_cast<const part2d::Part2DUISystem*>(static_cast<background::BGPartSys&>(*element).system);
                return held ? held->system : nullptr;
            }
        return nullptr;
    }

    // Into the study, as the player goes: the hall's chest opened, its door.
    void AddToTheStudy(Player& player)
    {
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        player.Add("the chest is open", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return RoomName() == "hall" && store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);
        player.Add("standing in the study", [] { return RoomName() == "study"; });
    }

    // From the menu through the hall and the study into the garden.
    void AddWayIntoGarden(Player& player)
    {
        AddToTheStudy(player);
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        AddChapterCardAway(player);
        player.Add("standing in the garden", [] { return RoomName() == "garden" && GardenScene(); });
    }

    // No snowflake of the garden over the rectangle (screen fractions) in
    // the frame drawn last. The snow falls over the whole screen, and where
    // the inventory bar lies over the room its flakes show through it
    // between the slots.
    static bool NoFlakeOver(const float (&rect)[4])
    {
        hom::HOMRoom* room = RoomInPlay();
        if (!room)
            return false;
        for (hom::HOMItem* item : room->items) {
            if (item->GetKindName() != cutscene::VFXSnowLayer::kKind)
                continue;
            const auto* entry = dynamic_cast<const cutscene::VFXSnowLayer*>(
                static_cast<const ui::EffectEntry*>(item->GetKindData()));
            if (!entry || !entry->GetSnow())
                continue;
            for (const std::unique_ptr<vfx::VFXSnowPart>& layer : entry->GetSnow()->layers) {
                // Flakes lie in the layer's view, which fills the screen.
                const math::Vec2 view = layer->VisibleMin();
                const math::Vec2 span = layer->VisibleMax() - view;
                if (!(span.x > 0.0f && span.y > 0.0f))
                    continue;
                for (const vfx::CyclicParticle& flake : layer->Particles()) {
                    if (flake.IsDead())
                        continue;
                    // In pixels; a turning flake reaches as far as its
                    // picture's half diagonal.
                    const float x = (flake.position.x - view.x) / span.x * kWidth;
                    const float y = (flake.position.y - view.y) / span.y * kHeight;
                    const float reach = std::hypot(flake.size.x * layer->TextureSize().x / span.x * kWidth,
                                                   flake.size.y * layer->TextureSize().y / span.y * kHeight) /
                                        2.0f;
                    if (x + reach > rect[0] * kWidth && x - reach < (rect[0] + rect[2]) * kWidth &&
                        y + reach > rect[1] * kHeight && y - reach < (rect[1] + rect[3]) * kHeight)
                        return false;
                }
            }
        }
        return true;
    }

    // How far the play state's view is panned to the right, in screens.
    static float ViewX()
    {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        return state ? state->position.x : -1.0f;
    }
};

TEST_F(WyrGardenTest, TheStudysDoorLeadsIntoTheMovingGardenAndItsBottomBack)
{
    Player player;
    AddWayIntoGarden(player);

    // Two shots, the pointer resting over the sky: the second once the
    // nearest cloud has drifted and the butterfly has swung well away. Each
    // is of a frame with no snowflake over the ground compared at the end
    // (a shot's check sees the game as the shot shows it).
    Shot first, second;
    float firstX = 0.0f, secondX = 0.0f, firstSwing = 0.0f;
    auto frames = std::make_shared<int>(0);
    player.Add("the pointer resting over the sky", [frames] {
        if (RoomName() != "garden" || !GardenScene())
            return false;
        if (*frames == 0)
            MoveTo(0.5f, 0.3f);
        return ++*frames == 10;
    });
    player.AddShotUntil("the first shot, no flake over the ground", first, [&firstX, &firstSwing](const Shot&) {
        if (!NoFlakeOver(kGround))
            return false;
        firstX = CloudX();
        firstSwing = ButterflySwing();
        return true;
    });
    const auto moved = [&firstX, &firstSwing] {
        return CloudX() >= firstX + 0.05f && std::fabs(ButterflySwing() - firstSwing) >= 0.5f;
    };
    player.Add("the cloud and the butterfly moved", moved);
    player.AddShotUntil("the second shot, no flake over the ground", second, [&secondX, moved](const Shot&) {
        if (!moved() || !NoFlakeOver(kGround))
            return false;
        secondX = CloudX();
        return true;
    });
    AddClick(player, "the way back along the bottom clicked", kGardenWayBackX, kGardenWayBackY);
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    ASSERT_EQ(first.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(second.width, first.width);
    EXPECT_GT(secondX, firstX) << "the nearest cloud drifts right";
    EXPECT_GT(Changed(first, second, 0.0f, 0.0f, 1.0f, 0.4f), 500) << "the clouds move over the sky";
    EXPECT_GT(Changed(first, second, 0.55f, 0.45f, 0.2f, 0.25f), 50) << "the butterfly bobs";
    // The ground under the bushes does not move, nor the bar over it.
    EXPECT_EQ(Changed(first, second, kGround[0], kGround[1], kGround[2], kGround[3]), 0);
}

TEST_F(WyrGardenTest, TheGardensSeedsDriftWithItsBreeze)
{
    Player player;
    AddToTheStudy(player);
    player.Add("the study is still", [] { return vfx::VFXUnifiedEnvironment::Get().Current() == nullptr; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);
    std::string breeze;
    int seeds = 0;
    float drift = 0.0f, wind = 0.0f;
    player.Add("in the garden, its breeze blows", [&breeze] {
        const vfx::EnvironmentInst* weather = vfx::VFXUnifiedEnvironment::Get().Current();
        if (RoomName() != "garden" || !GardenScene() || !Seeds() || !weather)
            return false;
        breeze = weather->Name + ":" + (weather->Set ? weather->Set->Name : "");
        return true;
    });
    // Alone, a seed drifts sideways at 0.006 screens a second at most, and
    // the seeds' own drifts even out; a gust carries every one downwind.
    player.Add("the seeds drift with a gust", [&drift, &wind, &seeds] {
        math::Vec2 now;
        vfx::VFXUnifiedEnvironment::Get().GetForces(&now, nullptr);
        wind = now.x;
        drift = MeanDrift(*Seeds(), seeds);
        return wind > 0.02f && drift > 0.03f;
    });
    AddClick(player, "the way back along the bottom clicked", kGardenWayBackX, kGardenWayBackY);
    player.Add("back in the study, still air", [] {
        return RoomName() == "study" && vfx::VFXUnifiedEnvironment::Get().Current() == nullptr;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    EXPECT_EQ(breeze, "garden:garden_breeze");
    EXPECT_GT(seeds, 20) << "the air holds seeds from the start";
    EXPECT_GT(wind, 0.02f);
    EXPECT_GT(drift, 0.03f) << "downwind";
}

TEST_F(WyrGardenTest, ADragPansTheGardenAndAShortClickStillClicks)
{
    Player player;
    AddWayIntoGarden(player);
    Shot before, panned;
    player.Add("the garden at rest, unpanned", [&player, &before] {
        if (before.pixels.empty() && ViewX() == 0.0f && Settled())
            player.RequestShot(&before);
        return !before.pixels.empty();
    });
    // Right to left along the way back: the view follows the pointer to the
    // right, and the release that ends the pan is no click on the way back.
    AddDrag(player, "a drag to the left", 0.75f, 0.35f, kGardenWayBackY);
    float pannedX = 0.0f;
    auto last = std::make_shared<float>(-1.0f);
    player.Add("the view panned and come to rest", [&player, &panned, &pannedX, last] {
        const float x = ViewX();
        const bool resting = x == *last;
        *last = x;
        if (panned.pixels.empty() && resting && x > 0.2f) {
            pannedX = x;
            player.RequestShot(&panned);
        }
        return !panned.pixels.empty();
    });
    player.Add("still in the garden", [] { return RoomName() == "garden"; });
    // Back again: the view stops at the garden's left end.
    AddDrag(player, "a drag to the right", 0.2f, 0.9f, 0.3f);
    player.Add("the view back at the left end", [] { return ViewX() == 0.0f; });
    AddClick(player, "a short click on the way back", kGardenWayBackX, kGardenWayBackY);
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning while panning and clicking in the garden";
    EXPECT_GT(pannedX, 0.2f) << "the drag of 0.4 screens panned the view";
    EXPECT_LE(pannedX, 1.0f) << "never past the garden's right end";
    ASSERT_EQ(panned.width, before.width);
    EXPECT_GT(Changed(before, panned, 0.3f, 0.62f, 0.5f, 0.2f), 500) << "the bushes moved with the view";
}

// At the garden's far end the gutter leaks: once the view is panned there,
// drops fall from its spout, land on the ground and splash.
TEST_F(WyrGardenTest, DropsFromTheGutterLandAtTheFarEnd)
{
    Player player;
    AddWayIntoGarden(player);
    for (int i = 0; i < 3; ++i)
        AddDrag(player, "a drag to the left", 0.9f, 0.1f, 0.3f);
    player.Add("the view at the far end", [] { return ViewX() > 0.6f; });
    auto splashed = std::make_shared<bool>(false);
    player.Add("a drop has landed under the gutter", [splashed] {
        for (const std::unique_ptr<background::BGElement>& element : GardenScene()->BackElements())
            if (const auto* drops = dynamic_cast<const background::BGDropFX*>(element.get()))
                for (const vfx::DropRecord& record : drops->drops.Records())
                    if (record.active && record.landed && record.pos.y > 0.7f)
                        *splashed = true;
        return *splashed;
    });
    AddDrag(player, "a drag back to the left end", 0.1f, 0.9f, 0.3f);
    AddDrag(player, "and further", 0.1f, 0.9f, 0.3f);
    player.Add("the view back at the left end", [] { return ViewX() == 0.0f; });
    AddClick(player, "the way back along the bottom clicked", kGardenWayBackX, kGardenWayBackY);
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning around the gutter";
    EXPECT_TRUE(*splashed);
}

} // namespace
