/*
 * Measures a grid from the home positions of the pieces' items and moves pieces over it. SetData
 * has the kind create the pieces and then sizes the grid from them, so the pieces must exist
 * first. Each piece stores a column and row that must agree with its item's position. MovePiece
 * bounds, blocks and pushes, and SnapPiece corrects positions through it, so both obey the axis
 * locks. A grid that cannot be built leaves columns and rows at 0, and SnapPiece then does
 * nothing.
 */
#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_sliderbase";
// More cells than this along an axis come only from pieces far smaller
// than any picture tile; the kinds scan the grid cell by cell.
constexpr int32_t kMaxGridCells = 100;

float LengthSq(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

} // namespace

HOMMinigameSliderBase::HOMMinigameSliderBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameSliderBase::~HOMMinigameSliderBase() { DeletePieces(); }

float HOMMinigameSliderBase::PixelX() { return math::GetScreenMetrics().invWidth; }
float HOMMinigameSliderBase::PixelY() { return math::GetScreenMetrics().invHeight; }

bool HOMMinigameSliderBase::HasVisibleItem(const SliderPiece* piece)
{
    return piece && piece->item && piece->item->IsVisible();
}

void HOMMinigameSliderBase::DeletePieces()
{
    // Both pointers refer to entries of pieces, so they are cleared along with them; a later tick
    // would otherwise follow a freed piece.
    hovered = dragged = nullptr;
    dragStarted = false;
    DeleteOwned(pieces);
}

// --- Set-up -----------------------------------------------------------------------------------------

bool HOMMinigameSliderBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    lockCorrect = GetCustomFlag("LockCorrect");
    noLastRoundAnim = GetCustomFlag("NoLastRoundAnim");
    if (!data->Layout.empty())
        LoadLayout(data->Layout);
    if (!data->ItemAnim.empty())
        SetupItemAnim(data->ItemAnim);
    // A restored game ends set-up here: this function makes no end delay, pieces or grid for it,
    // and the cleared freshStart keeps Open from shuffling.
    if (RestoreState(data)) {
        freshStart = false;
        return unbounded;
    }
    CreateEndDelay(false);
    CreatePieces();
    if (UsesGrid())
        SetupGrid();
    return unbounded;
}

// The new piece is freed in DeletePieces, while item and record are only borrowed and must outlive
// it. Its cell starts at 0, 0 and SetupGrid does not change that; SnapPiece or UpdatePieceCell
// fills it in.
SliderPiece* HOMMinigameSliderBase::AddPiece(HOMItem* item, const ItemListEntry* record)
{
    auto* piece = new SliderPiece;
    piece->item = item;
    piece->record = record;
    pieces.push_back(piece);
    return piece;
}

void HOMMinigameSliderBase::AddListPieces(int32_t walkFlags)
{
    const auto take = [](const std::string& name, const ItemListEntry& entry, void* self) {
        auto* game = static_cast<HOMMinigameSliderBase*>(self);
        HOMItem* item = game->room ? game->room->FindItem(name, false, nullptr) : nullptr;
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << name << "' in room!!";
            return;
        }
        game->AddPiece(item, &entry);
    };
    ForEachMinigameItem(this, itemList, take, this, walkFlags);
}

bool HOMMinigameSliderBase::GridError(bool tooSmall)
{
    if (tooSmall)
        LOG_MSG(util::MSG_ERROR, kLog) << "Error, some items are larger than the grid for minigame " << GetName()
                                       << " !!!";
    else
        LOG_MSG(util::MSG_ERROR, kLog) << "Error setting up grid for minigame " << GetName() << " !!!";
    initFailed = true;
    columns = rows = 0;
    return false;
}

bool HOMMinigameSliderBase::GridFits(const math::Vec2& extent, const math::Vec2& cell)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes, before
    // SetupGrid divides by the cell.
    if (!(extent.x > 0.0f) || !(extent.y > 0.0f) || !(cell.x > 0.0f) || !(cell.y > 0.0f))
        return GridError(false);
    if (cell.x > extent.x - 0.5f * PixelX() || cell.y > extent.y - 0.5f * PixelY())
        return GridError(true);
    return true;
}

