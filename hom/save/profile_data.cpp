/*
 * Keeps up to seven profile records in slot order and stores them in one of two layouts: SaveAll
 * and LoadAll put every profile in one block, SaveProfile and LoadProfile take one profile with
 * its parts in chunks. The save store decides the layout, and the pair that does not apply returns
 * true without touching the data. Writers and readers must keep the same field order: name,
 * subgames, item states. A part that fails to read is skipped when it has its own chunk, but ends
 * the load when it stands in place. Listeners hear of record changes except during loading and
 * shutdown.
 */
#include "hom/save/profile_data.h"

#include "engine/app/game_application.h"
#include "engine/rms/save_fields.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/save/chunked_block.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/saved_names.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/content_policy.h"

namespace hom {

namespace {

// Splits a tag into its kind, the upper three bytes, and its version, the lowest byte: 0x48505203
// is kind 0x48505200, version 3.
constexpr uint32_t kTagMask = 0xFFFFFF00u;
constexpr uint32_t kNewestVersion = 3;
// Written before the current subgame's name and taken off again on reading: "#main" comes back as
// "main", marked.
constexpr char kCurrentMark = '#';

void ShutdownProfiles() { HOMProfileData::Get().Shutdown(); }

bool JournalsEnabled() { return static_cast<bool>(SubgameBlockMakers::Get().journal); }

bool Error(const std::string& message)
{
    LOG_MSG(util::MSG_ERROR, "hom_profiledata") << message;
    return false;
}

// A damaged block inside a chunk is skipped with the message; outside a
// chunk, or with a bad chunk header, the read fails. With `emptyMeansUnsaved`
// a chunk that holds nothing was written while the block had no owner (an
// inventory or a journal without its maker): the block starts afresh.
bool ReadInChunk(vfs::FileData& buffer, const std::function<bool()>& read, const std::string& skipMessage,
                 bool emptyMeansUnsaved = false)
{
    const ChunkRead result =
        ReadChunkedBlock(buffer, read, emptyMeansUnsaved ? std::function<void()>([] {}) : nullptr);
    if (result == ChunkRead::Skipped) {
        Error(skipMessage);
        NoteDroppedOnLoad();
    }
    // A skipped block counts as success, so the caller goes on with whatever follows the chunk.
    return result == ChunkRead::Read || result == ChunkRead::Skipped;
}

bool WriteInChunk(util::AbstractFile& file, const std::function<bool()>& write)
{
    // Each step runs only if the one before it succeeded, so a failed write leaves the chunk
    // without its EndChunk.
    util::ChunkWriter chunk(file);
    return chunk.BeginChunk() && write() && chunk.EndChunk();
}

// An absent block writes and reads nothing.
bool WriteBlock(util::AbstractFile& file, const SubgameBlock* block) { return !block || block->WriteBlob(file); }
bool ReadBlock(vfs::FileData& buffer, SubgameBlock* block) { return !block || block->ReadBlob(buffer); }

// Whether the block's tag comes next, in a chunk or in place: a file saved
// while journals were off has no journal block, and the block starts
// afresh instead of being read from what follows.
bool BlockSaved(const vfs::FileData& buffer, const SubgameBlock* block)
{
    const uint32_t tag = block ? block->GetBlockTag() : 0;
    // Without a block or a tag there is nothing to compare, so the block is taken as saved and
    // ReadBlock decides.
    if (tag == 0)
        return true;
    // Only looks ahead through a copy of the position; the buffer's own read position stays put,
    // because the block's reader expects to start at the header or tag.
    uint64_t at = buffer.Position();
    if (at + util::kChunkHeaderSize <= buffer.Size() && rms::LoadUInt32(buffer.Data() + at) == util::kChunkTag)
        at += util::kChunkHeaderSize;
    return at + 4 <= buffer.Size() && rms::LoadUInt32(buffer.Data() + at) == tag;
}

// The end of the chunk whose header stands at the read position; 0 when
// none does.
uint64_t ChunkEndAt(const vfs::FileData& buffer)
{
    const uint64_t at = buffer.Position();
    if (at + util::kChunkHeaderSize > buffer.Size() || rms::LoadUInt32(buffer.Data() + at) != util::kChunkTag)
        return 0;
    const uint32_t length = rms::LoadUInt32(buffer.Data() + at + 4);
    // The length counts the header too, so one shorter than the header is damage. Such a chunk, or
    // one reaching past the buffer, is reported as 0, like no chunk at all.
    return length >= util::kChunkHeaderSize && at + length <= buffer.Size() ? at + length : 0;
}

// `subgameEnd`, when known, is where the subgame's chunk ends: a subgame
// saved without a journal ends before it, so a journal that is there but
// cannot be read is damage, not a journal never saved.
bool ReadJournal(vfs::FileData& buffer, const ProfileInfo& profile, SubGameInfo& subgame, bool chunked,
                 uint64_t subgameEnd = 0)
{
    // With a known end the position alone decides: standing at the end means no journal was
    // written. Otherwise the next tag has to tell.
    const bool saved = subgameEnd > 0 ? buffer.Position() < subgameEnd : BlockSaved(buffer, subgame.journal.get());
    if (!saved) {
        LOG_MSG(util::MSG_COMMENT, "hom_profiledata") << "No journal saved for profile: " << profile.name;
        return true;
    }
    if (!chunked)
        return ReadBlock(buffer, subgame.journal.get());
    return ReadInChunk(buffer, [&] { return ReadBlock(buffer, subgame.journal.get()); },
                       "Load error, skipping journal for profile: " + profile.name, true);
}

// A subgame's rooms, which name no room after damage: the subgame starts
// at its first room again.
bool ReadRooms(vfs::FileData& buffer, const ProfileInfo& profile, SubGameInfo& subgame)
{
    // Both names are read before either is judged, so the read position is past the two fields
    // even when the rooms are dropped and reading goes on.
    if (!rms::ReadNameField(buffer, subgame.previousRoom) || !rms::ReadNameField(buffer, subgame.currentRoom))
        return false;
    if (NamesNoRoom(subgame.previousRoom) || NamesNoRoom(subgame.currentRoom)) {
        Error("Load error, a damaged room '" +
              (NamesNoRoom(subgame.currentRoom) ? subgame.currentRoom : subgame.previousRoom) + "' of subgame '" +
              subgame.name + "' dropped for profile: " + profile.name);
        subgame.previousRoom.clear();
        subgame.currentRoom.clear();
        NoteDroppedOnLoad();
    }
    return true;
}

// The item states, damaged records left out.
bool ReadItemStates(vfs::FileData& buffer, const ProfileInfo& profile)
{
    if (!profile.itemSaveData->Read(buffer))
        return false;
    if (const int32_t dropped = profile.itemSaveData->DroppedOnRead(); dropped > 0) {
        Error("Load error, " + std::to_string(dropped) + " damaged item records dropped for profile: " + profile.name);
        NoteDroppedOnLoad();
    }
    return true;
}

bool ReadSubgameName(vfs::FileData& buffer, std::string& name, bool& marked)
{
    if (!rms::ReadNameField(buffer, name))
        return false;
    // The mark is not part of the name and must be gone before the subgame is looked up, or
    // "#main" would become a second subgame beside "main".
    marked = !name.empty() && name[0] == kCurrentMark;
    if (marked)
        name.erase(0, 1);
    return true;
}

} // namespace

std::string DefaultSubgameName()
{
    HOMContentPolicy* opt = HOMContentPolicy::Get();
    return opt ? opt->GetDefaultSubgame() : "main";
}

SubgameBlockMakers& SubgameBlockMakers::Get()
{
    static SubgameBlockMakers makers;
    return makers;
}

// The makers are asked once, here. A subgame made before a maker is installed gets a null block,
// which WriteBlock and ReadBlock pass over.
SubGameInfo::SubGameInfo(const std::string& subgameName) : name(subgameName)
{
    const SubgameBlockMakers& makers = SubgameBlockMakers::Get();
    if (makers.inventory)
        inventory = makers.inventory();
    if (makers.journal)
        journal = makers.journal();
}

ProfileInfo::ProfileInfo(const std::string& profileName)
    : name(profileName), itemSaveData(std::make_unique<HOMItemSaveData>())
{
    // Every profile starts with the default subgame as its current one. There is no previous
    // subgame yet, so the store is not told. A loaded subgame of the same name fills this one
    // instead of adding another.
    SetSubgame(DefaultSubgameName());
}

// Defined here because the header only declares HOMItemSaveData, and unique_ptr needs the complete
// type to delete it.
ProfileInfo::~ProfileInfo() = default;

SubGameInfo* ProfileInfo::FindOrAddSubgame(const std::string& subgameName)
{
    if (SubGameInfo* found = subgames.Find(subgameName))
        return found;
    auto* made = new SubGameInfo(subgameName);
    // The set serves lookups by name and the list keeps the writing order; both hold the same
    // pointer, so a subgame has to enter both together.
    subgames.Add(subgameName, made);
    subgameOrder.push_back(made);
    return made;
}

SubGameInfo* ProfileInfo::SetSubgame(const std::string& subgameName)
{
    if (currentSubgame && util::EqualsNoCase(currentSubgame->name, subgameName))
        return currentSubgame;
    SubGameInfo* previous = currentSubgame;
    currentSubgame = FindOrAddSubgame(subgameName);
    // The store is told only after currentSubgame has changed, so whatever it asks of this profile
    // already shows the new subgame.
    if (previous && previous != currentSubgame)
        if (HOMGameRMS* store = HOMGameRMS::Get())
            store->OnSubgameChanged(previous->name, currentSubgame->name);
    return currentSubgame;
}

void ProfileInfo::SetCurrentRoom(const std::string& room, bool force)
{
    if (!currentSubgame || (!force && util::EqualsNoCase(room, currentSubgame->currentRoom)))
        return;
    // From "hall", entering "attic" gives previous "hall" and current "attic"; entering "attic"
    // again with force makes both "attic".
    currentSubgame->previousRoom = currentSubgame->currentRoom;
    currentSubgame->currentRoom = room;
}

// --- The records ---------------------------------------------------------------------

HOMProfileData& HOMProfileData::Get()
{
    static HOMProfileData data;
    return data;
}

HOMProfileData::HOMProfileData()
{
    // A placeholder fills slot 0, so there is a current record before anything is loaded. LoadAll
    // clears it, and LoadProfile replaces it when it reads slot 0.
    profiles_[0] = new ProfileInfo(kPlaceholderName);
    count_ = 1;
    current_ = profiles_[0];
    notifying_ = true;
    if (GameApp* app = GameApp::Get())
        app->AddShutdownCallback(&ShutdownProfiles, false);
}

// After the shutdown callback has run, this second Shutdown finds a count of 0 and deletes
// nothing.
HOMProfileData::~HOMProfileData() { Shutdown(); }

void HOMProfileData::Fire(num::NotifyEvent<ProfileInfo>& channel, ProfileInfo* record)
{
    if (notifying_)
        channel.Notify(record);
}

ProfileInfo* HOMProfileData::GetProfile(int32_t index) const
{
    return index >= 0 && index < count_ ? profiles_[index] : nullptr;
}

ProfileInfo* HOMProfileData::Select(int32_t index)
{
    // An index out of range changes nothing and fires nothing; the caller gets the record that was
    // current before.
    if (ProfileInfo* record = GetProfile(index)) {
        current_ = record;
        Fire(selected, record);
    }
    return current_;
}

void HOMProfileData::Put(ProfileInfo* record, int32_t index)
{
    if (!record)
        return;
    if (ProfileInfo* old = GetProfile(index)) {
        // Listeners hear of the removal while the old record still exists and is still in its
        // slot. current_ has to move on before the delete, or it would point to freed memory.
        Fire(removed, old);
        if (current_ == old)
            current_ = record;
        delete old;
        profiles_[index] = record;
    } else if (count_ < kMaxProfiles) {
        // The index is not kept when appending: with 2 records, Put at index 5 fills slot 2.
        profiles_[count_++] = record;
    } else {
        LOG_MSG(util::MSG_ERROR, "hom_profiledata") << "No slot left for profile " << record->name;
        delete record;
        return;
    }
    if (!current_)
        current_ = record;
    Fire(added, record);
}

void HOMProfileData::Remove(int32_t index)
{
    ProfileInfo* record = GetProfile(index);
    if (!record)
        return;
    Fire(removed, record);
    // The record in the slot before takes over. Removing the current record from slot 0 leaves
    // none current, even if others remain, until the next Select or Put.
    if (current_ == record)
        current_ = index > 0 ? profiles_[index - 1] : nullptr;
    delete record;
    // Closes the gap, so the index of each later record drops by one: removing slot 1 of 4 moves
    // slots 2 and 3 to 1 and 2 and empties slot 3.
    for (int32_t i = index; i < count_ - 1; ++i)
        profiles_[i] = profiles_[i + 1];
    profiles_[--count_] = nullptr;
}

void HOMProfileData::Reset(int32_t index)
{
    ProfileInfo* old = GetProfile(index);
    if (!old)
        return;
    // The new record takes only the name; subgames, rooms and item states start afresh. It is made
    // before the old one is deleted because it copies that name. Listeners get the reset notice
    // alone, without removed or added.
    auto* fresh = new ProfileInfo(old->name);
    if (current_ == old)
        current_ = fresh;
    delete old;
    profiles_[index] = fresh;
    Fire(reset, fresh);
}

void HOMProfileData::Clear()
{
    for (int32_t i = 0; i < count_; ++i) {
        Fire(removed, profiles_[i]);
        delete profiles_[i];
        profiles_[i] = nullptr;
    }
    count_ = 0;
    current_ = nullptr;
}

void HOMProfileData::Shutdown()
{
    // Muted first, so that no listener is called while the records go. Nothing here turns the
    // notices on again, as a later load restores the muted state it found.
    notifying_ = false;
    Clear();
}

// --- Writing -------------------------------------------------------------------------

bool HOMProfileData::WriteSubgame(util::AbstractFile& file, const ProfileInfo& profile, const SubGameInfo& subgame,
                                  bool chunked) const
{
    // The current subgame is told by its address, so one name at most carries the mark.
    const std::string marked = (&subgame == profile.currentSubgame ? std::string(1, kCurrentMark) : "") + subgame.name;
    if (!rms::WriteNameField(file, marked, "Subgame name") ||
        !rms::WriteNameField(file, subgame.previousRoom, "Previous room") ||
        !rms::WriteNameField(file, subgame.currentRoom, "Current room"))
        return false;
    const bool journals = JournalsEnabled();
    if (!chunked)
        return WriteBlock(file, subgame.inventory.get()) && (!journals || WriteBlock(file, subgame.journal.get()));
    // Inventory and journal get a chunk each, so damage to one leaves the other readable. A null
    // block leaves its chunk empty, which ReadInChunk takes as never saved.
    return WriteInChunk(file, [&] { return WriteBlock(file, subgame.inventory.get()); }) &&
           (!journals || WriteInChunk(file, [&] { return WriteBlock(file, subgame.journal.get()); }));
}

bool HOMProfileData::SaveAll(util::AbstractFile& file)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a store the single-block layout applies, so this writes while SaveProfile does
    // nothing.
    if (store && store->UsesChunkedLayout())
        return true;
    if (!util::WriteUInt32(file, kTag) || !rms::WriteInt32(file, count_))
        return false;
    for (int32_t i = 0; i < count_; ++i) {
        const ProfileInfo& profile = *profiles_[i];
        if (!rms::WriteNameField(file, profile.name, "Profile name") ||
            !rms::WriteInt32(file, static_cast<int32_t>(profile.subgameOrder.size())))
            return false;
        for (const SubGameInfo* subgame : profile.subgameOrder)
            if (!WriteSubgame(file, profile, *subgame, false))
                return false;
        if (!profile.itemSaveData->Write(file))
            return false;
    }
    return true;
}

