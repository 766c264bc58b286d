// The jigsaw at play: the per-pointer tick with its pending reports,
// pick-up, carrying and drops, turns, snap places, hints, completion,
// reset and the drawing of carried pieces above everything.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

// In radians, for std::cos and std::sin. The angles handed to the item animation come from
// StepAngle and are in degrees, so the two must not be mixed.
constexpr float kFullTurn = 6.28318f;

bool PointerDown(int32_t slot) { return input::Mouse::Instance().pointers[slot].buttons[0].down; }

} // namespace

void HOMMinigameJigsaw::GlowOff(JigsawPiece* piece)
{
    if (piece && piece->item)
        piece->item->SetGlowing(false, false, true, std::string());
}

// Goes over the whole array rather than the first usedSlots, because OnAutomatorDone may drop a
// hinted piece through a slot beyond those in use. The pointers are dropped here but the pieces
// stay.
void HOMMinigameJigsaw::ClearSlots()
{
    for (JigsawDragSlot& slot : slots) {
        GlowOff(slot.held);
        GlowOff(slot.hover);
        slot.held = slot.hover = nullptr;
        slot.dragging = false;
    }
}

// --- Queries ------------------------------------------------------------------------------------------

bool HOMMinigameJigsaw::IsIdle() { return HOMMinigameBase::IsIdle() && !AnySlotHolding(); }

// A held piece blocks the reset because Reset rewrites the pieces without touching the slots,
// which would leave the piece both at its start place and in the player's hand.
bool HOMMinigameJigsaw::CanReset() { return SupportsReset() && !IsEndEffectActive(false) && !AnySlotHolding(); }

// The room's item positions carry the arrangement between openings.
bool HOMMinigameJigsaw::CanSaveState() { return HOMMinigameBase::CanSaveState() || !alwaysReshuffle; }

bool HOMMinigameJigsaw::GetItemState(HOMItem* item, int32_t& flags)
{
    JigsawPiece* piece = PieceOf(item);
    if (!piece)
        return false;
    // A decoy answers with its own flag alone: it is not reported as clickable or selected, even
    // while a slot holds it.
    if (piece->decoy) {
        flags |= kItemDecoy;
        return true;
    }
    if (piece->correct)
        flags |= kItemDone;
    if (CanMovePiece(piece))
        flags |= kItemClickable;
    if (std::any_of(std::begin(slots), std::end(slots), [piece](const JigsawDragSlot& s) { return s.held == piece; }))
        flags |= kItemSelected;
    return true;
}

void HOMMinigameJigsaw::UpdateProgress()
{
    // The index handed to the callback is used as a position in pieces, so the list must keep its
    // order and length while the records are shown.
    ShowPieceRecords(pieces, *this, WithoutItemList::kProgressChanged, PieceRecordFilter(),
                     [this](int32_t index, HOListEntry& record, HOMMinigameBase&) {
                         const JigsawPiece* piece = pieces[static_cast<size_t>(index)];
                         record.found = piece->correct || piece->extraDone;
                     });
}

bool HOMMinigameJigsaw::CanDragItem(HOMItem* item, void* self)
{
    // The session passes back the pointer given to UpdateSession in TickPointer. That call must
    // keep passing this, or the cast here is invalid.
    auto* game = static_cast<HOMMinigameJigsaw*>(self);
    JigsawPiece* piece = game->PieceOf(item);
    return piece && game->CanMovePiece(piece);
}

// --- Life --------------------------------------------------------------------------------------------

void HOMMinigameJigsaw::Open()
{
    hintPiece = nullptr;
    for (JigsawDragSlot& slot : slots)
        slot.dragging = false;
    CreateEndDelay(false);
    // The scatter runs on a fresh start only, so a half-solved arrangement survives reopening. The
    // initial placement comes after it and can override scattered places, and ArrangePieces then
    // works on the final positions.
    if (freshStart)
        ScatterPieces();
    if (initialPlacement)
        PlaceInitialPieces();
    ArrangePieces(true);
    HOMMinigameBase::Open();
}

void HOMMinigameJigsaw::Close()
{
    EndDragSession();
    hintPiece = nullptr;
    // The slots must be cleared before the pieces are deleted: GlowOff reads piece->item through
    // the held and hover pointers.
    ClearSlots();
    DeletePieces();
    HOMMinigameBase::Close();
}

void HOMMinigameJigsaw::Tick(float dt)
{
    // The pointers go before the base's tick, so drops and pending reports of this frame are
    // already settled when the base runs.
    for (int32_t slot = 0; slot < usedSlots; ++slot)
        TickPointer(dt, slot);
    HOMMinigameBase::Tick(dt);
}

