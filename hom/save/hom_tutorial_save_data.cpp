/*
 * Keeps a set of tutorial records for each profile and turns the sets into save blocks and back.
 * Progress arrives through OnProgress, which has Store add, refresh or erase one record in the
 * current profile's set; GetInfo finds it again by the state's name. Both block forms use the same
 * record reader and writer and close with the same end tag. Put and Store keep one record per name
 * in a set, case ignored. The save store's hooks know the object once InstallTutorialSaveData has
 * run.
 */
#include "hom/save/hom_tutorial_save_data.h"

#include <algorithm>
#include <cstring>

#include "engine/gameflow/game_state.h"
#include "engine/rms/save_fields.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_tutorial_save_data";
// The low byte of a tag is the version of its layout: 0x484D4703 is version 3 of 0x484D4700.
constexpr uint32_t kTagMask = 0xFFFFFF00u;
constexpr uint32_t kMaxProfileRecords = 255; // form B counts them in a byte

bool ValidProfile(int32_t index) { return index >= 0 && index < HOMTutorialSaveData::kProfiles; }

int32_t CurrentProfile()
{
    // Without a store the index is -1, which ValidProfile turns down.
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetCurrentProfileIndex() : -1;
}

bool TriggerArmed(const gameflow::GameState* state)
{
    const auto& armed = SaveHooks::Get().tutorialTriggerArmed;
    return armed && armed(state);
}

// A name as its field holds it.
std::string Key(const std::string& name) { return name.substr(0, rms::kNameFieldSize - 1); }

// A template so that GetInfo gets a const iterator and Store and Put a mutable one.
template <typename Set> auto FindRecord(Set& set, const std::string& name)
{
    return std::find_if(set.begin(), set.end(),
                        [&name](const TutorialSaveInfo& info) { return util::EqualsNoCase(info.stateName, name); });
}

// Adds the record unless one of its name (case ignored) is there: the set
// refuses a name it holds, so of two the first stays.
void Put(std::vector<TutorialSaveInfo>& set, TutorialSaveInfo info)
{
    const auto found = FindRecord(set, info.stateName);
    if (found == set.end()) {
        set.push_back(std::move(info));
        return;
    }
    LOG_MSG(util::MSG_WARNING, kLog) << "Tutorial progress repeats the game state " << info.stateName << " as "
                                     << found->stateName << "; the first record is kept";
}

bool WriteRecord(util::AbstractFile& file, const TutorialSaveInfo& info)
{
    // 250 + 250 + 4 + 4 + 4 makes the 512 bytes of a record. ReadRecord takes the fields in this
    // order, so a change here must be made there too.
    return rms::WriteNameField(file, info.stateName, "Tutorial game state name") &&
           rms::WriteNameField(file, info.stepName, "Tutorial step name") && util::WriteUInt32(file, info.flags) &&
           util::WriteUInt32(file, 0) && util::WriteUInt32(file, 0);
}

// A name field; with `terminated`, a field without its zero byte fails.
bool ReadName(vfs::FileData& buffer, std::string& name, bool terminated)
{
    uint8_t field[rms::kNameFieldSize];
    if (!buffer.Read(field, sizeof field))
        return false;
    // Form A asks for this check and form B does not: the same unterminated field fails ReadAll
    // but is accepted by ReadProfile.
    if (terminated && !std::memchr(field, 0, sizeof field)) {
        name.clear();
        return false;
    }
    name = rms::FieldText(field, sizeof field);
    return true;
}

bool ReadRecord(vfs::FileData& buffer, TutorialSaveInfo& info, bool terminated)
{
    uint32_t reserved[2] = {};
    return ReadName(buffer, info.stateName, terminated) && ReadName(buffer, info.stepName, terminated) &&
           util::ReadUInt32(buffer, info.flags) && util::ReadUInt32(buffer, reserved[0]) &&
           util::ReadUInt32(buffer, reserved[1]);
}