// The grid is the bounding box of the home rectangles, with cells as large as the largest item on
// each axis. Items at x 0.2, 0.3 and 0.4, each 0.1 wide, span 0.2 to 0.5, so 0.3 / 0.1 gives 3
// columns. With no items the extent stays at -1 and GridFits refuses it.
void HOMMinigameSliderBase::SetupGrid()
{
    math::Vec2 lo(1.0f, 1.0f);
    math::Vec2 hi(0.0f, 0.0f);
    math::Vec2 cell(0.0f, 0.0f);
    for (const SliderPiece* piece : pieces) {
        if (!piece->item)
            continue;
        const math::Vec2 p = piece->item->homePos;
        const math::Vec2 s = piece->item->size;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x + s.x), std::max(hi.y, p.y + s.y)};
        cell = {std::max(cell.x, s.x), std::max(cell.y, s.y)};
    }
    const math::Vec2 extent = hi - lo;
    if (!GridFits(extent, cell))
        return;
    gridOrigin = lo;
    cellSize = cell;
    // Rounded, because 0.3 / 0.1 can come out just under 3 in floats and truncation would lose a
    // column.
    columns = math::RoundToInt(extent.x / cell.x);
    rows = math::RoundToInt(extent.y / cell.y);
    if (columns > kMaxGridCells || rows > kMaxGridCells) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": a grid of "
                                         << columns << " x " << rows << " cells is finer than " << kMaxGridCells
                                         << " a side";
        initFailed = true;
        columns = rows = 0;
    }
}

// --- Grid geometry ------------------------------------------------------------------------------

void HOMMinigameSliderBase::CellOf(const math::Vec2& point, bool rounding, int32_t& column, int32_t& row) const
{
    column = row = 0;
    if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f))
        return;
    const math::Vec2 local = point - gridOrigin;
    // Both modes end in floor and differ in what is added first. A point 1.6 cells along gives
    // floor(2.1) = 2 with rounding and 1 without. The small tolerance keeps a piece a float error
    // short of a cell edge from counting in the cell before.
    const float addX = rounding ? 0.5f : 0.5f * PixelX();
    const float addY = rounding ? 0.5f : 0.5f * PixelY();
    const float cx = std::floor(local.x / cellSize.x + addX);
    const float cy = std::floor(local.y / cellSize.y + addY);
    // A point far off the grid stays a number a cell index can hold.
    constexpr float kFar = 1000000.0f;
    // cx == cx fails only for NaN, which clamp would pass on to an undefined cast. The clamp is
    // not to the board, so a result can be negative or beyond columns and rows.
    column = static_cast<int32_t>(std::clamp(cx == cx ? cx : 0.0f, -kFar, kFar));
    row = static_cast<int32_t>(std::clamp(cy == cy ? cy : 0.0f, -kFar, kFar));
}

math::Vec2 HOMMinigameSliderBase::CellPosition(int32_t column, int32_t row) const
{
    return gridOrigin + math::Vec2(static_cast<float>(column) * cellSize.x, static_cast<float>(row) * cellSize.y);
}

void HOMMinigameSliderBase::UpdatePieceCell(SliderPiece* piece, bool rounding)
{
    if (piece && piece->item && UsesGrid())
        CellOf(piece->item->GetPos(true), rounding, piece->column, piece->row);
}

math::Vec2 HOMMinigameSliderBase::PieceExtent(const SliderPiece* piece)
{
    if (UsesGrid())
        return {static_cast<float>(piece->width) * cellSize.x, static_cast<float>(piece->height) * cellSize.y};
    return piece->item ? piece->item->size : math::Vec2();
}

// Counts row by row: with 4 columns, row 2 and column 1 give 9. A null piece gives 0, which is
// also the index of the first cell.
int32_t HOMMinigameSliderBase::CellIndex(const SliderPiece* piece) const
{
    return piece ? columns * piece->row + piece->column : 0;
}

