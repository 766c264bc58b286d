// The swap base at play: the tick with its pending reports, hover, clicks
// and drags, hints, the automatic solve a skip starts, reset, completion
// and the drawing of a carried or sticky piece.
#include <algorithm>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_manipulator.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/scene_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

// Handed to the click automator by both hint paths, the turning clicks and the two clicks of an
// exchange.
constexpr float kHintClickInterval = 0.001f;

// Without a scene policy, a click on the selected piece turns it; a policy can switch that off.
// Both click mode and drag mode ask here, so the two stay in step.
bool ClickRotatesSelected()
{
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    return !policy || policy->RotatesOnClick();
}

// Cursor positions come in screen space, while the hit tests, the drop point and the sticky copy
// work in view space, so each of them converts through here.
math::Vec2 PointerInView(int32_t pointer)
{
    return PlayView::ScreenToView(input::Mouse::Instance().GetCursorPos(pointer));
}

} // namespace

// --- Queries ---------------------------------------------------------------------------------------

bool HOMMinigameSwapBase::CanClose() { return !solving; }

// Refused while the automatic solve runs, because SolveStep and Reset would both be exchanging
// places, and refused during the end effect.
bool HOMMinigameSwapBase::CanReset() { return !solving && SupportsReset() && !IsEndEffectActive(false); }

bool HOMMinigameSwapBase::IsBusy() { return solving || HOMMinigameBase::IsBusy(); }

bool HOMMinigameSwapBase::IsItemBusy(HOMItem* item, int32_t value)
{
    // The extra wait below applies to value 0 only. SolveStep and the drag code ask with 1, the
    // pending reports with 3 and hints with 4, so a running solve does not make its own pieces
    // look busy to SolveStep.
    if (HOMMinigameBase::IsItemBusy(item, value))
        return true;
    // Once the game is being completed, a click waits for the solve and its motions.
    return value == 0 && skipped && (solving || (itemAnim && itemAnim->IsBusy()));
}

bool HOMMinigameSwapBase::GetItemState(HOMItem* item, int32_t& flags)
{
    // Flags are only added, never cleared, so the caller's bits survive. An item that belongs to
    // no piece returns false with the flags untouched.
    SWAPPIECE_INFO* piece = PieceOf(item);
    if (!piece)
        return false;
    if (CanPickPiece(piece))
        flags |= kItemClickable;
    if (IsPieceCorrect(piece, -1))
        flags |= kItemDone;
    if (piece == held)
        flags |= kItemSelected;
    return true;
}

void HOMMinigameSwapBase::UpdateProgress()
{
    // Records are matched by piece index, and index k is also the home place of piece k, so the
    // same number picks the piece and the place it is tested against.
    ShowPieceRecords(pieces, *this, WithoutItemList::kEmptyList, PieceRecordFilter(),
                     [this](int32_t index, HOListEntry& record, HOMMinigameBase&) {
                         record.found = IsPieceCorrect(pieces[static_cast<size_t>(index)], index);
                     });
}

bool HOMMinigameSwapBase::OnClickOutside()
{
    // During a drag the pointer may well be off every item, so a click outside is not passed on
    // until the drag has ended.
    if (dragStarted)
        return false;
    return HOMMinigameBase::OnClickOutside();
}

// --- The tick -----------------------------------------------------------------------------------------

void HOMMinigameSwapBase::Tick(float dt)
{
    // The solve goes first so that the reports its exchanges leave in the pieces are looked at in
    // the same tick. SolveStep also clears solving once it finds nothing left to mend, and the
    // checks below read that flag.
    if (solving)
        SolveStep();
    TickNotifications();
    // Player input stops while the solve or the end effect runs; otherwise a drag could take hold
    // of a piece that SolveStep is about to exchange.
    if (!IsEndEffectActive(false) && !solving) {
        UpdateHover();
        if (dragItems && room && dragSession)
            TickDrag(dt);
    }
    TickRotator();
    // A skip's solve ends in a win once it has settled, before the base's
    // tick plays out the skip's end effect, which would end the round
    // neither done nor solved.
    if (skipped && !done && !IsEndEffectActive(false) && !IsBusy())
        WinRound();
    HOMMinigameBase::Tick(dt);
}

