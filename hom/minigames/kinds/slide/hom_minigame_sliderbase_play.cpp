// The sliding base at play: hover and pick-up, the axis-locked drag, the
// release and its snap, completion, progress records and the debug view.
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr uint32_t kPieceColour = 0x80FFFF00u;
constexpr uint32_t kCellColour = 0xC8FF00FFu;
constexpr uint32_t kGridColour = 0xC80000FFu;

// The squared length in screen pixels.
float PixelLengthSq(const math::Vec2& v)
{
    // The axes are scaled apart because equal fractions are unequal lengths: on a 1920 x 1080
    // screen, 0.01 is 19.2 pixels across but 10.8 down.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float x = v.x * static_cast<float>(screen.width);
    const float y = v.y * static_cast<float>(screen.height);
    return x * x + y * y;
}

} // namespace

math::Vec2 HOMMinigameSliderBase::PointerPosition()
{
    return PlayView::ScreenToView(input::Mouse::Instance().GetCursorPos(0));
}

bool HOMMinigameSliderBase::PointerDown() { return input::Mouse::Instance().pointers[0].buttons[0].down; }

void HOMMinigameSliderBase::Glow(SliderPiece* piece, bool on)
{
    if (piece && piece->item)
        piece->item->SetGlowing(on, false, true, std::string());
}

void HOMMinigameSliderBase::DropSelection()
{
    Glow(hovered, false);
    Glow(dragged, false);
    hovered = dragged = nullptr;
}

// --- Life ---------------------------------------------------------------------------------------------

void HOMMinigameSliderBase::Open()
{
    if (freshStart) {
        // The shuffle runs first because OnStart is given piece->correct, which the shuffle must
        // have left up to date. A restored game skips both.
        ShufflePieces();
        if (itemAnim)
            for (SliderPiece* piece : pieces)
                if (HasVisibleItem(piece))
                    itemAnim->OnStart(piece->item, piece->correct, 0);
    }
    HOMMinigameBase::Open();
}

void HOMMinigameSliderBase::Close()
{
    // The glow is turned off while the pieces still exist; DeletePieces only clears the two
    // pointers.
    DropSelection();
    DeletePieces();
    HOMMinigameBase::Close();
}

// A press that has not yet passed the drag threshold does not prevent a reset.
bool HOMMinigameSliderBase::CanReset() { return !dragStarted && SupportsReset() && !IsEndEffectActive(false); }

bool HOMMinigameSliderBase::OnClickOutside() { return dragged ? false : HOMMinigameBase::OnClickOutside(); }

// --- The tick -----------------------------------------------------------------------------------------

void HOMMinigameSliderBase::Tick(float dt)
{
    // One branch runs per tick, so a piece picked up in TickHover is first dragged a tick later.
    // While the end effect is active, the pieces get no input.
    if (IsEndEffectActive(false)) {
        if (data && data->ClickContinue && PointerDown())
            FinishEndEffect(true);
    } else if (!dragged) {
        TickHover();
    } else if (PointerDown()) {
        TickDrag();
    } else {
        ReleaseDrag();
    }
    HOMMinigameBase::Tick(dt);
}

void HOMMinigameSliderBase::TickHover()
{
    const math::Vec2 at = PointerPosition();
    SliderPiece* candidate = nullptr;
    for (SliderPiece* piece : pieces) {
        if (!piece->item || (lockCorrect && piece->correct))
            continue;
        if (piece->item->HitTest(at)) {
            candidate = piece;
            break;
        }
    }
    if (candidate != hovered) {
        Glow(hovered, false);
        Glow(candidate, true);
        hovered = candidate;
    }
    // PointerDown tells whether the button is held, so coming onto a piece with it already down
    // picks the piece up too. The glow stays on through the drag until ReleaseDrag ends it.
    if (!hovered || !PointerDown() || (rules && !rules->AllowItemClick(hovered->item)))
        return;
    dragged = hovered;
    hovered = nullptr;
    lastPointer = pressPoint = at;
    dragStarted = horizontalLock = verticalLock = false;
    UpdateProgress();
}

