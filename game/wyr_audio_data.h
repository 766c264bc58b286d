#pragma once
// The demo's sound database: one music track, which loops, and the sound
// events of the interface. The names are those of the sound bank and of the
// music folder's files.
#include "engine/audio/audio_data.h"

class WyrAudioData : public audio::AudioData {
public:
    std::string GetMusicFolder() const override { return "sounds/music/"; }
    bool IsMusicLooped(int32_t /*index*/) const override { return true; }
    int32_t GetMusicCount() const override;
    int32_t GetStingCount() const override { return 0; }
    int32_t GetSoundCount() const override;
    int32_t GetLoopCount() const override { return 0; }
    std::string GetMusicName(int32_t index) const override;
    std::string GetStingName(int32_t /*index*/) const override { return ""; }
    std::string GetSoundName(int32_t index) const override;
    std::string GetLoopName(int32_t /*index*/) const override { return ""; }
};
