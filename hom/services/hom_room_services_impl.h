#pragma once
// The room's services as far as the action triggers, the checkpoint
// tracker, the current inventory and the audio answer them: a room entered
// has its triggers tested after the load and posts the tracker's "room"
// event; the active room's tick tests its triggers, and the room's tick
// drives the inventory and undoes its temporary use when the room is left;
// the room's music, sound events and ambient sound go to the audio manager
// and the room's ambient object; the idle event of the active game state's
// room glints one of its items. A room entered runs what the action buffer
// kept for it and resumes its remembered sequences and scripts; its tick
// ticks them; a room left remembers and stops them. A room's frame is made
// by the policy object, wrapped in a frame item of the room and kept here
// until the room drops it.
// The policy object installs one when its data is loaded.
#include <map>
#include <memory>
#include <string>

#include "engine/num/named_set.h"
#include "hom/audio/hom_ambient_sfx.h"
#include "hom/rooms/links/hom_room_services.h"

namespace hom {

class HOMRoomFrame;

class HOMRoomServices : public RoomServices {
public:
    static HOMRoomServices& Get();

    void RoomEntered(HOMRoom* room) override;
    // The room's scripts, then the game state's active room tests its
    // triggers, then the room's sequences.
    void TickRoomExtras(HOMRoom* room, float dt, bool active) override;
    // The room's item transitions end at once: none may outlive its items;
    // its room effects go too, but for its water surface.
    void RoomLeft(HOMRoom* room) override;
    // The room's effects: ticked, asked whether items show, drawn.
    bool TickRoomEffects(HOMRoom* room, float dt) override;
    bool RoomEffectsShowItems(HOMRoom* room) override;
    void RenderRoomEffects(HOMRoom* room, const math::Vec2& position, float scale) override;
    void TickInventory(float dt) override;
    void RestoreInventoryUses() override;
    // The active game state's room, while the state is not busy, glints a
    // random item.
    void RunIdleEvent(HOMRoom* room) override;

    // An empty name is the room's own.
    void StartAmbient(HOMRoom* room, const std::string& name, bool replay) override;
    void StopAmbient(HOMRoom* room, bool resetAudio) override;
    // The room's ambient, and its parents' while each passes on to its parent.
    void TickAmbient(HOMRoom* room, float dt) override;
    void PlayMusic(const std::string& name) override;
    void PlayRoomEvent(HOMRoom* room, int32_t event) override;
    // The room and its items let go of their loops.
    void StopRoomSounds(HOMRoom* room) override;
    // The policy object's frame loads the name; its item joins the room.
    bool CreateFrame(HOMRoom* room, const std::string& name) override;
    void DeleteFrame(HOMRoom* room) override;
    // The room's frame; null without one.
    HOMRoomFrame* FindFrame(const HOMRoom* room) const;

    // The room's instance of the named environment (of the unified
    // environment table) becomes current; one kept from another name is
    // made afresh, and a name the table lacks is reported and leaves no
    // weather.
    void ApplyEnvironment(HOMRoom* room, const std::string& name, bool randomStart) override;
    void RemoveEnvironment(HOMRoom* room) override;

    // The room's ambient object; null before its first start.
    HOMAmbientSFX* FindAmbient(const HOMRoom* room) const;
    // Deletes every room's ambient object (the policy object's shut-down).
    void ClearAmbients() { ambients_.Clear(); }

private:
    // By room name: a room made again keeps its ambient object, so its
    // footsteps are heard once.
    num::NamedSet<HOMAmbientSFX*> ambients_{true, true, false};
    std::map<const HOMRoom*, std::unique_ptr<HOMRoomFrame>> frames_;
};

} // namespace hom
