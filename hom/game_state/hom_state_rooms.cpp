/*
 * Forwards the game state's calls to the room cache or to the room itself, and holds no data of
 * its own. A room's use runs from Acquire, which takes it from the cache and loads it, through the
 * per-frame input, tick and render calls, to Release, which exits it and gives it back. A null
 * room leads to a no-op, false, null or an empty string, except in CommitKeywords, which hands it
 * on to the save store.
 */
#include "hom/game_state/hom_state_rooms.h"

#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/room_data.h"

namespace hom {

HOMStateRooms& HOMStateRooms::Get()
{
    static HOMStateRooms rooms;
    return rooms;
}

HOMRoom* HOMStateRooms::Acquire(const std::string& name, HOMGameState* state)
{
    HOMRoomCache& cache = HOMRoomCache::Get();
    HOMRoom* room = cache.AcquireRoom(state, false);
    if (!room)
        return nullptr;
    if (room->Load(name))
        return room;
    // The room was taken from the cache before its load was tried, so a failed load has to give it
    // back here or it would stay held for the state. Exit is not called, unlike in Release,
    // because the room was never handed out.
    cache.ReleaseRoom(room);
    return nullptr;
}

void HOMStateRooms::Release(HOMRoom* room, HOMGameState* /*state*/)
{
    if (!room)
        return;
    // Exit has to run while the room is still held; after ReleaseRoom it belongs to the cache
    // again and the caller must drop its pointer.
    room->Exit();
    HOMRoomCache::Get().ReleaseRoom(room);
}

void HOMStateRooms::ClearTickMarks(HOMGameState* state) { HOMRoomCache::Get().ResetTickedOnce(state); }

void HOMStateRooms::TickUnticked(HOMGameState* state) { HOMRoomCache::Get().TickUnticked(state); }

void HOMStateRooms::ReloadLocalizedLayers(HOMGameState* state) { HOMRoomCache::Get().ReloadLocalizedLayers(state); }

void HOMStateRooms::FreePool() { HOMRoomCache::Get().FreePool(); }

void HOMStateRooms::WarnHeldRooms(HOMGameState* state)
{
    HOMRoomCache::Get().CheckStateRooms(state, state ? state->GetName() : std::string());
}

// A room can exist without a record, so Name, File and LayoutName ask here before they read info.
bool HOMStateRooms::HasRecord(HOMRoom* room) { return room && room->info; }

std::string HOMStateRooms::Name(HOMRoom* room) { return HasRecord(room) ? room->info->name : std::string(); }

std::string HOMStateRooms::File(HOMRoom* room) { return HasRecord(room) ? room->info->file : std::string(); }

HOMRoom* HOMStateRooms::Innermost(HOMRoom* room)
{
    // Follows childRoom to its end: for a room A with child B, whose child is C, the answer is C.
    // A room without a child is its own answer. The chain must not loop, or this never returns.
    while (room && room->childRoom)
        room = room->childRoom;
    return room;
}

std::string HOMStateRooms::PendingRoom(HOMRoom* room) { return room ? room->pendingRoom : std::string(); }

void HOMStateRooms::ClearPendingRoom(HOMRoom* room)
{
    if (room)
        room->pendingRoom.clear();
}

void HOMStateRooms::Tick(HOMRoom* room, float dt)
{
    if (room)
        room->Tick(dt);
}

void HOMStateRooms::Input(HOMRoom* room, const StateInput& event)
{
    if (!room)
        return;
    switch (event.kind) {
    case StateInput::Kind::Press:
        // The first argument of OnPointerButton tells down (1) from up (0); it is not the button's
        // number. Buttons other than 0 are dropped here and on release.
        if (event.button == 0)
            room->OnPointerButton(1, event.position);
        break;
    case StateInput::Kind::Release:
        if (event.button != 0)
            break;
        // A multi release also tells the room which pointer was lifted, through event.index.
        if (event.multi)
            room->OnPointerButtonAt(event.index, 0, event.position);
        else
            room->OnPointerButton(0, event.position);
        break;
    case StateInput::Kind::Move:
        room->OnPointerMove(0, event.position);
        break;
    case StateInput::Kind::Wheel:
        room->OnWheel(event.step, event.position);
        break;
    case StateInput::Kind::Key:
        room->OnKeyDown(event.key);
        break;
    case StateInput::Kind::KeyHeld:
        room->OnKeyHeld(event.key);
        break;
    case StateInput::Kind::Click:
        break;
    }
}

void HOMStateRooms::ReleaseOverWidget(HOMRoom* room, const StateInput& event)
{
    if (room && event.button == 0)
        room->OnUIPointerButton(0, event.position);
}

void HOMStateRooms::SaveState(HOMRoom* room)
{
    if (room)
        room->StoreState();
}

void HOMStateRooms::Resume(HOMRoom* room)
{
    if (room)
        room->Resume();
}

void HOMStateRooms::CommitKeywords(HOMRoom* room)
{
    // The room is not checked: null reaches the store as it is, and null is what
    // HOMStateScene::CommitTemporaryKeywords passes to commit for every room. Without a store
    // nothing happens.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->CommitTemporaryKeywords(room);
}

bool HOMStateRooms::IsBusy(HOMRoom* room) { return room && room->IsBusy(false); }

bool HOMStateRooms::FindHint(HOMRoom* room, int32_t mode) { return room && room->ShowHint(mode); }

void HOMStateRooms::ShowHintText(HOMRoom* room, const std::string& text, const std::string& item, float seconds,
                                 int32_t priority, int32_t mode)
{
    if (room)
        room->ShowHintText(text, item, seconds, priority, mode);
}

void HOMStateRooms::RunActions(HOMRoom* room, const std::string& actions)
{
    if (room)
        room->RunNamedActions(actions, false, "", false);
}

void HOMStateRooms::ReloadLayout(HOMRoom* room)
{
    if (room && room->info)
        room->LoadLayout(room->info->layout);
}

std::string HOMStateRooms::LayoutName(HOMRoom* room) { return HasRecord(room) ? room->info->layout : std::string(); }

void HOMStateRooms::Reset(HOMRoom* room)
{
    if (room)
        room->Reset();
}

void HOMStateRooms::ResetPositions(HOMRoom* room)
{
    if (room)
        room->ResetItemPlacement();
}

void HOMStateRooms::RenderUnderLayer(HOMRoom* room, const math::Vec2& offset, float zoom)
{
    if (room)
        room->Render(offset, zoom);
}

void HOMStateRooms::Render(HOMRoom* room, bool debug, const math::Vec2& offset, float zoom)
{
    if (!room)
        return;
    // The overlay lines up with the body only when offset and zoom match those given to
    // RenderUnderLayer in the same frame. The developer view comes last so that it lies on top.
    room->RenderOverlay(offset, zoom);
    if (debug)
        room->RenderEditInfo(offset, zoom);
}

void HOMStateRooms::DumpDebug(HOMRoom* room)
{
    if (room)
        room->DumpDebug();
}

} // namespace hom
