#pragma once
// Animation sync groups: room items that name the same group keep their
// animations in step. In each group the first visible item leads; every
// other visible item that has drifted from it by a frame (a thirtieth of a
// second) or more is set back to its time. An item joins its room's group
// when it is initialised with "sync[group]" among its parameters.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hom {

class HOMItem;
class HOMRoom;

class HOMAnimSyncSet {
public:
    static constexpr float kDrift = 0.033333335f;

    struct Group {
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        std::vector<HOMItem*> items;
        float lastTime = 0.0f;
        float referenceTime = -1.0f;
    };

    // Nothing for a null item or an empty name; an item already in the
    // group stays where it is.
    void AddItem(HOMItem* item, const std::string& group, bool first);
    void Tick(float dt);
    void Clear();
    Group* Find(const std::string& group) const;
    bool Empty() const { return groups_.empty(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<Group>>> groups_;
};

// The rooms' sync sets, made when the first of a room's items names a group.
class HOMAnimSyncRooms {
public:
    static HOMAnimSyncRooms& Get();

    // The item joins the group its parameters name, if any. Items may be
    // initialised on a loading thread.
    void Join(HOMItem* item);
    void Tick(HOMRoom* room, float dt);
    void Clear(HOMRoom* room);
    HOMAnimSyncSet* Of(const HOMRoom* room);

private:
    std::mutex mutex_;
    std::vector<std::pair<const HOMRoom*, std::unique_ptr<HOMAnimSyncSet>>> rooms_;
};

} // namespace hom
