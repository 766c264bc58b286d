/*
 * Carries a room through its life by calling the managers around it. Entering tests triggers,
 * posts the checkpoint event, then runs buffered actions and resumes sequences and scripts; the
 * tick drives these, and leaving ends or stores them. Two kinds of object are kept here: ambient
 * sounds by room name, and frames by room object. Environments are kept by the unified environment
 * under the room's name, while music, inventory and room effects are forwarded to their own
 * managers.
 */
#include "hom/services/hom_room_services_impl.h"

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/actions/hom_action_buffer.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/audio/hom_ambient_sfx.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/furniture/hom_room_frame.h"
#include "hom/items/hom_anim_sync_set.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/tables/room_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

HOMRoomServices& HOMRoomServices::Get()
{
    static HOMRoomServices services;
    return services;
}

void HOMRoomServices::RoomEntered(HOMRoom* room)
{
    HOMActionTriggerManager& triggers = HOMActionTriggerManager::Get();
    // A room loaded with a save store has its keywords evaluated afresh:
    // its triggers are tested after the load whatever else is pending.
    if (HOMGameRMS::Get())
        triggers.RequestTest(true);
    // The triggers are tested before the checkpoint event is posted and before buffered actions
    // run, so this test does not see what those change.
    triggers.TestCurrent(room, true, false);
    HOMCheckpointManager::Get().PostEvent(HOMCheckpointManager::kRoomEvent, room->GetName(), nullptr, room, false);
    // After the load actions and the trigger test: what was kept for the
    // room while it was not open.
    if (room->info)
        HOMActionBuffer::Get().RunForRoom(room->info->name, room);
    // Counterpart of RoomLeft: what was remembered for the room when it was left goes on from
    // here, after the buffered actions have run.
    HOMActionSequenceManager::Get().ResumeForRoom(room);
    HOMActionScriptManager::Get().ResumeRoom(room);
}

void HOMRoomServices::TickRoomExtras(HOMRoom* room, float dt, bool /*active*/)
{
    HOMActionScriptManager::Get().TickRoom(room, dt);
    // Other rooms may be ticked too, but triggers are tested for the active one alone. The last
    // argument tells whether time moved: a step of 0.016 passes true, a step of 0 passes false.
    if (room == HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive()))
        HOMActionTriggerManager::Get().TestCurrent(room, false, dt > 0.0f);
    HOMActionSequenceManager::Get().TickRoom(room, dt);
    HOMAnimSyncRooms::Get().Tick(room, dt);
}

void HOMRoomServices::RoomLeft(HOMRoom* room)
{
    // The transitions are completed first, while the room's sequences, scripts and effects are
    // still in place.
    HOMItemTransitionManager::Get().CompleteAll(room, nullptr);
    HOMActionSequenceManager::Get().RemoveAllForRoom(room);
    HOMActionScriptManager::Get().StoreRoom(room);
    HOMRoomFXList::Get().Leave(room);
}

bool HOMRoomServices::TickRoomEffects(HOMRoom* room, float dt) { return HOMRoomFXList::Get().Tick(room, dt); }

bool HOMRoomServices::RoomEffectsShowItems(HOMRoom* room) { return HOMRoomFXList::Get().ShowsItems(room); }

void HOMRoomServices::RenderRoomEffects(HOMRoom* room, const math::Vec2& position, float scale)
{
    HOMRoomFXList::Get().Render(room, position, scale);
}

void HOMRoomServices::TickInventory(float dt) { HOMInventory::Current().Tick(dt); }

void HOMRoomServices::RestoreInventoryUses() { HOMInventory::Current().RestoreTemporaryUses(); }

void HOMRoomServices::RunIdleEvent(HOMRoom* room)
{
    // Without an active game state, or when another room is current, the idle event passes without
    // effect.
    const HOMGameState* state = HOMGameState::GetActive();
    if (room && state && state->currentRoom == room && !state->IsBusy())
        room->GlintRandomItem();
}

HOMAmbientSFX* HOMRoomServices::FindAmbient(const HOMRoom* room) const
{
    // The lookup is by name and not by object, so a room made again under the same name finds the
    // ambient of its predecessor.
    return room ? ambients_.Find(room->name) : nullptr;
}

void HOMRoomServices::StartAmbient(HOMRoom* room, const std::string& name, bool replay)
{
    HOMAmbientSFX* ambient = FindAmbient(room);
    // The ambient object is made once per room name, at the first start, and used again by later
    // starts. Without a policy object, or when it makes none, the room stays without ambient sound
    // and the next start tries again.
    if (!ambient) {
        HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
        ambient = policy ? policy->CreateAmbientSFX() : nullptr;
        if (!ambient)
            return;
        ambients_.Add(room->name, ambient);
    }
    ambient->Start(name.empty() ? room->name : name, replay);
}

