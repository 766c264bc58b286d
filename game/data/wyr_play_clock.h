#pragma once
// The profile's play time: integer variables 3 (the whole game) and 27 (the
// current run), in seconds of the calendar clock. Each state in which time
// counts (play and the map) keeps a clock stamped at its entry; the clock
// of the state that runs puts its seconds into the variables at the
// state's exit and before every save, so that a save holds the time played
// up to the progress it holds and a crash costs only the time since then.
#include <cstdint>

class WyrPlayClock {
public:
    static constexpr int32_t kPlayTimeVariable = 3;
    static constexpr int32_t kRunPlayTimeVariable = 27;

    // Seconds of the calendar clock; the program reads the system clock,
    // a test sets its own (null puts the system clock back).
    using Clock = int64_t (*)();
    static void SetClock(Clock clock);
    static int64_t Now();

    WyrPlayClock() = default;
    ~WyrPlayClock();
    WyrPlayClock(const WyrPlayClock&) = delete;
    WyrPlayClock& operator=(const WyrPlayClock&) = delete;

    // Stamps the entry: from now on the clock runs, and saves count it.
    void Start();
    // The seconds since the stamp (when more than none) go to both
    // variables of the current profile, and the stamp moves on.
    void Add();
    // Adds, and the clock stops running.
    void Stop();
    // The running clock, when one runs, adds its seconds (before a save).
    static void AddRunning();

    // The calendar second of the last entry, moved on by every Add.
    int64_t enterTime = 0;
};
