/*
 * Keeps the save records of minigames in memory and moves them to and from one block of the save
 * data. Kinds are registered first; a record is then looked up or made by kind, row name and
 * profile, so GetRecord, Forget and the block reader all meet in the same list. Write puts out a
 * tag and a count, then the records, each with a fixed head and a chunk around its payload. Read
 * undoes this and, where the framing is damaged, searches byte by byte for the next place that
 * looks like a record.
 */
#include "hom/minigames/save/hom_minigame_save_data.h"

#include <algorithm>
#include <cstring>

#include "engine/rms/save_fields.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/save/minigame_save_fields.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_savedata";

// The bytes of a record before its chunk: two text fields and the profile.
constexpr uint32_t kRecordHead = 2 * minigame_save::kTextField + 4;

bool HasStore() { return HOMGameRMS::Get() != nullptr; }

int32_t CurrentProfile()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetCurrentProfileIndex() : -1;
}

// The u32 at a place of the data, 0 where fewer than four bytes are left.
uint32_t PeekU32(const vfs::FileData& data, uint32_t at)
{
    // The sum is made in 64 bits, so a place near the top of the 32-bit range cannot wrap round
    // and pass the check.
    return uint64_t(at) + 4 <= data.Size() ? rms::LoadUInt32(data.Data() + at) : 0;
}

} // namespace

void InstallMinigameSaveData()
{
    SetMinigameSaveRegistry(&HOMMinigameSaveData::Instance());
    SaveHooks::Get().SetOwner(HOMSaveBlock::MinigameData, &HOMMinigameSaveData::Instance());
}

HOMMinigameSaveData& HOMMinigameSaveData::Instance()
{
    static HOMMinigameSaveData registry;
    return registry;
}

std::string HOMMinigameSaveData::KindOf(const std::string& type) { return HOMMinigameFactory::Instance().GetExtra(type); }

// The profile is printed from 1: kind "ho_pair", name "Attic" and profile 0 give
// "ho_pair_Attic_1". FindRecord rebuilds the key from the record's fields at each lookup, so a
// record whose profile is renumbered is found under its new key at once.
std::string HOMMinigameSaveData::RecordKey(const std::string& kind, const std::string& name, int32_t profile)
{
    return kind + "_" + name + "_" + std::to_string(profile + 1);
}

// The pointer leads into kinds_, so a later Register that adds a kind can leave it dangling; use
// it at once and do not keep it.
const HOMMinigameSaveData::MINIGAME_SAVE* HOMMinigameSaveData::FindKind(const std::string& key) const
{
    for (const MINIGAME_SAVE& entry : kinds_)
        if (util::EqualsNoCase(entry.key, key))
            return &entry;
    return nullptr;
}

AbstractMinigameSave* HOMMinigameSaveData::FindRecord(const std::string& key) const
{
    for (const auto& record : records_)
        if (util::EqualsNoCase(RecordKey(record->kind, record->name, record->profile), key))
            return record.get();
    return nullptr;
}

void HOMMinigameSaveData::Register(const std::string& key, CreateFn create, MinigameReadFn read,
                                   MinigameWriteFn write, bool replace)
{
    for (MINIGAME_SAVE& entry : kinds_) {
        if (!util::EqualsNoCase(entry.key, key))
            continue;
        // The stored spelling of the key is kept even when the functions are replaced; lookups
        // ignore case either way.
        if (replace)
            entry = {entry.key, create, read, write};
        return;
    }
    kinds_.push_back({key, create, read, write});
}

void HOMMinigameSaveData::RegisterKind(const std::string& key)
{
    const minigame_save::RecordKind* kind = minigame_save::FindRecordKind(key);
    if (!kind) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No minigame save record kind '" << key << "'";
        return;
    }
    Register(key, kind->create, kind->read, kind->write, false);
}

bool HOMMinigameSaveData::HasRecordKind(const std::string& type) const
{
    return !disabled && !type.empty() && FindKind(KindOf(type));
}

bool HOMMinigameSaveData::HasRecordKind(const MinigameInfo* row) const { return row && HasRecordKind(row->Type); }

AbstractMinigameSave* HOMMinigameSaveData::GetRecord(const MinigameInfo* row)
{
    if (disabled || !row || !HasStore())
        return nullptr;
    const std::string kind = KindOf(row->Type);
    const int32_t profile = CurrentProfile();
    if (AbstractMinigameSave* record = FindRecord(RecordKey(kind, row->Name, profile)))
        return record;
    const MINIGAME_SAVE* entry = FindKind(kind);
    if (!entry || !entry->create)
        return nullptr;
    AbstractMinigameSave* record = entry->create(*entry, entry->read, entry->write);
    if (!record)
        return nullptr;
    record->kind = entry->key;
    record->name = row->Name;
    record->profile = profile;
    // Marked empty, the new record is left out by Write until the flag is cleared.
    record->empty = true;
    // The list takes ownership here. The caller's plain pointer stays good when the list grows,
    // but not after the record is erased or the records are cleared.
    records_.emplace_back(record);
    return record;
}

