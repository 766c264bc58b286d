// The environment's step: when critters leave the screen, which critters
// meet, the mouse behaviours, and environments that override the room's
// weather.
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/environment/hom_env_fx_factory.h"
#include "tests/hom/environment/env_kit.h"

namespace {

// Ticks whole environments with critters at chosen places, and also asks critter behaviours for
// their forces directly. The fixture keeps one item and its environment without gravity, so a leaf
// from the Leaf helper drifts at the velocity it was given. The environment owns its critters and
// may delete them in a Tick, so the tests ask Alive before they read a critter again. The mouse
// and the weather are shared by the whole process; the tests that change them put the pointer back
// and take their weather out at the end.
class EnvStepTest : public envkit::EnvTest {
protected:
    EnvStepTest()
    {
        ReadEnvironments("Environment = { { Name = 'still', Gravity = 0 } }");
        item = AddItem(room, "still");
        environment = item->GetEnvironment();
    }

    // A leaf at the point moving at the velocity (screen fractions per second).
    hom::HOMEnvCritter* Leaf(const math::Vec2& at, const math::Vec2& velocity)
    {
        hom::HOMEnvCritter* critter = environment->SpawnCritter(Kind("leaf"), at, item);
        critter->velocity = velocity;
        return critter;
    }
    bool Alive(const hom::HOMEnvCritter* critter) const
    {
        // Compares addresses and never follows the pointer, so it may be given a critter that is
        // already deleted. Nothing should be spawned between the deletion and the question, as a
        // new critter could get the same address.
        for (const auto& record : environment->critters)
            if (record.critter.get() == critter)
                return true;
        return false;
    }

