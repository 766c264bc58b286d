// The visuals of video objects through the recording renderer on a 1000 x
// 500 screen: the factory's keys, placing and flipping, animation times,
// which objects update, the particle system's area, the alpha biped's
// render target, and hit tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bones/vanim_set.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/video_vis_biped.h"
#include "engine/cutscene/video/video_vis_p2d.h"
#include "engine/cutscene/video/video_vis_softbody.h"
#include "engine/cutscene/video/video_vis_sprite.h"
#include "engine/cutscene/video/video_vis_stream.h"
#include "engine/cutscene/video/video_vis_vanim.h"
#include "engine/num/hash_string.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/engine/cutscene/video_vis_kit.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::VidObjBase;
using cutscene::VideoVisBase;

using uitest::kScreenH;
using uitest::kScreenW;
constexpr const char* kFigure = "vis_figure";
constexpr const char* kFramePicture = "vis_frame.png"; // 100 x 50 pixels: 0.1 x 0.1 of the screen
constexpr const char* kDot = "fx/vis_dot.png";

// Two squares over two frames of 1/30 second.
constexpr const char* kSquares = R"(
local function square(dx)
   return { { Pos = { dx, 0 }, UV = { 0, 0 } }, { Pos = { 100 + dx, 0 }, UV = { 1, 0 } },
            { Pos = { 100 + dx, 100 }, UV = { 1, 1 } }, { Pos = { dx, 100 }, UV = { 0, 1 } } }
end
VA1Objects = {
   { Name = "front", IndexC = 6, VertC = 4, Indices = { 1, 2, 3, 1, 3, 4 },
     Frames = { { Tex = "vis_frame.png", Sort = 1, Vertices = square(0) },
                { Tex = "vis_frame.png", Sort = 1, Vertices = square(10) } } },
}
)";

// Every test starts from the same pictures, figure and squares, and builds its visuals through
// Make, so that they hang on one owner video whose offset, scale and mirroring the test can
// change.
class VideoVisTest : public fx_test::SeededFx {
protected:
    VideoVisTest()
    {
        // The body and arm pictures stand for the two parts of the figure; a biped drawn part by
        // part therefore makes two draws, a count that later tests rely on.
        gfx_.pictures[vistest::kBodyImage] = testkit::SolidPicture(8, 16, 0xFFFF0000u);
        gfx_.pictures[vistest::kArmImage] = testkit::SolidPicture(8, 16, 0xFF00FF00u);
        gfx_.pictures[kFramePicture] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        gfx_.pictures[kDot] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        EXPECT_TRUE(vistest::AddFigure(kFigure));
        EXPECT_NE(boneskit::GameVAnim("vis_squares", kSquares), nullptr);
        // The registry is reached through a static pointer, so the destructor has to put null back
        // before registry_ goes away.
        ui::SpriteRegistry::Install(&registry_);
        // Particle files from memory, once the animations are read from disk.
        files_ = std::make_unique<testkit::MemoryScriptSource>();
        // Anything the set-up logged is dropped here, so a test that expects an empty log or an
        // exact list of errors sees only its own lines.
        log_.Clear();
    }
    ~VideoVisTest() override
    {
        // The soft body cache is a singleton that outlives the fixture. Clearing it here keeps
        // bodies loaded by one test out of the next, and it runs while the graphics and the file
        // source still exist, since members go after the destructor's body.
        vfx::SFXSoftbodyCache::Get().Clear();
        ui::SpriteRegistry::Install(nullptr);
    }

    // A visible object of the test's video with a new visual of the kind.
    template <typename Kind> Kind& Make(const std::string& kind, const std::string& resource = "")
    {
        // The vector holds pointers, so an object keeps its address when later calls make the
        // vector grow, and references that a test took earlier stay valid.
        objects_.push_back(std::make_unique<VidObjBase>(&video_));
        VidObjBase& object = *objects_.back();
        object.visible = 1;
        // The object owns the visual from here on and deletes it when it goes itself; clearing
        // objects_ is enough to destroy both.
        object.visual = cutscene::CreateVideoVisual(kind, &object);
        Kind* made = dynamic_cast<Kind*>(object.visual);
        EXPECT_NE(made, nullptr) << kind;
        // Without a resource nothing is loaded, which lets a test look at a visual in its bare
        // state or call Load itself.
        if (made && !resource.empty())
            made->Load(resource);
        return *made;
    }

    // This goes by the back pointer that the factory sets from its second argument, so it works
    // for visuals whose creator is no longer at hand.
    static VidObjBase& Object(VideoVisBase& visual) { return *visual.object; }

