#pragma once
// The minigame save registry: the record kinds by key, the live records of
// every profile, and the block in which the profile data carries them. A
// record is made the first time a minigame of its row looks for it in the
// current profile and lives until its profile is deleted or reset, the
// records are cleared or the block is read again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/save/save_hooks.h"
#include "hom/sys_opt/hom_services.h"

namespace hom {

struct MinigameInfo;

class HOMMinigameSaveData : public MinigameSaveRegistry, public HOMSaveBlockOwner {
public:
    static constexpr uint32_t kBlockTag = 0x484D4701;
    static constexpr uint32_t kEndMark = 0x454F4301;

    struct MINIGAME_SAVE;
    using CreateFn = AbstractMinigameSave* (*)(const MINIGAME_SAVE& entry, MinigameReadFn read, MinigameWriteFn write);
    struct MINIGAME_SAVE {
        std::string key;
        CreateFn create = nullptr;
        MinigameReadFn read = nullptr;
        MinigameWriteFn write = nullptr;
    };

    static HOMMinigameSaveData& Instance();

    // A key already registered changes only with `replace`.
    void Register(const std::string& key, CreateFn create, MinigameReadFn read, MinigameWriteFn write, bool replace);
    // The framework's kind of that key, when it has one.
    void RegisterKind(const std::string& key) override;
    bool HasRecordKind(const std::string& type) const;
    bool HasRecordKind(const MinigameInfo* row) const;
    // The current profile's record of the row, made when its kind exists.
    AbstractMinigameSave* GetRecord(const MinigameInfo* row);
    void Forget(const MinigameInfo* row, bool erase);
    void RemoveProfile(int32_t profile, bool shift);
    void Clear() { records_.clear(); }
    // Every kind and record gone (a test's clean slate).
    void Reset();

    bool Write(util::AbstractFile& file) const;
    // Reads the block, passing over damaged records and records of kinds
    // not registered: a record whose chunk is whole is skipped by its
    // length, and after broken framing reading goes on with the next record
    // found. False when it passed over any: the records read stay, and the
    // position is at the block's end, or where the damage began when the
    // end cannot be told.
    bool Read(vfs::FileData& data);

    // The record-kind key of a minigame Type, and a record's own key.
    static std::string KindOf(const std::string& type);
    static std::string RecordKey(const std::string& kind, const std::string& name, int32_t profile);

    const std::vector<std::unique_ptr<AbstractMinigameSave>>& Records() const { return records_; }
    AbstractMinigameSave* FindRecord(const std::string& key) const;

    bool disabled = false;

    // --- The save store's block -------------------------------------------------------------
    bool SaveGlobal(util::AbstractFile& file) override { return Write(file); }
    bool LoadGlobal(vfs::FileData& buffer) override;
    bool SaveProfile(util::AbstractFile&, int32_t) override { return true; }
    bool LoadProfile(vfs::FileData&, int32_t) override { return true; }
    void ResetProfile(int32_t index) override { RemoveProfile(index, false); }
    void DeleteProfile(int32_t index) override { RemoveProfile(index, true); }
    void ResetAll() override { Clear(); }
    uint32_t GetGlobalTag() const override { return kBlockTag; }

private:
    enum class RecordRead { Read, Dropped, Broken };

    HOMMinigameSaveData() = default;
    const MINIGAME_SAVE* FindKind(const std::string& key) const;
    // Dropped: the record is lost, the position after its chunk. Broken:
    // where the next record starts is unknown.
    RecordRead ReadRecord(vfs::FileData& data);
    // A record of a registered kind with a whole chunk starts there.
    bool LooksLikeRecord(const vfs::FileData& data, uint32_t at) const;
    void Dropped(uint32_t at, const char* what);

    std::vector<MINIGAME_SAVE> kinds_;
    std::vector<std::unique_ptr<AbstractMinigameSave>> records_;
    bool droppedOnLoad_ = false;
};

// Makes the registry the program's: the policy object registers its kinds
// there and the save store hands it the minigame block.
void InstallMinigameSaveData();

} // namespace hom
