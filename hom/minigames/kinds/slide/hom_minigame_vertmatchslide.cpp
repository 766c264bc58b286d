/*
 * Deals tiles into rows, moves a whole row when one of its tiles is moved, and takes out columns
 * that match. ShufflePieces builds rowRecords, whose lists stay sorted by column; MoveRow,
 * FindColumnMatch and RemoveColumn rely on them. Finding and removing are apart: a snap or a
 * release just notes the column in matchedColumn, and the next Tick removes it. settingUp holds
 * from CreatePieces to the end of ShufflePieces and keeps row moves and match tests off meanwhile.
 */
#include "hom/minigames/kinds/slide/hom_minigame_vertmatchslide.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_items_walk.h"

namespace hom {

void RegisterVertMatchSlide(HOMMinigameFactory& factory)
{
    factory.Register("vertmatchslide", &MakeMinigame<HOMMinigameVertMatchSlide>, true);
}

HOMMinigameVertMatchSlide::HOMMinigameVertMatchSlide(HOMRoom* playRoom) : HOMMinigameSliderBase(playRoom) {}

HOMMinigameVertMatchSlide::~HOMMinigameVertMatchSlide() = default;

// The rows point into the pieces, which the base deletes.
void HOMMinigameVertMatchSlide::Close()
{
    rowRecords.clear();
    matchedColumn = -1;
    HOMMinigameSliderBase::Close();
}

void HOMMinigameVertMatchSlide::CreatePieces()
{
    settingUp = true;
    matchedColumn = -1;
    // Group entries give their items; external entries none.
    AddListPieces(kWalkGroups | kWalkExpandGroups);
}

// The pointer leads into rowRecords, so it is good until that vector next grows or is cleared.
// Null for a piece whose row has no record.
HOMMinigameVertMatchSlide::RowRecord* HOMMinigameVertMatchSlide::RowOf(const SliderPiece* piece)
{
    if (!piece)
        return nullptr;
    for (RowRecord& record : rowRecords)
        if (record.row == piece->row)
            return &record;
    return nullptr;
}

void HOMMinigameVertMatchSlide::ShufflePieces()
{
    settingUp = true;
    rowRecords.clear();
    for (SliderPiece* piece : pieces) {
        if (!PutHome(piece))
            continue;
        RowRecord* record = RowOf(piece);
        if (!record) {
            // The record is made with its first tile, so no row starts empty; CheckSolved would
            // take an empty one for a win.
            rowRecords.push_back(RowRecord{{}, piece->row});
            record = &rowRecords.back();
        }
        record->pieces.push_back(piece);
    }
    for (RowRecord& record : rowRecords) {
        std::vector<SliderPiece*>& list = record.pieces;
        const int32_t n = static_cast<int32_t>(list.size());
        // Each tile takes a place further on: one cycle through the row.
        for (int32_t i = 0; i + 1 < n; ++i) {
            // j lies past i, from i + 1 to n - 1, and the loop's bound keeps the divisor at 1 or
            // more. With tiles A, B, C and j = 1, then 2, A and B trade places, then B and C: the
            // row reads C, A, B and no tile is at home. A row of one tile stays as it is.
            const int32_t j = i + 1 + math::CrtRand() % (n - i - 1);
            SliderPiece* a = list[static_cast<size_t>(i)];
            SliderPiece* b = list[static_cast<size_t>(j)];
            const math::Vec2 atA = a->item->GetPos(true);
            a->item->SetPos(b->item->GetPos(true), true);
            b->item->SetPos(atA, true);
            std::swap(a->column, b->column);
        }
        // The swaps changed the columns but not the order of the list, which must run from left to
        // right again for MoveRow.
        std::stable_sort(list.begin(), list.end(),
                         [](const SliderPiece* a, const SliderPiece* b) { return a->column < b->column; });
    }
    settingUp = false;
    matchedColumn = -1;
}

bool HOMMinigameVertMatchSlide::MovePiece(SliderPiece* piece, const math::Vec2& delta, bool push, bool forced)
{
    // Set-up, pushes and forced moves concern the single tile and go straight to the base; an
    // ordinary move takes the whole row along.
    if (settingUp || push || forced)
        return HOMMinigameSliderBase::MovePiece(piece, delta, push, forced);
    RowRecord* record = RowOf(piece);
    return record ? MoveRow(*record, delta) : false;
}

bool HOMMinigameVertMatchSlide::MoveRow(RowRecord& record, const math::Vec2& delta)
{
    bool moved = false;
    const auto step = [&](SliderPiece* each) {
        // The base's method is named outright, since a virtual call would come back through
        // MovePiece to MoveRow without end. The call stands before "|| moved" so that it runs for
        // each tile; the other way round, the tiles after the first one moved would stay behind.
        moved = HOMMinigameSliderBase::MovePiece(each, delta, false, false) || moved;
    };
    if (delta.x < 0.0f)
        std::for_each(record.pieces.begin(), record.pieces.end(), step);
    else
        std::for_each(record.pieces.rbegin(), record.pieces.rend(), step);
    return moved;
}

void HOMMinigameVertMatchSlide::SnapPiece(SliderPiece* piece, bool cascade)
{
    HOMMinigameSliderBase::SnapPiece(piece, cascade);
    if (!settingUp && cascade)
        FindColumnMatch(nullptr);
}

// The row does not snap as the grid kinds do: it settles as a whole on the
// cells nearest the released tile, then the columns are tested.
void HOMMinigameVertMatchSlide::OnPieceReleased(SliderPiece* piece)
{
    RowRecord* record = RowOf(piece);
    if (record && piece->item && columns > 0 && rows > 0) {
        // The released tile sets the shift for the whole row: at 0.23, with its nearest cell at
        // 0.20, each tile is asked to move by -0.03.
        const math::Vec2 at = piece->item->GetPos(true);
        int32_t column = 0;
        int32_t row = 0;
        CellOf(at, true, column, row);
        MoveRow(*record, CellPosition(column, piece->row) - at);
    }
    FindColumnMatch(nullptr);
}

bool HOMMinigameVertMatchSlide::FindColumnMatch(SliderPiece* piece)
{
    // The first row is enough, because a match needs a tile in every row, that one included.
    if (!piece) {
        if (rowRecords.empty())
            return false;
        for (SliderPiece* each : rowRecords.front().pieces)
            if (FindColumnMatch(each))
                return true;
        return false;
    }
    if (!piece->item)
        return false;
    // The home column comes from the layout position, as piece->column changes with the shuffle
    // and with each column removed.
    int32_t home = 0;
    int32_t ignored = 0;
    CellOf(piece->item->homePos, false, home, ignored);
    // Counts the tile itself, then one for each other row whose tile in this column has the same
    // home column. With three rows the count must reach 3; a gap or a foreign tile leaves it
    // short.
    size_t count = 1;
    for (const RowRecord& record : rowRecords) {
        if (record.row == piece->row)
            continue;
        for (const SliderPiece* other : record.pieces)
            if (other->column == piece->column) {
                int32_t otherHome = 0;
                if (other->item)
                    CellOf(other->item->homePos, false, otherHome, ignored);
                if (other->item && otherHome == home)
                    ++count;
                break;
            }
    }
    if (count != rowRecords.size())
        return false;
    matchedColumn = piece->column;
    return true;
}

void HOMMinigameVertMatchSlide::RemoveColumn(int32_t column)
{
    for (RowRecord& record : rowRecords) {
        auto found = std::find_if(record.pieces.begin(), record.pieces.end(),
                                  [column](const SliderPiece* piece) { return piece->column == column; });
        if (found == record.pieces.end())
            continue;
        SliderPiece* piece = *found;
        if (piece->item && piece->item->Visible)
            piece->item->SetVisible(false);
        // The piece leaves its row but stays in pieces, without an item, so the base still deletes
        // it at Close.
        piece->item = nullptr;
        const auto next = record.pieces.erase(found);
        for (auto it = next; it != record.pieces.end(); ++it) {
            SliderPiece* later = *it;
            // Closes the gap: when column 2 goes, columns 3 and 4 become 2 and 3. The order by
            // column holds without sorting again.
            --later->column;
            if (later->item)
                later->item->SetPos(CellPosition(later->column, record.row), true);
        }
    }
}

void HOMMinigameVertMatchSlide::Tick(float dt)
{
    if (matchedColumn >= 0) {
        // The held tile may be in the column about to go, so the selection is dropped first.
        DropSelection();
        RemoveColumn(matchedColumn);
        matchedColumn = -1;
        UpdateProgress();
        // Closing up can bring another match together. It is noted here and removed in the next
        // Tick, one column at a time.
        FindColumnMatch(nullptr);
    }
    HOMMinigameSliderBase::Tick(dt);
}

// False while there are no rows at all, so the puzzle does not count as won before the deal.
bool HOMMinigameVertMatchSlide::CheckSolved()
{
    return std::any_of(rowRecords.begin(), rowRecords.end(),
                       [](const RowRecord& record) { return record.pieces.empty(); });
}

} // namespace hom
