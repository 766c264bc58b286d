/*
 * Writes and reads the hidden-object part of a save and keeps its stores in step with the engine's
 * profiles. The engine store calls the overrides here, and they pass each event on to the profile
 * data, keywords, strings, achievements and the block owners registered in SaveHooks. SaveGlobal
 * and LoadGlobal handle the block shared by the profiles, SaveProfile and LoadProfile one
 * profile's chunks. Blocks are told apart by their order, so each writer and its reader must list
 * them alike. In the single-block layout the global block also holds what the per-profile layout
 * puts into SaveProfile. Loading drops a damaged section where it can and goes on with the next.
 */
#include "hom/save/hom_game_rms.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/pet/pet_save_chunk.h"
#include "engine/rms/load_damage.h"
#include "engine/rms/save_fields.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/save/chunked_block.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/save/save_events.h"
#include "hom/save/save_hooks.h"
#include "hom/save/save_pace.h"
#include "hom/tables/keyword_test.h"

namespace {

// The store constructed last. The free functions and the tables' keyword test reach the store
// through it, and they have an answer for null.
HOMGameRMS* instance = nullptr;

// The chunks that end the global block of the per-profile layout: the
// achievements and the action sequences.
constexpr int32_t kTrailingChunks = 2;

// What the design tables ask of keyword conditions while a store exists.
const hom::KeywordTest tableKeywordTest = [](const std::string& expression) {
    // Without a store a condition does not hold. `false` asks that every term holds, and the null
    // room stands for the active one.
    return instance && instance->TestKeywords(expression, false, nullptr);
};

using hom::HOMSaveBlock;
using hom::HOMSaveBlockOwner;
using hom::SaveHooks;

// Null before the application exists or while it has no achievements; the callers here test for
// that and treat the section as having nothing to do.
Achievements* GetAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

HOMSaveBlockOwner* Owner(HOMSaveBlock block) { return SaveHooks::Get().Owner(block); }

// The result is false in every case, so a caller can log and give up in one statement. Callers
// that carry on regardless ignore it.
bool Fail(const char* message)
{
    LOG_MSG(util::MSG_ERROR, "hom_game_rms") << message;
    return false;
}

// Every present owner, in the store's order.
void ForEachOwner(const std::function<void(HOMSaveBlockOwner&)>& call)
{
    for (HOMSaveBlockOwner* owner : SaveHooks::Get().owners)
        if (owner)
            call(*owner);
}

// The first place at or after `from` where the owner's global block begins
// (its tag stands there); false when the owner has no tag or none is found.
bool FindGlobalBlock(const vfs::FileData& buffer, uint32_t from, const HOMSaveBlockOwner* owner, uint32_t& at)
{
    const uint32_t tag = owner ? owner->GetGlobalTag() : 0;
    if (tag == 0)
        return false;
    // The block may start at any byte, so the search moves one byte at a time. The 64-bit counter
    // keeps `p + 4` from wrapping near the top of the 32-bit range.
    for (uint64_t p = from; p + 4 <= buffer.Size(); ++p) {
        if (rms::LoadUInt32(buffer.Data() + p) == tag) {
            at = static_cast<uint32_t>(p);
            return true;
        }
    }
    return false;
}

// The message keys of the profile-name errors, by code 12 to 15.
const char* NameErrorKey(int32_t code)
{
    switch (code) {
    case GameRMS::kErrorNameEmpty:
        return "ERROR_NAME_EMPTY";
    case GameRMS::kErrorNameTooLong:
        return "ERROR_NAME_TOO_LONG";
    case GameRMS::kErrorNameBlank:
        return "ERROR_NAME_ALLSPACE";
    case GameRMS::kErrorNameTaken:
        return "ERROR_NAME_DUPLICATE";
    default:
        // Other codes have no prompt; OnError ignores them.
        return nullptr;
    }
}

} // namespace

HOMGameRMS::HOMGameRMS(const std::string& folder, const std::string& saveFileName)
    : GameRMS(folder, saveFileName), keywords_(true, *this), strings_(*this)
{
    instance = this;
    // The test is handed over by address. It is an object of this file and not a member, and it
    // looks `instance` up at each call, so it holds no pointer to a particular store.
    hom::SetKeywordTest(&tableKeywordTest);
    AddChunk(&hom::HOMRoomSaveData::Get());
    AddChunk(&pet::PetSaveChunk::Get());
}