bool ReadEndTag(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    return util::ReadUInt32(buffer, tag) && tag == HOMTutorialSaveData::kEndTag;
}

} // namespace

HOMTutorialSaveData& HOMTutorialSaveData::Get()
{
    static HOMTutorialSaveData data;
    return data;
}

HOMTutorialSaveData::~HOMTutorialSaveData()
{
    // Gives the block up only while still its owner, so the hooks keep no pointer to a destroyed
    // object and an owner set later stays in place.
    SaveHooks& hooks = SaveHooks::Get();
    if (hooks.Owner(HOMSaveBlock::Tutorial) == this)
        hooks.SetOwner(HOMSaveBlock::Tutorial, nullptr);
}

void InstallTutorialSaveData()
{
    // The hooks first: made first, they outlive the save data at exit.
    SaveHooks& hooks = SaveHooks::Get();
    hooks.SetOwner(HOMSaveBlock::Tutorial, &HOMTutorialSaveData::Get());
}

// --- Records --------------------------------------------------------------------------

void HOMTutorialSaveData::OnProgress(tutorial::Tutorial* tutorial, tutorial::TutorialEvent* step)
{
    if (!tutorial)
        return;
    gameflow::GameState* state = tutorial->GetOwner();
    // The step decides only whether the record stays; Store asks the tutorial itself which step to
    // write down.
    Store(state, tutorial, step || TriggerArmed(state));
}

void HOMTutorialSaveData::Store(gameflow::GameState* state, tutorial::Tutorial* tutorial, bool keep)
{
    if (!tutorial || !state || state->name.empty() || !HOMGameRMS::Get())
        return;
    const int32_t profile = CurrentProfile();
    if (!ValidProfile(profile))
        return;
    std::vector<TutorialSaveInfo>& set = profiles_[profile];
    // The name is fitted before the search, so one too long for its field finds the record an
    // earlier call made for it.
    const std::string key = rms::FitText(state->name, rms::kNameFieldSize, "Tutorial game state name");
    auto found = FindRecord(set, key);
    if (!keep) {
        if (found != set.end())
            set.erase(found);
        return;
    }
    if (found == set.end()) {
        set.push_back(TutorialSaveInfo{key, "", 0});
        // push_back may move the records, which makes the earlier iterator invalid.
        found = set.end() - 1;
    }
    const tutorial::TutorialEvent* current = tutorial->GetCurrentEvent();
    found->stepName =
        current ? rms::FitText(current->GetInfo()->Name, rms::kNameFieldSize, "Tutorial step name") : std::string();
    found->flags = TriggerArmed(state) ? TutorialSaveInfo::kTriggersArmed : 0;
}

const TutorialSaveInfo* HOMTutorialSaveData::GetInfo(const gameflow::GameState* state) const
{
    const int32_t profile = CurrentProfile();
    if (!state || state->name.empty() || !ValidProfile(profile))
        return nullptr;
    const std::vector<TutorialSaveInfo>& set = profiles_[profile];
    // Key cuts the name as the field does; an uncut long name would never match. The result points
    // into the vector, so it is good only until the set next changes.
    const auto found = FindRecord(set, Key(state->name));
    return found != set.end() ? &*found : nullptr;
}

const std::vector<TutorialSaveInfo>& HOMTutorialSaveData::GetProfile(int32_t index) const
{
    // Gives a bad index an empty set to refer to; WriteProfile then writes a count of 0.
    static const std::vector<TutorialSaveInfo> none;
    return ValidProfile(index) ? profiles_[index] : none;
}

void HOMTutorialSaveData::ClearProfile(int32_t index)
{
    if (ValidProfile(index))
        profiles_[index].clear();
}

