#pragma once
// The hidden-object layer's record beside each of the save store's
// profiles: the profile's subgames (each with its rooms, inventory and
// journal), which one is current, and the saved item states. Follows the
// store's profile hooks and is written as a tagged record, in either of the
// store's file layouts.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom {

class HOMItemSaveData;

// What the profile record asks of a subgame's inventory and journal: their
// own block of the save data. The inventory and the journal implement it.
class SubgameBlock {
public:
    virtual ~SubgameBlock() = default;
    virtual bool WriteBlob(util::AbstractFile& file) const = 0;
    // False on damage, the read position at the end of what was read.
    virtual bool ReadBlob(vfs::FileData& buffer) = 0;
    // The tag every written block begins with, by which a file saved
    // before the block existed is told from one that has it; 0: none.
    virtual uint32_t GetBlockTag() const { return 0; }
};

// Makers of a new subgame's inventory and journal, installed by those
// subsystems (which make them through the policy object). Without a journal
// maker the game has no journals and no journal block is written or read.
struct SubgameBlockMakers {
    std::function<std::unique_ptr<SubgameBlock>()> inventory;
    std::function<std::unique_ptr<SubgameBlock>()> journal;

    static SubgameBlockMakers& Get();
};

struct SubGameInfo {
    explicit SubGameInfo(const std::string& subgameName);

    std::string name;
    std::string previousRoom;
    std::string currentRoom;
    // Null until their subsystems install makers.
    std::unique_ptr<SubgameBlock> journal;
    std::unique_ptr<SubgameBlock> inventory;
};

class ProfileInfo {
public:
    explicit ProfileInfo(const std::string& profileName);
    ~ProfileInfo();
    ProfileInfo(const ProfileInfo&) = delete;
    ProfileInfo& operator=(const ProfileInfo&) = delete;

    // Makes the named subgame current, created when missing; the store
    // hears of a change from another subgame.
    SubGameInfo* SetSubgame(const std::string& subgameName);
    // The current subgame's room moves to its previous room, unless it is
    // already the room (without regard to case) and `force` is false.
    void SetCurrentRoom(const std::string& room, bool force);
    // The named subgame, created (not made current) when missing.
    SubGameInfo* FindOrAddSubgame(const std::string& subgameName);

    std::string name;
    num::NamedSet<SubGameInfo*> subgames{true, true, false};
    // In the order they were added, which is the order they are written.
    std::vector<SubGameInfo*> subgameOrder;
    SubGameInfo* currentSubgame = nullptr;
    std::unique_ptr<HOMItemSaveData> itemSaveData;
};

// The policy object's default subgame, "main" without one.
std::string DefaultSubgameName();

class HOMProfileData {
public:
    static constexpr uint32_t kTag = 0x48505203;
    static constexpr uint32_t kTagBase = 0x48505200;
    static constexpr int32_t kMaxProfiles = 7;
    static constexpr const char* kPlaceholderName = "YO!";

    static HOMProfileData& Get();

    // Single-block layout: every profile; nothing (and true) in the
    // per-profile layout.
    virtual bool SaveAll(util::AbstractFile& file);
    virtual bool LoadAll(vfs::FileData& buffer);
    // Per-profile layout: one profile; nothing (and true) in the single-
    // block layout. Profiles load in slot order.
    virtual bool SaveProfile(util::AbstractFile& file, int32_t index);
    virtual bool LoadProfile(vfs::FileData& buffer, int32_t index);
    virtual void Shutdown();
    virtual ~HOMProfileData();

    // The current record after the call.
    ProfileInfo* Select(int32_t index);
    // Takes the record: replaces the one at index, else appends it; a
    // record that finds no slot is deleted.
    void Put(ProfileInfo* record, int32_t index);
    void Remove(int32_t index);
    void Reset(int32_t index);
    void Clear();

    ProfileInfo* GetCurrent() const { return current_; }
    ProfileInfo* GetProfile(int32_t index) const;
    int32_t GetCount() const { return count_; }

    num::NotifyEvent<ProfileInfo> added;
    num::NotifyEvent<ProfileInfo> selected;
    num::NotifyEvent<ProfileInfo> removed;
    num::NotifyEvent<ProfileInfo> reset;

private:
    HOMProfileData();
    HOMProfileData(const HOMProfileData&) = delete;
    HOMProfileData& operator=(const HOMProfileData&) = delete;

    void Fire(num::NotifyEvent<ProfileInfo>& channel, ProfileInfo* record);
    bool WriteSubgame(util::AbstractFile& file, const ProfileInfo& profile, const SubGameInfo& subgame,
                      bool chunked) const;
    bool ReadProfileAll(vfs::FileData& buffer);
    // `end`: where the subgame's chunk ends, 0 when it stands in none.
    bool ReadSubgameChunked(vfs::FileData& buffer, ProfileInfo& profile, uint64_t end);

    ProfileInfo* current_ = nullptr;
    std::array<ProfileInfo*, kMaxProfiles> profiles_{};
    int32_t count_ = 0;
    bool notifying_ = false;
};

} // namespace hom
