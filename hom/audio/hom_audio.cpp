/*
 * Builds the sound lists from two scripts and a scan of the music folder, then answers lookups by
 * name or index and picks the tracks and stings that the audio layer plays. The bank list and the
 * music files are read first, and ReadSoundMap takes names out of both as it sorts them; what is
 * left over becomes one-shot sounds and unmapped tracks. Each kind has a list and a name set of
 * its own, so an index is meaningful only together with its kind. SelectMusicSet chooses the
 * current set and a place in it, and NextMusic moves on from there.
 */
#include "hom/audio/hom_audio.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/math/crt_rand.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "platform/luaplus/lua_state.h"

namespace hom {
namespace {

// Takes the name out of the list; true when it was there.
bool Take(std::vector<std::string>& names, const std::string& name)
{
    // Case is ignored and only the first match is removed; that is enough for the bank list, which
    // ReadBankList keeps free of repeats.
    const auto it =
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return util::EqualsNoCase(n, name); });
    if (it == names.end())
        return false;
    names.erase(it);
    return true;
}

// The script run in a state of its own; null, with the message, when it does
// not load.
std::unique_ptr<luaplus::State> LoadScript(const std::string& file)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file)) {
        LOG_MSG(util::MSG_ERROR, "hom_audio") << "Unable to load script " << file << "!";
        return nullptr;
    }
    return state;
}

} // namespace

HOMAudio::HOMAudio(const std::string& soundMapFile, audio::AudioManager& layer)
    : layer_(layer)
{
    std::vector<std::string> bank;
    ReadBankList(bank);

    std::vector<std::string> unmapped;
    util::FileList files;
    files.Scan(GetMusicFolder() + "*" + GetFileExtension());
    for (int32_t i = 0; i < files.Count(); ++i)
        if (!files.IsFolder(i))
            unmapped.push_back(files.GetBaseName(i));

    // Without a sound map the lists stay empty, even the tracks found on disk are not added, and
    // the theme and loading indexes keep their -1.
    if (!ReadSoundMap(soundMapFile, bank, unmapped))
        return;

    if (!unmapped.empty()) {
        LOG_MSG(util::MSG_COMMENT, "hom_audio") << "Adding unmapped music streams:";
        for (const std::string& name : unmapped) {
            Append(musicList_, music_, name);
            LOG_MSG(util::MSG_COMMENT, "hom_audio") << "    + " << name;
        }
    }
    // Looked up last, once mapped and unmapped tracks are all in the list; a missing track gives
    // -1, which the getters replace with a fallback.
    themeTrack_ = FindMusic(kThemeTrack);
    loadingTrack_ = FindMusic(kLoadingTrack);
}

HOMAudio::~HOMAudio() = default;

void HOMAudio::ReadBankList(std::vector<std::string>& bank) const
{
    const std::unique_ptr<luaplus::State> state = LoadScript(GetSoundFolder() + GetBankFile());
    if (!state)
        return;
    script::ForEachTable(script::GetGlobal(state.get(), "SoundBank"), [&](const luaplus::Value& entry) {
        const std::string name = script::GetString(entry, "Name", "");
        if (!name.empty() && !util::ContainsNoCase(bank, name))
            bank.push_back(name);
    });
}

bool HOMAudio::ReadSoundMap(const std::string& file, std::vector<std::string>& bank, std::vector<std::string>& unmapped)
{
    const std::unique_ptr<luaplus::State> state = LoadScript(file);
    if (!state)
        return false;
    // These names are only collected here, because the one-shot sounds they mark are not created
    // until the loop rows have taken their names out of the bank.
    std::vector<std::string> uniqueNames, interruptNames;
    script::ForEachTable(script::GetGlobal(state.get(), "SoundMap"), [&](const luaplus::Value& row) {
        const std::string name = script::GetString(row, "Name", "");
        if (name.empty())
            return;
        const std::string type = script::GetString(row, "Type", "");
        const std::string sets = script::GetString(row, "Set", "");
        if (util::EqualsNoCase(type, "music")) {
            Append(musicList_, music_, name);
            // The result is ignored: a mapped track is listed even when the folder scan did not
            // find its file.
            Take(unmapped, name);
            AddToSets(sets, name, false);
        } else if (util::EqualsNoCase(type, "sting") || util::EqualsNoCase(type, "sting_pause")) {
            Append(stingList_, stings_, name);
            Take(unmapped, name);
            if (util::EqualsNoCase(type, "sting_pause"))
                pausingStings_.push_back(name);
            AddToSets(sets, name, util::EqualsNoCase(type, "sting"));
        } else if (util::EqualsNoCase(type, "loop")) {
            // A loop is no one-shot sound as well.
            if (Take(bank, name))
                Append(loopList_, loops_, name);
            else
                LOG_MSG(util::MSG_WARNING, "hom_audio") << "Loop sound " << name << " does not exist in SoundBank!!!";
        } else if (util::EqualsNoCase(type, "unique")) {
            uniqueNames.push_back(name);
        } else if (util::EqualsNoCase(type, "interrupt")) {
            interruptNames.push_back(name);
        } else {
            LOG_MSG(util::MSG_WARNING, "hom_audio") << "Unknown type " << type << " for sound " << name << " !!!";
        }
    });
    // What is left of the bank list plays as one-shot sounds.
    for (const std::string& name : bank) {
        SOUND_MAP* sound = Append(soundList_, sounds_, name);
        sound->unique = util::ContainsNoCase(uniqueNames, name);
        sound->interrupt = util::ContainsNoCase(interruptNames, name);
    }
    return true;
}