// --- The pointer step -------------------------------------------------------------------------------

void HOMMinigameJigsaw::TickPointer(float dt, int32_t slot)
{
    bool handled = false;
    // The pending drops of the whole board are handled here, whichever slot is ticking. The first
    // slot's pass clears the flags, so later slots do not report the same drop again.
    for (size_t i = 0; i < pieces.size(); ++i) {
        JigsawPiece* piece = pieces[i];
        HOMItem* item = piece->item;
        if (!item)
            continue;
        // DropPiece only raises the flag. The report waits until the item is no longer busy, so
        // that a turn or slide still running on it can finish first.
        if (piece->correctDropPending && !IsItemBusy(item, 3)) {
            OnItemCorrectDefault(item, true);
            // The target is a screen position: the report may have hung the item on a parent.
            if (SnapsCorrectPieces())
                item->SetPos(piece->targetPos, true);
            SetPieceLayer(piece, kLayerCorrect);
            piece->correctDropPending = false;
            UpdatePieceLook(piece);
            handled = true;
        } else if (piece->wrongDropPending && !IsItemBusy(item, 3)) {
            OnItemWrong(item);
            bool snappedHome = false;
            if (!piece->keepInPlace) {
                // A snap can carry the piece to its home, so correctness is tested again at the
                // new position. If it fits, the pending wrong drop turns into a pending correct
                // one, which a later pass reports. A snap place that is not the home keeps the
                // piece there, and the drag return is not tried.
                if (SnapToWaypoint(piece)) {
                    if (IsPieceCorrect(piece)) {
                        piece->correct = true;
                        item->SetActive(!Locked(piece));
                        piece->correctDropPending = true;
                        piece->wrongDropPending = false;
                        snappedHome = true;
                    }
                } else if (enableDragReturn) {
                    math::Vec2 back = piece->startPos;
                    // The item is put at the return place for a moment to ask the layout how far
                    // it sticks out, then put back so that the move starts where it was dropped.
                    // With a start place of (100, 50) and a delta of (8, 0), the piece returns to
                    // (108, 50).
                    if (constrainDragReturn && layout) {
                        const math::Vec2 now = item->GetPos(false);
                        item->SetPosUnsaved(back, false);
                        math::Vec2 delta{0.0f, 0.0f};
                        if (layout->KeepItemInVolume(item, -1, true, &delta))
                            back = back + delta;
                        item->SetPosUnsaved(now, false);
                    }
                    // When the item animation accepts the move it brings the piece back itself;
                    // otherwise the piece jumps there.
                    if (!itemAnim || !itemAnim->OnMove(item, back, nullptr, nullptr))
                        item->SetPos(back, false);
                }
            }
            // A piece that snapped home skips this, as its layer and look are set by the correct
            // report. Clearing wrongDropPending here keeps the wrong report from repeating every
            // tick.
            if (!snappedHome) {
                KeepItemInBounds(item);
                SetPieceLayer(piece, kLayerResting);
                piece->wrongDropPending = false;
                UpdatePieceLook(piece);
            }
            handled = true;
        }
    }
    if (handled)
        ResortRoom();

    // While the end effect runs, a press hurries it to its end and no drag is updated, so pieces
    // cannot be picked up.
    if (IsEndEffectActive(false)) {
        if (PointerDown(slot))
            FinishEndEffect(false);
        return;
    }
    if (!room || !dragSession)
        return;
    HOMDragSessionSet& set = HOMDragSessionSet::Get();
    math::Vec2 position;
    HOMItem* item = nullptr;
    const int32_t result = set.UpdateSession(dragSession, &position, &item,
                                             dragClick ? HOMDragSessionSet::kClickMode : 0u, &CanDragItem, this, slot);
    JigsawPiece* piece = PieceOf(item);
    JigsawDragSlot& s = slots[slot];
    // Piece is captured by reference and used without a null test, so callers must check it first.
    // The grab offset is read at the moment of pick-up, and dragging stays false until the session
    // reports a started drag.
    const auto take = [&] {
        AssignToSlot(piece, slot);
        s.grabOffset = HOMDragItem::Get().GetDragOffset();
        s.returnPos = piece->startPos;
        s.dragging = false;
        SetPieceLayer(piece, kLayerHeld);
        s.hover = nullptr;
        ResortRoom();
        UpdateProgress();
        piece->correct = false;
        OnItemPicked(piece->item);
    };
    switch (result) {
    case HOMDragSessionSet::kHolding:
        // A finger has no hover phase, so a touch takes the piece at once. With a mouse the piece
        // must already be the hovered one, which the default case below set in an earlier tick.
        if (piece && (TouchInput() || piece == s.hover))
            take();
        return;
    case HOMDragSessionSet::kDragStarted:
        // In click mode the piece may be taken only now. This must precede the next test, which
        // looks at s.held, and take also clears dragging, which that test then sets.
        if (dragClick && piece && piece == s.hover)
            take();
        if (piece && piece == s.held) {
            s.dragging = true;
            s.dragTime = 0.0f;
            if (TouchInput())
                piece->item->SetGlowing(true, false, true, std::string());
        }
        [[fallthrough]];
    case HOMDragSessionSet::kDragging:
        // A drag that has just started falls through to here, so its first placement already
        // counts this frame: with a dt of 0.03 the drag time is a fifth of kGrabEaseSeconds.
        s.dragTime += dt;
        if (!piece || piece != s.held)
            return;
        // A busy item is being moved by something else, so the pointer's drag is cancelled instead
        // of fighting over its position.
        if (IsItemBusy(item, 1)) {
            if (HOMDragSession* session = set.FindSession(dragSession))
                session->pointers[slot].cancelled = true;
            return;
        }
        item->SetPos(position + GetGrabOffset(slot), true);
        KeepItemInBounds(item);
        return;
    case HOMDragSessionSet::kDragEnded:
        if (piece && piece == s.held) {
            // The hover is set before the drop because DropPiece puts out the glow of a piece that
            // is not the hovered one. The piece still lies under the pointer and should keep
            // glowing.
            s.hover = piece;
            piece->keepInPlace = false;
            DropPiece(piece, slot);
        }
        return;
    case HOMDragSessionSet::kClicked:
        if (piece && piece == s.held) {
            // The turn comes before the drop, so the drop judges the new step. keepInPlace then
            // stops a click that did not solve the piece from snapping it or sending it back.
            RotatePiece(piece, &position, -1);
            s.hover = piece;
            piece->keepInPlace = true;
            DropPiece(piece, slot);
        }
        return;
    default:
        // The glow changes only when the hovered piece does. Over empty ground piece is null,
        // which puts out the old glow and leaves no hover.
        if (piece != s.hover) {
            GlowOff(s.hover);
            s.hover = piece;
            if (piece)
                piece->item->SetGlowing(true, false, true, std::string());
        }
        return;
    }
}

