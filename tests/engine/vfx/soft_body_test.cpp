// The soft body's simulation on a recording renderer of 1000 x 500 pixels:
// its fixed steps, the floor and the neighbour spacing over a long seeded
// run, springs shaped by their stretch limits, pins, tilts, the click
// forces' second, Relax, the mesh and the ribbon it draws, and its hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics_types.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_wind.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr float kPixel = 1.0f / 1000.0f; // one pixel across, in screen fractions
constexpr int32_t kAllSprings = 15;

// Counts what the body asks of it.
class CountingForce : public vfx::SFXSoftbodyForce {
public:
    CountingForce() : SFXSoftbodyForce(nullptr) {}
    void Start() override { ++starts; }
    void Tick(float) override { ++ticks; }
    void Apply(float, std::vector<vfx::SoftbodyPoint>&) override { ++applies; }
    void Read(const luaplus::Value&) override {}
    void Write(script::WriteLua&) const override {}

    int starts = 0;
    int ticks = 0;
    int applies = 0;
};

class SoftBodyTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        // 0.1 x 0.1 of the screen.
        graphics.pictures["cloth.png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
    }

    std::unique_ptr<vfx::SFXSoftbody> Made(int32_t columns, int32_t rows, int32_t kinds = kAllSprings,
                                           bool local = true)
    {
        auto body = std::make_unique<vfx::SFXSoftbody>(local);
        body->Build("cloth.png", columns, rows, kinds, 1.0f, 3.0f);
        return body;
    }

    static CountingForce* AddCounter(std::vector<std::unique_ptr<vfx::SFXSoftbodyForce>>& list)
    {
        auto* force = new CountingForce;
        list.emplace_back(force);
        return force;
    }

    static std::unique_ptr<vfx::SFXSoftbodyForceWind> Gusts(vfx::SFXSoftbody& body, float acceleration)
    {
        auto wind = std::make_unique<vfx::SFXSoftbodyForceWind>(&body);
        wind->Duration = math::Vec2(0.2f, 1.0f);
        wind->Delay = math::Vec2(0.1f, 0.5f);
        wind->Acceleration = math::Vec2(-acceleration, acceleration);
        wind->Start();
        return wind;
    }

    testkit::RecordingGraphics graphics{1000, 500};
};