void HOMAudio::AddToSets(const std::string& sets, const std::string& name, bool sting)
{
    // A Set value of "cave;night" puts the name into both sets, and each set is created at its
    // first mention.
    for (const std::string& setName : util::Tokenize(sets, ",/;|")) {
        MUSIC_SET* set = musicSets_.Find(setName);
        if (!set) {
            set = new MUSIC_SET{setName, {}, {}};
            musicSets_.Add(setName, set);
        }
        (sting ? set->stings : set->tracks).push_back(name);
    }
}

HOMAudio::SOUND_MAP* HOMAudio::Append(SoundList& list, SoundSet& set, const std::string& name)
{
    auto entry = std::make_unique<SOUND_MAP>();
    entry->Name = name;
    // The size before the push is the entry's own place, 0 for the first. The pointer given to the
    // set stays valid when the list grows, since only the owning pointers move.
    entry->index = static_cast<int32_t>(list.size());
    SOUND_MAP* added = entry.get();
    set.Add(name, added);
    list.push_back(std::move(entry));
    return added;
}

std::string HOMAudio::NameAt(const SoundList& list, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)]->Name : "";
}

int32_t HOMAudio::IndexIn(const SoundSet& set, const std::string& name)
{
    const SOUND_MAP* entry = set.Find(name);
    return entry ? entry->index : -1;
}

const HOMAudio::SOUND_MAP* HOMAudio::SoundAt(int32_t index) const
{
    return index >= 0 && index < GetSoundCount() ? soundList_[static_cast<size_t>(index)].get() : nullptr;
}

bool HOMAudio::IsSoundUnique(int32_t index) const
{
    const SOUND_MAP* sound = SoundAt(index);
    return sound && sound->unique;
}

bool HOMAudio::IsSoundInterrupting(int32_t index) const
{
    const SOUND_MAP* sound = SoundAt(index);
    return sound && sound->interrupt;
}

// An index out of range gives an empty name, which ReadSoundMap does not let into the pausing
// list.
bool HOMAudio::IsPausingSting(int32_t index) const { return util::ContainsNoCase(pausingStings_, GetStingName(index)); }

void HOMAudio::NextMusic(int32_t& index)
{
    if (!currentSet_ || currentSet_->tracks.empty())
        return;
    const int32_t count = static_cast<int32_t>(currentSet_->tracks.size());
    // Wraps at the end: with three tracks, 2 becomes (2 + 1) % 3 = 0. The set holds names, so the
    // layer's index is looked up afterwards.
    currentIndex_ = (currentIndex_ + 1) % count;
    index = FindMusic(currentSet_->tracks[static_cast<size_t>(currentIndex_)]);
}

void HOMAudio::SelectMusicSet(const std::string& name, bool force)
{
    MUSIC_SET* set = name.empty() ? nullptr : musicSets_.Find(name);
    // An empty and an unknown name both end up as null here, so clearing twice does nothing unless
    // forced.
    if (set == currentSet_ && !force)
        return;
    currentSet_ = set;
    currentIndex_ = 0;
    if (!set)
        return;
    if (!set->stings.empty())
        layer_.PlayMusic(set->stings[static_cast<size_t>(math::CrtRand()) % set->stings.size()]);
    if (!set->tracks.empty()) {
        currentIndex_ = static_cast<int32_t>(static_cast<size_t>(math::CrtRand()) % set->tracks.size());
        // The flag is true only when no sting was started above; otherwise the track has to wait
        // its turn. The stored index lets NextMusic continue from this random place.
        layer_.SetMusicMap(set->tracks[static_cast<size_t>(currentIndex_)], set->stings.empty());
    }
}

void HOMAudio::PlayMusic(const std::string& track, const std::string& sting)
{
    if (track.empty()) {
        if (!sting.empty()) {
            layer_.PlayMusic(sting);
            return;
        }
        SelectMusicSet("", true);
        layer_.StopMusic(false);
        return;
    }
    // Dropping the set makes NextMusic leave the index alone, so the chosen track repeats instead
    // of giving way to the set's next one.
    if (currentSet_)
        SelectMusicSet("", true);
    if (!sting.empty()) {
        layer_.PlayMusic(sting);
        layer_.SetMusicMap(track, false);
        return;
    }
    const int32_t index = FindMusic(track);
    // A track that is already current is not started over. The -1 test keeps an unknown name from
    // matching a layer that has no current track.
    if (index != -1 && layer_.GetCurrentMusic() == index)
        return;
    layer_.SetMusicMap(track, true);
}

} // namespace hom