void HOMMinigameJigsaw::DropPiece(JigsawPiece* piece, int32_t slot)
{
    if (!piece || !piece->item || slot < 0 || slot >= kSlots)
        return;
    JigsawDragSlot& s = slots[slot];
    // Another piece in this slot is dropped first, so that it gets its own result instead of being
    // forgotten. The nested call finds its own piece held and goes no deeper.
    if (s.held && s.held != piece)
        DropPiece(s.held, slot);
    AssignToSlot(piece, slot);
    if (IsPieceCorrect(piece)) {
        // The flag must be set before Locked is asked, since Locked reads it. The piece counts as
        // correct from here on, although its report comes later from TickPointer.
        piece->correct = true;
        piece->item->SetActive(!Locked(piece));
        piece->correctDropPending = true;
    } else {
        piece->wrongDropPending = true;
    }
    if (s.hover != piece) {
        GlowOff(piece);
        GlowOff(s.hover);
        s.hover = nullptr;
    }
    s.held = nullptr;
    s.dragging = false;
    UpdateProgress();
}

void HOMMinigameJigsaw::RotatePiece(JigsawPiece* piece, const math::Vec2* pivot, int32_t direction)
{
    // Rotates also guarantees at least two steps, so the modulo and the division by n below cannot
    // hit zero.
    if (!piece || !piece->item || IsEndEffectActive(false) || !Rotates())
        return;
    const int32_t n = rotateAngles;
    const int32_t old = piece->currentStep;
    // Adding n keeps a step back from going negative. With 4 steps, one back from 0 gives (0 + 3)
    // % 4 = 3, and one on from 3 gives 0.
    piece->currentStep = direction > 0 ? (old + 1) % n : (old + n - 1) % n;
    HOMItem* item = piece->item;
    if (itemAnim) {
        const math::Vec2 at = pivot ? *pivot : item->GetCenter(true);
        // A true answer means the animation shows the turn itself. currentStep is already the new
        // one, so IsPieceCorrect tells the animation whether this turn solves the piece.
        if (itemAnim->OnRotate(item, StepAngle() * static_cast<float>(old),
                               StepAngle() * static_cast<float>(piece->currentStep), static_cast<int32_t>(at.x),
                               static_cast<int32_t>(at.y), IsPieceCorrect(piece) ? 1 : 0, 0))
            return;
    }
    if (!pivot)
        return;
    // The centre turns about the pointer.
    const float angle = -static_cast<float>(direction) * kFullTurn / static_cast<float>(n);
    const math::Vec2 centre = item->GetCenter(false);
    const math::Vec2 arm = centre - *pivot;
    // With 4 steps and direction -1 the angle is 6.28318 / 4, about 1.5708, and an arm of (10, 0)
    // from the pivot becomes about (0, 10).
    const float c = std::cos(angle);
    const float sn = std::sin(angle);
    const math::Vec2 turned{pivot->x + arm.x * c - arm.y * sn, pivot->y + arm.x * sn + arm.y * c};
    // SetPos takes the top left corner, so half the size is taken off the turned centre.
    item->SetPos(turned - item->size * 0.5f, false);
    UpdatePieceLook(piece);
}

