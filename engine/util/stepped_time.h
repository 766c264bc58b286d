#pragma once
// A clock that stands still between frames: each Step moves it on by one
// fixed step. A run on it sees the same time at the same frame whatever the
// machine's speed, and lasts only as long as drawing its frames takes, not
// the time the frames stand for. Installed by the program's "-fixedstep"
// option; players' runs keep the system's clock.
#include <atomic>
#include <cstdint>

#include "engine/util/clock.h"

namespace util {

class SteppedTime final : public TimeSource {
public:
    // Frames per second of game time; outside 1..1000 it is 60.
    explicit SteppedTime(int32_t framesPerSecond);

    // The counter is the source: a millisecond timer would round each step.
    bool RequestMillisecondResolution() override { return false; }
    uint32_t Milliseconds() override;
    // Both count from the steps taken, so a step that is no whole number of
    // units does not drift.
    int64_t Counter() override { return steps_.load() * kNanosPerSecond / framesPerSecond_; }
    int64_t CounterFrequency() override { return kNanosPerSecond; }

    // Once per frame, on the main thread.
    void Step() { steps_.fetch_add(1); }
    int32_t FramesPerSecond() const { return framesPerSecond_; }

private:
    static constexpr int64_t kNanosPerSecond = 1000000000;
    int32_t framesPerSecond_;
    std::atomic<int64_t> steps_{0};
};

} // namespace util