HOMGameRMS::~HOMGameRMS()
{
    tempKeywords_.Clear();
    // When another store was constructed after this one, `instance` and the keyword test belong to
    // that one and stay in place.
    if (instance == this) {
        instance = nullptr;
        hom::SetKeywordTest(nullptr);
        hom::ForgetProgressSaves();
    }
}

HOMGameRMS* HOMGameRMS::Get() { return instance; }

// This asks which layout the store writes, FileIsSingleBlock which layout the file being read has.
// The two can differ, as when an older file is loaded and then saved anew.
bool hom::StoreSavesPerProfile() { return instance && instance->UsesChunkedLayout(); }

bool hom::FileIsSingleBlock() { return !instance || instance->IsLegacyLayout(); }

void hom::NoteDroppedOnLoad()
{
    if (instance)
        rms::NoteDroppedSection(*instance);
}

bool HOMGameRMS::Save()
{
    // Recording has to come before GameRMS::Save, or the file would miss what the active room
    // changed since it was last recorded. An empty hook is passed over.
    if (const auto& record = SaveHooks::Get().recordLiveState)
        record();
    hom::OnStoreSaved();
    return GameRMS::Save();
}

void HOMGameRMS::OnError(int32_t code)
{
    const char* key = NameErrorKey(code);
    if (!key)
        return;
    SaveHooks& hooks = SaveHooks::Get();
    if (!hooks.showPrompt) {
        LOG_MSG(util::MSG_WARNING, "hom_game_rms") << "Profile name refused: " << key;
        return;
    }
    // The closing callback holds `this`, so the store has to live until the prompt is closed.
    // OnNameErrorClosed is virtual, so a derived store can change what follows.
    hooks.showPrompt("NAME_ERROR", key, "OK_TXT", [this] { OnNameErrorClosed(); });
}

void HOMGameRMS::OnNameErrorClosed()
{
    GameApp* app = GameApp::Get();
    if (app && app->settings)
        app->settings->FocusNameEntry(true);
}

bool HOMGameRMS::SetCheatModeFlag(bool on)
{
    // When the engine store refuses the flag nothing has changed, so OnProfileDataChanged is not
    // called.
    if (!GameRMS::SetCheatModeFlag(on))
        return false;
    OnProfileDataChanged();
    return true;
}

std::string HOMGameRMS::GetCurrentSubgameName() const
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    // A profile without a current subgame is treated like no profile: both give the default name.
    if (profile && profile->currentSubgame)
        return profile->currentSubgame->name;
    return hom::DefaultSubgameName();
}

bool HOMGameRMS::IsCurrentSubgame(const std::string& name, bool whenNoProfile) const
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    // `whenNoProfile` is also the answer when there is a profile but it has no current subgame.
    if (!profile || !profile->currentSubgame)
        return whenNoProfile;
    // Letter case does not count. With a current subgame "Main", the name "main" matches, and an
    // empty name matches only if the default subgame is "Main" too.
    return util::EqualsNoCase(name.empty() ? hom::DefaultSubgameName() : name, profile->currentSubgame->name);
}

// --- Profile hooks -----------------------------------------------------------------

void HOMGameRMS::FollowCurrentProfile(int32_t index)
{
    DropTemporaryKeywords();
    UpdateReachedLevel();
    hom::RunStateClearedEvent().Notify(this);
    hom::ProfileSlotChangedEvent().Notify(this);
    if (HOMSaveBlockOwner* checkpoints = Owner(HOMSaveBlock::Checkpoints))
        checkpoints->SelectProfile(index);
}

bool HOMGameRMS::OnProfileAdded(int32_t index)
{
    const std::string name = GetCurrentProfileName();
    // This test comes before any change, so a refused profile leaves no entry behind.
    if (name.empty())
        return false;
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    // Put has to come before Select, which then finds the new entry at `index`. Of the block
    // owners only the tutorial is reset here; the checkpoints are told of the selection in
    // FollowCurrentProfile.
    profiles.Put(new hom::ProfileInfo(name), index);
    profiles.Select(index);
    if (HOMSaveBlockOwner* tutorial = Owner(HOMSaveBlock::Tutorial))
        tutorial->ResetProfile(index);
    FollowCurrentProfile(index);
    OnProfileDataChanged();
    return true;
}

