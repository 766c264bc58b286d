/*
 * Draws a page turn between two rooms, with the visible work done in the half that gets
 * OnFromCompleted. That call takes the current room as one page and as a covering picture; the
 * next tick takes the room current by then as the other page and starts the book, and later ticks
 * turn it.
 */
#include "hom/room_transitions/hom_room_transition_book.h"

#include "hom/sys_opt/play_view.h"
#include "hom/rooms/hom_room.h"

namespace hom {

void HOMRoomBookObj::RenderPage(const math::Vec2& position)
{
    // With no current room the page is left undrawn.
    if (!room)
        return;
    const bool was = room->capturing;
    room->capturing = true;
    room->Render(position, 1.0f);
    room->capturing = was;
}

HOMGameTransitionBook::HOMGameTransitionBook(const RoomTransitionInfo& data, const std::string& room,
                                             PlayView* owner, bool forwards)
    : HOMRoomTransition(data, room, owner), book(vfx::VFXBook::Create("default")), forward(forwards)
{
    book->Setup({0.0f, 0.0f}, {1.0f, 1.0f});
    phaseOne.Start(kFlipSeconds);
}

void HOMGameTransitionBook::Tick(float dt)
{
    if (IsFinished())
        return;
    // OnFromCompleted alone sets started, so the outgoing half ends here on its first tick.
    if (!started) {
        FinishNow();
        return;
    }
    HOMRoomTransition::Tick(dt);
    if (!state || !book)
        return;
    if (!flipping) {
        // The room entered, now current, is the other page.
        HOMRoomBookObj page(CurrentRoom());
        if (forward)
            book->CaptureBack(page);
        else
            book->CaptureFront(page);
        book->Start(flipTime, forward);
        flipping = true;
        return;
    }
    book->Update(dt);
    // Set only from the second step on, so the frame in which the book starts still shows the old
    // room's picture.
    sceneUnder = true;
}

void HOMGameTransitionBook::OnFromCompleted()
{
    if (!book)
        return;
    HOMRoomBookObj page(CurrentRoom());
    if (forward)
        book->CaptureFront(page);
    else
        book->CaptureBack(page);
    if (CurrentRoom()) {
        // Leaving here skips both started and the base call, so Render draws nothing for this
        // half.
        if (!oldRoom.Acquire(__func__, __LINE__)) {
            FinishNow();
            return;
        }
        oldRoom.Capture(state);
    }
    started = true;
    sceneUnder = false;
    HOMRoomTransition::OnFromCompleted();
}

void HOMGameTransitionBook::Render()
{
    if (IsFinished() || !book || !state || !started)
        return;
    book->Render(state->ViewOffset(), state->ViewZoom());
    // Until the turn's first step the room left covers the change.
    if (oldRoom.picture && !sceneUnder)
        oldRoom.Draw({0.0f, 0.0f}, 0xFFFFFFFFu);
}

} // namespace hom
