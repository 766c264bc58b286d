/*
 * Keeps samples in a circular buffer that Push grows and fills at the tail and Read drains from
 * the head. Nothing here locks, so callers must keep Push, Read and Seek from overlapping.
 */
#include "platform/bass/push_source.h"

#include <algorithm>

namespace bass {
namespace {

constexpr uint64_t kMaxQueuedSeconds = 60;

} // namespace

PushSource::PushSource(uint32_t frequency, uint32_t channels) : frequency_(frequency), channels_(channels) {}

bool PushSource::Push(const float* samples, uint32_t frames)
{
    const size_t count = static_cast<size_t>(frames) * channels_;
    if (count == 0) return true;
    // Refused data is refused whole. Stereo at 44100 Hz may queue 60 * 44100 * 2 = 5292000
    // samples.
    if (queued_ + count > kMaxQueuedSeconds * frequency_ * channels_) return false;
    if (queued_ + count > ring_.size()) {
        // Growing copies the queue in playing order to the front, which is why head_ restarts at
        // 0.
        std::vector<float> grown(std::max(ring_.size() * 2, queued_ + count));
        for (size_t i = 0; i < queued_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
        ring_.swap(grown);
        head_ = 0;
    }
    size_t tail = (head_ + queued_) % ring_.size();
    for (size_t i = 0; i < count; ++i) {
        ring_[tail] = samples[i];
        if (++tail == ring_.size()) tail = 0;
    }
    queued_ += count;
    pushed_ += frames;
    return true;
}

uint32_t PushSource::Read(float* out, uint32_t frames)
{
    const size_t count = std::min(static_cast<size_t>(frames) * channels_, queued_);
    for (size_t i = 0; i < count; ++i) {
        out[i] = ring_[head_];
        if (++head_ == ring_.size()) head_ = 0;
    }
    queued_ -= count;
    played_ += count / channels_;
    return static_cast<uint32_t>(count / channels_);
}

bool PushSource::Seek(uint64_t frame)
{
    if (frame != 0) return false;
    head_ = queued_ = 0;
    played_ = pushed_ = 0;
    return true;
}

} // namespace bass
