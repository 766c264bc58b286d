/*
 * Event handlers only record what happened: they add or drop rooms, items and holders, or set bits
 * in dirty_, and leave the re-testing of known items to Update. Each room's record carries the
 * union of its items' rule bits, so Update can pass over a whole room, then single entries, by
 * comparing masks with dirty_. A new result is compared with the one stored at the last test, and
 * only differences are reported through SceneLinks. Attach makes the subscriptions that feed all
 * this, and Detach ends them and empties the records.
 */
#include "hom/rooms/prerequisite_watcher.h"

#include <algorithm>

#include "hom/sys_opt/scene_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

// Items and rooms may go during exit, after the watcher is gone.
bool g_alive = false;

// The handlers ask here rather than call Get directly: the answer is null before the first Get and
// after the destructor, so an event neither builds the watcher nor reaches a destroyed one.
PrerequisiteWatcher* Alive() { return g_alive ? &PrerequisiteWatcher::Get() : nullptr; }

void OnRoomLoaded(HOMRoom* room, void*, void*)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->AddRoom(room);
}

void OnRoomReleased(HOMRoom* room, void*, void*)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->DropRoom(room);
}

void OnItemGone(HOMItem* item, void*, void*)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->DropItem(item);
}

// The bit each marking event sets travels as the user value.
template <typename T> void OnMarkingEvent(T*, void*, void* bits)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->MarkDirty(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bits)));
}

void OnKeywordChanged(void*, const char*, int32_t)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->MarkDirty(PrerequisiteWatcher::kKeyword);
}

void OnMinigameOpened(HOMRoom* room, HOMMinigameHolder* holder, void*, void*)
{
    if (PrerequisiteWatcher* watcher = Alive()) {
        // The record must exist before a holder can be stored in it. AddRoom leaves a known room
        // as it is; a room with no watched item still gets no record, and SetHolder then does
        // nothing.
        watcher->AddRoom(room);
        watcher->SetHolder(room, holder);
    }
}

void OnMinigameClosing(HOMMinigameHolder* holder, void*, void*)
{
    if (PrerequisiteWatcher* watcher = Alive())
        watcher->ForgetHolder(holder);
}

template <typename T> void SubscribeMarking(num::NotifyEvent<T>* event, void* subscriber, uint32_t bits)
{
    // The bits are the pointer's own value, so there is nothing to own or free; OnMarkingEvent
    // casts them back and does not dereference the pointer.
    if (event)
        event->Subscribe(subscriber, &OnMarkingEvent<T>, reinterpret_cast<void*>(static_cast<uintptr_t>(bits)));
}

// The first result in AddRoom and the later ones in Update both come from here, so that they
// compare like with like.
bool CurrentResult(HOMItem* item) { return GetItemServices().CheckPrerequisites(item); }

} // namespace

PrerequisiteWatcher& PrerequisiteWatcher::Get()
{
    static PrerequisiteWatcher watcher;
    g_alive = true;
    return watcher;
}

PrerequisiteWatcher::~PrerequisiteWatcher() { g_alive = false; }

// A record with Keyword and ItemHidden filled gives 0x04 | 0x08 = 0x0C. One that holds only
// something without a bit, such as BlockDrag, gives 0, which AddRoom takes as nothing to watch.
uint32_t PrerequisiteWatcher::MaskOf(const PrerequisiteInfo& record)
{
    uint32_t mask = 0;
    if (!record.Inventory.empty())
        mask |= kInventory;
    if (!record.MouseItem.empty())
        mask |= kMouseItem;
    if (!record.Keyword.empty())
        mask |= kKeyword;
    if (!record.ItemVisible.empty() || !record.ItemHidden.empty())
        mask |= kVisibility;
    if (!record.ItemState.empty())
        mask |= kItemState;
    if (!record.ItemVolume.empty())
        mask |= kItemVolume;
    return mask;
}

