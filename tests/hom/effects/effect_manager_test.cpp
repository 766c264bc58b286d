// The effect manager and its kinds, driven as the game state drives them:
// effects made by name from the effect table, ticked with the two steps and
// ended by their own rules; particle kinds that stop emitting one particle
// life before their end and leave their live particles to the manager; the
// growing, fading image and the shattering one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "engine/part2d/part2d_system.h"
#include "engine/render/screen_vertex.h"
#include "engine/util/log.h"
#include "engine/vfx/shatter/shatter_fx.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/effects/hom_effect_pictures.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/engine/part2d/part2d_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using hom::HOMEffect;
using hom::HOMEffectManager;

constexpr const char* kRows = R"(
Effects = {
  { Name = "endless", Type = "part", File = "effects/em_steady.p2d", Duration = -1 },
  { Name = "burst", Type = "part_trigger", File = "effects/em_short.p2d", Duration = 5 },
  { Name = "timed", Type = "part", File = "effects/em_short.p2d", Duration = 2.0 },
  { Name = "path", Type = "line", File = "effects/em_short.p2d" },
  { Name = "path_once", Type = "line_move", File = "effects/em_short.p2d" },
  { Name = "shifted", Type = "part", File = "effects/em_steady.p2d", OffsetX = 683, OffsetY = 384 },
  { Name = "fade", Type = "fadeimage", File = "fx/dot.png", Duration = 2.0 },
  { Name = "fade_floor", Type = "fadeimage", File = "fx/dot.png", DefaultParams = "duration[0.001]" },
  { Name = "pieces", Type = "shatter", File = "fx/dot.png", Duration = 1.0 },
  { Name = "missing", Type = "part", File = "effects/em_none.p2d" },
  { Name = "sizzle", Type = "edge_part", File = "effects/em_dense.p2d", Duration = 100 },
}
)";

// A long-lived steady emitter, and one whose particles live half a second.
const std::string kSteady = part2d_test::OneGroup("MaxC = 200, GenRate = 0.05, Lifespan = { 10, 10 }");
const std::string kShort = part2d_test::OneGroup("MaxC = 40, GenRate = 0.05, Lifespan = { 0.5, 0.5 }");
// A generation interval far below a frame's step.
const std::string kDense = part2d_test::OneGroup("MaxC = 50, GenRate = 1e-10, Lifespan = { 10, 10 }");

const math::Vec2 kAt{0.2f, 0.3f};
const math::Vec2 kSize{0.1f, 0.1f};

class EffectManagerTest : public part2d_test::Part2DTest {
protected:
    EffectManagerTest()
    {
        files.Put("effects/em_steady.p2d", kSteady);
        files.Put("effects/em_short.p2d", kShort);
        files.Put("effects/em_dense.p2d", kDense);
        homkit::ReadRows<hom::EffectData>(kRows);
    }
    ~EffectManagerTest() override { manager.Clear(); }

    HOMEffect* Make(const std::string& spec, int32_t layer = -1)
    {
        return manager.CreateByName(spec, kAt, kSize, true, layer, nullptr, nullptr);
    }
    // Ticks of dt until the effect has gone from the list; the seconds it
    // took, or -1 when it is still there after the limit.
    float SecondsUntilGone(const HOMEffect* effect, float dt = 0.05f, float limit = 30.0f)
    {
        for (float t = dt; t <= limit; t += dt) {
            manager.Tick(dt, dt);
            if (!manager.IsListed(effect))
                return t;
        }
        return -1.0f;
    }
    static int32_t Live(part2d::Part2DSystem* system) { return system ? system->GetGroup(0)->LiveCount() : 0; }

    HOMEffectManager& manager = HOMEffectManager::Get();
};

