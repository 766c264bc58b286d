// Samples: sound files decoded whole into memory, played on channels of
// their own up to a limit of simultaneous playbacks.
#include <algorithm>
#include <new>

#include "platform/bass/bass.h"
#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"
#include "platform/bass/mixer.h"

namespace bass {
namespace {

// About six minutes at 44.1 kHz: far beyond any sound effect, and a bound
// on what a small, highly compressed file can make us allocate.
constexpr uint64_t kMaxSampleFrames = uint64_t{1} << 24;
constexpr uint32_t kMaxPlaybacksLimit = 65535;

bool Running()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    return mixer.Started();
}

// Decodes every frame; false, with the reason in the last error, when the
// data is broken or too long.
bool DecodeAll(Source& source, std::vector<float>* frames)
{
    const uint32_t channels = source.Format().channels;
    const uint64_t length = source.LengthFrames();
    if (length > kMaxSampleFrames) {
        SetLastError(Error::Memory);
        return false;
    }
    try {
        frames->resize(length * channels);
        uint64_t done = 0;
        while (done < length) {
            const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(length - done, 65536));
            const uint32_t got = source.Read(frames->data() + done * channels, want);
            if (got == 0) break;
            done += got;
        }
        // A file shorter than its header claimed keeps what it has.
        frames->resize(done * channels);
    } catch (const std::bad_alloc&) {
        SetLastError(Error::Memory);
        return false;
    }
    if (frames->empty()) {
        SetLastError(Error::Format);
        return false;
    }
    return true;
}

} // namespace

Handle SampleLoad(const void* data, size_t size, uint32_t maxPlaybacks, bool loop)
{
    if (!Running()) return 0;
    if (!data || maxPlaybacks == 0 || maxPlaybacks > kMaxPlaybacksLimit) {
        SetLastError(Error::Parameter);
        return 0;
    }
    // Decoding runs outside the lock so that the output never waits for it.
    std::unique_ptr<Source> source = OpenSoundFile(MakeMemoryReader(data, size));
    if (!source) return 0;
    auto frames = std::make_shared<std::vector<float>>();
    if (!DecodeAll(*source, frames.get())) return 0;

    SampleRecord record;
    record.format = source->Format();
    record.frames = std::move(frames);
    record.maxPlaybacks = maxPlaybacks;
    record.loop = loop;
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return 0;
    SetLastError(Error::None);
    return mixer.Add(std::move(record));
}

bool SampleFree(Handle sample)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started() || !mixer.FindSample(sample)) return false;
    mixer.RemoveSample(sample);
    SetLastError(Error::None);
    return true;
}

std::optional<SampleInfo> SampleGetInfo(Handle sample)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    const SampleRecord* record = mixer.Started() ? mixer.FindSample(sample) : nullptr;
    if (!record) return std::nullopt;
    SampleInfo info;
    info.frequency = record->format.frequency;
    info.channels = record->format.channels;
    info.sampleBytes = record->format.sampleBytes;
    info.length = record->frames->size() * record->format.sampleBytes;
    info.maxPlaybacks = record->maxPlaybacks;
    info.loop = record->loop;
    SetLastError(Error::None);
    return info;
}

Handle SampleGetChannel(Handle sample)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    SampleRecord* record = mixer.Started() ? mixer.FindSample(sample) : nullptr;
    if (!record) return 0;
    if (record->channels.size() >= record->maxPlaybacks) {
        // The oldest stopped playback gives up its place.
        const auto stopped = std::find_if(record->channels.begin(), record->channels.end(), [&](Handle h) {
            return mixer.FindChannel(h)->State() == ChannelState::Stopped;
        });
        if (stopped == record->channels.end()) {
            SetLastError(Error::NoChannel);
            return 0;
        }
        mixer.RemoveChannel(*stopped);
    }
    auto channel = std::make_unique<Channel>(ChannelKind::Sample, MakeMemorySource(record->frames, record->format),
                                             record->loop, sample);
    const Handle handle = mixer.Add(std::move(channel));
    record->channels.push_back(handle);
    SetLastError(Error::None);
    return handle;
}

std::vector<Handle> SampleGetChannels(Handle sample)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    const SampleRecord* record = mixer.Started() ? mixer.FindSample(sample) : nullptr;
    if (!record) return {};
    SetLastError(Error::None);
    return record->channels;
}

} // namespace bass