    // Declared first of these members and so destroyed last: the visuals in objects_ can still
    // give back images and render targets while they are being deleted.
    testkit::RecordingGraphics gfx_{kScreenW, kScreenH};
    uitest::TestRegistry registry_;
    std::unique_ptr<testkit::MemoryScriptSource> files_;
    testkit::LogCapture log_;
    vistest::OwnerVideo video_;
    std::vector<std::unique_ptr<VidObjBase>> objects_; // before the video goes
};

// The keys are written in mixed case on purpose: the lookup ignores case, while the visual keeps
// the key as it was spelled.
TEST_F(VideoVisTest, TheFactoryMakesEachKindByItsKeyAndLogsAnUnknownOne)
{
    struct Row {
        const char* key;
        std::function<bool(VideoVisBase*)> is;
    };
    const Row rows[] = {
        {"sprite", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisSprite*>(v) != nullptr; }},
        {"Biped", [](VideoVisBase* v) {
             // A cast to the plain biped would also accept a class derived from it, so the alpha
             // kind is ruled out explicitly.
             return dynamic_cast<cutscene::VideoVisBiped*>(v) && !dynamic_cast<cutscene::VideoVisAlphaBiped*>(v);
         }},
        {"p2d", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisP2D*>(v) != nullptr; }},
        {"ALPHA_BIPED", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisAlphaBiped*>(v) != nullptr; }},
        {"softbody", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisSoftbody*>(v) != nullptr; }},
        {"vanim", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisVAnim*>(v) != nullptr; }},
        {"ogv", [](VideoVisBase* v) { return dynamic_cast<cutscene::VideoVisStream*>(v) != nullptr; }},
    };
    VidObjBase object(&video_);
    for (const Row& row : rows) {
        // Here the test owns the visual and does not hand it to object.visual, so each one is
        // deleted at the end of its round, before the object.
        std::unique_ptr<VideoVisBase> visual(cutscene::CreateVideoVisual(row.key, &object));
        ASSERT_NE(visual, nullptr) << row.key;
        EXPECT_TRUE(row.is(visual.get())) << row.key;
        EXPECT_EQ(visual->kind, row.key);
        // The hash is taken from the lower-case key, so "Biped" and "biped" share one hash
        // although their kind strings differ.
        EXPECT_EQ(visual->kindHash, static_cast<int32_t>(num::HashString(util::ToLower(row.key), true)));
        EXPECT_EQ(visual->object, &object);
    }
    // Checked before the unknown keys are tried, so the two errors below can only come from them.
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();

    // An unknown key gives null and one error with the key at its end; callers have to expect the
    // null.
    EXPECT_EQ(cutscene::CreateVideoVisual("hologram", &object), nullptr);
    EXPECT_EQ(cutscene::CreateVideoVisual("", &object), nullptr);
    EXPECT_EQ(log_.Messages(util::MSG_ERROR),
              (std::vector<std::string>{"unable to create visual object hologram", "unable to create visual object "}));
}

TEST_F(VideoVisTest, ASpriteTakesItsImagesSizeAndDrawsTurnedAtTheObjectWithItsBox)
{
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", kFramePicture);
    VidObjBase& object = Object(sprite);
    // Loading sets the object's size in fractions of the screen: 100 of 1000 pixels and 50 of 500
    // both make 0.1.
    EXPECT_FLOAT_EQ(object.size.x, 0.1f);
    EXPECT_FLOAT_EQ(object.size.y, 0.1f);

    // Centre ((0.3 + 0.05 - 0.1) x 2, (0.25 + 0.05 - 0.1) x 2); size 0.1 x 2 x 1.5.
    object.position = {0.3f, 0.25f};
    // The video's offset is added to the position before the render origin is taken off. The
    // video's scale enlarges the size only: the centre stays at (0.25 x 2, 0.2 x 2) = (0.5, 0.4),
    // with no factor of 1.5.
    video_.objectOffset = {0.05f, 0.05f};
    video_.objectScale = 1.5f;
    object.colour = 0x80FF8040u;
    gfx_.ClearRecords();
    sprite.Render({0.1f, 0.1f}, 2.0f);
    ASSERT_EQ(gfx_.draws.size(), 1u);
    // The limits start far outside the screen, the wrong way round, so that the first vertex
    // replaces all four.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const ScreenVertex& v : gfx_.draws[0].vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
        EXPECT_EQ(v.colour, 0x80FF8040u);
    }
    // With the centre at (0.5, 0.4) and half a size of 0.15, the quad runs from 0.35 to 0.65 of
    // 1000 pixels across and from 0.25 to 0.55 of 500 pixels down.
    EXPECT_NEAR(left, 350.0f, 0.01f);
    EXPECT_NEAR(right, 650.0f, 0.01f);
    EXPECT_NEAR(top, 125.0f, 0.01f);
    EXPECT_NEAR(bottom, 275.0f, 0.01f);
    // Render also writes the drawn box back to the object, in fractions of the screen and not in
    // pixels.
    EXPECT_NEAR(object.drawnMin.x, 0.35f, 1e-5f);
    EXPECT_NEAR(object.drawnMin.y, 0.25f, 1e-5f);
    EXPECT_NEAR(object.drawnMax.x, 0.65f, 1e-5f);
    EXPECT_NEAR(object.drawnMax.y, 0.55f, 1e-5f);

    // Without an image it draws nothing.
    auto& empty = Make<cutscene::VideoVisSprite>("sprite", "missing");
    gfx_.ClearRecords();
    empty.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(gfx_.draws.empty());
    EXPECT_FALSE(empty.HasHitShape());
}

