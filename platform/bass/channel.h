#pragma once
// One playing thing: a source with its volume, rate, loop flag and state,
// resampled by linear interpolation to the device's rate as it is mixed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bass/bass.h"
#include "platform/bass/source.h"

namespace bass {

class Channel {
public:
    // `name` tells the channel apart in reports: a stream's file.
    Channel(ChannelKind kind, std::unique_ptr<Source> source, bool loop, Handle sample = 0, std::string name = {});

    ChannelKind Kind() const { return kind_; }
    Handle Sample() const { return sample_; }
    SoundFormat Format() const { return format_; }
    Source& GetSource() { return *source_; }
    const std::string& Name() const { return name_; }

    ChannelState State() const;
    // False, with the channel stopped, when its data has turned out
    // damaged, now or before: such a channel never plays again.
    bool Play(bool restart);
    void Stop() { state_ = ChannelState::Stopped; }
    bool Pause();
    // True once, at the first call after the channel stopped on damaged data.
    bool TakeDamage();

    float volume = 1.0f;
    float frequency; // Hz
    void SetLooping(bool loop);
    bool Looping() const { return loop_; }

    // In the source's frames. A seek that meets damaged data stops the
    // channel for good.
    uint64_t Position() const;
    bool SetPosition(uint64_t frame);
    Level GetLevel() const;

    // Adds `frames` stereo frames at `deviceRate`, scaled by `gain`, to `out`.
    // Allocates nothing: the output's thread calls it.
    void MixInto(float* out, uint32_t frames, uint32_t deviceRate, float gain);

private:
    static constexpr uint32_t kBlockFrames = 1024;

    bool Refill();
    uint32_t Ahead() const;

    ChannelKind kind_;
    std::unique_ptr<Source> source_;
    Handle sample_;
    std::string name_;
    bool damageTaken_ = false;
    SoundFormat format_;
    ChannelState state_ = ChannelState::Stopped;
    bool loop_ = false;
    bool sourceLoops_ = false; // the source takes care of looping itself

    // Decoded frames as stereo; the read position `pos_` is in them, and the
    // frame after floor(pos_) is what the interpolation leans towards.
    std::vector<float> buffer_;
    std::vector<float> scratch_;
    uint32_t count_ = 0;
    double pos_ = 0.0;

    // Peaks of the current 20 ms window and of the last complete one.
    float windowPeak_[2] = {0.0f, 0.0f};
    float lastPeak_[2] = {0.0f, 0.0f};
    uint32_t windowFrames_ = 0;
};

} // namespace bass
