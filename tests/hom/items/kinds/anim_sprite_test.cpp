// Animated flocks on a 1000 x 500 screen, their random draws seeded: the
// anim file and its layout read, members on distinct waypoints, their
// standing and moving pictures, legs and arrivals, the idle countdown and
// the members that never set off by themselves, a member that finds no
// waypoint to go to, trails, the pointer-fleeing behaviours, hit tests and
// the behaviour factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/script/state_cache.h"
#include "engine/ui/sprites/sprite_set.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/engine_kinds/hom_animsprite_behaviours.h"
#include "hom/items/engine_kinds/hom_animsprite_objects.h"
#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/items/hom_item_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Three perches joined in a ring; a bird is 40 x 20 pixels, 0.04 x 0.04 of the screen.
constexpr const char* kPerches = R"(
Waypoints = {
  { UID = 1, Pos = { 0.5, 0.5 } },
  { UID = 2, Pos = { 0.9, 0.5 } },
  { UID = 3, Pos = { 0.2, 0.3 } },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 }, { LinkFrom = 3, LinkTo = 1 } }
)";
// One waypoint and no links, so a member standing here has nowhere to set off to.
constexpr const char* kLonePerch = R"(Waypoints = { { UID = 1, Pos = { 0.5, 0.5 } } })";

// Shared ground for the flock tests. The sprite registry, behaviour factories, script cache, mouse
// and random generators outlive a single test, so the constructor sets up what a flock needs from
// them and the destructor undoes what could leak into the next test.
class AnimSpriteTest : public ::testing::Test {
protected:
    AnimSpriteTest()
    {
        // The registry is given a pointer to the fixture's own set, where the flock's picture
        // names must be found. The destructor takes it out again before the set is destroyed.
        ui::SpriteRegistry::Install(&set);
        for (const char* name : {"bird_a", "bird_b"}) {
            gfx.pictures[std::string("anim/") + name + ".png"] = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
            set.AddInstance(name, std::string("anim/") + name + ".png", 1, 0, false, false, 0, 0, true, 0, false);
        }
        files.Put("layouts/perches.lua", kPerches);
        files.Put("layouts/lone.lua", kLonePerch);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        hom::RegisterAnimSpriteBehaviours();
        // Both generators are seeded, so the waypoint and idle time draws come out the same on
        // each run, whichever generator they use.
        math::CrtSrand(11);
        math::Random::Instance().Seed(11);
        room.name = "garden";
    }
    ~AnimSpriteTest() override
    {
        // The room lets go of its flocks first, while the sprite set they draw from is still
        // installed.
        room.Clear();
        // The cache is a singleton while the script files belong to the fixture, so tables read in
        // one test must not stay behind for the next.
        script::StateCache::Instance().Clear(true);
        ui::SpriteRegistry::Install(nullptr);
        input::Mouse::Instance().pointers[0].position = math::Vec2(0.0f, 0.0f);
    }

    // A flock placed by a room layout as "birds[animsprite:<file>]", its
    // anim file's table holding the settings given.
    hom::HOMItemAnimSprite* Flock(const std::string& file, const std::string& settings)
    {
        // The file holds one global table named after the file itself, for example count5 = {
        // Image = 'bird', ... } in anim/count5.lua. The name passed in must therefore be a valid
        // Lua identifier, and a test that makes several flocks gives each a name of its own.
        files.Put("anim/" + file + ".lua", file + " = { Image = 'bird', IdlePostcat = '_a', MovePostcat = '_b', " +
                                               settings + " }");
        std::string name, kind, param;
        // The factory splits the text into its three outputs: for "birds[animsprite:legs]" the
        // name is birds, the kind animsprite and the parameter legs. Init needs the name and the
        // parameter, so it has to come after this call.
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem("birds[animsprite:" + file + "]", &room, name, kind, param);
        auto* flock = dynamic_cast<hom::HOMItemAnimSprite*>(item);
        // An item of another kind is not in the room yet and would be leaked, so it is deleted
        // here. Deleting a null item does nothing.
        if (!flock) {
            delete item;
            return nullptr;
        }
        flock->Init(name, "", 0, 0, 0, 0, 30, param);
        // From here on the room holds the flock, and tests keep only a plain pointer that is good
        // until the room is cleared.
        room.AddItem(flock);
        return flock;
    }
    // Steps one flock through the given time in slices of dt, so 20 seconds is about 400 ticks. It
    // ticks the flock and not the room, which leaves other flocks in the same room standing still.
    static void Tick(hom::HOMItemAnimSprite* flock, float seconds, float dt = 0.05f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            flock->Tick(dt);
    }
    static void PointAt(const math::Vec2& point) { input::Mouse::Instance().pointers[0].position = point; }
    // The name of the sprite the member shows now, which is Image followed by one of the two
    // postcats. The cast is unchecked, so the member must really be a HOMAnimSprite.
    static std::string Picture(const hom::HOMAnimSpriteObj* member)
    {
        return static_cast<const hom::HOMAnimSprite*>(member)->sprite.name;
    }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    testkit::MemoryScriptSource files;
    ui::SpriteSet set;
    // Declared last and so destroyed first, before the sprite set, the files and the graphics
    // above it.
    hom::HOMRoom room;
};

