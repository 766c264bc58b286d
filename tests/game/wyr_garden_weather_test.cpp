// The garden's weather in the real program, played by clicks through the
// window: the garden blows with its named breeze, the seeds of its view
// drift with the wind, and the study the player goes back to is still.
// Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/part2d/part2d_system.h"
#include "engine/part2d/part2d_ui_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/uni_env_set.h"
#include "engine/vfx/unified_environment.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The study's garden door (data/study/study.lua) and the garden's way back
// along the bottom of the screen (data/garden/garden.lua).
constexpr float kGardenDoorX = 1250.0f / kWidth;
constexpr float kGardenDoorY = 376.0f / kHeight;
constexpr float kWayBackX = 1300.0f / kWidth;
constexpr float kWayBackY = 630.0f / kHeight;

// The mean horizontal speed of the live seeds, and how many live.
float MeanDrift(const part2d::Part2DSystem& seeds, int& live)
{
    float sum = 0.0f;
    live = 0;
    for (const part2d::Part2DParticle& p : seeds.GetGroup(0)->Slots())
        if (p.alive) {
            sum += p.Velocity().x;
            ++live;
        }
    return live > 0 ? sum / static_cast<float>(live) : 0.0f;
}

class WyrGardenWeatherTest : public GameRunTest {
protected:
    // The seeds of the garden's view, once the play state stands there.
    static const part2d::Part2DSystem* Seeds()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* view = room ? room->FindItem("garden_view", false, nullptr) : nullptr;
        const auto* scene = view ? static_cast<background::BGScene*>(view->GetKindData()) : nullptr;
        if (!scene)
            return nullptr;
        for (const std::unique_ptr<background::BGElement>& element : scene->BackElements())
            if (element->kind == background::kPartSys) {
                const auto* held =
                    dynamic_cast<const part2d::Part2DUISystem*>(static_cast<background::BGPartSys&>(*element).system);
                return held ? held->system : nullptr;
            }
        return nullptr;
    }

    static void AddClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            player.Click(x, y);
            return true;
        });
    }
};

TEST_F(WyrGardenWeatherTest, TheGardensSeedsDriftWithItsBreeze)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return RoomName() == "hall" && store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the hall is still", [] { return vfx::VFXUnifiedEnvironment::Get().Current() == nullptr; });
    AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);

    std::string breeze;
    int seeds = 0;
    float windyDrift = 0.0f, wind = 0.0f;
    player.Add("in the garden, its breeze blows", [&breeze] {
        const vfx::EnvironmentInst* weather = vfx::VFXUnifiedEnvironment::Get().Current();
        if (RoomName() != "garden" || !Seeds() || !weather)
            return false;
        breeze = weather->Name + ":" + (weather->Set ? weather->Set->Name : "");
        return true;
    });
    // Alone, a seed drifts sideways at 0.006 screens a second at most, and
    // the seeds' own drifts even out; a gust carries every one downwind.
    player.Add("the seeds drift with a gust", [&windyDrift, &wind, &seeds] {
        math::Vec2 now;
        vfx::VFXUnifiedEnvironment::Get().GetForces(&now, nullptr);
        wind = now.x;
        windyDrift = MeanDrift(*Seeds(), seeds);
        return wind > 0.02f && windyDrift > 0.03f;
    });
    AddClick(player, "the way back along the bottom clicked", kWayBackX, kWayBackY);
    player.Add("back in the study, still air", [] {
        return RoomName() == "study" && vfx::VFXUnifiedEnvironment::Get().Current() == nullptr;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    EXPECT_EQ(breeze, "garden:garden_breeze");
    EXPECT_GT(seeds, 20) << "the meadow holds seeds from the start";
    EXPECT_GT(wind, 0.02f);
    EXPECT_GT(windyDrift, 0.03f) << "downwind";
}

} // namespace
