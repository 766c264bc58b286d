#pragma once
// What a room asks of the subsystems around it that it does not own: the
// room frame, ambient sound and environment, music
// and room sound events, the trigger queue, sequences and scripts,
// the checkpoint tracker, the inventory and the game state's idle event.
// The default does nothing (and fails the loads); each subsystem installs
// its own (not owned) and null again before it goes away.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

class RoomServices : public ui::ServiceSlot<RoomServices> {
public:
    virtual ~RoomServices() = default;

    // Room frames: false when the frame does not load.
    virtual bool CreateFrame(HOMRoom* /*room*/, const std::string& /*name*/) { return false; }
    virtual void DeleteFrame(HOMRoom* /*room*/) {}

    virtual void StartAmbient(HOMRoom* /*room*/, const std::string& /*name*/, bool /*replay*/) {}
    virtual void StopAmbient(HOMRoom* /*room*/, bool /*resetAudio*/) {}
    virtual void TickAmbient(HOMRoom* /*room*/, float /*dt*/) {}
    // The room's weather becomes the current one (randomStart: blowing at
    // once, part-way into a gust); the room being cleared drops it.
    virtual void ApplyEnvironment(HOMRoom* /*room*/, const std::string& /*name*/, bool /*randomStart*/) {}
    virtual void RemoveEnvironment(HOMRoom* /*room*/) {}
    virtual void PlayMusic(const std::string& /*name*/) {}
    virtual void PlayRoomEvent(HOMRoom* /*room*/, int32_t /*event*/) {}
    virtual void StopRoomSounds(HOMRoom* /*room*/) {}

    // Triggers armed, sequences and running scripts restored, the
    // checkpoint tracker told of the room.
    virtual void RoomEntered(HOMRoom* /*room*/) {}
    // Sequences, scripts and room effects of the room stopped and stored.
    virtual void RoomLeft(HOMRoom* /*room*/) {}
    virtual void TickRoomExtras(HOMRoom* /*room*/, float /*dt*/, bool /*active*/) {}
    // The room's effects ticked; true when one pauses the room's own update.
    virtual bool TickRoomEffects(HOMRoom* /*room*/, float /*dt*/) { return false; }
    // Whether the room's effects let its items be drawn this frame.
    virtual bool RoomEffectsShowItems(HOMRoom* /*room*/) { return true; }
    virtual void RenderRoomEffects(HOMRoom* /*room*/, const math::Vec2& /*position*/, float /*scale*/) {}
    virtual void TickInventory(float /*dt*/) {}
    virtual void RestoreInventoryUses() {}
    // The active game state allows idle events and runs one.
    virtual void RunIdleEvent(HOMRoom* /*room*/) {}
};

} // namespace hom
