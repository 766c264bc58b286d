/*
 * Runs a sliding picture in which a tile counts as correct when its cell equals the cell of its
 * item's home position. ShufflePieces starts from the whole picture, settles where the hole is and
 * mixes by sliding tiles into it. Each move has to keep the item's position, the piece's column
 * and row and its correct flag in step, because CheckSolved and the hints read those values. The
 * hole's home row recorded by the shuffle feeds the parity test in IsSolvable, which ShowHint
 * consults before and after it moves tiles.
 */
#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_pictureslide";

// Returns null for an empty list, which also keeps the modulo from dividing by zero.
template <typename T> T* RandomOf(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : list[static_cast<size_t>(math::CrtRand()) % list.size()];
}

} // namespace

void RegisterPictureSlide(HOMMinigameFactory& factory)
{
    factory.Register("pictureslide", &MakeMinigame<HOMMinigamePictureSlide>, true);
}

HOMMinigamePictureSlide::HOMMinigamePictureSlide(HOMRoom* playRoom) : HOMMinigameSliderBase(playRoom) {}

HOMMinigamePictureSlide::~HOMMinigamePictureSlide() = default;

bool HOMMinigamePictureSlide::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameSliderBase::SetData(row);
    randomHole = GetCustomFlag("RandomHole");
    return unbounded;
}

void HOMMinigamePictureSlide::CreatePieces() { // Group entries give their items; external entries none.
    AddListPieces(kWalkGroups | kWalkExpandGroups); }

bool HOMMinigamePictureSlide::IsPieceCorrect(SliderPiece* piece)
{
    if (!piece || !piece->item)
        return false;
    int32_t column = 0;
    int32_t row = 0;
    CellOf(piece->item->homePos, true, column, row);
    return piece->column == column && piece->row == row;
}

// Mixes only by slides a player could make, starting with all tiles home, so the result can be
// slid back.
void HOMMinigamePictureSlide::ShufflePieces()
{
    slidesMade = 0;
    for (SliderPiece* piece : pieces)
        PutHome(piece);

    bool found = false;
    int32_t holeColumn = 0;
    int32_t holeRow = 0;
    if (randomHole && !pieces.empty()) {
        // The chosen tile's cell becomes the hole. Its item is hidden and kept in holeItem for
        // CheckSolved, while the piece itself is removed from play.
        const size_t index = static_cast<size_t>(math::CrtRand()) % pieces.size();
        SliderPiece* piece = pieces[index];
        holeColumn = piece->column;
        holeRow = piece->row;
        holeHomeRow = holeRow;
        holeItem = piece->item;
        if (holeItem && holeItem->Visible)
            holeItem->SetVisible(false);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
        // Cleared before the delete so that hovered does not point at a freed piece.
        if (hovered == piece)
            hovered = nullptr;
        delete piece;
        found = true;
    } else {
        // Takes the first free cell, row by row; found ends both loops.
        for (int32_t r = 0; r < rows && !found; ++r)
            for (int32_t c = 0; c < columns && !found; ++c) {
                const bool taken = std::any_of(pieces.begin(), pieces.end(), [c, r](const SliderPiece* piece) {
                    return piece->item && piece->column == c && piece->row == r;
                });
                if (!taken) {
                    holeColumn = c;
                    holeRow = r;
                    holeHomeRow = r;
                    found = true;
                }
            }
    }
    if (!found) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Could not get a proper hole slot for minigame " << GetName()
                                         << " !!!";
        return;
    }

    int32_t budget = kSlides;
    int32_t extensions = kExtensions;
    while (budget > 0) {
        SliderPiece* piece = PickNeighbourOfHole(holeColumn, holeRow);
        if (!piece)
            break;
        // The item must move before the swaps, while the hole's coordinates still name the free
        // cell. A tile in column 2 sliding into a hole in column 3 ends with column 3, and the
        // hole moves to column 2.
        piece->item->SetPos(CellPosition(holeColumn, holeRow), true);
        std::swap(piece->column, holeColumn);
        std::swap(piece->row, holeRow);
        piece->correct = IsPieceCorrect(piece);
        ++slidesMade;
        if (--budget > 0 || extensions < 1)
            continue;
        // With 15 tiles, four correct ones give 16 against 15 and add slides, while three give 12
        // and end the shuffle. The limited number of extensions keeps the loop finite.
        const auto correct = std::count_if(pieces.begin(), pieces.end(),
                                           [](const SliderPiece* each) { return each->correct; });
        // Too much of the picture still in place: slide on.
        if (4 * correct >= static_cast<std::ptrdiff_t>(pieces.size())) {
            budget += kExtensionSlides;
            --extensions;
        }
    }
}

// Prefers tiles that are still home, so the shuffle breaks up the picture and does not just slide
// the same tile back and forth. Returns null if no tile borders the hole.
SliderPiece* HOMMinigamePictureSlide::PickNeighbourOfHole(int32_t holeColumn, int32_t holeRow)
{
    std::vector<SliderPiece*> home;
    std::vector<SliderPiece*> away;
    for (SliderPiece* piece : pieces) {
        if (!piece->item)
            continue;
        const int32_t dc = std::abs(piece->column - holeColumn);
        const int32_t dr = std::abs(piece->row - holeRow);
        if ((dc == 1 && dr == 0) || (dc == 0 && dr == 1))
            (piece->correct ? home : away).push_back(piece);
    }
    return home.empty() ? RandomOf(away) : RandomOf(home);
}

