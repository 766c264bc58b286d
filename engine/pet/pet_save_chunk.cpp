/*
 * Keeps one byte string per profile slot and carries it between the save file and a live creature.
 * ReadProfile and WriteProfile copy a length and raw bytes without interpreting them, while Store
 * and Restore run Pet::Save and Pet::Load over memory buffers. An empty string means no companion,
 * and the add and delete hooks keep the slots in step with the profiles.
 */
#include "engine/pet/pet_save_chunk.h"

#include <algorithm>
#include <cstring>

#include "engine/pet/pet.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"

namespace pet {

namespace {

constexpr const char* kLog = "pet_save";

bool IsSlot(int32_t index) { return index >= 0 && index < GameRMS::kMaxProfiles; }

} // namespace

PetSaveChunk& PetSaveChunk::Get()
{
    static PetSaveChunk chunk;
    return chunk;
}

uint32_t PetSaveChunk::GetId() const { return Pet::kSaveTag; }

bool PetSaveChunk::HasProfileData() const
{
    return std::any_of(profiles_.begin(), profiles_.end(), [](const std::string& data) { return !data.empty(); });
}

bool PetSaveChunk::ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t /*version*/)
{
    if (!IsSlot(index))
        return false;
    std::string& data = profiles_[static_cast<size_t>(index)];
    // Cleared before anything is read, so a failed read leaves the slot without a companion
    // instead of with the previous one.
    data.clear();
    uint32_t size = 0;
    if (!util::ReadUInt32(buffer, size))
        return false;
    // The length must fit both the limit and the bytes left: with 12 bytes remaining, a length of
    // 20 is refused. The buffer then jumps to its end, because a bad length gives no way to find
    // where the next data starts.
    if (size > kMaxDataSize || size > buffer.Size() - buffer.Position()) {
        buffer.SetPosition(buffer.Size());
        return false;
    }
    data.assign(reinterpret_cast<const char*>(buffer.Data() + buffer.Position()), size);
    buffer.Skip(size);
    return true;
}

bool PetSaveChunk::WriteProfile(util::AbstractFile& file, int32_t index)
{
    const std::string empty;
    // An index outside the slots is written like an empty slot: a length of 0 and no bytes.
    const std::string& data = IsSlot(index) ? profiles_[static_cast<size_t>(index)] : empty;
    return util::WriteUInt32(file, static_cast<uint32_t>(data.size())) &&
           (data.empty() || file.Write(data.data(), static_cast<uint32_t>(data.size())));
}

void PetSaveChunk::Reset()
{
    for (std::string& data : profiles_)
        data.clear();
}

void PetSaveChunk::OnProfileAdded(int32_t index)
{
    if (IsSlot(index))
        profiles_[static_cast<size_t>(index)].clear();
}

void PetSaveChunk::OnProfileDeleted(int32_t index)
{
    if (!IsSlot(index))
        return;
    // Later profiles move down one place: deleting index 1 puts slot 2's companion into slot 1.
    // The last slot is then cleared because a moved-from string has unspecified content. When the
    // last profile is the one deleted, nothing moves and the clear alone removes its companion.
    std::move(profiles_.begin() + index + 1, profiles_.end(), profiles_.begin() + index);
    profiles_.back().clear();
}

bool PetSaveChunk::HasCompanion(int32_t index) const
{
    return IsSlot(index) && !profiles_[static_cast<size_t>(index)].empty();
}

bool PetSaveChunk::Store(int32_t index, Pet& creature)
{
    if (!IsSlot(index))
        return false;
    util::MemoryFile file;
    if (!file.Open("", util::FILE_WRITE) || !creature.Save(file))
        return false;
    profiles_[static_cast<size_t>(index)].assign(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
    return true;
}

bool PetSaveChunk::Restore(int32_t index, Pet& creature) const
{
    if (!HasCompanion(index))
        return false;
    const std::string& data = profiles_[static_cast<size_t>(index)];
    vfs::FileData buffer;
    std::memcpy(buffer.Allocate(static_cast<uint32_t>(data.size())), data.data(), data.size());
    // Load fills the creature as it reads, so after a failure here some needs or clothing may
    // already have changed.
    if (creature.Load(buffer))
        return true;
    LOG_MSG(util::MSG_ERROR, kLog) << "The companion saved for profile " << index
                                   << " could not be read in full";
    return false;
}

} // namespace pet
