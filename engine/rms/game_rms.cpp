// The store's data in memory: construction, reset, the chunk registry, the
// profiles and the settings.
#include "engine/rms/game_rms.h"
#include "engine/rms/load_damage.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/line_break_rules.h"
#include "engine/rms/game_rms_chunk.h"
#include "engine/rms/save_fields.h"
#include "engine/rms/save_file_system.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "platform/win32/message_box.h"
#include "platform/win32/sys_files.h"

namespace {

// What Reset turns on: 0x02 | 0x08 = 0x0A, so the system cursor and hints start switched off.
constexpr uint32_t kResetOptions = GameRMS::kFullscreenOption | GameRMS::kNotificationsOption;

bool SameIgnoringCase(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

// Adds a slash only where one is missing: "save" and "a.dat" give "save/a.dat", "save/" gives the
// same. An empty folder yields the bare name, since a leading slash would point at the root.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

void ShowMessageBox(const std::string& title, const std::string& text)
{
    platform::ShowMessageBox(title, text, platform::MessageBoxKind::Warning);
}

} // namespace

// The folder and the file are looked up whatever their case once, here: the
// store names every other file itself and uses the names exactly.
GameRMS::GameRMS(const std::string& folder, const std::string& saveFileName)
    : folder_(platform::ResolvePath(folder)), savePath_(platform::ResolvePath(JoinPath(folder, saveFileName))),
      showMessage_(&ShowMessageBox),
      files_(&SaveFileSystem::Disk())
{
}

// Frees chunks still registered when Shutdown was never called; their own Shutdown does not run
// here. After a Shutdown the list is empty and the first step does nothing.
GameRMS::~GameRMS()
{
    ReleaseChunks();
    rms::ForgetDroppedSections(*this);
}

// Every chunk is shut down before the first is deleted, so a chunk's Shutdown can still reach the
// others.
void GameRMS::Shutdown()
{
    for (GameRMSChunk* chunk : chunks_)
        chunk->Shutdown();
    ReleaseChunks();
    loaded_ = false;
}

// Static chunks belong to someone else and merely leave the list. Clearing it also keeps a second
// call from deleting anything twice.
void GameRMS::ReleaseChunks()
{
    for (GameRMSChunk* chunk : chunks_)
        if (!chunk->IsStatic())
            delete chunk;
    chunks_.clear();
}

// The layout hook picks the identifier and version together, so the two always match. Chunks and
// OnReset come last and therefore see the header and the profile blocks already at their defaults.
// Whether the store counts as loaded is left alone.
void GameRMS::Reset()
{
    header_.Clear();
    const bool chunked = UsesChunkedLayout();
    header_.SetFileId(chunked ? kChunkedFileId : GetLegacyId());
    header_.SetVersion(chunked ? kChunkedVersion : GetLegacyVersion());
    header_.SetOptionFlags(kResetOptions);
    header_.SetSoundVolume(GetDefaultSoundVolume());
    header_.SetMusicVolume(GetDefaultMusicVolume());
    header_.SetVoiceVolume(GetDefaultVoiceVolume());
    for (GameRMSProfile& profile : profiles_) {
        profile.Clear();
        profile.ResetArrays();
    }
    for (GameRMSChunk* chunk : chunks_)
        chunk->Reset();
    OnReset();
}

// Identifiers stay unique because FindChunk returns the first match; a second chunk with the same
// one could never be found. After a refusal the chunk still belongs to the caller.
bool GameRMS::AddChunk(GameRMSChunk* chunk)
{
    if (!chunk || std::find(chunks_.begin(), chunks_.end(), chunk) != chunks_.end())
        return false;
    const uint32_t id = chunk->GetId();
    if (std::any_of(chunks_.begin(), chunks_.end(), [id](const GameRMSChunk* c) { return c->GetId() == id; }))
        return false;
    chunks_.push_back(chunk);
    return true;
}

// Looks a chunk up and, when none is registered, has the factory make one under the identifier's
// decimal text: 12 is asked for as "12". A chunk made this way joins the end of the list and so
// takes part in later resets and saves.
GameRMSChunk* GameRMS::FindChunk(uint32_t id)
{
    for (GameRMSChunk* chunk : chunks_)
        if (chunk->GetId() == id)
            return chunk;
    GameRMSChunk* made = GameRMSChunk::Factory().Create(std::to_string(id));
    if (!made)
        return nullptr;
    made->OnCreated();
    if (!AddChunk(made)) { // a creator that made a chunk of another identifier
        delete made;
        return nullptr;
    }
    return made;
}

GameRMSProfile* GameRMS::GetCurrentProfile()
{
    // The stored index may be -1 or lie at the count, as during AddProfile and after the last
    // profile was deleted, so it is checked at each use.
    return loaded_ && IsProfileIndex(GetCurrentProfileIndex()) ? &profiles_[GetCurrentProfileIndex()] : nullptr;
}

const GameRMSProfile* GameRMS::GetCurrentProfile() const
{
    return const_cast<GameRMS*>(this)->GetCurrentProfile();
}

GameRMSProfile* GameRMS::GetProfile(int32_t index)
{
    return index >= 0 && index < kMaxProfiles ? &profiles_[index] : nullptr;
}

const GameRMSProfile* GameRMS::GetProfile(int32_t index) const { return const_cast<GameRMS*>(this)->GetProfile(index); }

std::string GameRMS::GetProfileName(int32_t index) const
{
    return IsProfileIndex(index) ? profiles_[index].GetName() : std::string();
}

std::string GameRMS::GetCurrentProfileName() const
{
    const GameRMSProfile* profile = GetCurrentProfile();
    return profile ? profile->GetName() : std::string();
}

bool GameRMS::ProfileNameExists(const std::string& name) const
{
    // The count comes from the stored header, so it is capped at the number of blocks before it
    // bounds the loop.
    for (int32_t i = 0; i < std::min(GetProfileCount(), kMaxProfiles); ++i)
        if (SameIgnoringCase(profiles_[i].GetName(), name))
            return true;
    return false;
}

bool GameRMS::ProfileNameExists(const std::u16string& name) const { return ProfileNameExists(util::WideToUtf8(name)); }

// Prepares the block just behind the used ones and counts it last: with 2 profiles, block 2 is
// filled and the count becomes 3. Until then the current index equals the count, so
// GetCurrentProfile gives null to the chunks and to ClearProfileData, which must work from the
// index passed to them.
bool GameRMS::AddProfile(const std::string& name, const std::string& language, const std::string& locText)
{
    const int32_t index = std::max(GetProfileCount(), 0);
    if (index >= kMaxProfiles) {
        LOG_MSG(util::MSG_WARNING, "game_rms") << "Unable to add a profile.. delete one first!";
        return false;
    }
    header_.SetCurrentProfile(index);
    GameRMSProfile& profile = profiles_[index];
    profile.Clear();
    for (GameRMSChunk* chunk : chunks_)
        chunk->OnProfileAdded(index);
    ClearProfileData(index);
    // The block stays prepared but uncounted: no profile is current until
    // another is selected.
    if (name.size() >= rms::kNameFieldSize || locText.size() >= rms::kNameFieldSize)
        return false;

    // The flag is dropped first, so only the name decides it. The code needs to match just the
    // start, whatever the case: code "abc" accepts "ABCdef" but not "ab".
    uint32_t flags = profile.GetFlags() & ~GameRMSProfile::kCheatModeFlag;
    if (!cheatCode_.empty() && name.size() >= cheatCode_.size() &&
        SameIgnoringCase(name.substr(0, cheatCode_.size()), cheatCode_))
        flags |= GameRMSProfile::kCheatModeFlag;
    profile.SetFlags(flags);
    profile.SetName(name);
    profile.SetLanguage(language);
    profile.SetLocText(locText);
    LOG_MSG(util::MSG_COMMENT, "game_rms")
        << "Adding profile " << name << " [ " << language << "] to index " << index;
    header_.SetProfileCount(index + 1);
    // The profile is already counted and current when the hook runs; a false answer is passed on
    // but does not take the profile back.
    return OnProfileAdded(index);
}

// The checks run from the cheapest to the search through all profiles, and the first that fails
// reports its code and ends the call. Nothing is stored.
bool GameRMS::ValidateProfileName(const std::string& name)
{
    auto refuse = [this](ErrorCode code) {
        OnError(code);
        return false;
    };
    if (name.empty())
        return refuse(kErrorNameEmpty);
    // Length is counted in bytes, so a name with non-ASCII characters reaches the limit with fewer
    // letters.
    if (name.size() >= rms::kNameFieldSize - 1)
        return refuse(kErrorNameTooLong);
    // isspace is undefined for negative values, hence the unsigned byte. The empty name has to be
    // handled earlier, because all_of is true for it and would report it as blank.
    if (std::all_of(name.begin(), name.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte == 0xFF || std::isspace(byte);
        }))
        return refuse(kErrorNameBlank);
    if (ProfileNameExists(name))
        return refuse(kErrorNameTaken);
    return true;
}