bool HOMProfileData::SaveProfile(util::AbstractFile& file, int32_t index)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || !store->UsesChunkedLayout())
        return true;
    const ProfileInfo* profile = GetProfile(index);
    if (!profile)
        return false;
    // Name and subgame count stand outside the chunks, so damage to them fails the whole profile,
    // while damage further on can cost just one chunk.
    if (!util::WriteUInt32(file, kTag) || !rms::WriteNameField(file, profile->name, "Profile name") ||
        !rms::WriteInt32(file, static_cast<int32_t>(profile->subgameOrder.size())))
        return false;
    for (const SubGameInfo* subgame : profile->subgameOrder)
        if (!WriteInChunk(file, [&] { return WriteSubgame(file, *profile, *subgame, true); }))
            return false;
    return WriteInChunk(file, [&] { return profile->itemSaveData->Write(file); });
}

// --- Reading -------------------------------------------------------------------------

bool HOMProfileData::LoadAll(vfs::FileData& buffer)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (store && !store->IsLegacyLayout())
        return true;
    uint32_t tag = 0;
    // The tag is checked before Clear, so a foreign block leaves the present records alone. Past
    // this point a failure leaves the profiles read so far.
    if (!util::ReadUInt32(buffer, tag) || tag != kTag)
        return false;
    const bool wasNotifying = notifying_;
    notifying_ = false;
    Clear();
    const bool ok = ReadProfileAll(buffer);
    notifying_ = wasNotifying;
    return ok;
}

