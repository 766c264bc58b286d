/*
 * Holds the saved state of a profile's items, one record per key of room and item name, and moves
 * the whole set to and from a save block. Current picks the set to work on, FindRecord looks a
 * record up and AddRecord hands a new one to the map. Write and Read handle the fields in the same
 * order; Read also takes older versions and drops damaged records singly. ResetRoom resets the
 * room's own save data and then removes the records of its items.
 */
#include "hom/save/item_save_data.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "engine/rms/save_fields.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/save/saved_names.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr uint32_t kTagMask = 0xFFFFFF00u;
// A text behind a one-byte length: its bytes and terminator fit 255.
constexpr size_t kShortTextMax = 254;
constexpr int32_t kResetRoomItems = 4;

bool WriteFloat(util::AbstractFile& file, float value)
{
    // The bits go out unchanged, so ReadFloat gets back exactly the same value.
    return util::WriteUInt32(file, std::bit_cast<uint32_t>(value));
}

bool ReadFloat(vfs::FileData& buffer, float& value)
{
    uint32_t bits = 0;
    if (!util::ReadUInt32(buffer, bits))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool WriteShortText(util::AbstractFile& file, const std::string& text, const char* what)
{
    std::string fitted = text.substr(0, text.find('\0'));
    if (fitted.size() > kShortTextMax) {
        LOG_MSG(util::MSG_WARNING, "hom_itemsave")
            << what << " '" << fitted.substr(0, 32) << "...' is longer than " << kShortTextMax << " bytes; cut";
        fitted.resize(kShortTextMax);
    }
    if (fitted.empty())
        return rms::WriteUInt8(file, 0);
    // The length counts the terminator: 'open' goes out as 5, its four letters and a zero byte.
    // Empty text is a lone 0 without a terminator, so a length of 1 is never written.
    return rms::WriteUInt8(file, static_cast<uint8_t>(fitted.size() + 1)) &&
           file.Write(fitted.c_str(), static_cast<uint32_t>(fitted.size() + 1));
}

bool ReadShortText(vfs::FileData& buffer, std::string& text)
{
    uint8_t length = 0;
    if (!rms::ReadUInt8(buffer, length))
        return false;
    text.clear();
    if (length == 0)
        return true;
    std::vector<uint8_t> bytes(length);
    if (!buffer.Read(bytes.data(), length))
        return false;
    text = rms::FieldText(bytes.data(), length);
    return true;
}

// A flag byte counts as set from 1 to 127.
bool ReadFlag(vfs::FileData& buffer, bool& flag)
{
    uint8_t byte = 0;
    if (!rms::ReadUInt8(buffer, byte))
        return false;
    flag = static_cast<int8_t>(byte) > 0;
    return true;
}

bool WriteRecord(util::AbstractFile& file, const ItemSave& record)
{
    if (!rms::WriteNameField(file, record.name, "Item save key") ||
        !rms::WriteNameField(file, record.room, "Item save room") ||
        !rms::WriteNameField(file, record.cursor, "Item save cursor"))
        return false;
    for (bool flag : {record.active, record.visible, record.hint, record.sparkle, record.killed, record.glow})
        if (!rms::WriteUInt8(file, flag ? 1 : 0))
            return false;
    return WriteFloat(file, record.pos.x) && WriteFloat(file, record.pos.y) && WriteFloat(file, record.rotation) &&
           WriteShortText(file, record.state, "Item state") && WriteShortText(file, record.custom, "Item kind text") &&
           rms::WriteInt32(file, record.layer) && WriteShortText(file, record.image, "Item kept picture");
}

bool ReadRecord(vfs::FileData& buffer, uint32_t version, ItemSave& record)
{
    if (!rms::ReadNameField(buffer, record.name) || !rms::ReadNameField(buffer, record.room) ||
        !rms::ReadNameField(buffer, record.cursor))
        return false;
    for (bool* flag : {&record.active, &record.visible, &record.hint, &record.sparkle, &record.killed, &record.glow})
        if (!ReadFlag(buffer, *flag))
            return false;
    if (!ReadFloat(buffer, record.pos.x) || !ReadFloat(buffer, record.pos.y) || !ReadFloat(buffer, record.rotation) ||
        !ReadShortText(buffer, record.state))
        return false;
    // A version 8 record holds the kind text but neither layer nor picture, which then keep the
    // values a new ItemSave starts with.
    if (version >= 8 && !ReadShortText(buffer, record.custom))
        return false;
    if (version >= 9 && !rms::ReadInt32(buffer, record.layer))
        return false;
    return version < 10 || ReadShortText(buffer, record.image);
}

// What makes a record read back a damaged one, null when nothing does: a
// room that is no room, a key that is not its room's name, '_' and an
// item's name, a state (and the state it came from) that is no state.
const char* DamagedName(const ItemSave& record)
{
    // A record of the unknown room has no room name to check its key against, so only its state is
    // examined.
    if (record.room != HOMItemSaveData::kUnknownRoom) {
        if (NamesNoRoom(record.room))
            return "its room is no room";
        const std::string prefix = record.room + "_";
        // In room 'hall' the key 'Hall_lamp' passes, 'hall_' fails for want of an item name and
        // 'lamp' for want of the prefix.
        if (record.name.size() <= prefix.size() || !util::EqualsNoCase(record.name.substr(0, prefix.size()), prefix))
            return "its key is not its room's";
    }
    const size_t open = record.state.find('[');
    const size_t close = record.state.find(']', open);
    // 'b[a]' has its '[' at 1 and its ']' at 3, so 3 - 2 = 1 character is taken, the 'a'. With no
    // ']' the rest of the text is taken.
    const std::string previous =
        open == std::string::npos ? std::string() : record.state.substr(open + 1, close - std::min(close, open + 1));
    if (NamesNoItemState(record.state.substr(0, open)) || NamesNoItemState(previous))
        return "its state is no item state";
    return nullptr;
}

} // namespace