bool GameRMS::ValidateProfileName(const std::u16string& name) { return ValidateProfileName(util::WideToUtf8(name)); }

// Refused unless a derived store allows the change and a profile is current; the other flag bits
// are kept.
bool GameRMS::SetCheatModeFlag(bool on)
{
    GameRMSProfile* profile = GetCurrentProfile();
    if (!AllowsCheatModeFlagChange() || !profile)
        return false;
    const uint32_t flags = profile->GetFlags();
    profile->SetFlags(on ? flags | GameRMSProfile::kCheatModeFlag : flags & ~GameRMSProfile::kCheatModeFlag);
    return true;
}

bool GameRMS::GetCheatModeFlag() const
{
    const GameRMSProfile* profile = GetCurrentProfile();
    return profile && (profile->GetFlags() & GameRMSProfile::kCheatModeFlag) != 0;
}

void GameRMS::SelectProfile(int32_t index)
{
    if (!IsProfileIndex(index)) {
        LOG_MSG(util::MSG_WARNING, "game_rms") << "Invalid profile ID " << index;
        return;
    }
    // Set before the notifications, so chunks and the derived store find the new profile as the
    // current one.
    header_.SetCurrentProfile(index);
    for (GameRMSChunk* chunk : chunks_)
        chunk->OnProfileSelected(index);
    OnProfileSelected(index);
    LOG_MSG(util::MSG_COMMENT, "game_rms") << "Setting profile " << index;
}