void HOMMinigameSwapBase::TickNotifications()
{
    // Counted afresh each tick: the number of pieces whose report still waits for their item to
    // come to rest.
    busyCount = 0;
    bool first = true;
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item)
            continue;
        // A report is held back until the item is no longer busy, so that the effect and the lock
        // in OnItemCorrect meet the piece where it ends up, not halfway through its motion.
        const bool busy = (piece->pendingCorrect || piece->pendingWrong) && IsItemBusy(piece->item, 3);
        if (piece->pendingCorrect && !busy) {
            piece->pendingCorrect = false;
            UpdatePieceDisplay(piece);
            // Only the first correct report of a tick asks for the sound. If three pieces settle
            // together, the calls get true, false, false.
            OnItemCorrect(piece->item, 0, first);
            first = false;
            // A piece with both reports pending gives the correct one now and keeps the wrong one
            // for a later tick.
            continue;
        }
        if (piece->pendingWrong) {
            if (busy) {
                ++busyCount;
            } else {
                piece->pendingWrong = false;
                UpdatePieceDisplay(piece);
                OnItemWrong(piece->item);
            }
        } else if (piece->pendingCorrect) {
            ++busyCount;
        }
    }
}

void HOMMinigameSwapBase::TickRotator()
{
    if (!rotator)
        return;
    // The rotator follows the selection: shown and attached while a piece is held, hidden
    // otherwise. It attaches again only when the held item changes, and the tick of zero seconds
    // updates it at once without advancing time.
    if (held && held->item) {
        rotator->TempInvisible = false;
        if (rotator->target != held->item) {
            rotator->Attach(held->item, &OnRotatorUsed, this);
            rotator->Tick(0.0f);
        }
    } else {
        rotator->TempInvisible = true;
    }
}

void HOMMinigameSwapBase::OnRotatorUsed(HOMItemManipulator*, int32_t event, void* self)
{
    // The hook is static, so the game comes back through the self pointer given to Attach. The
    // selection may be gone by the time the event arrives, hence the check on held.
    auto* game = static_cast<HOMMinigameSwapBase*>(self);
    if (event == HOMItemManipulator::kClick && game->held)
        game->RotatePiece(game->held);
}

// --- Reports ------------------------------------------------------------------------------------------

void HOMMinigameSwapBase::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    HOMMinigameBase::OnItemCorrect(item, value, playSound);
    if (!item)
        return;
    if (enableFX)
        PlayItemEffect(this, "_oncorrect", item, item->GetPos(true));
    // A locked piece stops being active as soon as it is reported correct. Reset makes the items
    // active again.
    if (lockCorrect)
        item->SetActive(false);
}

int32_t HOMMinigameSwapBase::OnItemWrong(HOMItem* item)
{
    const int32_t result = HOMMinigameBase::OnItemWrong(item);
    if (enableFX && item)
        PlayItemEffect(this, "_onwrong", item, item->GetPos(true));
    return result;
}

// --- Hover ----------------------------------------------------------------------------------------------