void HOMRoomServices::StopAmbient(HOMRoom* room, bool resetAudio)
{
    // The object stays in the set after stopping, so a later start finds it and need not make
    // another.
    if (HOMAmbientSFX* ambient = FindAmbient(room)) {
        ambient->Stop();
        ambient->stopped = true;
    }
    // The reset concerns the whole audio manager and happens even if this room has no ambient
    // object.
    if (resetAudio)
        HOMAudioManager::Get().Reset(true);
}

void HOMRoomServices::TickAmbient(HOMRoom* room, float dt)
{
    HOMAmbientSFX* ambient = FindAmbient(room);
    if (ambient)
        ambient->Tick(dt);
    // Climbs from room to parent as long as the ambient just ticked passes on. With a closet in a
    // hall in a house, the hall is ticked after the closet, and the house only if the hall's
    // ambient passes on as well. A parent without an ambient ends the climb.
    while (ambient && ambient->UpdatesParent() && room->parentRoom) {
        room = room->parentRoom;
        HOMAmbientSFX* parent = FindAmbient(room);
        // A parent playing from the same record as its child is not ticked a second time, and
        // nothing above it is reached.
        if (!parent || parent->SharesRecord(*ambient))
            return;
        // Must come before the tick, so that the parent already counts its footsteps as done when
        // it is ticked.
        parent->MarkFootstepsDone();
        parent->Tick(dt);
        ambient = parent;
    }
}

void HOMRoomServices::PlayMusic(const std::string& name) { HOMAudioManager::Get().PlayMusic(name, ""); }

void HOMRoomServices::PlayRoomEvent(HOMRoom* room, int32_t event) { HOMAudioManager::Get().PlayRoomEvent(room, event); }

void HOMRoomServices::StopRoomSounds(HOMRoom* room) { HOMAudioManager::Get().ReleaseRoomLoops(room); }

void HOMRoomServices::ApplyEnvironment(HOMRoom* room, const std::string& name, bool randomStart)
{
    // An empty name and an unknown one both leave the set null; only the unknown one is reported.
    const vfx::VFXUniEnvSet* set = name.empty() ? nullptr : vfx::VFXUniEnvData::Get().Find(name);
    if (!name.empty() && !set)
        LOG_MSG(util::MSG_BADDATA, "hom_room") << "Room '" << room->GetName() << "' names environment '" << name
                                               << "', which infos/unified_environment.lua does not hold";
    vfx::VFXUnifiedEnvironment& environments = vfx::VFXUnifiedEnvironment::Get();
    const vfx::EnvironmentInst* kept = environments.Find(room->GetName());
    // An instance made from another set is removed first. One whose set is the same stays, so
    // applying the same name again does not discard it.
    if (kept && kept->Set != set)
        environments.RemoveEnvironment(room->GetName());
    environments.SetEnvironment(room->GetName(), set, randomStart);
}

void HOMRoomServices::RemoveEnvironment(HOMRoom* room)
{
    vfx::VFXUnifiedEnvironment::Get().RemoveEnvironment(room->GetName());
}

bool HOMRoomServices::CreateFrame(HOMRoom* room, const std::string& name)
{
    // The old frame goes before the new one is tried, so a failed load leaves the room with no
    // frame at all.
    DeleteFrame(room);
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    std::unique_ptr<HOMRoomFrame> frame(policy ? policy->CreateRoomFrame(room) : nullptr);
    if (!frame || !frame->Load(name))
        return false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Frame rectangles are fractions of the screen. The cast cuts off the rest: 0.25 of a width of
    // 1366 is 341.5 and gives 341.
    const auto pixels = [](float fraction, uint32_t extent) {
        return static_cast<int32_t>(fraction * static_cast<float>(extent));
    };
    // The item gets a bare pointer while the unique_ptr keeps ownership, so the frame must live as
    // long as its item.
    auto* item = new HOMRoomFrameItem(room, frame.get());
    item->Init(frame->record->name + "_ROOM_FRAME_OBJ", "", pixels(frame->rectMin.x, screen.width),
               pixels(frame->rectMin.y, screen.height), pixels(frame->rectMax.x - frame->rectMin.x, screen.width),
               pixels(frame->rectMax.y - frame->rectMin.y, screen.height), frame->layer, "");
    room->AddItem(item);
    room->SortItems(false);
    // Moving the owner into the map leaves the frame at the same address, so the item's pointer
    // stays valid.
    frames_[room] = std::move(frame);
    return true;
}

void HOMRoomServices::DeleteFrame(HOMRoom* room)
{
    const auto found = frames_.find(room);
    if (found == frames_.end())
        return;
    // The items leave before the frame is erased, since erasing deletes the frame they point to.
    found->second->RemoveItems();
    frames_.erase(found);
}

HOMRoomFrame* HOMRoomServices::FindFrame(const HOMRoom* room) const
{
    const auto found = frames_.find(room);
    return found == frames_.end() ? nullptr : found->second.get();
}

} // namespace hom
