#include "hom/minigames/save/hom_minigame_save_data.h"

#include <algorithm>

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/save/minigame_save_fields.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigame_data.h"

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

uint32_t PeekU32(const vfs::FileData& data)
{
    const uint8_t* at = data.Data() + data.Position();
    return at[0] | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) | (uint32_t{at[3]} << 24);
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

std::string HOMMinigameSaveData::RecordKey(const std::string& kind, const std::string& name, int32_t profile)
{
    return kind + "_" + name + "_" + std::to_string(profile + 1);
}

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
    record->empty = true;
    records_.emplace_back(record);
    return record;
}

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
    std::vector<const AbstractMinigameSave*> written;
    for (const auto& record : records_)
        if (record->write && !record->empty)
            written.push_back(record.get());
    if (!util::WriteUInt32(file, kBlockTag) || !util::WriteUInt32(file, static_cast<uint32_t>(written.size())))
        return false;
    for (const AbstractMinigameSave* record : written) {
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
    if (buffer.Size() - buffer.Position() < 4 || PeekU32(buffer) != kBlockTag) {
        records_.clear();
        return true;
    }
    return Read(buffer);
}

bool HOMMinigameSaveData::Read(vfs::FileData& data)
{
    records_.clear();
    uint32_t tag = 0;
    uint32_t count = 0;
    if (!util::ReadUInt32(data, tag) || tag != kBlockTag)
        return false;
    // Each record takes its head, a chunk header and an end mark at least.
    if (!minigame_save::ReadCount(data, kRecordHead + util::kChunkHeaderSize + 4, count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
        if (!ReadRecord(data))
            return false;
    return true;
}

bool HOMMinigameSaveData::ReadRecord(vfs::FileData& data)
{
    std::string kind;
    std::string name;
    int32_t profile = 0;
    if (!minigame_save::ReadText(data, kind) || !minigame_save::ReadText(data, name) ||
        !minigame_save::ReadI32(data, profile))
        return false;
    util::ChunkReader chunk(data);
    const uint32_t chunkStart = data.Position();
    const int32_t found = chunk.NextChunk();
    if (found < 0)
        return false;
    const MINIGAME_SAVE* entry = FindKind(kind);
    AbstractMinigameSave* made = entry && entry->create ? entry->create(*entry, entry->read, entry->write) : nullptr;
    if (!made) {
        if (found != 1) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Cannot skip minigame save record '" << kind << "' without a chunk";
            return false;
        }
        LOG_MSG(util::MSG_WARNING, kLog) << "Skipping minigame save record of unknown kind '" << kind << "'";
        return chunk.SkipChunk();
    }
    std::unique_ptr<AbstractMinigameSave> record(made);
    record->kind = entry->key;
    record->name = name;
    record->profile = profile;
    uint32_t endMark = 0;
    if (!record->read || !record->read(data, *record) || !util::ReadUInt32(data, endMark) || endMark != kEndMark) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Damaged minigame save record '" << kind << "' of '" << name << "' at "
                                       << chunkStart;
        return false;
    }
    if (!FindRecord(RecordKey(record->kind, record->name, record->profile)))
        records_.push_back(std::move(record));
    return true;
}

} // namespace hom