bool HOMMinigameJigsaw::SnapToWaypoint(JigsawPiece* piece)
{
    if (!piece || !piece->item || snapWaypoints.empty())
        return false;
    // The first place that fits wins, in list order, even if a later one is nearer.
    for (WaypointInfo* waypoint : snapWaypoints) {
        math::Vec2 offset{0.0f, 0.0f};
        if (FitsWaypoint(piece, waypoint, offset)) {
            piece->item->SetPos(piece->item->GetPos(false) + offset, false);
            return true;
        }
    }
    return false;
}

bool HOMMinigameJigsaw::FitsWaypoint(JigsawPiece* piece, WaypointInfo* waypoint, math::Vec2& offset)
{
    HOMItem* item = piece->item;
    const math::Vec2 point = waypoint->GetPos();
    const math::Vec2 extent = item->GetRotatedExtent();
    std::vector<math::Vec2> hits;
    // An item without hit points fits when the waypoint lies on the item itself, and its box is
    // then lined up by the waypoint's alignment.
    if (item->GetHitPoints(hits) == 0) {
        if (!item->HitTestWithOptions(point, false))
            return false;
        offset = GetAlignedTopLeft(waypoint->Alignment, point, extent) - item->GetPos(false);
        return true;
    }
    // The first hit point closer to the waypoint than half the turned extent on both axes is moved
    // onto it. With an extent of 80 by 60, a waypoint at (200, 100) and a hit point at (170, 90),
    // the distances 30 and 10 are below 40 and 30, so the offset is (30, 10). A distance of
    // exactly half does not fit.
    for (const math::Vec2& hit : hits)
        if (std::fabs(point.x - hit.x) < extent.x * 0.5f && std::fabs(point.y - hit.y) < extent.y * 0.5f) {
            offset = point - hit;
            return true;
        }
    return false;
}

// --- Reports -----------------------------------------------------------------------------------------

void HOMMinigameJigsaw::OnItemCorrectDefault(HOMItem* item, bool playSound)
{
    HOMMinigameBase::OnItemCorrect(item, 0, playSound);
    if (enableFX && item)
        PlayItemEffect(this, "_oncorrect", item, item->GetPos(true));
}

void HOMMinigameJigsaw::KeepPiecesInBounds()
{
    for (JigsawPiece* piece : pieces)
        if (piece->item)
            KeepItemInBounds(piece->item);
}

bool HOMMinigameJigsaw::OnClickOutside()
{
    if (hintPiece || AnySlotHolding())
        return false;
    return HOMMinigameBase::OnClickOutside();
}

// --- Hints, completion and reset -------------------------------------------------------------------

int32_t HOMMinigameJigsaw::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || AnySlotHolding())
        return 0;
    std::vector<JigsawPiece*> candidates;
    for (JigsawPiece* piece : pieces)
        if (piece->item && CanHintPiece(piece))
            candidates.push_back(piece);
    if (candidates.empty())
        return 0;
    // The list is not empty here, so the modulo is valid: a draw of 23 among 7 candidates picks
    // index 2. hintPiece must be set, because OnAutomatorDone does nothing without it.
    hintPiece = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    PlacePiece(hintPiece, false);
    if (room)
        room->HintItems({hintPiece->item});
    return 2;
}