void HOMMinigameSliderBase::TickDrag()
{
    const math::Vec2 at = PointerPosition();
    if (!dragStarted) {
        if (PixelLengthSq(at - pressPoint) > kDragStartPixels * kDragStartPixels) {
            dragStarted = true;
        } else {
            // Keeping lastPointer current stops the piece from jumping when the drag starts. With
            // the press at x 100 and ticks at 103 and 106, the drag starts because 6 > 4 pixels,
            // but the first move is only 106 - 103 = 3.
            lastPointer = at;
            return;
        }
    }
    const math::Vec2 delta = at - lastPointer;
    // Slow motion gathers until it is worth a move.
    if (PixelLengthSq(delta) <= 0.25f)
        return;
    // The axis is chosen anew for each move. If neither branch applies, the earlier locks stay,
    // and MovePiece still drops an axis the kind forbids.
    if (!IsFreeMove()) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        if (CanMoveHorizontally(dragged) && std::fabs(delta.x) > std::fabs(delta.y) * screen.widthOverHeight) {
            horizontalLock = true;
            verticalLock = false;
        } else if (CanMoveVertically(dragged)) {
            verticalLock = true;
            horizontalLock = false;
        }
    }
    // lastPointer advances even when the move is refused, so distance lost against an obstacle is
    // not made up, and turning back moves the piece at once.
    MovePiece(dragged, delta, false, false);
    lastPointer = at;
}

void HOMMinigameSliderBase::ReleaseDrag()
{
    SliderPiece* piece = dragged;
    // The order matters. The locks go first, because MovePiece would drop one axis of the snap's
    // correction; correctness is judged after the snap, and dragged is null before OnPieceReleased
    // and UpdateProgress run. Only the released piece's correct flag is renewed here.
    horizontalLock = verticalLock = false;
    if (SnapsToGrid())
        SnapPiece(piece, true);
    piece->correct = IsPieceCorrect(piece);
    Glow(piece, false);
    dragged = nullptr;
    dragStarted = false;
    OnPieceReleased(piece);
    UpdateProgress();
}

// --- Completion ---------------------------------------------------------------------------------------

bool HOMMinigameSliderBase::IsRoundComplete()
{
    // Works in stages across repeated calls. Once the puzzle is solved and nothing is busy, a call
    // starts the end effect and the item animations; while that effect is active, further calls
    // only report whether it is done.
    if (dragged)
        return false;
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        if (CheckSolved())
            Solve();
        if (!done)
            return false;
    }
    if (IsBusy())
        return false;
    DropSelection();
    StartEndEffect(false);
    if (!IsLastRound() || !noLastRoundAnim)
        for (SliderPiece* piece : pieces)
            if (HasVisibleItem(piece))
                PlayEndAnimation(piece->item);
    ShowClickToContinue();
    // Without an end effect the round is over now; with one, once it ends.
    return !IsEndEffectActive(false);
}

void HOMMinigameSliderBase::OnComplete()
{
    // An effect already running is left to finish and is not started a second time.
    if (IsEndEffectActive(false))
        return;
    DropSelection();
    StartEndEffect(false);
}

void HOMMinigameSliderBase::UpdateProgress()
{
    ShowPieceRecords(pieces, *this, WithoutItemList::kProgressChanged, PieceRecordFilter(),
                     [this](int32_t index, HOListEntry& record, HOMMinigameBase&) {
                         // index picks from pieces without a range check, so the records must
                         // follow the order of pieces.
                         record.found = pieces[static_cast<size_t>(index)]->correct;
                     });
}

bool HOMMinigameSliderBase::GetItemState(HOMItem* item, int32_t& flags)
{
    SliderPiece* piece = PieceOf(item);
    // An item that is no piece leaves flags untouched; for a piece, bits are added to those the
    // caller passed in.
    if (!piece)
        return false;
    if (CanMoveHorizontally(piece) || CanMoveVertically(piece))
        flags |= kItemClickable;
    if (piece->correct)
        flags |= kItemDone;
    if (piece == dragged)
        flags |= kItemSelected;
    return true;
}

// --- Drawing --------------------------------------------------------------------------------------------

void HOMMinigameSliderBase::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameBase::RenderMain(offset, scale);
    if (PlayView::Current().DrawsDebug())
        ForwardToItemAnim(offset, scale);
}

void HOMMinigameSliderBase::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    dd::DdMan& draw = dd::DdMan::Instance();
    const auto view = [&](const math::Vec2& p) { return p * scale + offset; };
    for (SliderPiece* piece : pieces) {
        if (!HasVisibleItem(piece))
            continue;
        const math::Vec2 at = piece->item->GetPos(true);
        // The box shows the item's real position and size, while the text shows the stored cell
        // and the size in cells, so a disagreement between them can be seen.
        draw.AddBox2D(view(at), view(at + piece->item->size), kPieceColour);
        FontManager::Get().Printf(view(at), "%i,%i\n%i,%i", piece->column, piece->row, piece->width, piece->height);
    }
    if (columns < 1 || rows < 1)
        return;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            draw.AddBox2D(view(CellPosition(c, r)), view(CellPosition(c + 1, r + 1)), kCellColour);
    // CellPosition(columns, rows) is one past the last cell, which is the grid's far corner.
    draw.AddBox2D(view(gridOrigin), view(CellPosition(columns, rows)), kGridColour);
}

} // namespace hom
