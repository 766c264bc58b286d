#pragma once
// Keeps, per loaded room, the prerequisite result of every item whose
// prerequisite depends on something that can change, hears the events that
// can change those results, and once per frame re-tests only the items the
// changes concern, telling the room (and a minigame open on it) which items
// changed. Attached to one hidden-object game state from its entry to its
// exit; while detached it holds no rooms. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hom {

class HOMGameState;
class HOMItem;
class HOMMinigameHolder;
class HOMRoom;
struct PrerequisiteInfo;

class PrerequisiteWatcher {
public:
    // One bit per kind of prerequisite rule.
    static constexpr uint32_t kInventory = 0x01;
    static constexpr uint32_t kMouseItem = 0x02; // no event marks it: re-tested with other changes
    static constexpr uint32_t kKeyword = 0x04;
    static constexpr uint32_t kVisibility = 0x08; // ItemVisible and ItemHidden
    static constexpr uint32_t kItemState = 0x10;
    static constexpr uint32_t kItemVolume = 0x20;

    // Built on first use, empty.
    static PrerequisiteWatcher& Get();

    PrerequisiteWatcher(const PrerequisiteWatcher&) = delete;
    PrerequisiteWatcher& operator=(const PrerequisiteWatcher&) = delete;

    // Detaches from another state first; subscribes when the state watches
    // prerequisites (its own answer, which the state passes).
    void Attach(HOMGameState* state, bool watches);
    // Only for the attached state: unsubscribes and drops every room.
    void Detach(HOMGameState* state);
    // Re-tests what the changes since the last update concern; true when
    // some item's result changed.
    bool Update();

    // The bits of the record's non-empty rules.
    static uint32_t MaskOf(const PrerequisiteInfo& record);

    // What the subscriptions do.
    void AddRoom(HOMRoom* room);
    void DropRoom(const HOMRoom* room);
    void DropItem(const HOMItem* item);
    void SetHolder(const HOMRoom* room, HOMMinigameHolder* holder);
    void ForgetHolder(const HOMMinigameHolder* holder);
    void MarkDirty(uint32_t bits) { dirty_ |= bits; }

    HOMGameState* AttachedState() const { return state_; }
    uint32_t Dirty() const { return dirty_; }
    // The room's mask; 0 when the room has no record.
    uint32_t RoomMask(const HOMRoom* room) const;
    size_t WatchedCount(const HOMRoom* room) const;

private:
    struct Entry {
        HOMItem* item = nullptr;
        const PrerequisiteInfo* record = nullptr;
        uint32_t mask = 0;
        bool lastResult = false;
    };
    struct RoomRecord {
        HOMRoom* room = nullptr;
        HOMMinigameHolder* holder = nullptr;
        uint32_t mask = 0;
        std::vector<Entry> entries;
    };

    PrerequisiteWatcher() = default;
    ~PrerequisiteWatcher();
    void Subscribe();
    void Unsubscribe();
    RoomRecord* Find(const HOMRoom* room);
    const RoomRecord* Find(const HOMRoom* room) const;

    std::vector<RoomRecord> rooms_;
    HOMGameState* state_ = nullptr;
    uint32_t dirty_ = 0;
    bool subscribed_ = false;
};

} // namespace hom
