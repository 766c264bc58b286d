// Particle cutscenes: how a group emits, ages and sizes its particles, how
// its timeline applies keys frame by frame, capacity changes, the entry's
// ticking, keys and time, reading (with bad data bounded and logged) and a
// write-read round trip on a screen that is not 800 by 600.
#include "engine/cutscene/file_key_budget.h"
#include "engine/cutscene/effects/particle_cutscene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/particle_kit.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::ParticleCutsceneGroup;
using cutscene::ParticleSystem;

// The timeline plays 30 frames a second, so one step is half a timeline frame.
constexpr float kStep = 1.0f / 60.0f;

// The base class brings Load, File, graphics, files and set. This class adds a loop that drives a
// group through Update alone, without an entry's Tick.
class ParticleCutsceneTest : public partkit::ParticleTest {
protected:
    // Runs the group for seconds in steps of 1/60, counting the particles
    // born and summing the live counts.
    struct Run {
        // Slots that were dead before an update and live after it. A slot that dies and is
        // refilled within one update is not counted.
        int born = 0;
        // Sum of the live counts taken after each step; divided by steps it gives the average
        // number alive.
        double liveSum = 0.0;
        int steps = 0;
    };
    static Run Fly(ParticleCutsceneGroup& group, float seconds)
    {
        Run run;
        // Rounded because the float quotient can land just below a whole number, and a plain cast
        // would then lose a step. 0.73 seconds gives about 43.8, so 44 steps.
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i) {
            std::vector<bool> dead;
            // The flags are copied before the update, since Update changes the particles in place.
            for (const auto& p : group.Particles())
                dead.push_back(p.IsDead());
            group.Update(kStep);
            // The comparison goes by slot index, so it relies on Update keeping the number of
            // slots unchanged.
            for (size_t s = 0; s < dead.size(); ++s)
                run.born += dead[s] && !group.Particles()[s].IsDead() ? 1 : 0;
            run.liveSum += group.LiveCount();
            ++run.steps;
        }
        return run;
    }

    // Owner passed by pointer to the groups that tests build as locals. As a fixture member it
    // outlives them.
    ParticleSystem system;
};

TEST_F(ParticleCutsceneTest, AGroupHasItsTwelveTracksWithTheirKindsAndColours)
{
    ParticleCutsceneGroup group(&system);
    const struct {
        const char* name;
        // The kind of value the track's keys hold: 0 is a single number, 1 a pair, 3 a colour of
        // four numbers and 6 a string.
        int32_t type;
        uint32_t colour;
    } rows[] = {{"Pos", 1, 0xFFFFFF00u},         {"Texture", 6, 0xFFFFFF00u},      {"Size", 1, 0xFFFF0000u},
                {"Lifespan", 1, 0xFFFF00FFu},    {"ColorStart", 3, 0xFFFFFFFFu},   {"ColorMid", 3, 0xFFFFFFFFu},
                {"ColorEnd", 3, 0xFFFFFFFFu},    {"PartSize", 1, 0xFFFF00FFu},     {"Gravity", 1, 0xFFFF64FFu},
                {"Direction", 0, 0xFFFF00FFu},   {"InitialForce", 0, 0xFFFF8080u}, {"DirRandom", 0, 0xFF80F4FFu}};
    // The loop below looks up names it already knows, so a thirteenth track would be noticed by
    // this count alone.
    EXPECT_EQ(group.GetTimeline().Tracks().size(), std::size(rows));
    for (const auto& row : rows) {
        const cutscene::TimelineAbstractBase* track = group.GetTimeline().FindTimeline(row.name);
        ASSERT_NE(track, nullptr) << row.name;
        EXPECT_EQ(track->GetType(), row.type) << row.name;
        EXPECT_EQ(track->colour, row.colour) << row.name;
        EXPECT_TRUE(track->IsEmpty()) << row.name;
    }
    // What a new group has before anything is read or set: a hundred slots and a sphere source.
    EXPECT_EQ(group.Particles().size(), 100u);
    ASSERT_NE(group.GetSource(), nullptr);
    EXPECT_EQ(group.GetSource()->Type, "sphere");
}