int32_t HOMMinigameSliderBase::HomeIndex(const SliderPiece* piece) const
{
    if (!piece || !piece->item)
        return 0;
    int32_t column = 0;
    int32_t row = 0;
    CellOf(piece->item->homePos, true, column, row);
    return columns * row + column;
}

SliderPiece* HOMMinigameSliderBase::PieceOf(const HOMItem* item) const
{
    if (!item)
        return nullptr;
    for (SliderPiece* piece : pieces)
        if (piece->item == item)
            return piece;
    return nullptr;
}

bool HOMMinigameSliderBase::ComputeOverlap(SliderPiece* a, SliderPiece* b, math::Vec2& separation)
{
    separation = {0.0f, 0.0f};
    if (!a || !b || !a->item || !b->item)
        return false;
    const math::Vec2 a1 = a->item->GetPos(true);
    const math::Vec2 a2 = a1 + PieceExtent(a);
    const math::Vec2 b1 = b->item->GetPos(true);
    const math::Vec2 b2 = b1 + PieceExtent(b);
    const math::Vec2 ac = (a1 + a2) * 0.5f;
    const math::Vec2 bc = (b1 + b2) * 0.5f;
    // Rectangles that only touch, within half a pixel, are apart: rows laid
    // edge to edge must not block each other by a rounding error.
    const bool overlapX = (a2.x - a1.x) * 0.5f + (b2.x - b1.x) * 0.5f - std::fabs(ac.x - bc.x) > 0.5f * PixelX();
    const bool overlapY = (a2.y - a1.y) * 0.5f + (b2.y - b1.y) * 0.5f - std::fabs(ac.y - bc.y) > 0.5f * PixelY();
    if (!overlapX || !overlapY)
        return false;
    // Gives the shift that takes a out of b along one axis. With a at 0.1 to 0.3 and b at 0.2 to
    // 0.4, a's far edge lies inside b, so the shift is 0.2 - 0.3 = -0.1. Where both edges coincide
    // it is 0, so two tiles in one column are parted only vertically.
    const auto axis = [](float aLo, float aHi, float bLo, float bHi) {
        if (bLo < aLo && aLo < bHi)
            return bHi - aLo;
        if (bLo < aHi && aHi < bHi)
            return bLo - aHi;
        return 0.0f;
    };
    separation.x = axis(a1.x, a2.x, b1.x, b2.x);
    separation.y = axis(a1.y, a2.y, b1.y, b2.y);
    if (std::fabs(separation.x) < 0.5f * PixelX())
        separation.x = 0.0f;
    if (std::fabs(separation.y) < 0.5f * PixelY())
        separation.y = 0.0f;
    return separation.x != 0.0f || separation.y != 0.0f;
}

// --- Moves ------------------------------------------------------------------------------------------