    hom::HOMEnvCritterItem* item = nullptr;
    hom::HOMEnvironment* environment = nullptr;
};

TEST_F(EnvStepTest, ACritterLivesWithinItsMarginAndOneNeverOnScreenGoesAtTheMiddle)
{
    // The leaf is 20 of 1000 by 10 of 500 pixels, 0.02 both ways, so half its diagonal is about
    // 0.0141.
    const float r = std::sqrt(0.02f * 0.02f * 2.0f) / 2.0f; // the leaf's radius
    // It sinks 0.001 a step from the bottom edge. The margin ends at 1 + 2r, about 1.0283, so it
    // is still there at 1.028 and goes in the step to 1.029.
    hom::HOMEnvCritter* sinking = Leaf({0.5f, 1.0f}, {0.0f, 0.01f});
    ASSERT_NEAR(sinking->radius, r, 1e-6f);
    // At x = 1.3 it is beyond the side margin all the way and never gets on screen. It falls 0.01
    // a step and goes when it passes y = 0.5.
    hom::HOMEnvCritter* outside = Leaf({1.3f, 0.0f}, {0.0f, 0.1f});
    int sinkingSteps = 0, outsideSteps = 0;
    for (int step = 1; step <= 300 && (Alive(sinking) || Alive(outside)); ++step) {
        // Positions are read before the Tick, because a critter that goes in it can no longer be
        // read afterwards.
        const float sinkingY = Alive(sinking) ? sinking->position.y : 0.0f;
        const float outsideY = Alive(outside) ? outside->position.y : 0.0f;
        const bool sinkingWasAlive = Alive(sinking), outsideWasAlive = Alive(outside);
        environment->Tick(0.1f);
        if (sinkingWasAlive && !Alive(sinking)) {
            sinkingSteps = step;
            EXPECT_LE(sinkingY, 1.0f + 2.0f * r) << "it was within its margin before the step";
            EXPECT_GT(sinkingY + 0.001f, 1.0f + 2.0f * r) << "and left the margin in the step it went";
        }
        if (outsideWasAlive && !Alive(outside)) {
            outsideSteps = step;
            EXPECT_LE(outsideY, 0.5f);
            EXPECT_GT(outsideY + 0.01f, 0.5f);
        }
    }
    // The counters stay 0 for a critter that never went, so these lines also catch a loop that ran
    // through its 300 steps.
    EXPECT_GT(sinkingSteps, 1);
    EXPECT_GT(outsideSteps, 1);
    EXPECT_TRUE(item->Critters().empty()) << "the item forgets the critters that went";
}

TEST_F(EnvStepTest, AtDtZeroOnlyDeadCrittersGo)
{
    // Far off the screen, but a step of no time does not check the margins.
    hom::HOMEnvCritter* gone = Leaf({5.0f, 5.0f}, {0.0f, 0.0f});
    hom::HOMEnvCritter* dead = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    dead->dead = 1;
    environment->Tick(0.0f);
    EXPECT_TRUE(Alive(gone));
    EXPECT_FALSE(Alive(dead));
    environment->SpawnCritter(Kind("ghost"), {0.5f, 0.5f}, item);
    environment->Tick(0.0f);
    // The one left is the critter at (5, 5); the ghost was spawned and removed again.
    EXPECT_EQ(environment->critters.size(), 1u) << "a picture that does not load kills its critter at once";
}

TEST_F(EnvStepTest, TheInteractionMatrix)
{
    hom::EnvCritterInfo a, b;
    hom::HOMEnvCritterSprite p(nullptr, nullptr), q(nullptr, nullptr), q2(nullptr, nullptr);
    // A group of -1 means none, so two critters of -1 do not form a group. When sameKind is set
    // both critters point to row a, and the fields put into b play no part.
    const struct {
        bool selfP, otherP, otherQ;
        int groupP, groupQ;
        bool sameKind;
        bool expected;
    } cases[] = {
        {true, false, false, -1, -1, true, true},   // its own kind
        {false, false, false, -1, -1, true, false}, // nothing set
        {true, false, false, 3, 3, false, true},    // its own group
        {true, false, false, -1, -1, false, false}, // no group: other kinds are not its own
        {false, true, true, -1, -1, false, true},   // both meet others
        {false, true, false, -1, -1, false, false}, // only one does
        {false, true, true, 2, 2, false, false},    // others, but of one group
        {false, true, true, 2, 5, false, true},     // of different groups
        {false, true, true, -1, -1, true, false},   // others only: not its own kind
    };
    for (const auto& c : cases) {
        // Both rows start afresh, so nothing carries over from the case before. They are alike in
        // name, so two kinds are told apart by the row they point to and not by what it is called.
        a = hom::EnvCritterInfo();
        b = hom::EnvCritterInfo();
        a.CollideSelf = c.selfP;
        a.CollideOther = c.otherP;
        a.GroupID = c.groupP;
        b.CollideOther = c.otherQ;
        b.GroupID = c.groupQ;
        p.info = &a;
        q.info = c.sameKind ? &a : &b;
        EXPECT_EQ(hom::Interacts(&p, &q), c.expected)
            << c.selfP << c.otherP << c.otherQ << " groups " << c.groupP << "," << c.groupQ << " same " << c.sameKind;
    }
    EXPECT_FALSE(hom::Interacts(&p, &p));
    a.CollideOther = true;
    EXPECT_TRUE(hom::Interacts(&p, nullptr)) << "without a critter: whether it meets others";
    // A critter without a row meets nobody, and Interacts has to notice that before it reads any
    // field.
    q2.info = nullptr;
    EXPECT_FALSE(hom::Interacts(&q2, &p));
}

TEST_F(EnvStepTest, AvoidMouseFleesAndAttractMouseComes)
{
    input::PointerState& pointer = input::Mouse::Instance().pointers[0];
    // The pointer state outlives this test, so its position is kept here and put back in the last
    // line.
    const math::Vec2 saved = pointer.position;
    hom::HOMEnvCritter* leaf = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    // One radius to the left of the leaf, so fleeing means a force to the right, with a positive
    // x, and coming means a negative one. Being level with the leaf keeps y at 0.
    pointer.position = {0.5f - leaf->radius, 0.5f}; // the mouse on the left, within reach
    const struct {
        const char* key;
        float sign; // of the force's x
    } cases[] = {{"avoid_mouse", 1.0f}, {"attract_mouse", -1.0f}};
    for (const auto& c : cases) {
        std::unique_ptr<hom::HOMEnvCritterBehavior> behaviour(hom::HOMEnvFXFactory::Get().CreateBehavior(c.key, leaf));
        ASSERT_NE(behaviour, nullptr) << c.key;
        behaviour->ReadParams("2");
        math::Vec2 force;
        EXPECT_EQ(behaviour->Compute(0.1f, force), 3) << c.key;
        EXPECT_GT(force.x * c.sign, 0.0f) << c.key;
        EXPECT_FLOAT_EQ(force.y, 0.0f) << c.key;
    }
    // At one radius the mouse was felt, at three it is not; the result is then 0 and not 3.
    pointer.position = {0.5f - 3.0f * leaf->radius, 0.5f}; // out of reach
    std::unique_ptr<hom::HOMEnvCritterBehavior> far(hom::HOMEnvFXFactory::Get().CreateBehavior("avoid_mouse", leaf));
    math::Vec2 force;
    EXPECT_EQ(far->Compute(0.1f, force), 0);
    pointer.position = saved;
}

TEST_F(EnvStepTest, TheAvoiderPushesHarderTheFartherTheNeighbour)
{
    hom::HOMEnvCritter* self = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    hom::HOMEnvCritter* other = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    std::unique_ptr<hom::HOMEnvCritterBehavior> avoider(hom::HOMEnvFXFactory::Get().CreateBehavior("avoider", self));
    std::unique_ptr<hom::HOMEnvCritterBehavior> attractor(hom::HOMEnvFXFactory::Get().CreateBehavior("attractor", self));
    // Start values that the first distance is bound to beat, so the comparisons hold from the
    // first pass on.
    float previousPush = 0.0f, previousPull = 1e9f;
    for (const float distance : {0.5f, 1.0f, 2.0f}) {
        // The neighbour is moved to the right by half a radius, one and two, so away from it is a
        // negative x and toward it a positive one.
        other->position = {0.5f + distance * self->radius, 0.5f};
        math::Vec2 push, pull;
        EXPECT_EQ(avoider->Compute(0.1f, push), 3);
        EXPECT_EQ(attractor->Compute(0.1f, pull), 3);
        EXPECT_LT(push.x, 0.0f) << "away from the neighbour";
        EXPECT_GT(-push.x, previousPush) << "harder the farther, at " << distance;
        EXPECT_GT(pull.x, 0.0f);
        EXPECT_LT(pull.x, previousPull) << "the pull is harder the closer";
        previousPush = -push.x;
        previousPull = pull.x;
    }
    // Reach is measured in radii, so a radius of 0 leaves nothing to work with.
    self->radius = 0.0f;
    math::Vec2 none;
    EXPECT_EQ(avoider->Compute(0.1f, none), 0) << "a critter of radius 0 does nothing";
}

// The pusher moves its neighbour, not itself: the opposite of what an
// avoider beside it would feel.
TEST_F(EnvStepTest, ThePusherPushesItsNeighbourAwayAndThePullerDrawsItIn)
{
    hom::HOMEnvCritter* self = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    hom::HOMEnvCritter* other = Leaf({0.5f, 0.5f}, {0.0f, 0.0f});
    std::unique_ptr<hom::HOMEnvCritterBehavior> pusher(hom::HOMEnvFXFactory::Get().CreateBehavior("pusher", self));
    std::unique_ptr<hom::HOMEnvCritterBehavior> puller(hom::HOMEnvFXFactory::Get().CreateBehavior("puller", self));
    float previousPush = 0.0f, previousPull = 1e9f;
    for (const float distance : {0.5f, 1.0f, 2.0f}) {
        other->position = {0.5f + distance * self->radius, 0.5f};
        math::Vec2 unused;
        // These behaviours write into the neighbour's sum and not into the force passed to
        // Compute. The sum is emptied before each call, or the pull would be added to the push,
        // and it is copied before it is emptied again.
        other->pushes.Clear();
        EXPECT_EQ(pusher->Compute(0.1f, unused), 0) << "no force on the pusher itself";
        const hom::HOMEnvForceSum pushed = other->pushes;
        other->pushes.Clear();
        EXPECT_EQ(puller->Compute(0.1f, unused), 0);
        const hom::HOMEnvForceSum pulled = other->pushes;
        EXPECT_GT(pushed.Get().x, previousPush) << "away from the pusher, harder the farther, at " << distance;
        EXPECT_EQ(pushed.overrideGiven, 1) << "a push replaces the neighbour's own steering";
        EXPECT_LT(pulled.Get().x, 0.0f) << "toward the puller";
        EXPECT_LT(-pulled.Get().x, previousPull) << "harder the closer, at " << distance;
        EXPECT_EQ(pulled.overrideGiven, 0) << "a pull adds to it";
        EXPECT_FLOAT_EQ(pulled.Get().y, 0.0f);
        previousPush = pushed.Get().x;
        previousPull = -pulled.Get().x;
    }
}

TEST_F(EnvStepTest, TheLastOverrideTickedWinsAndEitherEndUnfreezesTheWeather)
{
    vfx::VFXUniEnvSet breeze;
    breeze.Name = "breeze";
    breeze.Entries.push_back(vfx::VFXUniEnvEntry{0.3f, 0.0f, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f});
    vfx::VFXUnifiedEnvironment& weather = vfx::VFXUnifiedEnvironment::Get();
    room.RemoveItem(item, true); // its row goes with the rows read below
    // Gives the weather a current environment, which the checks below read through Current().
    ASSERT_NE(weather.SetEnvironment("test_breeze", &breeze, false), nullptr);
    // One blows to the right with gravity 2, the other downward with gravity 3, so the weather's
    // values tell which of the two wrote them last.
    ReadEnvironments("Environment = { { Name = 'east', Gravity = 2, OverrideEnv = 1, Force1 = 'wind[force[(1;0)]]' },"
                     " { Name = 'south', Gravity = 3, OverrideEnv = 1, Force1 = 'wind[force[(0;1)]]' } }");
    // Runs twice, so that once the first item and once the second is the one to end while the
    // other lives on.
    for (const bool endFirst : {true, false}) {
        auto* east = AddItem(room, "east");
        auto* south = AddItem(room, "south");
        ASSERT_NE(east->GetEnvironment(), south->GetEnvironment());
        // Frozen as soon as the items are in the room, before either has ticked.
        EXPECT_TRUE(weather.Current()->Frozen);
        east->Tick(0.1f);
        south->Tick(0.1f);
        // South ticked last, so the weather has its downward force and its gravity of 3; with the
        // order turned round below, east's values replace them.
        EXPECT_FLOAT_EQ(weather.Current()->Force.y, 1.0f);
        EXPECT_FLOAT_EQ(weather.Current()->Gravity.y, 3.0f);
        south->Tick(0.1f);
        east->Tick(0.1f);
        EXPECT_FLOAT_EQ(weather.Current()->Force.x, 1.0f);
        EXPECT_FLOAT_EQ(weather.Current()->Gravity.y, 2.0f);
        room.RemoveItem(endFirst ? east : south, true);
        // One override is still alive at this point, and the weather is released all the same.
        EXPECT_FALSE(weather.Current()->Frozen);
        // Removes the other one too, so the second pass starts without any override.
        room.RemoveItem(endFirst ? south : east, true);
    }
    // The weather outlives this test while breeze ends with it, so the entry is taken out by name.
    weather.RemoveEnvironment("test_breeze");
}

} // namespace