// The flip is an exclusive or: a flipped object in a mirrored video comes out the right way round
// again. The same four cases are run over four kinds of visual.
TEST_F(VideoVisTest, AnObjectIsDrawnFlippedWhenItsFlipDiffersFromTheVideosMirroring)
{
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", kFramePicture);
    auto& biped = Make<cutscene::VideoVisBiped>("biped", kFigure);
    auto& anim = Make<cutscene::VideoVisVAnim>("vanim", "vis_squares");
    auto& body = Make<cutscene::VideoVisSoftbody>("softbody");
    // Make was given no resource and so loaded nothing; the load is called directly instead.
    body.Load("");
    for (VideoVisBase* visual : std::vector<VideoVisBase*>{&sprite, &biped, &anim, &body}) {
        Object(*visual).position = {0.5f, 0.5f};
        // The angle must not be zero, or the change of its sign under a flip could not be seen.
        Object(*visual).rotation = 30.0f;
    }
    struct Row {
        bool mirrored, flipped, drawnFlipped;
    };
    const Row rows[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mirrored " << row.mirrored << ", flipped " << row.flipped);
        video_.mirrored = row.mirrored ? 1 : 0;
        // The flags are plain fields on the object and the video. The visuals pick them up at the
        // next Render, which is why each one is rendered again in every round before its state is
        // read.
        for (auto& object : objects_)
            object->flipped = row.flipped ? 1 : 0;
        gfx_.ClearRecords();
        sprite.Render({0.0f, 0.0f}, 1.0f);
        ASSERT_EQ(gfx_.draws.size(), 1u);
        // The quad's first corner is the picture's top-left, or top-right when mirrored.
        EXPECT_FLOAT_EQ(gfx_.draws[0].vertices[0].u, row.drawnFlipped ? 1.0f : 0.0f);
        // A mirrored picture turns the other way, so the angle changes its sign together with the
        // texture coordinates.
        EXPECT_FLOAT_EQ(sprite.sprite.rotation, row.drawnFlipped ? -30.0f : 30.0f);
        biped.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(biped.biped.IsFlipped(), row.drawnFlipped);
        anim.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(anim.anim.facing, row.drawnFlipped);
        body.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(body.body->flipped, row.drawnFlipped);
    }
}

