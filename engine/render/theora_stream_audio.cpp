/*
 * Turns a clip's planar float samples into the layout the push stream takes and keeps that stream
 * sounding. The constructor opens the stream, and the handle in stream_ is what the other methods
 * share. While it is zero, they do nothing, so the picture can play without sound. InsertData both
 * queues samples and starts playback, so no separate start call is needed.
 */
#include "engine/render/theora_stream_audio.h"

#include <new>

#include "engine/audio/audio_host.h"
#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "platform/bass/bass.h"

BassStreamInterface::BassStreamInterface(theoraplay::Clip* clip, uint32_t channels, uint32_t frequency)
    : AudioInterface(clip, channels, frequency)
{
    if (audio::BassAudio::Get().IsEnabled())
        stream_ = bass::StreamCreatePush(frequency, channels);
}

BassStreamInterface::~BassStreamInterface()
{
    // The kit calls Destroy first; a hook deleted without it frees the
    // stream all the same.
    Destroy();
}

void BassStreamInterface::Destroy()
{
    // Clearing the handle afterwards makes a second call harmless, which the destructor relies on
    // after the kit's own Destroy.
    if (stream_)
        bass::StreamFree(stream_);
    stream_ = 0;
}

void BassStreamInterface::Flush()
{
    // Going back to the start is how a push stream empties its queue.
    if (stream_)
        bass::ChannelSetPosition(stream_, 0);
}

void BassStreamInterface::SetPaused(bool paused)
{
    if (!stream_)
        return;
    if (paused) {
        // The flag keeps the result of the pause call, so a stream that was not paused by it is
        // not started on resume.
        pausedStream_ = bass::ChannelPause(stream_);
    } else if (pausedStream_) {
        pausedStream_ = false;
        bass::ChannelPlay(stream_, false);
    }
}

void BassStreamInterface::InsertData(const float* const* channels, uint32_t samples)
{
    if (!stream_ || samples == 0 || channels_ == 0)
        return;
    if (channels_ == 1) {
        bass::StreamPutData(stream_, channels[0], samples);
    } else {
        // Widened before multiplying, so the product is not cut to 32 bits. Two channels of 1024
        // samples need 2048 floats. The buffer grows to the largest block seen and is then reused.
        const size_t needed = size_t(channels_) * samples;
        if (buffer_.size() < needed) {
            try {
                buffer_.resize(needed);
            } catch (const std::bad_alloc&) {
                // A failed allocation costs this block of sound; the stream stays open and the
                // next block tries again.
                buffer_.clear();
                buffer_.shrink_to_fit();
                LOG_MSG(util::MSG_ERROR, "theora_stream") << "Unable to alloc memory for stream audio!!";
                return;
            }
        }
        float* out = buffer_.data();
        // Samples go out by moment, then by channel: two channels give c0[0], c1[0], c0[1], c1[1].
        for (uint32_t s = 0; s < samples; ++s)
            for (uint32_t c = 0; c < channels_; ++c)
                *out++ = channels[c][s];
        // The count is per channel, as in the mono case, not the number of floats.
        bass::StreamPutData(stream_, buffer_.data(), samples);
    }
    const audio::AudioHost& host = audio::AudioHost::Current();
    if (!host.IsWindowActive())
        return;
    // The saved volume is a percentage: 80 becomes 0.8. Without saved volumes the stream plays at
    // full volume.
    float sfx = 100.0f, music = 0.0f, voice = 0.0f;
    const float volume = host.GetSavedVolumes(sfx, music, voice) ? sfx * 0.01f : 1.0f;
    bass::ChannelSetVolume(stream_, volume);
    bass::ChannelPlay(stream_, false);
}

AudioInterfaceFac& AudioInterfaceFac::Instance()
{
    static AudioInterfaceFac factory;
    return factory;
}

theoraplay::AudioInterface* AudioInterfaceFac::CreateInterface(theoraplay::Clip* clip, uint32_t channels,
                                                               uint32_t frequency)
{
    return new BassStreamInterface(clip, channels, frequency);
}
