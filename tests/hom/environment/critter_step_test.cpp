// One critter's physics step and its pictures: friction, speed limits,
// mass, the heading set on the first step and then kept without forces,
// a propelled thrust whose ".5" attack reads as none, and the head and
// tail of a "sprite_tail" picture.
#include <cmath>

#include "hom/environment/hom_env_movers.h"
#include "tests/hom/environment/env_kit.h"

namespace {

// Steps a single critter by hand and compares its velocity, position and heading with numbers
// worked out beforehand. The fixture adds one item whose environment has no gravity. Make builds a
// sprite critter on that environment from a row filled by Row, and the test owns it, so wind,
// gravity and friction come straight from the arguments of Tick. The tail test goes through
// SpawnCritter instead, because there the Type of the table row has to choose the class, and it
// draws through the item.
class CritterStepTest : public envkit::EnvTest {
protected:
    CritterStepTest()
    {
        ReadEnvironments("Environment = { { Name = 'still', Gravity = 0 } }");
        item = AddItem(room, "still");
    }

    // A critter of the kind with its fields as a row would give them.
    std::unique_ptr<hom::HOMEnvCritterSprite> Make(const hom::EnvCritterInfo& kind)
    {
        // Built directly and not through SpawnCritter, so the class does not depend on the Type in
        // the row. Spawn gets the row's address, so callers keep the row in a variable that
        // outlives the critter.
        auto critter = std::make_unique<hom::HOMEnvCritterSprite>(item->GetEnvironment(), item);
        critter->Spawn(&kind, {0.5f, 0.5f});
        return critter;
    }
    static hom::EnvCritterInfo Row(float mass, float speed, float maxSpeed, const char* movement = "")
    {
        hom::EnvCritterInfo row;
        row.Name = row.Type = "test";
        row.Image = "leaf.png";
        row.Mass = mass;
        row.Speed = speed;
        row.MaxSpeed = maxSpeed;
        row.Movement = movement;
        return row;
    }

    hom::HOMEnvCritterItem* item = nullptr;
};

TEST_F(CritterStepTest, FrictionSpeedLimitsAndMassShapeTheStep)
{
    const float dt = 1.0f / 60.0f;
    // With dt = 1/60 a pull of 6 adds 6/60 = 0.1 to the velocity. In the limit case 30 times Speed
    // 2 is 60, cut to 10: the critter moves 10 * dt and keeps 10 / 2 = 5 as its velocity. At mass
    // 4 gravity adds 4 * 0.1 = 0.4 and the wind 0.1 / 2 = 0.05.
    const struct {
        const char* what;
        float mass, speed, maxSpeed, gravity, friction;
        math::Vec2 wind, startVelocity;
        math::Vec2 velocity, moved; // after one step
    } cases[] = {
        {"friction 1 stops it after it moved", 1, 1, -1, 6, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0.1f * dt}},
        {"no limit at MaxSpeed 0", 1, 1, 0, 0, 0, {0, 0}, {30, 0}, {30, 0}, {30 * dt, 0}},
        {"a limit on velocity times Speed", 1, 2, 10, 0, 0, {0, 0}, {30, 0}, {5, 0}, {10 * dt, 0}},
        {"mass 0: no gravity, the full wind", 0, 1, -1, 6, 0, {6, 0}, {0, 0}, {0.1f, 0}, {0.1f * dt, 0}},
        {"mass 4: four times the gravity, half the wind", 4, 1, -1, 6, 0, {6, 0}, {0, 0}, {0.05f, 0.4f},
         {0.05f * dt, 0.4f * dt}},
    };
    for (const auto& c : cases) {
        const hom::EnvCritterInfo row = Row(c.mass, c.speed, c.maxSpeed);
        auto critter = Make(row);
        critter->velocity = c.startVelocity;
        critter->Tick(dt, c.wind, c.gravity, c.friction);
        EXPECT_NEAR(critter->velocity.x, c.velocity.x, 1e-4f) << c.what;
        EXPECT_NEAR(critter->velocity.y, c.velocity.y, 1e-4f) << c.what;
        EXPECT_NEAR(critter->position.x - 0.5f, c.moved.x, 1e-5f) << c.what;
        EXPECT_NEAR(critter->position.y - 0.5f, c.moved.y, 1e-5f) << c.what;
    }
}

