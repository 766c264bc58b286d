/*
 * Keeps text entries in seven per-profile collections and moves them to and from the save data.
 * Get and Set work on the active collection, normally that of the store's current profile. While
 * loading, ReadGroup points overrideIndex_ at the profile being filled, so that Set can be reused
 * for it, and the public readers put it back to -1. The store's layout decides whether the profile
 * sections or the global section carry the data; the other kind succeeds without touching the
 * file.
 */
#include "engine/rms/gen_string_data.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/rms/game_rms.h"
#include "engine/rms/save_fields.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"

namespace {

// Leaves out the low byte of a tag: 0x67736401 still matches kTag in ReadProfile, while ReadGlobal
// compares the whole value.
constexpr uint32_t kTagMask = 0xFFFFFF00;
constexpr uint32_t kProfileGroups = 7;

// A text: its 16-bit length, then (when not empty) its bytes and a zero.
bool WriteText(util::AbstractFile& file, const std::string& text)
{
    // At most 65,535 bytes may remain here: a size of 65,536 would become 0 in the cast below and
    // read back as an empty text.
    const std::string fitted = rms::FitText(text, GenStringData::kMaxTextLength + 1, "Saved string");
    const auto length = static_cast<uint16_t>(fitted.size());
    // The stored length leaves out the closing zero: "abc" takes 2 + 3 + 1 = 6 bytes, an empty
    // text just 2.
    return rms::WriteUInt16(file, length) && (length == 0 || file.Write(fitted.c_str(), length + 1u));
}

bool ReadText(vfs::FileData& buffer, std::string& text)
{
    uint16_t length = 0;
    if (!rms::ReadUInt16(buffer, length))
        return false;
    text.clear();
    if (length == 0)
        return true;
    // The closing zero must be there too, so a length of 3 with 3 bytes left is refused.
    if (uint64_t(length) + 1 > buffer.Size() - buffer.Position()) {
        buffer.Skip(length + 1u);
        return false;
    }
    text.assign(reinterpret_cast<const char*>(buffer.Data() + buffer.Position()), length);
    buffer.Skip(length + 1u);
    return true;
}

} // namespace

// Filling the seven slots up front means a null from ProfileSets can only stand for an index
// outside 0 to 6.
GenStringData::GenStringData(const GameRMS& store) : store_(store)
{
    for (auto& sets : profiles_)
        sets = std::make_unique<SetCollection>(true, true, false);
}

GenStringData::~GenStringData() = default;

GenStringData::SetCollection* GenStringData::ProfileSets(int32_t index) const
{
    return index >= 0 && index < kProfiles ? profiles_[index].get() : nullptr;
}

// The override wins over the current profile, so loading profile 4 while profile 0 is current
// still stores into 4.
GenStringData::SetCollection* GenStringData::ActiveSets() const
{
    return ProfileSets(overrideIndex_ >= 0 ? overrideIndex_ : store_.GetCurrentProfileIndex());
}

bool GenStringData::Get(const std::string& setName, const std::string& key, std::string* value,
                        std::vector<std::string>* list, uint32_t* count, int32_t mode)
{
    SetCollection* sets = ActiveSets();
    StringDataSet* set = sets ? sets->Find(setName) : nullptr;
    const StringData* entry = set ? set->entries.Find(key) : nullptr;
    if (!entry)
        return false;
    if (value)
        *value = entry->value;
    // The count goes both ways: asking for 5 of 3 texts returns 3 and sets the count to 3, asking
    // for 2 returns the first 2. With either pointer null, no list is copied.
    if (list && count) {
        *count = std::min<uint32_t>(*count, static_cast<uint32_t>(entry->list.size()));
        list->assign(entry->list.begin(), entry->list.begin() + *count);
    }
    // Removal waits until the copies are made, because entry belongs to the set being changed.
    // Mode 0 drops the whole set with its other keys; mode 1 leaves the set in place even when it
    // becomes empty.
    if (mode == kRemoveSet)
        sets->Remove(setName, true);
    else if (mode == kRemoveEntry)
        set->entries.Remove(key, true);
    return true;
}

void GenStringData::Set(const std::string& setName, const std::string& key, const std::string& value,
                        const std::vector<std::string>& list)
{
    SetCollection* sets = ActiveSets();
    if (setName.empty() || key.empty() || !sets)
        return;
    StringDataSet* set = sets->Find(setName);
    // The set is created before the value is looked at, so an empty value under a new set name
    // leaves an empty set behind.
    if (!set) {
        set = new StringDataSet;
        set->name = setName;
        sets->Add(setName, set);
    }
    StringData* entry = set->entries.Find(key);
    if (value.empty()) {
        if (entry)
            set->entries.Remove(key, true);
        return;
    }
    if (!entry) {
        entry = new StringData{key, {}, {}};
        set->entries.Add(key, entry);
    }
    entry->value = value;
    const size_t kept = std::min<size_t>(list.size(), kMaxListSize);
    if (kept < list.size())
        LOG_MSG(util::MSG_WARNING, "gen_string_data")
            << "Only " << kMaxListSize << " list texts are kept for " << setName << " / " << key << "; "
            << static_cast<uint32_t>(list.size() - kept) << " dropped";
    // The old list is replaced as a whole, never merged: an empty list clears the texts an entry
    // had.
    entry->list.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept));
}

