#pragma once
// One named sound kept in step with a timeline that its owner advances (an
// effect of a room item, a shaking effect, a storyboard page): the owner
// calls SyncToTime every frame with its own time. The sound starts when the
// timeline needs it, is moved when it drifts further than the tolerance,
// wraps by starting again when it loops, and stops when it has run ahead of
// a halted timeline. The name may be a sound-bank sound or a sample file.
// Main thread only.
#include <cstdint>
#include <string>

namespace audio {

class Audio;

class SoundInstance {
public:
    // On the process's audio object.
    SoundInstance(const std::string& name, float tolerance);
    SoundInstance(Audio& audio, const std::string& name, float tolerance);
    ~SoundInstance();
    SoundInstance(const SoundInstance&) = delete;
    SoundInstance& operator=(const SoundInstance&) = delete;

    // Stops and forgets the current sound first; an empty name disables the
    // instance.
    void SetSound(const std::string& name, bool loop, bool freeOnStop);
    // `hold` while the timeline stands still (paused, stopping, or no time
    // passed this frame).
    void SyncToTime(float time, bool hold);
    // With `clear` the name is forgotten too.
    void Stop(bool clear);

    const std::string& GetName() const { return name_; }
    int32_t GetChannel() const { return channel_; }
    float GetLength() const { return length_; }
    bool IsLooped() const { return loop_; }
    bool IsDisabled() const { return disabled_; }

private:
    Audio& audio_;
    std::string name_;
    // -1 for none.
    int32_t channel_ = -1;
    float tolerance_;
    // Of the current playback's sound; 0 until it has started once.
    float length_ = 0.0f;
    bool loop_ = false;
    // Stop releases the sample data of the bank sound of that name.
    bool freeOnStop_ = true;
    // Plays nothing: no name, or the sound failed to start.
    bool disabled_ = true;
};

} // namespace audio
