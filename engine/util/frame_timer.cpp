#include "engine/util/frame_timer.h"

#include "engine/util/clock.h"

namespace util {

namespace {
float ClampDelta(float d)
{
    if (d < FrameTimer::kMinDelta)
        return FrameTimer::kMinDelta;
    if (d > FrameTimer::kMaxDelta)
        return FrameTimer::kMaxDelta;
    return d;
}
} // namespace

FrameTimer& FrameTimer::Instance()
{
    static FrameTimer timer(Clock::Instance());
    return timer;
}

FrameTimer::FrameTimer(Clock& clock) : clock_(clock)
{
    clock_.RequestHighResolution();
    now_ = clock_.Seconds();
}

void FrameTimer::Update()
{
    ++frameCount_;
    const double previous = now_;
    now_ = clock_.Seconds();
    const float raw = static_cast<float>(now_ - previous);
    if (raw > 0.0f) {
        total_ += raw;
        windowTime_ += raw;
    }
    // A long pause (a dragged window, a breakpoint) is at most kMaxDelta
    // for the updates, while the total still advances by the real time.
    smoothed_ = ClampDelta(ClampDelta(raw) * (1.0f - kSmoothing) + smoothed_ * kSmoothing);

    ++windowFrames_;
    if (windowTime_ >= kRateWindow) {
        framesPerSecond_ = static_cast<float>(windowFrames_) / windowTime_;
        windowFrames_ = 0;
        windowTime_ = 0.0f;
        clock_.RefreshTickLength();
    }
}

} // namespace util