void HOMGameRMS::OnProfileSelected(int32_t index)
{
    hom::HOMProfileData::Get().Select(index);
    // This ends a bonus minigame's replay. It is done before FollowCurrentProfile so that the
    // level update and the event listeners do not run in a mode where tests see only temporary
    // keywords.
    keywordMode_ = 0;
    FollowCurrentProfile(index);
    OnProfileDataChanged();
}

// Empties a slot but leaves the profile in place, unlike OnProfileDeleted, which takes the slot
// out.
void HOMGameRMS::ResetProfileSlot(int32_t index)
{
    if (GameRMSProfile* profile = GetProfile(index))
        profile->ResetArrays();
    hom::HOMProfileData::Get().Reset(index);
    // The second argument is the keep flag turned round: ClearProfileData arrives here with true,
    // ResetProfileDataKeepFlagged with false, which spares the flagged keywords.
    keywords_.ClearProfile(index, !keepFlaggedOnReset_);
    strings_.ClearProfile(index);
    if (Achievements* achievements = GetAchievements())
        achievements->ClearProfile(index);
    // At this point the stores above are cleared, but the block owners still hold the slot's old
    // data; they are reset in the next statement.
    hom::ProfileSlotChangedEvent().Notify(this);
    ForEachOwner([index](HOMSaveBlockOwner& owner) { owner.ResetProfile(index); });
}

void HOMGameRMS::ClearProfileData(int32_t index) { ResetProfileSlot(index); }

void HOMGameRMS::ResetProfileDataKeepFlagged(int32_t index)
{
    // The flag stands only for this one call. Left on, it would make later calls of
    // ClearProfileData and OnReset keep flagged keywords too.
    keepFlaggedOnReset_ = true;
    ResetProfileSlot(index);
    keepFlaggedOnReset_ = false;
}

// Each store that keeps records by profile index gets the same index. One left out would
// afterwards hold its records against the wrong profiles.
void HOMGameRMS::OnProfileDeleted(int32_t index)
{
    hom::HOMProfileData::Get().Remove(index);
    keywords_.DeleteProfile(index);
    strings_.DeleteProfile(index);
    if (Achievements* achievements = GetAchievements())
        achievements->DeleteProfile(index);
    ForEachOwner([index](HOMSaveBlockOwner& owner) { owner.DeleteProfile(index); });
}

void HOMGameRMS::OnReset()
{
    hom::HOMProfileData::Get().Clear();
    // The keep flag counts for a full reset as well, with the same turned-round meaning as in
    // ResetProfileSlot.
    keywords_.ClearAll(!keepFlaggedOnReset_);
    strings_.ClearAll();
    if (Achievements* achievements = GetAchievements())
        achievements->ClearAll();
    tempKeywords_.Clear();
    UpdateReachedLevel();
    hom::RunStateClearedEvent().Notify(this);
    ForEachOwner([](HOMSaveBlockOwner& owner) { owner.ResetAll(); });
}

// --- The global block ----------------------------------------------------------------