void HOMMinigameSwapBase::UpdateHover()
{
    const bool multi = MultiTouch();
    const int32_t pointers = multi ? kPointers : 1;
    input::Mouse& mouse = input::Mouse::Instance();
    // The touch slots are rebuilt from nothing each tick, so old glows go off first. The held
    // piece keeps its glow because that one marks the selection.
    if (multi)
        for (SWAPPIECE_INFO*& hover : pointerHover) {
            if (hover != held)
                GlowOff(hover);
            hover = nullptr;
        }
    SWAPPIECE_INFO* candidate = nullptr;
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || LockedCorrect(piece) || !CanPickPiece(piece))
            continue;
        for (int32_t p = 0; p < pointers; ++p) {
            // There is no early exit: where pieces overlap under one pointer, the later one in the
            // list wins.
            if (!mouse.pointers[p].buttons[0].down || !piece->item->HitTest(PointerInView(p)))
                continue;
            if (multi)
                pointerHover[p] = piece;
            else
                candidate = piece;
        }
    }
    // The selected piece is never also the hovered one, and nothing new is hovered while a drag
    // session has a pointer in use.
    if (candidate == held || HOMDragSessionSet::Get().IsAnyPointerBusy())
        candidate = nullptr;
    if (multi) {
        int32_t hovering = 0;
        for (SWAPPIECE_INFO*& hover : pointerHover) {
            if (!hover)
                continue;
            // Two touched pieces are enough for an exchange. With slots 0, 3 and 5 filled, 0 and 3
            // stay and 5 is emptied.
            if (++hovering > 2) {
                hover = nullptr;
                continue;
            }
            hover->item->SetGlowing(true, false, true, std::string());
        }
        // Two touches replace any earlier selection, which is dropped here.
        if (hovering >= 2) {
            GlowOff(held);
            held = nullptr;
        }
    }
    if (candidate != hovered) {
        GlowOff(hovered);
        hovered = candidate;
        // A piece just put down is still under the pointer; without this test its glow would come
        // straight back and it would look selected again.
        if (hovered && hovered != lastReleased)
            hovered->item->SetGlowing(true, false, true, std::string());
    }
    // Once something else, or nothing, is hovered, the released piece may glow again on the next
    // visit.
    if (lastReleased != hovered)
        lastReleased = nullptr;
}

// --- Clicks ---------------------------------------------------------------------------------------------

int32_t HOMMinigameSwapBase::ClickPrelude(HOMItem* item)
{
    return HOMMinigameBase::ClickPrelude(item, {.refuseWhileClosing = true});
}

int32_t HOMMinigameSwapBase::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // A negative answer from the prelude means the click goes on; zero or more is the final
    // answer.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    // In drag mode TickDrag sees to presses, including those that end as a plain click, so
    // handling them here would act twice.
    if (dragItems)
        return 0;
    if (rotator && item == rotator)
        return kClickSwallowed;
    if (held && item == held->item) {
        // When clicks turn the piece, this branch comes before the toggle, so a second click never
        // puts the piece down. A rotator takes over the turning and leaves the second click free
        // to deselect.
        if (RotationActive() && AllowsRotation() && !rotator && ClickRotatesSelected()) {
            RotatePiece(held);
            return 1;
        }
        if (disableToggle)
            return kClickSwallowed;
        Deselect();
        return 1;
    }
    SWAPPIECE_INFO* piece = PieceOf(item);
    if (!piece)
        return 0;
    if (LockedCorrect(piece) || !CanPickPiece(piece))
        return kClickSwallowed;
    // SwapPieces needs both pieces, so held is cleared only after it. If the kind refuses the
    // pair, the click falls through and the selection moves to the clicked piece instead.
    if (held && CanSwapPieces(held, piece)) {
        GlowOff(held);
        GlowOff(piece);
        SwapPieces(held, piece);
        held = hovered = nullptr;
        UpdateProgress();
        return 1;
    }
    // The selection goes to the piece, which shows it.
    GlowOff(held);
    held = piece;
    piece->item->SetGlowing(true, true, true, std::string());
    if (hovered && hovered != piece)
        GlowOff(hovered);
    hovered = nullptr;
    UpdateProgress();
    return 1;
}

int32_t HOMMinigameSwapBase::OnItemClickButton(int32_t button, HOMGameItem* clicked)
{
    if (!MultiTouch() || button < 0 || button >= kPointers)
        return 0;
    // The button number serves as the touch slot. That slot's glow ends with the click, unless its
    // piece is the selected one.
    if (pointerHover[button] != held)
        GlowOff(pointerHover[button]);
    pointerHover[button] = nullptr;
    return button == 0 ? 0 : OnItemClick(clicked);
}

