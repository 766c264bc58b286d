#pragma once
// The process-wide clock: seconds since its first reading, from the
// millisecond timer once 1 ms resolution was granted, else from the
// high-resolution counter.
#include <cstdint>
#include <mutex>

namespace util {

// What the clock reads time from. The system's timers by default; tests
// put a clock of their own in its place.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Asks for 1 ms resolution of the millisecond timer; true when granted.
    virtual bool RequestMillisecondResolution() = 0;
    // Milliseconds since an arbitrary start; wraps around at 2^32.
    virtual uint32_t Milliseconds() = 0;
    virtual int64_t Counter() = 0;
    virtual int64_t CounterFrequency() = 0;
};

TimeSource& SystemTimeSource();

class Clock {
public:
    // The clock behind GetTimeSeconds; it is never destroyed, so readings
    // taken during exit stay valid.
    static Clock& Instance();

    explicit Clock(TimeSource& source) : source_(&source) {}

    // Seconds since the first reading. The clock never runs backwards: it
    // counts on across the millisecond timer's wrap-around, and a source
    // that steps back makes it hold its value and count on from there.
    double Seconds();

    // True once 1 ms resolution was granted: the millisecond timer is then
    // the source.
    bool HighResolution() const;
    // Asks for 1 ms resolution unless the clock holds it; true when it does.
    bool RequestHighResolution();

    // Reads the counter frequency again, when the counter is the source.
    void RefreshTickLength();

    // Reads from `source` from now on, continuing from the current value.
    void SetSource(TimeSource& source);

private:
    double ReadLocked();
    void FoldLocked();
    void PrimeLocked();
    double ReadTickLength();

    mutable std::mutex mutex_;
    TimeSource* source_;
    bool highResolution_ = false;
    bool started_ = false;
    uint32_t lastMilliseconds_ = 0;
    int64_t lastCounter_ = 0;
    double tickLength_ = 0.0;
    // Seconds counted before the current source and unit took over, and
    // the units (milliseconds or counter ticks) counted since.
    double foldedSeconds_ = 0.0;
    uint64_t units_ = 0;
};

// Readings of the process-wide clock. Safe from any thread.
double GetTimeSeconds();
float GetTimeSecondsF();

} // namespace util
