/*
 * Fills the bank from a Lua table and turns a sound name into a playing sample on the owning audio
 * object. Load groups the table's entries by name into subsets; Play then picks a variant with
 * ChooseIndex, fetches its sample if need be, starts it and varies its pitch. The entry's sampleId
 * links these steps: while it is 0 the sample still has to be fetched, which Load, PreloadSubset
 * or Play can do, and ForgetLocalizedSamples sets it back to 0 so that the path is resolved anew.
 */
#include "engine/audio/audio_set.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_host.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "platform/luaplus/lua_state.h"

namespace audio {
namespace {

AudioSetEntry ReadEntry(const luaplus::Value& table)
{
    AudioSetEntry entry;
    entry.file = script::GetString(table, "Filename", "");
    entry.volume = script::GetFloat(table, "SoundBias", 1.0f);
    entry.pitchSpread = script::GetFloat(table, "PitchRand", 0.0f);
    entry.pitchMin = script::GetFloat(table, "PitchRandMin", 0.0f);
    entry.pitchMax = script::GetFloat(table, "PitchRandMax", 0.0f);
    entry.forceCache = script::GetInt(table, "ForceCache", -1);
    entry.level = script::GetInt(table, "Level", -1);
    entry.localized = script::GetBool(table, "Localized", false);
    return entry;
}

// Why a sample did not load: a file that is there but does not decode is
// damaged, which a designer must not take for a wrong name.
const char* Problem(const std::string& path)
{
    return vfs::VFS::Instance().Exists(path) ? ": the file is damaged" : ": no such file";
}

} // namespace

AudioSet::AudioSet(Audio& owner)
    : num::NamedSet<AudioSubset*>(true, true, false)
    , owner_(owner)
{
}

std::unique_ptr<SoundBank> AudioSet::Create(Audio& owner) { return std::make_unique<AudioSet>(owner); }

// Adds to what the bank already holds: a name met before, in this script or an earlier one, gains
// further variants. A script that does not load leaves the bank unchanged.
void AudioSet::Load(const std::string& file, bool precache)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file)) {
        LOG_MSG(util::MSG_ERROR, "audio_set") << "Unable to load audio-set " << file << "!";
        return;
    }

    const luaplus::Value bank = script::GetGlobal(state.get(), "SoundBank");
    const int32_t count = bank.IsTable() ? bank.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value table = bank.Entry(i);
        if (!table.IsTable())
            continue;
        const std::string version = script::GetString(table, "Version", "");
        // An entry without a Version is for every host. The check comes before the subset is made,
        // so a skipped entry cannot leave an empty subset behind, on which ChooseIndex would
        // divide by zero.
        if (!version.empty() && !AudioHost::Current().HasAnyVersionTag(version))
            continue;

        const std::string name = script::GetString(table, "Name", "");
        AudioSubset* subset = Find(name);
        if (!subset) {
            subset = new AudioSubset;
            subset->name = name;
            Add(name, subset);
        }

        AudioSetEntry entry = ReadEntry(table);
        // With forceCache at -1 the `precache` argument decides; at 0 the sample waits even in a
        // precached bank.
        if (entry.forceCache > 0 || (entry.forceCache < 0 && precache)) {
            const std::string path = GetEntryPath(entry);
            entry.sampleId = owner_.GetSample(path, false);
            // Not marked broken: the first play tries again.
            if (entry.sampleId == 0)
                LOG_MSG(util::MSG_WARNING, "audio_set") << "SFX: error loading sample " << path << Problem(path);
            entry.length = static_cast<int32_t>(owner_.GetSampleLength(entry.sampleId));
        }

        // The mode belongs to the subset but is set entry by entry: the last entry with a positive
        // Level or with Cyclic decides, and one with neither leaves the mode alone. Within one
        // entry Level wins over Cyclic.
        if (entry.level > 0)
            subset->mode = AudioSubset::kByLevel;
        else if (script::GetBool(table, "Cyclic", false))
            subset->mode = AudioSubset::kCyclic;
        subset->entries.push_back(std::move(entry));
    }

    int32_t files = 0;
    int32_t bytes = 0;
    GetStats(files, bytes);
    LOG_MSG(util::MSG_WARNING, "audio_set") << "Audio files " << files << "(" << bytes / 1024 << "kb)";
}

int32_t AudioSet::ChooseIndex(AudioSubset& subset, int32_t level) const
{
    const int32_t n = static_cast<int32_t>(subset.entries.size());
    switch (subset.mode) {
    case AudioSubset::kByLevel: {
        if (level < 1 || n == 1)
            return 0;
        // Entry 0 takes every level below the others' thresholds.
        int32_t i = n - 1;
        // Searches from the end for the first threshold the level reaches, so the entries must
        // stand in ascending order of level. With levels -1, 3 and 6, a request at level 4 fails
        // 6, reaches 3 and gives index 1; level 2 falls through to index 0.
        while (i > 0 && level < subset.entries[i].level)
            --i;
        return i;
    }
    case AudioSubset::kCyclic:
        // lastIndex starts at -1, so the first play takes entry 0; three entries then go 0, 1, 2,
        // 0.
        return (subset.lastIndex + 1) % n;
    default:
        return math::CrtRand() % n;
    }
}