// --- Drags ----------------------------------------------------------------------------------------------

bool HOMMinigameSwapBase::CanDragItem(HOMItem* item, void* self)
{
    // The filter is static, so the game arrives through self. Items that are not pieces, pieces
    // the kind will not let go and pieces still in motion cannot be dragged.
    auto* game = static_cast<HOMMinigameSwapBase*>(self);
    SWAPPIECE_INFO* piece = game->PieceOf(item);
    return piece && game->CanPickPiece(piece) && !game->IsItemBusy(item, 1);
}

math::Vec2 HOMMinigameSwapBase::GetDragOffsetNow()
{
    // The offset grows in step with time, so the piece glides to it and does not jump. At 0.075 of
    // the 0.15 seconds, half of the offset applies.
    if (dragTime <= 0.0f)
        return {0.0f, 0.0f};
    if (dragTime < kDragEaseSeconds)
        return dragOffset * (dragTime / kDragEaseSeconds);
    return dragOffset;
}

void HOMMinigameSwapBase::TickDrag(float dt)
{
    HOMDragSessionSet& set = HOMDragSessionSet::Get();
    math::Vec2 position;
    HOMItem* item = nullptr;
    const int32_t result = set.UpdateSession(dragSession, &position, &item, 0, &CanDragItem, this, 0);
    // Null when the session reports no item or one that is not a piece, so the branches test piece
    // before they touch item.
    SWAPPIECE_INFO* piece = PieceOf(item);
    switch (result) {
    case HOMDragSessionSet::kHolding:
        // Runs once per press: it clears hovered, and UpdateHover never makes the held piece
        // hovered again, so the origin and layer saved here are not overwritten later in the hold.
        if (piece && piece == hovered) {
            held = piece;
            pressPoint = position;
            dragOffset = HOMDragItem::Get().GetDragOffset();
            if (TouchInput())
                dragOffset = dragOffset + pressPoint - item->GetCenter(true);
            dragStarted = false;
            // Read with the same false flag that DropPiece passes to SetPos, so the piece returns
            // to exactly where it was picked up.
            heldOrigin = item->GetPos(false);
            heldLayer = item->layer;
            hovered = nullptr;
            if (room)
                room->SortItems(true);
            UpdateProgress();
            OnItemPicked(item);
        }
        return;
    case HOMDragSessionSet::kDragStarted:
        if (piece && piece == held) {
            // The easing clock restarts for each drag, then the fall-through adds this frame's dt
            // and moves the piece at once.
            dragTime = 0.0f;
            dragStarted = true;
            item->SetLayer(dragLayer, false);
        }
        [[fallthrough]];
    case HOMDragSessionSet::kDragging:
        dragTime += dt;
        if (!piece || piece != held)
            return;
        // If the item becomes busy in mid-drag, the session's pointers are cancelled and the piece
        // is not moved this frame, so the drag does not fight the other motion.
        if (IsItemBusy(item, 1)) {
            if (HOMDragSession* session = set.FindSession(dragSession))
                for (HOMDragSession::Pointer& pointer : session->pointers)
                    pointer.cancelled = true;
            return;
        }
        OnPieceMoveTo(held, position, false);
        // Bounds are applied after the move, because the pointer and its offset may carry the item
        // outside.
        item->SetPos(position + GetDragOffsetNow(), true);
        KeepItemInBounds(item);
        return;
    case HOMDragSessionSet::kDragEnded:
        if (piece && piece == held) {
            // Making the piece hovered lets the usual hover pass take its glow away later. held is
            // cleared only after DropPiece, since it is the argument.
            hovered = held;
            DropPiece(held);
            KeepItemInBounds(item);
            held = nullptr;
        }
        return;
    case HOMDragSessionSet::kClicked:
        if (piece && piece == held) {
            if (RotationActive() && AllowsRotation() && !rotator && ClickRotatesSelected())
                RotatePiece(held);
            hovered = held;
            // A press without a drag must not exchange, even with another piece underneath; the
            // flag makes DropPiece go straight to sending the piece home.
            clickDrop = true;
            DropPiece(held);
            clickDrop = false;
            held = nullptr;
        }
        return;
    default:
        if (piece != hovered) {
            GlowOff(hovered);
            hovered = piece;
            if (hovered)
                hovered->item->SetGlowing(true, false, true, std::string());
        }
        return;
    }
}

