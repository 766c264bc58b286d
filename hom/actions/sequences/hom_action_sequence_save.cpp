// The remembered sequences in the save file: a tag, a version and the
// entries of every profile slot, each with the sequence's and the room's
// names (a 16-bit length counting a closing zero byte, then the bytes),
// the slot, the step index and the delay time left as a float's bits.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/actions/sequences/hom_action_sequence_run.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/action_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_sequence";

bool WriteName(util::AbstractFile& file, const std::string& name)
{
    if (name.size() > HOMActionSequenceManager::kLongestName)
        return false;
    const auto length = static_cast<uint16_t>(name.size() + 1);
    const uint8_t bytes[2] = {static_cast<uint8_t>(length & 0xFFu), static_cast<uint8_t>(length >> 8)};
    return file.Write(bytes, 2) && file.Write(name.c_str(), length);
}

bool ReadName(vfs::FileData& buffer, std::string& name)
{
    uint8_t bytes[2];
    if (!buffer.Read(bytes, 2))
        return false;
    const uint32_t length = bytes[0] | (static_cast<uint32_t>(bytes[1]) << 8);
    if (length < 1 || length > HOMActionSequenceManager::kLongestName + 1)
        return false;
    char text[HOMActionSequenceManager::kLongestName + 1];
    if (!buffer.Read(text, length))
        return false;
    name.assign(text, strnlen(text, length));
    return true;
}

uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

bool HOMActionSequenceManager::SaveBlock(util::AbstractFile& file) const
{
    std::vector<SequenceSaveEntry> entries = saved_;
    const int32_t slot = CurrentSlot();
    SequenceSaveEntry snapshot;
    for (const HOMActionSequenceRun* run : running_) {
        if (slot < 0 || run->IsFinished() || !Snapshot(*run, slot, snapshot))
            continue;
        // A run going on now is newer than what its room remembered of it,
        // and a room keeps one entry of a sequence per slot.
        const auto same = std::find_if(entries.begin(), entries.end(), [&snapshot](const SequenceSaveEntry& entry) {
            return entry.sequence == snapshot.sequence && entry.room == snapshot.room && entry.slot == snapshot.slot;
        });
        (same != entries.end() ? *same : entries.emplace_back()) = snapshot;
    }
    if (!util::WriteUInt32(file, kTag) || !util::WriteUInt32(file, kVersion) ||
        !util::WriteUInt32(file, static_cast<uint32_t>(entries.size())))
        return false;
    for (const SequenceSaveEntry& entry : entries) {
        if (!WriteName(file, entry.sequence->Name) || !WriteName(file, entry.room->name) ||
            !util::WriteUInt32(file, static_cast<uint32_t>(entry.slot)) ||
            !util::WriteUInt32(file, static_cast<uint32_t>(entry.stepIndex)) ||
            !util::WriteUInt32(file, FloatBits(entry.remaining)))
            return false;
    }
    return true;
}

bool HOMActionSequenceManager::LoadBlock(vfs::FileData& buffer)
{
    saved_.clear();
    uint32_t tag = 0;
    uint32_t version = 0;
    uint32_t count = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != kTag || !util::ReadUInt32(buffer, version) || version != kVersion ||
        !util::ReadUInt32(buffer, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::string roomName;
        uint32_t slot = 0;
        uint32_t step = 0;
        uint32_t remaining = 0;
        if (!ReadName(buffer, name) || !ReadName(buffer, roomName) || !util::ReadUInt32(buffer, slot) ||
            !util::ReadUInt32(buffer, step) || !util::ReadUInt32(buffer, remaining))
            return false;
        // An entry passed over is left out of the next save: the file that
        // holds it is kept, and the player told.
        if (name.empty() || roomName.empty() || slot >= static_cast<uint32_t>(kSlots)) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Failed to restore action sequence " << name << "," << roomName << " !!";
            NoteDroppedOnLoad();
            continue;
        }
        const ActionSequenceSet* sequence = ActionSequenceData::Get().Find(name);
        const RoomInfo* room = RoomData::Get().Find(roomName);
        if (!sequence || !room) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Failed to restore action sequence " << name << "," << roomName
                                             << " due to data that may no longer exist!!";
            NoteDroppedOnLoad();
            continue;
        }
        // A room keeps one entry of a sequence per slot.
        if (FindSaved(sequence, room, static_cast<int32_t>(slot)) == saved_.end())
            saved_.push_back(
                {sequence, room, static_cast<int32_t>(slot), static_cast<int32_t>(step), BitsFloat(remaining)});
    }
    return true;
}

} // namespace hom
