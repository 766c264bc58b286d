#pragma once
// What a room's precache list asks of the room-link graphs, which are read
// with the room graph after the rooms: the rooms that lie next to a room.
// Until the graphs install their side no room has linked rooms.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/service_slot.h"

namespace hom {

struct RoomInfo;

class RoomLinkSource : public ui::ServiceSlot<RoomLinkSource> {
public:
    virtual ~RoomLinkSource() = default;

    // Appends the names of the rooms linked from the room; how many were
    // appended.
    virtual int32_t GetRoomLinks(const RoomInfo& /*room*/, std::vector<std::string>& /*out*/) { return 0; }
};

} // namespace hom
