#pragma once
// The state behind every bass:: call: the device, the samples and the
// channels, and the mixing of all playing channels into the output. One
// mutex guards it; the output's thread takes it for each block it mixes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/memory_source.h"

namespace bass {

struct SampleRecord {
    SampleFrames frames;
    SoundFormat format;
    uint32_t maxPlaybacks = 0;
    bool loop = false;
    std::vector<Handle> channels;
};

class Mixer {
public:
    static Mixer& Get();

    // The range of a channel's rate, and of the device's.
    static constexpr uint32_t kMinFrequency = 100;
    static constexpr uint32_t kMaxFrequency = 200000;

    std::mutex mutex;

    bool running = false;
    bool capture = false;
    bool paused = false;
    int32_t device = 0;
    uint32_t frequency = 0;
    float volume = 1.0f;
    std::vector<float> captured;

    // The calls below expect the mutex held.

    // Sets NotStarted and answers false while no device runs.
    bool Started() const;
    Handle Add(std::unique_ptr<Channel> channel);
    Handle Add(SampleRecord sample);
    // Null, with BadHandle, for anything else.
    Channel* FindChannel(Handle handle);
    Channel* FindChannel(Handle handle, ChannelKind kind);
    SampleRecord* FindSample(Handle handle);
    void RemoveChannel(Handle handle);
    void RemoveSample(Handle handle);
    // Drops every sample and channel.
    void Clear();
    // A line for every channel that has stopped on damaged data since the
    // last call, freed ones included.
    std::vector<std::string> TakeReports();

    // Writes `frames` stereo frames: the sum of the playing channels, under
    // the master volume and clamped; silence while paused.
    void Mix(float* out, uint32_t frames);

private:
    Mixer() = default;
    ~Mixer();
    Handle NextHandle();
    void NoteDamage(Handle handle, Channel& channel);

    Handle lastHandle_ = 0;
    std::unordered_map<Handle, std::unique_ptr<Channel>> channels_;
    std::unordered_map<Handle, SampleRecord> samples_;
    std::vector<std::string> reports_;
};

} // namespace bass
