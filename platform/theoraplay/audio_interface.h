#pragma once
// The hook through which a clip's sound leaves the kit: the manager's factory
// makes one for every clip that has sound, and the manager's Update hands it
// the decoded samples on the calling thread, a little ahead of the clock.
// The sink plays what it holds at its own pace, so the clip tells it when
// the clock jumps or stops; every call comes from the controlling thread.
#include <cstdint>

namespace theoraplay {

class Clip;

class AudioInterface {
public:
    AudioInterface(Clip* clip, uint32_t channels, uint32_t frequency)
        : clip_(clip), channels_(channels), frequency_(frequency)
    {
    }
    virtual ~AudioInterface() = default;
    AudioInterface(const AudioInterface&) = delete;
    AudioInterface& operator=(const AudioInterface&) = delete;

    // `channels[c]` holds `samples` float samples of channel c, in [-1, 1].
    virtual void InsertData(const float* const* channels, uint32_t samples) = 0;
    // The clip jumped (a seek or a restart): what was handed over and not
    // heard yet belongs to the old place and must go.
    virtual void Flush() {}
    // The clip's clock stopped or runs again: what was handed over waits.
    virtual void SetPaused(bool /*paused*/) {}
    // Called once, just before the clip's end, ahead of the destructor.
    virtual void Destroy() {}

    Clip* GetClip() const { return clip_; }
    uint32_t Channels() const { return channels_; }
    uint32_t Frequency() const { return frequency_; }

protected:
    Clip* clip_;
    uint32_t channels_;
    uint32_t frequency_;
};

class AudioInterfaceFactory {
public:
    virtual ~AudioInterfaceFactory() = default;
    // A new hook for `clip`, owned by the clip from then on; null plays the
    // clip without sound.
    virtual AudioInterface* CreateInterface(Clip* clip, uint32_t channels, uint32_t frequency) = 0;
};

} // namespace theoraplay
