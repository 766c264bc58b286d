/*
 * Carries pieces on behalf of minigame kinds, through a drag session held as a number where 0
 * means none. RenderBack hides the carried pieces before the room draws, and RenderTop later shows
 * and draws them, so the two work as a pair within a frame. Both leave the pieces alone while a
 * popup is visible.
 */
#include "hom/minigames/hom_minigame_drag_pieces.h"

#include "hom/drag/hom_drag_session.h"
#include "hom/items/hom_item.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/sys_opt/shown_popups.h"

namespace hom {

namespace {

// This game's policy answers for the carried piece on top and the reset.
constexpr float kDragTopmostByDefault = -1.0f;
constexpr float kResetByDefault = -1.0f;

} // namespace

HOMMinigameDragPieces::HOMMinigameDragPieces(HOMRoom* playRoom, PausedPress pausedPress)
    : HOMMinigameBase(playRoom), pausedPress_(pausedPress)
{
}

// The kinds end the session first in their own destructors; this only
// covers one that does not.
HOMMinigameDragPieces::~HOMMinigameDragPieces() { EndDragSession(); }

bool HOMMinigameDragPieces::TouchInput()
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesTouchInput();
}

bool HOMMinigameDragPieces::MultiTouch()
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesMultiTouch();
}

void HOMMinigameDragPieces::ReadDragSettings()
{
    // The defaults are -1 and the test is > 0, so both a missing value and an explicit 0 leave the
    // flag off, while 1 turns it on.
    dragTopmost = GetCustomValue("DragTopmost", kDragTopmostByDefault) > 0.0f;
    enableReset = GetCustomValue("EnableReset", kResetByDefault) > 0.0f;
}

void HOMMinigameDragPieces::BeginDragSession()
{
    // A second call keeps the running session, and without a room the number stays 0.
    if (room && !dragSession)
        dragSession = HOMDragSessionSet::Get().BeginRoomSession(room, 0);
}

void HOMMinigameDragPieces::EndDragSession()
{
    if (!dragSession)
        return;
    HOMDragSessionSet::Get().EndSession(dragSession);
    // Back to 0, so a later call, such as the one from the destructor, returns early instead of
    // ending the same session twice.
    dragSession = 0;
}

void HOMMinigameDragPieces::RenderBack(const math::Vec2& offset, float scale)
{
    if (dragTopmost && !PopupOpen()) {
        // The choice must come before the list, which reports what was chosen.
        ChooseTopmostPieces();
        topmost_.clear();
        ListTopmostItems(topmost_);
        for (HOMItem* item : topmost_)
            item->TempInvisible = true;
    }
    HOMMinigameBase::RenderBack(offset, scale);
}

void HOMMinigameDragPieces::RenderTop(const math::Vec2& offset, float scale)
{
    HOMMinigameBase::RenderTop(offset, scale);
    if (!dragTopmost || PopupOpen())
        return;
    topmost_.clear();
    ListTopmostItems(topmost_);
    for (HOMItem* item : topmost_) {
        // The flag set in RenderBack has to come off before the item draws itself.
        item->TempInvisible = false;
        item->Render(offset, scale);
    }
}

bool HOMMinigameDragPieces::PopupOpen() const { return ShownPopups::Current().VisiblePopups() > 0; }

void HOMMinigameDragPieces::TickPaused()
{
    const HOMDragSession* session = dragSession ? HOMDragSessionSet::Get().FindSession(dragSession) : nullptr;
    if (!session)
        return;
    for (const HOMDragSession::Pointer& pointer : session->pointers)
        if (pointer.dragged || (pausedPress_ == PausedPress::kTicks && pointer.pressed)) {
            // Zero time lets the pieces react to the pointer without advancing the game. The
            // return keeps it to one tick, even when two pointers both carry a piece.
            Tick(0.0f);
            return;
        }
}

} // namespace hom
