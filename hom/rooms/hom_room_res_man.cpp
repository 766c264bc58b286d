/*
 * Keeps one record per tracked room with the names and kinds of the resources its items asked for,
 * and uses it to release what rooms left behind still hold. A load is bracketed: BeginRoom creates
 * or renews the record, AddImage fills it, and EndRoom ages the other rooms and flushes those that
 * are old enough. FlushAllOtherRooms and MarkRoomForFlush work through the same aging, by changing
 * the limit or the age. Room and image names are compared without regard to case.
 */
#include "hom/rooms/hom_room_res_man.h"

#include <algorithm>

#include "engine/num/hash_string.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/room_data.h"
#include "platform/win32/heap_trim.h"

namespace hom {

namespace {

// Indexed by Kind, so the order must follow the enum.
const char* const kKindNames[] = {"sprite", "bgscene", "video", "character"};

} // namespace



bool RoomResourceCaches::IsRoomInUse(const std::string& name) { return HOMRoomCache::Get().HasRoom(name); }

HOMRoomResMan& HOMRoomResMan::Get()
{
    static HOMRoomResMan manager;
    return manager;
}

// Starting at the current time puts the first sweep a full interval away instead of at the first
// room load.
HOMRoomResMan::HOMRoomResMan() : lastSweep_(util::FrameTimer::Instance().Total()) {}

int32_t HOMRoomResMan::KindFromName(const std::string& name)
{
    const uint32_t hash = num::HashString(name, true);
    // The loop leaves out kSprite because it is the fallback: an empty or unknown name gives
    // kSprite as well.
    for (int32_t kind = kBGScene; kind <= kCharacter; ++kind)
        if (!name.empty() && hash == num::HashString(kKindNames[kind], true))
            return kind;
    return kSprite;
}

std::string HOMRoomResMan::KindName(int32_t kind)
{
    return kind >= kSprite && kind <= kCharacter ? kKindNames[kind] : kKindNames[kSprite];
}

// The pointer refers into rooms_ and is valid only until a record is added or erased.
const HOMRoomResMan::ROOM_DATA* HOMRoomResMan::Find(const std::string& roomName) const
{
    for (const ROOM_DATA& record : rooms_)
        if (util::EqualsNoCase(record.name, roomName))
            return &record;
    return nullptr;
}

HOMRoomResMan::ROOM_DATA* HOMRoomResMan::FindRecord(const std::string& roomName)
{
    return const_cast<ROOM_DATA*>(Find(roomName));
}

bool HOMRoomResMan::Tracks(const HOMRoom* room) const
{
    // Rooms with unmanaged assets get no record, so their resources are never released from here.
    return tracking_ && room && room->info && !room->info->unmanagedAssets;
}

void HOMRoomResMan::Log(const std::string& line) const
{
    if (logging_)
        LOG_MSG(util::MSG_COMMENT, "hom_room_res_man") << line;
}

void HOMRoomResMan::BeginRoom(const HOMRoom* room)
{
    if (!Tracks(room))
        return;
    Log("========== START LOGGING ROOM : " + room->info->name + " ==========");
    if (ROOM_DATA* record = FindRecord(room->info->name)) {
        // Coming back makes the room young again, which also cancels a MarkRoomForFlush. The
        // images recorded earlier stay listed.
        record->age = 0;
        return;
    }
    ROOM_DATA record;
    record.name = room->info->name;
    rooms_.push_back(record);
}

void HOMRoomResMan::AddImage(const std::string& name, const HOMRoom* room, int32_t kind)
{
    if (name.empty() || !Tracks(room))
        return;
    Log("    ++ Add image '" + name + "' ---> " + room->info->name);
    ROOM_DATA* record = FindRecord(room->info->name);
    // Without a preceding BeginRoom there is no record, and the request is dropped.
    if (!record)
        return;
    const bool known = std::any_of(record->images.begin(), record->images.end(),
                                   [&](const IMAGE_DATA& image) { return util::EqualsNoCase(image.name, name); });
    // A name is listed once, with the kind it was first added under.
    if (!known)
        record->images.push_back({name, kind});
}

void HOMRoomResMan::Release(const IMAGE_DATA& image, const ROOM_DATA* current)
{
    // A resource the current room also lists is kept, whatever kind it is listed under.
    if (current && std::any_of(current->images.begin(), current->images.end(), [&](const IMAGE_DATA& kept) {
            return util::EqualsNoCase(kept.name, image.name);
        }))
        return;
    // Must come before the log line, which uses the kind as an index.
    if (image.kind < kSprite || image.kind > kCharacter)
        return;
    static const char* const kFlushed[] = {"image", "bgscene", "video", "character"};
    Log(std::string("    -- Flush ") + kFlushed[image.kind] + " '" + image.name + "'");
    RoomResourceCaches& caches = RoomResourceCaches::Current();
    switch (image.kind) {
    case kSprite: res::ResMan::Get().ReleaseResource(image.name); break;
    case kBGScene: caches.ReleaseBGScene(image.name); break;
    case kVideo: caches.ReleaseVideo(image.name); break;
    case kCharacter: caches.ReleaseCharacter(image.name); break;
    }
}

void HOMRoomResMan::EndRoom(const HOMRoom* room)
{
    // Doesn't use Tracks: loading a room with unmanaged assets still ages the others, though it
    // has no record of its own.
    if (!tracking_ || !room || !room->info)
        return;
    const std::string roomName = room->info->name;
    const ROOM_DATA* current = Find(roomName);
    // Unbinds the texture first, so that the device doesn't still hold one that is released below.
    if (Graphics* graphics = Graphics::Get())
        graphics->SetTexture(0, nullptr);
    RoomResourceCaches& caches = RoomResourceCaches::Current();
    for (ROOM_DATA& record : rooms_) {
        if (&record == current || caches.IsRoomInUse(record.name))
            continue;
        // With a flushAge of 4, a room no longer in use is flushed by the fourth EndRoom of other
        // rooms. Rooms in use don't age at all.
        if (++record.age < flushAge)
            continue;
        Log("    *** Flushing Room: " + record.name + " ***");
        for (const IMAGE_DATA& image : record.images)
            Release(image, current);
        // Only marked here, since erasing inside the loop would invalidate the iteration and the
        // current pointer.
        record.flushed = true;
    }
    rooms_.erase(std::remove_if(rooms_.begin(), rooms_.end(), [](const ROOM_DATA& record) { return record.flushed; }),
                 rooms_.end());
    const float now = util::FrameTimer::Instance().Total();
    // Sweeps happen only at the end of a room load, however long ago the last one was. An interval
    // of 0 or less turns them off.
    if (sweepInterval > 0.0f && now - lastSweep_ > sweepInterval) {
        lastSweep_ = now;
        res::ResMan::Get().ReleaseUnused(false);
    }
    // What the rooms left and flushed freed is given back, not only kept
    // for reuse: otherwise the process never shrinks after a large room.
    platform::ReturnFreeHeapMemory();
    Log("========== END LOGGING ROOM : " + roomName + " ==========");
}

void HOMRoomResMan::FlushAllOtherRooms(const HOMRoom* room)
{
    const int32_t saved = flushAge;
    // Any age reaches a limit of 0, so this one EndRoom flushes every room it doesn't skip; the
    // usual limit is then put back.
    flushAge = 0;
    EndRoom(room);
    flushAge = saved;
}

void HOMRoomResMan::MarkRoomForFlush(const HOMRoom* room)
{
    if (!tracking_ || !room || !room->info)
        return;
    if (ROOM_DATA* record = FindRecord(room->info->name))
        record->age = 9999;
}

} // namespace hom
