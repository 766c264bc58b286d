#pragma once
// Turns requests to click an item into real clicks, one at a time and only
// once the item is ready: actions that click an item from a script, the
// room and the minigame holders deferring a click on a busy item. The click
// is delivered through the item's room (or the holder) as a released
// pointer; the drag item's hit test answers the queued item while it runs,
// so the delivered click always lands on it. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMMinigameHolder;

class TriggerItemQueue {
public:
    // Built on first use; the first use after ShutDown starts it again.
    static TriggerItemQueue& Get();
    // The application's early shut-down: empties the queue and ends its
    // subscriptions, so that a later run in the process starts it afresh.
    static void ShutDown();

    TriggerItemQueue(const TriggerItemQueue&) = delete;
    TriggerItemQueue& operator=(const TriggerItemQueue&) = delete;

    // Refused for a null item, for the item whose click is being delivered
    // (once), for an item already queued, and for an item that does not ask
    // for queued triggering unless forced.
    bool Push(HOMItem* item, HOMMinigameHolder* holder, const math::Vec2& position, int32_t pointer, bool indexed,
              bool force);
    bool PushClick(HOMItem* item, const math::Vec2& position, int32_t pointer, bool force)
    {
        return Push(item, nullptr, position, pointer, false, force);
    }
    // One step per frame: picks the oldest ready entry and delivers its click.
    void Run();
    // The item whose click is being delivered, or null; take consumes it.
    HOMItem* TakeCurrent(bool take);
    bool Contains(const HOMItem* item) const;
    // Drops the item's first queued entry and the current one when it is the item's.
    void Remove(const HOMItem* item);
    // Drops every queued entry of the holder and the current one when it
    // is the holder's: nothing is delivered to a holder that has closed.
    void RemoveHolder(const HOMMinigameHolder* holder);
    void Clear();

    size_t QueuedCount() const { return entries_.size(); }

private:
    struct Entry {
        HOMItem* item = nullptr;
        HOMMinigameHolder* holder = nullptr;
        math::Vec2 position;
        int32_t pointer = 0;
        bool indexed = false;
        bool force = false;
    };

    TriggerItemQueue();
    ~TriggerItemQueue();
    static TriggerItemQueue& Instance();
    // Registers ShutDown with the application and subscribes.
    void Start();
    void Subscribe();
    void Unsubscribe();
    bool IsReady(const Entry& entry) const;
    static void Deliver(const Entry& entry);

    std::vector<Entry> entries_;
    std::unique_ptr<Entry> current_;
    HOMItem* lastTriggered_ = nullptr;
    bool subscribed_ = false;
};

} // namespace hom
