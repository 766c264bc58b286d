#pragma once
// What the voice-over player asks of the audio manager: voice lines found
// as files, sound events by name, and the voice channel. The audio manager
// implements it and installs itself; until then the default knows no lines
// and plays nothing.
#include <cstdint>
#include <string>

namespace audio {

class VoiceLines {
public:
    virtual ~VoiceLines() = default;

    // Whether the manager has its sound database (sound events exist).
    virtual bool HasDatabase() const { return false; }
    // A voice file of that name was found (names ignore case).
    virtual bool HasVoice(const std::string& /*name*/) const { return false; }
    // Starts the voice file of that name on the voice channel.
    virtual bool PlayVoice(const std::string& /*name*/, float /*volume*/) { return false; }
    virtual bool IsVoicePlaying() const { return false; }
    virtual void StopVoice() {}
    // The channel of the current voice line; 0 when none.
    virtual uint32_t GetVoiceChannel() const { return 0; }

    // Sound events: queues a request at volume 1.0, played at once when
    // immediate.
    virtual void PlaySound(const std::string& /*name*/, bool /*immediate*/) {}
    virtual bool IsSoundPlaying(const std::string& /*name*/) const { return false; }
    // Seconds into the event's latest playback.
    virtual float GetSoundPosition(const std::string& /*name*/) const { return 0.0f; }
    virtual void StopSound(const std::string& /*name*/) {}

    // The installed implementation, else the default.
    static VoiceLines& Current();
    // Not owned; null goes back to the default.
    static void Install(VoiceLines* lines);
};

} // namespace audio
