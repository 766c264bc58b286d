#pragma once
// The moves a player makes in the attic's and the gallery's puzzles, read
// off the close-up as it stands: which piece of the torn picture to press
// next, which slide tile can go into the empty cell, a knot carried across
// the tangle, and the pointer's way along a figure's outline.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/links/hom_minigame_links.h"
#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"
#include "hom/rooms/hom_layout.h"
#include "tests/game/game_run.h"

namespace gametest {

// ---- The torn picture: exchanges and turns ----

// Which piece stands on each place, and each piece's turn.
struct Arrangement {
    std::vector<std::string> places;
    std::vector<int32_t> turns;
    bool operator==(const Arrangement&) const = default;
};

inline Arrangement Look(const hom::HOMMinigameSwapBase& game)
{
    Arrangement out{std::vector<std::string>(game.pieces.size()), {}};
    for (const hom::SWAPPIECE_INFO* piece : game.pieces) {
        if (piece->place >= 0 && static_cast<size_t>(piece->place) < out.places.size())
            out.places[static_cast<size_t>(piece->place)] = piece->item->name;
        out.turns.push_back(piece->rotation);
    }
    return out;
}

// The press that brings the picture closer to whole: a misplaced piece
// picked and then the piece standing on its home, else a turned piece
// picked and turned; none once every piece is right.
inline hom::HOMItem* NextPress(const hom::HOMMinigameSwapBase& game)
{
    const auto& pieces = game.pieces;
    if (const hom::SWAPPIECE_INFO* held = game.held) {
        const int32_t home = game.IndexOfPiece(held);
        if (held->place == home)
            return held->item;
        for (const hom::SWAPPIECE_INFO* piece : pieces)
            if (piece->place == home)
                return piece->item;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->place != static_cast<int32_t>(i))
            return pieces[i]->item;
    for (const hom::SWAPPIECE_INFO* piece : pieces)
        if (piece->rotation != 0)
            return piece->item;
    return nullptr;
}

// No piece of the picture waits to be reported right or wrong, and none moves.
inline bool PicturePiecesStill(hom::HOMMinigameSwapBase& game)
{
    if (game.IsBusy())
        return false;
    for (const hom::SWAPPIECE_INFO* piece : game.pieces)
        if (piece->pendingCorrect || piece->pendingWrong)
            return false;
    return true;
}

// ---- The sliding box: a tile into the empty cell ----

// The empty cell and the tile beside it that slides in.
struct SlideMove {
    hom::SliderPiece* tile = nullptr;
    int32_t column = 0;
    int32_t row = 0;
    math::Vec2 from;
    math::Vec2 to;
};

// Found on a box of eight tiles in three by three cells; false before.
inline bool FindSlideMove(hom::HOMMinigamePictureSlide* game, SlideMove& move)
{
    if (!game || game->pieces.size() != 8 || game->columns != 3 || game->rows != 3)
        return false;
    std::vector<bool> taken(9, false);
    for (const hom::SliderPiece* piece : game->pieces)
        taken[static_cast<size_t>(piece->row * 3 + piece->column)] = true;
    const int32_t hole = static_cast<int32_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    move.column = hole % 3;
    move.row = hole / 3;
    for (hom::SliderPiece* piece : game->pieces)
        if (std::abs(piece->column - move.column) + std::abs(piece->row - move.row) == 1) {
            move.tile = piece;
            move.from = piece->item->GetCenter(true);
            move.to = game->CellPosition(move.column, move.row) + piece->item->size * 0.5f;
            return true;
        }
    return false;
}

// ---- Knots and pegs: one carried across, a frame at a time ----

inline hom::HOMMinigameLinksBase::LINK_NODE* NodeOnPlace(hom::HOMMinigameLinksBase& game, int32_t uid)
{
    for (hom::HOMMinigameLinksBase::LINK_NODE* node : game.nodes)
        if (node->slot && node->slot->UID == uid)
            return node;
    return nullptr;
}

// The knot on the place hovered, pressed, carried to the point in steps and
// let go; true a few frames after the release.
struct KnotCarry {
    static constexpr int kSteps = 12;
    int phase = 0;
    int frames = 0;
    int step = 0;
    math::Vec2 from;

