// The gallery's frame of a figure in the real program, played through the
// window: the frame opens its close-up, where the pointer traces the
// square's outline in chalk; after the pause the wide box is up, and the
// game is quit there. Started again, the close-up opens at the wide box
// with nothing drawn. Nothing on the way logs an error.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/drawing/hom_minigame_traceline.h"
#include "tests/game/steps/gallery_steps.h"
#include "tests/game/steps/puzzle_moves.h"

namespace {

using namespace gametest;

// The frame's middle in the gallery (data/gallery/gallery.lua), pixels.
constexpr float kFrameX = 1205.0f / kWidth;
constexpr float kFrameY = 245.0f / kHeight;

class WyrGalleryTraceTest : public GalleryRun {
protected:
    static hom::HOMMinigameTraceLine* Trace()
    {
        return dynamic_cast<hom::HOMMinigameTraceLine*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_trace"));
    }

    static void AddOpened(Player& player, int32_t segment)
    {
        AddGalleryClick(player, "the frame clicked", kFrameX, kFrameY);
        AddWait(player, "its close-up open at figure " + std::to_string(segment + 1), [segment] {
            const hom::HOMMinigameTraceLine* game = Trace();
            return game && Settled() && !game->closing && game->segment == segment && !game->targets.empty();
        });
    }
};

TEST_F(WyrGalleryTraceTest, QuitAtTheSecondFigureTheGameComesBackThere)
{
    size_t drawnWhileTracing = 0;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddIntoGallery(player);
        AddOpened(player, 0);
        AddTraced(player, kTraceSquare);
        player.Add("the square traced", [&drawnWhileTracing] {
            hom::HOMMinigameTraceLine* game = Trace();
            if (!game || game->IsDrawing())
                return false;
            drawnWhileTracing = game->points.size();
            return true;
        });
        AddWait(player, "the wide box up after the pause", [] {
            const hom::HOMMinigameTraceLine* game = Trace();
            return game && game->segment == 1 && game->pause.remaining < 0.0f;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_GT(drawnWhileTracing, 100u) << "the chalk followed the pointer";

    int32_t segment = -1;
    size_t drawn = 1;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the gallery again", [] { return RoomName() == "gallery"; });
        AddOpened(player, 1);
        player.Add("the figure as left", [&segment, &drawn] {
            const hom::HOMMinigameTraceLine* game = Trace();
            segment = game->segment;
            drawn = game->points.size();
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(drawn, 0u);
}

} // namespace