TEST_F(AnimSpriteTest, FiveMembersOnThreeWaypointsAreThreeOnDistinctOnes)
{
    // The count asked for is capped by the three waypoints: 5 gives 3, while 2 stays 2 and 0 makes
    // none.
    const struct {
        int32_t count;
        size_t made;
    } cases[] = {{5, 3}, {3, 3}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        hom::HOMItemAnimSprite* flock =
            Flock("count" + std::to_string(c.count), "Layout = 'perches', ObjectCount = " + std::to_string(c.count));
        ASSERT_NE(flock, nullptr);
        ASSERT_EQ(flock->objects.size(), c.made) << c.count;
        // A set drops equal places, so its size matches the member count only if no two members
        // share a waypoint.
        std::set<std::pair<float, float>> places;
        for (const hom::HOMAnimSpriteObj* member : flock->objects) {
            places.insert({member->position.x, member->position.y});
            // A fresh member is its own target, which means that no leg has begun.
            EXPECT_EQ(member->target.x, member->position.x);
        }
        EXPECT_EQ(places.size(), c.made) << "each on a waypoint of its own";
        // Compared without a tolerance: the position has to be the waypoint's own point, not one
        // shifted by half the bird's size.
        for (const auto& [x, y] : places)
            EXPECT_TRUE((x == 0.5f && y == 0.5f) || (x == 0.9f && y == 0.5f) || (x == 0.2f && y == 0.3f)) << x << ", " << y;
    }
    EXPECT_EQ(Flock("unlaid", "ObjectCount = 5")->objects.size(), 0u) << "without a layout, no member";
    EXPECT_EQ(Flock("missing", "Layout = 'nowhere', ObjectCount = 5")->objects.size(), 0u);
}

// The sign of idleTimer tells the state throughout these tests: above zero the member stands and
// counts down, below zero it travels, and exactly zero it stands for good. The two postcats are
// used the other way round from their names, and this test pins that down.
TEST_F(AnimSpriteTest, StandingShowsTheMovePostcatAndTravellingTheIdlePostcat)
{
    hom::HOMItemAnimSprite* flock = Flock("legs", "Layout = 'perches', ObjectCount = 1, MoveSpeed = 500, IdleTime = 1");
    ASSERT_EQ(flock->objects.size(), 1u);
    hom::HOMAnimSpriteObj* bird = flock->objects[0];
    EXPECT_EQ(Picture(bird), "bird_b") << "at spawn";
    // The first wait is drawn at random, here between about a tenth of IdleTime and the whole of
    // it. The bound of 0.099 instead of 0.1 leaves room for float rounding.
    EXPECT_GT(bird->idleTimer, 0.099f);
    EXPECT_LE(bird->idleTimer, 1.0f);
    EXPECT_FLOAT_EQ(bird->size.x, 0.04f);
    EXPECT_FLOAT_EQ(bird->size.y, 0.04f);

    // Idle at most a second, then off to another waypoint.
    const math::Vec2 start = bird->position;
    // Thirty ticks are 1.5 seconds, more than the longest wait of one second. The loop stops on
    // the tick that takes the timer below zero, so the leg has only just begun when it is checked.
    for (int step = 0; step < 30 && bird->idleTimer > 0.0f; ++step)
        flock->Tick(0.05f);
    EXPECT_LT(bird->idleTimer, 0.0f);
    EXPECT_EQ(Picture(bird), "bird_a") << "travelling";
    EXPECT_EQ(bird->facingLeft, bird->target.x < start.x);
    const math::Vec2 goal = bird->target;
    // The three perches differ in x (0.5, 0.9 and 0.2), so comparing x alone is enough to tell
    // them apart.
    EXPECT_NE(goal.x, start.x);

    // Half a screen a second: arrived within two seconds, standing again.
    for (int step = 0; step < 40 && bird->idleTimer < 0.0f; ++step)
        flock->Tick(0.05f);
    // Arrival puts the member exactly on its target, hence the exact comparison. The longest leg
    // is 0.7 of the screen's width, about 1.4 seconds at this speed, which fits in the 40 ticks
    // allowed.
    EXPECT_EQ(bird->position.x, goal.x);
    EXPECT_EQ(bird->position.y, goal.y);
    EXPECT_GT(bird->idleTimer, 0.0f);
    EXPECT_EQ(Picture(bird), "bird_b") << "standing";
}

