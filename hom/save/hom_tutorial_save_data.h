#pragma once
// Where each profile's tutorials stand: for every hidden-object game state,
// the record name of the tutorial step that was current and whether the
// state's tutorial trigger still had armed records, so that loading the
// profile resumes the tutorial there. It is the tutorials' progress
// listener and the owner of the save store's tutorial block: every profile
// in one block (form A) when the store keeps the whole store in one block,
// each profile in its own chunk (form B) when it keeps profiles in chunks.
//
// Records stand in the file as 512 bytes each: the game state's name and
// the step's name in 250-byte fields ending in a zero byte, the flags, and
// 8 zero bytes. Names longer than 249 bytes are cut, with a log line.
// Process-wide, built at first use. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tutorial/tutorial.h"
#include "hom/save/save_hooks.h"

namespace gameflow {
class GameState;
}

namespace hom {

struct TutorialSaveInfo {
    static constexpr uint32_t kTriggersArmed = 1; // flags: the state's trigger had armed records
    static constexpr uint32_t kSize = 512;

    std::string stateName; // the key, compared without regard to case
    std::string stepName;  // empty when no step was current
    uint32_t flags = 0;
};

class HOMTutorialSaveData : public tutorial::TutorialSaveData, public HOMSaveBlockOwner {
public:
    static constexpr int32_t kProfiles = 7;
    static constexpr uint32_t kTagAll = 0x484D4702;     // form A
    static constexpr uint32_t kTagProfile = 0x484D4703; // form B, the newest of 0x484D4700 to 0x484D4703
    static constexpr uint32_t kEndTag = 0x454F4302;

    static HOMTutorialSaveData& Get();
    ~HOMTutorialSaveData() override;

    // The owner's record after a step change; removed once the tutorial
    // has ended and the owner's trigger has nothing armed.
    void OnProgress(tutorial::Tutorial* tutorial, tutorial::TutorialEvent* step) override;
    // The current profile's record of the state: the tutorial's current
    // step and the trigger flag; removed when not kept. Nothing without a
    // tutorial, a named state, a save store or a current profile.
    void Store(gameflow::GameState* state, tutorial::Tutorial* tutorial, bool keep);
    // The current profile's record of the state, or null.
    const TutorialSaveInfo* GetInfo(const gameflow::GameState* state) const;
    // Every record of the profile, in the order they were added.
    const std::vector<TutorialSaveInfo>& GetProfile(int32_t index) const;
    void ClearProfile(int32_t index);

    // Form A: the first record of each of the seven profiles.
    bool WriteAll(util::AbstractFile& file) const;
    bool ReadAll(vfs::FileData& buffer);
    // Form B: every record of one profile.
    bool WriteProfile(util::AbstractFile& file, int32_t index) const;
    bool ReadProfile(vfs::FileData& buffer, int32_t index);

    // --- The save store's block ----------------------------------------------------
    bool SaveGlobal(util::AbstractFile& file) override { return WriteAll(file); }
    bool LoadGlobal(vfs::FileData& buffer) override { return ReadAll(buffer); }
    bool SaveProfile(util::AbstractFile& file, int32_t index) override { return WriteProfile(file, index); }
    bool LoadProfile(vfs::FileData& buffer, int32_t index) override { return ReadProfile(buffer, index); }
    void ResetProfile(int32_t index) override { ClearProfile(index); }
    // Clears the profile and moves the later ones down by one.
    void DeleteProfile(int32_t index) override;
    void ResetAll() override;

private:
    HOMTutorialSaveData() = default;

    std::array<std::vector<TutorialSaveInfo>, kProfiles> profiles_;
};

// Makes the save data the owner of the save store's tutorial block.
void InstallTutorialSaveData();

} // namespace hom
