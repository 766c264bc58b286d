/*
 * Holds click requests until their items are ready, then moves one at a time from entries_ to
 * current_ and delivers it through SceneLinks. During the delivery a hit test fetches the item
 * with TakeCurrent; a call that takes it empties current_, and the next Run can pick another
 * entry. Until the entry is taken or removed, each Run delivers it again. lastTriggered_ remembers
 * the taken item, so that its own click does not queue it once more.
 */
#include "hom/rooms/trigger_item_queue.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"

namespace hom {

namespace {

// The queue is a function-local static: items destroyed during exit must
// not reach it once it is gone.
bool g_alive = false;

void OnItemDestroyed(HOMItem* item, void*, void*)
{
    if (g_alive)
        TriggerItemQueue::Get().Remove(item);
}

void OnOverlayClosed(HOMMinigameHolder* holder, void*, void*)
{
    if (g_alive)
        TriggerItemQueue::Get().RemoveHolder(holder);
}

} // namespace

TriggerItemQueue& TriggerItemQueue::Instance()
{
    static TriggerItemQueue queue;
    return queue;
}

TriggerItemQueue& TriggerItemQueue::Get()
{
    TriggerItemQueue& queue = Instance();
    if (!queue.subscribed_)
        queue.Start();
    return queue;
}

TriggerItemQueue::TriggerItemQueue() { g_alive = true; }

TriggerItemQueue::~TriggerItemQueue() { g_alive = false; }

void TriggerItemQueue::Start()
{
    if (GameApp* app = GameApp::Get())
        app->AddShutdownCallback(&TriggerItemQueue::ShutDown, true);
    Subscribe();
}

void TriggerItemQueue::Subscribe()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemDestroyed, nullptr);
    if (num::NotifyEvent<HOMMinigameHolder>* closed = SceneLinks::Current().OverlayClosedEvent())
        closed->Subscribe(this, &OnOverlayClosed, nullptr);
    subscribed_ = true;
}

void TriggerItemQueue::Unsubscribe()
{
    if (!subscribed_)
        return;
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    if (num::NotifyEvent<HOMMinigameHolder>* closed = SceneLinks::Current().OverlayClosedEvent())
        closed->Unsubscribe(this);
    subscribed_ = false;
}

void TriggerItemQueue::ShutDown()
{
    // Tested first so that a queue that was never built is not built just to be emptied. Instance
    // is used below because Get would start a queue that is not subscribed.
    if (!g_alive)
        return;
    TriggerItemQueue& queue = Instance();
    queue.Clear();
    queue.Unsubscribe();
}

bool TriggerItemQueue::Push(HOMItem* item, HOMMinigameHolder* holder, const math::Vec2& position, int32_t pointer,
                            bool indexed, bool force)
{
    if (!item)
        return false;
    // Works once: the refusal clears the mark, so a second Push of the item during the same click
    // is judged by the rules below.
    if (item == lastTriggered_) {
        // The item's own click asks to queue it again: it is being clicked.
        lastTriggered_ = nullptr;
        return false;
    }
    // Forcing skips the two questions to the item, but not the test for duplicates.
    if (Contains(item) || !(force || (item->CanTrigger() && item->TriggerWhenQueued())))
        return false;
    entries_.push_back(Entry{item, holder, position, pointer, indexed, force});
    return true;
}

// The force flag counts only for an item that cannot trigger; one that can is ready when its
// Trigger says so, forced or not.
bool TriggerItemQueue::IsReady(const Entry& entry) const
{
    if (entry.item->CanTrigger())
        return entry.item->Trigger();
    return entry.force;
}

void TriggerItemQueue::Run()
{
    if (!current_) {
        // With A not ready and B ready behind it, B becomes current and A keeps its place at the
        // front for the next search. Entries of killed items are dropped on the way, up to the
        // chosen one.
        for (size_t i = 0; i < entries_.size();) {
            if (entries_[i].item->Killed) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (IsReady(entries_[i])) {
                current_ = std::make_unique<Entry>(entries_[i]);
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            ++i;
        }
    }
    if (!current_)
        return;
    // The click may take, drop or replace the entry: deliver a copy.
    const Entry delivered = *current_;
    Deliver(delivered);
    // The mark lasts only as long as the delivery in which the item was taken; afterwards the item
    // can be queued again.
    if (!current_)
        lastTriggered_ = nullptr;
}

// The indexed flag matters only with a holder, and the plain holder click is not given the
// pointer.
void TriggerItemQueue::Deliver(const Entry& entry)
{
    SceneLinks& links = SceneLinks::Current();
    if (!entry.holder)
        links.RoomClick(entry.item->room, entry.pointer, entry.position);
    else if (entry.indexed)
        links.HolderIndexedClick(entry.holder, entry.pointer, entry.position);
    else
        links.HolderClick(entry.holder, entry.position);
}

HOMItem* TriggerItemQueue::TakeCurrent(bool take)
{
    if (!current_)
        return nullptr;
    HOMItem* item = current_->item;
    // Without take the entry stays current, so a hover test sees the item and leaves the click to
    // be used.
    if (take) {
        lastTriggered_ = item;
        current_.reset();
    }
    return item;
}

bool TriggerItemQueue::Contains(const HOMItem* item) const
{
    if (!item)
        return false;
    if (current_ && current_->item == item)
        return true;
    return std::any_of(entries_.begin(), entries_.end(), [item](const Entry& e) { return e.item == item; });
}

void TriggerItemQueue::Remove(const HOMItem* item)
{
    // Push admits no item twice, so the first match is the only one.
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [item](const Entry& e) { return e.item == item; });
    if (found != entries_.end())
        entries_.erase(found);
    if (current_ && current_->item == item)
        current_.reset();
    if (lastTriggered_ == item)
        lastTriggered_ = nullptr;
}

void TriggerItemQueue::RemoveHolder(const HOMMinigameHolder* holder)
{
    if (!holder)
        return;
    // Unlike an item, a holder can have several entries, so the whole queue is searched.
    std::erase_if(entries_, [holder](const Entry& e) { return e.holder == holder; });
    if (current_ && current_->holder == holder)
        current_.reset();
}

void TriggerItemQueue::Clear()
{
    entries_.clear();
    current_.reset();
    lastTriggered_ = nullptr;
}

} // namespace hom
