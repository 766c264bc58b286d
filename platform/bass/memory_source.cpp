/*
 * Plays decoded samples that are already in memory. Each source shares ownership of the frames but
 * has its own position, so several channels can play one sample at once without copying it.
 */
#include "platform/bass/memory_source.h"

#include <algorithm>

namespace bass {
namespace {

class MemorySource final : public Source {
public:
    // The length is taken from frames_, not from the parameter, which has been moved from by then;
    // this relies on frames_ being declared before length_.
    MemorySource(SampleFrames frames, SoundFormat format)
        : frames_(std::move(frames)), format_(format), length_(frames_->size() / format.channels) {}

    SoundFormat Format() const override { return format_; }

    uint32_t Read(float* out, uint32_t frames) override
    {
        // pos_ never passes length_, so this cannot wrap round. At the end it yields 0 frames.
        const uint64_t n = std::min<uint64_t>(frames, length_ - pos_);
        std::copy_n(frames_->data() + pos_ * format_.channels, n * format_.channels, out);
        pos_ += n;
        return static_cast<uint32_t>(n);
    }

    bool Seek(uint64_t frame) override
    {
        if (frame > length_) return false;
        pos_ = frame;
        return true;
    }

    uint64_t Tell() const override { return pos_; }
    uint64_t LengthFrames() const override { return length_; }

private:
    SampleFrames frames_;
    SoundFormat format_;
    uint64_t length_;
    uint64_t pos_ = 0;
};

} // namespace

std::unique_ptr<Source> MakeMemorySource(SampleFrames frames, SoundFormat format)
{
    return std::make_unique<MemorySource>(std::move(frames), format);
}

} // namespace bass
