// Splash primitives: growth and motion on one timer, the factory's kinds,
// the ink blot that spreads into 32 blots, and the splash that draws them
// into the alpha of its target.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_ink_blob.h"
#include "engine/vfx/splash/splash_no_rt.h"
#include "engine/vfx/splash/splash_primitive_factory.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/recording_graphics.h"

namespace {

// Counts the primitives its hook hears of.
class CountingSplash : public vfx::VFXSplash {
public:
    using VFXSplash::VFXSplash;
    // The splash calls this for primitives made by AddPrimitive and for the children that a
    // spreading blot adds itself, so the count covers both.
    void OnPrimitiveAdded(vfx::VFXSplashPrimitive* /*primitive*/) override { ++added; }
    int added = 0;
};

// The fixture sets up a splash with both pictures already given. Tests that need one without
// pictures, or of another class, make their own local splash.
class SplashTest : public fx_test::SeededFx {
protected:
    SplashTest()
    {
        // The raw pointer is taken before the move, which leaves `owned` empty. From then on
        // graphics owns the pool and `pool` only looks at it. The pool must be in place before the
        // splash is made, so that the splash's target comes from it.
        auto owned = std::make_unique<testkit::FakeCachePool>();
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
        graphics.pictures["img/circle.png"] = {40, 40, std::vector<uint32_t>(40 * 40, 0xFFFFFFFFu)};
        graphics.pictures["a.png"] = {4, 4, std::vector<uint32_t>(16, 0xFF0000FFu)};
        graphics.pictures["b.png"] = {4, 4, std::vector<uint32_t>(16, 0xFFFF0000u)};
        pictureA.Create("a.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        pictureB.Create("b.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        splash = std::make_unique<CountingSplash>(600, 2);
        splash->SetPictures(&pictureA, &pictureB);
    }

    // Members are destroyed in reverse order: the splash goes before the pictures whose addresses
    // it was given, and graphics, which owns the pool, goes last. Keep graphics first.
    testkit::RecordingGraphics graphics{800, 600};
    testkit::FakeCachePool* pool = nullptr;
    ui::UISprite pictureA, pictureB;
    std::unique_ptr<CountingSplash> splash;
};

TEST_F(SplashTest, APrimitiveGrowsAndMovesOnOneTimerAndStaysAtItsEnd)
{
    vfx::VFXSplashPrimitive* p = splash->AddPrimitive("sprite");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(static_cast<vfx::VFXSplashSprite*>(p)->Sprite.HasImage()) << "a sprite starts without a picture";
    p->SetScale(0.5f, 2.0f, 2.0f);
    p->SetMotion({0.0f, 0.0f}, {1.0f, 0.5f});
    // One of the two seconds has passed, so both run at half way: the scale is 0.5 + 0.5 * 1.5 =
    // 1.25 and the position half of (1, 0.5). SetMotion takes no time of its own; it follows the
    // timer that SetScale set.
    p->Update(1.0f);
    EXPECT_FLOAT_EQ(p->GetScale(), 1.25f);
    EXPECT_FLOAT_EQ(p->GetPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(p->GetPosition().y, 0.25f);
    // Only one second was left, so a step of five must stop at the end values and not run past
    // them.
    p->Update(5.0f);
    EXPECT_FLOAT_EQ(p->GetScale(), 2.0f);
    EXPECT_FLOAT_EQ(p->GetPosition().x, 1.0f);

    p->SetScale(3.0f, 4.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->GetScale(), 4.0f) << "no time to grow: at the end at once";
    // The count of 1 below is the sprite from the start of the test: a refused key neither enters
    // the list nor reaches the hook.
    EXPECT_EQ(splash->AddPrimitive("splat"), nullptr);
    EXPECT_EQ(splash->Primitives().size(), 1u) << "an unknown key adds nothing";
    EXPECT_EQ(splash->added, 1);
}

TEST_F(SplashTest, KindsAndTheirPictures)
{
    // Other tests ask for "circle": the factory finds a key whatever its case.
    auto* circle = static_cast<vfx::VFXSplashSprite*>(splash->AddPrimitive("CIRCLE"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Sprite.name, "img/circle.png");
    auto* still = dynamic_cast<vfx::VFXSplashInkBlob*>(splash->AddPrimitive("inkblot2"));
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->Sprite.HasImage());
    for (int i = 0; i < 300; ++i)
        splash->Update(0.1f);
    EXPECT_EQ(splash->Primitives().size(), 2u) << "inkblot2 never spreads";

    // The image name is a global shared by all tests. It stays empty through the updates because
    // children pick their picture when they are made, during those updates.
    const std::string circleImage = vfx::SplashCircleImage;
    vfx::SplashCircleImage.clear();
    auto* blot = static_cast<vfx::VFXSplashSprite*>(splash->AddPrimitive("inkblot"));
    for (int i = 0; i < 30; ++i)
        splash->Update(0.1f);
    // Restored before the assertions: a failing ASSERT leaves the test at once and would otherwise
    // leave the name empty for later tests.
    vfx::SplashCircleImage = circleImage;
    // Index 0 is the circle, 1 the still blot, 2 the spreading one, and its children start at 3.
    // More than four are needed before index 4 may be read.
    ASSERT_GT(splash->Primitives().size(), 4u);
    EXPECT_FALSE(blot->Sprite.HasImage());
    EXPECT_FALSE(static_cast<vfx::VFXSplashSprite*>(splash->Primitives()[4])->Sprite.HasImage())
        << "nor have its children";
}

TEST_F(SplashTest, AnInkBlotSpreadsIntoThirtyTwoBlots)
{
    auto* blot = dynamic_cast<vfx::VFXSplashInkBlob*>(splash->AddPrimitive("inkblot"));
    ASSERT_NE(blot, nullptr);
    EXPECT_EQ(blot->Generations, 5);
    blot->SetScale(0.0f, 1.0f, 1.0f);
    blot->SetPosition({0.5f, 0.5f});
    float firstChild = -1.0f;
    float time = 0.0f;
    // Ten seconds in steps of 0.01, fine enough to time the first child to within one step.
    for (int i = 0; i < 1000; ++i) {
        splash->Update(0.01f);
        time += 0.01f;
        if (firstChild < 0.0f && splash->Primitives().size() > 1)
            firstChild = time;
    }
    EXPECT_GE(firstChild, 0.3f);
    EXPECT_LE(firstChild, 2.01f);
    // Five generations give 2^5 = 32 blots, the first included. That all of them end with no
    // generations left shows that the spreading is over and not just paused.
    ASSERT_EQ(splash->Primitives().size(), 32u);
    EXPECT_EQ(splash->added, 32) << "the hook hears of every child";
    for (vfx::VFXSplashPrimitive* p : splash->Primitives())
        EXPECT_EQ(static_cast<vfx::VFXSplashInkBlob*>(p)->Generations, 0);

    // The first child: thrown a third of a blot away, within its own angle
    // range, growing from nothing to the parent's scale in 0.8 of its time.
    auto* child = static_cast<vfx::VFXSplashInkBlob*>(splash->Primitives()[1]);
    EXPECT_EQ(child->Sprite.name, "img/circle.png");
    EXPECT_FLOAT_EQ(child->ScaleFrom, 0.0f);
    EXPECT_FLOAT_EQ(child->ScaleTo, 1.0f);
    EXPECT_FLOAT_EQ(child->Timer.duration, 0.8f);
    EXPECT_FLOAT_EQ(child->AngleMax - child->AngleMin, 60.0f);
    // The child's range is centred on the direction it was thrown in, so the middle of the range
    // gives that direction back.
    const float angle = 0.5f * (child->AngleMin + child->AngleMax);
    const math::Vec2 away = child->GetPosition() - math::Vec2(0.5f, 0.5f);
    const math::Vec2 direction = math::AngleToScreenDirectionW(angle);
    // Dividing by the larger component avoids a division by nearly zero when the throw is almost
    // level or upright. The two checks that follow then prove that the offset lies along the
    // direction, and a positive distance that it does not point the opposite way.
    const float distance = std::fabs(direction.x) > std::fabs(direction.y) ? away.x / direction.x : away.y / direction.y;
    EXPECT_NEAR(away.x, direction.x * distance, 1e-5f);
    EXPECT_NEAR(away.y, direction.y * distance, 1e-5f);
    const math::Vec2 natural = blot->Sprite.GetScaledSize(1.0f);
    const float diagonal = std::sqrt(natural.x * natural.x + natural.y * natural.y);
    // The parent's scale was at most 1 when it threw the child.
    EXPECT_GT(distance, 0.0f);
    EXPECT_LE(distance, diagonal * 0.35f * 1.5f);
    for (size_t i = 1; i < 32; ++i) {
        const auto* b = static_cast<vfx::VFXSplashInkBlob*>(splash->Primitives()[i]);
        EXPECT_FLOAT_EQ(b->AngleMax - b->AngleMin, 60.0f) << "within 30 degrees of its own direction";
    }
}

TEST_F(SplashTest, TheShapesMakeTheAlphaOfTheTargetThatHoldsPictureB)
{
    ASSERT_EQ(pool->created, 1);
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear 0", "end"})) << "cleared transparent";
    vfx::VFXSplashPrimitive* p = splash->AddPrimitive("circle");
    p->SetPosition({0.25f, 0.5f});

    // A splash without its pictures.
    {
        vfx::VFXSplash bare(600, 2);
        bare.AddPrimitive("circle");
        graphics.ClearRecords();
        bare.Update(0.5f);
        bare.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(graphics.draws.empty()) << "without pictures nothing is updated or drawn";
        // The timer still holds its full second: Update returned before it reached the primitives.
        EXPECT_FLOAT_EQ(bare.Primitives()[0]->Timer.remaining, 1.0f);
    }

    // Cleared after the block, so that nothing `bare` did with the pool is counted here.
    pool->journal.clear();
    graphics.ClearRecords();
    splash->cover = 0.5f;
    splash->Update(0.5f);
    // (1 - 0.5) * 255 is 127.5, cut to 127 and moved into the alpha byte; the colour bytes stay
    // zero.
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear " + std::to_string(127u << 24), "end"}));
    ASSERT_EQ(graphics.draws.size(), 2u) << "the circle, then picture B";
    std::vector<uint32_t> masks;
    for (const auto& change : graphics.renderStates)
        if (change.kind == kRsColourWrite)
            masks.push_back(change.value);
    // 8 lets only alpha through, for the circle; 7 only red, green and blue, for picture B, which
    // therefore keeps the alpha the circle made; 255 opens all channels again for later draws.
    EXPECT_EQ(masks, (std::vector<uint32_t>{8, 7, 255}));
    EXPECT_FLOAT_EQ(p->Timer.remaining, 0.5f);

    graphics.ClearRecords();
    pool->journal.clear();
    splash->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 2u) << "picture A, then the target";
    // Render only binds the target as a texture; it is repainted in Update alone.
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"bind 0"}));
    const auto& quad = graphics.draws[1];
    float maxX = 0.0f, maxU = 0.0f, maxV = 0.0f;
    for (const ScreenVertex& v : quad.vertices) {
        maxX = std::max(maxX, v.x);
        maxU = std::max(maxU, v.u);
        maxV = std::max(maxV, v.v);
    }
    EXPECT_NEAR(maxX, 800.0f, 1.0f) << "over the whole screen";
    // 1024 is the smallest power of two that holds 600, so the quad must stop at 600/1024 or it
    // would show the unused part. The height of 2 is a power of two already and is used whole.
    EXPECT_FLOAT_EQ(maxU, 600.0f / 1024.0f) << "600 pixels of a target 1024 wide";
    EXPECT_FLOAT_EQ(maxV, 1.0f) << "a height of 2 asks for 2";
}