TEST_F(CritterStepTest, TheHeadingIsSetOnTheFirstStepAndKeptWithoutForces)
{
    // RotateSpeed 90 would allow 9 degrees in a step of 0.1 s, so reaching 270 in one step shows
    // that the first heading is set and not turned to. The sustain of 0.05 s is over within that
    // step, and the five steps after it, 0.5 s, fall inside the delay of 1 s.
    hom::EnvCritterInfo row = Row(1, 1, -1, "propel[force[(1;0)],attack[.5],sustain[0.05],delay[1]]");
    row.RotateSpeed = 90.0f;
    auto critter = Make(row);
    critter->Tick(0.1f, {0, 0}, 0, 0);
    EXPECT_NEAR(critter->heading.current, 270.0f, 0.01f) << "toward the force at once";
    EXPECT_NEAR(critter->velocity.x, 0.1f, 1e-6f) << "\".5\" reads as 0: full thrust from the first step";
    for (int step = 0; step < 5; ++step)
        critter->Tick(0.1f, {0, 0}, 0, 0); // coasting: the thrust pauses
    EXPECT_NEAR(critter->heading.current, 270.0f, 0.01f);

    hom::EnvCritterInfo ramp = Row(1, 1, -1, "propel[force[(1;0)],attack[0.5]]");
    auto ramped = Make(ramp);
    ramped->Tick(0.1f, {0, 0}, 0, 0);
    // After 0.1 s of a ramp of 0.5 s the thrust stands at 0.2 of its force, which over 0.1 s gives
    // a velocity of 0.02.
    EXPECT_NEAR(ramped->velocity.x, 0.1f * 0.2f, 1e-6f) << "\"0.5\" ramps the thrust over half a second";

    hom::EnvCritterInfo spinning = Row(1, 1, -1, "freefall[speed[30],nonrandom]");
    auto spinner = Make(spinning);
    spinner->Tick(0.5f, {0, 0}, 0, 0);
    // 30 degrees a second for 0.5 s.
    EXPECT_FLOAT_EQ(spinner->heading.target, 15.0f);
    hom::EnvCritterInfo unknown = Row(1, 1, -1, "hover[speed[1]]");
    EXPECT_EQ(Make(unknown)->mover, nullptr);
}

TEST_F(CritterStepTest, ATailPictureCollidesWithItsHeadAndIsOnScreenByItsLength)
{
    const hom::EnvCritterInfo* feather = Kind("feather");
    hom::HOMEnvCritter* critter = item->GetEnvironment()->SpawnCritter(feather, {0.5f, 0.5f}, item);
    auto* tail = dynamic_cast<hom::HOMEnvCritterSpriteTail*>(critter);
    ASSERT_NE(tail, nullptr);
    // The head is a square of w by w at the top of the picture, so its radius is half of that
    // square's diagonal. The picture's centre lies 4w / 2 - w / 2 = 1.5w below the head's centre.
    // The full radius is half the diagonal of w by 4w, hence the root of 1 + 16.
    const float w = 0.01f; // 10 of 1000 pixels wide, 20 of 500 tall: 4w
    EXPECT_NEAR(tail->radius, std::sqrt(2.0f) * w / 2.0f, 1e-6f);
    EXPECT_NEAR(tail->drawOffset.y, 1.5f * w, 1e-6f);
    const float full = std::sqrt(17.0f) * w / 2.0f;
    EXPECT_NEAR(tail->fullRadius, full, 1e-6f);
    // The margin is twice the full radius, about 0.041, and the two positions lie 0.0005 on either
    // side of it.
    tail->position = {1.0f + 2.0f * full - 0.0005f, 0.5f};
    EXPECT_TRUE(tail->IsOnScreen());
    tail->position.x = 1.0f + 2.0f * full + 0.0005f;
    EXPECT_FALSE(tail->IsOnScreen());

    gfx.draws.clear();
    tail->position = {0.5f, 0.5f};
    item->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx.draws.size(), 1u);
    // The vertices are in pixels, so y is divided by the screen height of 500. The expected edges
    // are 0.495 and 0.535, and the tolerance of 0.003 is one and a half pixels.
    float top = 1.0f, bottom = 0.0f;
    for (const auto& v : gfx.draws[0].vertices) {
        top = std::fmin(top, v.y / 500.0f);
        bottom = std::fmax(bottom, v.y / 500.0f);
    }
    EXPECT_NEAR(top, 0.5f + 1.5f * w - 2.0f * w, 0.003f) << "drawn hanging below its head";
    EXPECT_NEAR(bottom, 0.5f + 1.5f * w + 2.0f * w, 0.003f);
}

} // namespace