    bool Step(hom::HOMMinigameLinksBase* game, int32_t uid, const math::Vec2& to)
    {
        if (!game)
            return false;
        switch (phase) {
        case 0: {
            hom::HOMMinigameLinksBase::LINK_NODE* knot = NodeOnPlace(*game, uid);
            if (!knot || !knot->item || !Settled() || game->IsBusy())
                return false;
            from = knot->item->GetCenter(true);
            MoveTo(from.x, from.y);
            phase = 1;
            return false;
        }
        case 1:
            if (++frames < 3)
                return false;
            Button(from.x, from.y, true);
            phase = 2;
            return false;
        case 2: {
            ++step;
            const math::Vec2 at = from + (to - from) * (static_cast<float>(step) / kSteps);
            MoveTo(at.x, at.y);
            if (step == kSteps) {
                phase = 3;
                frames = 0;
            }
            return false;
        }
        case 3:
            if (++frames < 3)
                return false;
            Button(to.x, to.y, false);
            phase = 4;
            frames = 0;
            return false;
        default:
            return ++frames >= 3;
        }
    }
};

// The tangle's first round (layouts/gallery_untangle.lua): its third knot
// dragged out below and right of the bow, where its strings cross none of
// the others.
constexpr int32_t kTangleKnot = 3;
const math::Vec2 kTangleKnotTo{0.66f, 0.78f};

// ---- A pointer carrying a piece ----

// The pointer rests on `from` a few frames, presses, carries the piece to
// `to` in steps of a frame, waits until `held` says the piece is under the
// pointer and lets go. `aim` fills in both places once the close-up shows
// the piece, and answers false until then.
inline void AddCarry(Player& player, const std::string& what,
                     std::function<bool(math::Vec2& from, math::Vec2& to)> aim, std::function<bool()> held)
{
    constexpr int kSteps = 12;
    auto from = std::make_shared<math::Vec2>();
    auto to = std::make_shared<math::Vec2>();
    auto frames = std::make_shared<int>(0);
    player.Add("the pointer over " + what, [from, to, frames, aim] {
        if (*frames == 0 && !aim(*from, *to))
            return false;
        MoveTo(from->x, from->y);
        return ++*frames > 3;
    });
    player.Add(what + " pressed", [from] {
        Button(from->x, from->y, true);
        return true;
    });
    for (int step = 1; step <= kSteps; ++step)
        player.Add(what + " carried", [from, to, step] {
            const math::Vec2 at = *from + (*to - *from) * (static_cast<float>(step) / kSteps);
            MoveTo(at.x, at.y);
            return true;
        });
    auto waited = std::make_shared<int>(0);
    player.Add(what + " under the pointer", [held, waited] { return ++*waited > 3 && held(); });
    player.Add(what + " let go", [to] {
        Button(to->x, to->y, false);
        return true;
    });
}

// ---- A figure traced ----

// The square of the frame's first figure (layouts/gallery_trace_1.lua),
// corner to corner in pixels at the design size, and the pixels a frame
// along it: close enough for every target.
const std::vector<math::Vec2> kTraceSquare{{536, 187}, {830, 187}, {830, 481}, {536, 481}, {536, 187}};
constexpr float kTraceStep = 6.0f;

// The pointer's places, a frame apart, along the corners (pixels at the
// design size) at most `step` pixels from one to the next.
inline std::vector<math::Vec2> TracePath(const std::vector<math::Vec2>& corners, float step)
{
    std::vector<math::Vec2> path{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const math::Vec2 from = corners[i - 1];
        const math::Vec2 to = corners[i];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        const int steps = static_cast<int>(std::ceil(length / step));
        for (int s = 1; s <= steps; ++s)
            path.push_back(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
    }
    return path;
}

// The pointer pressed at the first corner, moved along the outline a few
// pixels a frame and released at the last corner.
inline void AddTraced(Player& player, const std::vector<math::Vec2>& corners)
{
    const std::vector<math::Vec2> path = TracePath(corners, kTraceStep);
    auto at = std::make_shared<size_t>(0);
    player.Add("the outline traced", [path, at] {
        const math::Vec2 p{path[*at].x / kWidth, path[*at].y / kHeight};
        MoveTo(p.x, p.y);
        if (*at == 0)
            Button(p.x, p.y, true);
        if (++*at < path.size())
            return false;
        Button(p.x, p.y, false);
        return true;
    });
}

} // namespace gametest
