#pragma once
// The save store: everything the game remembers from one run to the next.
// A fixed global header (settings shared by every player) and up to seven
// fixed player profiles, plus the data of registered chunk objects and of
// the hooks that derived stores override, all in one save file in the user's
// folder. Saving never loses the previous save: the new data goes to a
// temporary file that is synced to the disk before it replaces the old file,
// which becomes the backup; loading restores from the backup or the
// temporary file, and keeps aside every file it cannot use.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/rms/game_rms_blocks.h"
#include "engine/util/memory_file.h"

namespace vfs {
class FileData;
}

class GameRMSChunk;
class SaveFileSystem;

class GameRMS {
public:
    static constexpr int32_t kMaxProfiles = 7;
    static constexpr uint32_t kChunkedFileId = 0x4B565346; // "FSVK"
    static constexpr uint32_t kChunkedVersion = 136;
    static constexpr uint32_t kContainerId = 0x4B565343; // "CSVK"
    static constexpr uint32_t kWrapperMagic = 0x4B564346; // "FCVK"
    static constexpr uint32_t kWrapperEndMarker = 0x4B564345; // "ECVK"
    static constexpr uint32_t kWrapperHeaderSize = 32;
    // Far above any real save; a file or a wrapper claiming more is damage,
    // refused before anything is allocated for it.
    static constexpr uint32_t kMaxSaveSize = 64u << 20;

    // Header option flag bits.
    static constexpr uint32_t kSystemCursorOption = 0x01;
    static constexpr uint32_t kFullscreenOption = 0x02;
    static constexpr uint32_t kHintsOption = 0x04;
    static constexpr uint32_t kNotificationsOption = 0x08;

    // The codes OnError receives.
    enum ErrorCode : int32_t {
        kErrorTooShort = 4,     // save data shorter than 12 bytes
        kErrorBadData = 5,      // unknown layout, wrong header, a section refused
        kErrorChecksum = 6,     // checksum mismatch; the backup is tried
        kErrorShortRead = 9,    // the data ended early
        kErrorOpenTemp = 10,    // the temporary file does not open for writing
        kErrorWrite = 11,       // building the data or writing the file failed
        kErrorNameEmpty = 12,
        kErrorNameTooLong = 13,
        kErrorNameBlank = 14,
        kErrorNameTaken = 15,
    };

    // The compressed wrapper's header fields.
    struct WrapperHeader {
        uint32_t checksum = 0;
        uint32_t method = 0;
        uint32_t compressedSize = 0;
        uint32_t uncompressedSize = 0;
    };

    // Shows a message to the player: title and text.
    using MessageHandler = std::function<void(const std::string&, const std::string&)>;

    // The save path is the folder followed by the save file's name.
    GameRMS(const std::string& folder, const std::string& saveFileName);
    virtual ~GameRMS();
    GameRMS(const GameRMS&) = delete;
    GameRMS& operator=(const GameRMS&) = delete;

    // Called by the application right after it created the store.
    virtual void OnCreated() {}
    // Every chunk's Shutdown, then the chunks that are not static are
    // deleted; the store is no longer loaded.
    virtual void Shutdown();
    // Reads the save file; afterwards the store is loaded whatever happened.
    // True when the file (or its backup) was accepted.
    virtual bool Load();
    // Writes the save file; nothing while not loaded. True when the new file
    // is in place.
    virtual bool Save();
    virtual void OnError(int32_t /*code*/) {}
    virtual bool StoresDisplayModePerProfile() const { return false; }
    virtual bool AddProfile(const std::string& name, const std::string& language, const std::string& locText);
    // Checks a new profile name, reporting the first problem to OnError.
    virtual bool ValidateProfileName(const std::string& name);
    virtual bool ValidateProfileName(const std::u16string& name);
    virtual bool SetCheatModeFlag(bool on);
    virtual bool AllowsCheatModeFlagChange() const { return false; }
    // Its answer is AddProfile's.
    virtual bool OnProfileAdded(int32_t /*index*/) { return true; }
    virtual void OnProfileSelected(int32_t /*index*/) {}
    // After AddProfile zeroed the new block.
    virtual void ClearProfileData(int32_t /*index*/) {}
    // The derived store's own global data, behind the global chunks.
    virtual bool LoadGlobal(vfs::FileData& /*buffer*/) { return true; }
    virtual bool SaveGlobal(util::AbstractFile& /*file*/) { return true; }
    virtual void OnProfileDeleted(int32_t /*index*/) {}
    // Last step of Reset.
    virtual void OnReset() {}
    virtual uint32_t GetLegacyId() const { return 0x64666C74; }
    virtual uint32_t GetLegacyVersion() const { return 135; }
    virtual bool UsesChunkedLayout() const { return false; }
    virtual bool CompressesFile() const { return false; }
    virtual uint32_t GetCompressionMethod() const { return 0; }
    virtual bool KeepsBackup() const { return true; }
    // Whether a damaged file stays as save path + ".crc" when its backup
    // was restored (without a restored backup it always stays).
    virtual bool KeepsCorruptCopy() const { return false; }
    // Renames the file, replacing the target in one step; the real result.
    virtual bool MoveFile(const std::string& source, const std::string& target);
    virtual bool FileExists(const std::string& path);
    virtual std::string GetBackupPath() const { return savePath_ + "_"; }
    virtual float GetDefaultMusicVolume() const { return 100.0f; }
    virtual float GetDefaultSoundVolume() const { return 100.0f; }
    virtual float GetDefaultVoiceVolume() const { return 100.0f; }
    // The derived store's own data of one profile, behind its chunks.
    virtual bool LoadProfile(vfs::FileData& /*buffer*/, int32_t /*index*/) { return true; }
    virtual bool SaveProfile(util::AbstractFile& /*file*/, int32_t /*index*/) { return true; }
    // Inflates the wrapper's payload into `destination`: exactly the
    // uncompressed size it declares, or false.
    virtual bool InflateData(const WrapperHeader& header, const uint8_t* payload, vfs::FileData& destination);
    // Compresses the stream into `payload`, filling the header's checksum
    // and compressed size.
    virtual bool DeflateData(const util::MemoryFile& stream, WrapperHeader& header, std::vector<uint8_t>& payload);