TEST_F(SplashTest, ACoverBeyondNoughtToOneClearsTheTargetAsItsNearerEndDoes)
{
    const struct {
        float cover;
        uint32_t alpha;
    } cases[] = {
        {1.0f, 0u}, {0.5f, 127u}, {0.0f, 255u}, {1.5f, 0u}, {40.0f, 0u}, {-0.5f, 255u}, {-3.0f, 255u},
    };
    // Without the limit a cover of -0.5 would give 1.5 * 255 = 382, of which the shift by 24 keeps
    // only 126 instead of 255.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        pool->journal.clear();
        splash->cover = c.cover;
        // A step of no time still repaints the target, so a new cover shows without the shapes
        // moving on.
        splash->Update(0.0f);
        ASSERT_GE(pool->journal.size(), 2u);
        EXPECT_EQ(pool->journal[1], "clear " + std::to_string(c.alpha << 24));
    }
}

TEST_F(SplashTest, WithoutATargetEveryShapeCutsAHoleInTheGridOverPictureA)
{
    // Hides the fixture's splash of the same name, which stays alive but is not updated or drawn
    // here.
    vfx::VFXSplashNoRT splash(600, 2);
    vfx::VFXSplashPrimitive* early = splash.AddPrimitive("circle");
    EXPECT_EQ(splash.Grid(), nullptr) << "no grid before picture A";
    EXPECT_FALSE(splash.IsReady());
    splash.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics.draws.empty());

    splash.SetPictures(&pictureA, &pictureB);
    vfx::VFXSplashPrimitive* late = splash.AddPrimitive("circle");
    ASSERT_NE(splash.Grid(), nullptr);
    EXPECT_TRUE(splash.IsReady());
    EXPECT_EQ(splash.Grid()->Columns(), 800u / 32u);
    // Whole cells only: 600 / 32 is 18.75, cut to 18 rows, while 800 / 32 gives exactly 25
    // columns.
    EXPECT_EQ(splash.Grid()->Rows(), 600u / 32u);
    ASSERT_EQ(splash.Grid()->Shapes().size(), 2u) << "the early one got its hole with the grid";
    for (const auto& shape : splash.Grid()->Shapes())
        EXPECT_FALSE(shape->enabled) << "closed until laid out";

    late->SetPosition({0.25f, 0.5f});
    splash.Update(0.5f);
    splash.Render({0.0f, 0.0f}, 1.0f);
    // Holes stand in the order their primitives were added, so index 1 belongs to `late`. The
    // reference is to the shape itself, not to its slot in the list, and so holds when the list
    // shifts below.
    const vfx::AlphaShape& hole = *splash.Grid()->Shapes()[1];
    EXPECT_TRUE(hole.enabled);
    math::Vec2 min, max;
    late->GetRect(min, max);
    EXPECT_FLOAT_EQ(hole.centre.x, min.x);
    EXPECT_FLOAT_EQ(hole.radius, ((max.x - min.x) + (max.y - min.y)) / 2.0f);
    EXPECT_FALSE(late->Visible) << "its own picture is not drawn";
    ASSERT_GE(graphics.draws.size(), 2u) << "picture B, then picture A through the grid";

    // The hook is called directly, to see that it drops the hole of the primitive it is given and
    // not simply the last one.
    splash.OnPrimitiveRemoved(early);
    ASSERT_EQ(splash.Grid()->Shapes().size(), 1u);
    EXPECT_EQ(splash.Grid()->Shapes()[0].get(), &hole) << "the other hole stays";
}

} // namespace
