// The envelope wind of one gust entry, phase by phase, and the unified
// environment that plays a cycle of entries with their pauses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/vfx/env/env_force.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "tests/engine/vfx/seeded_fx.h"

namespace {

// Each min equals its max, so a phase's length doesn't depend on the random draw and the tests can
// expect exact strengths.
vfx::VFXUniEnvEntry Gust(float x, float y, float attack, float sustain, float decay, float pause)
{
    vfx::VFXUniEnvEntry e;
    e.ForceX = x;
    e.ForceY = y;
    e.AttackTimeMin = e.AttackTimeMax = attack;
    e.SustainTimeMin = e.SustainTimeMax = sustain;
    e.DecayTimeMin = e.DecayTimeMax = decay;
    e.PauseTimeMin = e.PauseTimeMax = pause;
    return e;
}

class UnifiedEnvironmentTest : public fx_test::SeededFx {
protected:
    void TearDown() override
    {
        // The environment is one shared object, and its instances point into sets that are locals
        // of the test bodies. Clearing it here keeps a later test from updating an instance whose
        // entries are gone.
        vfx::VFXUnifiedEnvironment::Get().ClearAll();
        SeededFx::TearDown();
    }
};

TEST_F(UnifiedEnvironmentTest, AGustRisesHoldsAndFalls)
{
    const vfx::VFXUniEnvEntry entry = Gust(2.0f, -1.0f, 1.0f, 2.0f, 1.0f, 0.0f);
    vfx::VFXEnvForceWind wind(&entry);
    // A phase ends only when its remaining time falls below zero, so one of n steps takes n + 1
    // updates. The rise takes 5, the hold 9 and the fall 5, which makes the 19 strengths listed.
    ASSERT_TRUE(wind.Start());
    // Strength per update of 1/4 s: the rise, its last update at 1, the
    // hold, then the fall.
    const std::vector<float> strength = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                         1.0f,  1.0f, 1.0f,  1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (size_t i = 0; i < strength.size(); ++i) {
        wind.Update(0.25f);
        math::Vec2 force;
        wind.GetForce(force);
        EXPECT_FLOAT_EQ(force.x, 2.0f * strength[i]) << "update " << i + 1;
        EXPECT_FLOAT_EQ(force.y, -1.0f * strength[i]) << "update " << i + 1;
        EXPECT_FALSE(wind.Done);
    }
    // The twentieth update takes the fall below zero. Strength 0 alone doesn't mean Done: updates
    // 18 and 19 already had it.
    wind.Update(0.25f);
    EXPECT_TRUE(wind.Done);
    EXPECT_FALSE(vfx::VFXEnvForceWind(nullptr).Start()) << "no entry, no force";
}

TEST_F(UnifiedEnvironmentTest, PhasesWithoutTimeAreSkipped)
{
    struct Case {
        const char* what;
        vfx::VFXUniEnvEntry entry;
        float first; // strength after the first update of 0.1 s
    };
    // The rise is dropped, not run with its bounds swapped, so the first update is already in the
    // hold of 1 s at full strength.
    vfx::VFXUniEnvEntry backwards = Gust(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    backwards.AttackTimeMin = 2.0f; // above its max: no rise
    backwards.AttackTimeMax = 1.0f;
    // The hold is drawn between 0.5 and 1.5 s, so an update of 0.1 s falls inside it whatever is
    // drawn.
    vfx::VFXUniEnvEntry hold = Gust(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    hold.SustainTimeMin = 0.5f;
    hold.SustainTimeMax = 1.5f;
    for (const Case& c : {Case{"no phase", Gust(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), 0.0f},
                          Case{"a max below its min", backwards, 1.0f}, Case{"only a hold", hold, 1.0f}}) {
        // The wind is given the entry's address. The list of cases lives until the loop ends, so
        // the pointer stays good for each pass.
        vfx::VFXEnvForceWind wind(&c.entry);
        ASSERT_TRUE(wind.Start());
        wind.Update(0.1f);
        math::Vec2 force;
        wind.GetForce(force);
        EXPECT_FLOAT_EQ(force.x, c.first) << c.what;
        // An expected strength of 0 stands for the case with no phase at all, which must be done
        // after a single update.
        EXPECT_EQ(wind.Done, c.first == 0.0f) << c.what;
    }
    // Start alone picks the duration, so no update is needed before reading it.
    vfx::VFXEnvForceWind wind(&hold);
    wind.Start();
    EXPECT_GE(wind.Sustain.duration, 0.5f);
    EXPECT_LE(wind.Sustain.duration, 1.5f);
}

TEST_F(UnifiedEnvironmentTest, ARandomPhaseStartsPartWayIntoTheRiseOrTheHold)
{
    const vfx::VFXUniEnvEntry entry = Gust(1.0f, 0.0f, 2.0f, 4.0f, 1.0f, 0.0f);
    bool rise = false, hold = false;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Seed(seed);
        // The first draw after seeding is read ahead to learn which way RandomizePhase will go,
        // then the seed is set again to replay it. A new random draw in Start or ahead of that
        // choice would break the prediction.
        const bool even = math::CrtRand() % 2 == 0;
        Seed(seed);
        vfx::VFXEnvForceWind wind(&entry);
        wind.Start();
        wind.RandomizePhase();
        math::Vec2 force;
        wind.GetForce(force);
        if (even) {
            rise = true;
            EXPECT_GE(wind.Attack.remaining, 0.0f);
            EXPECT_LE(wind.Attack.remaining, 2.0f);
            // ForceX is 1, so the force equals the strength, which in the rise is the phase's
            // progress. No update has run: the force must be right straight after RandomizePhase.
            EXPECT_FLOAT_EQ(force.x, wind.Attack.GetProgress()) << "seed " << seed;
        } else {
            hold = true;
            // Remaining time below zero marks the rise as over, which puts the wind in its hold.
            EXPECT_LT(wind.Attack.remaining, 0.0f);
            EXPECT_GE(wind.Sustain.remaining, 0.0f);
            EXPECT_LE(wind.Sustain.remaining, 4.0f);
            EXPECT_FLOAT_EQ(force.x, 1.0f) << "seed " << seed;
        }
    }
    // Without this, seeds that all gave the same parity would leave one branch unchecked.
    EXPECT_TRUE(rise && hold) << "both ways were seen";
}

TEST_F(UnifiedEnvironmentTest, AnEnvironmentPlaysItsEntriesInACycleWithTheirPauses)
{
    vfx::VFXUniEnvSet set;
    set.Name = "breeze";
    set.Entries.push_back(Gust(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f));
    set.Entries.push_back(Gust(0.0f, 3.0f, 0.0f, 0.5f, 0.0f, 0.0f));
    vfx::VFXUnifiedEnvironment& environment = vfx::VFXUnifiedEnvironment::Get();
    EXPECT_EQ(environment.Current(), nullptr);
    // With the last argument false nothing plays until the first update, so there is no current
    // entry yet.
    vfx::EnvironmentInst* hall = environment.SetEnvironment("hall", &set, false);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(environment.Current(), hall);
    EXPECT_EQ(hall->CurrentEntry(), nullptr);

    // The summed force per update of 1/4 s: the first entry starts and
    // blows for 1 s, pauses 2 s, the second blows for 0.5 s with no pause,
    // and the first comes round again.
    struct Step {
        float x, y;
        int32_t index;
    };
    std::vector<Step> expected;
    // The update that starts an entry sets Index but gives no force; the wind is first felt one
    // update later.
    expected.push_back({0.0f, 0.0f, 0});
    for (int i = 0; i < 5; ++i)
        expected.push_back({1.0f, 0.0f, 0});
    // The pause of 2 s is eight steps, and the calm lasts one update more. Index stays on the
    // entry that has ended until the next one starts.
    for (int i = 0; i < 9; ++i)
        expected.push_back({0.0f, 0.0f, 0});
    expected.push_back({0.0f, 0.0f, 1});
    for (int i = 0; i < 3; ++i)
        expected.push_back({0.0f, 3.0f, 1});
    // With no pause, the update after the second gust's last already starts the first entry again,
    // and the index wraps from 1 to 0.
    expected.push_back({0.0f, 0.0f, 0});
    expected.push_back({1.0f, 0.0f, 0});
    for (size_t i = 0; i < expected.size(); ++i) {
        environment.Update(0.25f);
        EXPECT_FLOAT_EQ(hall->Force.x, expected[i].x) << "update " << i + 1;
        EXPECT_FLOAT_EQ(hall->Force.y, expected[i].y) << "update " << i + 1;
        EXPECT_EQ(hall->Index, expected[i].index) << "update " << i + 1;
    }
    EXPECT_EQ(hall->CurrentEntry(), &set.Entries[0]);

    // Back to the room: the same instance, as it was.
    EXPECT_EQ(environment.SetEnvironment("HALL", nullptr, false), hall);
    // An empty name leaves no environment current, even when a set is given.
    EXPECT_EQ(environment.SetEnvironment("", &set, false), nullptr);
    EXPECT_EQ(environment.SetEnvironment("cellar", nullptr, false), nullptr) << "no environment to play";
    EXPECT_EQ(environment.Current(), nullptr);
    // The hall is made current again so that removing it also has to clear Current.
    environment.SetEnvironment("hall", nullptr, false);
    environment.RemoveEnvironment("hall");
    EXPECT_EQ(environment.Current(), nullptr);
    environment.Update(0.25f); // nothing to advance
}

TEST_F(UnifiedEnvironmentTest, ARandomStartBlowsAtOnce)
{
    vfx::VFXUniEnvSet set;
    set.Entries.push_back(Gust(1.0f, 0.0f, 0.0f, 5.0f, 0.0f, 0.0f));
    set.Entries.push_back(Gust(2.0f, 0.0f, 0.0f, 5.0f, 0.0f, 0.0f));
    vfx::EnvironmentInst* room = vfx::VFXUnifiedEnvironment::Get().SetEnvironment("room", &set, true);
    ASSERT_NE(room, nullptr);
    // The force exists before any update, unlike a scheduled start, whose first update gives none.
    ASSERT_EQ(room->Forces.size(), 1u);
    ASSERT_GE(room->Index, 0);
    vfx::VFXUnifiedEnvironment::Get().Update(0.1f);
    // The two entries differ only in strength, so the force shows that Index names the one
    // playing.
    EXPECT_FLOAT_EQ(room->Force.x, room->Index == 0 ? 1.0f : 2.0f);
}

TEST_F(UnifiedEnvironmentTest, OneEntryBlowsAgainAfterItsPause)
{
    vfx::VFXUniEnvSet set;
    set.Entries.push_back(Gust(0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f));
    vfx::VFXUnifiedEnvironment& environment = vfx::VFXUnifiedEnvironment::Get();
    vfx::EnvironmentInst* room = environment.SetEnvironment("room", &set, false);
    ASSERT_NE(room, nullptr);
    // In steps of 1/10 s: the gust starts, blows 1 s, then 2 s of calm.
    float calmSince = -1.0f, blewAgainAt = -1.0f;
    // The limit of 60 steps, 6 s, ends the loop if the gust never returns. blewAgainAt is then
    // still -1 and the check on the difference fails.
    for (int step = 1; step <= 60 && blewAgainAt < 0.0f; ++step) {
        environment.Update(0.1f);
        const float now = 0.1f * static_cast<float>(step);
        // The starting update has no force either, so zeros in the first half second are not taken
        // for the pause.
        if (room->Force.x == 0.0f && calmSince < 0.0f && now > 0.5f)
            calmSince = now;
        if (room->Force.x > 0.0f && calmSince > 0.0f)
            blewAgainAt = now;
    }
    ASSERT_GT(calmSince, 0.0f);
    // The tolerance of 0.11 allows one step either way, as sums of 0.1 are not exact in floats.
    EXPECT_NEAR(blewAgainAt - calmSince, 2.2f, 0.11f) << "two seconds of calm, then the next gust's first step";
    EXPECT_EQ(room->Index, 0) << "the same entry again";
}

TEST_F(UnifiedEnvironmentTest, AnOverrideFreezesTheWeather)
{
    vfx::VFXUnifiedEnvironment& environment = vfx::VFXUnifiedEnvironment::Get();
    // 7 is a value neither force would have here, so an output that was written to would show.
    math::Vec2 wind(7.0f, 7.0f), gravity(7.0f, 7.0f);
    EXPECT_FALSE(environment.GetForces(&wind, &gravity));
    EXPECT_FLOAT_EQ(wind.x, 7.0f) << "no weather: the outputs are left alone";
    EXPECT_FLOAT_EQ(gravity.y, 7.0f);
    const math::Vec2 breeze(0.1f, 0.0f);
    EXPECT_EQ(environment.SetOverride(true, &breeze, nullptr), nullptr);

    vfx::VFXUniEnvSet set;
    set.Entries.push_back(Gust(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f));
    vfx::EnvironmentInst* room = environment.SetEnvironment("room", &set, false);
    EXPECT_EQ(environment.SetOverride(true, &breeze, nullptr), room);
    // These 5 s would be enough for the 1 s gust to start and end if the schedule were running.
    for (int i = 0; i < 10; ++i)
        environment.Update(0.5f);
    ASSERT_TRUE(environment.GetForces(&wind, nullptr));
    EXPECT_FLOAT_EQ(wind.x, 0.1f) << "frozen at the override";
    EXPECT_EQ(room->Index, -1) << "the schedule stopped";
    ASSERT_TRUE(environment.GetForces(nullptr, &gravity));
    EXPECT_FLOAT_EQ(gravity.x, 0.0f);
    EXPECT_FLOAT_EQ(gravity.y, 1.0f) << "the gravity not given stays";

    environment.SetOverride(false, nullptr, nullptr);
    environment.Update(0.5f);
    EXPECT_EQ(room->Index, 0) << "thawed, the schedule goes on";
    // The update before this one only started the entry. This one brings the gust's own 1.0 in
    // place of the override's 0.1.
    environment.Update(0.1f);
    ASSERT_TRUE(environment.GetForces(&wind, nullptr));
    EXPECT_FLOAT_EQ(wind.x, 1.0f);
}

} // namespace