void HOMMinigameJigsaw::OnAutomatorDone()
{
    // The slides started by OnComplete need no drop here: they have already marked their pieces
    // correct and pending.
    if (!hintPiece)
        return;
    JigsawPiece* piece = hintPiece;
    hintPiece = nullptr;
    piece->keepInPlace = false;
    // A piece the player picked up meanwhile stays in the player's hand.
    int32_t slot = 0;
    // Looks for a slot that is empty or holds the hinted piece itself, since DropPiece would force
    // down any other piece held there. With one pointer in use and slot 0 occupied, slot 1 serves.
    // If every slot holds another piece, nothing is dropped.
    while (slot < kSlots && slots[slot].held && slots[slot].held != piece)
        ++slot;
    if (slot < kSlots)
        DropPiece(piece, slot);
}

bool HOMMinigameJigsaw::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (AnySlotHolding())
        return false;
    if (!done) {
        // Decoys and records without an item do not hold up the round.
        for (const JigsawPiece* piece : pieces)
            if (piece->item && !piece->decoy && !piece->correct)
                return false;
        Solve();
    }
    if (!EndsWithEffect())
        return false;
    return EndWonRound([this] {
        for (const JigsawPiece* piece : pieces)
            PlayEndAnimation(piece->item, piece->correct);
    });
}

void HOMMinigameJigsaw::Solve()
{
    ClearSlots();
    HOMMinigameBase::Solve();
}

void HOMMinigameJigsaw::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    std::vector<std::unique_ptr<HOMMinigameAutomateJigsaw::PieceMove>> moves;
    for (JigsawPiece* piece : pieces) {
        HOMItem* item = piece->item;
        // Pieces already correct are left alone so that they are not reported a second time, and
        // decoys have no home to go to.
        if (!item || piece->decoy || piece->correct)
            continue;
        TurnToTarget(piece);
        // A movable piece slides home and is reported by TickPointer once it is no longer busy. It
        // is inactive meanwhile, so the player cannot catch it. Other pieces are set home at once,
        // without a report.
        if (AnimatesCompletion() && CanMovePiece(piece)) {
            moves.push_back(HOMMinigameAutomateJigsaw::MoveTo(item, piece->targetPos));
            item->SetActive(false);
            piece->correctDropPending = true;
        } else {
            item->SetPos(piece->targetPos, false);
            SetPieceLayer(piece, kLayerCorrect);
            item->SetActive(false);
            piece->correctDropPending = false;
        }
        // Set before the slide has ended, so IsRoundComplete already counts the piece as placed.
        piece->correct = true;
    }
    // One automator takes ownership of the moves and carries them together; with nothing to slide,
    // none is created.
    if (!moves.empty())
        AddAutomator(HOMMinigameAutomateJigsaw::Create(this, std::move(moves)));
    ClearSlots();
    ResortRoom();
}

void HOMMinigameJigsaw::Reset(const MinigameResetItem* record)
{
    for (JigsawPiece* piece : pieces) {
        if (!piece->item)
            continue;
        piece->currentStep = piece->initialStep;
        // The pending flags must go too, or the next tick would report a drop made before the
        // reset. Correct pieces may have been locked, so they are made active again below.
        piece->keepInPlace = piece->correctDropPending = piece->wrongDropPending = piece->correct = false;
        piece->item->SetPos(piece->startPos, false);
        piece->item->SetActive(true);
        SetPieceLayer(piece, kLayerResting);
        UpdatePieceLook(piece);
    }
    HOMMinigameBase::Reset(record);
}

// --- Drawing ------------------------------------------------------------------------------------------

void HOMMinigameJigsaw::ChooseTopmostPieces()
{
    const bool touch = TouchInput();
    for (int32_t i = 0; i < usedSlots; ++i) {
        JigsawDragSlot& s = slots[i];
        // With a mouse the mark stays set after the piece is let go; ListTopmostItems therefore
        // also checks that the slot still holds a piece.
        if (PointerDown(i) || !touch) {
            if (s.held && s.held->item)
                s.drawnOnTop = true;
        } else {
            s.drawnOnTop = false;
        }
    }
}

void HOMMinigameJigsaw::ListTopmostItems(std::vector<HOMItem*>& out)
{
    for (int32_t i = 0; i < usedSlots; ++i) {
        const JigsawDragSlot& s = slots[i];
        if (s.held && s.held->item && s.drawnOnTop)
            out.push_back(s.held->item);
    }
}

void HOMMinigameJigsaw::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameBase::RenderMain(offset, scale);
    ForwardToItemAnim(offset, scale);
}

void HOMMinigameJigsaw::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    // The snap places are shown in the developer's debug view only.
    if (layout && !snapWaypoints.empty() && PlayView::Current().DrawsDebug())
        layout->Render(offset, scale);
}

} // namespace hom
