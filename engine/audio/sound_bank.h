#pragma once
// The sound bank as the audio object drives it. The audio object owns one,
// made when Init is given a bank file name, and asks it first whenever a
// sound is played by name. The bank is an AudioSet unless a test installs
// another creator.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class Audio;

class SoundBank {
public:
    // `owner` is the audio object that loads and plays the bank's samples.
    using Creator = std::unique_ptr<SoundBank> (*)(Audio& owner);

    virtual ~SoundBank() = default;

    // Reads the bank file; with precache the entries that ask for it load
    // their samples now.
    virtual void Load(const std::string& file, bool precache) = 0;
    // Plays a variant of the sound of that name chosen with `level`: its
    // channel, 0 when the variant did not start, -1 when the bank has no
    // such sound or the variant is broken.
    virtual int32_t Play(const std::string& name, int32_t level) = 0;
    // Loads the samples of every sound of the bank.
    virtual void PreloadAll() = 0;
    // Localized variants load their files again on next use.
    virtual void ForgetLocalizedSamples() = 0;
    // The number of variants and the sum of their sample lengths in bytes.
    virtual void GetStats(int32_t& count, int32_t& bytes) const = 0;
    // The sample ids of a sound's variants whose data may be released: those
    // not broken whose caching rule allows it (every such one with force).
    virtual std::vector<uint32_t> ReleasableSamples(const std::string& name, bool force) const = 0;

    // Null goes back to the AudioSet.
    static void Install(Creator creator);
    // A new empty bank from the installed creator.
    static std::unique_ptr<SoundBank> Create(Audio& owner);
};

} // namespace audio
