// Background elements: kinds by name whatever their case (built in and
// registered), the pan's re-entry on the far side of the view, what the
// decal kinds do each frame, a particle system's prewarm steps, and the
// visibility margin.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/background/bg_animated.h"
#include "engine/background/bg_decal.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/background/custom_component_factory.h"
#include "engine/script/write_lua.h"
#include "engine/ui/movers/particle_cache.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "tests/engine/background/background_kit.h"
#include "tests/support/test_clock.h"

namespace {

using background::BGElement;
using background::BGScene;

// A registered kind that draws nothing and notes its clicks.
class Ripple : public BGElement {
public:
    explicit Ripple(BGScene* scene) : BGElement(scene) {}
    void Render(const math::Vec2&, float) override {}
    void SetResourceName(const std::string&) override {}
};

std::unique_ptr<BGElement> MakeRipple(BGScene* scene) { return std::make_unique<Ripple>(scene); }

// The particle subsystem's cache as a double: one system that counts its
// updates.
class CountingSystem : public ui::ParticleSystem {
public:
    int32_t GroupCount() const override { return 1; }
    int32_t ParticleCount(int32_t) const override { return 10; }
    int32_t LiveCount(int32_t) const override { return 0; }
    void EmitParticle(int32_t, const math::Vec2&) override {}
    void EmitAlongLine(const math::Vec2&, const math::Vec2&) override {}
    // The length of the step is ignored: the prewarm is checked by how many steps it takes.
    void Update(float) override { ++updates; }
    void Render(const math::Vec2&, float) override {}
    bool Generate(float, const math::Vec2&, const math::Vec2&, bool) override { return true; }
    void Reset() override { ++resets; }

    int updates = 0;
    int resets = 0;
};

// Installs itself as the application's cache for as long as it lives. A test that uses it must
// drop the elements holding its system before it goes out of scope, since the fixture's scene
// outlives the test's locals and an element returns its system when destroyed.
class CountingCache : public ui::ParticleCache {
public:
    CountingCache() { Install(this); }
    ~CountingCache() override { Install(nullptr); }
    // One system is handed out for every request for fx/dust.p2d, so its update count carries over
    // between elements and has to be set back before a check. Any other file gives null.
    ui::ParticleSystem* Acquire(const std::string& file) override
    {
        ++acquired;
        return file == "fx/dust.p2d" ? &system : nullptr;
    }
    void Release(ui::ParticleSystem*) override { ++released; }

    CountingSystem system;
    int acquired = 0;
    int released = 0;
};

class BGElementTest : public bgkit::BackgroundTest {
protected:
    // The element's lines as the scene writer writes them.
    static std::string Written(const BGElement& element)
    {
        // Write puts out an element's fields without a table round them, so one named E is opened
        // here. Fixed floats give six decimals, as in 1.500000, which the tests search for.
        script::WriteLua writer;
        writer.SetFixedFloats(true);
        writer.OpenMemory();
        writer.BeginTable("E");
        element.Write(writer);
        writer.EndTable(false);
        util::MemoryFile* memory = writer.GetMemory();
        return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    }

    // The only element of a scene read from one element's table.
    BGElement& One(const std::string& element)
    {
        // The element belongs to scene_, and the next call replaces that scene, so a reference got
        // here is good until then. The new scene is read before the old one is destroyed.
        scene_ = Read("BGScene = { Background = { " + element + " } }");
        const auto& list = scene_->FrontElements().empty() ? scene_->BackElements() : scene_->FrontElements();
        EXPECT_EQ(list.size(), 1u);
        return *list.front();
    }

