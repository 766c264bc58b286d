#include "engine/util/stepped_time.h"

#include <gtest/gtest.h>

#include "engine/util/clock.h"
#include "engine/util/frame_timer.h"
#include "tests/support/test_clock.h"

namespace {

// A frame timer whose clock a stepped source takes over from the millisecond
// timer, as the program's "-fixedstep" does after the timer has started.
struct SteppedRun {
    explicit SteppedRun(int32_t framesPerSecond) : stepped(framesPerSecond), clock(system), timer(clock)
    {
        system.Advance(3.25);
        timer.Update();
        clock.SetSource(stepped);
    }
    // One pass of the main loop; the smoothed frame time it hands on.
    float Frame()
    {
        stepped.Step();
        timer.Update();
        return timer.SmoothedDelta();
    }
    testkit::TestClock system{true, 5000};
    util::SteppedTime stepped;
    util::Clock clock;
    util::FrameTimer timer;
};

TEST(SteppedTime, EachFrameIsOneStepOfGameTimeHoweverLongItTakes)
{
    SteppedRun run(20);
    const double start = run.clock.Seconds();
    // The smoothing forgets the system clock's last frame within forty frames.
    for (int i = 0; i < 40; ++i)
        run.Frame();
    for (int i = 0; i < 100; ++i) {
        run.system.Advance(1.0); // the machine's own time no longer counts
        EXPECT_FLOAT_EQ(run.Frame(), 0.05f) << "frame " << i;
    }
    EXPECT_NEAR(run.clock.Seconds() - start, 140 * 0.05, 1e-9);
}

TEST(SteppedTime, ARateOutsideOneToAThousandIsSixtyFramesASecond)
{
    struct Case {
        int32_t asked, used;
    };
    for (const Case c : {Case{20, 20}, Case{1, 1}, Case{1000, 1000}, Case{0, 60}, Case{-5, 60}, Case{5000, 60}}) {
        SCOPED_TRACE(c.asked);
        SteppedRun run(c.asked);
        EXPECT_EQ(run.stepped.FramesPerSecond(), c.used);
        const double start = run.clock.Seconds();
        for (int i = 0; i < c.used; ++i)
            run.Frame();
        EXPECT_NEAR(run.clock.Seconds() - start, 1.0, 0.001);
    }
}

} // namespace
