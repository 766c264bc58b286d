#pragma once
// An audio backend that plays nothing and records what it is asked to do,
// for tests of the code that drives the audio object (audio manager, sound
// banks, voice lines, sound instances).
//
// Recorded calls are texts such as "PlayMusic(music/a.ogg, 1, true)":
// names as given, numbers with %g, flags as true/false. Queries (Is..., Get
// ... positions, lengths, levels) and Tick are not recorded.
//
// Behaviour: Init enables the object (unless `initFails`) and runs the
// shared part, so a bank file makes a sound bank. Samples go through the
// shared GetSample: files are read through the virtual file system and
// LoadSample accepts any bytes, keeping their size as the sample's length.
// PlaySound and PlaySoundAtLevel keep the shared behaviour (bank first,
// then the sample of that name). Every Play... gives a new active channel
// unless the object is disabled, the volume rule refuses it (5 or less), or
// the file or sample name is in `failNames`. Music operations make their
// channel the music channel and voice lines the voice channel, ending the
// previous one. Channels stay active until stopped or End()ed.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace testkit {

class RecordingAudio : public audio::Audio {
public:
    // Byte positions of every channel count this many bytes a second.
    static constexpr int32_t kBytesPerSecond = 44100 * 4;

    struct ChannelRecord {
        std::string kind; // "sample", "music" or "voice"
        std::string name; // file name, or the sample's name
        float volume = 1.0f; // the factor last passed (start or SetChannelVolume)
        float pitch = 1.0f;
        float position = 0.0f; // seconds
        float length = 1.0f;   // seconds
        float level = 0.0f;    // what GetChannelLevel answers
        bool loop = false;
        bool active = true;
    };

    std::vector<std::string> calls;
    std::set<std::string> failNames;
    bool initFails = false;

    void Init(const std::string& bankFile, bool precache) override;
    void Shutdown() override;

    uint32_t GetSample(const std::string& name, bool loop) override;
    void StopMusic() override;
    uint32_t PlayMusic(const std::string& file, float volume, bool loop) override;
    uint32_t PlayMusicSample(uint32_t sampleId, float volume, bool loop) override;
    uint32_t PlaySound(const std::string& name, float volume) override;
    uint32_t PlaySoundAtLevel(const std::string& name, float volume, int32_t level) override;
    uint32_t LoadSample(vfs::FileData& data, bool loop) override;
    uint32_t PlaySample(uint32_t sampleId, float volume) override;
    bool IsAvailable() const override { return true; }
    uint32_t CrossFadeMusic(const std::string& file, float fadeOut, float fadeIn, float volume, bool loop) override;
    bool StreamsFromFiles() const override { return true; }
    uint32_t PlayVoice(const std::string& file, float volume) override;
    void SetChannelPitch(uint32_t channel, float factor) override;
    void SetChannelVolume(uint32_t channel, float volume) override;
    bool IsChannelActive(uint32_t channel) override;
    void StopChannel(uint32_t channel) override;
    void StopSound(uint32_t channel) override;
    void StopMusicChannels() override;
    void Pause() override;
    void Resume() override;
    uint32_t GetSampleLength(uint32_t sampleId) override;
    void SetSfxVolume(int32_t volume) override;
    void SetMusicVolume(int32_t volume) override;
    void SetVoiceVolume(int32_t volume) override;
    float GetMusicPosition() override { return Position(musicChannel_); }
    void SetMusicPosition(float seconds) override;
    int32_t GetMusicPositionBytes() override { return Bytes(Position(musicChannel_)); }
    void SetMusicPositionBytes(int32_t bytes) override;
    float GetMusicLength() override { return Length(musicChannel_); }
    float GetVoicePosition() override { return Position(voiceChannel_); }
    void SetVoicePosition(float seconds) override;
    int32_t GetVoicePositionBytes() override { return Bytes(Position(voiceChannel_)); }
    void SetVoicePositionBytes(int32_t bytes) override;
    float GetVoiceLength() override { return Length(voiceChannel_); }
    float GetChannelLevel(uint32_t channel) override;
    float GetChannelLength(uint32_t channel) override { return Length(channel); }
    float GetChannelPosition(uint32_t channel) override { return Position(channel); }
    void SetChannelPosition(uint32_t channel, float seconds) override;
    void FreeIdleSamples() override;
    void FreeBankSamples(const std::string& name, bool force) override;

    // The channel's record; null for a channel never handed out.
    ChannelRecord* Find(uint32_t channel);
    // Lets a channel end by itself, as a sound that played to its end.
    void End(uint32_t channel);
    uint32_t GetVoiceChannel() const { return voiceChannel_; }
    // The last channel handed out; 0 before the first.
    uint32_t LastChannel() const { return nextChannel_ - 1; }
    // How many recorded calls start with `prefix`.
    int Count(const std::string& prefix) const;
    bool Has(const std::string& call) const;

private:
    void Record(const std::string& call) { calls.push_back(call); }
    uint32_t StartMusic(const std::string& file, float volume, bool loop);
    // Ends the channel and clears the music or voice slot holding it.
    void Forget(uint32_t channel);
    void Place(uint32_t channel, float seconds);
    uint32_t NewChannel(const std::string& kind, const std::string& name, float volume, bool loop);
    float Position(uint32_t channel);
    float Length(uint32_t channel);
    static int32_t Bytes(float seconds) { return static_cast<int32_t>(seconds * kBytesPerSecond); }

    std::map<uint32_t, ChannelRecord> channels_;
    std::map<uint32_t, uint32_t> sampleLengths_; // by sample id
    uint32_t nextChannel_ = 1;
    uint32_t nextSampleHandle_ = 1;
    uint32_t voiceChannel_ = 0;
};

} // namespace testkit
