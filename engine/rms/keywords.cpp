/*
 * Holds keyword levels in eight sets, slot 0 for the global keywords and slot 1 + i for profile i,
 * and saves them as tagged record lists. The level tests go through GetLevel, which can fall back
 * from the current profile to the global set. The store supplies the current profile index and the
 * layout. The global section is written in both layouts; in the single-block one it also carries
 * the seven profile sets, and the profile sections are skipped.
 */
#include "engine/rms/keywords.h"

#include <algorithm>
#include <vector>

#include "engine/rms/game_rms.h"
#include "engine/rms/save_fields.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace {

// Splits a tag into name and version: 0x6B776401 gives kTag and version 1.
constexpr uint32_t kTagMask = 0xFFFFFF00;
constexpr uint32_t kLegacyGroupCount = 7;
constexpr size_t kDumpWidth = 75;

std::unique_ptr<Keywords::KeywordSet> MakeSet() { return std::make_unique<Keywords::KeywordSet>(true, true, false); }

// The text must not be longer than 75 characters, or the unsigned subtraction would wrap to a huge
// count. The start banner has 24, so it gets 51 spaces.
std::string Padded(const std::string& text) { return text + std::string(kDumpWidth - text.size(), ' '); }

} // namespace

Keywords::Keywords(bool clamp, const GameRMS& store) : store_(store), clamp_(clamp)
{
    for (auto& set : sets_)
        set = MakeSet();
}

Keywords::~Keywords() = default;

Keywords::KeywordSet* Keywords::ProfileSet(int32_t index) const
{
    // The lower bound matters: without it, index -1 would land on slot 0 and return the global set
    // as a profile.
    return index >= 0 && index < kProfileSets ? sets_[1 + index].get() : nullptr;
}

Keywords::KeywordSet* Keywords::CurrentSet() const { return ProfileSet(store_.GetCurrentProfileIndex()); }

Keywords::KEYWORD_DATA* Keywords::Find(const std::string& name, bool inProfile) const
{
    const KeywordSet* set = inProfile ? CurrentSet() : &GlobalSet();
    return set ? set->Find(name) : nullptr;
}

int32_t Keywords::GetLevel(const std::string& name, bool inProfile, bool inGlobal) const
{
    // A profile record wins even at level 0: with 0 in the profile and 3 globally, asking for both
    // gives 0.
    const KEYWORD_DATA* found = inProfile ? Find(name, true) : nullptr;
    if (!found && inGlobal)
        found = Find(name, false);
    return found ? found->level : 0;
}

bool Keywords::IsSet(const std::string& name, bool inProfile, bool inGlobal) const
{
    return IsAtLeast(name, 1, inProfile, inGlobal);
}

// For a keyword at level 1 and a minimum of 2, "a" fails and "!a" holds. A missing keyword counts
// as level 0, so "!a" holds for it with a minimum of 1. Just one '!' is stripped, and an empty
// name never holds.
bool Keywords::IsAtLeast(const std::string& name, int32_t minimum, bool inProfile, bool inGlobal) const
{
    if (name.empty())
        return false;
    if (name[0] == '!')
        return GetLevel(name.substr(1), inProfile, inGlobal) < minimum;
    return GetLevel(name, inProfile, inGlobal) >= minimum;
}

int32_t Keywords::Set(const std::string& name, int32_t value, bool inProfile, bool add)
{
    KeywordSet* set = inProfile ? CurrentSet() : &GlobalSet();
    if (!set)
        return 0;
    KEYWORD_DATA* record = set->Find(name);
    if (!record) {
        // A new record starts at 0, so adding 3 to a missing keyword gives 3, the same as setting
        // it.
        record = new KEYWORD_DATA{name, 0, 0};
        set->Add(name, record);
    }
    // The sum is formed in 64 bits because overflow of a signed 32-bit addition is undefined.
    int32_t level = add ? static_cast<int32_t>(int64_t(record->level) + value) : value;
    // Adding -5 to level 2 stores 0 with clamping and -3 without. The record stays at level 0,
    // where it still hides a global keyword in GetLevel; Remove is what brings the fallback back.
    if (clamp_ && level < 0)
        level = 0;
    record->level = level;
    return level;
}