bool HOMGameRMS::SaveGlobal(util::AbstractFile& file)
{
    // In the per-profile layout the profile data, tutorial, strings, action triggers and
    // checkpoints are left to SaveProfile. What remains is keywords, minigame data, the
    // achievements chunk and the sequences chunk, in that order.
    const bool perProfile = UsesChunkedLayout();
    auto ownerGlobal = [&file](HOMSaveBlock block) {
        HOMSaveBlockOwner* owner = Owner(block);
        // An owner that is not there counts as saved and writes nothing.
        return !owner || owner->SaveGlobal(file);
    };
    if (!perProfile && !hom::HOMProfileData::Get().SaveAll(file))
        return Fail("Error saving HOMProfileData!");
    if (!keywords_.WriteGlobal(file))
        return Fail("Error saving Keywords!");
    if (!ownerGlobal(HOMSaveBlock::MinigameData))
        return Fail("Error saving Minigame Data!");
    if (!perProfile && !ownerGlobal(HOMSaveBlock::Tutorial))
        return Fail("Error saving Tutorial Data!");
    // The chunk is written even without achievements and is then empty. LoadGlobal expects a chunk
    // at this place and accepts an empty one.
    util::ChunkWriter achievementsChunk(file);
    if (!achievementsChunk.BeginChunk())
        return Fail("Error marking global achievements chunk!");
    Achievements* achievements = GetAchievements();
    if (achievements && !achievements->SaveGlobal(file))
        return Fail("Error saving Achievements!");
    if (!achievementsChunk.EndChunk())
        return Fail("Error writing global achievements chunk data!");
    if (!perProfile) {
        if (!strings_.WriteGlobal(file))
            return Fail("Error saving string data!");
        if (!ownerGlobal(HOMSaveBlock::ActionTriggers))
            return Fail("Error saving action trigger data!");
        if (!ownerGlobal(HOMSaveBlock::Checkpoints))
            return Fail("Error saving checkpoint data!");
    }
    // In the per-profile layout this chunk directly follows the achievements chunk and closes the
    // block. Recovery in LoadGlobal relies on that, so a further chunk at the end would need
    // kTrailingChunks raised from 2 to 3.
    util::ChunkWriter sequencesChunk(file);
    if (!sequencesChunk.BeginChunk())
        return Fail("Error marking action sequence chunk!");
    if (!ownerGlobal(HOMSaveBlock::ActionSequences))
        return Fail("Error saving action sequence data!");
    if (!sequencesChunk.EndChunk())
        return Fail("Error writing action sequence chunk data!");
    return true;
}