    // Header and blocks zeroed and set to their defaults; every chunk's
    // Reset, then OnReset. No profiles afterwards.
    void Reset();
    // Registers a chunk; the list order is the write order. False for null,
    // for a chunk already registered and for an identifier already taken.
    // The store deletes a chunk that is not static at Shutdown (or when it
    // goes); a static one must outlive the store's Shutdown.
    bool AddChunk(GameRMSChunk* chunk);

    // Null unless loaded with a current profile.
    GameRMSProfile* GetCurrentProfile();
    const GameRMSProfile* GetCurrentProfile() const;
    // Block 0..6 whatever the count, else null.
    GameRMSProfile* GetProfile(int32_t index);
    const GameRMSProfile* GetProfile(int32_t index) const;
    int32_t GetProfileCount() const { return header_.GetProfileCount(); }
    // As stored; a current profile exists only when it is below the count.
    int32_t GetCurrentProfileIndex() const { return header_.GetCurrentProfile(); }
    // "" for an index outside the profiles.
    std::string GetProfileName(int32_t index) const;
    std::string GetCurrentProfileName() const;
    bool ProfileNameExists(const std::string& name) const;
    bool ProfileNameExists(const std::u16string& name) const;
    void SelectProfile(int32_t index);
    void DeleteProfile(int32_t index);

    // 0 without a current profile or outside 0 .. 2999; the setter then
    // changes nothing.
    int32_t GetIntVar(int32_t index) const;
    void SetIntVar(int32_t index, int32_t value);
    // Reads, adds the delta and writes back, under the same rule.
    void AddIntVar(int32_t index, int32_t delta);
    bool GetCheatModeFlag() const;

    bool GetFullscreenFlag() const;
    void SetFullscreenFlag(bool on);
    bool GetSystemCursorFlag() const { return HasOption(kSystemCursorOption); }
    void SetSystemCursorFlag(bool on) { SetOption(kSystemCursorOption, on); }
    bool GetHintsFlag() const { return HasOption(kHintsOption); }
    void SetHintsFlag(bool on) { SetOption(kHintsOption, on); }
    bool GetNotificationsFlag() const { return HasOption(kNotificationsOption); }
    void SetNotificationsFlag(bool on) { SetOption(kNotificationsOption, on); }
    float GetSoundVolume() const { return header_.GetSoundVolume(); }
    void SetSoundVolume(float volume) { header_.SetSoundVolume(volume); }
    float GetMusicVolume() const { return header_.GetMusicVolume(); }
    // Clamped to 0 .. 100.
    void SetMusicVolume(float volume);
    float GetVoiceVolume() const { return header_.GetVoiceVolume(); }
    void SetVoiceVolume(float volume) { header_.SetVoiceVolume(volume); }
    // Stored cut to 249 characters; also switches the line-breaking rules.
    void SetLanguage(const std::string& language);
    std::string GetLanguage() const { return header_.GetLanguage(); }

    // Saves once to the next free save path + "_" + n; the name used is
    // handed back when asked. True when that save succeeded.
    bool SaveCopy(std::string* fileName = nullptr);

    // The plain stream in the layout UsesChunkedLayout chooses.
    bool Serialize(util::MemoryFile& file);
    // A plain stream of either layout into the store.
    bool Parse(vfs::FileData& buffer);
    void StampChecksum(util::MemoryFile& file) const;
    // Leaves the checksum field of the buffer at 0.
    bool VerifyChecksum(vfs::FileData& buffer) const;
    bool WrapCompressed(util::MemoryFile& file);
    bool UnwrapCompressed(vfs::FileData& buffer);
    // The chunk container of a profile section, or of the global section
    // for index -1.
    bool WriteChunks(util::AbstractFile& file, int32_t index);
    bool ReadChunks(vfs::FileData& buffer, int32_t index);

