// The save file on disk: writing it without ever losing the previous save,
// and reading it back, restoring from the backup or an unfinished save and
// keeping aside every file that cannot be used.
#include <initializer_list>

#include "engine/lang/str_man.h"
#include "engine/rms/game_rms.h"
#include "engine/rms/load_damage.h"
#include "engine/rms/save_fields.h"
#include "engine/rms/save_file_system.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/util/utf.h"
#include "engine/vfs/file_data.h"

namespace {

// Kept copies of one kind beyond which the last name is reused.
constexpr int kMaxKeptCopies = 100;

// The localized text of the first key that has one, else the fallback.
std::string LocalText(std::initializer_list<const char*> keys, const char* fallback)
{
    for (const char* key : keys) {
        const std::u16string text = lang::StrMan::Instance().GetString(key, u"");
        if (!text.empty())
            return util::WideToUtf8(text);
    }
    return fallback;
}

} // namespace

bool GameRMS::Save()
{
    // Without a user folder nothing is written: the working folder and the
    // program's folder are no place for the player's files.
    if (!loaded_ || folder_.empty())
        return false;
    stream_.Rewrite();
    // A stream that failed to build is never written: the file on disk stays.
    if (!Serialize(stream_))
        return false;
    StampChecksum(stream_);
    if (CompressesFile() && !WrapCompressed(stream_))
        return false;
    // The old file is touched only once the new one is safely on the disk.
    if (!WriteTempFile(stream_))
        return false;
    RotateOldFile();
    if (!MoveFile(TempPath(), savePath_)) {
        // The complete temporary file stays for the next load to find.
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to move the new savegame into place: " << savePath_;
        OnError(kErrorWrite);
        return false;
    }
    if (legacyLayout_ && UsesChunkedLayout())
        legacyLayout_ = false;
    return true;
}

bool GameRMS::WriteTempFile(util::MemoryFile& stream)
{
    bool opened = false;
    if (WriteDurably(TempPath(), stream.GetData(), stream.GetSize(), opened))
        return true;
    if (!opened) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to open the savegame for writing: " << TempPath();
        OnError(kErrorOpenTemp);
        return false;
    }
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to write the savegame: " << TempPath();
    OnError(kErrorWrite);
    return false;
}

bool GameRMS::WriteDurably(const std::string& path, const void* data, uint32_t size, bool& opened)
{
    util::FileIO file;
    opened = files_->OpenForWriting(file, path);
    if (!opened)
        return false;
    if (files_->Write(file, data, size) && files_->Sync(file) && files_->Close(file))
        return true;
    files_->Discard(file);
    return false;
}

void GameRMS::RotateOldFile()
{
    std::string target;
    if (legacyLayout_ && UsesChunkedLayout())
        target = savePath_ + ".old";
    else if (KeepsBackup())
        target = GetBackupPath();
    else
        return;
    // Not fatal: the new file still replaces the old one in one step. The
    // folder is synced once, after the new file has taken the old one's
    // place: either both renames reach the disk or the loader finds the
    // backup and the complete temporary file, which it restores.
    // The rename is tried at once: only when it fails is it asked whether
    // there was a previous savegame at all (a first save has none).
    if (!files_->Rename(savePath_, target) && FileExists(savePath_))
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to keep the previous savegame as " << target;
}

bool GameRMS::MoveFile(const std::string& source, const std::string& target)
{
    if (!files_->Rename(source, target))
        return false;
    if (!files_->SyncFolder(folder_))
        LOG_MSG(util::MSG_WARNING, "game_rms") << "Unable to sync the savegame folder: " << folder_;
    return true;
}

bool GameRMS::FileExists(const std::string& path) { return files_->Exists(path); }

bool GameRMS::Load()
{
    const bool nested = restoring_;
    const bool accepted = LoadSaveFile();
    if (!nested)
        restoring_ = false;
    return accepted;
}

bool GameRMS::ReadSaveData(const std::string& path, vfs::FileData& data)
{
    if (!files_->ReadFile(path, kMaxSaveSize, data))
        return false;
    if (data.Size() > 4 && rms::LoadUInt32(data.Data()) == kWrapperMagic)
        return UnwrapCompressed(data);
    return true;
}

bool GameRMS::LoadSaveFile()
{
    Reset();
    if (folder_.empty()) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "No user folder: running without saving";
        loaded_ = true;
        return false;
    }
    vfs::FileData data;
    if (ReadSaveData(savePath_, data)) {
        if (VerifyChecksum(data))
            return ParseVerified(data);
        OnError(kErrorChecksum);
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Invalid CRC32! Trying to restore from backup";
        const std::string damaged = KeepAside(".crc");
        return KeepsBackup() ? RestoreFromBackup(damaged) : StartFresh();
    }
    // A file that is there but cannot be used (unreadable, a broken
    // wrapper) is kept and counts as missing.
    const bool unreadable = FileExists(savePath_);
    // A file too large to copy is moved aside whole, so that no later save
    // replaces it.
    if (unreadable && KeepAside(".crc").empty())
        MoveFile(savePath_, FreeKeptName(".crc"));
    if (!restoring_) {
        const bool backupThere = KeepsBackup() && FileExists(GetBackupPath());
        if (LoadUnfinishedSave())
            return true;
        if (backupThere)
            return RestoreFromBackup(std::string());
    }
    if (unreadable) {
        // The player's profiles are gone from view: never without a word.
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Savegame cannot be read. Recreating!: " << savePath_;
        if (!restoring_)
            ShowCorruptMessage(false);
    } else {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Savegame doesn't exist. Recreating!: " << savePath_;
    }
    return StartFresh();
}