void HOMMinigameSwapBase::DropPiece(SWAPPIECE_INFO* piece)
{
    if (!piece || !piece->item)
        return;
    HOMItem* item = piece->item;
    if (dragItems) {
        // The layer saved at the pick comes back before the hit test, so the room is sorted in its
        // normal order when the piece below is looked up.
        item->SetLayer(heldLayer, false);
        if (room)
            room->SortItems(true);
    }
    // The carried item lies under the pointer itself, so it is hidden for the length of the hit
    // test; otherwise the test could find it and not the piece below.
    item->TempInvisible = true;
    HOMItem* under = room ? HOMDragItem::Get().HitTestAt(PointerInView(0) + GetDragOffsetNow(), room, true, false)
                          : nullptr;
    item->TempInvisible = false;
    for (SWAPPIECE_INFO* other : pieces) {
        if (other == piece || !other->item || other->item != under || LockedCorrect(other) || !CanPickPiece(other))
            continue;
        if (!clickDrop && CanSwapPieces(piece, other)) {
            GlowOff(piece);
            GlowOff(hovered);
            SwapPieces(piece, other);
            dragStarted = false;
            return;
        }
        // Only one piece can own the item found, so the search ends here whether or not the
        // exchange was allowed, and the piece goes home.
        break;
    }
    OnPieceMoveTo(piece, heldOrigin, false);
    GlowOff(piece);
    // The item animation may take over the way home; without one, or when it declines, the item is
    // placed there directly.
    if (!itemAnim || !itemAnim->OnMove(item, heldOrigin, nullptr, nullptr))
        item->SetPos(heldOrigin, false);
    dragStarted = false;
}

// --- Hints, skip and reset ----------------------------------------------------------------------------

int32_t HOMMinigameSwapBase::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<SWAPPIECE_INFO*> candidates;
    // Pieces still in motion are left out, so a second hint does not disturb one that is being
    // carried out.
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item && !IsPieceCorrect(piece, -1) && !IsItemBusy(piece->item, 4) && CanHintPiece(piece))
            candidates.push_back(piece);
    if (candidates.empty())
        return 0;
    // Simulated clicks must start with nothing selected. With an old selection, the first click
    // could exchange with that piece or put it down.
    GlowOff(held);
    held = nullptr;
    SWAPPIECE_INFO* p =
        candidates.size() == 1 ? candidates[0] : candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    const int32_t own = IndexOfPiece(p);
    // A rotation of 0 leaves the turn out of the test, so a piece that is not correct yet passes
    // here stands at home but turned.
    if (IsPieceOnPlace(p, own, 0)) {
        // Only its turn is wrong.
        if (room)
            room->HintItems({p->item});
        UpdatePieceDisplay(p);
        if (UsesClickAutomation()) {
            // One click selects, each further click turns it once; the last
            // turn reports it correct.
            const int32_t clicks = (rotationSteps - p->rotation) % rotationSteps + 1;
            AddAutomator(HOMMinigameAutomateClicks::Create(
                this, std::vector<HOMItem*>(static_cast<size_t>(clicks), p->item), kHintClickInterval, false));
        } else {
            TurnHome(p);
            // No click will report this piece, so the report is left pending, and
            // TickNotifications gives it once the turn has ended.
            p->pendingCorrect = true;
        }
        return 2;
    }
    if (candidates.size() < 2)
        return 0;
    std::vector<SWAPPIECE_INFO*> partners;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* q = pieces[i];
        const int32_t index = static_cast<int32_t>(i);
        // A partner is a piece whose home p is standing on, so the exchange always brings the
        // partner home. With piece 0 on place 2 and piece 2 on place 1, the partner of 0 is 2: it
        // lands on place 2, and 0 moves on to place 1.
        if (q->item && q != p && !IsPieceOnPlace(q, index, 0) && IsPieceOnPlace(p, index, 0) && CanSwapForHint(q, p))
            partners.push_back(q);
    }
    if (partners.empty())
        return 0;
    SWAPPIECE_INFO* f =
        partners.size() == 1 ? partners[0] : partners[static_cast<size_t>(math::CrtRand()) % partners.size()];
    // p is turned upright only when the partner stands on p's home, which means the exchange
    // brings both home. The partner always lands at home, so its turn is always mended.
    if (p->rotation > 0 && f->place == own)
        TurnHome(p);
    if (f->rotation > 0)
        TurnHome(f);
    if (UsesClickAutomation()) {
        AddAutomator(HOMMinigameAutomateClicks::Create(this, {p->item, f->item}, kHintClickInterval, false));
    } else {
        GlowOff(p);
        GlowOff(f);
        SwapPieces(p, f);
        held = hovered = nullptr;
    }
    if (room)
        room->HintItems({p->item, f->item});
    return 2;
}

