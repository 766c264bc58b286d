#pragma once
// Voice lines for the talking tests: one voice file streamed on the audio
// object's voice channel, as the audio manager plays voice files.
#include <cstdint>
#include <string>

#include "engine/audio/bass_audio.h"
#include "engine/audio/voice_lines.h"

namespace voicekit {

// One update of a talking test, in seconds: short enough to follow the
// voice channel closely.
constexpr float kVoiceStep = 0.02f;

// The line `line` plays the file `file`.
class FileVoiceLines : public audio::VoiceLines {
public:
    bool HasVoice(const std::string& name) const override { return name == line; }
    bool PlayVoice(const std::string& name, float volume) override
    {
        channel = HasVoice(name) ? audio::BassAudio::Get().PlayVoice(file, volume) : 0;
        return channel != 0;
    }
    bool IsVoicePlaying() const override { return channel && audio::BassAudio::Get().IsChannelActive(channel); }
    void StopVoice() override
    {
        audio::BassAudio::Get().StopChannel(channel);
        channel = 0;
    }
    uint32_t GetVoiceChannel() const override { return channel; }

    std::string line = "reply";
    std::string file;
    uint32_t channel = 0;
};

} // namespace voicekit
