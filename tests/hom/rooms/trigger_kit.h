#pragma once
// What the trigger queue and watcher tests share: scene links that record
// the clicks and reports the queue and the watcher send and own the events
// the later subsystems would fire, an item that answers the queue's
// readiness questions as told, and item services whose prerequisite
// answers the tests set per item.
#include <map>
#include <string>
#include <vector>

#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/trigger_item_queue.h"
#include "tests/hom/items/item_kit.h"

namespace trigkit {

using Journal = std::vector<std::string>;

inline hom::HOMMinigameHolder* Holder(int index)
{
    return reinterpret_cast<hom::HOMMinigameHolder*>(uintptr_t(0x2000 + index * 16));
}

inline std::string Where(const math::Vec2& p)
{
    return "(" + std::to_string(p.x).substr(0, 4) + "," + std::to_string(p.y).substr(0, 4) + ")";
}

class Links : public hom::SceneLinks {
public:
    num::NotifyEvent<hom::HOMRoom>* RoomLoadedEvent() override { return &roomLoaded; }
    num::NotifyEvent<hom::HOMRoom>* RoomReleasedEvent() override { return &roomReleased; }
    num::NotifyEventEx<hom::HOMRoom, hom::HOMMinigameHolder>* MinigameOpenedEvent() override { return &opened; }
    num::NotifyEvent<hom::HOMMinigameHolder>* MinigameClosingEvent(int32_t which) override
    {
        return &closing[which];
    }
    num::NotifyEvent<hom::HOMMinigameHolder>* OverlayClosedEvent() override { return &overlayClosed; }
    num::NotifyEvent<hom::HOMInventory>* InventoryEvent(int32_t which) override { return &inventory[which]; }

    // The room's click takes the queued item as the drag item's hit test does.
    void RoomClick(hom::HOMRoom*, int32_t pointer, const math::Vec2& position) override
    {
        hom::HOMItem* hit = hom::TriggerItemQueue::Get().TakeCurrent(takes);
        journal.push_back("room click " + std::to_string(pointer) + " " + Where(position) + " " +
                          (hit ? hit->name : "-"));
        if (hit && clickPushesAgain)
            journal.push_back(hom::TriggerItemQueue::Get().PushClick(hit, position, pointer, true) ? "pushed again"
                                                                                                    : "refused");
    }
    void HolderClick(hom::HOMMinigameHolder* holder, const math::Vec2& position) override
    {
        hom::HOMItem* hit = hom::TriggerItemQueue::Get().TakeCurrent(takes);
        journal.push_back("holder click " + std::to_string(holder == Holder(1) ? 1 : 2) + " " + Where(position) +
                          " " + (hit ? hit->name : "-"));
    }
    void HolderIndexedClick(hom::HOMMinigameHolder* holder, int32_t pointer, const math::Vec2& position) override
    {
        hom::HOMItem* hit = hom::TriggerItemQueue::Get().TakeCurrent(takes);
        journal.push_back("holder indexed click " + std::to_string(holder == Holder(1) ? 1 : 2) + " " +
                          std::to_string(pointer) + " " + Where(position) + " " + (hit ? hit->name : "-"));
    }
    void HolderReevaluate(hom::HOMMinigameHolder* holder) override
    {
        journal.push_back("holder reevaluates " + std::to_string(holder == Holder(1) ? 1 : 2));
    }
    void PrerequisitesChanged(hom::HOMRoom* room, const std::vector<hom::HOMItem*>& items) override
    {
        std::string line = "changed in " + room->name + ":";
        for (hom::HOMItem* item : items)
            line += " " + item->name;
        journal.push_back(line);
    }

    Journal journal;
    bool takes = true;
    bool clickPushesAgain = false;
    num::NotifyEvent<hom::HOMRoom> roomLoaded, roomReleased;
    num::NotifyEventEx<hom::HOMRoom, hom::HOMMinigameHolder> opened;
    num::NotifyEvent<hom::HOMMinigameHolder> closing[2];
    num::NotifyEvent<hom::HOMMinigameHolder> overlayClosed;
    num::NotifyEvent<hom::HOMInventory> inventory[2];
};

// One links object for the whole program: the queue subscribes to the
// overlay event when it is first built.
inline Links& SharedLinks()
{
    static Links links;
    return links;
}

// The shared links, installed; fixtures take them before the queue.
inline Links& InstalledLinks()
{
    hom::SceneLinks::Install(&SharedLinks());
    return SharedLinks();
}

// Answers the queue's readiness questions as the test sets them.
class QueueItem : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    bool CanTrigger() override { return canTrigger; }
    bool TriggerWhenQueued() override { return whenQueued; }
    bool Trigger() override { return ready; }
    bool canTrigger = true;
    bool whenQueued = true;
    bool ready = true;
};

inline QueueItem* AddQueueItem(hom::HOMRoom& room, const std::string& name)
{
    auto* item = new QueueItem(&room);
    item->Init(name, "", 0, 0, 10, 10, 0, "");
    room.AddItem(item);
    return item;
}

// Prerequisite answers per item name (true when not set), counting the asks.
class Services : public hom::ItemServices {
public:
    bool CheckPrerequisites(const hom::HOMItem* item) override
    {
        ++asked[item->name];
        const auto found = results.find(item->name);
        return found == results.end() || found->second;
    }
    std::map<std::string, bool> results;
    std::map<std::string, int> asked;
};

// A hidden-object state that may or may not watch prerequisites.
class State : public hom::HOMGameState {
public:
    State() : HOMGameState("watch", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
    bool WatchesPrerequisites() override { return watches; }
    bool watches = true;
};

} // namespace trigkit
