// Operations on any channel: playing, state, volume, rate, looping,
// positions and levels.
#include <cmath>

#include "platform/bass/bass.h"
#include "platform/bass/last_error.h"
#include "platform/bass/mixer.h"

namespace bass {
namespace {

// Runs `action` on the live channel under the mixer's lock; a missing
// device or channel gives `failed` with the reason already set.
template <typename Result, typename Action>
Result WithChannel(Handle handle, Result failed, Action action)
{
    Mixer& mixer = Mixer::Get();
    // Held until the action returns, so the channel cannot be removed under it. An action must not
    // lock the mutex again, which rules out calling another Channel function from inside one.
    std::lock_guard lock(mixer.mutex);
    Channel* channel = mixer.Started() ? mixer.FindChannel(handle) : nullptr;
    if (!channel) return failed;
    // Cleared before the action runs, so that an error the action sets is the one left for the
    // caller.
    SetLastError(Error::None);
    return action(*channel);
}

bool Fail(Error error)
{
    SetLastError(error);
    return false;
}

uint64_t FrameBytes(const Channel& channel)
{
    // Widened before multiplying, so that byte counts built on it are 64-bit. Two channels of 2
    // bytes make a frame of 4.
    return uint64_t{channel.Format().channels} * channel.Format().sampleBytes;
}

} // namespace

bool ChannelPlay(Handle channel, bool restart)
{
    // Play refuses when the source has failed or will not go back to the start; both come out as
    // Format.
    return WithChannel(channel, false, [&](Channel& c) { return c.Play(restart) || Fail(Error::Format); });
}

bool ChannelStop(Handle channel)
{
    return WithChannel(channel, false, [](Channel& c) {
        c.Stop();
        return true;
    });
}

bool ChannelPause(Handle channel)
{
    // A stalled push stream can be paused too, since stalling is worked out in State and the
    // stored state is still Playing.
    return WithChannel(channel, false, [](Channel& c) { return c.Pause() || Fail(Error::NotPlaying); });
}

ChannelState ChannelIsActive(Handle channel)
{
    // A handle that is not found also reads as Stopped; only the last error tells it from a
    // channel that has really stopped.
    return WithChannel(channel, ChannelState::Stopped, [](Channel& c) { return c.State(); });
}

std::optional<ChannelInfo> ChannelGetInfo(Handle channel)
{
    return WithChannel(channel, std::optional<ChannelInfo>{}, [](Channel& c) {
        const SoundFormat format = c.Format();
        return std::optional<ChannelInfo>{
            ChannelInfo{c.Kind(), format.frequency, format.channels, format.sampleBytes, c.Sample()}};
    });
}

bool ChannelSetVolume(Handle channel, float volume)
{
    return WithChannel(channel, false, [&](Channel& c) {
        // Written as a negated comparison so that NaN is refused as well. There is no upper limit:
        // a volume above 1 amplifies, and the mixer clamps the sum.
        if (!(volume >= 0.0f) || std::isinf(volume)) return Fail(Error::Parameter);
        c.volume = volume;
        return true;
    });
}

std::optional<float> ChannelGetVolume(Handle channel)
{
    return WithChannel(channel, std::optional<float>{}, [](Channel& c) { return std::optional<float>{c.volume}; });
}

bool ChannelSetFrequency(Handle channel, float frequency)
{
    return WithChannel(channel, false, [&](Channel& c) {
        if (!(frequency >= Mixer::kMinFrequency && frequency <= Mixer::kMaxFrequency))
            return Fail(Error::Parameter);
        // Takes effect with the next mixed block, because MixInto works out its step from this
        // value every time.
        c.frequency = frequency;
        return true;
    });
}

std::optional<float> ChannelGetFrequency(Handle channel)
{
    return WithChannel(channel, std::optional<float>{},
                       [](Channel& c) { return std::optional<float>{c.frequency}; });
}

bool ChannelSetLooping(Handle channel, bool loop)
{
    return WithChannel(channel, false, [&](Channel& c) {
        c.SetLooping(loop);
        return true;
    });
}

std::optional<bool> ChannelIsLooping(Handle channel)
{
    return WithChannel(channel, std::optional<bool>{}, [](Channel& c) { return std::optional<bool>{c.Looping()}; });
}

std::optional<uint64_t> ChannelGetLength(Handle channel)
{
    return WithChannel(channel, std::optional<uint64_t>{}, [](Channel& c) {
        // Lengths and positions are given in bytes of the source's own format, not of the stereo
        // floats being mixed: 44100 frames of 4 bytes are 176400.
        return std::optional<uint64_t>{c.GetSource().LengthFrames() * FrameBytes(c)};
    });
}

std::optional<uint64_t> ChannelGetPosition(Handle channel)
{
    return WithChannel(channel, std::optional<uint64_t>{},
                       [](Channel& c) { return std::optional<uint64_t>{c.Position() * FrameBytes(c)}; });
}

bool ChannelSetPosition(Handle channel, uint64_t bytes)
{
    return WithChannel(channel, false, [&](Channel& c) {
        // A position inside a frame means that frame.
        const uint64_t frame = bytes / FrameBytes(c);
        // With 4-byte frames, byte 10 falls in frame 2. A frame equal to the length is accepted
        // and means the end.
        if (frame <= c.GetSource().LengthFrames() && c.SetPosition(frame)) return true;
        // The seek itself may be what uncovers damaged data, so the source is asked again before
        // the position is blamed.
        return Fail(c.GetSource().Failed() ? Error::Format : Error::Position);
    });
}

std::optional<double> ChannelBytesToSeconds(Handle channel, uint64_t bytes)
{
    return WithChannel(channel, std::optional<double>{}, [&](Channel& c) {
        // For 4-byte frames at 44100 Hz, 176400 bytes are 1.0 second. The bytes are not rounded to
        // whole frames here.
        return std::optional<double>{static_cast<double>(bytes) /
                                     (static_cast<double>(FrameBytes(c)) * c.Format().frequency)};
    });
}

std::optional<uint64_t> ChannelSecondsToBytes(Handle channel, double seconds)
{
    return WithChannel(channel, std::optional<uint64_t>{}, [&](Channel& c) -> std::optional<uint64_t> {
        // The negated test catches NaN and the limit catches infinity. Staying below 2^53, about
        // 9.007e15, keeps the frame count exact in a double and the cast to an integer in range.
        if (!(seconds >= 0.0) || seconds * c.Format().frequency > 9.0e15) {
            SetLastError(Error::Parameter);
            return std::nullopt;
        }
        // Whole frames: the frame that is playing at that time.
        const double frames = std::floor(seconds * c.Format().frequency + 1e-9);
        // The 1e-9 added before rounding down absorbs floating-point error: a product of
        // 28.999999999999996 still gives frame 29 instead of 28.
        return static_cast<uint64_t>(frames) * FrameBytes(c);
    });
}

std::optional<Level> ChannelGetLevel(Handle channel)
{
    return WithChannel(channel, std::optional<Level>{}, [](Channel& c) { return std::optional<Level>{c.GetLevel()}; });
}

} // namespace bass
