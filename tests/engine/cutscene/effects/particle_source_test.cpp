// Particle sources: the kinds made by name, where each kind puts a
// particle on a 1366 x 768 screen (inside the aspect-corrected ellipse, on
// its rim, flying away from its centre), which points a source holds, and
// its outline for the editor.
#include "engine/cutscene/effects/particle_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "engine/vfx/cyclic/cyclic_fx.h"
#include "tests/engine/cutscene/particle_kit.h"
#include "tests/support/log_capture.h"

namespace {

using cutscene::CreateParticleSource;
using cutscene::ParticleCutsceneGroup;
using cutscene::ParticleSource;

// Widths are narrowed by this factor, about 0.562, so that equal x and y sizes look round on the
// wide screen.
constexpr float kAspect = 768.0f / 1366.0f;

class ParticleSourceTest : public partkit::ParticleTest {
protected:
    // Declared before the group, which is built with its address: members are constructed in this
    // order and destroyed in reverse.
    cutscene::ParticleSystem system;
    ParticleCutsceneGroup group{&system};
};

TEST_F(ParticleSourceTest, KindsAreMadeByNameInAnyCaseAndKeepTheNameAsAsked)
{
    const struct {
        const char* kind;
        // The two flags tell the kinds apart: burst turns the velocity outwards, unit places
        // particles on the rim.
        bool burst, unit;
    } rows[] = {{"sphere", false, false}, {"unit_sphere", false, true}, {"burst_sphere", true, false},
                {"Sphere", false, false}, {"UNIT_SPHERE", false, true}};
    testkit::LogCapture log;
    for (const auto& row : rows) {
        // The function returns a raw pointer that the caller owns.
        std::unique_ptr<ParticleSource> source(CreateParticleSource(row.kind, &group));
        ASSERT_NE(source, nullptr) << row.kind;
        // The lookup ignores case, but Type keeps the caller's spelling.
        EXPECT_EQ(source->Type, row.kind);
        EXPECT_EQ(source->burst, row.burst) << row.kind;
        EXPECT_EQ(source->unit, row.unit) << row.kind;
        EXPECT_EQ(source->group, &group);
    }
    // Capitals in a name are not worth a warning.
    EXPECT_TRUE(log.Lines().empty()) << log.All();

    // An unknown kind gives null and one error line, so callers have to check the result.
    EXPECT_EQ(CreateParticleSource("fountain", &group), nullptr);
    EXPECT_EQ(log.Count("unable to create particle cutscene object fountain", util::MSG_ERROR), 1) << log.All();

    // Starts with an entry of its own, to show that the list is added to and not replaced.
    std::vector<std::string> kinds{"first"};
    cutscene::ListSourceKinds(kinds);
    std::vector<std::string> listed(kinds.begin() + 1, kinds.end());
    // Sorted because the test does not depend on the order in which the kinds are listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(kinds.front(), "first") << "appended";
    EXPECT_EQ(listed, (std::vector<std::string>{"burst_sphere", "sphere", "unit_sphere"})) << "each kind once";
}

// Where a particle lies in the ellipse around the offset: 1 on the rim.
float EllipseRadius(const vfx::CyclicParticle& p, const math::Vec2& offset, const math::Vec2& size)
{
    // Undoes the placement. A particle at offset.x + size.x x kAspect, level with the centre,
    // gives x = 1 and so lies on the rim. Neither size may be zero.
    const float x = (p.position.x - offset.x) / (size.x * kAspect);
    const float y = (p.position.y - offset.y) / size.y;
    return std::sqrt(x * x + y * y);
}

TEST_F(ParticleSourceTest, SpheresEmitInsideTheEllipseAndUnitSpheresOnItsRim)
{
    // Away from the origin, so a source that ignored the offset would fail.
    const math::Vec2 offset(0.1f, -0.05f);
    const math::Vec2 size(0.1f, 0.1f);
    for (const char* kind : {"sphere", "unit_sphere"}) {
        std::unique_ptr<ParticleSource> source(CreateParticleSource(kind, &group));
        // These and the four extents below start beyond what a particle can reach, so the first
        // one replaces them.
        float smallest = 2.0f, largest = 0.0f;
        float left = 1.0f, right = -1.0f, top = 1.0f, bottom = -1.0f;
        for (int i = 0; i < 400; ++i) {
            vfx::CyclicParticle particle;
            // Two different components that are not zero, so a turn or a swap would show.
            particle.velocity = math::Vec2(0.3f, -0.4f);
            source->Emit(particle, offset, size);
            const float r = EllipseRadius(particle, offset, size);
            smallest = std::min(smallest, r);
            largest = std::max(largest, r);
            left = std::min(left, particle.position.x);
            right = std::max(right, particle.position.x);
            top = std::min(top, particle.position.y);
            bottom = std::max(bottom, particle.position.y);
            EXPECT_FLOAT_EQ(particle.velocity.x, 0.3f) << "only burst sources turn the velocity";
            EXPECT_FLOAT_EQ(particle.velocity.y, -0.4f);
        }
        SCOPED_TRACE(kind);
        EXPECT_LE(largest, 1.0f + 1e-4f);
        // Together with the upper limit above, this pins unit particles to a radius of 1 within
        // the slack.
        if (source->unit)
            EXPECT_GE(smallest, 1.0f - 1e-4f) << "every particle on the rim";
        else
            EXPECT_LT(smallest, 0.1f) << "particles fill the ellipse down to its centre";
        // Half-width 0.1 x 768 / 1366 and half-height 0.1, reached all round.
        EXPECT_NEAR(right - offset.x, 0.1f * kAspect, 0.01f);
        // The bounds are checked on all four sides, since particles crowded into one part of the
        // ellipse would pass the radius checks.
        EXPECT_NEAR(offset.x - left, 0.1f * kAspect, 0.01f);
        EXPECT_NEAR(bottom - offset.y, 0.1f, 0.01f);
        EXPECT_NEAR(offset.y - top, 0.1f, 0.01f);
    }
}

TEST_F(ParticleSourceTest, BurstSpheresTurnEachVelocityAwayFromTheCentreKeepingItsComponents)
{
    std::unique_ptr<ParticleSource> source(CreateParticleSource("burst_sphere", &group));
    const math::Vec2 offset(0.0f, 0.0f);
    // Unequal sizes, so the angle must be read in the ellipse's own units; the raw position would
    // give a different one.
    const math::Vec2 size(0.2f, 0.1f);
    for (int i = 0; i < 200; ++i) {
        vfx::CyclicParticle particle;
        particle.velocity = math::Vec2(0.5f, -1.0f);
        source->Emit(particle, offset, size);
        // The angle the particle was placed at, from where it lies.
        const float x = particle.position.x / (size.x * kAspect);
        const float y = particle.position.y / size.y;
        // Dividing by a small radius magnifies the rounding in the position, which is why the
        // middle is left out.
        const float r = std::sqrt(x * x + y * y);
        if (r < 0.05f)
            continue; // too near the centre to read the angle from
        // Cosine and sine of the placement angle.
        const float c = x / r, s = y / r;
        // At the angle 0 (c 1, s 0) that is (0.5 k, 0).
        EXPECT_NEAR(particle.velocity.x, 0.5f * c * kAspect, 1e-3f) << i;
        // The -1 given counts by its size: straight below the centre (s 1) the particle flies down
        // at 1, straight above (s -1) it flies up at 1.
        EXPECT_NEAR(particle.velocity.y, 1.0f * s, 1e-3f) << i;
    }
}

TEST_F(ParticleSourceTest, ASourceHoldsThePointsWithinTheSizesLengthOfTheEmitter)
{
    system.position = math::Vec2(0.5f, 0.5f);
    // Puts the emitter at (0.6, 0.5), so the entry's own position is 0.1 away and outside.
    group.emitterOffset = math::Vec2(0.1f, 0.0f);
    group.emitterSize = math::Vec2(0.03f, 0.04f); // length 0.05
    ParticleSource& source = *group.GetSource();
    const struct {
        math::Vec2 point;
        // The limit is a plain distance. The last point is 0.04 and 0.031 away along the axes,
        // which a box of 0.05 would hold, but sqrt(0.0016 + 0.000961) is about 0.0506.
        bool inside;
    } rows[] = {{{0.6f, 0.5f}, true}, {{0.6f, 0.549f}, true}, {{0.6f, 0.551f}, false},
                {{0.5f, 0.5f}, false}, {{0.64f, 0.531f}, false}};
    for (const auto& row : rows)
        EXPECT_EQ(source.Contains(row.point), row.inside)
            << row.point.x << ", " << row.point.y;
}

TEST_F(ParticleSourceTest, TheOutlineIsACircleAtTheEmitterStretchedByTheSize)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    // The queue is shared with other tests, so only the increase is checked.
    const int32_t circles = dd.QueuedCount(dd::DdMan::kCircle);
    system.position = math::Vec2(0.5f, 0.5f);
    group.emitterOffset = math::Vec2(0.1f, 0.0f);
    // The offset is taken off before scaling: (0.6 - 0.25) x 2 = 0.7 and 0.5 x 2 = 1.0. The size
    // comes from the last argument, not from the group.
    group.GetSource()->RenderDebug(math::Vec2(0.25f, 0.0f), 2.0f, math::Vec2(0.1f, 0.2f));
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kCircle), circles + 1);
    // Turns the queued circle into vertices that the test can measure.
    dd.Render2D();
    ASSERT_FALSE(graphics.draws.empty());
    // The outline's points span (0.7 +- 0.2 k, 1.0 +- 0.4).
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& draw : graphics.draws)
        for (const ScreenVertex& v : draw.vertices) {
            // Vertices are in pixels; dividing by the screen's size brings them back to fractions
            // of it.
            left = std::min(left, v.x / 1366.0f);
            right = std::max(right, v.x / 1366.0f);
            top = std::min(top, v.y / 768.0f);
            bottom = std::max(bottom, v.y / 768.0f);
        }
    // The tolerance leaves room for an outline whose points do not fall exactly on the extremes.
    EXPECT_NEAR(left, 0.7f - 0.2f * kAspect, 0.005f);
    EXPECT_NEAR(right, 0.7f + 0.2f * kAspect, 0.005f);
    EXPECT_NEAR(top, 1.0f - 0.4f, 0.005f);
    EXPECT_NEAR(bottom, 1.0f + 0.4f, 0.005f);
}

} // namespace