// Attaching the same state again keeps its rooms and subscriptions and clears the pending bits;
// null detaches the present state. A state that does not watch is still remembered, without
// subscribing for it.
void PrerequisiteWatcher::Attach(HOMGameState* state, bool watches)
{
    if (state_ && state_ != state)
        Detach(state_);
    state_ = state;
    dirty_ = 0;
    if (state && watches && !subscribed_)
        Subscribe();
}

void PrerequisiteWatcher::Detach(HOMGameState* state)
{
    // A late call from a state that has already been replaced ends here, so it cannot tear down
    // its successor's records.
    if (!state || state != state_)
        return;
    Unsubscribe();
    rooms_.clear();
    dirty_ = 0;
    state_ = nullptr;
}

// An event joined here must also be left in Unsubscribe. Events that SceneLinks does not offer
// come back null and are passed over.
void PrerequisiteWatcher::Subscribe()
{
    SceneLinks& links = SceneLinks::Current();
    if (num::NotifyEvent<HOMRoom>* loaded = links.RoomLoadedEvent())
        loaded->Subscribe(this, &OnRoomLoaded, nullptr);
    if (num::NotifyEvent<HOMRoom>* released = links.RoomReleasedEvent())
        released->Subscribe(this, &OnRoomReleased, nullptr);

    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
    // Shares its handler with destruction: DropItem finds nothing the second time, so an item may
    // raise both.
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGone, nullptr);
    SubscribeMarking(&registry.Event(HOMItemRegistry::kVisibilityChanged), this, kVisibility);
    SubscribeMarking(&registry.Event(HOMItemRegistry::kStateReady), this, kItemState);
    // An item state's drag ending is where an item can change its volume.
    SubscribeMarking(&registry.Event(HOMItemRegistry::kDragEnded), this, kItemVolume);

    if (auto* opened = links.MinigameOpenedEvent())
        opened->SubscribeEx(this, &OnMinigameOpened, nullptr);
    for (int32_t which = 0; which < 2; ++which)
        if (num::NotifyEvent<HOMMinigameHolder>* closing = links.MinigameClosingEvent(which))
            closing->Subscribe(this, &OnMinigameClosing, nullptr);

    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->AddKeywordListener(this, &OnKeywordChanged, 1, false);
    for (int32_t which = 0; which < 2; ++which)
        SubscribeMarking(links.InventoryEvent(which), this, kInventory);
    subscribed_ = true;
}

void PrerequisiteWatcher::Unsubscribe()
{
    if (!subscribed_)
        return;
    SceneLinks& links = SceneLinks::Current();
    if (num::NotifyEvent<HOMRoom>* loaded = links.RoomLoadedEvent())
        loaded->Unsubscribe(this);
    if (num::NotifyEvent<HOMRoom>* released = links.RoomReleasedEvent())
        released->Unsubscribe(this);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    for (HOMItemRegistry::Channel channel :
         {HOMItemRegistry::kDestroyed, HOMItemRegistry::kRemoved, HOMItemRegistry::kVisibilityChanged,
          HOMItemRegistry::kStateReady, HOMItemRegistry::kDragEnded})
        registry.Event(channel).Unsubscribe(this);
    if (auto* opened = links.MinigameOpenedEvent())
        opened->Unsubscribe(this);
    for (int32_t which = 0; which < 2; ++which) {
        if (num::NotifyEvent<HOMMinigameHolder>* closing = links.MinigameClosingEvent(which))
            closing->Unsubscribe(this);
        if (num::NotifyEvent<HOMInventory>* inventory = links.InventoryEvent(which))
            inventory->Unsubscribe(this);
    }
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->RemoveKeywordListener(this);
    subscribed_ = false;
}

// The result points into rooms_, so it holds only until a record is added or erased.
PrerequisiteWatcher::RoomRecord* PrerequisiteWatcher::Find(const HOMRoom* room)
{
    const auto found =
        std::find_if(rooms_.begin(), rooms_.end(), [room](const RoomRecord& r) { return r.room == room; });
    return found == rooms_.end() ? nullptr : &*found;
}

const PrerequisiteWatcher::RoomRecord* PrerequisiteWatcher::Find(const HOMRoom* room) const
{
    return const_cast<PrerequisiteWatcher*>(this)->Find(room);
}