// Without erase the object stays and is only marked empty, so pointers handed out by GetRecord
// still hold and Write leaves the record out. With erase it is destroyed and those pointers
// dangle.
void HOMMinigameSaveData::Forget(const MinigameInfo* row, bool erase)
{
    if (!row || !HasStore())
        return;
    const std::string key = RecordKey(KindOf(row->Type), row->Name, CurrentProfile());
    AbstractMinigameSave* record = FindRecord(key);
    if (!record)
        return;
    if (!erase) {
        record->empty = true;
        return;
    }
    std::erase_if(records_, [record](const auto& r) { return r.get() == record; });
}

void HOMMinigameSaveData::RemoveProfile(int32_t profile, bool shift)
{
    if (kinds_.empty())
        return;
    std::erase_if(records_, [profile](const auto& r) { return r->profile == profile; });
    if (!shift)
        return;
    // The profiles behind the deleted one move down a place: after removing 1, records of 2 and 3
    // become 1 and 2, while 0 stays. The removal has to come first, or the records moved down to 1
    // would be erased as well.
    for (const auto& record : records_)
        if (record->profile > profile)
            --record->profile;
}

void HOMMinigameSaveData::Reset()
{
    records_.clear();
    kinds_.clear();
    disabled = false;
}

// --- The block ------------------------------------------------------------------------------------

bool HOMMinigameSaveData::Write(util::AbstractFile& file) const
{
    if (kinds_.empty())
        return true;
    // The count goes out before the records, so the ones to write are picked first. Counting
    // records_ itself would include the empty ones and make Read expect more records than follow.
    std::vector<const AbstractMinigameSave*> written;
    for (const auto& record : records_)
        if (record->write && !record->empty)
            written.push_back(record.get());
    if (!util::WriteUInt32(file, kBlockTag) || !util::WriteUInt32(file, static_cast<uint32_t>(written.size())))
        return false;
    for (const AbstractMinigameSave* record : written) {
        // The head lies before the chunk, 250 + 250 + 4 = 504 bytes, so LooksLikeRecord can test
        // the chunk tag at a fixed distance. The end mark goes inside the chunk, so the chunk's
        // length covers it and skipping by that length lands on the next record.
        util::ChunkWriter chunk(file);
        if (!minigame_save::WriteText(file, record->kind) || !minigame_save::WriteText(file, record->name) ||
            !minigame_save::WriteI32(file, record->profile) || !chunk.BeginChunk() || !record->write(file, *record) ||
            !util::WriteUInt32(file, kEndMark) || !chunk.EndChunk())
            return false;
    }
    return true;
}

bool HOMMinigameSaveData::LoadGlobal(vfs::FileData& buffer)
{
    // Saves written before minigames kept state have no block here: the
    // achievements chunk, or the end of the data, follows the keywords.
    if (buffer.Size() - buffer.Position() < 4 || PeekU32(buffer, buffer.Position()) == util::kChunkTag) {
        records_.clear();
        return true;
    }
    return Read(buffer);
}

bool HOMMinigameSaveData::LooksLikeRecord(const vfs::FileData& data, uint32_t at) const
{
    const uint64_t chunkAt = uint64_t(at) + kRecordHead;
    // Room for the head, the chunk header and the end mark is checked first, because the two text
    // searches below read the data directly.
    if (chunkAt + util::kChunkHeaderSize + 4 > data.Size())
        return false;
    const char* kind = reinterpret_cast<const char*>(data.Data() + at);
    const char* name = kind + minigame_save::kTextField;
    if (!std::memchr(kind, 0, minigame_save::kTextField) || !std::memchr(name, 0, minigame_save::kTextField) ||
        !FindKind(kind))
        return false;
    const uint32_t profile = PeekU32(data, at + 2 * minigame_save::kTextField);
    const uint32_t length = PeekU32(data, static_cast<uint32_t>(chunkAt) + 4);
    return profile < uint32_t(GameRMS::kMaxProfiles) &&
           PeekU32(data, static_cast<uint32_t>(chunkAt)) == util::kChunkTag &&
           length >= util::kChunkHeaderSize + 4 && chunkAt + length <= data.Size();
}

