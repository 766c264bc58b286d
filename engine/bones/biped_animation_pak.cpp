// The biped pak, "anim/mega.pak": every record of the set in one file, so
// that a start reads one file instead of hundreds.
#include <string>

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"

namespace bones {

namespace {

constexpr const char* kLog = "biped_anim";
// Far above any real pak; a larger file is damaged.
constexpr uint32_t kMaxPakBytes = 512u << 20;

} // namespace

// A file on disk goes before the archive, which is asked only when no such file exists. Both ways
// end in ReadPak, so the bytes get the same checks wherever they come from.
bool BipedAnimationSet::LoadPak(const std::string& path)
{
    if (!util::FileIO::Exists(path)) {
        vfs::FileData data;
        if (!vfs::VFS::Instance().ReadFile(path, data)) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load pak file " << path << " from archive!";
            return false;
        }
        return ReadPak(path, data.Data(), data.Size());
    }
    std::string bytes;
    if (!util::FileIO::ReadAll(path, kMaxPakBytes, bytes)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load Pak file " << path;
        return false;
    }
    return ReadPak(path, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

// A wrong magic or version refuses the whole pak. An entry cut short only ends the reading: the
// records before it stay and the result is still true.
bool BipedAnimationSet::ReadPak(const std::string& path, const uint8_t* data, uint32_t size)
{
    ByteReader reader(data, size);
    uint32_t magic = 0, version = 0, count = 0;
    if (!reader.U32(magic) || magic != kBipedPakMagic) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Error in PAK File Magic #";
        return false;
    }
    if (!reader.U32(version) || version != kBipedPakVersion) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Error in PAK Version #";
        return false;
    }
    reader.U32(count);
    for (uint32_t entry = 0; entry < count; ++entry) {
        std::string name;
        uint32_t bytes = 0;
        if (!reader.Text(name, kNameFieldSize) || !reader.U32(bytes)) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Pak file " << path << " ends within entry " << entry + 1 << " of "
                                           << count;
            break;
        }
        // The record gets its own reader, and the outer one moves on by the stored size whatever
        // ReadRecord used, so a misread record does not put the following entries out of step.
        ByteReader record = reader.Next(bytes);
        ReadRecord(name, record);
        reader.Skip(bytes);
    }
    return true;
}

// The pak is put together in memory and goes to the file only when every part of it was written,
// so a failure on the way never reaches WritePakFile.
void BipedAnimationSet::SavePak(const std::string& path) const
{
    util::MemoryFile pak;
    pak.Open("", 0);
    bool written = PutU32(pak, kBipedPakMagic) && PutU32(pak, kBipedPakVersion) && PutU32(pak, Count());
    for (const auto& [key, animation] : *this) {
        // Each record is written to its own memory file first, because its size stands before its
        // data. Two parts of 30 frames take 40 + 2 * 136 + 60 * 16 = 1272 bytes, and the entry
        // 1340 with its 64-byte name and 4-byte size.
        util::MemoryFile record;
        record.Open("Memfile", 0);
        // Once one write has failed, the later entries are skipped.
        written = written && BipedAnimation::Write(*animation, record) && PutText(pak, animation->name, kNameFieldSize) &&
                  PutU32(pak, record.GetSize()) && pak.Write(record.GetData(), record.GetSize());
    }
    if (!written || !WritePakFile(path, pak))
        LOG_MSG(util::MSG_ERROR, kLog) << "unable to save Pak file " << path;
}

} // namespace bones
