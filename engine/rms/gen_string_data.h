#pragma once
// Named text values per save store profile: for each of the seven profiles
// a collection of named sets, each mapping a key to a text value with an
// optional list of further texts. Parts of the game keep small pieces of
// text state here without a save format of their own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

class GameRMS;

class GenStringData {
public:
    struct StringData {
        std::string key;
        std::string value;
        std::vector<std::string> list;
    };
    struct StringDataSet {
        std::string name;
        num::NamedSet<StringData*> entries{true, true, false};
    };
    using SetCollection = num::NamedSet<StringDataSet*>;

    // What Get does after answering.
    enum GetMode : int32_t { kRemoveSet = 0, kRemoveEntry = 1, kKeep = 2 };

    static constexpr uint32_t kTag = 0x67736400;
    static constexpr uint32_t kEndMarker = 0x0466C880;
    // The list texts an entry holds, as many as a reader takes.
    static constexpr uint32_t kMaxListSize = 10;
    // Texts are saved with a 16-bit length.
    static constexpr size_t kMaxTextLength = 65535;

    // The active sets are those of the store's current profile.
    explicit GenStringData(const GameRMS& store);
    ~GenStringData();
    GenStringData(const GenStringData&) = delete;
    GenStringData& operator=(const GenStringData&) = delete;

    // False without active sets, such a set or such an entry. Otherwise the
    // value is copied out, and with a list and a count, count := min(count,
    // list size) texts of the list; then the mode applies.
    bool Get(const std::string& setName, const std::string& key, std::string* value,
             std::vector<std::string>* list, uint32_t* count, int32_t mode);
    // An empty value removes the entry (the set stays); otherwise the entry
    // is created or replaced, with at most kMaxListSize list texts (more are
    // dropped, logged). Nothing without a set name, a key or active sets.
    void Set(const std::string& setName, const std::string& key, const std::string& value,
             const std::vector<std::string>& list);
    void ClearAll();
    void ClearProfile(int32_t index);
    // Follows the store: the sets of later profiles move one place down.
    void DeleteProfile(int32_t index);

    // A profile's section in the chunked layout; the global section holds
    // every profile in the single-block layout.
    bool WriteProfile(util::AbstractFile& file, int32_t index) const;
    bool WriteGlobal(util::AbstractFile& file) const;
    bool ReadProfile(vfs::FileData& buffer, int32_t index);
    bool ReadGlobal(vfs::FileData& buffer);

private:
    static constexpr int32_t kProfiles = 7;

    SetCollection* ActiveSets() const;
    SetCollection* ProfileSets(int32_t index) const;
    bool WriteGroup(util::AbstractFile& file, const SetCollection& sets) const;
    // Reads one profile's group into profile `index` through Set.
    bool ReadGroup(vfs::FileData& buffer, int32_t index);

    const GameRMS& store_;
    std::array<std::unique_ptr<SetCollection>, kProfiles> profiles_;
    // The profile a read stores into; -1 outside reads.
    int32_t overrideIndex_ = -1;
};
