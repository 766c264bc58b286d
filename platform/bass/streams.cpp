// Streams decoded from files while they play, push streams fed by the
// caller, and tracker music.
#include "platform/bass/bass.h"
#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"
#include "platform/bass/mixer.h"
#include "platform/bass/push_source.h"
#include "platform/bass/tracker_source.h"

namespace bass {
namespace {

// The device's rate, 0 (with NotStarted) when no device runs.
uint32_t RunningFrequency()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    return mixer.Started() ? mixer.frequency : 0;
}

Handle AddChannel(ChannelKind kind, std::unique_ptr<Source> source, bool loop, std::string name = {})
{
    // The source was made without the lock, and the device may have stopped meanwhile, so Started
    // is asked again here. If it has stopped, the source is destroyed on return.
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return 0;
    SetLastError(Error::None);
    // The 0 stands where a sample's playback passes its sample's handle.
    return mixer.Add(std::make_unique<Channel>(kind, std::move(source), loop, 0, std::move(name)));
}

} // namespace

Handle StreamCreateFile(const std::string& path, bool loop)
{
    // Saves opening the file when no device runs; AddChannel makes the check that counts.
    if (RunningFrequency() == 0) return 0;
    // Opening and the first decoding run outside the lock.
    std::unique_ptr<ByteReader> reader = OpenFileReader(path);
    if (!reader) {
        SetLastError(Error::FileOpen);
        return 0;
    }
    std::unique_ptr<Source> source = OpenSoundFile(std::move(reader));
    if (!source) return 0;
    return AddChannel(ChannelKind::FileStream, std::move(source), loop, path);
}

Handle StreamCreatePush(uint32_t frequency, uint32_t channels)
{
    if (RunningFrequency() == 0) return 0;
    if (frequency < Mixer::kMinFrequency || frequency > Mixer::kMaxFrequency || (channels != 1 && channels != 2)) {
        SetLastError(Error::Parameter);
        return 0;
    }
    return AddChannel(ChannelKind::PushStream, std::make_unique<PushSource>(frequency, channels), false);
}

bool StreamPutData(Handle stream, const float* samples, uint32_t frames)
{
    Mixer& mixer = Mixer::Get();
    // The output callback takes the same lock, so the mixer cannot read the queue while Push moves
    // or grows it.
    std::lock_guard lock(mixer.mutex);
    Channel* channel = mixer.Started() ? mixer.FindChannel(stream, ChannelKind::PushStream) : nullptr;
    if (!channel) return false;
    // A null pointer with zero frames is accepted, and Push then succeeds without touching it.
    if (!samples && frames > 0) {
        SetLastError(Error::Parameter);
        return false;
    }
    // The cast relies on the kind asked for above: StreamCreatePush gives PushStream channels a
    // PushSource.
    if (!static_cast<PushSource&>(channel->GetSource()).Push(samples, frames)) {
        // Push returns false only at its queue limit, and then nothing of this block has been
        // queued.
        SetLastError(Error::Memory);
        return false;
    }
    SetLastError(Error::None);
    return true;
}

bool StreamFree(Handle stream)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    Channel* channel = mixer.Started() ? mixer.FindChannel(stream) : nullptr;
    if (!channel) return false;
    // The lookup above names no kind, so a music or sample channel is found too and has to be
    // turned away here.
    if (channel->Kind() != ChannelKind::FileStream && channel->Kind() != ChannelKind::PushStream) {
        SetLastError(Error::BadHandle);
        return false;
    }
    mixer.RemoveChannel(stream);
    SetLastError(Error::None);
    return true;
}

std::vector<std::string> TakeReports()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    return mixer.TakeReports();
}

Handle MusicLoad(const void* data, size_t size, bool loop)
{
    // Besides telling that a device runs, this is the rate the music is rendered at, so its frames
    // come out at the device's own rate.
    const uint32_t frequency = RunningFrequency();
    if (frequency == 0) return 0;
    if (!data) {
        SetLastError(Error::Parameter);
        return 0;
    }
    std::unique_ptr<Source> source = OpenTracker(data, size, frequency);
    if (!source) return 0;
    return AddChannel(ChannelKind::Music, std::move(source), loop);
}

bool MusicFree(Handle music)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started() || !mixer.FindChannel(music, ChannelKind::Music)) return false;
    mixer.RemoveChannel(music);
    SetLastError(Error::None);
    return true;
}

} // namespace bass