HOMItemSaveData& HOMItemSaveData::Current()
{
    if (ProfileInfo* profile = HOMProfileData::Get().GetCurrent())
        return *profile->itemSaveData;
    // Without a current profile the callers share this set, which belongs to no profile, and need
    // no test for null.
    static HOMItemSaveData unsaved;
    return unsaved;
}

std::string HOMItemSaveData::MakeSaveKey(const std::string& roomName, const std::string& itemName)
{
    return roomName.empty() ? itemName : roomName + "_" + itemName;
}

ItemSave* HOMItemSaveData::FindRecord(const std::string& roomName, const std::string& itemName) const
{
    // Above kRestoreOnly the records stay in the map but are not found.
    return mode_ > kRestoreOnly ? nullptr : records_.Find(MakeSaveKey(roomName, itemName));
}

bool HOMItemSaveData::AddRecord(ItemSave* record)
{
    // Takes the record over either way: a refused one is deleted, so the caller must not touch its
    // pointer after false.
    if (records_.Add(record->name, record))
        return true;
    delete record;
    return false;
}

bool HOMItemSaveData::Write(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, kTag | kVersion) || !rms::WriteInt32(file, static_cast<int32_t>(records_.Count())))
        return false;
    for (const auto item : records_)
        if (!WriteRecord(file, *item.value))
            return false;
    return true;
}

bool HOMItemSaveData::Read(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag))
        return false;
    // The low byte is the version. Nothing has been cleared yet, so a foreign or newer block
    // leaves the set as it was; a failure further down leaves it partly filled.
    const uint32_t version = tag & ~kTagMask;
    if ((tag & kTagMask) != kTag || version > kVersion)
        return false;
    records_.Clear();
    dropped_ = 0;
    int32_t count = 0;
    if (!rms::ReadInt32(buffer, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<ItemSave>();
        if (!ReadRecord(buffer, version, *record))
            return false;
        // The record has been read in full, so passing over it leaves the buffer at the next one
        // and the rest still loads.
        if (const char* why = DamagedName(*record)) {
            LOG_MSG(util::MSG_ERROR, "hom_itemsave") << "Damaged item save record '" << record->name << "' of room '"
                                                     << record->room << "' dropped: " << why;
            ++dropped_;
            continue;
        }
        // The first record of a key stays; a later one is freed by its unique_ptr.
        if (!records_.Has(record->name))
            AddRecord(record.release());
    }
    return true;
}

void HOMItemSaveData::ResetRoom(const std::string& roomName)
{
    if (roomName.empty())
        return;
    HOMRoomSaveData::Get().ResetRoom(RoomData::Get().Find(roomName), kResetRoomItems);
    std::vector<std::string> keys;
    // Compares the record's room, not the start of its key, since 'hall_two_lamp' of another room
    // also begins with 'hall_'. The keys are gathered first so that nothing is removed during the
    // walk.
    for (const auto item : records_)
        if (util::EqualsNoCase(item.value->room, roomName))
            keys.push_back(item.value->name);
    for (const std::string& key : keys)
        records_.Remove(key, true);
}

} // namespace hom