// With IdleTime zero the timer rests at zero and is not counted below it, so time alone never
// starts a leg. Only a behaviour can send such a member off.
TEST_F(AnimSpriteTest, IdleTimeZeroNeverSetsOffAlone)
{
    for (const char* behaviour : {"", "flee_mouse"}) {
        SCOPED_TRACE(behaviour);
        hom::HOMItemAnimSprite* flock = Flock(std::string("still") + behaviour,
                                              std::string("Layout = 'perches', ObjectCount = 1, IdleTime = 0, MoveSpeed = 1000, "
                                                          "Behaviour = '") + behaviour + "'");
        ASSERT_EQ(flock->objects.size(), 1u);
        hom::HOMAnimSpriteObj* bird = flock->objects[0];
        // The screen's corner is far from all three perches, so no member counts the pointer as
        // near.
        PointAt(math::Vec2(0.0f, 0.0f));
        const math::Vec2 start = bird->position;
        Tick(flock, 20.0f);
        EXPECT_EQ(bird->idleTimer, 0.0f);
        EXPECT_EQ(bird->position.x, start.x);
        EXPECT_EQ(Picture(bird), "bird_b");
        if (bird->behaviour) {
            // The pointer comes near: off it goes, and after arriving it
            // stands still again.
            PointAt(bird->position + math::Vec2(0.01f, 0.0f));
            flock->Tick(0.05f);
            EXPECT_LT(bird->idleTimer, 0.0f) << "sent off by the pointer";
            // The pointer is taken away again so that it cannot disturb the member during the leg
            // or on arrival. At 1000 pixels a second the longest leg lasts about 0.7 seconds, well
            // within the three that follow.
            PointAt(math::Vec2(0.0f, 0.0f));
            Tick(flock, 3.0f);
            EXPECT_EQ(bird->idleTimer, 0.0f);
            EXPECT_NE(bird->position.x, start.x);
            EXPECT_EQ(Picture(bird), "bird_b");
            const math::Vec2 rest = bird->position;
            Tick(flock, 5.0f);
            EXPECT_EQ(bird->position.x, rest.x);
        }
    }
}

// When the wait runs out the timer goes below zero although no other waypoint exists. The target
// stays the member's own place, and neither an arrival nor a new wait follows.
TEST_F(AnimSpriteTest, WithNoWaypointToGoToTheMemberStaysTravelling)
{
    hom::HOMItemAnimSprite* flock = Flock("lonely", "Layout = 'lone', ObjectCount = 1, IdleTime = 0.2");
    ASSERT_EQ(flock->objects.size(), 1u);
    hom::HOMAnimSpriteObj* bird = flock->objects[0];
    const math::Vec2 start = bird->position;
    Tick(flock, 5.0f);
    EXPECT_LT(bird->idleTimer, 0.0f) << "no arrival ever comes";
    EXPECT_EQ(bird->target.x, start.x);
    EXPECT_EQ(bird->position.x, start.x);
    EXPECT_EQ(Picture(bird), "bird_a") << "showing its moving picture";
}