    std::unique_ptr<BGScene> scene_;
};

TEST_F(BGElementTest, KindsAreFoundByNameWithoutRegardToCase)
{
    // The factory is one for the process, so the kind is taken out again at the end and other
    // tests do not find it.
    background::CustomComponentFactory::Get().Register("Ripple", &MakeRipple, 56, nullptr);
    struct Case {
        const char* type;
        int32_t kind; // -1: nothing made
        const char* written;
    };
    // A built-in kind is written in lower case, however the file spells it; a registered one in
    // the spelling it was registered with, so 'ripple' comes back as Ripple.
    const Case cases[] = {
        {"Decal", background::kDecal, "decal"},        {"DECAL", background::kDecal, "decal"},
        {"uvDecal", background::kUVDecal, "uvdecal"},  {"BobDecal", background::kBobDecal, "bobdecal"},
        {"rotdecal", background::kRotDecal, "rotdecal"}, {"GlowDecal", background::kGlowDecal, "glowdecal"},
        {"PanDecal", background::kPanDecal, "pandecal"}, {"Biped", background::kBiped, "biped"},
        {"VAnim", background::kVAnim, "vanim"},        {"PARTSYS", background::kPartSys, "partsys"},
        {"ripple", background::kRegistered, "Ripple"}, {"vfxdrop", background::kRegistered, "VFXDrop"},
        {"tree", -1, ""},                              {"", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        files.Put("bg/kind.lua", std::string("BGScene = { Background = { { Type = '") + c.type + "' } } }");
        BGScene scene;
        // An unknown kind costs its element and a message, not the scene: Load is still true.
        ASSERT_TRUE(scene.Load("bg/kind.lua"));
        if (c.kind < 0) {
            EXPECT_TRUE(scene.FrontElements().empty());
            EXPECT_TRUE(log.Contains(std::string("Background element of type '") + c.type + "' is of no known kind",
                                     util::MSG_BADDATA))
                << log.All();
            continue;
        }
        ASSERT_EQ(scene.FrontElements().size(), 1u);
        const BGElement& element = *scene.FrontElements()[0];
        EXPECT_EQ(element.kind, c.kind);
        EXPECT_EQ(element.GetTypeName(), c.written);
        EXPECT_NE(Written(element).find(std::string("   Type = \"") + c.written + "\",\n"), std::string::npos)
            << Written(element);
    }
    background::CustomComponentFactory::Get().Unregister("Ripple");
    EXPECT_EQ(background::GetKindName(12), "unknown");
    EXPECT_EQ(background::FindKind("nothing"), background::kUnnamed);
}

TEST_F(BGElementTest, APanningDecalReEntersOnTheFarSideAlongItsMainDirection)
{
    // The view stands at (0.3, 0.2); the decal is 0.2 x 0.1 and starts at
    // `from`.
    struct Case {
        const char* what;
        math::Vec2 from, dir;
        float dt;
        math::Vec2 now;
    };
    // The view covers 0.3 to 1.3 across and 0.2 to 1.2 down. Going right, 1.2 + 0.5 x 0.5 = 1.45
    // is outside, so x becomes 0.3 - 0.2 = 0.1, the view's left edge less the decal's width; y
    // goes back to the start's 0.5 instead of moving on to 0.55. Going up, 0.2 - 0.5 = -0.3 is
    // outside and y becomes 1.2, the bottom edge. The larger part of Dir decides which axis wraps.
    const Case cases[] = {
        {"still in view, it only moves", {0.6f, 0.5f}, {0.1f, 0.0f}, 0.5f, {0.65f, 0.5f}},
        {"right: its right edge at the view's left edge, at its start height", {1.2f, 0.5f}, {0.5f, 0.1f}, 0.5f,
         {0.1f, 0.5f}},
        {"left: at the view's right edge", {0.2f, 0.5f}, {-0.5f, 0.1f}, 0.5f, {1.3f, 0.5f}},
        {"down: its bottom edge at the view's top edge, at its start column", {0.6f, 1.0f}, {0.1f, 0.5f}, 1.0f,
         {0.6f, 0.1f}},
        {"up: at the view's bottom edge", {0.6f, 0.2f}, {0.1f, -0.5f}, 1.0f, {0.6f, 1.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream table;
        table << "{ Type = 'pandecal', Pos = { " << c.from.x << ", " << c.from.y << " }, Size = { 0.2, 0.1 }, Dir = { "
              << c.dir.x << ", " << c.dir.y << " } }";
        BGElement& decal = One(table.str());
        scene_->Max = math::Vec2(5.0f, 5.0f);
        scene_->SetViewPos({0.3f, 0.2f});
        ASSERT_TRUE(decal.IsVisible(scene_->GetView(), 1.0f));
        decal.Tick(c.dt);
        EXPECT_NEAR(decal.Pos.x, c.now.x, 1e-5f);
        EXPECT_NEAR(decal.Pos.y, c.now.y, 1e-5f);
    }
}

TEST_F(BGElementTest, DecalsSizeSpinBobGlowAndScrollTheirTexture)
{
    // Its size counts as read from the file even without a Size: it stays.
    BGElement& unsized = One("{ Type = 'decal', SpriteImg = 'bg/rock.png' }");
    unsized.Tick(0.0f);
    EXPECT_FLOAT_EQ(unsized.Size.x, 0.0f);
    // Made as an editor brush makes it, it takes its image's size.
    std::unique_ptr<BGElement> brushed = background::CreateElement(scene_.get(), "decal");
    brushed->SetResourceName("bg/rock.png");
    brushed->Tick(0.0f);
    EXPECT_FLOAT_EQ(brushed->Size.x, 64.0f / 1366.0f);
    EXPECT_FLOAT_EQ(brushed->Size.y, 32.0f / 768.0f);

    auto& spinner = static_cast<background::BGDecal&>(
        One("{ Type = 'rotdecal', SpriteImg = 'bg/rock.png', Size = { 0.1, 0.1 }, Dir = { 0.5, 0.5 } }"));
    spinner.Tick(0.1f);
    EXPECT_NEAR(spinner.Rotation, 30.0f, 1e-4f) << "300 degrees a second";

    // A bob of Dir (1, 0) swings across by up to 0.1 x zoom.
    auto& bee = static_cast<background::BGDecal&>(
        One("{ Type = 'bobdecal', SpriteImg = 'bg/bee.png', Pos = { 0.4, 0.4 }, Size = { 0.1, 0.1 }, Dir = { 1, 0 } }"));
    // The first tick comes before the phase is set by hand. The next 0.5 s bring the phase to pi /
    // 2, where the sine is 1 and the swing is at its widest.
    bee.Tick(0.0f);
    bee.phase = static_cast<float>(M_PI / 2) - 0.5f;
    bee.Tick(0.5f);
    graphics.ClearRecords();
    bee.Render({0.0f, 0.0f}, 2.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // The sprite is placed by its centre: (0.4 + 0.05) x 2, plus the full swing of 0.1 x 2, is
    // 1.1. Dir has no vertical part, so y stays at 0.9.
    EXPECT_NEAR(bee.sprite.pos.x, (0.45f) * 2.0f + 0.2f, 1e-5f);
    EXPECT_NEAR(bee.sprite.pos.y, 0.45f * 2.0f, 1e-5f);

    // A glow pulses between half and full alpha, every 2 pi / 1.57 seconds,
    // always additive.
    auto& lamp = static_cast<background::BGDecal&>(
        One("{ Type = 'glowdecal', SpriteImg = 'bg/lamp.png', Size = { 0.1, 0.1 } }"));
    lamp.Tick(0.0f);
    // Both start outside the range of alpha, so the first sample replaces them. The loop runs just
    // over one pulse of about 4.0 s and so meets the dimmest and the brightest point.
    float low = 2.0f, high = -1.0f;
    for (float t = 0.0f; t < 4.1f; t += 0.05f) {
        lamp.Tick(0.05f);
        lamp.Render({0.0f, 0.0f}, 1.0f);
        low = std::min(low, lamp.Alpha);
        high = std::max(high, lamp.Alpha);
    }
    EXPECT_NEAR(low, 0.5f, 0.01f);
    EXPECT_NEAR(high, 1.0f, 0.01f);
    EXPECT_TRUE(lamp.sprite.additive);
    EXPECT_FALSE(lamp.Additive) << "its own flag stays";
}

TEST_F(BGElementTest, AScrollingTextureWrapsOnlyWhereItGrows)
{
    testkit::TestClock clock;
    testkit::ScopedProcessClock processClock{clock};
    // Thirty even frames of 0.05 s bring the smoothed delta close to 0.05, and the step close to
    // 0.1.
    for (int i = 0; i < 30; ++i) {
        clock.Advance(0.05);
        util::FrameTimer::Instance().Update();
    }
    const float step = util::FrameTimer::Instance().SmoothedDelta() * 2.0f;
    // Four renders at 10 x 0.09 or more add at least 3.6, so the offset is sure to pass 3.
    ASSERT_GT(step, 0.09f);

    auto& water = static_cast<background::BGUVDecal&>(
        One("{ Type = 'uvdecal', SpriteImg = 'bg/rock.png', Size = { 0.1, 0.1 }, Dir = { 10, -10 } }"));
    water.Tick(0.0f);
    const math::Vec2 uvMin = water.sprite.uvMin;
    // Render moves the offset, by the frame timer's smoothed delta, as it is given no step of its
    // own. With a step of 0.1 four renders bring x to 4 and back to 1, and y to -4.
    for (int i = 0; i < 4; ++i)
        water.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(water.uvOffset.x, 4 * 10 * step - 3.0f, 1e-4f) << "past 3 it comes back by 3";
    EXPECT_NEAR(water.uvOffset.y, -4 * 10 * step, 1e-4f) << "it falls without bound";
    EXPECT_FLOAT_EQ(water.sprite.uvMin.x, uvMin.x) << "the texture window is put back";
}

TEST_F(BGElementTest, AParticleSystemRunsAheadByItsStartTimeAtItsFirstTick)
{
    CountingCache cache;
    struct Case {
        const char* startTime;
        int updates; // at the first tick with a positive step, the step's own included
    };
    // However far a file asks, a system runs a minute ahead at most.
    const Case cases[] = {{"-1", 1}, {"0", 1}, {"0.5", 51}, {"2", 201}, {"100", 6001}, {"1e30", 6001}};
    // The expected counts are StartTime x 100 steps plus the tick's own: 0.5 gives 50 + 1, 2 gives
    // 200 + 1. Above 60 the count stays at 6000 + 1, and zero or less adds none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        auto& dust = static_cast<background::BGPartSys&>(
            One(std::string("{ Type = 'partsys', PartSys = 'fx/dust.p2d', StartTime = ") + c.startTime + " }"));
        ASSERT_EQ(dust.system, &cache.system);
        cache.system.updates = 0;
        // A tick of no length updates once and leaves the prewarm waiting for the next tick with a
        // positive step.
        dust.Tick(0.0f);
        EXPECT_EQ(cache.system.updates, 1) << "no prewarm without time passing";
        cache.system.updates = 0;
        dust.Tick(0.02f);
        EXPECT_NEAR(cache.system.updates, c.updates, 1);
        cache.system.updates = 0;
        dust.Tick(0.02f);
        EXPECT_EQ(cache.system.updates, 1) << "only once";
        dust.ResetState();
        EXPECT_EQ(dust.prewarmPending, std::atof(c.startTime) > 0.0f) << "a rewind prewarms again";
    }
    EXPECT_TRUE(log.Contains("Background particle system fx/dust.p2d runs ahead 60 s, not 100", util::MSG_BADDATA))
        << log.All();
    // Counted from here, since the cases above gave their systems back whenever a new scene
    // replaced the old one.
    const int released = cache.released;
    scene_.reset();
    EXPECT_EQ(cache.released, released + 1) << "the system goes back to the cache with its element";

    // The application takes its cache away at its end while the scenes of
    // cached rooms live on: their systems still go back to the cache they
    // came from.
    One("{ Type = 'partsys', PartSys = 'fx/dust.p2d' }");
    // Uninstalled before the scene is destroyed: the element has to remember the cache it acquired
    // from, as no cache is installed by the time it lets go of its system.
    ui::ParticleCache::Install(nullptr);
    scene_.reset();
    EXPECT_EQ(cache.released, released + 2) << "the system goes back to its own cache once that is uninstalled";
    ui::ParticleCache::Install(&cache);

    BGElement& missing = One("{ Type = 'partsys', PartSys = 'fx/none.p2d' }");
    EXPECT_EQ(static_cast<background::BGPartSys&>(missing).system, nullptr);
    EXPECT_TRUE(log.Contains("Background particle system fx/none.p2d is not available")) << log.All();
    // Without a system both calls have nothing to work on and must simply return.
    missing.Tick(0.1f);
    missing.Render({0.0f, 0.0f}, 1.0f);
}

TEST_F(BGElementTest, AnElementReachingWithinTheMarginOfTheScreenIsVisible)
{
    struct Case {
        math::Vec2 pos;
        bool visible;
    };
    // A 0.2 x 0.2 element: its radius is 0.1, its centre 0.1 from its corner.
    const Case cases[] = {
        {{0.5f, 0.5f}, true},   {{1.04f, 0.5f}, true},  {{1.06f, 0.5f}, false},
        {{-0.24f, 0.5f}, true}, {{-0.26f, 0.5f}, false}, {{0.5f, -0.26f}, false},
    };
    // The limit falls between 0.04 and 0.06 past the edge. At x = 1.04 the centre is 1.14 and,
    // less the radius 0.1, lies 0.04 beyond 1, still visible; at 1.06 it lies 0.06 beyond and is
    // hidden. On the left, -0.24 and -0.26 mirror this.
    BGElement& element = One("{ Type = 'decal', Size = { 0.2, 0.2 } }");
    for (const Case& c : cases) {
        element.Pos = c.pos;
        EXPECT_EQ(element.IsVisible({0.0f, 0.0f}, 1.0f), c.visible) << c.pos.x << ", " << c.pos.y;
    }
}

TEST_F(BGElementTest, AnimatedCharactersWithoutAKnownAnimationKeepTheirSizeAndDrawNothing)
{
    struct Case {
        const char* element;
        const char* logged; // "" for nothing
    };
    const Case cases[] = {
        {"{ Type = 'biped', Pos = { 0.3, 0.3 } }", ""},
        {"{ Type = 'vanim', Pos = { 0.3, 0.3 } }", ""},
        {"{ Type = 'biped', Pos = { 0.3, 0.3 }, Biped = 'nobody' }", "Background biped animation nobody does not exist"},
        {"{ Type = 'vanim', Pos = { 0.3, 0.3 }, AnimName = 'nothing' }",
         "Background vertex animation nothing does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Cleared for each case, or a message from an earlier one could pass for this one's.
        log.Clear();
        BGElement& element = One(c.element);
        // Without a Size in the file these kinds start at 0.1 x 0.1, where a plain decal stays at
        // 0.
        EXPECT_FLOAT_EQ(element.Size.x, 0.1f);
        EXPECT_FLOAT_EQ(element.Size.y, 0.1f);
        graphics.ClearRecords();
        element.Tick(0.1f);
        element.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(graphics.draws.empty());
        // A missing name is accepted in silence; a name that leads to no animation is reported as
        // bad data.
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged, util::MSG_BADDATA)) << log.All();
        else
            EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
    }
}

TEST_F(BGElementTest, DropsWrittenWithTheirSceneReadBackEqual)
{
    graphics.pictures["fx/drop.png"] = testkit::SolidPicture(8, 16, 0xFF80C0FFu);
    // Gives the splash a particle file to be read from, which the prototype checked at the end
    // needs.
    files.Put("fx/splash.p2d", "Part2D = { { Image = 'fx/drop.png', MaxC = 5, Lifespan = { 1, 1 } } }");
    const BGElement& first = One("{ Type = 'VFXDrop', VFXName = 'gutter', DropSprite = 'fx/drop.png',"
                                 "  SplashPart = 'fx/splash.p2d', From = { 0.25, 0.1 }, To = { 0.25, 0.75 },"
                                 "  Acceleration = 1.5, Frequency = 0.4, RandomDelay = 0.2, WiggleZone = { 0.01, 0 } }");
    // Kept as text because `first` refers into the scene that the next One replaces.
    const std::string written = Written(first);
    for (const char* key : {"VFXName = \"gutter\"", "DropSprite = \"fx/drop.png\"", "SplashPart = \"fx/splash.p2d\"",
                            "Acceleration = 1.500000", "Frequency = 0.400000", "RandomDelay = 0.200000",
                            "WiggleZone = { 0.010000, 0.000000 }"})
        EXPECT_NE(written.find(key), std::string::npos) << key << " in " << written;
    EXPECT_EQ(written.find("SplashSprite"), std::string::npos) << "no splash sprite, none written";
    EXPECT_EQ(written.find("DropPart"), std::string::npos);

    // The text begins with the name E; from the first brace on it is a bare table, which One can
    // put into a scene.
    const auto& again = static_cast<const background::BGDropFX&>(One(written.substr(written.find('{'))));
    // Writing what was read gives the same text again, so a written field that reading dropped or
    // changed shows here.
    EXPECT_EQ(Written(again), written);
    EXPECT_EQ(again.drops.name, "gutter");
    EXPECT_FLOAT_EQ(again.drops.to.y, 0.75f);
    EXPECT_FLOAT_EQ(again.drops.wiggleZone.x, 0.01f);
    EXPECT_NE(again.drops.splashPrototype, nullptr);
}

} // namespace
