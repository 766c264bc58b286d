#pragma once
// Owns every running item transition: starts them by key through the
// factory, ticks and draws them each frame for the hidden-object game
// state, and announces each start and end. Transitions wait while a modal
// popup is shown, unless they run under popups; they are not drawn while
// the cutscene bars show either. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "engine/num/object_list.h"

namespace hom {

class HOMItem;
class HOMItemTransition;
class HOMRoom;
struct HOListEntry;
struct ItemInfo;

class HOMItemTransitionManager {
public:
    static HOMItemTransitionManager& Get();

    HOMItemTransitionManager(const HOMItemTransitionManager&) = delete;
    HOMItemTransitionManager& operator=(const HOMItemTransitionManager&) = delete;

    // The transition of the key ("name" or "name[params]"; an unknown name
    // is "default") for a room item; null when none could be made.
    HOMItemTransition* StartForItem(const std::string& key, HOMItem* item, HOMRoom* room, void* targetObject);
    // The same for an item record, count units going to the inventory. A
    // key that makes transitions only from room items uses the room's
    // visible item of the record.
    HOMItemTransition* StartForInfo(const std::string& key, const ItemInfo* record, HOMRoom* room,
                                    void* targetObject, int32_t count);

    void Tick(float dt);
    void Render(const math::Vec2& offset, float scale);
    // Finishes the transitions of the room and item (null: any) at once,
    // without their done callbacks and without OnFinished.
    void CompleteAll(HOMRoom* room, HOMItem* item);

    bool IsBusy() const { return transitions_.Count() > 0; }
    bool IsBlocking() const;
    bool TargetsInventory() const;
    bool Contains(const HOMItemTransition* transition) const;
    // Transitions of the item (or its record), of the record (or the item
    // it becomes), of the group; all null finds nothing. Without out the
    // first match answers; with it every match is appended.
    bool FindTransitions(const HOMItem* item, const ItemInfo* record, const std::string* group,
                         std::vector<HOMItemTransition*>* out) const;
    // Whether a running transition carries what the hidden-object list
    // entry stands for: with byName one whose record or item has the
    // entry's name; an item entry's record (or the record it becomes); an
    // item or record of a group entry's group.
    bool IsItemInTransition(const HOListEntry* entry, bool byName) const;

    num::NotifyEvent<HOMItemTransition> OnStarted;
    num::NotifyEvent<HOMItemTransition> OnFinished;

private:
    HOMItemTransitionManager() = default;

    HOMItemTransition* Begin(HOMItemTransition* made, const std::string& params, void* targetObject);
    // Deletes the done transitions and applies what was queued meanwhile.
    void RemoveDone();

    num::ObjectList<HOMItemTransition> transitions_{true};
};

// The transition named so for a room item; none for a null item.
HOMItemTransition* StartItemTransition(HOMRoom* room, HOMItem* item, const std::string& key);
// The flight of count units of a record into the inventory; an empty key
// is the policy's go-to-inventory transition.
HOMItemTransition* StartGoInvTransition(HOMRoom* room, const ItemInfo* record, const std::string& key,
                                        int32_t count);

} // namespace hom