// Closes the gap by moving later blocks down one place: deleting 1 of 4 moves 2 to 1 and 3 to 2.
// The hooks run after the move but before the count and current index change, so they still see
// the old values of both.
void GameRMS::DeleteProfile(int32_t index)
{
    if (!IsProfileIndex(index)) {
        LOG_MSG(util::MSG_WARNING, "game_rms") << "Invalid profile ID " << index;
        return;
    }
    const int32_t count = std::min(GetProfileCount(), kMaxProfiles);
    profiles_[index].Clear();
    // The last used block keeps its contents; it lies beyond the new count.
    for (int32_t i = index; i < count - 1; ++i)
        profiles_[i] = profiles_[i + 1];
    for (GameRMSChunk* chunk : chunks_)
        chunk->OnProfileDeleted(index);
    OnProfileDeleted(index);
    header_.SetProfileCount(count - 1);
    LOG_MSG(util::MSG_COMMENT, "game_rms")
        << "Deleting profile " << index << ", " << count - 1 << " profiles left";
    // Follows the shift: with 1 deleted, current 2 becomes 1 and still names the same player.
    // Deleting the current profile selects the one before it; deleting 0 while it is current
    // leaves -1, no current profile.
    if (GetCurrentProfileIndex() >= index)
        header_.SetCurrentProfile(GetCurrentProfileIndex() - 1);
}

int32_t GameRMS::GetIntVar(int32_t index) const
{
    const GameRMSProfile* profile = GetCurrentProfile();
    return profile && index >= 0 && index < GameRMSProfile::kIntVarCount ? profile->GetIntVar(index) : 0;
}

void GameRMS::SetIntVar(int32_t index, int32_t value)
{
    GameRMSProfile* profile = GetCurrentProfile();
    if (profile && index >= 0 && index < GameRMSProfile::kIntVarCount)
        profile->SetIntVar(index, value);
}

// A counter at its limit stays there rather than wrapping to the other end.
void GameRMS::AddIntVar(int32_t index, int32_t delta)
{
    // Added in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives 2147483648,
    // which is then clamped back to 2147483647.
    const int64_t sum = static_cast<int64_t>(GetIntVar(index)) + delta;
    SetIntVar(index, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void GameRMS::SetOption(uint32_t bit, bool on)
{
    const uint32_t flags = header_.GetOptionFlags();
    header_.SetOptionFlags(on ? flags | bit : flags & ~bit);
}

bool GameRMS::GetFullscreenFlag() const
{
    const GameRMSProfile* profile = GetCurrentProfile();
    if (StoresDisplayModePerProfile() && profile)
        return (profile->GetFlags() & GameRMSProfile::kFullscreenFlag) != 0;
    return HasOption(kFullscreenOption);
}

// The shared option is written even when profiles keep their own mode, because GetFullscreenFlag
// falls back to it while no profile is current.
void GameRMS::SetFullscreenFlag(bool on)
{
    SetOption(kFullscreenOption, on);
    GameRMSProfile* profile = GetCurrentProfile();
    if (StoresDisplayModePerProfile() && profile) {
        const uint32_t flags = profile->GetFlags();
        profile->SetFlags(on ? flags | GameRMSProfile::kFullscreenFlag : flags & ~GameRMSProfile::kFullscreenFlag);
    }
}

void GameRMS::SetMusicVolume(float volume) { header_.SetMusicVolume(std::clamp(volume, 0.0f, 100.0f)); }

void GameRMS::SetLanguage(const std::string& language)
{
    header_.SetLanguage(language);
    // Read back from the header so that the line-breaking rules get the language exactly as
    // stored, cut included.
    lang::Rules::Instance().SetLanguage(header_.GetLanguage());
}

void GameRMS::SetMessageHandler(MessageHandler handler)
{
    // An empty handler brings back the message box, so there is always something callable to show
    // a message with.
    showMessage_ = handler ? std::move(handler) : MessageHandler(&ShowMessageBox);
}

// Borrows Save by pointing savePath_ at the copy for one call, so the temporary and default backup
// names follow the copy too. The old path is put back whether or not the save worked, and the name
// is handed out even after a failure.
bool GameRMS::SaveCopy(std::string* fileName)
{
    static uint32_t counter = 0; // numbered copies count up within a run
    std::string candidate;
    do {
        // Counting starts at 1 and is shared by all stores in the process; names already on the
        // disk are skipped, so with "_1" and "_2" present the first copy is "_3".
        candidate = savePath_ + "_" + std::to_string(++counter);
    } while (FileExists(candidate));
    const std::string savePath = savePath_;
    savePath_ = candidate;
    const bool saved = Save();
    savePath_ = savePath;
    if (fileName)
        *fileName = candidate;
    return saved;
}