TEST_F(ParticleCutsceneTest, AHundredSlotsLivingHalfToOneSecondAreRefilledOnceASecondAndKeepAboutSeventyFiveAlive)
{
    ParticleCutsceneGroup group(&system);
    ASSERT_EQ(group.Particles().size(), 100u);
    // Written to the field, not through SetLifespan, which would also work out a new capacity and
    // give up the hundred slots.
    group.lifespan = math::Vec2(0.5f, 1.0f);
    // The group starts with no live particles. Averaging from the start would pull the mean below
    // its steady value.
    Fly(group, 2.0f); // past the first lives
    const Run run = Fly(group, 5.0f);
    // Every slot is offered once a second and is dead by then.
    EXPECT_NEAR(run.born, 500, 5);
    // A hundred births a second with a mean life of 0.75 seconds keep 100 x 0.75 = 75 alive.
    EXPECT_NEAR(run.liveSum / run.steps, 75.0, 4.0);
}

TEST_F(ParticleCutsceneTest, StraightUpWithoutSpreadTheSpeedVariesByAFifthEitherWay)
{
    ParticleCutsceneGroup group(&system);
    // Direction 0 points up the screen. Y grows downwards, so the expected velocities are
    // negative.
    group.direction = 0.0f;
    group.directionSpread = 0.0f;
    group.initialForce = 1.0f;
    // Both start outside the range -1.2 to -0.8, so the first birth replaces them. slowest takes
    // the most negative y velocity and fastest the least negative one.
    float slowest = 0.0f, fastest = -10.0f;
    // Sixty steps are one second, in which each of the hundred slots gets one turn.
    for (int i = 0; i < 60; ++i) {
        std::vector<bool> dead;
        for (const auto& p : group.Particles())
            dead.push_back(p.IsDead());
        group.Update(kStep);
        for (size_t s = 0; s < dead.size(); ++s) {
            const vfx::CyclicParticle& p = group.Particles()[s];
            // Keeps just the slots that went from dead to live in this update.
            if (!dead[s] || p.IsDead())
                continue;
            // Born this step: one step of its velocity is already flown.
            EXPECT_FLOAT_EQ(p.velocity.x, 0.0f);
            // The initial force 1.0 times 0.8 to 1.2, with a little slack for float rounding.
            EXPECT_GE(p.velocity.y, -1.2f - 1e-5f);
            EXPECT_LE(p.velocity.y, -0.8f + 1e-5f);
            slowest = std::min(slowest, p.velocity.y);
            fastest = std::max(fastest, p.velocity.y);
        }
    }
    // A quarter of the range lies beyond each of these two bounds. A group that gave every
    // particle the same speed would pass the checks in the loop but fail here.
    EXPECT_LT(slowest, -1.1f) << "the speeds spread over the range";
    EXPECT_GT(fastest, -0.9f);
}

TEST_F(ParticleCutsceneTest, ParticlesGrowOverTheirLifeUnlessUniformSizeKeepsTheirBirthSize)
{
    for (const bool uniform : {false, true}) {
        ParticleCutsceneGroup group(&system);
        group.SetUniformSize(uniform);
        group.particleSizeRange = math::Vec2(1.0f, 3.0f);
        // Equal bounds give each particle a life of exactly one second, so none dies during the
        // half second flown.
        group.lifespan = math::Vec2(1.0f, 1.0f);
        Fly(group, 0.5f);
        int seen = 0;
        for (const auto& p : group.Particles()) {
            if (p.IsDead())
                continue;
            ++seen;
            // At a life fraction of 0.25 a growing particle measures 1 + 2 x 0.25 = 1.5, while a
            // uniform one stays at its birth size, here the lower bound 1.
            const float expected = uniform ? 1.0f : 1.0f + 2.0f * p.LifeFraction();
            EXPECT_NEAR(p.size.x, expected, 1e-4f) << "uniform " << uniform;
            EXPECT_FLOAT_EQ(p.size.y, p.size.x);
        }
        // Guards against a loop that skipped everything and so checked nothing. About fifty slots
        // have been filled after half a second.
        EXPECT_GT(seen, 20);
    }
}

