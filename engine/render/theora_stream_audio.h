#pragma once
// The sound of a video: the kit hands each clip's decoded samples to a
// BassStreamInterface, which feeds a float push stream of the audio
// library while the audio object is enabled.
#include <cstdint>
#include <vector>

#include "platform/theoraplay/audio_interface.h"

class BassStreamInterface : public theoraplay::AudioInterface {
public:
    BassStreamInterface(theoraplay::Clip* clip, uint32_t channels, uint32_t frequency);
    ~BassStreamInterface() override;

    // Pushes the samples (interleaved when there are several channels) and
    // keeps the stream playing at the sound-effect volume.
    void InsertData(const float* const* channels, uint32_t samples) override;
    // Frees the push stream.
    void Destroy() override;
    // Drops what the stream still holds, so that the sound after a seek
    // starts with the picture.
    void Flush() override;
    // Holds the stream while the clip is paused, and lets it go on after.
    void SetPaused(bool paused) override;

    uint32_t StreamHandle() const { return stream_; }

private:
    uint32_t stream_ = 0; // 0: no stream
    std::vector<float> buffer_;
    bool pausedStream_ = false; // paused here, so resumed here
};

class AudioInterfaceFac : public theoraplay::AudioInterfaceFactory {
public:
    // The one factory given to the video manager.
    static AudioInterfaceFac& Instance();

    theoraplay::AudioInterface* CreateInterface(theoraplay::Clip* clip, uint32_t channels,
                                                uint32_t frequency) override;
};