// One time in seconds goes to every visual through the base class, and each converts it: sprites
// and vertex animations keep seconds, bipeds count frames at 30 a second.
TEST_F(VideoVisTest, EachKindTakesTheVideosTimeInItsOwnUnits)
{
    registry_.Add("vis_blink", testkit::SolidPicture(40, 10, 0xFFFFFFFFu), 4, 10);
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", "vis_blink");
    auto& biped = Make<cutscene::VideoVisBiped>("biped", kFigure);
    auto& alpha = Make<cutscene::VideoVisAlphaBiped>("alpha_biped", kFigure);
    auto& anim = Make<cutscene::VideoVisVAnim>("vanim", "vis_squares");
    auto& particles = Make<cutscene::VideoVisP2D>("p2d");

    struct Row {
        float seconds;
        // For 0.5 seconds a biped stands at 0.5 x 30 = 15 frames. The squares last 2/30 = 1/15
        // second, so seven whole loops (7/15) are taken off and about 0.033 remains.
        float spriteTime, bipedFrames, animTime;
    };
    // The vertex animation lasts two frames and loops.
    const Row rows[] = {{0.5f, 0.5f, 15.0f, 0.5f - 7.0f / 15.0f}, {0.05f, 0.05f, 1.5f, 0.05f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        for (auto& object : objects_)
            object->visual->SetAnimTime(row.seconds);
        EXPECT_FLOAT_EQ(sprite.sprite.GetAnimTime(), row.spriteTime);
        EXPECT_FLOAT_EQ(biped.biped.GetTime(), row.bipedFrames);
        EXPECT_FLOAT_EQ(alpha.biped.GetTime(), row.bipedFrames);
        // Wrapping a time that spans several loops leaves a rounding error, so this check allows a
        // fixed tolerance where the others compare closely.
        EXPECT_NEAR(anim.anim.GetTime(), row.animTime, 1e-5f);
    }
    // Nothing was loaded, so there is no particle system; the loop above has called SetAnimTime on
    // this visual as well, which must cope with that.
    EXPECT_EQ(particles.system, nullptr);

    // Animations go back to their start.
    biped.ResetAnimation();
    anim.SetAnimTime(0.05f);
    anim.ResetAnimation();
    EXPECT_EQ(biped.biped.GetTime(), 0.0f);
    EXPECT_EQ(anim.anim.GetTime(), 0.0f);
}

// Update moves an animation only if the object is both enabled and visible; either flag alone is
// not enough.
TEST_F(VideoVisTest, OnlyEnabledVisibleObjectsAnimate)
{
    registry_.Add("vis_blink", testkit::SolidPicture(40, 10, 0xFFFFFFFFu), 4, 10);
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", "vis_blink");
    auto& biped = Make<cutscene::VideoVisBiped>("biped", kFigure);
    auto& anim = Make<cutscene::VideoVisVAnim>("vanim", "vis_squares");
    struct Row {
        uint8_t enabled, visible;
        bool moves;
    };
    const Row rows[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "enabled " << int(row.enabled) << ", visible " << int(row.visible));
        for (auto& object : objects_) {
            object->enabled = row.enabled;
            object->visible = row.visible;
            // Going back to 0 in each round makes a time above 0 proof that this round's update
            // moved it. The step of 0.02 is shorter than the squares' loop of 0.067, so it cannot
            // wrap round to the start.
            object->visual->SetAnimTime(0.0f);
            object->visual->Update(0.02f);
        }
        EXPECT_EQ(sprite.sprite.GetAnimTime() > 0.0f, row.moves);
        EXPECT_EQ(biped.biped.GetTime() > 0.0f, row.moves);
        EXPECT_EQ(anim.anim.GetTime() > 0.0f, row.moves);
    }
}