int32_t AudioSet::Play(const std::string& name, int32_t level)
{
    AudioSubset* subset = Find(name);
    if (!subset)
        return -1;
    const int32_t index = ChooseIndex(*subset, level);
    // Stored before the sample is known to load, so a cyclic subset moves on past a variant that
    // fails instead of choosing it again next time.
    subset->lastIndex = index;

    AudioSetEntry& entry = subset->entries[index];
    // The result tells the cases apart: -1 for an unknown name or an entry already marked broken,
    // 0 for the attempt on which loading fails, otherwise the channel from the audio object.
    if (entry.sampleId == 0) {
        if (entry.broken)
            return -1;
        const std::string path = GetEntryPath(entry);
        entry.sampleId = owner_.GetSample(path, false);
        if (entry.sampleId == 0) {
            entry.broken = true;
            LOG_MSG(util::MSG_WARNING, "audio_set") << "SFX: error playing sample " << name << ", file " << path
                                                    << Problem(path);
            return 0;
        }
    }

    // Only the entry's own volume counts: the caller's does not enter a bank
    // playback.
    const uint32_t channel = owner_.PlaySample(entry.sampleId, entry.volume);
    ApplyPitch(entry, channel);
    return static_cast<int32_t>(channel);
}

// A range gives the rate factor directly; a spread varies the sample's own
// rate by up to that fraction either way.
void AudioSet::ApplyPitch(const AudioSetEntry& entry, uint32_t channel)
{
    if (channel == 0)
        return;
    // A real range takes precedence over the spread. The defaults, 0 and 0, are no range, so the
    // spread applies: 0.1 gives a factor between 0.9 and 1.1. With neither set the channel's rate
    // is not touched.
    if (entry.pitchMin < entry.pitchMax)
        owner_.SetChannelPitch(channel, math::Random::Instance().RangeFloat(entry.pitchMin, entry.pitchMax));
    else if (entry.pitchSpread > 0.0f)
        owner_.SetChannelPitch(channel,
                               1.0f + math::Random::Instance().RangeFloat(-entry.pitchSpread, entry.pitchSpread));
}

std::string AudioSet::GetEntryPath(const AudioSetEntry& entry) const
{
    std::string language;
    if (!entry.localized || !AudioHost::Current().GetSavedLanguage(language))
        return entry.file;
    // The entry's own folder is dropped, with either kind of slash: "sfx/hit.wav" in language "de"
    // becomes "de/hit.wav". When no language is saved, the path from the bank is used as it
    // stands.
    const size_t slash = entry.file.find_last_of("/\\");
    return language + "/" + (slash == std::string::npos ? entry.file : entry.file.substr(slash + 1));
}

void AudioSet::PreloadSubset(AudioSubset& subset)
{
    for (AudioSetEntry& entry : subset.entries) {
        // Unlike a failed load in Load, a failure here marks the entry broken, so Play returns -1
        // for it without another attempt.
        if (entry.broken || entry.sampleId != 0)
            continue;
        const std::string path = GetEntryPath(entry);
        entry.sampleId = owner_.GetSample(path, false);
        if (entry.sampleId != 0) {
            entry.length = static_cast<int32_t>(owner_.GetSampleLength(entry.sampleId));
        } else {
            LOG_MSG(util::MSG_WARNING, "audio_set") << "SFX: error loading sample " << path << Problem(path);
            entry.broken = true;
            entry.length = 0;
        }
    }
}

void AudioSet::PreloadAll()
{
    for (const Item item : *this)
        PreloadSubset(*item.value);
}

// The old samples stay in the audio object's table; only the link goes.
void AudioSet::ForgetLocalizedSamples()
{
    for (const Item item : *this)
        for (AudioSetEntry& entry : item.value->entries)
            if (entry.localized)
                entry.sampleId = 0;
}

void AudioSet::GetStats(int32_t& count, int32_t& bytes) const
{
    count = 0;
    bytes = 0;
    for (const Item item : *this) {
        // Counts variants, not names, and includes those not loaded, which add 0 bytes: two
        // entries of which one is loaded with 2048 bytes give 2 and 2048.
        for (const AudioSetEntry& entry : item.value->entries) {
            ++count;
            bytes += entry.length;
        }
    }
}

std::vector<uint32_t> AudioSet::ReleasableSamples(const std::string& name, bool force) const
{
    std::vector<uint32_t> ids;
    const AudioSubset* subset = Find(name);
    if (!subset)
        return ids;
    // An entry with forceCache above 0 is left out unless `force` is set. The ids are just listed
    // here; the entries keep theirs.
    for (const AudioSetEntry& entry : subset->entries)
        if (!entry.broken && entry.sampleId != 0 && (force || entry.forceCache <= 0))
            ids.push_back(entry.sampleId);
    return ids;
}

} // namespace audio
