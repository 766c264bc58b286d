#pragma once
// The audio backend on the sound library: sound effects are samples held
// in memory and played on short-lived channels (at most 10 at once per
// sample); music is streamed from a file by path (ogg, mp3, wav) or, for
// any other extension, tracker music loaded from memory; voice lines have
// one channel of their own. On top of the library it cross-fades music
// (advanced by Tick), defers stops and seeks asked while output is paused
// until Resume, and frees sample data that is not playing.
//
// Streamed music and voice files are opened on disk relative to the
// working folder, not through the archives.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/math/counter.h"

namespace audio {

class BassAudio : public Audio {
public:
    // A stop or seek asked while output was paused.
    struct PendingOp {
        enum Kind : int32_t { kStop = 0, kSeek = 1 };
        uint32_t channel;
        Kind kind;
        float seconds; // the seek target
    };

    static constexpr uint32_t kFrequency = 44100;
    static constexpr uint32_t kMaxPlaybacks = 10;
    // The cross-fade counters' duration until a fade sets its own.
    static constexpr float kDefaultFadeSeconds = 2.0f;

    // The one audio object of the process, made on first use.
    static BassAudio& Get();

    // The process uses Get(); an object of its own serves tests.
    BassAudio() = default;
    ~BassAudio() override;

    // Starts the default output device, logs the device list, enables the
    // object and loads the sound bank. Without a device the object stays
    // disabled and the game goes on silently.
    void Init(const std::string& bankFile, bool precache) override;
    // Stops the device and frees everything it played; the object stays
    // disabled and forgets the library's handles.
    void Shutdown() override;
    void Tick(float dt) override;

    uint32_t PlayMusic(const std::string& file, float volume, bool loop) override;
    uint32_t PlayMusicSample(uint32_t sampleId, float volume, bool loop) override;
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
    void StopMusicChannels() override;
    void Pause() override;
    void Resume() override;
    uint32_t GetSampleLength(uint32_t sampleId) override;
    void SetMusicVolume(int32_t volume) override;
    float GetMusicPosition() override;
    void SetMusicPosition(float seconds) override;
    int32_t GetMusicPositionBytes() override;
    void SetMusicPositionBytes(int32_t bytes) override;
    float GetMusicLength() override;
    float GetVoicePosition() override;
    void SetVoicePosition(float seconds) override;
    int32_t GetVoicePositionBytes() override;
    void SetVoicePositionBytes(int32_t bytes) override;
    float GetVoiceLength() override;
    float GetChannelLevel(uint32_t channel) override;
    float GetChannelLength(uint32_t channel) override;
    float GetChannelPosition(uint32_t channel) override;
    void SetChannelPosition(uint32_t channel, float seconds) override;
    void FreeIdleSamples() override;
    void FreeBankSamples(const std::string& name, bool force) override;

    uint32_t GetFadingChannel() const { return fadingChannel_; }
    uint32_t GetVoiceChannel() const { return voiceChannel_; }
    const std::vector<PendingOp>& GetPendingOps() const { return pending_; }

private:
    // The sample's library handle, loading its data again when it was freed;
    // 0 when there is no such sample or it does not load.
    uint32_t PlayableHandle(uint32_t sampleId);
    bool ReloadSample(Sample& sample);
    bool IsSamplePlaying(const Sample& sample);
    void FreeSampleData(Sample& sample);
    // Stops a channel and frees the stream or tracker music behind it.
    static void Release(uint32_t channel);
    // Music volume times the fade-in's progress while it runs.
    void ApplyMusicVolume();
    uint32_t StartStreamedMusic(const std::string& file, bool loop);
    uint32_t StartTrackerMusic(const std::string& file, bool loop);
    void LogDevices() const;

    static float Seconds(uint32_t channel, uint64_t bytes);
    static float LengthSeconds(uint32_t channel);
    static float PositionSeconds(uint32_t channel);
    static int32_t PositionBytes(uint32_t channel);
    // Within [0, length]; nothing when the length is not known.
    static void Seek(uint32_t channel, float seconds);
    PendingOp* FindPending(uint32_t channel);

    uint32_t fadingChannel_ = 0;
    // Running while remaining is 0 or more.
    math::Counter fadeOut_;
    math::Counter fadeIn_;
    float fadingFactor_ = 1.0f;
    uint32_t voiceChannel_ = 0;
    std::string voiceName_;
    float voiceFactor_ = 1.0f;
    // At most one entry per channel, carried out in order by Resume.
    std::vector<PendingOp> pending_;
};

} // namespace audio