// The keep flag is not consulted here: it protects a record from clearing, not from removal by
// name.
void Keywords::Remove(const std::string& name, bool fromProfile, bool fromGlobal)
{
    if (KeywordSet* set = fromProfile ? CurrentSet() : nullptr)
        set->Remove(name, true);
    if (fromGlobal)
        GlobalSet().Remove(name, true);
}

uint32_t Keywords::GetProfileCount() const
{
    const KeywordSet* set = CurrentSet();
    return set ? set->Count() : 0;
}

const Keywords::KEYWORD_DATA* Keywords::GetProfileEntry(uint32_t index) const
{
    const KeywordSet* set = CurrentSet();
    if (!set || index >= set->Count())
        return nullptr;
    // Walks from the start for each call, so visiting a whole set by index takes quadratic time.
    auto it = set->begin();
    for (uint32_t i = 0; i < index; ++i)
        ++it;
    return (*it).value;
}

// Records to keep are copied out by value before the set is emptied, then added again as new
// objects with the same level and flags. Pointers obtained earlier from Find must not be used
// afterwards, even for keywords that survive.
void Keywords::Clear(KeywordSet& set, bool clearAll)
{
    std::vector<KEYWORD_DATA> kept;
    if (!clearAll)
        for (const auto item : set)
            if (item.value->flags & 1)
                kept.push_back(*item.value);
    set.Clear();
    for (const KEYWORD_DATA& record : kept)
        set.Add(record.name, new KEYWORD_DATA(record));
}

void Keywords::ClearAll(bool clearAll)
{
    for (auto& set : sets_)
        Clear(*set, clearAll);
}

void Keywords::ClearProfile(int32_t index, bool clearAll)
{
    if (KeywordSet* set = ProfileSet(index))
        Clear(*set, clearAll);
}

// Call this along with the store's own deletion, or levels end up under the wrong profile. Records
// flagged to stay go as well. Deleting profile 2 empties slot 3, moves slots 4 to 7 down by one
// and puts the emptied set in slot 7; slot 0 is outside the rotation.
void Keywords::DeleteProfile(int32_t index)
{
    if (!ProfileSet(index))
        return;
    sets_[1 + index]->Clear();
    // The emptied set ends up last, as profile 6.
    std::rotate(sets_.begin() + 1 + index, sets_.begin() + 2 + index, sets_.end());
}

bool Keywords::WriteRecords(util::AbstractFile& file, const KeywordSet& set) const
{
    if (!util::WriteUInt32(file, set.Count()))
        return false;
    // Each record in one write: its name field, its level and its flags.
    uint8_t bytes[rms::kNameFieldSize + 5];
    for (const auto item : set) {
        const KEYWORD_DATA& record = *item.value;
        rms::SetFieldText(bytes, rms::kNameFieldSize, record.name, "Keyword name");
        rms::StoreUInt32(bytes + rms::kNameFieldSize, static_cast<uint32_t>(record.level));
        bytes[rms::kNameFieldSize + 4] = record.flags;
        if (!file.Write(bytes, sizeof bytes))
            return false;
    }
    return true;
}

bool Keywords::WriteProfile(util::AbstractFile& file, int32_t index) const
{
    const KeywordSet* set = ProfileSet(index);
    if (!store_.UsesChunkedLayout())
        return true;
    return set && util::WriteUInt32(file, kTag | kVersion) && WriteRecords(file, *set) &&
           util::WriteUInt32(file, kEndMarker);
}

bool Keywords::WriteGlobal(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, kTag | kVersion) || !WriteRecords(file, GlobalSet()))
        return false;
    // Here the profile sets follow the global records under the one tag and end marker, with their
    // number in front.
    if (!store_.UsesChunkedLayout()) {
        if (!util::WriteUInt32(file, kLegacyGroupCount))
            return false;
        for (int32_t i = 0; i < kProfileSets; ++i)
            if (!WriteRecords(file, *ProfileSet(i)))
                return false;
    }
    return util::WriteUInt32(file, kEndMarker);
}

