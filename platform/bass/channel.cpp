/*
 * Turns a source's frames into stereo at the device's rate. MixInto moves a fractional position
 * through a buffer of decoded frames and calls Refill when no following frame is left to
 * interpolate towards. Refill reads the source, widens mono, and rewinds for loops the source does
 * not handle itself. As the source runs ahead of what has been mixed, Position and State allow for
 * the buffered frames.
 */
#include "platform/bass/channel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bass {

// Members are initialised in the order the class declares them: frequency reads the parameter
// before source_ takes it over, and format_ has to read source_ because the parameter is null by
// then.
Channel::Channel(ChannelKind kind, std::unique_ptr<Source> source, bool loop, Handle sample, std::string name)
    : frequency(static_cast<float>(source->Format().frequency)), kind_(kind), source_(std::move(source)),
      sample_(sample), name_(std::move(name)), format_(source_->Format()), buffer_(2 * kBlockFrames),
      scratch_(2 * kBlockFrames)
{
    SetLooping(loop);
}

ChannelState Channel::State() const
{
    // state_ itself stays Playing, so a stalled stream carries on when more frames arrive, without
    // another Play.
    if (kind_ == ChannelKind::PushStream && state_ == ChannelState::Playing && Ahead() == 0 &&
        source_->Tell() == source_->LengthFrames())
        return ChannelState::Stalled;
    return state_;
}

bool Channel::Play(bool restart)
{
    if (source_->Failed() || (restart && !SetPosition(0))) {
        state_ = ChannelState::Stopped;
        return false;
    }
    state_ = ChannelState::Playing;
    return true;
}

bool Channel::TakeDamage()
{
    if (!source_->Failed() || damageTaken_) return false;
    damageTaken_ = true;
    return true;
}

bool Channel::Pause()
{
    if (state_ != ChannelState::Playing) return false;
    state_ = ChannelState::Paused;
    return true;
}

void Channel::SetLooping(bool loop)
{
    loop_ = loop;
    // The source is offered the loop first; Refill seeks back to the start only when the source
    // has not taken it.
    sourceLoops_ = source_->TakeLooping(loop);
}

uint32_t Channel::Ahead() const
{
    const uint32_t i = static_cast<uint32_t>(pos_);
    // The frame under the position counts as ahead: 1000 buffered and a position of 990.5 give 10.
    // A large step can carry the position past count_, which gives 0.
    return i < count_ ? count_ - i : 0;
}

uint64_t Channel::Position() const
{
    const uint64_t told = source_->Tell();
    const uint64_t ahead = Ahead();
    if (ahead <= told) return told - ahead;
    // The source has wrapped round a loop while frames of the previous
    // pass are still buffered.
    const uint64_t length = source_->LengthFrames();
    // With a length of 1000, a source at 50 and 80 frames still buffered, the answer is 970, near
    // the end of the previous pass.
    return length + told >= ahead ? length + told - ahead : 0;
}

bool Channel::SetPosition(uint64_t frame)
{
    if (!source_->Seek(frame)) {
        if (source_->Failed()) state_ = ChannelState::Stopped;
        return false;
    }
    // The buffered frames belong to the old place, so they go, but only once the seek has
    // succeeded.
    count_ = 0;
    pos_ = 0.0;
    return true;
}

Level Channel::GetLevel() const
{
    if (State() != ChannelState::Playing) return Level{};
    return Level{std::max(windowPeak_[0], lastPeak_[0]), std::max(windowPeak_[1], lastPeak_[1])};
}

bool Channel::Refill()
{
    // Drop the frames already passed, keeping the one being interpolated from.
    const uint32_t drop = std::min(static_cast<uint32_t>(pos_), count_);
    if (drop > 0) {
        std::memmove(buffer_.data(), buffer_.data() + 2 * drop, sizeof(float) * 2 * (count_ - drop));
        count_ -= drop;
        // Only whole frames are taken off, so the fraction survives, as does any distance beyond
        // the buffer: 1030.5 with 1024 frames held becomes 6.5, and those frames are skipped in
        // the next block.
        pos_ -= drop;
    }
    const uint32_t room = kBlockFrames - count_;
    if (room == 0) return false;
    // A source that failed refuses the seek back to the start, so a
    // looping channel ends there like any other.
    uint32_t got = source_->Read(scratch_.data(), room);
    if (got == 0 && loop_ && !sourceLoops_ && kind_ != ChannelKind::PushStream && source_->Seek(0))
        got = source_->Read(scratch_.data(), room);
    if (got == 0) return false;
    float* to = buffer_.data() + 2 * count_;
    if (format_.channels == 1) {
        for (uint32_t i = 0; i < got; ++i) to[2 * i] = to[2 * i + 1] = scratch_[i];
    } else {
        std::copy_n(scratch_.data(), 2 * got, to);
    }
    count_ += got;
    return true;
}

void Channel::MixInto(float* out, uint32_t frames, uint32_t deviceRate, float gain)
{
    // Source frames per output frame: 22050 Hz on a 44100 Hz device steps by 0.5.
    const double step = static_cast<double>(frequency) / deviceRate;
    const uint32_t window = std::max(1u, deviceRate / 50);
    for (uint32_t n = 0; n < frames; ++n) {
        uint32_t i = static_cast<uint32_t>(pos_);
        // One refill may bring too few frames to reach the position, hence the loop. Refill also
        // shifts the buffer, so the index is worked out again each time.
        while (i + 1 >= count_) {
            const bool more = Refill();
            i = static_cast<uint32_t>(pos_);
            if (!more) break;
        }
        if (source_->Failed()) {
            // Damaged data stops the channel where it was found; the frames
            // buffered before it are dropped with the rest.
            state_ = ChannelState::Stopped;
            count_ = 0;
            pos_ = 0.0;
            break;
        }
        if (i >= count_) {
            // Out of data: a push stream waits for more, anything else has ended.
            if (kind_ != ChannelKind::PushStream) state_ = ChannelState::Stopped;
            break;
        }
        const float f = static_cast<float>(pos_ - i);
        const float* a = buffer_.data() + 2 * i;
        // The last frame has no successor, so it is held flat instead of reading beyond the valid
        // frames.
        const float* b = i + 1 < count_ ? a + 2 : a;
        const float left = a[0] + (b[0] - a[0]) * f;
        const float right = a[1] + (b[1] - a[1]) * f;
        out[2 * n] += left * gain;
        out[2 * n + 1] += right * gain;
        // Peaks are taken before the gain, so neither the channel's nor the master volume changes
        // the reported level.
        windowPeak_[0] = std::max(windowPeak_[0], std::fabs(left));
        windowPeak_[1] = std::max(windowPeak_[1], std::fabs(right));
        if (++windowFrames_ >= window) {
            std::copy_n(windowPeak_, 2, lastPeak_);
            windowPeak_[0] = windowPeak_[1] = 0.0f;
            windowFrames_ = 0;
        }
        pos_ += step;
    }
}

} // namespace bass