void GenStringData::ClearAll()
{
    for (auto& sets : profiles_)
        sets->Clear();
}

void GenStringData::ClearProfile(int32_t index)
{
    if (SetCollection* sets = ProfileSets(index))
        sets->Clear();
}

// Deleting profile 2 moves profiles 3 to 6 into places 2 to 5. The rotation moves the pointers, so
// no texts are copied and no slot becomes null. For index 6 clearing is enough and the rotation
// changes nothing.
void GenStringData::DeleteProfile(int32_t index)
{
    if (!ProfileSets(index))
        return;
    profiles_[index]->Clear();
    // The emptied collection ends up last, as profile 6.
    std::rotate(profiles_.begin() + index, profiles_.begin() + index + 1, profiles_.end());
}

// Counts come before what they count: sets, then per set its name and entries, then per entry its
// key, value and list. ReadGroup takes the fields in this same order, so the two must change
// together.
bool GenStringData::WriteGroup(util::AbstractFile& file, const SetCollection& sets) const
{
    if (!util::WriteUInt32(file, sets.Count()))
        return false;
    for (const auto setItem : sets) {
        const StringDataSet& set = *setItem.value;
        if (!WriteText(file, set.name) || !util::WriteUInt32(file, set.entries.Count()))
            return false;
        for (const auto entryItem : set.entries) {
            const StringData& entry = *entryItem.value;
            if (!WriteText(file, entry.key) || !WriteText(file, entry.value) ||
                !util::WriteUInt32(file, static_cast<uint32_t>(entry.list.size())))
                return false;
            for (const std::string& text : entry.list)
                if (!WriteText(file, text))
                    return false;
        }
    }
    return true;
}

bool GenStringData::WriteProfile(util::AbstractFile& file, int32_t index) const
{
    if (!store_.UsesChunkedLayout())
        return true;
    // A bad index fails only in the chunked layout; otherwise the method has already returned
    // true.
    const SetCollection* sets = ProfileSets(index);
    return sets && util::WriteUInt32(file, kTag) && WriteGroup(file, *sets) && util::WriteUInt32(file, kEndMarker);
}

bool GenStringData::WriteGlobal(util::AbstractFile& file) const
{
    if (store_.UsesChunkedLayout())
        return true;
    if (!util::WriteUInt32(file, kTag) || !util::WriteUInt32(file, kProfileGroups))
        return false;
    for (const auto& sets : profiles_)
        if (!WriteGroup(file, *sets))
            return false;
    return util::WriteUInt32(file, kEndMarker);
}

// Leaves overrideIndex_ set on success and on failure, so a caller must reset it, or later Get and
// Set calls would keep using this profile.
bool GenStringData::ReadGroup(vfs::FileData& buffer, int32_t index)
{
    overrideIndex_ = index;
    uint32_t setCount = 0;
    if (!util::ReadUInt32(buffer, setCount))
        return false;
    for (uint32_t s = 0; s < setCount; ++s) {
        std::string setName;
        uint32_t entryCount = 0;
        if (!ReadText(buffer, setName) || !util::ReadUInt32(buffer, entryCount))
            return false;
        // A set with no entries is read past but not recreated, since sets come into being only in
        // Set.
        for (uint32_t e = 0; e < entryCount; ++e) {
            std::string key;
            std::string value;
            uint32_t listCount = 0;
            if (!ReadText(buffer, key) || !ReadText(buffer, value) || !util::ReadUInt32(buffer, listCount))
                return false;
            std::vector<std::string> list;
            for (uint32_t i = 0; i < listCount; ++i) {
                std::string text;
                if (!ReadText(buffer, text))
                    return false;
                // Texts beyond what an entry holds are read past, not kept.
                if (list.size() < kMaxListSize)
                    list.push_back(std::move(text));
            }
            // Set's rules apply to loaded data as well: a repeated key replaces the earlier entry,
            // and an empty value removes it.
            Set(setName, key, value, list);
        }
    }
    return true;
}

bool GenStringData::ReadProfile(vfs::FileData& buffer, int32_t index)
{
    if (store_.IsLegacyLayout())
        return true;
    uint32_t tag = 0;
    if (!ProfileSets(index) || !util::ReadUInt32(buffer, tag) || (tag & kTagMask) != kTag)
        return false;
    // Cleared only once the index and tag are accepted, so a foreign section leaves the old texts
    // alone. Without the clearing, loaded entries would mix with them.
    ClearProfile(index);
    uint32_t end = 0;
    // The result is held in a variable so that the override is reset after a failed read too.
    const bool read = ReadGroup(buffer, index) && util::ReadUInt32(buffer, end) && end == kEndMarker;
    overrideIndex_ = -1;
    return read;
}

bool GenStringData::ReadGlobal(vfs::FileData& buffer)
{
    if (!store_.IsLegacyLayout())
        return true;
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != kTag)
        return false;
    ClearAll();
    uint32_t groups = 0;
    bool read = util::ReadUInt32(buffer, groups) && groups == kProfileGroups;
    // Stops at the first group that fails; the profiles after it stay empty because of ClearAll
    // above.
    for (int32_t i = 0; read && i < kProfiles; ++i)
        read = ReadGroup(buffer, i);
    uint32_t end = 0;
    read = read && util::ReadUInt32(buffer, end) && end == kEndMarker;
    overrideIndex_ = -1;
    return read;
}
