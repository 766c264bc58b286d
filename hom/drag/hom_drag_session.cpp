/*
 * Polls pointers for open drag sessions and turns button, position and hover state into holding,
 * dragging, clicked or ended results. UpdateSession gathers one pointer's input into an Update,
 * checks whether the gesture must be cancelled, then hands over to PressAndDrag or ClickMode,
 * which work on the pointer record kept between updates. Cancellation is a flag on that record:
 * room, popup and new-session handling set it, and the next update reports the end of the drag and
 * clears it. Session ends asked for during a ForEach walk are queued until the walk is over.
 */
#include "hom/drag/hom_drag_session.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/app/window_handler.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "hom/sys_opt/play_view.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/input_policy.h"

namespace hom {

namespace {

// Rejected items are forgotten at this interval, so a filter that has changed its mind is asked
// again.
constexpr float kRejectPeriod = 0.5f;
constexpr float kDragPixels = 4.0f;

// Rooms, items and popups may go during exit, after the set is gone.
bool g_alive = false;

// The flag is tested before Get, because Get would hand out the static set even after its
// destructor has run.
HOMDragSessionSet* Alive() { return g_alive ? &HOMDragSessionSet::Get() : nullptr; }

void OnCacheReleasedRoom(HOMRoom* room, void*, void*)
{
    if (HOMDragSessionSet* set = Alive())
        set->OnRoomReleased(room);
}

void OnRegistryItemGone(HOMItem* item, void*, void*)
{
    if (HOMDragSessionSet* set = Alive())
        set->OnItemGone(item);
}

void OnPopupShown(gameflow::UIPopup*, void*, void*)
{
    if (HOMDragSessionSet* set = Alive())
        set->CancelAll();
}

float Distance(const math::Vec2& a, const math::Vec2& b)
{
    const math::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// --- Pointer records and sessions ----------------------------------------------------

HOMDragSession::Pointer::Pointer() { rejectTimer.Start(kRejectPeriod); }

// buttonWasDown is left alone too, so a release that follows a Clear under a held button is still
// seen as a release.
void HOMDragSession::Pointer::Clear()
{
    dragged = nullptr;
    candidate = nullptr;
    rejected = nullptr;
    pressed = false;
    needsFreshPress = false;
    cancelled = false;
}

void HOMDragSession::Reset()
{
    for (Pointer& pointer : pointers)
        pointer.Clear();
}

// The drag ends without a kDragEnded report here: dragged is already null when the next update
// sees the cancelled flag, so that update returns kNothing and does not touch the lost item.
void HOMDragSession::Forget(const HOMItem* gone)
{
    for (Pointer& pointer : pointers) {
        if (pointer.dragged == gone) {
            pointer.dragged = nullptr;
            pointer.cancelled = true;
        }
        if (pointer.candidate == gone)
            pointer.candidate = nullptr;
        if (pointer.rejected == gone)
            pointer.rejected = nullptr;
    }
}

// --- The set --------------------------------------------------------------------------

// One update of one pointer: what the common part reads, and the answer.
struct HOMDragSessionSet::Update {
    HOMDragSession& session;
    HOMDragSession::Pointer& p;
    int32_t index;
    uint32_t flags;
    Filter filter;
    void* filterData;
    math::Vec2 world;
    bool down;
    // True for the single update in which the button goes from down to up; ClickMode acts on this
    // edge.
    bool released;
    bool active;
    bool hoverAllowed;
    float now;
    math::Vec2 outPosition;
    HOMItem* outItem = nullptr;

    bool MouseMode() const { return session.inputMode == HOMDragSession::kMouse; }
    // In mouse mode without click-on-press, a candidate met under a held
    // button waits for the button to be released.
    bool FreshPressAfterCandidate() const { return MouseMode() && session.clickOnPress == 0; }
    // The grab offset keeps the item from jumping to the pointer. An item at x 5 pressed at x 4
    // has offset 1, so with the pointer at x 6 it is drawn at x 7.
    math::Vec2 DrawPosition() const { return world + p.grabOffset; }
    // The dragged item at its drawing position, with the code.
    int32_t ReportDragged(int32_t code)
    {
        outItem = p.dragged;
        outPosition = DrawPosition();
        return code;
    }
    // The drag ends: reported, and the pointer record forgets it.
    int32_t EndDrag()
    {
        // Reported before Clear, which nulls the dragged item that the report reads.
        ReportDragged(kDragEnded);
        p.Clear();
        return kDragEnded;
    }

    // The rejected item, an item other than the session's and an item the
    // filter refuses (remembered as rejected) cannot become the candidate.
    HOMItem* Filtered(HOMItem* item)
    {
        // The rejected item is tested first, so the filter is not called again for it on every
        // update while the pointer rests there. An item that merely differs from the session's own
        // is not remembered as rejected.
        if (!item || item == p.rejected)
            return nullptr;
        if (session.item && item != session.item)
            return nullptr;
        if (filter && !filter(item, filterData)) {
            p.rejected = item;
            return nullptr;
        }
        return item;
    }
    HOMItem* Hovered() const
    {
        if (!hoverAllowed || !session.room)
            return nullptr;
        // In the touch modes with clickOnPress 0 the room's pressed item counts; in the other
        // combinations its pointer item does.
        const bool pressedList = !MouseMode() && session.clickOnPress == 0;
        return pressedList ? session.room->GetPressedItem(index) : session.room->GetPointerItem(index);
    }
    void StartDrag()
    {
        // Needs a candidate: the next line reads its position. Both callers have ruled out null
        // before they get here.
        p.dragged = p.candidate;
        p.startPosition = p.dragged->pos;
    }
    void RegisterPress(HOMItem* item)
    {
        p.pressPosition = world;
        p.grabOffset = item->pos - world;
        p.pressTime = now;
        p.pressed = true;
    }
};

HOMDragSessionSet& HOMDragSessionSet::Get()
{
    static HOMDragSessionSet set;
    return set;
}

// The drag threshold is given in pixels and scaled by the screen's inverse width: with an invWidth
// of 0.001, 4 pixels become 0.004.
HOMDragSessionSet::HOMDragSessionSet() : dragDistance(kDragPixels * math::GetScreenMetrics().invWidth)
{
    g_alive = true;
}

HOMDragSessionSet::~HOMDragSessionSet() { g_alive = false; }

// Passes a callable through the container's plain function pointer by sending its address as user
// data. The callable lives on the caller's stack, which is enough because it is used only during
// the walk. Visitors must not remove sessions; they collect ids and end them afterwards.
template <typename F> void HOMDragSessionSet::Each(F&& visit) const
{
    using Visit = std::remove_reference_t<F>;
    sessions_.ForEach([](HOMDragSession* session, void* user) { (*static_cast<Visit*>(user))(*session); }, &visit);
}

int32_t HOMDragSessionSet::Begin(HOMRoom* room, HOMItem* item, int32_t clickOnPress)
{
    auto* session = new HOMDragSession;
    // Incremented before use, so the first id is 1 and 0 stays free to mean that no session was
    // opened.
    session->id = ++lastId_;
    session->room = room;
    session->item = item;
    session->clickOnPress = clickOnPress;
    // Multi-touch wins when the policy reports both kinds of touch; without a policy object the
    // session stays in mouse mode.
    HOMInputPolicy* opt = HOMInputPolicy::Get();
    if (opt && opt->UsesMultiTouch())
        session->inputMode = HOMDragSession::kMultiTouch;
    else if (opt && opt->UsesTouchInput())
        session->inputMode = HOMDragSession::kTouch;
    session->pointerCount = session->inputMode == HOMDragSession::kMultiTouch ? HOMDragSession::kPointerCount : 1;
    // A new session takes the pointers from every other one, except from
    // the item sessions of the same room.
    Each([room](HOMDragSession& other) {
        if (other.item && other.room == room)
            return;
        for (HOMDragSession::Pointer& pointer : other.pointers)
            pointer.cancelled = true;
    });
    // Inserted after the walk above, which would otherwise cancel the new session's own pointers.
    sessions_.Insert(session->id, session);
    return session->id;
}

int32_t HOMDragSessionSet::BeginRoomSession(HOMRoom* room, int32_t clickOnPress)
{
    return room ? Begin(room, nullptr, clickOnPress) : 0;
}

int32_t HOMDragSessionSet::BeginItemSession(HOMItem* item, int32_t clickOnPress)
{
    return item && item->room ? Begin(item->room, item, clickOnPress) : 0;
}

void HOMDragSessionSet::EndSession(int32_t id)
{
    if (iterating_)
        pendingEnds_.push_back(id);
    else
        sessions_.Remove(id);
}

// Resetting also lifts a pending cancellation, and a drag dropped this way produces no kDragEnded.
HOMDragSession* HOMDragSessionSet::ResetSession(int32_t id)
{
    HOMDragSession* session = sessions_.Find(id);
    if (session)
        session->Reset();
    return session;
}

bool HOMDragSessionSet::IsSessionCancelling(int32_t id) const
{
    const HOMDragSession* session = sessions_.Find(id);
    if (!session)
        return false;
    // The two conditions may come from different pointers: with pointer 0 dragging and pointer 3
    // cancelled the answer is true. This matches PressAndDrag, where one cancelled pointer resets
    // the whole session.
    bool busy = false;
    bool cancelled = false;
    for (int32_t i = 0; i < HOMDragSession::kPointerCount; ++i) {
        busy = busy || session->IsBusy(i);
        cancelled = cancelled || session->pointers[i].cancelled;
    }
    return busy && cancelled;
}

bool HOMDragSessionSet::IsPointerBusy(int32_t pointer) const
{
    if (pointer < -1 || pointer >= HOMDragSession::kPointerCount)
        return false;
    bool busy = false;
    Each([&busy, pointer](HOMDragSession& session) {
        for (int32_t i = 0; i < HOMDragSession::kPointerCount; ++i)
            if ((pointer == -1 || pointer == i) && session.IsBusy(i))
                busy = true;
    });
    return busy;
}

bool HOMDragSessionSet::GetDragRenderOffset(const HOMItem* item, math::Vec2& offset) const
{
    // Between updates the item follows the pointer only while the pointer is
    // in the window (or the window fills the screen).
    if (const WindowHandler* window = WindowHandler::Get(); window && !window->mouseInside && !window->fullscreen)
        return false;
    // An item state that supplies its own offset takes precedence over the sessions.
    if (SceneLinks::Current().StateDragOffset(item, offset))
        return true;
    bool found = false;
    Each([&](HOMDragSession& session) {
        for (int32_t i = 0; i < HOMDragSession::kPointerCount && !found; ++i) {
            // The null test matters because idle pointers hold a null dragged item, which a null
            // argument would match.
            if (item && session.pointers[i].dragged == item) {
                // Movement since the last update, in screen fractions: a stored x of 0.40 and a
                // cursor now at 0.43 give 0.03.
                offset = input::Mouse::Instance().GetCursorPos(i) - session.pointers[i].rawPosition;
                found = true;
            }
        }
    });
    return found;
}

void HOMDragSessionSet::ForEach(Visitor visitor, void* user)
{
    // While this is set, EndSession queues ids instead of removing sessions under the walk. A
    // nested ForEach would clear the flag and remove queued sessions while the outer walk is still
    // running.
    iterating_ = true;
    Each([visitor, user](HOMDragSession& session) { visitor(&session, user); });
    iterating_ = false;
    std::vector<int32_t> ends;
    ends.swap(pendingEnds_);
    for (int32_t id : ends)
        sessions_.Remove(id);
}

// Repeated calls are harmless through subscribed_. The set's address serves as the subscriber key
// that Shutdown unsubscribes with; the handlers themselves reach the set through Alive.
void HOMDragSessionSet::Subscribe()
{
    if (subscribed_)
        return;
    if (num::NotifyEvent<HOMRoom>* released = SceneLinks::Current().RoomReleasedEvent())
        released->Subscribe(this, &OnCacheReleasedRoom, nullptr);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnRegistryItemGone, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnRegistryItemGone, nullptr);
    gameflow::UIPopupManager::Get().shown.Subscribe(this, &OnPopupShown, nullptr);
    subscribed_ = true;
}

void HOMDragSessionSet::Shutdown()
{
    if (subscribed_) {
        if (num::NotifyEvent<HOMRoom>* released = SceneLinks::Current().RoomReleasedEvent())
            released->Unsubscribe(this);
        HOMItemRegistry& registry = HOMItemRegistry::Get();
        registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
        registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
        gameflow::UIPopupManager::Get().shown.Unsubscribe(this);
        subscribed_ = false;
    }
    // lastId_ keeps counting, so an id held from before a shutdown cannot match a session begun
    // later.
    sessions_.Clear();
    pendingEnds_.clear();
}

// The session is reset at once because its removal may be deferred by a running ForEach, and until
// then it must not hold items of the released room. Ids are collected first so that nothing is
// removed during the walk.
void HOMDragSessionSet::OnRoomReleased(const HOMRoom* room)
{
    std::vector<int32_t> ended;
    Each([&](HOMDragSession& session) {
        if (session.room == room) {
            session.Reset();
            ended.push_back(session.id);
        }
    });
    for (int32_t id : ended)
        EndSession(id);
}

// A session bound to the item has lost its purpose and ends; the others drop the item and carry
// on.
void HOMDragSessionSet::OnItemGone(const HOMItem* item)
{
    std::vector<int32_t> ended;
    Each([&](HOMDragSession& session) {
        if (session.item == item) {
            session.Reset();
            ended.push_back(session.id);
        } else {
            session.Forget(item);
        }
    });
    for (int32_t id : ended)
        EndSession(id);
}

// Sets flags only: the sessions stay open, and each drag is reported as ended when its pointer is
// next updated.
void HOMDragSessionSet::CancelAll()
{
    Each([](HOMDragSession& session) {
        for (HOMDragSession::Pointer& pointer : session.pointers)
            pointer.cancelled = true;
    });
}

// --- Updates ----------------------------------------------------------------------------

int32_t HOMDragSessionSet::UpdateSession(int32_t id, math::Vec2* outPosition, HOMItem** outItem, uint32_t flags,
                                         Filter filter, void* filterData, int32_t pointer)
{
    HOMDragSession* session = sessions_.Find(id);
    if (!session)
        return kNoSession;
    if (pointer < 0 || pointer >= HOMDragSession::kPointerCount) {
        LOG_MSG(util::MSG_ERROR, "hom_drag") << "Drag session " << id << ": no pointer " << pointer;
        return kNothing;
    }
    const bool clickMode = (flags & kClickMode) != 0;
    // Click mode and the single-pointer input modes answer for pointer 0 alone.
    if (pointer != 0 && (clickMode || session->inputMode != HOMDragSession::kMultiTouch))
        return kNothing;

    HOMDragSession::Pointer& p = session->pointers[pointer];
    const util::FrameTimer& timer = util::FrameTimer::Instance();
    // The period runs freely and is not restarted by a rejection: an item refused with 0.1 left on
    // the timer is offered to the filter again after 0.1, not after 0.5.
    p.rejectTimer.Advance(timer.SmoothedDelta());
    if (p.rejectTimer.IsExpired()) {
        p.rejectTimer.Start(kRejectPeriod);
        p.rejected = nullptr;
    }

    input::Mouse& mouse = input::Mouse::Instance();
    p.rawPosition = mouse.GetCursorPos(pointer);
    const bool down = mouse.pointers[pointer].buttons[0].down;
    SceneLinks& links = SceneLinks::Current();
    // Filled by position, so the order must match the members of Update. The release edge compares
    // against buttonWasDown from the previous update, which is why that field is overwritten only
    // after the gesture code has run.
    Update u{*session,
             p,
             pointer,
             flags,
             filter,
             filterData,
             PlayView::ScreenToView(p.rawPosition),
             down,
             p.buttonWasDown && !down,
             links.IsRoomActive(session->room, !clickMode),
             links.AllowsHover(session->room),
             timer.Total(),
             {},
             nullptr};

    if (!p.cancelled) {
        // A session for one item is cancelled when that item becomes hidden, inactive or busy,
        // even before a drag; a room session has only its dragged item to check. The abort
        // callback comes last and runs only during a drag.
        HOMItem* concerned = session->item ? session->item : p.dragged;
        const HOMDragSession::Callback& abort = session->callbacks[HOMDragSession::kAbortCheck];
        if ((concerned && (!concerned->IsVisible() || !concerned->Active || concerned->IsBusy())) ||
            HOMInteractionManager::Get().IsItemLocked(concerned, false) || links.DragItemCarries() ||
            (!clickMode && (flags & kCancelOffItem) && p.dragged && !p.dragged->HitTest(p.rawPosition)) ||
            (p.dragged && abort.function && abort.function(HOMDragSession::kAbortCheck, p.dragged, abort.user)))
            p.cancelled = true;
    }
    // Copied now because the gesture code clears the flag while handling it, and the report below
    // still has to know that a cancelled drag was ending.
    const bool cancelPath = p.cancelled;

    const int32_t result = clickMode ? ClickMode(u) : PressAndDrag(u);
    p.buttonWasDown = down;

    // While a fresh press is awaited the item is not reported, except for
    // the end of a cancelled drag.
    if (p.needsFreshPress && !cancelPath)
        u.outItem = nullptr;
    // Replaces the item's drawing position or the press position with the plain pointer position.
    if (flags & kOutWorldPointer)
        u.outPosition = u.world;
    if (!(flags & kSilent) && u.outItem) {
        // Holding, dragging and refused drops map to -1 and stay silent. A cancelled drag still
        // plays the release event, since its item is kept in outItem.
        const int32_t event = result == kDragStarted  ? kEventDragStart
                              : result == kDragEnded ? kEventDragRelease
                              : result == kClicked   ? kEventDragClick
                                                     : -1;
        if (event >= 0)
            GetItemServices().PlayItemEvent(u.outItem->info, event, true);
    }
    if (outPosition)
        *outPosition = u.outPosition;
    if (outItem)
        *outItem = u.outItem;
    return result;
}

// In mouse mode, hovering makes an item the candidate, pressing it gives kHolding, and waiting or
// moving far enough gives kDragStarted, then kDragging until release gives kDragEnded. A release
// while still holding gives kClicked.
int32_t HOMDragSessionSet::PressAndDrag(Update& u)
{
    HOMDragSession::Pointer& p = u.p;
    u.outPosition = u.world;
    if (p.cancelled) {
        const int32_t result = p.dragged ? u.ReportDragged(kDragEnded) : kNothing;
        // Resets the other pointers of the session as well. needsFreshPress is set afterwards
        // because the reset clears it; a button still held then has to pass the fresh-press branch
        // before it can count as a press.
        u.session.Reset();
        p.needsFreshPress = u.down;
        return result;
    }
    // With the room inactive a running drag is only marked here; the next update takes the
    // cancelled branch and returns kDragEnded.
    if (!u.active) {
        if (p.dragged)
            p.cancelled = true;
        p.candidate = nullptr;
        p.pressed = false;
        p.needsFreshPress = u.down;
        return kNothing;
    }
    if (!u.down) {
        if (p.dragged)
            return u.EndDrag();
        int32_t result = kNothing;
        HOMItem* hovered = u.Hovered();
        // A click needs a registered press and a release over the same item. The press position is
        // reported, not the place of release.
        if (p.candidate && hovered == p.candidate && p.pressed) {
            u.outItem = p.candidate;
            u.outPosition = p.pressPosition;
            p.Clear();
            result = kClicked;
        } else if (u.MouseMode()) {
            // Hovering with the button up chooses candidates in mouse mode only; the touch modes
            // choose theirs during the touch.
            p.candidate = u.Filtered(hovered);
            u.outItem = p.candidate;
        }
        p.pressed = false;
        p.needsFreshPress = false;
        return result;
    }
    if (p.dragged)
        return u.ReportDragged(kDragging);
    // With clickOnPress 0 in mouse mode the flag stays set while the button is held, so sliding
    // onto an item with the button down never grabs it. Otherwise the flag drops here and the next
    // update can register the press.
    if (p.needsFreshPress || !p.candidate) {
        p.candidate = u.Filtered(u.Hovered());
        p.needsFreshPress = u.FreshPressAfterCandidate();
        u.outItem = p.candidate;
        return kNothing;
    }
    if (p.pressed) {
        u.outItem = p.candidate;
        // Either condition is enough, and both are strict: with holdTime 0.5, a press at 10.0 is
        // still holding at 10.5 and becomes a drag at 10.6, or earlier once the pointer has moved
        // beyond dragDistance.
        if (u.now - p.pressTime > holdTime || Distance(u.world, p.pressPosition) > dragDistance) {
            u.StartDrag();
            return u.ReportDragged(kDragStarted);
        }
        return kHolding;
    }
    HOMItem* hovered = u.Hovered();
    // A touch on the session's own item takes it at once, whichever pointer hovers it.
    if (!u.MouseMode() && u.session.item && u.session.room && u.session.room->IsHovered(u.session.item))
        hovered = u.session.item;
    hovered = u.Filtered(hovered);
    // The pointer reached another item, or none, before the press was registered, so the candidate
    // changes and the press is not counted yet.
    if (hovered != p.candidate) {
        p.candidate = hovered;
        p.needsFreshPress = u.FreshPressAfterCandidate();
        u.outItem = p.candidate;
        return kNothing;
    }
    // Not null here: it equals the candidate, which was tested above.
    u.RegisterPress(hovered);
    u.outItem = hovered;
    return kHolding;
}

// One click picks the item up and a second one puts it down, so the drag goes on with the button
// up. Apart from cancellation and an inactive room, state changes happen on the release edge.
int32_t HOMDragSessionSet::ClickMode(Update& u)
{
    HOMDragSession::Pointer& p = u.p;
    u.outPosition = u.world;
    if (p.cancelled) {
        const int32_t result = p.dragged ? u.ReportDragged(kDragEnded) : kNothing;
        // Clearing this one record is enough, because click mode runs on pointer 0 only.
        p.Clear();
        return result;
    }
    if (!u.active) {
        if (p.dragged)
            p.cancelled = true;
        p.candidate = nullptr;
        return kNothing;
    }
    if (!u.released) {
        if (p.dragged)
            return u.ReportDragged(kDragging);
        p.candidate = u.Filtered(u.Hovered());
        p.needsFreshPress = false;
        u.outItem = p.candidate;
        return kNothing;
    }
    if (p.dragged) {
        // Without a drop callback each drop is accepted. A refusal keeps the item on the pointer,
        // and the flag decides whether the caller hears of it or just sees kDragging.
        const HOMDragSession::Callback& drop = u.session.callbacks[HOMDragSession::kDropCheck];
        if (!drop.function || drop.function(HOMDragSession::kDropCheck, p.dragged, drop.user))
            return u.EndDrag();
        return u.ReportDragged((u.flags & kReportRefusedDrop) ? kDropRefused : kDragging);
    }
    HOMItem* hovered = u.Filtered(u.Hovered());
    // A release over an item that was not yet the candidate only nominates it; picking it up takes
    // another click.
    if (p.needsFreshPress || !p.candidate) {
        p.candidate = hovered;
        p.needsFreshPress = u.FreshPressAfterCandidate();
        u.outItem = p.candidate;
        return kNothing;
    }
    if (hovered == p.candidate) {
        // Must precede StartDrag's report, which uses the new grab offset: pointer plus (item
        // minus pointer) is the item's own position, so it does not move on the first update.
        u.RegisterPress(hovered);
        u.StartDrag();
        return u.ReportDragged(kDragStarted);
    }
    // The release landed on something other than the candidate, so nothing is picked up; the next
    // update without a release clears the flag and offers the item under the pointer.
    p.candidate = hovered;
    p.needsFreshPress = true;
    return kNothing;
}

} // namespace hom