// Unlike the animated kinds, a particle system is updated whatever its object's flags say; the
// flags only decide whether new particles are born.
TEST_F(VideoVisTest, AParticleSystemEmitsOverTheObjectsBoxOnlyWhileVisibleAndRunsOnRegardless)
{
    // The equal limits of the lifespan give each particle exactly 0.3 seconds, which the ageing
    // steps further down depend on.
    files_->Put("effects/vis_area.p2d", "Part2D = { { Image = \"" + std::string(kDot) +
                                           "\", MaxC = 400, GenRate = 0.001, Lifespan = { 0.3, 0.3 } } }\n");
    auto& particles = Make<cutscene::VideoVisP2D>("p2d", "effects/vis_area.p2d");
    ASSERT_NE(particles.system, nullptr);
    VidObjBase& object = Object(particles);
    object.size = {0.2f, 0.1f};
    object.scale = {2.0f, 1.0f};
    video_.objectOffset = {0.05f, 0.0f};

    struct Row {
        math::Vec2 position;
        math::Vec2 min, max; // the box: centre +- size x scale / 2
    };
    // In the first row the centre is 0.45 + 0.05 = 0.5 and half the width is 0.2 x 2 / 2 = 0.2,
    // hence 0.3 to 0.7; half the height is 0.1 x 1 / 2 = 0.05, hence 0.45 to 0.55.
    const Row rows[] = {{{0.45f, 0.5f}, {0.3f, 0.45f}, {0.7f, 0.55f}}, {{0.15f, 0.2f}, {0.0f, 0.15f}, {0.4f, 0.25f}}};
    // The reference is taken once and read after each Renew, so it relies on Renew emptying the
    // group in place.
    const part2d::Part2DGroup& group = *particles.system->GetGroup(0);
    for (const Row& row : rows) {
        // Particles of the row before lie in another box and would fail the limits below, so they
        // have to be gone before the object moves.
        particles.Renew();
        EXPECT_EQ(group.LiveCount(), 0);
        object.position = row.position;
        particles.Update(0.1f);
        EXPECT_GT(group.LiveCount(), 20);
        for (const part2d::Part2DParticle& p : group.Slots()) {
            // Slots also holds places whose particle is not alive; their positions mean nothing
            // here.
            if (!p.alive)
                continue;
            EXPECT_GE(p.position.x, row.min.x - 1e-5f);
            EXPECT_LE(p.position.x, row.max.x + 1e-5f);
            EXPECT_GE(p.position.y, row.min.y - 1e-5f);
            EXPECT_LE(p.position.y, row.max.y + 1e-5f);
        }
        // For this kind Update writes the object's drawn box; nothing has been rendered in this
        // test.
        EXPECT_NEAR(object.drawnMin.x, row.min.x, 1e-5f);
        EXPECT_NEAR(object.drawnMin.y, row.min.y, 1e-5f);
        EXPECT_NEAR(object.drawnMax.x, row.max.x, 1e-5f);
        EXPECT_NEAR(object.drawnMax.y, row.max.y, 1e-5f);
    }

    // Hidden, or switched off in the editor: the particles age and die,
    // and no new ones come.
    object.visible = 0;
    object.enabled = 0;
    // The particles were born during the last 0.1 seconds, so after 0.25 more their ages run from
    // about 0.25 to 0.35: some have passed 0.3 and some live on. The next 0.1 takes even the
    // youngest past 0.3.
    particles.Update(0.25f);
    EXPECT_GT(group.LiveCount(), 0);
    particles.Update(0.1f);
    EXPECT_EQ(group.LiveCount(), 0);
    particles.Update(0.1f);
    EXPECT_EQ(group.LiveCount(), 0);
    // Its colour follows the object's.
    object.colour = 0x80FF0000u;
    // A step of zero ages nothing but still carries the colour over, even though the object is
    // hidden: alpha 0x80 becomes 128 / 255 and green becomes 0.
    particles.Update(0.0f);
    EXPECT_FLOAT_EQ(particles.system->GetColour().w, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(particles.system->GetColour().y, 0.0f);
}

// The target is borrowed from the image cache pool, at most one per visual. Hiding, unloading and
// deleting give it back; showing and renewing take one if none is held.
TEST_F(VideoVisTest, AnAlphaBipedHiddenByAKeyGivesItsTargetBackAndTakesANewOneWhenShown)
{
    auto* pool = new testkit::FakeCachePool;
    // The graphics own the pool and the raw pointer is kept only to look inside. The pool has to
    // be in place before Make, because the visual takes its target while it is made and loaded.
    gfx_.imageCachePool.reset(pool);
    auto& alpha = Make<cutscene::VideoVisAlphaBiped>("alpha_biped", kFigure);
    ASSERT_NE(alpha.target, nullptr);
    // The screen up to powers of two, 32 bits.
    EXPECT_EQ(alpha.targetWidth, 1024u);
    EXPECT_EQ(alpha.targetHeight, 512u);
    EXPECT_EQ(alpha.target->width, 1024u);
    EXPECT_EQ(alpha.target->height, 512u);
    EXPECT_EQ(alpha.target->bitsPerPixel, 32u);
    EXPECT_EQ(pool->UsedImages().size(), 1u);

    alpha.SetVisible(false);
    EXPECT_EQ(alpha.target, nullptr);
    EXPECT_EQ(pool->UsedImages().size(), 0u);
    // The image goes to the pool's free list and is not destroyed, so it can be lent out again.
    EXPECT_EQ(pool->FreeImages().size(), 1u);
    alpha.SetVisible(true);
    EXPECT_NE(alpha.target, nullptr);
    EXPECT_EQ(pool->UsedImages().size(), 1u);
    // Renew comes while a target is already held and must keep the count at one; a second image
    // taken here would stay in use after the first was given back.
    alpha.Renew();
    EXPECT_EQ(pool->UsedImages().size(), 1u) << "one target at a time";
    alpha.Unload(); // the video stops
    EXPECT_EQ(alpha.target, nullptr);
    EXPECT_EQ(pool->UsedImages().size(), 0u);
    alpha.Renew(); // the video starts again
    EXPECT_EQ(pool->UsedImages().size(), 1u);
    // This deletes the visual, so alpha must not be touched after it.
    objects_.clear();
    EXPECT_EQ(pool->UsedImages().size(), 0u) << "deleted with its object";
}

// Drawing takes two passes: RenderOffscreen puts the opaque biped into the target, then Render
// lays the target on the screen as one tinted quad. Without a filled target, Render draws the
// parts straight to the screen.
TEST_F(VideoVisTest, AnAlphaBipedDrawsThroughItsTargetOrWithoutOneDirectly)
{
    auto* pool = new testkit::FakeCachePool;
    gfx_.imageCachePool.reset(pool);
    auto& alpha = Make<cutscene::VideoVisAlphaBiped>("alpha_biped", kFigure);
    VidObjBase& object = Object(alpha);
    object.position = {0.5f, 0.75f};
    object.colour = 0x80FFFFFFu;
    ASSERT_NE(alpha.target, nullptr);

    // Before anything is in the target, the biped is drawn part by part.
    gfx_.ClearRecords();
    // A target is held but RenderOffscreen has not run yet, so its contents cannot be used; the
    // two draws are the body and the arm.
    alpha.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx_.draws.size(), 2u);

    pool->journal.clear();
    gfx_.ClearRecords();
    alpha.RenderOffscreen(0.02f);
    // The target is begun, cleared to 0 and ended, in that order. Clearing to zero leaves the
    // pixels around the figure transparent, so the quad does not show as a block.
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear 0", "end"}));
    ASSERT_EQ(gfx_.draws.size(), 2u);
    for (const auto& draw : gfx_.draws)
        EXPECT_EQ(draw.vertices[0].colour, 0xFFFFFFFFu) << "drawn untinted into the target";
    // The offscreen pass has set the drawn box, which the next Render uses as the area of its
    // quad, so it is copied for the comparison below.
    const math::Vec2 boxMin = object.drawnMin;
    const math::Vec2 boxMax = object.drawnMax;
    EXPECT_LT(boxMin.x, 0.5f);
    EXPECT_GT(boxMax.x, 0.5f);

    // One quad over the box, the target's part of the screen mapped into it.
    gfx_.ClearRecords();
    pool->journal.clear();
    alpha.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx_.draws.size(), 1u);
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"bind 0"}));
    const std::vector<ScreenVertex>& quad = gfx_.draws[0].vertices;
    float u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
    for (const ScreenVertex& v : quad) {
        u0 = std::min(u0, v.u);
        u1 = std::max(u1, v.u);
        v0 = std::min(v0, v.v);
        v1 = std::max(v1, v.v);
        // The half-transparent colour comes in only here, once for the whole figure, so
        // overlapping parts do not show through each other.
        EXPECT_EQ(v.colour, 0x80FFFFFFu);
    }
    // The box reaches one pixel further, over its far edges' pixels.
    EXPECT_NEAR(u0, boxMin.x * 1000.0f / 1024.0f, 1e-5f);
    EXPECT_NEAR(u1, (boxMax.x + 0.001f) * 1000.0f / 1024.0f, 1e-5f);
    EXPECT_NEAR(v0, boxMin.y * 500.0f / 512.0f, 1e-5f);
    EXPECT_NEAR(v1, (boxMax.y + 0.002f) * 500.0f / 512.0f, 1e-5f);

    // Additive objects blend the quad additively, and only the quad.
    object.additive = 1;
    gfx_.ClearRecords();
    alpha.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx_.draws.size(), 1u);
    std::vector<uint32_t> destBlends;
    for (const auto& change : gfx_.renderStates)
        if (change.kind == kRsDestBlend)
            destBlends.push_back(change.value);
    // Two changes are expected: the additive blend is set before the quad, and another one follows
    // it, so that later draws are not additive too.
    ASSERT_EQ(destBlends.size(), 2u);
    EXPECT_EQ(destBlends[0], static_cast<uint32_t>(kBlendOne));
    EXPECT_NE(destBlends[1], static_cast<uint32_t>(kBlendOne));
    object.additive = 0;

    // Without a target, whether none could be had or it was given back.
    alpha.SetVisible(false);
    gfx_.ClearRecords();
    alpha.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx_.draws.size(), 2u);
    // With no quad to carry the tint, the parts take the object's colour themselves.
    EXPECT_EQ(gfx_.draws[0].vertices[0].colour, 0x80FFFFFFu);
    // This destroys the pool, so the raw pointer must not be used from here on. The visual has
    // already given its target back, and showing it again finds no pool and leaves the target
    // null.
    gfx_.imageCachePool.reset();
    alpha.SetVisible(true);
    EXPECT_EQ(alpha.target, nullptr);
    // RenderOffscreen still reports success when there is no target to draw into.
    EXPECT_TRUE(alpha.RenderOffscreen(0.02f));
    gfx_.ClearRecords();
    alpha.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx_.draws.size(), 2u);
}