bool Keywords::ReadRecords(vfs::FileData& buffer, KeywordSet& set, uint32_t version)
{
    uint32_t count = 0;
    if (!util::ReadUInt32(buffer, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<KEYWORD_DATA>();
        // Version 0 records end after the level. Reading a flags byte there would shift the
        // records that follow, so flags keeps its default of 0.
        if (!rms::ReadNameField(buffer, record->name) || !rms::ReadInt32(buffer, record->level) ||
            (version >= 1 && !rms::ReadUInt8(buffer, record->flags)))
            return false;
        // Levels from the file bypass Set, so the lower bound has to be applied here again.
        if (clamp_ && record->level < 0)
            record->level = 0;
        // A second record of a name is dropped.
        if (set.Add(record->name, record.get()))
            record.release();
    }
    return true;
}

bool Keywords::ReadProfile(vfs::FileData& buffer, int32_t index)
{
    if (store_.IsLegacyLayout())
        return true;
    KeywordSet* set = ProfileSet(index);
    uint32_t tag = 0;
    // The version is checked before anything is cleared, so a section of version 2 is refused with
    // the old keywords intact.
    if (!set || !util::ReadUInt32(buffer, tag) || (tag & kTagMask) != kTag || (tag & ~kTagMask) > kVersion)
        return false;
    set->Clear();
    uint32_t end = 0;
    return ReadRecords(buffer, *set, tag & ~kTagMask) && util::ReadUInt32(buffer, end) && end == kEndMarker;
}

bool Keywords::ReadGlobal(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag) || (tag & kTagMask) != kTag || (tag & ~kTagMask) > kVersion)
        return false;
    const uint32_t version = tag & ~kTagMask;
    const bool legacy = store_.IsLegacyLayout();
    // In the single-block layout this section refills the profile sets too, so they must be
    // emptied first. Otherwise old records would block loaded ones of the same name. In the other
    // layout ReadProfile clears its own set.
    if (legacy)
        ClearAll(true);
    else
        GlobalSet().Clear();
    if (!ReadRecords(buffer, GlobalSet(), version))
        return false;
    if (legacy) {
        uint32_t groups = 0;
        if (!util::ReadUInt32(buffer, groups) || groups != kLegacyGroupCount)
            return false;
        // The profile groups have no tags of their own, so the version from the global tag applies
        // to them.
        for (int32_t i = 0; i < kProfileSets; ++i)
            if (!ReadRecords(buffer, *ProfileSet(i), version))
                return false;
    }
    uint32_t end = 0;
    return util::ReadUInt32(buffer, end) && end == kEndMarker;
}

void Keywords::Dump() const
{
    auto line = [](const std::string& text) { LOG_MSG(util::MSG_COMMENT, "keywords") << text; };
    auto records = [&line](const KeywordSet& set) {
        // Sorting pointers leaves the set's own order alone, which GetProfileEntry relies on.
        std::vector<const KEYWORD_DATA*> sorted;
        for (const auto item : set)
            sorted.push_back(item.value);
        std::sort(sorted.begin(), sorted.end(), [](const KEYWORD_DATA* a, const KEYWORD_DATA* b) {
            // Both names are lowered so that "Beta" comes after "alpha"; a plain comparison would
            // put capitals first.
            return util::ToLower(a->name) < util::ToLower(b->name);
        });
        for (const KEYWORD_DATA* record : sorted)
            line("   -> " + record->name + "   :: " + std::to_string(record->level));
    };
    const std::string equals(kDumpWidth, '=');
    const std::string dashes(kDumpWidth, '-');
    line(equals);
    line(Padded("= START LOGGING KEYWORDS"));
    line(dashes);
    line(" ");
    line("GLOBAL KEYWORDS:");
    records(GlobalSet());
    if (const KeywordSet* current = CurrentSet()) {
        line(" ");
        line("LOCAL KEYWORDS:");
        records(*current);
    }
    line(" ");
    line(dashes);
    line(Padded("= END LOGGING KEYWORDS"));
    line(equals);
}