TEST_F(ParticleCutsceneTest, AdvanceAppliesOnlyTheLastWholeFrameItReaches)
{
    // The pictures exist under the names the keys use, so an image that is not requested was
    // skipped and not merely missing.
    graphics.pictures["one.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    graphics.pictures["two.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    graphics.pictures["three.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    // Three separate runs, each with one texture key. The keys at frames 1 and 2 are jumped over,
    // the key at frame 3 is landed on.
    const struct {
        int32_t keyFrame;
        const char* texture;
        bool loaded;
    } rows[] = {{1, "one.png", false}, {2, "two.png", false}, {3, "three.png", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.texture);
        ParticleCutsceneGroup group(&system);
        const util::HashedName texture("Texture");
        ASSERT_TRUE(group.GetTimeline().SetString(texture, row.keyFrame, row.texture));
        // Forgets requests from setting up the key and from the rows before, so the count below
        // belongs to Advance.
        graphics.imagesRequested.clear();
        // 0.11 seconds at 30 frames a second are 3.3 frames: the group goes straight to frame 3
        // and keeps the rest for the next call.
        group.Advance(0.11f);
        EXPECT_EQ(group.GetCurrentFrame(), 3);
        EXPECT_EQ(group.textureName, row.texture) << "the name follows the track";
        // A key that was jumped over still sets textureName, but its picture is not loaded. Name
        // and sprite can therefore differ.
        EXPECT_EQ(group.sprite.name == row.texture, row.loaded);
        EXPECT_EQ(std::count(graphics.imagesRequested.begin(), graphics.imagesRequested.end(), row.texture),
                  row.loaded ? 1 : 0);
        // 0.11 leaves 0.01 over: 0.02 more is no frame yet, a further 0.01 is.
        group.Advance(0.02f);
        // A frame lasts about 0.0333 seconds. The carried time is now 0.03, and the next call
        // brings it to 0.04.
        EXPECT_EQ(group.GetCurrentFrame(), 3);
        group.Advance(0.01f);
        EXPECT_EQ(group.GetCurrentFrame(), 4);
    }
}

TEST_F(ParticleCutsceneTest, EachTrackDrivesItsOwnFieldAndUnkeyedColoursAreWhite)
{
    // All tracks except Pos have one key, at frame 10. ColorMid and Texture are left out on
    // purpose of the colour check below, which needs a track without keys.
    ParticleSystem* entry = Load("keys", File(R"({ Name = "all", Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0, 0 } }, { Frame = 10, Value = { 0.1, 0.2 } } } },
        { Name = "Size", Values = { { Frame = 10, Value = { 0.3, 0.4 } } } },
        { Name = "Lifespan", Values = { { Frame = 10, Value = { 2, 3 } } } },
        { Name = "PartSize", Values = { { Frame = 10, Value = { 4, 5 } } } },
        { Name = "Gravity", Values = { { Frame = 10, Value = { 0.6, 0.7 } } } },
        { Name = "Direction", Values = { { Frame = 10, Value = 45 } } },
        { Name = "InitialForce", Values = { { Frame = 10, Value = 0.8 } } },
        { Name = "DirRandom", Values = { { Frame = 10, Value = 9 } } },
        { Name = "ColorStart", Values = { { Frame = 10, Value = { 1, 0, 0, 1 } } } },
        { Name = "ColorEnd", Values = { { Frame = 10, Value = { 0, 0, 1, 0.5 } } } },
    } })"));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Groups().size(), 1u);
    ParticleCutsceneGroup& group = *entry->Groups()[0];
    // The extra millisecond carries the time past the frame boundary. 10 / 30 in floats could
    // otherwise fall just short and count as frame 9.
    entry->SetTime(10.0f / 30.0f + 0.001f);
    EXPECT_EQ(group.GetCurrentFrame(), 10);
    const auto near = [](const math::Vec2& v, float x, float y) {
        return std::fabs(v.x - x) < 1e-4f && std::fabs(v.y - y) < 1e-4f;
    };
    // Frame 10 is the second Pos key itself, so no blend with the first key remains.
    EXPECT_TRUE(near(group.emitterOffset, 0.1f, 0.2f));
    EXPECT_TRUE(near(group.emitterSize, 0.3f, 0.4f));
    EXPECT_TRUE(near(group.lifespan, 2.0f, 3.0f));
    EXPECT_TRUE(near(group.particleSizeRange, 4.0f, 5.0f));
    EXPECT_TRUE(near(group.gravity, 0.6f, 0.7f));
    EXPECT_FLOAT_EQ(group.direction, 45.0f);
    EXPECT_FLOAT_EQ(group.initialForce, 0.8f);
    EXPECT_FLOAT_EQ(group.directionSpread, 9.0f);
    // Red at birth, white (no ColorMid) at half life, half-transparent blue
    // at death, linearly in between.
    const struct {
        float life;
        uint32_t colour;
    } ramp[] = {{0.0f, 0xFFFF0000u}, {0.25f, 0xFFFF7F7Fu}, {0.5f, 0xFFFFFFFFu}, {0.75f, 0xBF7F7FFFu},
                {1.0f, 0x7F0000FFu}};
    // Halfway from red to white, green and blue are 0.5 x 255 = 127.5, or 7F. Halfway from white
    // to the end colour, alpha is 0.75, or BF. The tolerance covers rounding either way.
    for (const auto& row : ramp)
        EXPECT_TRUE(testkit::NearColour(group.colours.Sample(row.life), row.colour, 3))
            << row.life << ": " << std::hex << group.colours.Sample(row.life);
    // The offset (0.1, 0.2) added to the entry's position (0.5, 0.5).
    EXPECT_TRUE(near(group.GetEmitterPosition(), 0.6f, 0.7f)) << "counted from the entry's position";
}

TEST_F(ParticleCutsceneTest, ANewCapacityStartsEmittingAtItsFirstSlotAndNeverBeyondIt)
{
    ParticleCutsceneGroup group(&system);
    // Leaves the emitter at about slot 73, an index that would lie outside the array of ten that
    // follows.
    Fly(group, 0.73f); // the emitter well into the hundred slots
    group.SetCapacity(10);
    const auto allDead = [&group] {
        return std::all_of(group.Particles().begin(), group.Particles().end(),
                           [](const vfx::CyclicParticle& p) { return p.IsDead(); });
    };
    ASSERT_EQ(group.Particles().size(), 10u);
    EXPECT_TRUE(allDead());
    // Ten slots share one second. The half step of slack makes sure the first turn at 0.1 has
    // come, while the second at 0.2 is still far off.
    group.Update(0.1f + 0.5f * kStep); // one slot's turn: a tenth of a second
    EXPECT_FALSE(group.Particles()[0].IsDead());
    for (size_t s = 1; s < 10; ++s)
        EXPECT_TRUE(group.Particles()[s].IsDead()) << s;
    // Three rounds through the ten slots, so the emitter has to wrap at the new end several times.
    Fly(group, 3.0f);
    EXPECT_LE(group.LiveCount(), 10);

    group.SetCapacity(100);
    Fly(group, 0.5f);
    group.SetCapacity(100);
    EXPECT_TRUE(allDead()) << "the same count still gives a fresh array";

    // The life bounds are given in reverse and come out sorted. The longer one becomes nominalLife
    // and sets the capacity: 20 x 2 = 40.
    group.SetLifespan(20.0f, math::Vec2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(group.lifespan.x, 1.0f);
    EXPECT_FLOAT_EQ(group.lifespan.y, 2.0f);
    EXPECT_FLOAT_EQ(group.nominalLife, 2.0f);
    EXPECT_EQ(group.Particles().size(), 40u) << "twenty a second, living up to two seconds";
    // The product is far beyond any integer type, so it has to be bounded before it is turned into
    // a count.
    group.SetLifespan(1e30f, math::Vec2(1.0f, 1.0f));
    EXPECT_EQ(group.Particles().size(), static_cast<size_t>(ParticleCutsceneGroup::kMaxParticles));
    // A negative count is taken as zero slots.
    group.SetCapacity(-5);
    EXPECT_TRUE(group.Particles().empty());
    // With no slots there is no turn to time and no slot to index. Nothing is expected of this
    // call except that it returns.
    group.Update(1.0f);
}

TEST_F(ParticleCutsceneTest, AGroupWithoutASourceEmitsNothing)
{
    ParticleCutsceneGroup group(&system);
    testkit::LogCapture log;
    // An unknown kind leaves the group without a source, replacing the sphere it started with.
    group.SetSource("fountain");
    EXPECT_EQ(group.GetSource(), nullptr);
    EXPECT_TRUE(log.Contains("unable to create particle cutscene object fountain", util::MSG_ERROR)) << log.All();
    // Runs the updates with a null source, which the group has to check for before it emits.
    Fly(group, 1.0f);
    EXPECT_EQ(group.LiveCount(), 0);
    // The same group emits again once it has a source; it need not be built anew.
    group.SetSource("unit_sphere");
    Fly(group, 0.5f);
    EXPECT_GT(group.LiveCount(), 0);
}

TEST_F(ParticleCutsceneTest, ThePauseKeyHoldsTheTimelineWhileTheParticlesFlyOn)
{
    ParticleSystem* entry = Load("pause", File(R"({ Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0, 0 } }, { Frame = 30, Value = { 0.3, 0 } } } } } })",
                                               "Looping = true, NativeWidth = 1366, NativeHeight = 768"));
    // The native size given in the file equals the screen's, so the Pos keys are read without
    // scaling.
    ASSERT_NE(entry, nullptr);
    ParticleCutsceneGroup& group = *entry->Groups()[0];
    EXPECT_TRUE(entry->IsLooping());
    EXPECT_FALSE(entry->paused) << "a loaded cutscene plays";
    // A quarter of a second is 7.5 frames. The half frame left over keeps the later 0.1 second
    // tick, which is three frames, away from a frame boundary.
    for (int i = 0; i < 12; ++i)
        entry->Tick(0.25f / 12.0f, false);
    const int32_t frame = group.GetCurrentFrame();
    EXPECT_GE(frame, 6);
    EXPECT_NEAR(entry->time, 0.25f, 1e-5f);

    entry->OnKeyDown('P');
    EXPECT_TRUE(entry->paused);
    // A reference into the group's array, valid as long as nothing changes the capacity.
    const vfx::CyclicParticle& first = group.Particles()[0];
    // The position check below means something only if this slot is already flying.
    ASSERT_FALSE(first.IsDead());
    const float y = first.position.y;
    entry->Tick(0.1f, false);
    EXPECT_EQ(group.GetCurrentFrame(), frame) << "the timeline holds";
    // The entry's own time stands still together with its groups' frames.
    EXPECT_NEAR(entry->time, 0.25f, 1e-5f);
    EXPECT_NE(first.position.y, y) << "the particles fly on";
    // The second argument forces the timeline on although paused stays set. 0.1 seconds plus the
    // half frame held over are 3.5 frames, so three are taken.
    entry->Tick(0.1f, true);
    EXPECT_EQ(group.GetCurrentFrame(), frame + 3) << "a forced tick advances the paused timeline";
    // The key is a toggle: the second press lets the timeline run without forcing.
    entry->OnKeyDown('P');
    entry->Tick(0.1f, false);
    EXPECT_GT(group.GetCurrentFrame(), frame + 3);

    entry->OnKeyDown('L');
    EXPECT_FALSE(entry->IsLooping());
    entry->OnKeyDown('R');
    EXPECT_FLOAT_EQ(entry->time, 0.0f);
    EXPECT_EQ(group.GetCurrentFrame(), 0);
    // Going back applies the values of frame 0 too, not just the frame number.
    EXPECT_NEAR(group.emitterOffset.x, 0.0f, 1e-5f);
    // The L key turned looping off for this run; the reset brings back what the file said.
    entry->ResetState();
    EXPECT_TRUE(entry->IsLooping()) << "back to the loaded flag";
}

TEST_F(ParticleCutsceneTest, TheEntrysTimeMovesEveryGroupsFrame)
{
    ParticleSystem* entry = Load("two", File(R"({ Name = "a", Timeline = {
        { Name = "Direction", Values = { { Frame = 0, Value = 0 }, { Frame = 40, Value = 40 } } } } },
        { Name = "b", Timeline = {
            { Name = "Direction", Values = { { Frame = 0, Value = 0 }, { Frame = 90, Value = 90 } } } } },
        "not a group")"));
    ASSERT_NE(entry, nullptr);
    // The string between the braces neither fails the load nor leaves an empty group behind.
    ASSERT_EQ(entry->Groups().size(), 2u) << "an entry that is no table is skipped";
    entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    // The groups end at 40 and 90; the count takes the larger, not the sum.
    EXPECT_EQ(entry->frameCount, 90) << "the last key of any group";
    entry->SetTime(1.0f + 0.001f);
    for (const auto& group : entry->Groups()) {
        EXPECT_EQ(group->GetCurrentFrame(), 30);
        // Both tracks rise by one degree a frame, so they agree at frame 30 despite their
        // different lengths. A tolerance of 0.5 still catches an error of one frame.
        EXPECT_NEAR(group->direction, 30.0f, 0.5f);
    }
    entry->GoToFrame(20);
    EXPECT_NEAR(entry->Groups()[1]->direction, 20.0f, 0.5f);
    EXPECT_FLOAT_EQ(entry->time, 1.001f) << "going to a frame leaves the time";
    // Unlike GoToFrame, this sets the time back along with the groups' frames.
    entry->Rewind();
    EXPECT_FLOAT_EQ(entry->time, 0.0f);
    EXPECT_EQ(entry->Groups()[0]->GetCurrentFrame(), 0);

    // The editor's picking: the first group whose source holds the point.
    entry->Groups()[0]->emitterOffset = math::Vec2(-0.3f, 0.0f);
    // Neither group has Pos keys, so the offsets can be written directly. With the entry at (0.5,
    // 0.5) this emitter lies at (0.8, 0.5).
    entry->Groups()[1]->emitterOffset = math::Vec2(0.3f, 0.0f);
    EXPECT_EQ(entry->FindGroupAt(math::Vec2(0.8f, 0.5f)), entry->Groups()[1].get());
    // Level with the entry in x but half the screen above both emitters.
    EXPECT_EQ(entry->FindGroupAt(math::Vec2(0.5f, 0.0f)), nullptr);
    // The list owns its groups, so the pointer passed in must not be used after this call. The
    // remaining group moves up to index 0.
    entry->RemoveGroup(entry->Groups()[0].get());
    ASSERT_EQ(entry->Groups().size(), 1u);
    EXPECT_EQ(entry->Groups()[0]->Name, "b");

    std::string kind;
    entry->GetKindName(kind);
    EXPECT_EQ(kind, "PartCutscene");
    // The point lies on the remaining group's emitter, yet the entry itself reports no hit; groups
    // are picked through FindGroupAt.
    EXPECT_FALSE(entry->HitTest(math::Vec2(0.8f, 0.5f), true));
    EXPECT_TRUE(entry->Clear());
    EXPECT_TRUE(entry->Groups().empty());
    // A cleared entry has no groups and loops.
    EXPECT_TRUE(entry->IsLooping());
}

TEST_F(ParticleCutsceneTest, AWrittenCutsceneReadsBackTheSameOnAScreenThatIsNot800By600)
{
    // Needed twice: when the texture is set below and when the written file is read back.
    graphics.pictures["spark.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    // Authored at 800 by 600: read on 1366 by 768, the Vec2 keys scale.
    ParticleSystem* entry = Load("made", File(R"({ Name = "sparks", MaxC = 37, Lifespan = { 0.25, 2 },
        UniformSize = true, SquareSize = true, IsAdditive = true, Rotating = false,
        Timeline = { { Name = "Size", Values = { { Frame = 5, Value = { 0.8, 0.6 } } } },
                     { Name = "Direction", Values = { { Frame = 0, Value = 90 } } } },
        Source = { Type = "Burst_Sphere" } },
        { Name = "plain" })", "Looping = true, NativeWidth = 800, NativeHeight = 600"));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Groups().size(), 2u);
    ParticleCutsceneGroup& sparks = *entry->Groups()[0];
    // 0.8 x 800 / 1366 is about 0.469, so the size keeps its pixels on the wider screen. Direction
    // is a single number and stays 90.
    EXPECT_NEAR(sparks.emitterSize.x, 0.8f * 800.0f / 1366.0f, 1e-5f) << "the file's own native size";
    EXPECT_NEAR(sparks.emitterSize.y, 0.6f * 600.0f / 768.0f, 1e-5f);
    // What the keys do not hold: an offset, a texture.
    sparks.SetOffset(math::Vec2(0.6f, 0.3f));
    sparks.SetTexture("spark.png");
    ParticleCutsceneGroup& plain = *entry->Groups()[1];
    // Set on the field alone, with no key behind it; saving has to pick it up from there. Both
    // numbers are exact in binary.
    plain.emitterOffset = math::Vec2(-0.125f, 0.25f);

    testkit::TempDir folder;
    ASSERT_TRUE(entry->Save(folder.Join("made.lua")));
    const std::string text = folder.ReadFile("made.lua");
    // The keys in memory are already scaled to this screen, so the file must name this screen's
    // size. With 800 still in it, reading would scale 0.469 again, to about 0.274.
    EXPECT_NE(text.find("NativeWidth = 1366"), std::string::npos) << text;
    // Stored under a second name, so the text is read into an entry apart from the one still held
    // as made.
    files.Put("cutscenes/again.lua", text);
    auto* again = static_cast<ParticleSystem*>(set.Acquire("PartCutscene", "again"));
    ASSERT_NE(again, nullptr) << text;
    ASSERT_EQ(again->Groups().size(), 2u) << text;
    EXPECT_TRUE(again->IsLooping());

    const ParticleCutsceneGroup& a = *again->Groups()[0];
    EXPECT_EQ(a.Name, "sparks");
    // The capacity is kept as written and not worked out again from the lifespan.
    EXPECT_EQ(a.Particles().size(), 37u);
    EXPECT_FLOAT_EQ(a.lifespan.x, 0.25f);
    EXPECT_FLOAT_EQ(a.lifespan.y, 2.0f);
    EXPECT_TRUE(a.uniformSize);
    EXPECT_TRUE(a.squareSize);
    EXPECT_TRUE(a.additive);
    EXPECT_FALSE(a.rotating);
    EXPECT_FLOAT_EQ(a.direction, 90.0f);
    ASSERT_NE(a.GetSource(), nullptr);
    // The spelling survives the round trip, and the burst flag shows that the kind was still
    // recognised.
    EXPECT_EQ(a.GetSource()->Type, "Burst_Sphere");
    EXPECT_TRUE(a.GetSource()->burst);
    // SetOffset was given a screen position: less the entry's (0.5, 0.5), (0.6, 0.3) becomes (0.1,
    // -0.2).
    EXPECT_NEAR(a.emitterOffset.x, 0.1f, 1e-6f) << "the offset, stored as a key at frame 0";
    EXPECT_NEAR(a.emitterOffset.y, -0.2f, 1e-6f);
    EXPECT_NEAR(a.emitterSize.x, sparks.emitterSize.x, 1e-6f);
    EXPECT_NEAR(a.emitterSize.y, sparks.emitterSize.y, 1e-6f);
    EXPECT_EQ(a.textureName, "spark.png");
    EXPECT_EQ(a.sprite.name, "spark.png");

    const ParticleCutsceneGroup& b = *again->Groups()[1];
    EXPECT_EQ(b.Name, "plain");
    // A group that names no MaxC gets the default hundred slots.
    EXPECT_EQ(b.Particles().size(), 100u);
    EXPECT_NEAR(b.emitterOffset.x, -0.125f, 1e-6f);
    EXPECT_NEAR(b.emitterOffset.y, 0.25f, 1e-6f);
    EXPECT_NEAR(b.emitterSize.x, 0.2f, 1e-6f);
    EXPECT_TRUE(b.textureName.empty());
    EXPECT_EQ(b.GetTimeline().FindTimeline("Texture")->GetKeyCount(), 0) << "no key for no texture";
}

TEST_F(ParticleCutsceneTest, FilesWithoutTheTableOrWithBadValuesAreBoundedAndLogged)
{
    testkit::LogCapture log;
    // A file without the ParticleCutscene table still loads, as an entry with no groups.
    ParticleSystem* none = Load("none", "Other = {}");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Groups().empty());

    // More rows than kMaxGroups, with one slot each to keep the groups small.
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "{ MaxC = 1 },";
    ParticleSystem* crowd = Load("crowd", File(many));
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(crowd->Groups().size(), static_cast<size_t>(ParticleSystem::kMaxGroups));
    // The log gives the number of rows found, not the number kept.
    EXPECT_TRUE(log.Contains("cutscenes/crowd.lua row ParticleCutscene: Particles = 70")) << log.All();

    ParticleSystem* odd = Load("odd", File(R"({ MaxC = 1e12, Lifespan = { 0/0, -3 }, Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0/0, 0.1 } } } },
        { Name = "InitialForce", Values = { { Frame = 0, Value = 1/0 } } } },
        Source = { Type = "fountain" } },
        { MaxC = -4 })", "NativeWidth = 0, NativeHeight = 768"));
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(odd->Groups().size(), 2u);
    const ParticleCutsceneGroup& g = *odd->Groups()[0];
    // 1e12 does not fit a 32-bit integer, so it has to be bounded while it is still a
    // floating-point number.
    EXPECT_EQ(g.Particles().size(), static_cast<size_t>(ParticleCutsceneGroup::kMaxParticles));
    // The two bounds are repaired separately: NaN gives 0.5, and the negative one is raised to 0.
    EXPECT_FLOAT_EQ(g.lifespan.x, 0.5f);
    EXPECT_FLOAT_EQ(g.lifespan.y, 0.0f);
    EXPECT_FLOAT_EQ(g.emitterOffset.x, 0.0f) << "a NaN key becomes zero";
    // Infinity is treated like NaN and becomes zero.
    EXPECT_FLOAT_EQ(g.initialForce, 0.0f);
    EXPECT_EQ(g.GetSource(), nullptr);
    EXPECT_TRUE(odd->Groups()[1]->Particles().empty());
    // Rows are numbered from 1, as in Lua, so Particles[1] is Groups()[0].
    for (const char* line : {"cutscenes/odd.lua row Particles[1]: MaxC", "cutscenes/odd.lua row Particles[1]: Lifespan",
                             "cutscenes/odd.lua row Particles[1] Pos: Frame 0 = nan, 0.1",
                             "cutscenes/odd.lua row Particles[1] InitialForce: Frame 0 = inf",
                             "unable to create particle cutscene object fountain",
                             "cutscenes/odd.lua row Particles[2]: MaxC = -4",
                             "cutscenes/odd.lua row native size: NativeWidth = 0"})
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.All();
    // 1.5 seconds, the first tick forced, run a group without a source and one without slots after
    // the bad values were replaced.
    for (int i = 0; i < 5; ++i)
        odd->Tick(0.3f, i == 0);
    EXPECT_EQ(odd->Groups()[0]->LiveCount(), 0) << "no source, no particles";
}