bool HOMProfileData::ReadProfileAll(vfs::FileData& buffer)
{
    int32_t count = 0;
    if (!rms::ReadInt32(buffer, count))
        return false;
    // The limit also guarantees each profile a slot below: the list starts empty, and Put deletes
    // a record that finds none, though the loop goes on using it.
    if (count > kMaxProfiles)
        return Error("Profile data lists " + std::to_string(count) + " profiles, more than " +
                     std::to_string(kMaxProfiles) + "!!");
    const bool journals = JournalsEnabled();
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        if (buffer.Size() - buffer.Position() < rms::kNameFieldSize || !rms::ReadNameField(buffer, name))
            return false;
        auto* profile = new ProfileInfo(name);
        Put(profile, count_);
        int32_t subgameCount = 0;
        if (!rms::ReadInt32(buffer, subgameCount))
            return false;
        for (int32_t s = 0; s < subgameCount; ++s) {
            std::string subgameName;
            bool marked = false;
            if (!ReadSubgameName(buffer, subgameName, marked))
                return false;
            SubGameInfo* subgame = profile->FindOrAddSubgame(subgameName);
            if (!ReadRooms(buffer, *profile, *subgame) || !ReadBlock(buffer, subgame->inventory.get()) ||
                (journals && !ReadJournal(buffer, *profile, *subgame, false)))
                return false;
            // A subgame that stands alone is current even without the mark. The pointer is set
            // directly and not through SetSubgame, so the store hears of no change during a load.
            if (marked || subgameCount == 1)
                profile->currentSubgame = subgame;
        }
        if (!ReadItemStates(buffer, *profile))
            return false;
    }
    return true;
}

