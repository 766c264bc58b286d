/*
 * Renders tracker music with libopenmpt as stereo float at the rate given on opening. The library
 * keeps time in seconds, so seeking, position and length are converted to or from frames at that
 * rate. OpenTracker turns away modules without a positive duration; the source owns the module
 * from then on and destroys it.
 */
#include "platform/bass/tracker_source.h"

#include <cmath>

#include <libopenmpt/libopenmpt.h>

#include "platform/bass/last_error.h"

namespace bass {
namespace {

class TrackerSource final : public Source {
public:
    TrackerSource(openmpt_module* module, uint32_t frequency) : module_(module), frequency_(frequency)
    {
        // 0 plays the song once and then ends; TakeLooping may change it to -1, which repeats
        // without end.
        openmpt_module_set_repeat_count(module_, 0);
    }

    ~TrackerSource() override { openmpt_module_destroy(module_); }

    SoundFormat Format() const override { return SoundFormat{frequency_, 2, 2}; }

    uint32_t Read(float* out, uint32_t frames) override
    {
        uint32_t done = 0;
        while (done < frames) {
            // The count is in frames, while the output pointer moves by two floats for each frame
            // done.
            const size_t got = openmpt_module_read_interleaved_float_stereo(
                module_, static_cast<int32_t>(frequency_), frames - done, out + 2 * static_cast<size_t>(done));
            if (got == 0) break;
            done += static_cast<uint32_t>(got);
        }
        return done;
    }

    bool Seek(uint64_t frame) override
    {
        if (frame > LengthFrames()) return false;
        openmpt_module_set_position_seconds(module_, static_cast<double>(frame) / frequency_);
        return true;
    }

    // The library's clock runs on through loops; the position wraps at the
    // song's length (exact for songs that loop back to their start).
    uint64_t Tell() const override
    {
        const uint64_t length = LengthFrames();
        const uint64_t frames = ToFrames(openmpt_module_get_position_seconds(module_));
        // With a length of 441000 frames, a clock at 450000 reports 9000; exactly 441000 is left
        // as it is, so a finished song reports its end.
        return length > 0 && frames > length ? frames % length : frames;
    }
    uint64_t LengthFrames() const override { return ToFrames(openmpt_module_get_duration_seconds(module_)); }

    // The song's own order decides where a loop goes back to.
    bool TakeLooping(bool loop) override
    {
        openmpt_module_set_repeat_count(module_, loop ? -1 : 0);
        return true;
    }

private:
    uint64_t ToFrames(double seconds) const
    {
        // Rounds to the nearest frame: 2.5 seconds at 44100 Hz are 110250 frames. Zero and
        // negative times give 0.
        return seconds > 0.0 ? static_cast<uint64_t>(std::llround(seconds * frequency_)) : 0;
    }

    openmpt_module* module_;
    uint32_t frequency_;
};

} // namespace

std::unique_ptr<Source> OpenTracker(const void* data, size_t size, uint32_t frequency)
{
    int error = 0;
    openmpt_module* module = openmpt_module_create_from_memory2(
        data, size, &openmpt_log_func_silent, nullptr, &openmpt_error_func_ignore, nullptr, &error, nullptr, nullptr);
    if (!module) {
        SetLastError(error == OPENMPT_ERROR_OUT_OF_MEMORY ? Error::Memory : Error::Format);
        return nullptr;
    }
    if (openmpt_module_get_duration_seconds(module) <= 0.0) {
        openmpt_module_destroy(module);
        SetLastError(Error::Format);
        return nullptr;
    }
    return std::make_unique<TrackerSource>(module, frequency);
}

} // namespace bass