bool HOMGameRMS::LoadGlobal(vfs::FileData& buffer)
{
    // The layout comes from the file being read, not from the one the store will write.
    const bool singleBlock = IsLegacyLayout();
    auto ownerGlobal = [&buffer](HOMSaveBlock block) {
        HOMSaveBlockOwner* owner = Owner(block);
        return !owner || owner->LoadGlobal(buffer);
    };
    auto moreData = [&buffer] { return buffer.Position() < buffer.Size(); };
    // One damaged section never costs the others, least of all every
    // profile: it is dropped with its message and the file is kept aside.
    auto dropped = [this](const char* message) {
        Fail(message);
        rms::NoteDroppedSection(*this);
    };
    // Where damage leaves the read position unknown, reading goes on with
    // the trailing chunks of the per-profile layout, found again after the
    // section's start; the single-block layout has nothing to find there,
    // so what follows is left out.
    uint32_t sectionStart = 0;
    // Returns true when reading can go on. Say the achievements chunk runs from 500 to 700 and the
    // sequences chunk from 700 to 900, the end: a minigame block that fails from 300 is searched
    // from 301 and reading resumes at 500. With a bad header at 500 the search starts at 501 and
    // gives 700. When nothing is found the position goes to the end, so moreData() is false from
    // then on.
    auto lost = [&](const char* message) {
        dropped(message);
        uint32_t at = 0;
        const bool found = !singleBlock && hom::FindTrailingChunks(buffer, sectionStart + 1, kTrailingChunks, at);
        buffer.SetPosition(found ? at : buffer.Size());
        return found;
    };
    // True when the section was read or when a later place to resume was found.
    auto step = [&](bool read, const char* message) { return read || lost(message); };
    // Returns true so that it can stand before `&&`. That order matters: the position is noted
    // before the argument of step() runs the reader and moves it.
    auto begin = [&] {
        sectionStart = buffer.Position();
        return true;
    };
    bool ok = true;
    if (singleBlock)
        ok = begin() && step(hom::HOMProfileData::Get().LoadAll(buffer), "Error loading HOMProfileData!");
    if (ok && !(begin() && keywords_.ReadGlobal(buffer))) {
        // Damaged shared keywords end nobody knows where: reading goes on
        // with the minigame block, found again by its tag, so that the
        // keywords cost themselves alone.
        uint32_t at = 0;
        // When the tag is found `ok` stays true, and the minigame block is read next as if the
        // keywords had ended there. This works in both layouts.
        if (FindGlobalBlock(buffer, sectionStart + 1, Owner(HOMSaveBlock::MinigameData), at)) {
            dropped("Error loading Keywords!");
            buffer.SetPosition(at);
        } else {
            ok = lost("Error loading Keywords!");
        }
    }
    // The minigame block reads around damaged records; it fails when it
    // passed over any, and ends where it could.
    ok = ok && begin() && step(ownerGlobal(HOMSaveBlock::MinigameData), "Error loading Minigame Data!");
    // Tutorial data stands in the global block only in the single-block layout, at the place where
    // SaveGlobal writes it.
    if (ok && singleBlock)
        ok = begin() && step(ownerGlobal(HOMSaveBlock::Tutorial), "Error loading Tutorial Data!");
    Achievements* achievements = GetAchievements();
    // A chunk whose reader failed is skipped; without a chunk, or with a
    // broken one, the section's extent is unknown.
    auto chunkBlock = [&](const std::function<bool()>& read, const char* readError, const char* skipError,
                          const std::function<void()>& empty = nullptr) {
        // The start is noted in front of the chunk header, so a search after a bad header begins
        // one byte into this very chunk and cannot find it again.
        begin();
        switch (hom::ReadChunkedBlock(buffer, read, empty)) {
        case hom::ChunkRead::BadHeader:
            return lost(readError);
        case hom::ChunkRead::Failed:
            // This only logs; lost() then logs the second message and notes the dropped section,
            // so the section is noted once.
            Fail(readError);
            return lost(skipError);
        case hom::ChunkRead::Skipped:
            // ReadChunkedBlock has already moved to the chunk's end, so no search is needed and
            // the next section can be read.
            dropped(readError);
            return true;
        case hom::ChunkRead::Read:
            return true;
        }
        return false;
    };
    // An empty chunk was written while the game had no achievements: none to take back.
    ok = ok && chunkBlock([&] { return !achievements || achievements->LoadGlobal(buffer); },
                          "Error loading Achievements!", "Failed to skip global achievements chunk!", [] {});
    // Blocks a file written before they existed lacks are not looked for.
    bool ended = !ok;
    if (!ended && moreData()) {
        if (singleBlock)
            ok = begin() && step(strings_.ReadGlobal(buffer), "Error loading string data!");
        // The strings may have been the last block of an older file, so the remaining data is
        // tested again before the action triggers.
        ended = !ok || !moreData();
        if (!ended && singleBlock)
            ended = !(begin() && step(ownerGlobal(HOMSaveBlock::ActionTriggers), "Error loading action trigger data!"));
    }
    if (!ended && moreData() && singleBlock)
        ended = !(begin() && step(ownerGlobal(HOMSaveBlock::Checkpoints), "Error loading checkpoint data!"));
    if (!ended && moreData()) {
        // Files written before sequences were kept hold the chunk empty.
        const auto unsaved = [] {
            if (HOMSaveBlockOwner* owner = Owner(HOMSaveBlock::ActionSequences))
                owner->ResetAll();
        };
        // The result is not used because no block follows; damage here has been logged and noted
        // by then.
        chunkBlock([&] { return ownerGlobal(HOMSaveBlock::ActionSequences); }, "Error loading action sequence data!",
                   "Failed to skip action sequence chunk!", unsaved);
    }
    // The global block names profiles by their place in the file: the
    // records of a profile left out go with it, and those of the profiles
    // after it follow their profiles down.
    const std::vector<int32_t>& leftOut = GetLeftOutProfiles();
    // Places are taken from the highest down, which needs the list in ascending order. With 1 and
    // 3 left out, 3 goes first and then 1. The other way round, deleting 1 would move record 3 to
    // 2, and deleting 3 would then hit what was record 4.
    for (auto place = leftOut.rbegin(); place != leftOut.rend(); ++place)
        for (HOMSaveBlock block : {HOMSaveBlock::MinigameData, HOMSaveBlock::ActionSequences})
            if (HOMSaveBlockOwner* owner = Owner(block))
                owner->DeleteProfile(*place);
    // The selection is made last, when the profile data and the checkpoints have been read and the
    // records of left-out profiles are gone.
    const int32_t current = GetCurrentProfileIndex();
    hom::HOMProfileData::Get().Select(current);
    if (HOMSaveBlockOwner* checkpoints = Owner(HOMSaveBlock::Checkpoints))
        checkpoints->SelectProfile(current);
    // Damage in a section does not fail the load; it shows in the log and in the dropped-section
    // note.
    return true;
}

// --- One profile ---------------------------------------------------------------------

