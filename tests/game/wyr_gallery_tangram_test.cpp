// The gallery's tangram tray in the real program, played through the
// window: the tray opens its close-up with the seven pieces scattered round
// the table; the single square is dragged onto its place in the figure,
// where it snaps and counts as placed; the skip lays the other pieces in
// theirs and the close-up closes with the figure filled. Nothing on the way
// logs an error.
#include <memory>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The tray's middle in the gallery (data/gallery/gallery.lua), pixels.
constexpr float kTrayX = 260.0f / kWidth;
constexpr float kTrayY = 645.0f / kHeight;
// The single square of the figure (tangram/gallery_tangram.lua): the
// second piece.
constexpr size_t kSquare = 1;

// Both helpers look the puzzle up afresh on each call, so no step keeps a pointer into the
// close-up from one frame to the next.
class WyrGalleryTangramTest : public GalleryRun {
protected:
    static hom::HOMMinigameTangram* Tangram()
    {
        return dynamic_cast<hom::HOMMinigameTangram*>(
            hom::HOMMinigameEventHub::Get().FindByName("gallery_tangram"));
    }
    static hom::TngPiece* Square()
    {
        hom::HOMMinigameTangram* game = Tangram();
        // The index is used only when all seven pieces are there; until then the answer is null
        // and the waiting steps try again.
        return game && game->pieces.size() == 7 ? game->pieces[kSquare] : nullptr;
    }
};

// Filled in once when the close-up has opened and read by the later steps, which share it through
// a shared_ptr.
struct Carry {
    math::Vec2 from;
    math::Vec2 to;
};

TEST_F(WyrGalleryTangramTest, ASquareDraggedOntoItsPlaceSnapsAndTheSkipFillsTheFigure)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the tray clicked", kTrayX, kTrayY);
    auto carry = std::make_shared<Carry>();
    auto scattered = std::make_shared<bool>(false);
    AddWait(player, "its close-up open, the pieces scattered", [carry, scattered] {
        hom::HOMMinigameTangram* game = Tangram();
        hom::TngPiece* square = Square();
        if (!game || !square || !Settled() || game->closing)
            return false;
        carry->from = square->centre;
        // The target is the centre of the place, since the drag is measured by the square's
        // centre; home itself is compared with pos further down.
        carry->to = square->home + square->size * 0.5f;
        *scattered = !square->placed && (std::abs(carry->from.x - carry->to.x) > 0.01f ||
                                         std::abs(carry->from.y - carry->to.y) > 0.01f);
        return true;
    });
    auto frames = std::make_shared<int>(0);
    player.Add("the pointer over the square", [carry, frames] {
        MoveTo(carry->from.x, carry->from.y);
        // Returns true on the fourth call, so the pointer rests on the square for four frames
        // before the button goes down.
        return ++*frames > 3;
    });
    player.Add("the square pressed", [carry] {
        Button(carry->from.x, carry->from.y, true);
        return true;
    });
    AddWait(player, "the square picked up", [] {
        hom::HOMMinigameTangram* game = Tangram();
        return game && game->dragged == Square();
    });
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step)
        player.Add("the square carried", [carry, step] {
            // Step 6 of 12 is halfway and step 12 lands exactly on the target. Without the cast
            // the integer division would give 0 for every step before the last.
            const math::Vec2 at = carry->from + (carry->to - carry->from) * (static_cast<float>(step) / kSteps);
            MoveTo(at.x, at.y);
            return true;
        });
    // The button is let go only after the square's centre has come to the target, within 0.002
    // across and 0.004 down.
    AddWait(player, "the square under the pointer", [carry] {
        hom::TngPiece* square = Square();
        return square && std::abs(square->centre.x - carry->to.x) < 0.002f &&
               std::abs(square->centre.y - carry->to.y) < 0.004f;
    });
    player.Add("the square let go", [carry] {
        Button(carry->to.x, carry->to.y, false);
        return true;
    });
    auto placed = std::make_shared<bool>(false);
    AddWait(player, "the square on its place", [placed] {
        hom::HOMMinigameTangram* game = Tangram();
        hom::TngPiece* square = Square();
        if (!game || !square || game->dragged)
            return false;
        // The tolerance of 0.0001 is much tighter than the one the drop was made with, so it tells
        // a snapped square from one merely dropped close by. The result is only recorded here; a
        // square that failed to snap shows in the expectation at the end.
        const math::Vec2 home = square->home;
        *placed = square->placed && std::abs(square->pos.x - home.x) < 1e-4f && std::abs(square->pos.y - home.y) < 1e-4f;
        return true;
    });
    player.Add("the pointer away", [] {
        MoveTo(0.5f, 0.05f);
        return true;
    });
    player.Add("the skip clicked", [&player] {
        if (!Tangram() || !Shown("minigame_skip"))
            return false;
        player.Click(Widget("minigame_skip"));
        return true;
    });
    auto filled = std::make_shared<bool>(false);
    AddWait(player, "the figure filled", [filled] {
        hom::HOMMinigameTangram* game = Tangram();
        // The solved figure has to be seen while the puzzle can still be found, because the next
        // step waits until it is gone.
        if (game && game->IsSolved())
            *filled = true;
        return *filled;
    });
    player.Add("the close-up gone", [] { return !Tangram() && RoomName() == "gallery"; });
    player.AddQuit();
    // The steps above are only queued until this call plays them, so the flags they set are
    // checked after it.
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(*scattered) << "the square lay away from its place";
    EXPECT_TRUE(*placed) << "dropped near its place, the square snapped onto it";
    EXPECT_TRUE(*filled);
}

} // namespace
