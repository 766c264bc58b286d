#pragma once
// Where the hint button should point while a checkpoint is due: each
// tracked checkpoint's HintData ("room[item;item],room[item]") is read once,
// into one set per room of (checkpoint, item) entries, and a room's hint
// picker asks for the room's items whose checkpoint belongs to the current
// chapter and is ready now. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"

namespace checkpoint {
struct CheckpointInfo;
}

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;
struct RoomInfo;

class HOMCheckpointHint {
public:
    struct CheckpointHintSet {
        const RoomInfo* room = nullptr;
        // In registration order.
        std::vector<std::pair<const checkpoint::CheckpointInfo*, const ItemInfo*>> entries;
    };

    // The program's sets, filled as the checkpoint tracker builds its states.
    static HOMCheckpointHint& Get();
    // Sets of its own, for tests; the program uses Get.
    HOMCheckpointHint() = default;
    HOMCheckpointHint(const HOMCheckpointHint&) = delete;
    HOMCheckpointHint& operator=(const HOMCheckpointHint&) = delete;

    // Adds the checkpoint's HintData; how many of its room terms named a
    // known room. Unknown rooms and items are logged and passed over.
    int32_t Register(const checkpoint::CheckpointInfo* info);
    // Appends the room's items that the due checkpoints point at (with
    // usableOnly, only those a player can use now); how many were appended.
    int32_t GetHintItems(std::vector<HOMItem*>& out, HOMRoom* room, bool usableOnly) const;
    const CheckpointHintSet* FindSet(const std::string& room) const { return sets_.Find(room); }

private:
    num::NamedSet<CheckpointHintSet*> sets_{true, true, false};
};

// The item is visible with its parents, active, not kept from hints by its
// state, and its prerequisites allow the player to use it.
bool IsUsableForHint(const HOMItem& item);

} // namespace hom
