/*
 * Keeps samples and channels under handles and sums the active channels into the output block.
 * Callers hold the mutex from lookup until they have finished with the pointer, since removing the
 * entry or clearing the mixer destroys what it points to. A failed lookup leaves its reason in the
 * thread's last error. Damage is turned into report lines outside the mixing, when reports are
 * taken or a channel is removed.
 */
#include "platform/bass/mixer.h"

#include <algorithm>

#include "platform/bass/last_error.h"
#include "platform/bass/sdl_output.h"

namespace bass {

Mixer& Mixer::Get()
{
    static Mixer mixer;
    return mixer;
}

// An output left open at exit has to stop calling in before the mixer goes.
Mixer::~Mixer() { CloseSdlOutput(); }

bool Mixer::Started() const
{
    if (!running) SetLastError(Error::NotStarted);
    return running;
}

Handle Mixer::NextHandle()
{
    // Handles are not reused while one is alive, and never 0.
    do {
        // Samples and channels draw on the same counter, so one number never names both.
        ++lastHandle_;
    } while (lastHandle_ == 0 || channels_.count(lastHandle_) || samples_.count(lastHandle_));
    return lastHandle_;
}

Handle Mixer::Add(std::unique_ptr<Channel> channel)
{
    const Handle handle = NextHandle();
    channels_.emplace(handle, std::move(channel));
    return handle;
}

Handle Mixer::Add(SampleRecord sample)
{
    const Handle handle = NextHandle();
    samples_.emplace(handle, std::move(sample));
    return handle;
}

Channel* Mixer::FindChannel(Handle handle)
{
    const auto it = channels_.find(handle);
    if (it != channels_.end()) return it->second.get();
    SetLastError(Error::BadHandle);
    return nullptr;
}

Channel* Mixer::FindChannel(Handle handle, ChannelKind kind)
{
    Channel* channel = FindChannel(handle);
    if (channel && channel->Kind() == kind) return channel;
    // A live channel of the wrong kind is treated just like an unknown handle.
    SetLastError(Error::BadHandle);
    return nullptr;
}

SampleRecord* Mixer::FindSample(Handle handle)
{
    const auto it = samples_.find(handle);
    if (it != samples_.end()) return &it->second;
    SetLastError(Error::BadHandle);
    return nullptr;
}

void Mixer::NoteDamage(Handle handle, Channel& channel)
{
    if (!channel.TakeDamage()) return;
    const std::string name = channel.Name().empty() ? "channel " + std::to_string(handle) : channel.Name();
    reports_.push_back(name + ": the sound data is damaged; its stream has stopped");
}

std::vector<std::string> Mixer::TakeReports()
{
    // Found here rather than where the mixing notices: the output's
    // thread allocates nothing.
    for (auto& [handle, channel] : channels_) NoteDamage(handle, *channel);
    std::vector<std::string> taken;
    taken.swap(reports_);
    return taken;
}

void Mixer::RemoveChannel(Handle handle)
{
    const auto it = channels_.find(handle);
    if (it == channels_.end()) return;
    // Has to come before the erase, which destroys the channel's name and its damage flag.
    NoteDamage(handle, *it->second);
    // A channel without a sample has 0 here and skips the lookup, which would otherwise set
    // BadHandle during a successful removal.
    if (SampleRecord* sample = it->second->Sample() ? FindSample(it->second->Sample()) : nullptr)
        std::erase(sample->channels, handle);
    channels_.erase(it);
}

void Mixer::RemoveSample(Handle handle)
{
    const auto it = samples_.find(handle);
    if (it == samples_.end()) return;
    for (Handle channel : it->second.channels) channels_.erase(channel);
    samples_.erase(it);
}

void Mixer::Clear()
{
    // The handle counter is not reset, so handles from before the clear are not handed out again
    // straight away.
    channels_.clear();
    samples_.clear();
    captured.clear();
    reports_.clear();
}

void Mixer::Mix(float* out, uint32_t frames)
{
    std::fill_n(out, 2 * static_cast<size_t>(frames), 0.0f);
    // The block has already been zeroed, and returning before any MixInto keeps every channel's
    // position still.
    if (paused) return;
    for (auto& [handle, channel] : channels_) {
        const ChannelState state = channel->State();
        // Stalled streams are mixed as well, because the refill inside MixInto is how they pick up
        // newly arrived frames.
        if (state == ChannelState::Playing || state == ChannelState::Stalled)
            channel->MixInto(out, frames, frequency, channel->volume * volume);
    }
    // Clamped only after all channels are added, so opposite signals can cancel first: 0.8 and 0.8
    // end at 1.0, but 0.8, 0.8 and -0.7 give 0.9.
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace bass