bool GameRMS::ParseVerified(vfs::FileData& data)
{
    loaded_ = true;
    lastLoadFailed_ = !Parse(data);
    if (!lastLoadFailed_) {
        // The next save would write the file without the profiles or the
        // sections it could not read, and the one after would replace the
        // backup too.
        if (rms::LeftDataOut(*this)) {
            const std::string kept = KeepCopy(".bad");
            if (!kept.empty())
                LOG_MSG(util::MSG_ERROR, "game_rms") << "Savegame data that could not be read is kept in " << kept;
        }
        return true;
    }
    // The whole file is kept.
    skippedProfiles_ = 0;
    rms::ForgetDroppedSections(*this);
    Reset();
    // Intact data that this program cannot read (a newer version, a refused
    // chunk) is never overwritten by the saves that follow.
    const std::string kept = KeepAside(".bad");
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Savegame could not be read; kept as " << kept;
    if (!restoring_)
        ShowCorruptMessage(false);
    return false;
}

bool GameRMS::RestoreFromBackup(const std::string& damagedCopy)
{
    const std::string backup = GetBackupPath();
    if (!FileExists(backup) || !MoveFile(backup, savePath_)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Cannot find backup file";
        if (!restoring_)
            ShowCorruptMessage(false);
        return StartFresh();
    }
    if (LoadMovedIntoPlace()) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Savegame successfully restored from backup";
        ShowCorruptMessage(true);
        if (!damagedCopy.empty() && !KeepsCorruptCopy())
            files_->Delete(damagedCopy);
        lastLoadFailed_ = false;
        return true;
    }
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Restoring savegame from backup failed";
    ShowCorruptMessage(false);
    return StartFresh();
}

bool GameRMS::LoadUnfinishedSave()
{
    // Only a complete one: its checksum proves it was written to the end.
    vfs::FileData data;
    if (!ReadSaveData(TempPath(), data) || !VerifyChecksum(data))
        return false;
    LOG_MSG(util::MSG_WARNING, "game_rms") << "Savegame missing; taking the unfinished save " << TempPath();
    return MoveFile(TempPath(), savePath_) && LoadMovedIntoPlace();
}

bool GameRMS::LoadMovedIntoPlace()
{
    restoring_ = true;
    Load();
    return !lastLoadFailed_;
}

bool GameRMS::StartFresh()
{
    Reset();
    // Only after a nested load: a fresh file takes the place of what could
    // not be used.
    if (loaded_)
        Save();
    loaded_ = true;
    lastLoadFailed_ = true;
    return false;
}

std::string GameRMS::FreeKeptName(const std::string& suffix)
{
    std::string target = savePath_ + suffix;
    for (int n = 2; n <= kMaxKeptCopies && FileExists(target); ++n)
        target = savePath_ + suffix + "_" + std::to_string(n);
    return target;
}

std::string GameRMS::KeepAside(const std::string& suffix)
{
    const std::string target = FreeKeptName(suffix);
    if (MoveFile(savePath_, target))
        return target;
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to keep the savegame aside as " << target;
    return std::string();
}

std::string GameRMS::KeepCopy(const std::string& suffix)
{
    const std::string target = FreeKeptName(suffix);
    vfs::FileData original;
    bool opened = false;
    if (files_->ReadFile(savePath_, kMaxSaveSize, original) &&
        WriteDurably(target, original.Data(), original.Size(), opened) && files_->SyncFolder(folder_))
        return target;
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Unable to keep a copy of the savegame as " << target;
    return std::string();
}

void GameRMS::ShowCorruptMessage(bool restored)
{
    if (restored)
        showMessage_(LocalText({"CORRUPT_SAVE_RECOVERED_HEADER", "CORRUPT_SAVE_HEADER"}, "Saved Game Corrupted"),
                     LocalText({"CORRUPT_SAVE_RECOVERED_MSG", "CORRUPT_SAVE_MSG"},
                               "Your profile has been corrupted and successfully restored from backup."));
    else
        showMessage_(LocalText({"CORRUPT_SAVE_HEADER"}, "Saved Game Corrupted"),
                     LocalText({"CORRUPT_SAVE_MSG"}, "Your profile has been corrupted, and is being reset."));
}
