#pragma once
// The engine's audio service: sound effects, music and voice lines, their
// volumes, pause and resume of all output, channel positions and levels.
// One backend implements it (BassAudio, reached through BassAudio::Get).
//
// Channels and samples are 32-bit handles, 0 meaning none. A sample id is
// the case-blind name hash of the sample's file name, so a name always
// gives the same id. Volumes run from 0 to 100; every per-call volume is a
// factor (1.0 = full). Sounds, music and voice at a volume of 5 or less do
// not start.
//
// While the object is not enabled (before Init, after a failed Init or
// after Shutdown) every operation that would reach the sound library does
// nothing and answers 0, false or 0.0. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/num/named_set.h"

namespace vfs { class FileData; }

namespace audio {

class SoundBank;

// One loaded sample, owned by the audio object's sample table.
struct Sample {
    bool loop = false;
    // The backend's sample handle; 0 once its data was freed (loaded again
    // on its next use).
    uint32_t handle = 0;
    uint32_t id = 0;
    std::string name;
};

class Audio {
public:
    // The value type of the table of names that failed to load.
    struct BrokenSamples {};

    // A sound whose volume factor times the sound volume is this or less is
    // not started; likewise music and voice at this volume or less.
    static constexpr float kSilentVolume = 5.0f;
    // Every sound effect plays at this share of its computed volume.
    static constexpr float kSoundFactor = 0.6f;

    Audio();
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool IsEnabled() const { return enabled_; }
    bool IsPaused() const { return paused_; }
    float GetSfxVolume() const { return sfxVolume_; }
    float GetMusicVolume() const { return musicVolume_; }
    float GetVoiceVolume() const { return voiceVolume_; }

    // The shared part, run by a backend once its device has started: keeps
    // the bank file name and, when it is not empty, makes and loads the
    // sound bank.
    virtual void Init(const std::string& bankFile, bool precache);
    virtual void Shutdown() = 0;
    virtual void Tick(float /*dt*/) {}

    // Finds or loads a sample by file name (read through the virtual file
    // system); 0 when it cannot be read or loaded, and such a name is never
    // tried again.
    virtual uint32_t GetSample(const std::string& name, bool loop);
    virtual void StopMusic();
    virtual uint32_t PlayMusic(const std::string& file, float volume, bool loop) = 0;
    virtual uint32_t PlayMusicSample(uint32_t /*sampleId*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual uint32_t PlaySound(const std::string& name, float volume);
    // The sound bank's variant for that level when the bank knows the name,
    // else the sample file of that name. Nothing starts while paused.
    virtual uint32_t PlaySoundAtLevel(const std::string& name, float volume, int32_t level);
    // Turns a file read into memory into a sample; its id, 0 on failure.
    virtual uint32_t LoadSample(vfs::FileData& data, bool loop) = 0;
    virtual uint32_t PlaySample(uint32_t sampleId, float volume) = 0;
    virtual bool IsAvailable() const { return false; }
    virtual uint32_t CrossFadeMusic(const std::string& file, float fadeOut, float fadeIn, float volume, bool loop);
    virtual bool StreamsFromFiles() const { return false; }
    virtual uint32_t PlayVoice(const std::string& file, float volume);
    // Playback rate as a factor of the channel's own (sign ignored).
    virtual void SetChannelPitch(uint32_t channel, float factor) = 0;
    // Volume factor of one channel, scaled by its kind's volume.
    virtual void SetChannelVolume(uint32_t channel, float volume) = 0;
    virtual bool IsChannelActive(uint32_t channel) = 0;
    virtual void StopChannel(uint32_t channel) = 0;
    virtual void StopSound(uint32_t channel);
    // Stops the music and any music fading out.
    virtual void StopMusicChannels() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Byte length of a loaded sample.
    virtual uint32_t GetSampleLength(uint32_t sampleId) = 0;
    // Sound and voice volumes apply to what starts afterwards.
    virtual void SetSfxVolume(int32_t volume);
    virtual void SetMusicVolume(int32_t volume);
    virtual void SetVoiceVolume(int32_t volume);
    virtual float GetMusicPosition() { return 0.0f; }
    virtual void SetMusicPosition(float /*seconds*/) {}
    virtual int32_t GetMusicPositionBytes() { return 0; }
    virtual void SetMusicPositionBytes(int32_t /*bytes*/) {}
    virtual float GetMusicLength() { return 0.0f; }
    virtual float GetVoicePosition() { return 0.0f; }
    virtual void SetVoicePosition(float /*seconds*/) {}
    virtual int32_t GetVoicePositionBytes() { return 0; }
    virtual void SetVoicePositionBytes(int32_t /*bytes*/) {}
    virtual float GetVoiceLength() { return 0.0f; }
    // Current output level of a channel, 0 to 1.
    virtual float GetChannelLevel(uint32_t /*channel*/) { return 0.0f; }
    virtual float GetChannelLength(uint32_t /*channel*/) { return 0.0f; }
    virtual float GetChannelPosition(uint32_t /*channel*/) { return 0.0f; }
    virtual void SetChannelPosition(uint32_t /*channel*/, float /*seconds*/) {}
    // Frees the data of every sample that is not playing; the table keeps
    // them and they load again on their next use.
    virtual void FreeIdleSamples() {}
    // The same for the samples of one sound of the bank.
    virtual void FreeBankSamples(const std::string& /*name*/, bool /*force*/) {}

    // Sound-bank services; nothing without a bank.
    void PreloadBank();
    void ForgetLocalizedSamples();
    // The bank's variant count and the sum of their lengths; 0 and 0
    // without a bank.
    void GetBankStats(int32_t& count, int32_t& bytes) const;

    // The id of the sample of that file name.
    static uint32_t SampleId(const std::string& name);

    const std::string& GetBankFile() const { return bankFile_; }
    SoundBank* GetSoundBank() const { return bank_.get(); }
    uint32_t GetMusicChannel() const { return musicChannel_; }
    const std::string& GetMusicName() const { return musicName_; }

protected:
    // Enters a newly loaded sample under its name. False when the name's id
    // already has a sample: that one stays, and the caller frees the handle.
    bool AddSample(const std::string& name, bool loop, uint32_t handle);
    Sample* FindSample(uint32_t sampleId) const { return samples_.FindByKey(sampleId); }
    const num::NamedSet<Sample*>& Samples() const { return samples_; }
    // Drops every sample and every remembered failure: the next Init reads
    // the files again.
    void ForgetSamples();

    std::string bankFile_;
    uint32_t musicChannel_ = 0;
    std::unique_ptr<SoundBank> bank_;
    float sfxVolume_ = 70.0f;
    float musicVolume_ = 70.0f;
    float voiceVolume_ = 70.0f;
    // As last passed to PlayMusic; emptied by PlayMusicSample.
    std::string musicName_;
    float musicFactor_ = 1.0f;
    bool enabled_ = false;
    bool paused_ = false;

private:
    num::NamedSet<Sample*> samples_;
    // Names that failed to read or load: never tried again in this run.
    num::NamedSet<BrokenSamples*> brokenSamples_;
};

} // namespace audio
