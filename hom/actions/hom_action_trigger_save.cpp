// The primed triggers in the save file: a tag whose low byte is the
// version, the names of each list (a length byte, the name and a zero
// byte), and an end tag. The game's files keep one list in each profile's
// chunk; files of the older layout keep all seven lists in the global block.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/action_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_trigger_manager";
constexpr uint32_t kVersionMask = 0xFFu;

bool WriteName(util::AbstractFile& file, const std::string& name)
{
    if (name.size() > HOMActionTriggerManager::kLongestName) {
        LOG_MSG(util::MSG_FATAL, kLog) << "Unable to save action trigger " << name << ", name too long!!";
        return false;
    }
    const auto length = static_cast<uint8_t>(name.size());
    return file.Write(&length, 1) && file.Write(name.c_str(), length + 1u);
}

// Files written before the triggers were saved have another block here.
bool BlockIsAbsent(vfs::FileData& buffer)
{
    const uint32_t start = buffer.Position();
    uint32_t tag = 0;
    const bool read = util::ReadUInt32(buffer, tag);
    buffer.SetPosition(start);
    return !read || (tag & ~kVersionMask) != (HOMActionTriggerManager::kTag & ~kVersionMask);
}

} // namespace

bool HOMActionTriggerManager::WritePrimed(util::AbstractFile& file, const TriggerList& list)
{
    if (!util::WriteUInt32(file, static_cast<uint32_t>(list.size())))
        return false;
    for (const ActionTriggerInfo* trigger : list)
        if (!WriteName(file, trigger->Name))
            return false;
    return true;
}

bool HOMActionTriggerManager::ReadPrimed(vfs::FileData& buffer, TriggerList& list)
{
    uint32_t count = 0;
    if (!util::ReadUInt32(buffer, count))
        return false;
    const ActionTriggerData& table = ActionTriggerData::Get();
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t length = 0;
        if (!buffer.Read(&length, 1))
            return false;
        if (length > kLongestName) {
            LOG_MSG(util::MSG_FATAL, kLog) << "Error reading action trigger length " << static_cast<int32_t>(length)
                                           << ", too long!!";
            return false;
        }
        char bytes[kLongestName + 1];
        if (!buffer.Read(bytes, length + 1u))
            return false;
        // A trigger the table no longer has is passed over.
        const ActionTriggerInfo* trigger = table.Find(std::string(bytes, strnlen(bytes, length + 1u)));
        if (trigger && std::find(list.begin(), list.end(), trigger) == list.end())
            list.push_back(trigger);
    }
    return true;
}

bool HOMActionTriggerManager::SaveGlobal(util::AbstractFile& file)
{
    if (StoreSavesPerProfile())
        return true;
    if (!util::WriteUInt32(file, kTag) || !util::WriteUInt32(file, kSlots))
        return false;
    for (const TriggerList& list : primed_)
        if (!WritePrimed(file, list))
            return false;
    return util::WriteUInt32(file, kEndTag);
}

bool HOMActionTriggerManager::SaveProfile(util::AbstractFile& file, int32_t slot)
{
    if (!StoreSavesPerProfile())
        return true;
    return slot >= 0 && slot < kSlots && util::WriteUInt32(file, kTag) && WritePrimed(file, primed_[slot]) &&
           util::WriteUInt32(file, kEndTag);
}

bool HOMActionTriggerManager::LoadGlobal(vfs::FileData& buffer)
{
    if (!FileIsSingleBlock())
        return true;
    if (BlockIsAbsent(buffer)) {
        // The triggers start from the data again.
        ClearAll();
        return true;
    }
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != kTag)
        return false;
    ClearAll();
    uint32_t lists = 0;
    if (!util::ReadUInt32(buffer, lists) || lists != static_cast<uint32_t>(kSlots))
        return false;
    for (TriggerList& list : primed_)
        if (!ReadPrimed(buffer, list))
            return false;
    uint32_t end = 0;
    return util::ReadUInt32(buffer, end) && end == kEndTag;
}

bool HOMActionTriggerManager::LoadProfile(vfs::FileData& buffer, int32_t slot)
{
    if (FileIsSingleBlock())
        return true;
    uint32_t tag = 0;
    if (slot < 0 || slot >= kSlots || !util::ReadUInt32(buffer, tag) || tag != kTag)
        return false;
    primed_[slot].clear();
    uint32_t end = 0;
    return ReadPrimed(buffer, primed_[slot]) && util::ReadUInt32(buffer, end) && end == kEndTag;
}

} // namespace hom
