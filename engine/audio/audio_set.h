#pragma once
// The sound bank: one sound name, several variants. The bank file is a Lua
// script leaving a global table `SoundBank`; each entry adds a variant (a
// sample file with its own volume, pitch range, caching rule, level and
// localization) to the subset of its `Name`. Playing a name chooses one
// variant of its subset at random, in turn, or by a level (how many
// requests the audio manager merged into one playback), loads its sample
// on first use and plays it. Subset names ignore case. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/num/named_set.h"

namespace audio {

struct AudioSetEntry {
    std::string file;
    // In the audio object's sample table; 0 while not loaded.
    uint32_t sampleId = 0;
    float volume = 1.0f;
    float pitchSpread = 0.0f;
    float pitchMin = 0.0f;
    float pitchMax = 0.0f;
    // Byte length of the loaded sample; 0 while not loaded or after a
    // failed load.
    int32_t length = 0;
    // Above 0: loaded with the bank and kept when the subset's samples are
    // freed; 0: loaded on first play; below 0: loaded with a precached bank.
    int32_t forceCache = -1;
    // The smallest requested level at which a subset by level chooses it.
    int32_t level = -1;
    // Failed to load when played or preloaded: never tried again.
    bool broken = false;
    // The file is taken from the current language's folder.
    bool localized = false;
};

struct AudioSubset {
    enum Mode : int32_t { kRandom = 0, kByLevel = 1, kCyclic = 2 };

    std::string name;
    // In file order; never empty.
    std::vector<AudioSetEntry> entries;
    int32_t mode = kRandom;
    int32_t lastIndex = -1;
};

class AudioSet : public SoundBank, public num::NamedSet<AudioSubset*> {
public:
    // `owner` loads and plays the samples.
    explicit AudioSet(Audio& owner);

    // The creator the audio object makes its bank with.
    static std::unique_ptr<SoundBank> Create(Audio& owner);

    void Load(const std::string& file, bool precache) override;
    int32_t Play(const std::string& name, int32_t level) override;
    void PreloadAll() override;
    void ForgetLocalizedSamples() override;
    void GetStats(int32_t& count, int32_t& bytes) const override;
    std::vector<uint32_t> ReleasableSamples(const std::string& name, bool force) const override;

    // The path the entry's sample is loaded from.
    std::string GetEntryPath(const AudioSetEntry& entry) const;
    // Loads every variant that is neither loaded nor broken.
    void PreloadSubset(AudioSubset& subset);

private:
    int32_t ChooseIndex(AudioSubset& subset, int32_t level) const;
    void ApplyPitch(const AudioSetEntry& entry, uint32_t channel);

    Audio& owner_;
};

} // namespace audio
