#pragma once
// The hook through which a clip's sound leaves the kit: the manager's factory
// makes one for every clip that has sound, and the manager's Update hands it
// the decoded samples on the calling thread.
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
