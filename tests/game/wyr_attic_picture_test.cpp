// The attic's torn picture in the real program, played by clicks through
// the window: up through the garden's hatch, the picture on the wall opens
// its close-up (dust drifting in the air meanwhile, a particle cutscene),
// a few presses exchange and turn its pieces, and the game is quit
// half-way; started again, the close-up shows the pieces as they were left,
// and once they are all put right the picture hangs whole on the wall.
// Nothing on the way logs an error.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"
#include "tests/game/steps/attic_steps.h"
#include "tests/game/steps/puzzle_moves.h"

namespace {

using namespace gametest;

// The attic's picture, in screen pixels at the design size.
constexpr float kPictureX = 980.0f / kWidth, kPictureY = 180.0f / kHeight;

class WyrAtticPictureTest : public AtticRun {
protected:
    static hom::HOMMinigameSwapBase* Picture()
    {
        return dynamic_cast<hom::HOMMinigameSwapBase*>(hom::HOMMinigameEventHub::Get().FindByName("attic_picture"));
    }
    // The attic's dust: its particle cutscene drawn, its timeline running
    // and its motes flying where the file keys the emitter.
    static void AddDustDrifting(Player& player)
    {
        AddWait(player, "the attic's dust drifting", [] {
            hom::HOMItem* item = ItemInPlay("attic_dust");
            auto* entry = item ? static_cast<ui::EffectEntry*>(item->GetKindData()) : nullptr;
            auto* dust = dynamic_cast<cutscene::ParticleSystem*>(entry);
            if (!dust || dust->Groups().size() != 1)
                return false;
            const cutscene::ParticleCutsceneGroup& motes = *dust->Groups()[0];
            const math::Vec2 emitter = motes.GetEmitterPosition();
            return dust->frameCount == 240 && motes.GetCurrentFrame() > 10 && motes.LiveCount() > 5 &&
                   std::fabs(emitter.x - 0.33f) < 1e-4f && std::fabs(emitter.y - 0.3f) < 1e-4f;
        });
    }

    static void AddPictureOpened(Player& player)
    {
        AddClick(player, "the torn picture clicked", kPictureX, kPictureY);
        AddWait(player, "its close-up open", [] {
            const hom::HOMMinigameSwapBase* game = Picture();
            return game && game->pieces.size() == 9 && Settled() && !game->closing;
        });
    }

    // Presses on the pieces, each once the one before has been dealt with,
    // until the picture is whole or `limit` presses (0: no limit) were made.
    static void AddPresses(Player& player, const std::string& what, int limit)
    {
        auto presses = std::make_shared<int>(0);
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, limit, presses, frames] {
            hom::HOMMinigameSwapBase* game = Picture();
            if (!game)
                return false;
            if (++*frames < 8 || !Settled() || !PicturePiecesStill(*game))
                return false;
            hom::HOMItem* item = NextPress(*game);
            if (!item || (limit > 0 && *presses >= limit))
                return true;
            const math::Vec2 centre = item->GetCenter(true);
            player.Click(centre.x, centre.y);
            ++*presses;
            *frames = 0;
            return false;
        });
    }
};

TEST_F(WyrAtticPictureTest, AHalfDonePictureComesBackAsLeftAndSolvedHangsWhole)
{
    Arrangement left;
    {
        Player player;
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        AddUpToTheAttic(player);
        AddDustDrifting(player);
        AddPictureOpened(player);
        AddPresses(player, "two exchanges pressed", 4);
        player.Add("the pieces as left", [&left] {
            hom::HOMMinigameSwapBase* game = Picture();
            if (!game || game->IsBusy())
                return false;
            left = Look(*game);
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    ASSERT_EQ(left.places.size(), 9u);
    Arrangement home;
    for (int n = 1; n <= 9; ++n) {
        home.places.push_back("attic_picture_" + std::to_string(n));
        home.turns.push_back(0);
    }
    ASSERT_NE(left, home) << "quit half-way";

    Arrangement back;
    std::string wallImage;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the attic again", [] { return RoomName() == "attic"; });
        AddPictureOpened(player);
        player.Add("the pieces as found", [&back] {
            back = Look(*Picture());
            return true;
        });
        AddPresses(player, "the rest pressed right", 0);
        player.Add("the close-up gone", [] { return !Picture() && RoomName() == "attic"; });
        AddWait(player, "the picture on the wall", [&wallImage] {
            const hom::HOMItem* picture = ItemInPlay("attic_torn_picture");
            wallImage = picture ? picture->image : std::string();
            return wallImage.find("whole_picture") != std::string::npos;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(back.places, left.places);
    EXPECT_EQ(back.turns, left.turns);
    EXPECT_NE(wallImage.find("whole_picture"), std::string::npos) << wallImage;
}

} // namespace