void PrerequisiteWatcher::AddRoom(HOMRoom* room)
{
    if (!room || Find(room))
        return;
    RoomRecord record;
    record.room = room;
    PrerequisiteData& table = PrerequisiteData::Get();
    for (HOMItem* item : room->items) {
        const PrerequisiteInfo* rules = item ? table.Find(item->name) : nullptr;
        if (!rules)
            continue;
        const uint32_t mask = MaskOf(*rules);
        if (mask == 0)
            continue;
        // The present result is the starting point, so a later Update reports only what has
        // changed since the room was added.
        record.entries.push_back(Entry{item, rules, mask, CurrentResult(item)});
        record.mask |= mask;
    }
    // A room without watched items is not stored: Find gives null for it, and its mask and count
    // read 0.
    if (!record.entries.empty())
        rooms_.push_back(std::move(record));
}

void PrerequisiteWatcher::DropRoom(const HOMRoom* room)
{
    std::erase_if(rooms_, [room](const RoomRecord& r) { return r.room == room; });
}

// The room's mask is not narrowed when an entry goes; at worst Update walks a room in which no
// entry matches. A record left without entries stays until its room is dropped or the state
// detaches.
void PrerequisiteWatcher::DropItem(const HOMItem* item)
{
    for (RoomRecord& record : rooms_)
        std::erase_if(record.entries, [item](const Entry& e) { return e.item == item; });
}

void PrerequisiteWatcher::SetHolder(const HOMRoom* room, HOMMinigameHolder* holder)
{
    if (RoomRecord* record = Find(room))
        record->holder = holder;
}

// Update hands the stored pointer on, so a holder has to be forgotten here when it closes.
void PrerequisiteWatcher::ForgetHolder(const HOMMinigameHolder* holder)
{
    for (RoomRecord& record : rooms_)
        if (record.holder == holder)
            record.holder = nullptr;
}

uint32_t PrerequisiteWatcher::RoomMask(const HOMRoom* room) const
{
    const RoomRecord* record = Find(room);
    return record ? record->mask : 0;
}

size_t PrerequisiteWatcher::WatchedCount(const HOMRoom* room) const
{
    const RoomRecord* record = Find(room);
    return record ? record->entries.size() : 0;
}

// With dirty_ at 0x04, a room of mask 0x0E is walked: its entry of mask 0x06 is tested again and
// its entry of mask 0x08 is skipped.
bool PrerequisiteWatcher::Update()
{
    if (dirty_ == 0)
        return false;
    const uint32_t changes = dirty_;
    struct Report {
        HOMRoom* room;
        std::vector<HOMItem*> items;
    };
    std::vector<Report> reports;
    for (RoomRecord& record : rooms_) {
        if ((record.mask & changes) == 0)
            continue;
        Report report{record.room, {}};
        for (Entry& entry : record.entries) {
            if ((entry.mask & changes) == 0)
                continue;
            const bool result = CurrentResult(entry.item);
            // Changes that cancel out between two updates go unreported: a result that went from
            // true to false and back equals lastResult again.
            if (result != entry.lastResult) {
                entry.lastResult = result;
                report.items.push_back(entry.item);
            }
        }
        if (!report.items.empty())
            reports.push_back(std::move(report));
    }
    // Cleared before the listeners are told, so bits they mark in turn wait for the next update.
    dirty_ = 0;
    // Told after the walk: a room or minigame that hears of it may change
    // what is watched; a room dropped meanwhile is not told.
    SceneLinks& links = SceneLinks::Current();
    for (const Report& report : reports) {
        const RoomRecord* record = Find(report.room);
        if (!record)
            continue;
        if (record->holder)
            links.HolderReevaluate(record->holder);
        // Works from the report and not from record: the holder's call above may have changed
        // rooms_ and left that pointer dangling.
        links.PrerequisitesChanged(report.room, report.items);
    }
    // Also true when a changed room was dropped before its turn and so was not told.
    return !reports.empty();
}

} // namespace hom
