// The gallery's star chart in the real program, played through the window:
// the chart opens its close-up with a star on each of its six places; the
// pointer clicks the stars in the order of their numbers, each line drawn
// from the star before; the sixth closes the figure by itself, the puzzle
// is won, closes and leaves its keyword. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"
#include "hom/rooms/hom_layout.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The chart's middle in the gallery (data/gallery/gallery.lua).
constexpr float kChartX = 525.0f / kWidth;
constexpr float kChartY = 370.0f / kHeight;
constexpr int kStars = 6;

class WyrGalleryStarsTest : public GalleryRun {
protected:
    static hom::HOMMinigameConnectTheDots* Chart()
    {
        return dynamic_cast<hom::HOMMinigameConnectTheDots*>(
            hom::HOMMinigameEventHub::Get().FindByName("gallery_stars"));
    }
    static int Links()
    {
        hom::HOMMinigameConnectTheDots* game = Chart();
        hom::HOMMinigameNodepathBase::Path* path = game ? game->GetCurrentPath() : nullptr;
        return path ? static_cast<int>(path->links.size()) : -1;
    }
};

TEST_F(WyrGalleryStarsTest, TheStarsClickedInTurnCloseTheFigureAndSolveTheChart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the chart clicked", kChartX, kChartY);
    auto shape = std::make_shared<std::string>();
    AddWait(player, "its close-up open", [shape] {
        hom::HOMMinigameConnectTheDots* game = Chart();
        if (!game || !Settled() || game->nodes.size() != kStars)
            return false;
        *shape = std::to_string(game->nodes.size()) + " stars, " + std::to_string(game->dots.size()) + " dots";
        return true;
    });
    for (int uid = 1; uid <= kStars; ++uid) {
        player.Add("star " + std::to_string(uid) + " clicked", [&player, uid] {
            hom::HOMMinigameConnectTheDots* game = Chart();
            if (!game || !Settled() || game->IsBusy())
                return false;
            hom::WaypointInfo* place = game->layout ? game->layout->FindWaypointByUID(uid) : nullptr;
            if (!place)
                return false;
            const math::Vec2 at = place->GetPos();
            player.Click(at.x, at.y);
            return true;
        });
        // The first click picks the star; every later one draws a line.
        const int links = uid == 1 ? 0 : (uid == kStars ? kStars : uid - 1);
        AddWait(player, "star " + std::to_string(uid) + " joined", [uid, links] {
            hom::HOMMinigameConnectTheDots* game = Chart();
            if (!game)
                return uid == kStars;
            return uid == 1 ? game->startNode != nullptr : Links() == links;
        });
    }
    int32_t done = 0;
    player.Add("the close-up closed", [&done] {
        if (Chart() || RoomName() != "gallery")
            return false;
        HOMGameRMS* store = HOMGameRMS::Get();
        done = store ? store->GetKeywordLevel("gallery_stars_done") : 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(*shape, "6 stars, 6 dots");
    EXPECT_GE(done, 1);
}

} // namespace
