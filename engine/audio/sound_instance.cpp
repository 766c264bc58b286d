/*
 * Plays one named sound through an audio object and keeps its position close to the time passed to
 * SyncToTime, which starts, seeks or stops the channel as needed. SetSound and the destructor end
 * the old sound through Stop. While disabled_ is set, SyncToTime and Stop do nothing; SetSound
 * with a name lifts that.
 */
#include "engine/audio/sound_instance.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/bass_audio.h"

namespace audio {

SoundInstance::SoundInstance(const std::string& name, float tolerance)
    : SoundInstance(BassAudio::Get(), name, tolerance)
{
}

SoundInstance::SoundInstance(Audio& audio, const std::string& name, float tolerance)
    : audio_(audio)
    , tolerance_(tolerance)
{
    if (!name.empty()) {
        name_ = name;
        disabled_ = false;
    }
}

SoundInstance::~SoundInstance() { Stop(true); }

void SoundInstance::SetSound(const std::string& name, bool loop, bool freeOnStop)
{
    Stop(true);
    name_ = name;
    length_ = 0.0f;
    loop_ = loop;
    freeOnStop_ = freeOnStop;
    disabled_ = name.empty();
}

void SoundInstance::SyncToTime(float time, bool hold)
{
    if (disabled_ || audio_.IsPaused())
        return;

    const bool playing = channel_ != -1 && audio_.IsChannelActive(static_cast<uint32_t>(channel_));
    if (!playing) {
        // A sound that does not loop would already have ended by then.
        if (hold || (!loop_ && length_ > 0.0f && time > length_))
            return;
        const uint32_t channel = audio_.PlaySound(name_, 1.0f);
        // A failed start disables the instance, so a missing sound is not tried again every frame.
        if (channel == 0) {
            disabled_ = true;
            return;
        }
        channel_ = static_cast<int32_t>(channel);
        length_ = audio_.GetChannelLength(channel);
    }

    const uint32_t channel = static_cast<uint32_t>(channel_);
    const float position = audio_.GetChannelPosition(channel);
    float target = time;
    if (length_ > 0.0f && time > length_) {
        if (!loop_) {
            Stop(false);
            return;
        }
        // A looping sound of 4 seconds at time 9.5 belongs at 1.5.
        target = std::fmod(time, length_);
    }

    if (hold) {
        // A sound behind a halted timeline plays on until it passes it.
        if (target < position) {
            audio_.StopChannel(channel);
            channel_ = -1;
        }
    } else if (std::fabs(position - target) > tolerance_) {
        // Small drift is left alone: with a tolerance of 0.2, position 1.5 and target 1.6 cause no
        // seek.
        audio_.SetChannelPosition(channel, target);
    }
}

void SoundInstance::Stop(bool clear)
{
    if (disabled_)
        return;
    if (channel_ != -1) {
        audio_.StopChannel(static_cast<uint32_t>(channel_));
        channel_ = -1;
    }
    // Comes after the stop, because BassAudio keeps the data of samples that are still playing.
    if (freeOnStop_)
        audio_.FreeBankSamples(name_, false);
    if (clear) {
        name_.clear();
        length_ = 0.0f;
    }
}

} // namespace audio
