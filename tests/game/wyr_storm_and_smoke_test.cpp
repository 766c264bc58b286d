// The study's storm, fireplace and smoke in the real program, played
// through the window: a bolt strikes behind the window and lights its flash
// layer, sparks trace the fireplace's frame, and a click on the fireplace
// stokes the fire, whose keyword thickens the smoke. Nothing on the way
// logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/vfx/particles/vfx_grid_set.h"
#include "engine/part2d/part2d_system.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_smoke.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The fireplace's opening (data/study/study.lua), clear of its sparks and
// of the scholar below it.
constexpr float kStormAndSmokeFireplaceX = 650.0f / kWidth;
constexpr float kStormAndSmokeFireplaceY = 360.0f / kHeight;

class WyrStormAndSmokeTest : public GameRunTest {
protected:
    static hom::HOMItem* Item(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && RoomName() == "study" ? room->FindItem(name, false, nullptr) : nullptr;
    }
    static hom::HOMSmoke* Smoke()
    {
        hom::HOMItem* item = Item("study_smoke");
        return item ? static_cast<hom::HOMSmoke*>(item->GetKindData()) : nullptr;
    }
    static std::string SmokeState()
    {
        const hom::HOMSmoke* smoke = Smoke();
        return smoke && smoke->Current() ? smoke->Current()->state.Name : std::string();
    }
};

TEST_F(WyrStormAndSmokeTest, TheStormFlashesTheSparksRunAndStokingThickensTheSmoke)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);

    player.Add("a bolt strikes behind the window, its flash shown", [] {
        hom::HOMItem* storm = Item("study_storm");
        hom::HOMItem* flash = Item("study_window_flash");
        if (!storm || !flash)
            return false;
        const auto* control = static_cast<const hom::LightningControl*>(storm->GetKindData());
        return control && control->effect && !control->effect->Bolts().empty() && flash->IsVisible();
    });
    player.Add("sparks run round the fireplace", [] {
        hom::HOMItem* glow = Item("study_fireplace_glow");
        if (!glow)
            return false;
        const auto* set = static_cast<const vfx::VFXGridSet*>(glow->GetKindData());
        return set->Grids().size() == 1 && set->Grids()[0]->particles &&
               set->Grids()[0]->particles->HasParticles();
    });

    auto thin = std::make_shared<size_t>(0);
    player.Add("the smoke rises thin", [thin] {
        const hom::HOMSmoke* smoke = Smoke();
        if (SmokeState() != "thin" || smoke->Incoming())
            return false;
        *thin = smoke->Current()->Puffs().size();
        return *thin > 0;
    });
    player.Add("the fireplace clicked", [&player] {
        player.Click(kStormAndSmokeFireplaceX, kStormAndSmokeFireplaceY);
        return true;
    });
    player.Add("the fire's keyword is set", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->TestKeywords("study_fire_stoked", false, nullptr);
    });
    player.Add("the smoke has thickened", [thin] {
        const hom::HOMSmoke* smoke = Smoke();
        return SmokeState() == "thick" && !smoke->Incoming() && smoke->Current()->Puffs().size() >= 2 * *thin;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall or the study";
}

} // namespace
