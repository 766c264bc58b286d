#include "tests/support/test_clock.h"

#include <cmath>

#include "engine/util/frame_timer.h"

namespace testkit {

TestClock::TestClock(bool grantsResolution, uint32_t startMilliseconds, int64_t frequency)
    : grantsResolution_(grantsResolution), baseMilliseconds_(startMilliseconds), frequency_(frequency)
{
}

void TestClock::Advance(double seconds)
{
    microseconds_ += std::llround(seconds * 1e6);
    counter_ += std::llround(seconds * static_cast<double>(frequency_));
}

void TestClock::SetMilliseconds(uint32_t ms)
{
    baseMilliseconds_ = ms;
    microseconds_ = 0;
}

uint32_t TestClock::Milliseconds()
{
    // Unsigned arithmetic wraps at 2^32 like the real timer.
    return baseMilliseconds_ + static_cast<uint32_t>(microseconds_ / 1000);
}

ScopedProcessClock::ScopedProcessClock(TestClock& clock) { util::Clock::Instance().SetSource(clock); }

ScopedProcessClock::~ScopedProcessClock() { util::Clock::Instance().SetSource(util::SystemTimeSource()); }

void SettleFrameTimer(TestClock& clock, float dt)
{
    // Each frame halves the distance to dt: forty leave none a float can see.
    for (int i = 0; i < 40; ++i) {
        clock.Advance(dt);
        util::FrameTimer::Instance().Update();
    }
}

} // namespace testkit

