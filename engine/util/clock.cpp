#include "engine/util/clock.h"

#include "platform/win32/sys_time.h"

namespace util {

namespace {

class SystemSource final : public TimeSource {
public:
    bool RequestMillisecondResolution() override { return platform::RequestTimerResolution(1); }
    uint32_t Milliseconds() override { return platform::TimerMilliseconds(); }
    int64_t Counter() override { return platform::PerformanceCounter(); }
    int64_t CounterFrequency() override { return platform::PerformanceFrequency(); }
};

// A millisecond step this large is the timer going backwards, not forwards.
constexpr uint32_t kBackwardStep = 0x80000000u;

} // namespace

TimeSource& SystemTimeSource()
{
    static TimeSource* source = new SystemSource();
    return *source;
}

Clock& Clock::Instance()
{
    static Clock* clock = new Clock(SystemTimeSource());
    return *clock;
}

double Clock::Seconds()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ReadLocked();
}

double Clock::ReadLocked()
{
    if (!started_) {
        started_ = true;
        PrimeLocked();
        return foldedSeconds_;
    }
    if (highResolution_) {
        const uint32_t t = source_->Milliseconds();
        // Unsigned difference: right across the 32-bit wrap-around.
        uint32_t step = t - lastMilliseconds_;
        if (step >= kBackwardStep)
            step = 0;
        lastMilliseconds_ = t;
        units_ += step;
        return foldedSeconds_ + static_cast<double>(units_) * 0.001;
    }
    const int64_t c = source_->Counter();
    if (c > lastCounter_)
        units_ += static_cast<uint64_t>(c - lastCounter_);
    lastCounter_ = c;
    return foldedSeconds_ + static_cast<double>(units_) * tickLength_;
}

// Moves the time counted so far into foldedSeconds_, before the source or
// the unit changes.
void Clock::FoldLocked()
{
    if (!started_)
        return;
    foldedSeconds_ = ReadLocked();
    units_ = 0;
}

// Takes the current source's reading as the point it counts from.
void Clock::PrimeLocked()
{
    if (highResolution_) {
        lastMilliseconds_ = source_->Milliseconds();
    } else {
        tickLength_ = ReadTickLength();
        lastCounter_ = source_->Counter();
    }
}

double Clock::ReadTickLength()
{
    // The system's frequency is fixed and positive; a source without one
    // keeps the tick length it had.
    const int64_t frequency = source_->CounterFrequency();
    return frequency > 0 ? 1.0 / static_cast<double>(frequency) : tickLength_;
}

bool Clock::HighResolution() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return highResolution_;
}

bool Clock::RequestHighResolution()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (highResolution_)
        return true;
    if (!source_->RequestMillisecondResolution())
        return false;
    FoldLocked();
    highResolution_ = true;
    if (started_)
        PrimeLocked();
    return true;
}

void Clock::RefreshTickLength()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (highResolution_ || !started_)
        return;
    FoldLocked();
    tickLength_ = ReadTickLength();
}

void Clock::SetSource(TimeSource& source)
{
    std::lock_guard<std::mutex> lock(mutex_);
    FoldLocked();
    source_ = &source;
    if (started_)
        PrimeLocked();
}

double GetTimeSeconds() { return Clock::Instance().Seconds(); }

float GetTimeSecondsF() { return static_cast<float>(GetTimeSeconds()); }

} // namespace util