TEST_F(AnimSpriteTest, TrailsOnlyUnderOwnMotionAtMostTrailCount)
{
    // A trail every 0.1 seconds that lives for 0.5 would leave about five alive at once, so a
    // highest count of three shows that TrailCount is what limits them.
    const std::string trails = "TrailTime = 0.1, TrailDuration = 0.5, TrailCount = 3, TrailTransparency = 0.5, ";
    const struct {
        const char* behaviour;
        size_t most;
    } cases[] = {{"", 3}, {"spline_move", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        hom::HOMItemAnimSprite* flock =
            Flock(std::string("trails") + c.behaviour, trails + "Layout = 'perches', ObjectCount = 1, IdleTime = 0.5, "
                                                               "MoveSpeed = 20, Behaviour = '" + c.behaviour + "'");
        ASSERT_EQ(flock->objects.size(), 1u);
        hom::HOMAnimSpriteObj* bird = flock->objects[0];
        size_t most = 0;
        size_t whileStanding = 0;
        const math::Vec2 start = bird->position;
        // Ten seconds at 20 pixels a second cover at most 200 pixels, less than the shortest leg
        // of about 316, so a member moving by itself is still on its first leg at the end.
        for (int step = 0; step < 200; ++step) {
            const size_t before = bird->trails.size();
            const bool standing = bird->idleTimer > 0.0f;
            flock->Tick(0.05f);
            most = std::max(most, bird->trails.size());
            // Standing both before and after the tick rules out the tick of departure, where a
            // first trail would be allowed.
            if (standing && bird->idleTimer > 0.0f && bird->trails.size() > before)
                ++whileStanding;
        }
        EXPECT_EQ(most, c.most);
        EXPECT_EQ(whileStanding, 0u) << "no trail is laid while standing";
        // Without this, the count of zero under spline_move could simply mean that the member
        // never left its place.
        EXPECT_NE(bird->position.x, start.x) << "it moved";
        for (const hom::AnimSpriteTrail& trail : bird->trails)
            EXPECT_LE(trail.life.remaining, 0.5f);
    }
}

TEST_F(AnimSpriteTest, FleeMouseTurnsRoundMidLegAndTheIdleOnlyKindDoesNot)
{
    const struct {
        const char* behaviour;
        bool turnsMidLeg;
    } cases[] = {{"flee_mouse", true}, {"flee_mouse_idle", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        hom::HOMItemAnimSprite* flock =
            Flock(c.behaviour, std::string("Layout = 'perches', ObjectCount = 1, IdleTime = 5, MoveSpeed = 1, Behaviour = '") +
                                   c.behaviour + "'");
        ASSERT_EQ(flock->objects.size(), 1u);
        // The state is set by hand instead of waiting for a random leg. MoveSpeed 1 is one pixel a
        // second, so the bird hardly moves in ticks of 0.01 seconds and stays beside the middle
        // perch.
        hom::HOMAnimSpriteObj* bird = flock->objects[0];
        // Travelling right from the middle perch toward the right one.
        bird->position = math::Vec2(0.5f, 0.5f);
        // Targets are compared exactly, so the expected ones go through the same alignment helper.
        const math::Vec2 right = hom::GetAlignedTopLeft(0, math::Vec2(0.9f, 0.5f), bird->size);
        bird->target = right;
        bird->idleTimer = -1.0f;
        // One tick with the pointer far away comes first, because fleeing is set off by the
        // pointer coming near, not by its being near.
        PointAt(math::Vec2(0.0f, 0.0f));
        flock->Tick(0.01f);

        // The pointer comes in from ahead.
        PointAt(bird->position + math::Vec2(0.02f, 0.0f));
        flock->Tick(0.01f);
        // The pointer stands 0.02 to the right of the bird, so the perch at 0.9 lies behind it and
        // the one at 0.2 is the way out.
        const math::Vec2 upLeft = hom::GetAlignedTopLeft(0, math::Vec2(0.2f, 0.3f), bird->size);
        EXPECT_EQ(bird->target.x, c.turnsMidLeg ? upLeft.x : right.x);
        EXPECT_EQ(bird->target.y, c.turnsMidLeg ? upLeft.y : right.y);

        // Idling, both kinds flee, away from the pointer, once per entry.
        bird->target = bird->position;
        bird->idleTimer = 5.0f;
        // Moving the pointer out for a tick lets its return count as a new entry.
        PointAt(math::Vec2(0.0f, 0.0f));
        flock->Tick(0.01f);
        PointAt(bird->position + math::Vec2(0.02f, 0.0f));
        flock->Tick(0.01f);
        EXPECT_LT(bird->idleTimer, 0.0f);
        EXPECT_EQ(bird->target.x, upLeft.x) << "the only perch away from the pointer";
        bird->target = bird->position;
        bird->idleTimer = 5.0f;
        flock->Tick(0.01f);
        // One tick takes the timer from 5 to about 4.99. A second flight would have made it
        // negative.
        EXPECT_GT(bird->idleTimer, 4.0f) << "the pointer staying near does not send it off again";
    }
}

TEST_F(AnimSpriteTest, HitTestsOfSpritesAreCentredAndOfBipedsStandOnTheFeet)
{
    // ObjectCount is zero because the two members are built by hand below. They live on the stack
    // and point at the flock's settings, and they are gone before the fixture clears the room that
    // holds the flock.
    hom::HOMItemAnimSprite* flock = Flock("hits", "Layout = 'perches', ObjectCount = 0, ClickThru = false");
    hom::HOMAnimSprite sprite(flock, &flock->settings);
    hom::HOMAnimBiped biped(flock, &flock->settings);
    for (hom::HOMAnimSpriteObj* member : {static_cast<hom::HOMAnimSpriteObj*>(&sprite),
                                          static_cast<hom::HOMAnimSpriteObj*>(&biped)}) {
        member->position = math::Vec2(0.5f, 0.5f);
        member->size = math::Vec2(0.1f, 0.2f);
    }
    // With the position at (0.5, 0.5) and a size of 0.1 x 0.2, both cover x from 0.45 to 0.55. The
    // sprite reaches from 0.4 to 0.6 in y, the biped from 0.3 to 0.5, since its position is at its
    // feet. The point (0.46, 0.59) therefore hits only the sprite and (0.54, 0.31) only the biped.
    const struct {
        math::Vec2 point;
        bool sprite, biped;
    } cases[] = {
        {{0.5f, 0.45f}, true, true},   {{0.46f, 0.59f}, true, false}, {{0.54f, 0.31f}, false, true},
        {{0.56f, 0.5f}, false, false}, {{0.46f, 0.41f}, true, true},  {{0.5f, 0.61f}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sprite.HitTest(c.point), c.sprite) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(biped.HitTest(c.point), c.biped) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(AnimSpriteTest, TheItemIsHitThroughItsMembersUnlessClickThru)
{
    const struct {
        const char* file;
        const char* settings;
        bool active, hit;
    } cases[] = {{"hit_active", "", true, true},
                 {"hit_inactive", "", false, false},
                 {"hit_thru", "ClickThru = true, ", true, false}};
    for (const auto& c : cases) {
        hom::HOMItemAnimSprite* flock = Flock(c.file, std::string(c.settings) + "Layout = 'lone', ObjectCount = 1");
        ASSERT_EQ(flock->objects.size(), 1u);
        flock->Active = c.active;
        EXPECT_EQ(flock->HitTest(math::Vec2(0.5f, 0.5f)), c.hit) << c.file;
        // The lone bird is centred on 0.5 and 0.04 wide, so 0.7 misses it whatever the flags say.
        EXPECT_FALSE(flock->HitTest(math::Vec2(0.7f, 0.5f))) << c.file;
    }
}

TEST_F(AnimSpriteTest, TheBehaviourFactoryKnowsThreeKeys)
{
    const struct {
        // The second key is in capitals while the flee test uses it in small letters: case does
        // not matter. An unknown key gives null.
        const char* key;
        bool made, idleOnly;
    } cases[] = {{"flee_mouse", true, false}, {"FLEE_MOUSE_IDLE", true, true}, {"spline_move", true, false},
                 {"swim", false, false}};
    hom::HOMItemAnimSprite* flock = Flock("keys", "ObjectCount = 0");
    hom::HOMAnimSprite member(flock, &flock->settings);
    for (const auto& c : cases) {
        std::unique_ptr<hom::HOMAnimSpriteBehaviour> made(hom::GetAnimSpriteBehaviourFactory().Create(c.key, &member));
        EXPECT_EQ(made != nullptr, c.made) << c.key;
        // The cast is null for spline_move and for the unknown key, so idleOnly is compared for
        // the two fleeing kinds alone.
        if (auto* flee = dynamic_cast<hom::HOMASB_FleeMouse*>(made.get())) {
            EXPECT_EQ(flee->idleOnly, c.idleOnly) << c.key;
        }
    }
    // The fixture has registered the behaviours already, so this is a repeat and must replace the
    // keys or leave them alone.
    hom::RegisterAnimSpriteBehaviours();
    int keys = 0;
    for (auto it = hom::GetAnimSpriteBehaviourFactory().begin(); it != hom::GetAnimSpriteBehaviourFactory().end(); ++it)
        ++keys;
    EXPECT_EQ(keys, 3) << "registered again, the keys are not doubled";
}

} // namespace
