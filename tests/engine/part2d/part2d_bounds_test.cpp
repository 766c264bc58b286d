// Particle files with extreme numbers: every one reads, logs the file, the
// group, the key and the value, and then ticks in bounded time; no particle
// outlives its effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "tests/engine/part2d/part2d_kit.h"

namespace {

using part2d_test::OneGroup;

class Part2DBoundsTest : public part2d_test::Part2DTest {};

TEST_F(Part2DBoundsTest, ExtremeKeysAreBoundedAndLogged)
{
    struct Case {
        const char* keys;
        const char* logged; // the report's text after the file; empty: none
        float genRate;
        float lifespanLow;
        float lifespanHigh;
    };
    // The rate a group has when its file names none, and also the one that replaces a value that
    // is not a number. It prints as 0.0166667 in the report.
    const float rate = 1.0f / 60.0f;
    // Zero and negative rates are kept without a report; only a positive rate that is too small is
    // raised, to 0.0001. Lifespans are held between 0 and 3600 seconds, with 0.4 in place of a low
    // end that is not a number. In the last case both ends are bounded, while the report looked
    // for is the one for the low end.
    for (const Case& c : {
             Case{"GenRate = 1e-10", "GenRate = 1e-10 is out of range, 0.0001 is used", 1e-4f, 0.4f,
                  1.0f},
             Case{"GenRate = 0/0", "GenRate = nan is out of range, 0.0166667 is used", rate, 0.4f, 1.0f},
             Case{"GenRate = 0", "", 0.0f, 0.4f, 1.0f},
             Case{"GenRate = -1", "", -1.0f, 0.4f, 1.0f},
             Case{"Lifespan = { 0/0, 0/0 }", "Lifespan = nan is out of range, 0.4 is used", rate, 0.4f,
                  1.0f},
             Case{"Lifespan = { 1, 1/0 }", "Lifespan = inf is out of range, 3600 is used", rate, 1.0f, 3600.0f},
             Case{"Lifespan = { -2, 1e30 }", "Lifespan = -2 is out of range, 0 is used", rate, 0.0f, 3600.0f},
         }) {
        // The log is shared by all cases; an earlier report would otherwise break the zero count
        // expected for "GenRate = 0".
        log.Clear();
        auto system = Read(OneGroup(c.keys));
        ASSERT_NE(system, nullptr) << c.keys;
        const part2d::Part2DGroup& group = *system->GetGroup(0);
        EXPECT_FLOAT_EQ(group.GenRate, c.genRate) << c.keys;
        EXPECT_FLOAT_EQ(group.Lifespan.x, c.lifespanLow) << c.keys;
        EXPECT_FLOAT_EQ(group.Lifespan.y, c.lifespanHigh) << c.keys;
        const std::string logged = c.logged;
        if (logged.empty()) {
            EXPECT_EQ(log.Count("is out of range"), 0) << c.keys << "\n" << log.All();
        } else {
            EXPECT_TRUE(log.Contains("effects/t.p2d row GROUP_1: " + logged, util::MSG_BADDATA))
                << c.keys << "\n" << log.All();
        }
    }
}

TEST_F(Part2DBoundsTest, GenerationEndsWhateverTheRateAndTheTime)
{
    struct Case {
        const char* keys;
        float dt;
    };
    // A rate below the accumulator's precision, set past the file's bound as
    // an editor does, and a time so long that a sound rate stalls too.
    for (const Case& c : {Case{"MaxC = 50, GenRate = 1e-10", 1.0f / 60.0f}, Case{"MaxC = 50, GenRate = 0.01", 1e7f}}) {
        auto system = Read(OneGroup(c.keys));
        ASSERT_NE(system, nullptr);
        part2d::Part2DGroup& group = *system->GetGroup(0);
        // Brings both cases down to 1e-10. Taking that from a float near 1/60 leaves it unchanged,
        // because neighbouring floats there lie about 2e-9 apart, so a loop that only subtracted
        // the rate would never end.
        group.GenRate = std::min(group.GenRate, 1e-10f);
        EXPECT_TRUE(system->Generate(c.dt, {0.4f, 0.4f}, {0.1f, 0.1f}, true)) << c.keys;
        EXPECT_EQ(group.LiveCount(), 50) << c.keys << ": the pool fills";
        // At most one interval may be left over, so the next tick does not start with a backlog.
        EXPECT_LE(group.accumulator, group.GenRate) << c.keys;
    }

    auto system = Read(OneGroup("MaxC = 20"));
    ASSERT_NE(system, nullptr);
    for (int32_t mode : {part2d::Part2DEmitter::kContinuous, part2d::Part2DEmitter::kBurst}) {
        // Starts each mode afresh, so that the count of 20 in the second is not left over from the
        // first.
        system->Reset();
        part2d::Part2DEmitter emitter;
        // A plain pointer: the system must outlive the emitter, which holds here because it is
        // declared outside the loop.
        emitter.system = system.get();
        // Far too small to be subtracted from a step of 1/60, so this is the emitter's version of
        // the stall above.
        emitter.interval = 1e-12f;
        emitter.mode = mode;
        emitter.Update(1.0f / 60.0f);
        EXPECT_EQ(system->GetGroup(0)->LiveCount(), 20) << "mode " << mode;
        EXPECT_LE(emitter.accumulator, emitter.interval) << "mode " << mode;
    }
}

TEST_F(Part2DBoundsTest, AParticleWithoutAFiniteLifeDies)
{
    auto system = Read(OneGroup("MaxC = 4, Lifespan = { 0/0, 0/0 }"));
    ASSERT_NE(system, nullptr);
    // Three of the pool's four places, which leaves exactly one for the particle emitted below.
    system->EmitCount(3, {0.5f, 0.5f});
    // A life set past the file's bound, as an editor may.
    part2d::Part2DParticle* unbounded = system->GetGroup(0)->EmitParticle({0.5f, 0.5f});
    ASSERT_NE(unbounded, nullptr);
    // Every ordering comparison with NaN is false, so a check that the age has reached the life
    // would never succeed by itself.
    unbounded->life.Start(std::numeric_limits<float>::quiet_NaN());
    // The 120 frames make two seconds. The limit turns a particle that never dies into a failed
    // check instead of a test that hangs.
    for (int frame = 0; frame < 120 && system->HasParticles(); ++frame)
        system->Update(1.0f / 60.0f);
    EXPECT_FALSE(system->HasParticles()) << "the effect finishes";
}

} // namespace
