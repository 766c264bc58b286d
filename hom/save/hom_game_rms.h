#pragma once
// The hidden-object layer's save store. On top of the engine store it keeps
// the keywords (with the layer's rules: definitions, temporary and room-
// bound keywords, expressions, the keyword mode, listeners), the string
// store, the profile data, and the blocks of the other hidden-object
// owners, all written in a fixed order and kept in step with the engine's
// profiles. The game's store derives from it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/rms/game_rms.h"
#include "engine/rms/gen_string_data.h"
#include "engine/rms/keywords.h"

namespace hom {
class HOMRoom;
class HOMSaveBlockOwner;
} // namespace hom

class HOMGameRMS : public GameRMS {
public:
    // Flags of SetKeywords and SetKeyword.
    static constexpr uint32_t KEYWORD_NOTIFY = 1;
    static constexpr uint32_t KEYWORD_TEMPORARY = 2;
    static constexpr uint32_t KEYWORD_ROOM_BOUND = 4;
    static constexpr uint32_t KEYWORD_NO_LIST = 8;
    // The keyword mode of a bonus minigame's replay: sets are temporary and
    // tests see only temporary keywords.
    static constexpr int32_t kReplayKeywordMode = 3;

    struct TEMP_KEYWORD {
        std::string name;
        int32_t level = 0;
        // Set with the temporary flag, not only because of the keyword mode.
        bool isExplicit = false;
        // Applies only while its room is active.
        bool roomBound = false;
        hom::HOMRoom* room = nullptr;
    };
    using KeywordCallback = void (*)(void* owner, const char* name, int32_t userValue);
    struct NOTIFY_KEYWORD {
        KeywordCallback callback = nullptr;
        void* owner = nullptr;
        int32_t userValue = 0;
    };

    HOMGameRMS(const std::string& folder, const std::string& saveFileName);
    ~HOMGameRMS() override;

    // The live hidden-object store, else null.
    static HOMGameRMS* Get();

    // --- The engine store's hooks ------------------------------------------------
    // Profile-name errors (codes 12 to 15) are shown to the player.
    void OnError(int32_t code) override;
    // The active room's live state recorded first (SaveHooks::recordLiveState).
    bool Save() override;
    bool SetCheatModeFlag(bool on) override;
    bool OnProfileAdded(int32_t index) override;
    void OnProfileSelected(int32_t index) override;
    void ClearProfileData(int32_t index) override;
    bool LoadGlobal(vfs::FileData& buffer) override;
    bool SaveGlobal(util::AbstractFile& file) override;
    void OnProfileDeleted(int32_t index) override;
    void OnReset() override;
    float GetDefaultMusicVolume() const override { return 75.0f; }
    float GetDefaultSoundVolume() const override { return 75.0f; }
    float GetDefaultVoiceVolume() const override { return 75.0f; }
    bool LoadProfile(vfs::FileData& buffer, int32_t index) override;
    bool SaveProfile(util::AbstractFile& file, int32_t index) override;

    // --- Its own virtual operations ----------------------------------------------
    virtual void OnProfileDataChanged() {}
    virtual void OnSubgameChanged(const std::string& /*oldSubgame*/, const std::string& /*newSubgame*/) {}
    virtual int32_t GetDifficulty() const { return 0; }
    virtual bool UsesKeywordLists() const { return true; }
    // The store's state to the log.
    virtual void DumpInfo() const;
    virtual void OnNameErrorClosed();

    // The profile's slot reset, its local keywords with the keep flag kept.
    void ResetProfileDataKeepFlagged(int32_t index);
    std::string GetCurrentSubgameName() const;
    // An empty name is the default subgame.
    bool IsCurrentSubgame(const std::string& name, bool whenNoProfile) const;

    // --- Keywords ----------------------------------------------------------------
    // The number of terms handled.
    int32_t SetKeywords(const std::string& text, uint32_t flags, hom::HOMRoom* room);
    int32_t SetKeywords(const std::string& text, bool temporary, hom::HOMRoom* room, bool notify);
    void SetKeyword(const std::string& term, uint32_t flags, hom::HOMRoom* room);
    // `any`: at least one term holds, else every term; a null room is the
    // active room for the complex-logic form.
    bool TestKeywords(const std::string& expression, bool any, hom::HOMRoom* room);
    bool TestKeyword(const std::string& term);
    // The '%' form without its '%'.
    bool TestKeywordLogic(const std::string& expression);
    int32_t GetKeywordLevel(const std::string& name);
    int32_t GetKeywordLevels(const std::string& list, bool sum);
    void ClearTemporaryKeywords(hom::HOMRoom* room, bool notify, bool all, bool roomBoundOnly);
    void CommitTemporaryKeywords(hom::HOMRoom* room);
    void SetKeywordMode(int32_t mode, bool commitFirst);
    int32_t GetKeywordMode() const { return keywordMode_; }
    void UpdateReachedLevel();
    int32_t GetReachedLevel() const { return reachedLevel_; }
    void OnKeywordChanged(const std::string& name, uint32_t flags);
    void AddKeywordListener(void* owner, KeywordCallback callback, int32_t userValue, bool replace);
    void RemoveKeywordListener(void* owner);
    const num::NamedSet<TEMP_KEYWORD*>& GetTempKeywords() const { return tempKeywords_; }

    Keywords& GetKeywords() { return keywords_; }
    GenStringData& GetStringData() { return strings_; }

private:
    // Keywords.
    bool IsTempActive(const TEMP_KEYWORD& keyword) const;
    void DropTemporaryKeywords();
    void SaveIfLevelAtLeast5();

    // Blocks.
    bool SaveOwnerChunk(util::AbstractFile& file, hom::HOMSaveBlockOwner* owner, int32_t index, const char* marking,
                        const char* saving, const char* writing);
    bool LoadOwnerChunk(vfs::FileData& buffer, hom::HOMSaveBlockOwner* owner, int32_t index, const char* badHeader,
                        const char* skipped, const char* cannotSkip);
    // Steps shared by selecting and adding a profile.
    void FollowCurrentProfile(int32_t index);
    void ResetProfileSlot(int32_t index);

    Keywords keywords_;
    int32_t reachedLevel_ = 0;
    int32_t keywordMode_ = 0;
    bool keepFlaggedOnReset_ = false;
    GenStringData strings_;
    num::NamedSet<TEMP_KEYWORD*> tempKeywords_{true, true, false};
    std::vector<std::string> clearNames_;
    // In ascending order of the owner's address.
    std::vector<NOTIFY_KEYWORD> keywordListeners_;
};

namespace hom {
// Where the owners of hidden-object blocks keep them: a store exists that
// writes each profile's blocks in the profile's chunk; the file being read
// keeps every profile's blocks in its global block (also without a store).
bool StoreSavesPerProfile();
bool FileIsSingleBlock();
// A reader passed over part of the file the live store is reading (nothing
// without a store): the store keeps the file and the player is told.
void NoteDroppedOnLoad();
} // namespace hom