void HOMTutorialSaveData::DeleteProfile(int32_t index)
{
    if (!ValidProfile(index))
        return;
    ClearProfile(index);
    // Deleting 4 moves 5 into 4 and 6 into 5. Moved-from records stay behind in the source, so
    // each set is cleared before it is filled and the last one after the loop.
    for (int32_t i = index; i < kProfiles - 1; ++i) {
        profiles_[i].clear();
        for (TutorialSaveInfo& info : profiles_[i + 1])
            Put(profiles_[i], std::move(info));
    }
    profiles_[kProfiles - 1].clear();
}

void HOMTutorialSaveData::ResetAll()
{
    for (std::vector<TutorialSaveInfo>& set : profiles_)
        set.clear();
}

// --- Form A: every profile --------------------------------------------------------

bool HOMTutorialSaveData::WriteAll(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, kTagAll) || !util::WriteUInt32(file, kProfiles))
        return false;
    // One record per profile, as the layout has room for.
    static const TutorialSaveInfo empty;
    // An empty profile still takes its 512 bytes, so the block is 4 + 4 + 7 * 512 + 4 = 3596 bytes
    // long. ReadAll knows such a record by its empty state name.
    for (const std::vector<TutorialSaveInfo>& set : profiles_)
        if (!WriteRecord(file, set.empty() ? empty : set.front()))
            return false;
    return util::WriteUInt32(file, kEndTag);
}

bool HOMTutorialSaveData::ReadAll(vfs::FileData& buffer)
{
    // Cleared before the tag is checked, so a failed read leaves no earlier progress, only the
    // records read up to the failure.
    ResetAll();
    uint32_t tag = 0;
    uint32_t count = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != kTagAll || !util::ReadUInt32(buffer, count) ||
        count != kProfiles)
        return false;
    for (std::vector<TutorialSaveInfo>& set : profiles_) {
        TutorialSaveInfo info;
        if (!ReadRecord(buffer, info, true))
            return false;
        if (!info.stateName.empty())
            Put(set, std::move(info));
    }
    return ReadEndTag(buffer);
}

// --- Form B: one profile ----------------------------------------------------------

bool HOMTutorialSaveData::WriteProfile(util::AbstractFile& file, int32_t index) const
{
    const std::vector<TutorialSaveInfo>& set = GetProfile(index);
    uint32_t count = static_cast<uint32_t>(set.size());
    if (count > kMaxProfileRecords) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Tutorial progress of profile " << index << " holds " << count
                                         << " game states; the first " << kMaxProfileRecords << " are saved";
        // Capped before the cast to a byte, where 256 would become a count of 0.
        count = kMaxProfileRecords;
    }
    if (!util::WriteUInt32(file, kTagProfile) || !rms::WriteUInt8(file, static_cast<uint8_t>(count)))
        return false;
    for (uint32_t i = 0; i < count; ++i)
        if (!WriteRecord(file, set[i]))
            return false;
    return util::WriteUInt32(file, kEndTag);
}

bool HOMTutorialSaveData::ReadProfile(vfs::FileData& buffer, int32_t index)
{
    uint32_t tag = 0;
    // 0x484D4701 passes as an older version and 0x484D4704 fails. A false from here leaves the
    // profile's records alone; after the clear below, a failure leaves those read so far.
    if (!ValidProfile(index) || !util::ReadUInt32(buffer, tag) || (tag & kTagMask) != (kTagProfile & kTagMask) ||
        (tag & ~kTagMask) > (kTagProfile & ~kTagMask))
        return false;
    // Versions before the last hold one record and no count.
    uint8_t count = 1;
    if (tag == kTagProfile && !rms::ReadUInt8(buffer, count))
        return false;
    std::vector<TutorialSaveInfo>& set = profiles_[index];
    set.clear();
    // With 255 records i ends at 255, the highest value of its type, and does not wrap.
    for (uint8_t i = 0; i < count; ++i) {
        TutorialSaveInfo info;
        if (!ReadRecord(buffer, info, false))
            return false;
        if (!info.stateName.empty())
            Put(set, std::move(info));
    }
    return ReadEndTag(buffer);
}

} // namespace hom
