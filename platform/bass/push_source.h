#pragma once
// A queue of float frames that the caller fills and the mixer drains.
#include <cstdint>
#include <vector>

#include "platform/bass/source.h"

namespace bass {

class PushSource final : public Source {
public:
    PushSource(uint32_t frequency, uint32_t channels);

    // Queues interleaved frames; false when the queue would exceed its
    // limit, so that a feeder nobody drains cannot take all memory.
    bool Push(const float* samples, uint32_t frames);

    SoundFormat Format() const override { return SoundFormat{frequency_, channels_, 4}; }
    // Never allocates: the mixer's thread reads here.
    uint32_t Read(float* out, uint32_t frames) override;
    // Only back to the start, which drops the queue and starts counting anew.
    bool Seek(uint64_t frame) override;
    uint64_t Tell() const override { return played_; }
    // Everything pushed since the start.
    uint64_t LengthFrames() const override { return pushed_; }

private:
    uint32_t frequency_;
    uint32_t channels_;
    std::vector<float> ring_; // samples; `queued_` of them from `head_` on, wrapping
    size_t head_ = 0;
    size_t queued_ = 0;
    uint64_t played_ = 0;
    uint64_t pushed_ = 0;
};

} // namespace bass