// Tracks that share one table of the most keys, built in a loop: read to
// the file's budget of keys, named once.
TEST_F(ParticleCutsceneTest, AFileOfMoreKeysThanAnyCutscenePlaysIsReadToItsBudget)
{
    testkit::LogCapture log;
    // The keys exist once in the script but are reached through 8 groups with 2 tracks each: read
    // in full they would be 8 x 2 x 4096 = 65536.
    ParticleSystem* crowd = Load("crowd", R"(
local keys = {}
for i = 1, 4096 do keys[i] = { Frame = i, Value = { 0.5, 0.5 } } end
local tracks = { { Name = "Pos", Values = keys }, { Name = "Gravity", Values = keys } }
ParticleCutscene = { Settings = { NativeWidth = 1366, NativeHeight = 768 }, Particles = {} }
for i = 1, 8 do ParticleCutscene.Particles[i] = { Name = "g" .. i, MaxC = 1, Timeline = tracks } end
)");
    ASSERT_NE(crowd, nullptr);
    // Passing the budget costs keys, not groups: all eight are still made.
    ASSERT_EQ(crowd->Groups().size(), 8u);
    int32_t keys = 0;
    for (const auto& group : crowd->Groups())
        for (const char* track : {"Pos", "Gravity"})
            keys += group->GetTimeline().FindTimeline(track)->GetKeyCount();
    // The first Pos track uses up the whole budget, so the tracks after it get no keys.
    EXPECT_EQ(keys, cutscene::FileKeyBudget::kMaxFileKeys);
    EXPECT_EQ(log.Count("cutscenes/crowd.lua row Timeline Gravity: entries = 4096 pass the file's 4096 timed entries",
                        util::MSG_BADDATA),
              1)
        << log.All();
    // The other tracks that lose their keys add no lines of their own.
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(ParticleCutsceneTest, DebugDrawingShowsTheSourceTheFanAndTheKeyedPath)
{
    ParticleSystem* entry = Load("path", File(R"({ Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0, 0 } }, { Frame = 99, Value = { 0.2, 0 } } } } } },
        { Name = "still" })"));
    ASSERT_NE(entry, nullptr);
    dd::DdMan& dd = dd::DdMan::Instance();
    // DdMan is shared by all tests in the process. Drawing first empties its queue, so the counts
    // below start from zero.
    dd.Render2D();
    entry->RenderDebug(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kCircle), 2) << "each group's source";
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kFan), 2) << "each group's emission fan";
    // Frames 0 to 99 make 99 segments, each drawn three times. The group without keys adds no
    // lines.
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kLine), 99 * 3) << "the path and the two band edges of the keyed group";
    // Leaves nothing queued for the test that runs next.
    dd.Render2D();
}

} // namespace
