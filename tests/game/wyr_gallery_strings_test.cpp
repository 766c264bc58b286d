// The gallery's tangle of strings in the real program, played through the
// window: the strings open their close-up, where the pointer drags the
// third knot out below the bow until no two strings cross; the round is
// won and the star of the second round comes up, and the game is quit
// there. Started again, the close-up opens at the second round. Nothing on
// the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/links/hom_minigame_untangle.h"
#include "hom/rooms/hom_layout.h"
#include "tests/game/steps/gallery_steps.h"
#include "tests/game/steps/puzzle_moves.h"

namespace {

using namespace gametest;

// The strings' middle in the gallery (data/gallery/gallery.lua).
constexpr float kStringsX = 760.0f / kWidth;
constexpr float kStringsY = 240.0f / kHeight;

class WyrGalleryStringsTest : public GalleryRun {
protected:
    static hom::HOMMinigameUntangle* Tangle()
    {
        return dynamic_cast<hom::HOMMinigameUntangle*>(
            hom::HOMMinigameEventHub::Get().FindByName("gallery_untangle"));
    }
    static void AddOpened(Player& player, int32_t round, size_t knots)
    {
        AddGalleryClick(player, "the strings clicked", kStringsX, kStringsY);
        AddWait(player, "its close-up open at round " + std::to_string(round + 1), [round, knots] {
            hom::HOMMinigameUntangle* game = Tangle();
            return game && Settled() && !game->closing && !game->IsBusy() && game->round == round &&
                   game->nodes.size() == knots;
        });
    }
};

TEST_F(WyrGalleryStringsTest, QuitInTheSecondRoundTheGameComesBackThere)
{
    std::string firstLayout;
    bool crossedAtFirst = false;
    bool roundWon = false;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddIntoGallery(player);
        AddOpened(player, 0, 4);
        player.Add("the bow's strings cross", [&firstLayout, &crossedAtFirst] {
            hom::HOMMinigameUntangle* game = Tangle();
            firstLayout = game->layout ? game->layout->path : "-";
            crossedAtFirst = !game->IsRoundSolved();
            return true;
        });
        auto carry = std::make_shared<KnotCarry>();
        player.Add("the third knot dragged out of the bow", [carry] { return carry->Step(Tangle(), kTangleKnot, kTangleKnotTo); });
        player.Add("the first round won", [&roundWon] {
            hom::HOMMinigameUntangle* game = Tangle();
            roundWon = game && game->round == 1;
            return true;
        });
        AddWait(player, "the star of the second round up", [] {
            hom::HOMMinigameUntangle* game = Tangle();
            return game && !game->IsBusy() && game->nodes.size() == 5 && game->layout &&
                   game->layout->path == "layouts/gallery_untangle_2.lua";
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(firstLayout, "layouts/gallery_untangle.lua");
    EXPECT_TRUE(crossedAtFirst);
    EXPECT_TRUE(roundWon) << "the drop that parted the strings won the round";

    std::string layoutBack;
    size_t strings = 0;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the gallery again", [] { return RoomName() == "gallery"; });
        AddOpened(player, 1, 5);
        player.Add("the round as left", [&layoutBack, &strings] {
            hom::HOMMinigameUntangle* game = Tangle();
            layoutBack = game->layout ? game->layout->path : "-";
            strings = game->links.size();
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(layoutBack, "layouts/gallery_untangle_2.lua");
    EXPECT_EQ(strings, 5u);
}

} // namespace
