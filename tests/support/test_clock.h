#pragma once
// A clock that tests drive by hand, for the engine clock, the frame timer
// and everything that reads them.
#include <cstdint>

#include "engine/util/clock.h"

namespace testkit {

class TestClock final : public util::TimeSource {
public:
    // `grantsResolution`: whether 1 ms resolution is granted, which makes
    // the millisecond timer the clock's source (else the counter).
    explicit TestClock(bool grantsResolution = true, uint32_t startMilliseconds = 0,
                       int64_t frequency = 1000000);

    // Moves both timers on by `seconds`.
    void Advance(double seconds);
    // Sets the readings directly (a wrap-around, a step backwards).
    void SetMilliseconds(uint32_t ms);
    void SetCounter(int64_t counter) { counter_ = counter; }
    // Later advances tick at the new rate.
    void SetFrequency(int64_t frequency) { frequency_ = frequency; }

    bool RequestMillisecondResolution() override { return grantsResolution_; }
    uint32_t Milliseconds() override;
    int64_t Counter() override { return counter_; }
    int64_t CounterFrequency() override { return frequency_; }

private:
    bool grantsResolution_;
    uint32_t baseMilliseconds_;
    int64_t microseconds_ = 0; // since baseMilliseconds_, kept fine for sub-millisecond steps
    int64_t counter_ = 0;
    int64_t frequency_;
};

// Puts a test clock behind util::GetTimeSeconds and util::FrameTimer::Instance
// for the life of the object; the system's timers come back afterwards.
class ScopedProcessClock {
public:
    explicit ScopedProcessClock(TestClock& clock);
    ~ScopedProcessClock();
    ScopedProcessClock(const ScopedProcessClock&) = delete;
    ScopedProcessClock& operator=(const ScopedProcessClock&) = delete;
};

// Runs the frame timer on the clock, frame after frame of dt, until its
// smoothed frame time has settled at dt (for what divides by it, such as
// drag velocities). The clock must stand behind the frame timer.
void SettleFrameTimer(TestClock& clock, float dt);

} // namespace testkit