// Trusts the correct flags and does not measure positions. Once all are set, the hidden tile is
// put home and shown to fill the hole.
bool HOMMinigamePictureSlide::CheckSolved()
{
    for (const SliderPiece* piece : pieces)
        if (!piece->correct)
            return false;
    if (holeItem) {
        holeItem->SetPos(holeItem->homePos, false);
        holeItem->RunAction("SHOW_ITEM");
    }
    return true;
}

void HOMMinigamePictureSlide::OnComplete()
{
    DropSelection();
    for (SliderPiece* piece : pieces) {
        // Set before the item test, so pieces without an item do not hold up CheckSolved.
        piece->correct = true;
        if (!piece->item)
            continue;
        piece->item->SetPos(piece->item->homePos, false);
        UpdatePieceCell(piece, false);
    }
}

// On a board four columns wide, a sideways slide changes neither term, while a vertical one passes
// three tiles and moves the hole one row, so the parity of the sum stays the same. The whole
// picture gives an even sum, and only arrangements with an even sum can be slid back to it.
bool HOMMinigamePictureSlide::IsSolvable()
{
    int32_t rowSum = 0;
    for (const SliderPiece* piece : pieces)
        rowSum += piece->row;
    // Every cell's row added up, less the tiles' rows: the empty cell's row.
    const int32_t holeRow = columns * rows * (rows - 1) / 2 - rowSum;
    // Counts each pair of tiles that stand in the opposite order to their homes, once per pair.
    int32_t inversions = 0;
    for (const SliderPiece* a : pieces)
        for (const SliderPiece* b : pieces)
            if (CellIndex(b) < CellIndex(a) && HomeIndex(a) < HomeIndex(b))
                ++inversions;
    return (holeRow + holeHomeRow + inversions) % 2 == 0;
}

// Not a slide: exchanging two tiles changes the inversions by an odd number and leaves the hole
// where it is, so it flips the result of IsSolvable.
void HOMMinigamePictureSlide::SwapTiles(SliderPiece* a, SliderPiece* b)
{
    if (!a || !b || !a->item || !b->item)
        return;
    const math::Vec2 atA = a->item->GetPos(true);
    a->item->SetPos(b->item->GetPos(true), true);
    b->item->SetPos(atA, true);
    std::swap(a->column, b->column);
    std::swap(a->row, b->row);
    a->correct = IsPieceCorrect(a);
    b->correct = IsPieceCorrect(b);
}

// Puts one wrong tile home and, if that upsets the parity, makes a second change to restore it.
// Returns 0 when nothing was moved and 2 when a tile was.
int32_t HOMMinigamePictureSlide::ShowHint(int32_t /*value*/)
{
    if (columns != 4 || rows != 4 || dragged || !IsSolvable())
        return 0;
    SliderPiece* target = nullptr;
    // Picks the wrong tile with the lowest home index, so repeated hints complete the picture in
    // home order.
    for (SliderPiece* piece : pieces)
        if (piece->item && !piece->correct && (!target || HomeIndex(piece) < HomeIndex(target)))
            target = piece;
    if (!target)
        return 0;

    int32_t homeColumn = 0;
    int32_t homeRow = 0;
    CellOf(target->item->homePos, true, homeColumn, homeRow);
    SliderPiece* occupant = nullptr;
    for (SliderPiece* piece : pieces)
        if (piece->item && !piece->correct && piece->column == homeColumn && piece->row == homeRow) {
            occupant = piece;
            break;
        }
    // No occupant means the target's home is the hole, so the tile can jump straight in. A swap
    // flips the parity and so always needs the second exchange below.
    if (occupant) {
        SwapTiles(target, occupant);
    } else {
        target->item->SetPos(target->item->homePos, false);
        UpdatePieceCell(target, true);
        target->correct = IsPieceCorrect(target);
    }
    if (room)
        room->HintItems({target->item});
    // Tiles moved: the hint was given, whatever the parity needs next.
    if (IsSolvable())
        return 2;

    // Exchanging two tiles turns the parity back. Only tiles still away from
    // home take part, so every hint leaves one more tile home than before:
    // two neighbouring cells when there are such, else any two.
    std::vector<SliderPiece*> away;
    // Walks the pieces backwards, so the exchange prefers tiles late in the list. The target is
    // left out because it has just been placed.
    for (auto a = pieces.rbegin(); a != pieces.rend(); ++a)
        if (*a != target && (*a)->item && !(*a)->correct)
            away.push_back(*a);
    SliderPiece* first = nullptr;
    SliderPiece* second = nullptr;
    for (size_t a = 0; a < away.size() && !first; ++a)
        for (size_t b = 0; b < away.size() && !first; ++b)
            if (a != b && std::abs(CellIndex(away[a]) - CellIndex(away[b])) == 1) {
                first = away[a];
                second = away[b];
            }
    if (!first && away.size() >= 2) {
        first = away[0];
        second = away[1];
    }
    if (first && second) {
        SwapTiles(first, second);
    } else if (away.size() == 1) {
        // Every other tile is home, so the last one sits on the hole's home
        // and its own home is the hole: it goes there and the picture is whole.
        away[0]->item->SetPos(away[0]->item->homePos, false);
        UpdatePieceCell(away[0], true);
        away[0]->correct = IsPieceCorrect(away[0]);
    }
    if (!IsSolvable())
        LOG_MSG(util::MSG_ERROR, kLog) << "Seems like this algorithm is not always correct.";
    return 2;
}

} // namespace hom
