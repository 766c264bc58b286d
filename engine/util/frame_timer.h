#pragma once
// Measures each pass of the main loop: the frame's delta, the smoothed
// frame time every update receives, the running total that serves as the
// current time, and a frames-per-second figure. The step is variable.
#include <cstdint>

namespace util {

class Clock;

class FrameTimer {
public:
    static constexpr float kMinDelta = 0.000001f;
    static constexpr float kMaxDelta = 0.1f;
    // Weight of the previous frame time in the new one.
    static constexpr float kSmoothing = 0.5f;
    static constexpr float kRateWindow = 1.0f;

    // The frame timer on the process-wide clock.
    static FrameTimer& Instance();

    // Asks `clock` for 1 ms resolution and starts measuring from now.
    explicit FrameTimer(Clock& clock);

    // Once per main-loop pass, before the frame's update.
    void Update();

    double Now() const { return now_; }
    // Sum of the positive raw deltas: real time, however long a frame took.
    float Total() const { return total_; }
    // The frame time handed to updates: clamped and smoothed.
    float SmoothedDelta() const { return smoothed_; }
    uint32_t FrameCount() const { return frameCount_; }
    float FramesPerSecond() const { return framesPerSecond_; }

private:
    Clock& clock_;
    double now_ = 0.0;
    float total_ = 0.0f;
    float smoothed_ = 0.0f;
    uint32_t frameCount_ = 0;
    uint32_t windowFrames_ = 0;
    float windowTime_ = 0.0f;
    float framesPerSecond_ = 0.0f;
};

} // namespace util
