#pragma once
// Drag sessions turn raw pointer input into gestures on room items: press
// on an item, hold or move past a threshold to drag it, move it, release
// it, or click it. Minigames, item states, the room and touch scrolling
// open a session for a room (any of its items may be dragged) or for one
// item and poll it once per frame and pointer; the answer says what
// happened, which item is concerned and where it should be drawn. All
// sessions live in one set, found by integer ids that are never reused.
// Positions other than the raw pointer position are world coordinates.
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_tset.h"

namespace hom {

class HOMItem;
class HOMRoom;

class HOMDragSession {
public:
    static constexpr int32_t kPointerCount = 11;
    // 0 mouse, 1 touch, 2 multi-touch.
    static constexpr uint8_t kMouse = 0;
    static constexpr uint8_t kTouch = 1;
    static constexpr uint8_t kMultiTouch = 2;
    static constexpr int32_t kDropCheck = 0;
    static constexpr int32_t kAbortCheck = 1;

    // (callback number, item, user data).
    using Check = bool (*)(int32_t callback, HOMItem* item, void* user);

    struct Pointer {
        Pointer();
        // Forgets the items and the flags; the timer and positions stay.
        void Clear();

        HOMItem* dragged = nullptr;
        HOMItem* candidate = nullptr;
        HOMItem* rejected = nullptr;
        math::Vec2 pressPosition;
        math::Vec2 grabOffset; // item position minus press position
        math::Vec2 startPosition;
        math::Vec2 rawPosition; // screen fractions, stored at every update
        float pressTime = 0.0f;
        bool pressed = false;
        bool needsFreshPress = false;
        bool cancelled = false;
        bool buttonWasDown = false;
        math::Counter rejectTimer;
    };

    // Clears every pointer record.
    void Reset();
    bool IsBusy(int32_t pointer) const { return pointers[pointer].dragged || pointers[pointer].pressed; }
    // Drops the item wherever a pointer record holds it; a pointer that
    // dragged it is cancelled.
    void Forget(const HOMItem* item);

    int32_t id = 0;
    HOMRoom* room = nullptr;
    HOMItem* item = nullptr;
    int32_t clickOnPress = 0;
    uint8_t inputMode = kMouse;
    Pointer pointers[kPointerCount];
    int32_t pointerCount = 1;
    struct Callback {
        Check function = nullptr;
        void* user = nullptr;
    } callbacks[2];
};

class HOMDragSessionSet {
public:
    // Results of UpdateSession.
    static constexpr int32_t kNoSession = -1;
    static constexpr int32_t kNothing = 0;
    static constexpr int32_t kHolding = 1;
    static constexpr int32_t kDragStarted = 2;
    static constexpr int32_t kDragging = 3;
    static constexpr int32_t kDragEnded = 4;
    static constexpr int32_t kClicked = 5;
    static constexpr int32_t kDropRefused = 6;
    // Flags of UpdateSession.
    static constexpr uint32_t kOutWorldPointer = 1;
    static constexpr uint32_t kCancelOffItem = 2;
    static constexpr uint32_t kClickMode = 4;
    static constexpr uint32_t kSilent = 8;
    static constexpr uint32_t kReportRefusedDrop = 16;
    // Item sound events.
    static constexpr int32_t kEventDragStart = 15;
    static constexpr int32_t kEventDragRelease = 16;
    static constexpr int32_t kEventDragClick = 17;

    // (item, filter data): whether the item may become the candidate.
    using Filter = bool (*)(HOMItem* item, void* data);
    using Visitor = void (*)(HOMDragSession* session, void* user);

    // Built on first use.
    static HOMDragSessionSet& Get();

    HOMDragSessionSet(const HOMDragSessionSet&) = delete;
    HOMDragSessionSet& operator=(const HOMDragSessionSet&) = delete;

    // 0 for a null room.
    int32_t BeginRoomSession(HOMRoom* room, int32_t clickOnPress);
    // 0 for a null item or an item without a room.
    int32_t BeginItemSession(HOMItem* item, int32_t clickOnPress);
    // Deferred to the end of a ForEach walk.
    void EndSession(int32_t id);
    // Null when no session has the id.
    HOMDragSession* ResetSession(int32_t id);
    HOMDragSession* FindSession(int32_t id) const { return sessions_.Find(id); }
    // What happened for the pointer this frame; kNoSession for an unknown
    // id. Indices outside 0..10 are refused with a log line (kNothing).
    int32_t UpdateSession(int32_t id, math::Vec2* outPosition, HOMItem** outItem, uint32_t flags, Filter filter,
                          void* filterData, int32_t pointer);
    bool IsSessionCancelling(int32_t id) const;
    bool IsAnyPointerBusy() const { return IsPointerBusy(-1); }
    // -1: any pointer.
    bool IsPointerBusy(int32_t pointer) const;
    // How far the item is drawn from its place while a pointer drags it.
    bool GetDragRenderOffset(const HOMItem* item, math::Vec2& offset) const;
    // Must not be called from inside its own visitor.
    void ForEach(Visitor visitor, void* user);
    void Subscribe();
    void Shutdown();

    // Room-released, item-gone and popup-shown handling.
    void OnRoomReleased(const HOMRoom* room);
    void OnItemGone(const HOMItem* item);
    void CancelAll();

    float dragDistance = 0.0f;
    float holdTime = 0.5f;

private:
    struct Update;

    HOMDragSessionSet();
    ~HOMDragSessionSet();
    int32_t Begin(HOMRoom* room, HOMItem* item, int32_t clickOnPress);
    template <typename F> void Each(F&& visit) const;
    int32_t PressAndDrag(Update& u);
    int32_t ClickMode(Update& u);

    num::NamedTSet<int64_t, HOMDragSession*> sessions_{true};
    bool iterating_ = false;
    std::vector<int32_t> pendingEnds_;
    int32_t lastId_ = 0;
    bool subscribed_ = false;
};

} // namespace hom