TEST_F(EffectManagerTest, EffectsEndByTheirKindsRules)
{
    struct Case {
        const char* name;
        float lower; // seconds, inclusive
        float upper;
    };
    const Case cases[] = {
        {"endless", -1.0f, -1.0f},   // Duration -1: only Remove ends it
        {"burst", 0.45f, 0.6f},      // one burst, gone with its last particle whatever its Duration
        {"timed", 1.95f, 2.06f},     // its own life
        {"fade", 1.95f, 2.06f},      // the row's duration
        {"fade_floor", 0.0f, 0.06f}, // a duration of 0.001 raised to 0.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOMEffect* effect = Make(c.name);
        ASSERT_NE(effect, nullptr);
        const float seconds = SecondsUntilGone(effect, 0.05f, 10.0f);
        if (c.lower < 0.0f) {
            EXPECT_EQ(seconds, -1.0f);
            manager.Remove(effect, true);
        } else {
            EXPECT_GE(seconds, c.lower);
            EXPECT_LE(seconds, c.upper);
        }
    }
    EXPECT_TRUE(manager.Effects().empty());
}

TEST_F(EffectManagerTest, CreationPicksTheRecordAndPlacesTheEffect)
{
    EXPECT_EQ(Make("no_such_effect"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "an unknown name is no error";

    HOMEffect* unstarted = manager.CreateByName("endless", kAt, kSize, false, 0, nullptr, nullptr);
    ASSERT_NE(unstarted, nullptr);
    EXPECT_FALSE(manager.IsListed(unstarted)) << "the caller owns an unstarted effect";
    delete unstarted;

    HOMEffect* shifted = Make("shifted[speed[2]]");
    ASSERT_NE(shifted, nullptr);
    EXPECT_FLOAT_EQ(shifted->offset.x, 0.5f);
    EXPECT_FLOAT_EQ(shifted->offset.y, 0.5f);
    EXPECT_EQ(shifted->params, "speed[2]");
    EXPECT_EQ(Make("fade_floor")->params, "duration[0.001]") << "the row's default parameters";

    EXPECT_EQ(manager.Add(shifted, true), manager.Add(shifted, true)) << "listed once";
    EXPECT_EQ(std::count(manager.Effects().begin(), manager.Effects().end(), shifted), 1);

    HOMEffect* missing = Make("missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.Contains("Unable to load part2d effect effects/em_none.p2d !!!", util::MSG_WARNING));
    manager.Tick(0.01f, 0.01f);
    EXPECT_FALSE(manager.IsListed(missing)) << "a kind that fails to start is removed in the next tick";
}

TEST_F(EffectManagerTest, LayersSplitThePassesAndTheirSteps)
{
    HOMEffect* below = Make("endless", -1);
    HOMEffect* above = Make("endless", 0);
    ASSERT_EQ(manager.SplitIndex(), 1);
    EXPECT_EQ(manager.Effects()[0], below);

    auto* lower = static_cast<hom::HOMEffectPart2D*>(below);
    auto* upper = static_cast<hom::HOMEffectPart2D*>(above);
    // A modal popup: only the upper layers move.
    manager.Tick(0.0f, 0.5f);
    EXPECT_EQ(Live(lower->system), 0);
    EXPECT_GT(Live(upper->system), 0);
    // A blocking registered popup: only the lower ones.
    const int32_t upperBefore = Live(upper->system);
    manager.Tick(0.5f, 0.0f);
    EXPECT_GT(Live(lower->system), 0);
    EXPECT_EQ(Live(upper->system), upperBefore);
}

// An effect that, in its tick, lists another and takes a third out.
class MeddlingEffect : public HOMEffect {
public:
    MeddlingEffect() : HOMEffect(nullptr) {}
    void Tick(float) override
    {
        ++ticks;
        if (adds) {
            HOMEffectManager::Get().Add(std::exchange(adds, nullptr), true);
        }
        if (removes)
            HOMEffectManager::Get().Remove(std::exchange(removes, nullptr), true);
        if (HOMEffect* again = std::exchange(readds, nullptr)) {
            HOMEffectManager::Get().Remove(again, false);
            HOMEffectManager::Get().Add(again, false);
        }
    }
    void Render(const math::Vec2&, float) override {}
    HOMEffect* adds = nullptr;
    HOMEffect* removes = nullptr;
    // Taken out without deleting it, and listed again at once.
    HOMEffect* readds = nullptr;
    int ticks = 0;
};

TEST_F(EffectManagerTest, EffectsAddedOrRemovedInATickChangeTheListAfterThePass)
{
    // Ticked last to first: the meddler at the end runs first.
    auto* victim = new MeddlingEffect();
    auto* meddler = new MeddlingEffect();
    auto* newcomer = new MeddlingEffect();
    victim->layer = meddler->layer = newcomer->layer = 0;
    manager.Add(victim, false);
    manager.Add(meddler, false);
    meddler->adds = newcomer;
    meddler->removes = victim;

    manager.Tick(0.1f, 0.1f);
    EXPECT_EQ(meddler->ticks, 1);
    EXPECT_EQ(newcomer->ticks, 0) << "a newcomer waits for the next pass";
    ASSERT_EQ(manager.Effects().size(), 2u);
    EXPECT_TRUE(manager.IsListed(newcomer));
    EXPECT_FALSE(manager.IsListed(victim) );

    manager.Tick(0.1f, 0.1f);
    EXPECT_EQ(meddler->ticks, 2);
    EXPECT_EQ(newcomer->ticks, 1);
}

TEST_F(EffectManagerTest, AnEffectTakenOutAndListedAgainInOnePassStaysListed)
{
    // The listing was a no-op while the effect was still in the list: the
    // pass then dropped it, and nobody deleted it.
    auto* mover = new MeddlingEffect();
    auto* meddler = new MeddlingEffect();
    mover->layer = meddler->layer = 0;
    manager.Add(mover, false);
    manager.Add(meddler, false);
    meddler->readds = mover;
    manager.Tick(0.1f, 0.1f);
    EXPECT_EQ(mover->ticks, 0) << "out for the rest of the pass";
    EXPECT_TRUE(manager.IsListed(mover));
    EXPECT_EQ(manager.Effects().size(), 2u);
    manager.Tick(0.1f, 0.1f);
    EXPECT_EQ(mover->ticks, 1);
}

TEST_F(EffectManagerTest, AnEmitterAlongPointsEmitsAtMostItsCapacityInATick)
{
    // Asked one particle at a time, a system due billions of them in a step
    // kept answering that one more was due: the tick never ended.
    HOMEffect* sizzle = Make("sizzle", 0);
    ASSERT_NE(sizzle, nullptr);
    auto* part = dynamic_cast<hom::HOMEffectPart2D*>(sizzle);
    ASSERT_NE(part, nullptr);
    for (int frame = 0; frame < 3; ++frame)
        manager.Tick(0.05f, 0.05f);
    EXPECT_TRUE(manager.IsListed(sizzle));
    EXPECT_EQ(Live(part->system), 50) << "full, and no more";
}

TEST_F(EffectManagerTest, ParticleEffectsStopEmittingOneLifeBeforeTheirEnd)
{
    auto* timed = static_cast<hom::HOMEffectPart2D*>(Make("timed"));
    ASSERT_NE(timed, nullptr);
    EXPECT_FLOAT_EQ(timed->maxLife, 0.5f);
    int32_t emittedLate = 0;
    float t = 0.0f;
    while (manager.IsListed(timed) && t < 3.0f) {
        const int32_t before = Live(timed->system);
        manager.Tick(0.05f, 0.05f);
        t += 0.05f;
        if (t > 1.56f && manager.IsListed(timed) && Live(timed->system) > before)
            ++emittedLate;
    }
    EXPECT_EQ(emittedLate, 0) << "nothing is born in the last half second";
    EXPECT_NEAR(t, 2.0f, 0.06f);
    EXPECT_TRUE(manager.Orphans().empty()) << "the last particles die with the effect";
}

TEST_F(EffectManagerTest, RemovedParticleEffectsLeaveTheirParticlesToTheManager)
{
    auto* effect = static_cast<hom::HOMEffectPart2D*>(Make("endless", 0));
    manager.Tick(0.5f, 0.5f);
    part2d::Part2DSystem* system = effect->system;
    const int32_t live = Live(system);
    ASSERT_GT(live, 0);

    manager.Remove(effect, true);
    ASSERT_EQ(manager.Orphans().size(), 1u);
    EXPECT_EQ(manager.Orphans()[0].system, system);
    EXPECT_EQ(manager.Orphans()[0].kind, 2) << "a listed effect's particles finish over the overlays";
    manager.Tick(1.0f, 1.0f);
    EXPECT_EQ(Live(system), live) << "still alive, nothing new born";
    manager.Tick(10.0f, 10.0f);
    EXPECT_TRUE(manager.Orphans().empty()) << "given back once they have died";
}

TEST_F(EffectManagerTest, LinePathsTakeTheirLengthOverTheirSpeed)
{
    auto* looping = static_cast<hom::HOMEffectPart2DLine*>(Make("path[x0[0.1]:y0[0.1]:x1[0.9]:y1[0.1]:speed[0.4]]"));
    auto* once = static_cast<hom::HOMEffectPart2DLine*>(Make("path_once[x0[0.1]:y0[0.1]:x1[0.9]:y1[0.1]:speed[0.4]]"));
    ASSERT_NE(looping, nullptr);
    ASSERT_NE(once, nullptr);
    EXPECT_NEAR(looping->life.duration, 2.0f, 1e-4f);
    EXPECT_NEAR(SecondsUntilGone(once), 2.0f, 0.06f);
    EXPECT_TRUE(manager.IsListed(looping)) << "a looping line restarts its life";
    EXPECT_EQ(SecondsUntilGone(Make("path[speed[0.4]]")), 0.05f) << "no point: finished at once";
}

TEST_F(EffectManagerTest, AFadingImageGrowsAboutItsCentreAndFades)
{
    HOMEffect* fade = Make("fade");
    manager.Tick(1.0f, 1.0f); // half its life
    graphics.ClearRecords();
    manager.RenderBelow({0.0f, 0.0f}, 1.0f);
    ASSERT_FALSE(graphics.draws.empty());
    const testkit::RecordingGraphics::Draw& draw = graphics.draws.back();
    // 1.25 times the rectangle, about its centre, at half alpha.
    float left = 1e9f, right = -1e9f;
    for (const ScreenVertex& v : draw.vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
    }
    const float width = kSize.x * 1.25f * 1366.0f;
    EXPECT_NEAR(right - left, width, 1.5f);
    EXPECT_NEAR(left, (kAt.x + kSize.x * 0.5f) * 1366.0f - width * 0.5f, 1.5f);
    EXPECT_NEAR(static_cast<int>(draw.vertices[0].colour >> 24), 127, 2);
    manager.Remove(fade, true);
}

TEST_F(EffectManagerTest, ShatterCutsAtLeastTwoColumnsAndKeepsItsSpeedRange)
{
    struct Case {
        const char* params;
        size_t pieces;
        float minSpeed, maxSpeed;
    };
    const Case cases[] = {
        {"type['rect']:width[1]:height[3]", 2 * 3, 0.25f, 0.5f},
        {"type['rect']:minspeed[0.9]:maxspeed[0.1]", 4 * 4, 0.1f, 0.1f},
        {"width[3]:height[2]", 3 * 2 * 2, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        auto* effect = static_cast<hom::HOMEffectShatter*>(Make(std::string("pieces[") + c.params + "]"));
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->shatter, nullptr);
        const auto& pieces = effect->shatter->Pieces();
        EXPECT_EQ(pieces.size(), c.pieces);
        for (const auto& piece : pieces) {
            const float speed = std::hypot(piece.velocity.x, piece.velocity.y);
            EXPECT_GE(speed, c.minSpeed - 1e-4f);
            EXPECT_LE(speed, c.maxSpeed + 1e-4f);
        }
        manager.Remove(effect, true);
    }
}

} // namespace