    bool IsLoaded() const { return loaded_; }
    bool LastLoadFailed() const { return lastLoadFailed_; }
    // How many profiles of its file the last load left out as unreadable;
    // the file that holds them was kept as save path + ".bad" before
    // anything could replace it.
    int32_t GetSkippedProfiles() const { return skippedProfiles_; }
    // The places in its file (0 for the file's first profile) of the
    // profiles the last load left out, in file order. Data of the global
    // part that names profiles by their place in the file follows its
    // profiles by them.
    const std::vector<int32_t>& GetLeftOutProfiles() const { return leftOutProfiles_; }
    // True while the data read last (or none yet) is in the single-block
    // layout; per-profile readers then read nothing of their own.
    bool IsLegacyLayout() const { return legacyLayout_; }
    const std::string& GetFolder() const { return folder_; }
    const std::string& GetSavePath() const { return savePath_; }

    // The application's cheat-mode access code; empty (the default) gives
    // no profile the flag.
    void SetCheatCode(const std::string& code) { cheatCode_ = code; }
    // How the corrupt-save messages reach the player; a message box by
    // default.
    void SetMessageHandler(MessageHandler handler);
    // The disk operations; the real disk by default.
    void SetFileSystem(SaveFileSystem& files) { files_ = &files; }

private:
    bool HasOption(uint32_t bit) const { return (header_.GetOptionFlags() & bit) != 0; }
    void SetOption(uint32_t bit, bool on);
    bool IsProfileIndex(int32_t index) const { return index >= 0 && index < GetProfileCount(); }
    void ReleaseChunks();
    GameRMSChunk* FindChunk(uint32_t id);

    // Serialize and Parse.
    // Grows a stream that the fixed blocks would outgrow once to their size,
    // so that a save of several profiles is not grown and copied over and
    // over as they go in.
    void MakeRoomForBlocks(util::MemoryFile& file) const;
    bool SerializeSections(util::MemoryFile& file);
    bool ParseLegacy(vfs::FileData& buffer);
    bool ParseChunked(vfs::FileData& buffer, uint32_t headerSize, uint32_t blockSize);
    bool WriteProfileSection(util::AbstractFile& file, int32_t index);
    bool ReadProfileSection(vfs::FileData& buffer, int32_t index, uint32_t blockSize);

    // Save and Load.
    std::string TempPath() const { return savePath_ + ".tmp"; }
    bool WriteTempFile(util::MemoryFile& stream);
    // Writes the whole file and waits until it is on the disk; a file left
    // half-written is removed. False when it did not open (`opened` false)
    // or could not be written.
    bool WriteDurably(const std::string& path, const void* data, uint32_t size, bool& opened);
    void RotateOldFile();
    bool ReadSaveData(const std::string& path, vfs::FileData& data);
    bool LoadSaveFile();
    bool ParseVerified(vfs::FileData& data);
    // Moves the backup into place and loads it; the damaged copy goes once
    // the backup was accepted, unless such copies are kept.
    bool RestoreFromBackup(const std::string& damagedCopy);
    // A complete temporary file left by a save that stopped before its
    // final rename.
    bool LoadUnfinishedSave();
    // A nested load of the file just moved to the save path; true when it
    // was accepted.
    bool LoadMovedIntoPlace();
    // No profiles, default settings, loaded; false.
    bool StartFresh();
    // Moves the file at the save path to the first free name of save path
    // + suffix (then + "_2", "_3" ...), so that no kept copy is ever
    // replaced; the name used, or "" when it could not be moved.
    std::string KeepAside(const std::string& suffix);
    // Copies the file at the save path the same way, leaving it in place.
    std::string KeepCopy(const std::string& suffix);
    // The first of save path + suffix, + "_2", "_3" ... that is free.
    std::string FreeKeptName(const std::string& suffix);
    void ShowCorruptMessage(bool restored);

    GameRMSHeader header_;
    std::array<GameRMSProfile, kMaxProfiles> profiles_;
    std::string folder_;
    std::string savePath_;
    bool loaded_ = false;
    // Set while a load works on a file moved into place from a backup or
    // an unfinished save.
    bool restoring_ = false;
    bool lastLoadFailed_ = false;
    bool legacyLayout_ = true;
    int32_t skippedProfiles_ = 0;
    std::vector<int32_t> leftOutProfiles_;
    std::vector<GameRMSChunk*> chunks_;
    std::string cheatCode_;
    MessageHandler showMessage_;
    SaveFileSystem* files_;
    // Each save is built in the block the last one grew, kept for the next.
    util::MemoryFile stream_;
};