bool HOMMinigameSaveData::Read(vfs::FileData& data)
{
    records_.clear();
    droppedOnLoad_ = false;
    if (kinds_.empty())
        return true;
    const uint32_t start = data.Position();
    uint32_t tag = 0;
    uint32_t count = 0;
    if (!util::ReadUInt32(data, tag) || !util::ReadUInt32(data, count))
        return false;
    // Each record takes its head, a chunk header and an end mark at least.
    const uint64_t least = kRecordHead + util::kChunkHeaderSize + 4;
    // The product is made in 64 bits, so a damaged count cannot wrap to a small size. A wrong tag,
    // or a count too big for the bytes left, switches to uncounted reading instead of giving up.
    bool counted = tag == kBlockTag && uint64_t(count) * least <= data.Size() - data.Position();
    if (!counted)
        Dropped(start, "a damaged block head");
    // Past damage the count no longer says where the block ends: records
    // are read while they follow one another, up to the chunks or the end
    // of the data that come after the block. A search for the next record
    // starts before the bytes a skipped record's chunk length passed over
    // (that length may be damaged too), never before a place that broke.
    uint32_t searchFrom = data.Position();
    uint32_t floor = 0;
    for (uint32_t done = 0;;) {
        const uint32_t at = data.Position();
        if (counted && done == count) {
            if (!LooksLikeRecord(data, at))
                return !droppedOnLoad_;
            Dropped(at, "records beyond the block's count");
            counted = false;
        }
        if (!counted && (at >= data.Size() || PeekU32(data, at) == util::kChunkTag))
            return !droppedOnLoad_;
        // While the count holds, a record is read without the test, so one of an unregistered
        // kind, which LooksLikeRecord refuses, is still skipped by its chunk.
        const RecordRead read = (counted || LooksLikeRecord(data, at)) ? ReadRecord(data) : RecordRead::Broken;
        ++done;
        if (read == RecordRead::Read)
            searchFrom = data.Position();
        if (read != RecordRead::Broken) {
            if (read == RecordRead::Dropped)
                searchFrom = at + 1;
            continue;
        }
        // Say a record skipped at 1000 claimed to reach 3000, and nothing readable is there. The
        // search starts at 1001 and may find a record at 1800 that the wrong length covered; floor
        // becomes 3001. If reading then breaks at 2500, the next search starts at 3001.
        uint32_t next = std::max(std::min(searchFrom, at + 1), floor);
        while (next < data.Size() && (next == at || !LooksLikeRecord(data, next)))
            ++next;
        floor = std::max(floor, at + 1);
        searchFrom = at + 1;
        Dropped(at, "a damaged record");
        data.SetPosition(next);
        if (next < data.Size()) {
            counted = false;
            continue;
        }
        // No record follows: the block ended at the damage when what
        // follows it is the data after the block; else its end is unknown.
        data.SetPosition(at);
        return false;
    }
}

void HOMMinigameSaveData::Dropped(uint32_t at, const char* what)
{
    droppedOnLoad_ = true;
    LOG_MSG(util::MSG_ERROR, kLog) << "Minigame save data: " << what << " at " << at << " passed over";
}

HOMMinigameSaveData::RecordRead HOMMinigameSaveData::ReadRecord(vfs::FileData& data)
{
    std::string kind;
    std::string name;
    int32_t profile = 0;
    if (!minigame_save::ReadText(data, kind) || !minigame_save::ReadText(data, name) ||
        !minigame_save::ReadI32(data, profile))
        return RecordRead::Broken;
    util::ChunkReader chunk(data);
    const uint32_t chunkStart = data.Position();
    const int32_t found = chunk.NextChunk();
    if (found < 0)
        return RecordRead::Broken;
    const MINIGAME_SAVE* entry = FindKind(kind);
    AbstractMinigameSave* made = entry && entry->create ? entry->create(*entry, entry->read, entry->write) : nullptr;
    if (!made) {
        // Without a chunk there is no length to skip by, and only the kind's own reader would know
        // how long the payload is.
        if (found != 1) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Cannot skip minigame save record '" << kind << "' without a chunk";
            return RecordRead::Broken;
        }
        LOG_MSG(util::MSG_WARNING, kLog) << "Skipping minigame save record of unknown kind '" << kind << "'";
        droppedOnLoad_ = true;
        chunk.SkipChunk();
        return RecordRead::Dropped;
    }
    // Owned from here on, so every return below frees the record unless it was moved into the
    // list.
    std::unique_ptr<AbstractMinigameSave> record(made);
    record->kind = entry->key;
    record->name = name;
    record->profile = profile;
    uint32_t endMark = 0;
    // The profile is tested before the payload is read. The end mark has to follow the payload
    // directly, which guards against a reader that stops short or runs past it.
    const bool whole = profile >= 0 && profile < GameRMS::kMaxProfiles && record->read &&
                       record->read(data, *record) && util::ReadUInt32(data, endMark) && endMark == kEndMark;
    if (!whole) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Damaged minigame save record '" << kind << "' of '" << name << "' at "
                                       << chunkStart;
        if (found != 1)
            return RecordRead::Broken;
        // Its chunk says where the next record starts: only this one is lost.
        droppedOnLoad_ = true;
        chunk.SkipChunk();
        return RecordRead::Dropped;
    }
    // The first record of a key wins; a duplicate is freed on return but still counts as read.
    if (!FindRecord(RecordKey(record->kind, record->name, record->profile)))
        records_.push_back(std::move(record));
    return RecordRead::Read;
}

} // namespace hom
