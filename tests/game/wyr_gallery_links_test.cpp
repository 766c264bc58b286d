// The gallery's board of pegs and strings in the real program, played
// through the window: the board opens its close-up with four pegs shuffled
// over a ring of five places joined by strings; the pointer drags one peg
// after another along its string into the free place (always the peg
// behind the free place on the ring, which walks every arrangement of the
// ring in turn) until every peg is home; the puzzle is won, closes and
// leaves its keyword. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"
#include "hom/rooms/hom_layout.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The board's middle in the gallery (data/gallery/gallery.lua).
constexpr float kGalleryLinksBoardX = 940.0f / kWidth;
constexpr float kGalleryLinksBoardY = 498.0f / kHeight;
// Places on the ring (layouts/gallery_links.lua); one arrangement follows
// another in at most this many slides.
constexpr int kPlaces = 5;
constexpr int kMostSlides = 4 * kPlaces;
constexpr int kCarrySteps = 10;

class WyrGalleryLinksTest : public GalleryRun {
protected:
    using Node = hom::HOMMinigameLinksBase::LINK_NODE;

    static hom::HOMMinigameLinkPuzzle* Board()
    {
        return dynamic_cast<hom::HOMMinigameLinkPuzzle*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_links"));
    }
    static Node* OnPlace(hom::HOMMinigameLinkPuzzle& game, int32_t uid)
    {
        for (Node* node : game.nodes)
            if (node->slot && node->slot->UID == uid)
                return node;
        return nullptr;
    }

    // One slide after another, a frame at a time: the peg behind the free
    // place hovered, pressed, carried along its string in steps and let go.
    struct Slides {
        int phase = 0;
        int frames = 0;
        int step = 0;
        int count = 0;
        math::Vec2 from;
        math::Vec2 to;
    };
    static bool SlideUntilSolved(Slides& s)
    {
        hom::HOMMinigameLinkPuzzle* game = Board();
        if (!game)
            return false;
        switch (s.phase) {
        case 0: {
            if (!Settled() || game->IsBusy() || game->held || game->closing)
                return false;
            if (game->IsSolved() || s.count >= kMostSlides)
                return true;
            Node* free = nullptr;
            for (Node* node : game->nodes)
                if (!node->item)
                    free = node;
            if (!free)
                return false;
            const int32_t behind = free->slot->UID == 1 ? kPlaces : free->slot->UID - 1;
            Node* peg = OnPlace(*game, behind);
            if (!peg || !peg->item)
                return false;
            s.from = peg->item->GetCenter(true);
            s.to = free->slot->GetPos();
            MoveTo(s.from.x, s.from.y);
            s.phase = 1;
            s.frames = 0;
            return false;
        }
        case 1:
            if (++s.frames < 3)
                return false;
            Button(s.from.x, s.from.y, true);
            s.phase = 2;
            s.step = 0;
            return false;
        case 2: {
            ++s.step;
            const math::Vec2 at = s.from + (s.to - s.from) * (static_cast<float>(s.step) / kCarrySteps);
            MoveTo(at.x, at.y);
            if (s.step == kCarrySteps) {
                s.phase = 3;
                s.frames = 0;
            }
            return false;
        }
        case 3:
            if (++s.frames < 3)
                return false;
            Button(s.to.x, s.to.y, false);
            s.phase = 4;
            s.frames = 0;
            return false;
        default:
            if (++s.frames < 3)
                return false;
            ++s.count;
            s.phase = 0;
            return false;
        }
    }
};

TEST_F(WyrGalleryLinksTest, ThePegsSlidAlongTheirStringsIntoTheFreePlaceSolveTheBoard)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the board clicked", kGalleryLinksBoardX, kGalleryLinksBoardY);
    auto shape = std::make_shared<std::string>();
    AddWait(player, "its close-up open, the pegs shuffled", [shape] {
        hom::HOMMinigameLinkPuzzle* game = Board();
        if (!game || !Settled() || game->nodes.size() != kPlaces)
            return false;
        int pegs = 0;
        for (const Node* node : game->nodes)
            pegs += node->item ? 1 : 0;
        *shape = std::to_string(pegs) + " pegs, " + std::to_string(game->links.size()) + " strings";
        return true;
    });
    auto slides = std::make_shared<Slides>();
    auto solved = std::make_shared<bool>(false);
    player.Add("pegs slid until every one is home", [slides, solved] {
        if (!SlideUntilSolved(*slides))
            return false;
        *solved = Board() && Board()->IsSolved();
        return true;
    });
    int32_t done = 0;
    player.Add("the close-up closed", [&done] {
        if (Board() || RoomName() != "gallery")
            return false;
        HOMGameRMS* store = HOMGameRMS::Get();
        done = store ? store->GetKeywordLevel("gallery_links_done") : 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(*shape, "4 pegs, 5 strings");
    EXPECT_TRUE(*solved) << slides->count << " slides";
    EXPECT_GE(done, 1);
}

} // namespace