void HOMMinigameSwapBase::OnComplete()
{
    DropSelection();
    // A second request to complete, made during the end effect, finishes that effect. Otherwise
    // solving is raised and Tick carries the solve out step by step.
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    else
        solving = true;
}

void HOMMinigameSwapBase::SolveStep()
{
    // Cleared on trust and raised again by any piece that is not correct yet, so the solve ends on
    // the first pass that finds nothing wrong.
    solving = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* q = pieces[i];
        const int32_t index = static_cast<int32_t>(i);
        if (!q->item || IsPieceCorrect(q, index))
            continue;
        solving = true;
        if (IsItemBusy(q->item, 1))
            continue;
        // At home but turned: only the turn is needed, and an exchange would take the piece away
        // again.
        if (IsPieceOnPlace(q, index, 0)) {
            TurnHome(q);
            continue;
        }
        SWAPPIECE_INFO* s = nullptr;
        // Looks for the piece whose home q occupies. With pieces 0, 1, 2 on places 1, 2, 0, the
        // first exchange is 0 with 1, giving 2, 1, 0, and a later one is 0 with 2, giving 0, 1, 2.
        // Searching only above i is enough, because the lowest piece in such a ring always stands
        // on a higher place.
        for (size_t j = i + 1; j < pieces.size() && !s; ++j)
            if (pieces[j]->item && q->place == static_cast<int32_t>(j) && !IsPieceCorrect(pieces[j], static_cast<int32_t>(j)))
                s = pieces[j];
        // No partner above i, or one still moving: the piece waits for a later tick, and solving
        // is already raised to bring that tick about.
        if (!s || IsItemBusy(s->item, 1))
            continue;
        if (q->rotation > 0)
            TurnHome(q);
        if (s->rotation > 0)
            TurnHome(s);
        SwapPieces(q, s);
    }
}

void HOMMinigameSwapBase::Reset(const MinigameResetItem* record)
{
    // With fewer than two pieces nothing can be exchanged, and the base's reset is not run either.
    if (pieces.size() < 2)
        return;
    DropSelection();
    resetting = true;
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item)
            continue;
        // Undoes the deactivation that locking a correct piece leaves behind.
        piece->item->SetActive(true);
        if (RotationActive() && AllowsRotation() && piece->rotation != piece->startRotation) {
            piece->rotation = piece->startRotation;
            UpdatePieceDisplay(piece);
        }
    }
    // Puts the dealt start back in one pass, which relies on SwapPair trading startPlace too.
    // Start places 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. Settled pieces are not touched again,
    // and the last needs no check, since it is right once the others are.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (pieces[i]->startPlace == static_cast<int32_t>(i))
            continue;
        for (size_t s = i + 1; s < pieces.size(); ++s)
            if (pieces[s]->startPlace == static_cast<int32_t>(i)) {
                // SwapPair and not SwapPieces: a reset is no player move and must leave no correct
                // or wrong reports waiting.
                SwapPair(pieces[i], pieces[s]);
                break;
            }
    }
    resetting = false;
    HOMMinigameBase::Reset(record);
}

