#pragma once
// What the room flow kinds ask of the longer-lived action machinery, which
// is built after them: the action buffer (room actions for rooms that are
// not open), action sequences, action script functions, and the minigame
// stack. Each installs its side when it exists; until then every request is
// logged as a warning and does nothing, and the queries answer what holds
// while the thing they ask about cannot exist: no sequence is running and
// no minigame is open.
#include <string>

#include "engine/ui/service_slot.h"
#include "engine/util/log.h"

namespace hom {

class HOMItem;
class HOMMinigameHolder;
class HOMRoom;

// Its slot: Current() answers the installed one, else the neutral one.
class RoomFlowActionLinks : public ui::ServiceSlot<RoomFlowActionLinks> {
public:
    virtual ~RoomFlowActionLinks() = default;

    // Keeps the set for the room of that name and runs it there, with the
    // item name and deferred, once the room is loaded.
    virtual void BufferRoomAction(const std::string& roomName, const std::string& set,
                                  const std::string& /*itemName*/, bool /*deferred*/)
    {
        Unavailable("The action buffer is", "keep action set '" + set + "' for room '" + roomName + "'");
    }

    // True while the sequence manager runs an action of a sequence.
    virtual bool RunsSequenceAction() { return false; }
    // The room makes the sequence, keeps it and starts it; it reports a
    // sequence it cannot make.
    virtual void AddSequence(HOMRoom* /*room*/, const std::string& name)
    {
        Unavailable("Action sequences are", "add sequence '" + name + "'");
    }

    // The room starts the script function call for the item and keeps the
    // instance while it runs; a volatile instance is not stored when the
    // room is left.
    virtual void StartFunction(HOMRoom* /*room*/, HOMItem* /*item*/, const std::string& call, bool /*isVolatile*/)
    {
        Unavailable("Action scripts are", "start function '" + call + "'");
    }

    // The holder of the open minigame that belongs to the room, or null.
    virtual HOMMinigameHolder* OpenMinigameHolder(HOMRoom* /*room*/) { return nullptr; }

private:
    static void Unavailable(const char* what, const std::string& request)
    {
        LOG_MSG(util::MSG_WARNING, "action") << what << " not available: cannot " << request;
    }
};

} // namespace hom
