/*
 * Carries out the file steps of a save on the disk. Reading uses a file object local to the call,
 * whereas writing is spread over calls that share a FileIO held by the caller, so OpenForWriting
 * has to succeed before Write, Sync and Close can act on it. Opening, renaming and syncing a
 * folder all ask for exact name matching.
 */
#include "engine/rms/save_file_system.h"

#include "engine/util/file_io.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "platform/win32/sys_files.h"

namespace {

constexpr uint32_t kReading = util::FILE_READ | util::FILE_BINARY | util::FILE_EXACT_NAME;

} // namespace

SaveFileSystem& SaveFileSystem::Disk()
{
    static SaveFileSystem disk;
    return disk;
}

bool SaveFileSystem::ReadFile(const std::string& path, uint32_t limit, vfs::FileData& out)
{
    // Emptied first, so a failed open or an oversized file cannot leave earlier contents behind.
    out.Release();
    util::FileIO file;
    if (!file.Open(path, kReading))
        return false;
    const uint32_t size = file.GetSize();
    // Checked before Allocate, so an oversized file costs no memory; a size equal to limit still
    // passes.
    if (size > limit) {
        LOG_MSG(util::MSG_ERROR, "save_file_system")
            << "Savegame too large to be a save: " << path << " (" << size << " bytes)";
        return false;
    }
    uint8_t* block = out.Allocate(size);
    // An empty file skips the read and succeeds with zero bytes; a failed read drops the partly
    // filled block.
    if (size > 0 && !file.Read(block, size)) {
        out.Release();
        return false;
    }
    out.SetName(path);
    return true;
}

bool SaveFileSystem::Exists(const std::string& path)
{
    util::FileIO file;
    return file.Open(path, kReading);
}

bool SaveFileSystem::OpenForWriting(util::FileIO& file, const std::string& path)
{
    // The store writes a save in one block: one call hands it to the system.
    return file.Open(path, util::FILE_WRITE | util::FILE_BINARY | util::FILE_EXACT_NAME | util::FILE_UNBUFFERED);
}

bool SaveFileSystem::Write(util::FileIO& file, const void* data, uint32_t size) { return file.Write(data, size); }

bool SaveFileSystem::Sync(util::FileIO& file) { return file.Sync(); }

bool SaveFileSystem::Close(util::FileIO& file) { return file.Close(); }

bool SaveFileSystem::Discard(util::FileIO& file) { return file.Discard(); }

bool SaveFileSystem::Rename(const std::string& from, const std::string& to)
{
    return platform::RenamePath(from, to, platform::PathCase::Exact);
}

bool SaveFileSystem::Delete(const std::string& path) { return util::DeleteFile(path); }

bool SaveFileSystem::SyncFolder(const std::string& folder)
{
    return platform::SyncFolder(folder, platform::PathCase::Exact);
}
