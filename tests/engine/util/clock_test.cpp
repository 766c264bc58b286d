/*
 * Drives util::Clock from a test time source that moves only when a test moves it, so elapsed
 * seconds can be checked closely. The clock counts from its first reading and adds up differences,
 * taken from either a millisecond timer or a tick counter. The tests disturb that sum with a timer
 * wrap, a step backwards, a change of source and a change of tick length. The last two go through
 * the process-wide clock instead, first with a test source installed, then without one and with
 * four threads reading.
 */
#include "engine/util/clock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/test_clock.h"

namespace {

constexpr bool kMilliseconds = true; // the test clock grants 1 ms resolution
constexpr bool kCounter = false;

// A clock on the millisecond timer, started by its first reading.
struct MillisecondClock {
    // The clock reads from source, so source must stay declared before it: members are built in
    // declaration order, whatever the initializer list says. The timer is requested before the
    // first reading so that counting starts on it.
    explicit MillisecondClock(uint32_t startMs) : source(kMilliseconds, startMs), clock(source)
    {
        clock.RequestHighResolution();
        clock.Seconds();
    }
    testkit::TestClock source;
    util::Clock clock;
};

TEST(Clock, CountsSecondsFromTheFirstReading)
{
    for (bool resolution : {kMilliseconds, kCounter}) {
        SCOPED_TRACE(resolution ? "millisecond timer" : "counter");
        testkit::TestClock source(resolution, 123456, 3579545);
        util::Clock clock(source);
        EXPECT_EQ(clock.RequestHighResolution(), resolution);
        EXPECT_EQ(clock.HighResolution(), resolution);
        source.Advance(7.0); // before the first reading: not counted
        EXPECT_DOUBLE_EQ(clock.Seconds(), 0.0);
        source.Advance(0.016);
        // At 3579545 ticks a second, 0.016 s is 57272.72 ticks. Whole ticks miss that by a
        // fraction of 0.28 microseconds, hence the wider tolerance.
        EXPECT_NEAR(clock.Seconds(), 0.016, 1e-6);
        source.Advance(2.5);
        EXPECT_NEAR(clock.Seconds(), 2.516, 1e-6);
    }
}

TEST(Clock, CountsOnAcrossTheMillisecondTimerWrap)
{
    MillisecondClock c(0xFFFFFFF0u); // 16 ms before the wrap
    c.source.Advance(0.032);
    EXPECT_EQ(c.source.Milliseconds(), 16u);
    // The reading went from 0xFFFFFFF0 to 16, yet in unsigned 32-bit arithmetic the difference is
    // still 32.
    EXPECT_NEAR(c.clock.Seconds(), 0.032, 1e-9);
    c.source.Advance(1.0);
    EXPECT_NEAR(c.clock.Seconds(), 1.032, 1e-9);
}

TEST(Clock, HoldsWhenTheSourceStepsBack)
{
    MillisecondClock c(100000);
    c.source.Advance(1.0);
    EXPECT_NEAR(c.clock.Seconds(), 1.0, 1e-9);
    // The timer falls from 101000 to 50000. The clock adds nothing and takes 50000 as its new
    // base, so the next 10 ms count in full.
    c.source.SetMilliseconds(50000);
    EXPECT_NEAR(c.clock.Seconds(), 1.0, 1e-9);
    c.source.Advance(0.010);
    EXPECT_NEAR(c.clock.Seconds(), 1.010, 1e-9);

    testkit::TestClock counter(kCounter);
    util::Clock clock(counter);
    counter.Advance(2.0);
    clock.Seconds();
    counter.Advance(1.0);
    EXPECT_NEAR(clock.Seconds(), 1.0, 1e-9);
    counter.SetCounter(0);
    EXPECT_NEAR(clock.Seconds(), 1.0, 1e-9);
    counter.Advance(0.5);
    EXPECT_NEAR(clock.Seconds(), 1.5, 1e-9);
}

TEST(Clock, SwitchingSourcesKeepsTheTimeContinuous)
{
    testkit::TestClock source(kMilliseconds, 5000);
    util::Clock clock(source);
    clock.Seconds(); // starts on the counter
    source.Advance(2.0);
    EXPECT_NEAR(clock.Seconds(), 2.0, 1e-9);
    ASSERT_TRUE(clock.RequestHighResolution());
    EXPECT_NEAR(clock.Seconds(), 2.0, 1e-9);
    source.Advance(0.1);
    EXPECT_NEAR(clock.Seconds(), 2.1, 1e-9);

    testkit::TestClock other(kMilliseconds, 0xABCDEF);
    // The new source's reading has no relation to the old one's, so it serves as a base and adds
    // no time.
    clock.SetSource(other);
    EXPECT_NEAR(clock.Seconds(), 2.1, 1e-9);
    other.Advance(0.4);
    source.Advance(9.0); // no longer read
    EXPECT_NEAR(clock.Seconds(), 2.5, 1e-9);
}

TEST(Clock, TickLengthChangesOnlyWhenRefreshed)
{
    testkit::TestClock source(kCounter, 0, 1000000);
    util::Clock clock(source);
    clock.Seconds();
    source.SetFrequency(2000000);
    source.Advance(1.0); // 2,000,000 ticks, read at the old length
    EXPECT_NEAR(clock.Seconds(), 2.0, 1e-9);
    clock.RefreshTickLength();
    // A refresh affects later ticks and leaves the 2.0 s already counted alone.
    EXPECT_NEAR(clock.Seconds(), 2.0, 1e-9);
    source.Advance(1.0);
    EXPECT_NEAR(clock.Seconds(), 3.0, 1e-9);

    // A frequency that is not positive leaves the tick length as it was.
    source.SetFrequency(0);
    clock.RefreshTickLength();
    // The tick is still half a microsecond, so 1,000,000 ticks add 0.5 s.
    source.SetCounter(source.Counter() + 1000000);
    EXPECT_NEAR(clock.Seconds(), 3.5, 1e-9);
}

TEST(Clock, ProcessClockReadsAnInstalledTestClock)
{
    testkit::TestClock source;
    testkit::ScopedProcessClock installed(source);
    const double start = util::GetTimeSeconds();
    source.Advance(0.25);
    EXPECT_NEAR(util::GetTimeSeconds() - start, 0.25, 1e-9);
    EXPECT_FLOAT_EQ(util::GetTimeSecondsF(), static_cast<float>(util::GetTimeSeconds()));
}

TEST(Clock, SystemClockAdvancesAndNeverRunsBackOnAnyThread)
{
    const double start = util::GetTimeSeconds();
    std::vector<std::thread> readers;
    // One int per thread: separate elements can be written at once without a lock, which a packed
    // vector<bool> would not allow.
    std::vector<int> backwards(4, 0);
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&backwards, i] {
            double last = util::GetTimeSeconds();
            for (int n = 0; n < 20000; ++n) {
                const double now = util::GetTimeSeconds();
                if (now < last)
                    ++backwards[i];
                last = now;
            }
        });
    }
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(backwards, std::vector<int>(4, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The sleep lasts at least 30 ms; 5 ms are left as slack for a coarse clock.
    EXPECT_GE(util::GetTimeSeconds() - start, 0.025);
}

} // namespace