TEST_F(VideoVisTest, HitTestsFollowEachKindsShape)
{
    // The sprite's rectangle where it was last placed, turned with the object.
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", kFramePicture);
    Object(sprite).position = {0.5f, 0.5f};
    Object(sprite).size = {0.2f, 0.1f};
    EXPECT_TRUE(sprite.HasHitShape());
    // Layout places the sprite without drawing it. The rectangle then covers 0.4 to 0.6 across and
    // 0.45 to 0.55 down, and the three probes lie just inside or outside those limits.
    sprite.Layout({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(sprite.HitTest({0.59f, 0.54f}));
    EXPECT_FALSE(sprite.HitTest({0.61f, 0.5f}));
    EXPECT_FALSE(sprite.HitTest({0.5f, 0.56f}));
    Object(sprite).rotation = 90.0f;
    // The hit shape is the one from the last placing, so a new rotation counts only after another
    // Layout. The long side now stands upright: a point 0.09 to the side misses, and one 0.1 below
    // hits.
    sprite.Layout({0.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(sprite.HitTest({0.59f, 0.5f})) << "turned a quarter, it is narrow";
    EXPECT_TRUE(sprite.HitTest({0.5f, 0.6f}));

    // The box of particle systems and streams includes its edges.
    auto& particles = Make<cutscene::VideoVisP2D>("p2d");
    // The box is worked out from the object alone, with no system loaded: 0.25 +- 0.25 x 2 / 2
    // across and 0.5 +- 0.5 x 0.5 / 2 down. These values are exact in binary, so the probes on the
    // edges are not upset by rounding.
    Object(particles).position = {0.25f, 0.5f};
    Object(particles).size = {0.25f, 0.5f};
    Object(particles).scale = {2.0f, 0.5f};
    EXPECT_TRUE(particles.HasHitShape());
    struct Probe {
        math::Vec2 point;
        bool hit;
    };
    const Probe probes[] = {{{0.0f, 0.375f}, true},   {{0.5f, 0.625f}, true},  {{0.25f, 0.5f}, true},
                            {{-0.001f, 0.5f}, false}, {{0.501f, 0.5f}, false}, {{0.25f, 0.374f}, false},
                            {{0.25f, 0.626f}, false}};
    for (const Probe& probe : probes)
        EXPECT_EQ(particles.HitTest(probe.point), probe.hit) << probe.point.x << ", " << probe.point.y;
    auto& stream = Make<cutscene::VideoVisStream>("ogv");
    EXPECT_FALSE(stream.HasHitShape());
    EXPECT_FALSE(stream.HitTest({0.5f, 0.5f})) << "no stream, nothing to hit";

    // A biped part, where the biped was last drawn: the body stands on the
    // object's position, the arm reaches left 24 pixels up.
    auto& biped = Make<cutscene::VideoVisBiped>("biped", kFigure);
    Object(biped).position = {0.5f, 0.75f};
    EXPECT_TRUE(biped.HasHitShape());
    // The hit test reads the pose as last drawn, so the biped has to be rendered before it is
    // probed.
    biped.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(biped.HitTest({0.5f, 0.75f - 8.0f / kScreenH}));
    // Offsets are in pixels, divided by the screen's size to make fractions. The arm is hit 12
    // pixels to the left; the same distance to the right misses, which shows that the test goes by
    // the parts and not by one box round them.
    EXPECT_TRUE(biped.HitTest({0.5f - 12.0f / kScreenW, 0.75f - 24.0f / kScreenH}));
    EXPECT_FALSE(biped.HitTest({0.5f + 12.0f / kScreenW, 0.75f - 24.0f / kScreenH}));
    EXPECT_FALSE(biped.HitTest({0.5f, 0.75f + 8.0f / kScreenH}));
    auto& unknown = Make<cutscene::VideoVisBiped>("biped", "vis_nobody");
    // A failed load leaves a usable visual with no shape to hit, and the only other sign is the
    // error in the log.
    EXPECT_FALSE(unknown.HasHitShape());
    EXPECT_TRUE(log_.Contains("unable to find biped animation vis_nobody", util::MSG_ERROR)) << log_.All();
}

// Loading alone sets the size and the box, with no Render, so the object's position has to be set
// before Load.
TEST_F(VideoVisTest, ABipedGivesTheObjectItsAnimationsSizeAndBox)
{
    VidObjBase& object = *objects_.emplace_back(std::make_unique<VidObjBase>(&video_));
    object.position = {0.5f, 0.5f};
    object.visual = cutscene::CreateVideoVisual("biped", &object);
    object.visual->Load(kFigure);
    // A cast to a reference throws on the wrong type, so no null check is needed.
    auto& biped = dynamic_cast<cutscene::VideoVisBiped&>(*object.visual);
    math::Vec2 min, max;
    biped.biped.GetAnimationBounds(min, max);
    EXPECT_GT(max.x - min.x, 0.0f);
    EXPECT_FLOAT_EQ(object.size.x, max.x - min.x);
    EXPECT_FLOAT_EQ(object.size.y, max.y - min.y);
    // The animation's bounds are relative to the biped's place, so the box is the object's
    // position plus those bounds.
    EXPECT_FLOAT_EQ(object.drawnMin.x, 0.5f + min.x);
    EXPECT_FLOAT_EQ(object.drawnMax.y, 0.5f + max.y);

    // The alpha biped leaves both alone.
    VidObjBase& other = *objects_.emplace_back(std::make_unique<VidObjBase>(&video_));
    other.visual = cutscene::CreateVideoVisual("alpha_biped", &other);
    other.visual->Load(kFigure);
    // These are the values the object had before the load; the alpha biped's box is written later,
    // by its offscreen pass.
    EXPECT_FLOAT_EQ(other.size.x, 0.1f);
    EXPECT_FLOAT_EQ(other.drawnMax.x, 0.0f);
    EXPECT_TRUE(other.visual->HasHitShape());
}

TEST_F(VideoVisTest, SoftBodiesAndVertexAnimationsTakeTheObjectsPlaceScaleAndColour)
{
    files_->Put("bodies/vis_cloth.lua", "Softbody = { Image = 'vis_frame.png', Width = 4, Height = 3 }");
    auto& cloth = Make<cutscene::VideoVisSoftbody>("softbody", "bodies/vis_cloth.lua");
    VidObjBase& sheet = Object(cloth);
    ASSERT_NE(cloth.body, nullptr);
    EXPECT_NEAR(sheet.size.x, 0.1f, 1e-5f);
    EXPECT_NEAR(sheet.size.y, 0.1f, 1e-5f);
    sheet.position = {0.3f, 0.4f};
    sheet.scale = {2.0f, 3.0f};
    sheet.colour = 0x80FF0000u;
    gfx_.ClearRecords();
    cloth.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx_.draws.size(), 1u);
    EXPECT_EQ(gfx_.draws[0].vertices[0].colour, 0x80FF0000u);
    EXPECT_FLOAT_EQ(cloth.body->position.x, 0.3f);
    // The body takes one factor for both directions, so the object's height factor of 3 is
    // ignored.
    EXPECT_FLOAT_EQ(cloth.body->scale.y, 2.0f) << "the body scales by the object's width factor";
    EXPECT_TRUE(cloth.HasHitShape());
    // The position is the sheet's top-left corner and not its centre: 0.1 x 2 makes it reach from
    // 0.3 to 0.5 across and from 0.4 to 0.6 down.
    EXPECT_TRUE(cloth.HitTest({0.45f, 0.55f}));
    EXPECT_FALSE(cloth.HitTest({0.25f, 0.55f}));
    // Flush lets go of the picture but not of the body, so the next Render has to fetch the
    // picture again.
    cloth.Flush();
    gfx_.ClearRecords();
    cloth.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx_.draws.size(), 1u) << "its picture comes back when drawn";
    Make<cutscene::VideoVisSoftbody>("softbody", "bodies/vis_none.lua");
    EXPECT_TRUE(log_.Contains("unable to load soft body bodies/vis_none.lua", util::MSG_ERROR)) << log_.All();

    auto& anim = Make<cutscene::VideoVisVAnim>("vanim", "vis_squares");
    VidObjBase& squares = Object(anim);
    squares.position = {0.5f, 0.5f};
    squares.scale = {2.0f, 1.0f};
    squares.colour = 0x8000FF00u;
    squares.additive = 1;
    // Set only now, since the soft body checks above expect no offset. It moves the animation from
    // 0.5 to 0.6.
    video_.objectOffset = {0.1f, 0.0f};
    gfx_.ClearRecords();
    anim.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx_.draws.size(), 1u);
    EXPECT_FLOAT_EQ(anim.anim.position.x, 0.6f);
    EXPECT_FLOAT_EQ(anim.anim.scale.x, 2.0f);
    EXPECT_TRUE(anim.anim.additive);
    EXPECT_EQ(anim.anim.Entries().front()->colour, 0x8000FF00u);
    EXPECT_TRUE(anim.HasHitShape());
    // Unflipped, the animation draws its pieces mirrored about its position.
    EXPECT_TRUE(anim.HitTest({0.59f, 0.51f})) << "inside the square as drawn";
    EXPECT_FALSE(anim.HitTest({0.61f, 0.51f}));
    Make<cutscene::VideoVisVAnim>("vanim", "vis_nothing");
    EXPECT_TRUE(log_.Contains("unable to find vertex animation vis_nothing", util::MSG_ERROR)) << log_.All();
}

// RenderDebug looks at the visual's own mask flag and draws nothing while it is unset. With it
// set, the shape is drawn in a fixed red that differs by kind in its alpha alone, whatever the
// object's colour.
TEST_F(VideoVisTest, MaskShapesAreDrawnAgainInRedForTheDeveloper)
{
    auto& sprite = Make<cutscene::VideoVisSprite>("sprite", kFramePicture);
    auto& biped = Make<cutscene::VideoVisBiped>("biped", kFigure);
    for (auto& object : objects_)
        object->position = {0.5f, 0.5f};
    struct Row {
        VideoVisBase* visual;
        uint32_t colour;
        size_t draws;
    };
    // The sprite is one quad, while the biped draws its body and arm, hence one draw and two.
    const Row rows[] = {{&sprite, 0xA0FF0000u, 1}, {&biped, 0x96FF0000u, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.visual->kind);
        gfx_.ClearRecords();
        row.visual->RenderDebug({0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(gfx_.draws.empty()) << "not a mask";
        row.visual->mask = 1;
        row.visual->RenderDebug({0.0f, 0.0f}, 1.0f);
        ASSERT_EQ(gfx_.draws.size(), row.draws);
        for (const auto& draw : gfx_.draws)
            EXPECT_EQ(draw.vertices[0].colour, row.colour);
    }
}

} // namespace