bool HOMGameRMS::SaveProfile(util::AbstractFile& file, int32_t index)
{
    // The profile data goes first and without a chunk around it here, so LoadProfile has no means
    // of passing over it.
    if (!hom::HOMProfileData::Get().SaveProfile(file, index))
        return Fail("Error saving HOMProfileData!");
    Achievements* achievements = GetAchievements();
    // One chunk of the profile: its writer and the messages for a failure before, during and after
    // writing.
    struct Block {
        std::function<bool()> write;
        const char* marking;
        const char* saving;
        const char* writing;
    };
    auto owner = [&file, index](HOMSaveBlock block) {
        // `block` is captured by value because the closure runs after this helper has returned.
        // The owner is looked up when the chunk is written.
        return [&file, index, block] {
            HOMSaveBlockOwner* o = Owner(block);
            return !o || o->SaveProfile(file, index);
        };
    };
    // LoadProfile pairs chunks with readers by position alone, so its table must keep this order.
    // A new block has to be added to both.
    const Block blocks[] = {
        {[&] { return keywords_.WriteProfile(file, index); }, "Error marking chunk header for keywords!!",
         "Error saving Keywords!", "Error writing chunk header for keywords!!"},
        {owner(HOMSaveBlock::Tutorial), "Error marking chunk header for tutorial!!", "Error saving Tutorial Data!",
         "Error writing chunk header for tutorial!!"},
        {[&] { return !achievements || achievements->SaveProfile(file, index); },
         "Error marking chunk header for achievements!!", "Error saving Achievements!",
         "Error writing chunk header for achievements!!"},
        {[&] { return strings_.WriteProfile(file, index); }, "Error marking chunk header for stringdata!!",
         "Error saving string data!", "Error writing chunk header for string data!!"},
        {owner(HOMSaveBlock::ActionTriggers), "Error marking chunk header for action triggers!!",
         "Error saving action trigger data!", "Error writing chunk header for action triggers!!"},
        {owner(HOMSaveBlock::Checkpoints), "Error marking chunk header for checkpoints!!",
         "Error saving checkpoint data!", "Error writing chunk header for checkpoints!!"},
    };
    // An absent owner still gets its empty chunk, which keeps the later ones in their places. The
    // first failure ends the profile's save.
    for (const Block& block : blocks) {
        util::ChunkWriter chunk(file);
        if (!chunk.BeginChunk())
            return Fail(block.marking);
        if (!block.write())
            return Fail(block.saving);
        if (!chunk.EndChunk())
            return Fail(block.writing);
    }
    return true;
}