bool HOMMinigameSliderBase::MovePiece(SliderPiece* piece, const math::Vec2& delta, bool push, bool forced)
{
    if (!piece || !piece->item)
        return false;
    HOMItem* item = piece->item;
    const math::Vec2 start = item->GetPos(true);
    const math::Vec2 size = PieceExtent(piece);
    // forced marks a piece that is itself being pushed: it is tested for collisions but does not
    // push on, so a push reaches one piece deep and the recursion ends.
    const bool cascade = !forced && (push || PushesOthers(piece));
    const bool lockX = verticalLock || !CanMoveHorizontally(piece);
    const bool lockY = horizontalLock || !CanMoveVertically(piece);
    const math::Vec2 step(lockX ? 0.0f : delta.x, lockY ? 0.0f : delta.y);
    const bool gridMode = UsesGrid() && SnapsToGrid();

    math::Vec2 lo;
    math::Vec2 hi;
    if (SnapsToGrid()) {
        lo = gridOrigin;
        hi = CellPosition(columns, rows);
    } else {
        GetPlayArea(lo, hi);
    }
    math::Vec2 target = start + step;
    // The upper bound leaves room for the whole piece: on 4 columns of 0.1 starting at x 0.2, a
    // tile one cell wide stops at 0.6 - 0.1 = 0.5.
    target.x = std::min(std::max(target.x, lo.x), hi.x - size.x);
    target.y = std::min(std::max(target.y, lo.y), hi.y - size.y);
    // The item is moved before the test because ComputeOverlap reads its current position; a block
    // puts it back to start. The step is refused whole, not shortened to the point of contact.
    item->SetPos(target, true);

    bool blocked = false;
    if (!cascade) {
        int32_t c = 0;
        int32_t r = 0;
        if (gridMode) {
            // The covered cells lean toward the motion.
            CellOf(target, false, c, r);
            // floor gives the cell of the trailing edge when moving right or down, so the next
            // cell is the one tested. A tile moved from column 0 by 0.3 of a cell gives c = 0,
            // raised to 1.
            if (step.x > 0.0f)
                ++c;
            if (step.y > 0.0f)
                ++r;
        }
        for (SliderPiece* other : pieces) {
            // Hidden pieces do not block. Pieces without an item do, but only in grid mode, where
            // stored cells are compared.
            if (other == piece || (other->item && !other->item->IsVisible()))
                continue;
            if (gridMode) {
                blocked = c <= other->column + other->width - 1 && other->column <= c + piece->width - 1 &&
                          r <= other->row + other->height - 1 && other->row <= r + piece->height - 1;
            } else {
                math::Vec2 ignored;
                blocked = other->item && ComputeOverlap(piece, other, ignored);
            }
            if (blocked) {
                item->SetPos(start, true);
                break;
            }
        }
    }
    if (UsesGrid())
        UpdatePieceCell(piece, true);

    if (!blocked && cascade) {
        const float threshold = 0.25f * PixelX() * PixelX();
        for (SliderPiece* other : pieces) {
            if (other == piece || !HasVisibleItem(other))
                continue;
            // The mover's cell is its nearest one, so a neighbour is pushed once the mover is
            // about half over it. At 1.5 cells the mover counts as column 2, and a tile lying
            // there is pushed on by 2.5 - 2 = 0.5 cells.
            if (gridMode && (other->column != piece->column || other->row != piece->row))
                continue;
            math::Vec2 separation;
            if (!ComputeOverlap(other, piece, separation))
                continue;
            if (verticalLock || !CanMoveHorizontally(other))
                separation.x = 0.0f;
            if (horizontalLock || !CanMoveVertically(other))
                separation.y = 0.0f;
            if (LengthSq(separation) > threshold)
                MovePiece(other, separation, true, true);
        }
    }
    // Also true when the locks or bounds reduced the step to nothing.
    return !blocked;
}

bool HOMMinigameSliderBase::PutHome(SliderPiece* piece)
{
    piece->correct = true;
    if (!piece->item)
        return false;
    piece->item->SetVisible(true);
    piece->item->SetActive(true);
    piece->item->SetPos(piece->item->homePos, false);
    // Needed even with the item at home, because it stores the piece's column and row.
    SnapPiece(piece, false);
    return true;
}

void HOMMinigameSliderBase::SnapPiece(SliderPiece* piece, bool cascade)
{
    if (columns < 1 || rows < 1 || !piece || !piece->item)
        return;
    const math::Vec2 at = piece->item->GetPos(true);
    CellOf(at, true, piece->column, piece->row);
    const math::Vec2 delta = CellPosition(piece->column, piece->row) - at;
    // Offsets up to about 0.16 of a pixel width are left alone. push is true so that no piece in
    // the way can block the correction; the locks and the CanMove tests still apply.
    if (LengthSq(delta) > 0.025f * PixelX() * PixelX())
        MovePiece(piece, delta, true, false);
    if (!cascade || !PushesOthers(piece))
        return;
    // Each call passes false, so the recursion ends after one level.
    for (SliderPiece* other : pieces)
        if (other != piece && HasVisibleItem(other))
            SnapPiece(other, false);
}

} // namespace hom
