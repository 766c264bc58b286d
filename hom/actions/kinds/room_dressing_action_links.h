#pragma once
// What the room dressing kinds ask of the subsystems around them: the
// hidden-object audio manager their sounds go to (the process's own), and
// the effect manager and the room effects, which are built after them.
// Those install their side when they exist; until then no effect is made
// and every room effect request is logged as a warning and does nothing.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"

namespace hom {

class HOMItem;
class HOMRoom;

// Its slot: Current() answers the installed one, else the neutral one.
class RoomDressingActionLinks : public ui::ServiceSlot<RoomDressingActionLinks> {
public:
    virtual ~RoomDressingActionLinks() = default;

    virtual HOMAudioManager& Sounds() { return HOMAudioManager::Get(); }

    // A one-off effect of that name in the room at the position with the
    // size, drawn at the layer and tied to the item when one is given;
    // false when none was made.
    virtual bool SpawnEffect(HOMRoom* /*room*/, const std::string& name, const math::Vec2& /*position*/,
                             const math::Vec2& /*size*/, int32_t /*layer*/, HOMItem* /*tied*/)
    {
        return NoEffect(name);
    }
    // The same over the item's bounds, following the item.
    virtual bool SpawnEffectOnItem(HOMRoom* /*room*/, const std::string& name, HOMItem* /*item*/,
                                   int32_t /*layer*/, HOMItem* /*tied*/)
    {
        return NoEffect(name);
    }

    // Whether a room effect of that name runs, whatever its owner.
    virtual bool HasRoomEffect(const std::string& /*name*/) { return false; }
    // The room effect factory makes the effect from the text; the room
    // starts and keeps it.
    virtual void StartRoomEffect(HOMRoom* /*room*/, const std::string& text)
    {
        Unavailable("Room effects are", "start room effect '" + text + "'");
    }
    // Every running room effect of that text is told to stop.
    virtual void StopRoomEffects(HOMRoom* /*room*/, const std::string& text)
    {
        Unavailable("Room effects are", "stop room effect '" + text + "'");
    }

private:
    static bool NoEffect(const std::string& name)
    {
        Unavailable("Effects are", "spawn effect '" + name + "'");
        return false;
    }
    static void Unavailable(const char* what, const std::string& request)
    {
        LOG_MSG(util::MSG_WARNING, "action") << what << " not available in this build: cannot " << request;
    }
};

} // namespace hom
