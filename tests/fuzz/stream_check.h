#pragma once
// What the sound-stream fuzz targets do with each input: the bytes become
// a file that is opened as a looping stream and played as the game plays
// music: past its end, restarted, sought to its middle and its end.
// Sound files come from outside: nothing may crash or hang, the mix stays
// within [-1, 1], and a stream whose data turned out damaged is stopped for
// good and reported once.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bass/bass.h"

namespace fuzzcheck {

namespace detail {

constexpr uint32_t kRate = 44100;

// A file in memory that the stream opens by path, so that nothing is left
// on disk whichever way the fuzzer ends.
struct ScratchFile {
    int fd = -1;
    std::string path;
};

inline const ScratchFile& Scratch()
{
    static const ScratchFile file = [] {
        ScratchFile f;
        f.fd = memfd_create("stream_fuzz", 0);
        if (f.fd < 0)
            std::abort();
        f.path = "/proc/self/fd/" + std::to_string(f.fd);
        return f;
    }();
    return file;
}

inline void WriteScratch(const uint8_t* data, size_t size)
{
    const int fd = Scratch().fd;
    if (ftruncate(fd, 0) != 0 || (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
}

// Mixes that long, checks what came out and gives its peak.
inline float Listen(double seconds)
{
    if (!bass::CaptureRender(static_cast<uint32_t>(seconds * kRate)))
        std::abort();
    float peak = 0.0f;
    for (float v : bass::CaptureTake()) {
        if (!(v >= -1.0f && v <= 1.0f))
            std::abort();
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

} // namespace detail

inline void PlayStream(const uint8_t* data, size_t size)
{
    static const bool started = bass::Init(bass::kCaptureDevice, detail::kRate);
    if (!started)
        std::abort();
    detail::WriteScratch(data, size);
    const bass::Handle stream = bass::StreamCreateFile(detail::Scratch().path, true);
    if (stream == 0)
        return;
    const uint64_t length = bass::ChannelGetLength(stream).value_or(0);
    if (length == 0)
        std::abort();

    bass::ChannelPlay(stream, false);
    detail::Listen(0.06);
    bass::ChannelPlay(stream, true);
    detail::Listen(0.02);
    bass::ChannelSetPosition(stream, length / 2);
    bass::ChannelPlay(stream, false);
    detail::Listen(0.02);
    // From the end the loop goes back to the start.
    bass::ChannelSetPosition(stream, length);
    detail::Listen(0.02);

    const std::vector<std::string> reports = bass::TakeReports();
    if (!reports.empty()) {
        // Damaged: stopped, and nothing starts it again.
        if (reports.size() != 1 || bass::ChannelIsActive(stream) != bass::ChannelState::Stopped ||
            bass::ChannelPlay(stream, true) || bass::GetLastError() != bass::Error::Format ||
            bass::ChannelSetPosition(stream, 0) || detail::Listen(0.01) != 0.0f)
            std::abort();
    }
    if (!bass::StreamFree(stream) || !bass::TakeReports().empty())
        std::abort();
}

} // namespace fuzzcheck