bool HOMProfileData::ReadSubgameChunked(vfs::FileData& buffer, ProfileInfo& profile, uint64_t end)
{
    std::string subgameName;
    bool marked = false;
    if (!ReadSubgameName(buffer, subgameName, marked))
        return false;
    SubGameInfo* subgame = profile.FindOrAddSubgame(subgameName);
    if (!ReadRooms(buffer, profile, *subgame))
        return false;
    if (!ReadInChunk(buffer, [&] { return ReadBlock(buffer, subgame->inventory.get()); },
                     "Load error, skipping inventory for profile: " + profile.name, true))
        return false;
    // The end of the subgame's chunk lets ReadJournal tell a journal that was never saved from a
    // damaged one.
    if (JournalsEnabled() && !ReadJournal(buffer, profile, *subgame, true, end))
        return false;
    if (marked || !profile.currentSubgame)
        profile.currentSubgame = subgame;
    return true;
}

bool HOMProfileData::LoadProfile(vfs::FileData& buffer, int32_t index)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || store->IsLegacyLayout())
        return true;
    uint32_t tag = 0;
    // Versions 0 to 3 are accepted: 0x48505202 passes as version 2, 0x48505204 is refused. LoadAll
    // takes only the exact current tag.
    if (!util::ReadUInt32(buffer, tag) || (tag & kTagMask) != kTagBase || (tag & ~kTagMask) > kNewestVersion)
        return false;
    // Profiles come in slot order; a slot read again (its profile was
    // skipped by the store) is replaced.
    if (index < 0 || index > count_ || index >= kMaxProfiles)
        return false;
    std::string name;
    if (!rms::ReadNameField(buffer, name))
        return false;
    const bool wasNotifying = notifying_;
    notifying_ = false;
    auto* profile = new ProfileInfo(name);
    // The index check above makes sure that Put keeps the record: it is a used slot, which is
    // replaced, or the next free one. From here on a failure leaves the partly read profile in its
    // slot.
    Put(profile, index);
    int32_t subgameCount = 0;
    bool ok = rms::ReadInt32(buffer, subgameCount);
    for (int32_t s = 0; ok && s < subgameCount; ++s) {
        // Has to be taken before ReadInChunk moves past the header. A subgame skipped halfway
        // keeps what was read of it, such as its name and rooms.
        const uint64_t end = ChunkEndAt(buffer);
        ok = ReadInChunk(buffer, [&] { return ReadSubgameChunked(buffer, *profile, end); },
                         "Load error, skipped one subgame chunk: " + std::to_string(s));
    }
    // Tried only while reading is still in step, since after a bad chunk header the position of
    // the item states is unknown.
    ok = ok && ReadInChunk(buffer, [&] { return ReadItemStates(buffer, *profile); },
                           "Load error, skipped item savedata chunk for profile: " + profile->name);
    // Reached after failures too, so a bad profile cannot leave the listeners muted.
    notifying_ = wasNotifying;
    return ok;
}

} // namespace hom