// --- Completion -----------------------------------------------------------------------------------------

bool HOMMinigameSwapBase::IsRoundComplete()
{
    if (!data)
        return true;
    // Once the end effect runs, it alone decides when the round is over; the pieces are not tested
    // again.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (IsBusy())
        return false;
    // Tested only when nothing is busy, so the win waits for the last piece to settle. The done
    // flag keeps it from being won twice.
    if (!done && AllPiecesCorrect())
        WinRound();
    if (!done)
        return false;
    return EndWonRound([this] { OnCompleteDisplay(); });
}

void HOMMinigameSwapBase::WinRound()
{
    Solve();
    DropSelection();
    for (SWAPPIECE_INFO* piece : pieces)
        PlayEndAnimation(piece->item);
}

void HOMMinigameSwapBase::StartEndEffect(bool onlyIfConfigured)
{
    // With locking on, hover, clicks and drops pass over the correct pieces from here on, whatever
    // the row asked for.
    lockCorrect = true;
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item)
            piece->item->SetActive(false);
    HOMMinigameBase::StartEndEffect(onlyIfConfigured);
}

// --- Drawing ---------------------------------------------------------------------------------------------

// A sticky piece without a fade is hidden where it stands; its copy at
// the pointer stands in for it.
void HOMMinigameSwapBase::RenderBack(const math::Vec2& offset, float scale)
{
    if (held && held->item && sticky && fadeSticky < 0.0f)
        held->item->TempInvisible = true;
    HOMMinigameDragPieces::RenderBack(offset, scale);
}

void HOMMinigameSwapBase::ListTopmostItems(std::vector<HOMItem*>& out)
{
    if (dragItems && held && held->item)
        out.push_back(held->item);
}

void HOMMinigameSwapBase::RenderMain(const math::Vec2& offset, float scale)
{
    if (sticky && !dragTopmost && held && held->item) {
        // Takes back the hiding done in RenderBack, so the item is not left invisible after the
        // frame. This happens even when a popup keeps the copy from being drawn.
        held->item->TempInvisible = false;
        if (!PopupOpen())
            DrawStickyCopy(offset, scale);
    }
    HOMMinigameBase::RenderMain(offset, scale);
}

// Settings never leave a piece both sticky and dragged.
void HOMMinigameSwapBase::RenderTop(const math::Vec2& offset, float scale)
{
    HOMMinigameDragPieces::RenderTop(offset, scale);
    // The counterpart of the test in RenderMain: dragTopmost decides which of the two passes draws
    // the copy, so it is drawn once per frame.
    if (!held || !held->item || !sticky || !dragTopmost)
        return;
    held->item->TempInvisible = false;
    if (!PopupOpen())
        DrawStickyCopy(offset, scale);
}

void HOMMinigameSwapBase::DrawStickyCopy(const math::Vec2& offset, float scale)
{
    HOMItem* item = held->item;
    // Half the size is taken off to centre the copy on the pointer: at x 500, an item 80 wide
    // starts at 460, before the drag offset is added.
    const math::Vec2 topLeft = PointerInView(0) - item->size * 0.5f + HOMDragItem::Get().GetDragOffset();
    const float alpha = item->alpha;
    // The fade scales the item's own alpha, so 0.8 with a fade of 0.5 draws at 0.4. The copy is
    // the real item drawn a second time, so its alpha has to be put back afterwards, or it would
    // fade further each frame.
    if (fadeSticky > 0.0f)
        item->alpha = alpha * fadeSticky;
    item->RenderBody(topLeft, offset, scale);
    item->alpha = alpha;
}

} // namespace hom
