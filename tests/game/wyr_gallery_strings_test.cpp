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

namespace {

using namespace gametest;

// The strings' middle in the gallery (data/gallery/gallery.lua), and where
// the third knot of the first round (layouts/gallery_untangle.lua) is
// dragged to: out below and right of the bow, where its strings cross
// none of the others.
constexpr float kStringsX = 760.0f / kWidth;
constexpr float kStringsY = 240.0f / kHeight;
const math::Vec2 kThirdKnotTo{0.66f, 0.78f};
constexpr int kCarrySteps = 12;

class WyrGalleryStringsTest : public GalleryRun {
protected:
    using Node = hom::HOMMinigameLinksBase::LINK_NODE;

    static hom::HOMMinigameUntangle* Tangle()
    {
        return dynamic_cast<hom::HOMMinigameUntangle*>(
            hom::HOMMinigameEventHub::Get().FindByName("gallery_untangle"));
    }
    static Node* OnPlace(hom::HOMMinigameUntangle& game, int32_t uid)
    {
        for (Node* node : game.nodes)
            if (node->slot && node->slot->UID == uid)
                return node;
        return nullptr;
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

    // A knot hovered, pressed, carried to the point in steps and let go, a
    // few frames at a time.
    struct Carry {
        int phase = 0;
        int frames = 0;
        int step = 0;
        math::Vec2 from;
    };
    static bool CarryKnot(Carry& c, int32_t uid, const math::Vec2& to)
    {
        hom::HOMMinigameUntangle* game = Tangle();
        if (!game)
            return false;
        switch (c.phase) {
        case 0: {
            Node* knot = OnPlace(*game, uid);
            if (!knot || !knot->item || !Settled() || game->IsBusy())
                return false;
            c.from = knot->item->GetCenter(true);
            MoveTo(c.from.x, c.from.y);
            c.phase = 1;
            return false;
        }
        case 1:
            if (++c.frames < 3)
                return false;
            Button(c.from.x, c.from.y, true);
            c.phase = 2;
            return false;
        case 2: {
            ++c.step;
            const math::Vec2 at = c.from + (to - c.from) * (static_cast<float>(c.step) / kCarrySteps);
            MoveTo(at.x, at.y);
            if (c.step == kCarrySteps) {
                c.phase = 3;
                c.frames = 0;
            }
            return false;
        }
        case 3:
            if (++c.frames < 3)
                return false;
            Button(to.x, to.y, false);
            c.phase = 4;
            c.frames = 0;
            return false;
        default:
            return ++c.frames >= 3;
        }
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
        auto carry = std::make_shared<Carry>();
        player.Add("the third knot dragged out of the bow", [carry] { return CarryKnot(*carry, 3, kThirdKnotTo); });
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
