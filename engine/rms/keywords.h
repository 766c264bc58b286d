#pragma once
// Named integer levels ("keywords"): one global set and one set per save
// store profile, following the store's profile indices. A level above 0
// means the keyword is set; tests may negate with a leading '!'. Written
// into the save data as tagged sections.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/num/named_set.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

class GameRMS;

class Keywords {
public:
    struct KEYWORD_DATA {
        std::string name;
        int32_t level = 0;
        // Bit 0 keeps the record when its set is cleared with clearAll false.
        uint8_t flags = 0;
    };
    using KeywordSet = num::NamedSet<KEYWORD_DATA*>;

    static constexpr uint32_t kTag = 0x6B776400; // the bytes version, 'd', 'w', 'k'
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kEndMarker = 0x075DB389;

    // With `clamp` a level never goes below 0. The current profile set is
    // the one of the store's current profile index.
    Keywords(bool clamp, const GameRMS& store);
    ~Keywords();
    Keywords(const Keywords&) = delete;
    Keywords& operator=(const Keywords&) = delete;

    // Exactly one set is searched: the current profile set (null when there
    // is none) or the global set.
    KEYWORD_DATA* Find(const std::string& name, bool inProfile) const;
    // The profile set first when asked, then the global set when asked and
    // nothing was found; 0 when neither has the keyword.
    int32_t GetLevel(const std::string& name, bool inProfile, bool inGlobal) const;
    // "!name" is set when name's level is below 1.
    bool IsSet(const std::string& name, bool inProfile, bool inGlobal) const;
    // "!name" holds when name's level is below the minimum.
    bool IsAtLeast(const std::string& name, int32_t minimum, bool inProfile, bool inGlobal) const;
    // Adds to or replaces the level, creating the keyword when missing;
    // the new level, 0 when a profile keyword has no current profile.
    int32_t Set(const std::string& name, int32_t value, bool inProfile, bool add);
    void Remove(const std::string& name, bool fromProfile, bool fromGlobal);
    uint32_t GetProfileCount() const;
    // In the current profile set's order; null out of range.
    const KEYWORD_DATA* GetProfileEntry(uint32_t index) const;
    // With clearAll false the keywords flagged to stay survive.
    void ClearAll(bool clearAll);
    void ClearProfile(int32_t index, bool clearAll);
    // Follows the store: the sets of later profiles move one place down.
    void DeleteProfile(int32_t index);

    // A profile's section is written and read only in the chunked layout;
    // in the single-block layout the global section carries every profile.
    bool WriteProfile(util::AbstractFile& file, int32_t index) const;
    bool WriteGlobal(util::AbstractFile& file) const;
    bool ReadProfile(vfs::FileData& buffer, int32_t index);
    bool ReadGlobal(vfs::FileData& buffer);

    // The global and the current profile keywords to the log, by name.
    void Dump() const;

private:
    static constexpr int32_t kProfileSets = 7;

    KeywordSet* ProfileSet(int32_t index) const;
    KeywordSet* CurrentSet() const;
    KeywordSet& GlobalSet() const { return *sets_[0]; }
    void Clear(KeywordSet& set, bool clearAll);
    bool WriteRecords(util::AbstractFile& file, const KeywordSet& set) const;
    bool ReadRecords(vfs::FileData& buffer, KeywordSet& set, uint32_t version);

    const GameRMS& store_;
    // The global set, then one per profile.
    std::array<std::unique_ptr<KeywordSet>, 1 + kProfileSets> sets_;
    bool clamp_;
};