bool HOMGameRMS::LoadProfile(vfs::FileData& buffer, int32_t index)
{
    // Damage here fails the whole profile, as there is no chunk to skip and so no known start for
    // the keywords.
    if (!hom::HOMProfileData::Get().LoadProfile(buffer, index))
        return Fail("Error loading HOMProfileData!");
    Achievements* achievements = GetAchievements();
    struct Block {
        std::function<bool()> read;
        const char* badHeader;
        const char* skipped;
        const char* cannotSkip;
        // What an empty chunk means: nothing saved, the slot starts afresh.
        std::function<void()> empty;
    };
    auto owner = [&buffer, index](HOMSaveBlock block) {
        return [&buffer, index, block] {
            HOMSaveBlockOwner* o = Owner(block);
            // An absent owner reads nothing and reports success; the chunk's content is then
            // passed over by ReadChunkedBlock.
            return !o || o->LoadProfile(buffer, index);
        };
    };
    auto unsaved = [index](HOMSaveBlock block) {
        return [index, block] {
            if (HOMSaveBlockOwner* o = Owner(block))
                o->ResetProfile(index);
        };
    };
    // The order is that of SaveProfile. Keywords and strings have no `empty` handler, so their
    // readers are called even for a chunk that holds nothing.
    const Block blocks[] = {
        {[&] { return keywords_.ReadProfile(buffer, index); }, "Error reading chunk header for keywords!!",
         "Error reading keywords, skipping chunk!!", "Error reading keywords, failed to skip chunk!!", {}},
        {owner(HOMSaveBlock::Tutorial), "Error reading chunk header for tutorial!!",
         "Error reading tutorial savedata, skipping chunk!!", "Error reading tutorial savedata, failed to skip chunk!!",
         unsaved(HOMSaveBlock::Tutorial)},
        {[&] { return !achievements || achievements->LoadProfile(buffer, index); },
         "Error reading chunk header for achievements!!", "Error reading achievements, skipping chunk!!",
         "Error reading achievements, failed to skip chunk!!",
         [&] {
             if (achievements)
                 achievements->ClearProfile(index);
         }},
        {[&] { return strings_.ReadProfile(buffer, index); }, "Error reading chunk header for stringdata!!",
         "Error reading stringdata, skipping chunk!!", "Error reading stringdata, failed to skip chunk!!", {}},
        {owner(HOMSaveBlock::ActionTriggers), "Error reading chunk header for action triggers!!",
         "Error reading action triggers, skipping chunk!!", "Error reading action triggers, failed to skip chunk!!",
         unsaved(HOMSaveBlock::ActionTriggers)},
        {owner(HOMSaveBlock::Checkpoints), "Error reading chunk header for checkpoints!!",
         "Error reading checkpoints, skipping chunk!!", "Error reading checkpoints, failed to skip chunk!!",
         unsaved(HOMSaveBlock::Checkpoints)},
    };
    // If the tutorial reader fails inside its chunk, the profile lacks the tutorial data alone and
    // the achievements are read next. A bad header, or a failed block without a chunk, leaves no
    // known place to go on from and fails the profile.
    for (const Block& block : blocks) {
        switch (hom::ReadChunkedBlock(buffer, block.read, block.empty)) {
        case hom::ChunkRead::BadHeader:
            return Fail(block.badHeader);
        case hom::ChunkRead::Failed:
            return Fail(block.cannotSkip);
        case hom::ChunkRead::Skipped:
            // The profile loads without the section: its file is kept.
            Fail(block.skipped);
            rms::NoteDroppedSection(*this);
            break;
        case hom::ChunkRead::Read:
            break;
        }
    }
    return true;
}

// --- Debug report ----------------------------------------------------------------------

void HOMGameRMS::DumpInfo() const
{
    auto line = [](const std::string& text) { LOG_MSG(util::MSG_COMMENT, "hom_game_rms") << text; };
    const int32_t index = GetCurrentProfileIndex();
    line("RMS INFO :");
    line("----------");
    line("    Current Profile Idx : " + std::to_string(index));
    // The index can lie outside the slots when no profile is current; name and difficulty are then
    // left out.
    if (index >= 0 && index < kMaxProfiles) {
        const std::string name = GetProfileName(index);
        if (!name.empty())
            line("    Current Profile     : " + name);
        line("    Game Difficulty     : " + std::to_string(GetDifficulty()));
    }
    if (const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        for (const hom::SubGameInfo* subgame : profile->subgameOrder) {
            line("    SubGame\t\t\t : " + subgame->name);
            line("    Current Room        : " + subgame->currentRoom);
            line("    Prev Room           : " + subgame->previousRoom);
        }
    if (tempKeywords_.Count() > 0) {
        line("    Temporary keywords     : ");
        // Pointers are sorted in a list of their own, so the keyword set keeps its order.
        std::vector<const TEMP_KEYWORD*> sorted;
        for (const auto item : tempKeywords_)
            sorted.push_back(item.value);
        // Both names are lowered for the comparison, so "apple" comes before "Box".
        std::sort(sorted.begin(), sorted.end(), [](const TEMP_KEYWORD* a, const TEMP_KEYWORD* b) {
            return util::ToLower(a->name) < util::ToLower(b->name);
        });
        for (size_t i = 0; i < sorted.size(); ++i) {
            const TEMP_KEYWORD& keyword = *sorted[i];
            // The tag is printed for room-bound keywords: plus when the keyword applies now, minus
            // when it does not. The second entry, "key" at level 1 and active, is printed as "2)
            // key[1] (Tag+)".
            const char* tag = !keyword.roomBound ? " " : IsTempActive(keyword) ? " (Tag+)" : " (Tag-)";
            line("        " + std::to_string(i + 1) + ") " + keyword.name + "[" + std::to_string(keyword.level) + "]" +
                 tag);
        }
    }
    keywords_.Dump();
    if (const Achievements* achievements = GetAchievements())
        achievements->DumpKeywords();
}