TEST_F(SoftBodyTest, UpdatesRunWholeFixedStepsAndKeepTheRest)
{
    const struct {
        float dt;
        int steps;
        float kept;
    } cases[] = {{0.01f, 2, 0.002f}, {0.003f, 0, 0.003f}, {0.004f, 1, 0.0f}, {0.2f, 50, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        const auto body = Made(2, 2);
        CountingForce* force = AddCounter(body->forces);
        body->Update(c.dt);
        EXPECT_EQ(force->ticks, c.steps);
        EXPECT_EQ(force->applies, c.steps);
        EXPECT_NEAR(body->accumulator, c.kept, 1e-6f);
    }
    // The remainder counts toward the next update.
    const auto body = Made(2, 2);
    CountingForce* force = AddCounter(body->forces);
    body->Update(0.01f);
    body->Update(0.003f);
    EXPECT_EQ(force->ticks, 3);

    // Nothing moves before a build.
    vfx::SFXSoftbody empty(true);
    CountingForce* idle = AddCounter(empty.forces);
    empty.Update(1.0f);
    EXPECT_EQ(idle->ticks, 0);
    EXPECT_FALSE(empty.IsBuilt());
}

TEST_F(SoftBodyTest, AGridBuildsItsPointsAndTheSpringsOfItsKinds)
{
    const struct {
        int32_t columns, rows, kinds;
        size_t springs;
    } cases[] = {
        // Structural: 2 x 3 across plus 3 x 2 down; shear: 2 x 2 cells x 2.
        {3, 3, 1, 12},
        {3, 3, 3, 20},
        // Bend: 1 across in each of 3 rows, 1 down in each of 3 columns, 1 diagonal.
        {3, 3, 7, 27},
        // Frame: six between the corners.
        {3, 3, 15, 33},
        // One point: no springs at all, not even the frame's.
        {1, 1, 15, 0},
        // A ribbon: 4 structural, 3 bend, and the four frame springs whose
        // corners differ.
        {5, 1, 15, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " kinds " << c.kinds);
        const auto body = Made(c.columns, c.rows, c.kinds);
        ASSERT_TRUE(body->IsBuilt());
        EXPECT_EQ(body->points.size(), static_cast<size_t>(c.columns * c.rows));
        EXPECT_EQ(body->springs.size(), c.springs);
        for (const vfx::SoftbodySpring& spring : body->springs)
            EXPECT_NE(spring.a, spring.b);
    }
    // Rows of points, the last at the picture's far corner.
    const auto body = Made(3, 2);
    EXPECT_FLOAT_EQ(body->size.x, 0.1f);
    EXPECT_FLOAT_EQ(body->size.y, 0.1f);
    EXPECT_FLOAT_EQ(body->points[1].x, 0.05f);
    EXPECT_EQ(body->points[3].row, 1);
    EXPECT_FLOAT_EQ(body->points[5].x, 0.1f);
    EXPECT_FLOAT_EQ(body->points[5].y, 0.1f);
    EXPECT_FLOAT_EQ(body->GetExtent().x, 0.1f);

    // Without local coordinates the grid lies around the position, its last
    // column and row a cell short of the picture's size.
    vfx::SFXSoftbody absolute(false);
    absolute.position = math::Vec2(0.5f, 0.5f);
    absolute.Build("cloth.png", 2, 2, kAllSprings, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(absolute.points[0].x, 0.45f);
    EXPECT_FLOAT_EQ(absolute.points[0].y, 0.43f);
    EXPECT_FLOAT_EQ(absolute.points[3].x, 0.5f);
    EXPECT_FLOAT_EQ(absolute.points[3].y, 0.48f);

    // A picture that does not load leaves the body unbuilt.
    vfx::SFXSoftbody blind(true);
    blind.Build("missing.png", 3, 3, kAllSprings, 1.0f, 3.0f);
    EXPECT_FALSE(blind.IsBuilt());
    EXPECT_TRUE(blind.points.empty());
    EXPECT_FALSE(blind.HitTest(math::Vec2(0.0f, 0.0f)));
}

TEST_F(SoftBodyTest, GridsAreKeptWithinTheRenderersSharedBuffers)
{
    const struct {
        int32_t columns, rows;
        bool fits;
    } cases[] = {
        {1, 1, true},       {141, 141, true},   {142, 142, false}, {4992, 1, true}, {9984, 1, true},
        {9985, 1, false},   {1, 9985, false},   {20000, 1, false}, {0, 5, false},   {5, -1, false},
        {2, 19968, false},  {100000, 100000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vfx::SFXSoftbody::FitsDrawBuffers(c.columns, c.rows), c.fits) << c.columns << " x " << c.rows;
    const auto body = Made(142, 142, 1);
    EXPECT_FALSE(body->IsBuilt()) << "a grid beyond the buffers is refused";
}

TEST_F(SoftBodyTest, OverALongSeededRunNoPointPassesTheFloorAndNeighboursKeepApart)
{
    // A cloth thrown by gusts, falling free onto its floor.
    const auto falling = Made(6, 4, 3);
    falling->gravity = 5.0f;
    falling->hasFloor = true;
    falling->forces.push_back(Gusts(*falling, 3.0f));
    const float floor = falling->restLayout[3 * 6].y;
    bool landed = false;
    for (int frame = 0; frame < 1200; ++frame) {
        falling->Update(1.0f / 60.0f);
        for (const vfx::SoftbodyPoint& p : falling->points) {
            ASSERT_LE(p.y, floor) << "frame " << frame;
            landed = landed || p.y > floor - kPixel;
        }
    }
    EXPECT_TRUE(landed) << "the cloth came down onto its floor";

    // A cloth hanging from its top edge, blown about, that may not fold.
    const auto hanging = Made(6, 4, 3);
    hanging->noOverlap = true;
    hanging->hasFloor = false;
    hanging->gravity = 3.0f;
    hanging->SetPins(vfx::SFXSoftbody::kPinTopLeft | vfx::SFXSoftbody::kPinTopRight | vfx::SFXSoftbody::kPinTopEdge,
                     false);
    hanging->forces.push_back(Gusts(*hanging, 6.0f));
    const float apart = 2.0f * kPixel - 1e-6f;
    for (int frame = 0; frame < 1200; ++frame) {
        hanging->Update(1.0f / 60.0f);
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t c = 0; c < 6; ++c) {
                const vfx::SoftbodyPoint* p = hanging->GetPoint(c, r);
                if (const vfx::SoftbodyPoint* right = hanging->GetPoint(c + 1, r)) {
                    ASSERT_GE(right->x - p->x, apart) << "frame " << frame << " at " << c << ", " << r;
                }
                if (const vfx::SoftbodyPoint* below = hanging->GetPoint(c, r + 1)) {
                    ASSERT_GE(below->y - p->y, apart) << "frame " << frame << " at " << c << ", " << r;
                }
            }
    }
}

TEST_F(SoftBodyTest, SpringsPullByTheirStretchShapedByTheTensionLimits)
{
    // Two points one structural spring apart (0.1); the first pinned, the
    // second pulled out to q times the rest length. One step, no gravity and
    // no damping to speak of: the free point's velocity is the impulse.
    const struct {
        float q;
        math::Vec2 tension;
        float factor; // on the plain impulse
    } cases[] = {
        {1.5f, {0.0f, 0.0f}, 1.0f},
        {1.5f, {0.9f, 1.1f}, 1.5f / 1.1f * 3.0f},
        {0.5f, {0.9f, 1.1f}, 0.5f / 0.9f * 0.33f},
        {1.05f, {0.9f, 1.1f}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " tension " << c.tension.x << ", " << c.tension.y);
        const auto body = Made(2, 1, 1);
        ASSERT_EQ(body->springs.size(), 1u);
        body->gravity = 0.0f;
        body->friction = 1e9f;
        body->springTension = c.tension;
        body->SetPins(vfx::SFXSoftbody::kPinTopLeft, false);
        body->points[1].x = 0.1f * c.q;
        body->Update(vfx::SFXSoftbody::kStep);
        // f = (L - rest) * strength / 2, times the factor, over L, along d.
        const float length = 0.1f * c.q;
        const float expected = -(length - 0.1f) * 3.0f * 0.5f * c.factor / length * length;
        EXPECT_NEAR(body->points[1].vx, expected, 1e-5f);
        EXPECT_FLOAT_EQ(body->points[0].vx, 0.0f) << "the pinned end does not move";
        EXPECT_FLOAT_EQ(body->points[0].x, 0.0f);
    }
}

TEST_F(SoftBodyTest, PinSetsNameCornersAndEdges)
{
    const struct {
        int32_t pins;
        std::vector<std::pair<int32_t, int32_t>> pinned;
    } cases[] = {
        {1, {{0, 0}}},
        {2, {{3, 0}}},
        {12, {{0, 3}, {3, 3}}},
        {16, {{0, 1}, {0, 2}}},
        {32, {{3, 1}, {3, 2}}},
        {67, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {140, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pins);
        const auto body = Made(4, 4);
        body->SetPins(c.pins, false);
        std::vector<std::pair<int32_t, int32_t>> pinned;
        for (const vfx::SoftbodyPoint& p : body->points)
            if (p.fixed)
                pinned.emplace_back(p.column, p.row);
        std::sort(pinned.begin(), pinned.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        EXPECT_EQ(pinned, c.pinned);
    }
    // The same set again changes nothing unless forced.
    const auto body = Made(4, 4);
    body->SetPins(1, false);
    body->points[0].fixed = false;
    body->SetPins(1, false);
    EXPECT_FALSE(body->points[0].fixed);
    body->SetPins(1, true);
    EXPECT_TRUE(body->points[0].fixed);
    // Pins apply only to a built body.
    vfx::SFXSoftbody empty(true);
    empty.SetPins(15, true);
    EXPECT_EQ(empty.pins, 0);
}

TEST_F(SoftBodyTest, TiltsTurnTheLayoutAboutItsMiddle)
{
    const struct {
        float degrees;
        int32_t columns, rows;
        // Where point i of n lies, from t = i / (n - 1) in 0..1.
        math::Vec2 (*expected)(float t);
    } cases[] = {
        // Too small to count: as laid out.
        {0.004f, 5, 1, [](float t) { return math::Vec2(0.1f * t, 0.0f); }},
        // A row turned about the picture's middle: a column as long as the
        // row, a quarter of the height (in widths) right of the middle.
        {90.0f, 5, 1, [](float t) { return math::Vec2(0.075f, 0.1f * t); }},
        // A column laid down: a row half as long, in screen widths (H / W).
        {90.0f, 1, 5, [](float t) { return math::Vec2(0.075f - 0.05f * t, 0.0f); }},
        // The other way round: the row stands up from its far end.
        {-90.0f, 5, 1, [](float t) { return math::Vec2(0.025f, 0.1f - 0.1f * t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, " << c.columns << " x " << c.rows);
        vfx::SFXSoftbody body(true);
        body.SetTilt(c.degrees, false);
        body.Build("cloth.png", c.columns, c.rows, kAllSprings, 1.0f, 3.0f);
        ASSERT_EQ(body.points.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const math::Vec2 want = c.expected(static_cast<float>(i) / 4.0f);
            EXPECT_NEAR(body.points[i].x, want.x, 1e-4f) << i;
            EXPECT_NEAR(body.points[i].y, want.y, 1e-4f) << i;
        }
    }
    // Absolute layouts are never turned.
    vfx::SFXSoftbody absolute(false);
    absolute.SetTilt(90.0f, false);
    absolute.Build("cloth.png", 5, 1, kAllSprings, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(absolute.points[4].y, absolute.points[0].y);
}

TEST_F(SoftBodyTest, ARebuildingTiltKeepsThePinsAndTheForces)
{
    const auto body = Made(5, 1);
    body->SetPins(vfx::SFXSoftbody::kPinTopLeft | vfx::SFXSoftbody::kPinTopRight, false);
    CountingForce* always = AddCounter(body->forces);
    CountingForce* onClick = AddCounter(body->clickForces);
    body->SetTilt(30.0f, true);
    ASSERT_TRUE(body->IsBuilt());
    EXPECT_GT(body->points[4].y, body->points[0].y + 0.01f) << "built again, turned";
    EXPECT_TRUE(body->points[0].fixed);
    EXPECT_TRUE(body->points[4].fixed);
    ASSERT_EQ(body->forces.size(), 1u);
    ASSERT_EQ(body->clickForces.size(), 1u);
    EXPECT_EQ(body->forces[0].get(), always);
    EXPECT_EQ(body->clickForces[0].get(), onClick);
    body->StartClickForces();
    body->Update(0.2f);
    EXPECT_EQ(always->ticks, 50);
    EXPECT_EQ(onClick->applies, 50);

    // With a start time the rebuilt body is warmed up, its forces acting.
    body->startTime = math::Vec2(0.4f, 0.4f);
    body->SetTilt(0.0f, true);
    EXPECT_NEAR(always->ticks, 150, 1);

    // Without rebuilding, only the rest layout turns.
    const float before = body->points[4].y;
    body->SetTilt(60.0f, false);
    EXPECT_FLOAT_EQ(body->points[4].y, before);
    math::Vec2 rest;
    ASSERT_TRUE(body->RestPosition(4, 0, rest));
    EXPECT_GT(rest.y, 0.05f);
}

TEST_F(SoftBodyTest, AClickRunsTheClickForcesForOneSecondThenResetsThem)
{
    vfx::SFXSoftbody empty(true);
    empty.StartClickForces();
    EXPECT_LT(empty.clickTimer.remaining, 0.0f) << "a body without points takes no clicks";

    const auto body = Made(3, 3);
    CountingForce* click = AddCounter(body->clickForces);
    body->Update(0.2f);
    EXPECT_EQ(click->applies, 0) << "idle until clicked";
    body->StartClickForces();
    body->Update(0.6f);
    EXPECT_EQ(click->ticks, click->applies);
    EXPECT_NEAR(click->applies, 150, 1);
    // A second click within the second starts it again: a whole second
    // (250 steps, or one more for the rounding of the timer) from there.
    body->StartClickForces();
    const int before = click->applies;
    body->Update(0.6f);
    EXPECT_EQ(click->starts, 0);
    body->Update(0.6f);
    EXPECT_EQ(click->starts, 1) << "reset once, when the second ran out";
    EXPECT_GE(click->applies - before, 250);
    EXPECT_LE(click->applies - before, 251);
    const int after = click->applies;
    body->Update(1.0f);
    EXPECT_EQ(click->applies, after) << "idle again";
}

TEST_F(SoftBodyTest, RelaxLaysTheFreePointsOutFromThePinsAndGrowsBackFromAHundredth)
{
    const auto body = Made(3, 3, 1);
    body->SetPins(vfx::SFXSoftbody::kPinTopLeft | vfx::SFXSoftbody::kPinTopRight | vfx::SFXSoftbody::kPinTopEdge,
                  false);
    CountingForce* force = AddCounter(body->forces);
    for (vfx::SoftbodyPoint& p : body->points) {
        if (!p.fixed) {
            p.x += 0.03f;
            p.y += 0.2f;
            p.vx = 1.0f;
        }
    }
    body->Relax();
    EXPECT_FLOAT_EQ(body->ramp, 0.01f);
    EXPECT_EQ(force->starts, 1);
    for (const vfx::SoftbodyPoint& p : body->points)
        EXPECT_FLOAT_EQ(p.vx, 0.0f);
    // Each free point hangs at a rest length from a neighbour placed
    // before it, the first row straight from the pins.
    for (const vfx::SoftbodyPoint& p : body->points) {
        if (p.fixed)
            continue;
        bool atRest = false;
        for (const vfx::SoftbodySpring& spring : body->springs) {
            const vfx::SoftbodyPoint& a = body->points[spring.a];
            const vfx::SoftbodyPoint& b = body->points[spring.b];
            if (&a == &p || &b == &p)
                atRest = atRest || std::fabs(std::hypot(a.x - b.x, a.y - b.y) - spring.rest) < 1e-5f;
        }
        EXPECT_TRUE(atRest) << p.column << ", " << p.row;
    }
    for (int32_t c = 0; c < 3; ++c) {
        const vfx::SoftbodyPoint& pin = *body->GetPoint(c, 0);
        const vfx::SoftbodyPoint& free = *body->GetPoint(c, 1);
        EXPECT_NEAR(std::hypot(free.x - pin.x, free.y - pin.y), 0.05f, 1e-5f) << c;
        EXPECT_GT(free.x, pin.x) << "along the way it was pulled";
    }
    // Springs, gravity and wind grow back by a thousandth a step.
    body->Update(4600 * vfx::SFXSoftbody::kStep);
    EXPECT_LT(body->ramp, 1.0f);
    body->Update(10 * vfx::SFXSoftbody::kStep);
    EXPECT_FLOAT_EQ(body->ramp, 1.0f);
}

TEST_F(SoftBodyTest, AGridDrawsAsAMeshFromTheBottomRowsUp)
{
    const auto body = Made(3, 3);
    body->position = math::Vec2(0.2f, 0.3f);
    body->colour = 0x80FF0000u;
    graphics.ClearRecords();
    body->Render(math::Vec2(0.1f, 0.05f), 2.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& draw = graphics.draws[0];
    EXPECT_EQ(draw.primitive, static_cast<uint32_t>(kPrimTriangleList));
    ASSERT_EQ(draw.vertices.size(), 9u);
    ASSERT_EQ(draw.indices.size(), 24u);
    const std::vector<uint16_t> firstCell = {3, 7, 6, 3, 4, 7};
    EXPECT_EQ(std::vector<uint16_t>(draw.indices.begin(), draw.indices.begin() + 6), firstCell)
        << "the bottom row pair first, from the left";
    // (p + position - view) * zoom, in pixels.
    EXPECT_FLOAT_EQ(draw.vertices[0].x, 200.0f);
    EXPECT_FLOAT_EQ(draw.vertices[0].y, 250.0f);
    EXPECT_FLOAT_EQ(draw.vertices[8].x, 400.0f);
    EXPECT_FLOAT_EQ(draw.vertices[8].y, 350.0f);
    EXPECT_FLOAT_EQ(draw.vertices[8].u, 1.0f);
    EXPECT_FLOAT_EQ(draw.vertices[8].v, 1.0f);
    EXPECT_FLOAT_EQ(draw.vertices[4].u, 0.5f);
    EXPECT_EQ(draw.vertices[4].colour, 0x80FF0000u);
    EXPECT_NE(draw.textures[0], nullptr);

    // Flipped, mirrored; scaled and zoomed by the body's own factors.
    body->flipped = true;
    body->scale = math::Vec2(2.0f, 1.0f);
    body->drawZoom = 0.5f;
    graphics.ClearRecords();
    body->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[0].u, 1.0f);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[2].x, 200.0f + 0.1f * 0.5f * 2.0f * 1000.0f);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[6].y, 150.0f + 0.1f * 0.5f * 500.0f);

    // Additive blending only for the draw.
    body->additive = true;
    graphics.ClearRecords();
    body->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    ASSERT_GE(graphics.renderStates.size(), 2u);
    EXPECT_EQ(graphics.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha));
    bool wasAdditive = false;
    for (const auto& change : graphics.renderStates)
        wasAdditive = wasAdditive || (change.kind == kRsDestBlend && change.value == kBlendOne);
    EXPECT_TRUE(wasAdditive);
}

TEST_F(SoftBodyTest, AFoldedCellStillFacesTheViewerUnlessOverlapIsBarred)
{
    for (const bool barred : {false, true}) {
        SCOPED_TRACE(barred);
        const auto body = Made(2, 2);
        body->noOverlap = barred;
        // The lower right corner folded over to the left.
        body->points[3].x = -0.05f;
        graphics.ClearRecords();
        body->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        ASSERT_EQ(graphics.draws.size(), 1u);
        const auto& draw = graphics.draws[0];
        ASSERT_EQ(draw.indices.size(), 6u);
        const std::vector<uint16_t> asBuilt = {0, 3, 2, 0, 1, 3};
        const std::vector<uint16_t> turned = {0, 2, 3, 0, 1, 3};
        EXPECT_EQ(draw.indices, barred ? asBuilt : turned);
    }
}

TEST_F(SoftBodyTest, ARibbonWidensEachPointTowardTheNextAndTheLastBackToTheFirst)
{
    const auto body = Made(5, 1);
    graphics.ClearRecords();
    body->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& draw = graphics.draws[0];
    ASSERT_EQ(draw.vertices.size(), 10u);
    EXPECT_EQ(draw.indices.size(), 24u) << "two triangles for each of four segments";
    // The picture is 50 pixels high: 25 each side of the row.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(draw.vertices[2 * i].y, -25.0f) << i;
        EXPECT_FLOAT_EQ(draw.vertices[2 * i + 1].y, 25.0f) << i;
        EXPECT_FLOAT_EQ(draw.vertices[2 * i].u, static_cast<float>(i) / 5.0f);
        EXPECT_FLOAT_EQ(draw.vertices[2 * i].v, 0.0f);
        EXPECT_FLOAT_EQ(draw.vertices[2 * i + 1].v, 1.0f);
    }
    // The last point looks back at the first, so its sides swap.
    EXPECT_FLOAT_EQ(draw.vertices[8].y, 25.0f);
    EXPECT_FLOAT_EQ(draw.vertices[9].y, -25.0f);
    EXPECT_FLOAT_EQ(draw.vertices[8].x, 100.0f);

    // A single point draws nothing.
    const auto dot = Made(1, 1);
    graphics.ClearRecords();
    dot->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(SoftBodyTest, AHitTestTakesTheQuadrilateralOfTheCornersWithinTheBounds)
{
    const auto body = Made(3, 3);
    body->position = math::Vec2(0.2f, 0.3f);
    // The lower right corner pulled out: the quadrilateral widens there.
    body->points[8].x = 0.2f;
    body->Update(vfx::SFXSoftbody::kStep);
    const struct {
        math::Vec2 point;
        bool hit;
    } cases[] = {
        {{0.25f, 0.35f}, true},   {{0.21f, 0.31f}, true},  {{0.35f, 0.395f}, true},
        {{0.35f, 0.305f}, false}, {{0.19f, 0.35f}, false}, {{0.25f, 0.45f}, false},
    };
    body->points[8].vx = body->points[8].vy = 0.0f;
    for (const auto& c : cases)
        EXPECT_EQ(body->HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;

    // Scaled wider, it is hit further out.
    const auto wide = Made(2, 2);
    wide->scale = math::Vec2(2.0f, 1.0f);
    EXPECT_TRUE(wide->HitTest(math::Vec2(0.15f, 0.05f)));
    EXPECT_FALSE(wide->HitTest(math::Vec2(0.25f, 0.05f)));

    // A ribbon is never hit through its body.
    const auto ribbon = Made(5, 1);
    EXPECT_FALSE(ribbon->HitTest(math::Vec2(0.05f, 0.0f)));
}

} // namespace
