// Smoke puffs: their life of frames, cross-fades and death, the generator's
// timing, the choice of frame pictures, and a series without pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/vfx/env/smoke.h"
#include "engine/vfx/env/smoke_generator.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

// The five pictures are the frames of the "mist" series. Tests run puffs through a SmokeGenerator
// or drive a single Smoke by hand, and the seeds make frame choices and frame times repeatable. A
// screen of 1000 x 500 keeps the pixel values round.
class SmokeTest : public fx_test::SeededFx {
protected:
    SmokeTest()
    {
        for (int i = 1; i <= 5; ++i)
            graphics.pictures["effects/mist_" + std::to_string(i) + ".png"] = {32, 32, std::vector<uint32_t>(32 * 32)};
    }

    testkit::RecordingGraphics graphics{1000, 500};
};

TEST_F(SmokeTest, APuffShowsFourFramesFadesOutAndIsDeleted)
{
    vfx::SmokeGenerator generator;
    generator.Update(0.3f);
    EXPECT_TRUE(generator.Puffs().empty()) << "the first puff waits one interval";
    generator.Update(0.2f);
    ASSERT_EQ(generator.Puffs().size(), 1u);
    // With spawning off the list holds just this puff, so an empty list means that the puff has
    // died.
    generator.enabled = false;
    // The generator owns the puff and deletes it once dead, so this pointer may be read only while
    // the list is not empty.
    const vfx::Smoke* puff = generator.Puffs()[0];
    EXPECT_EQ(puff->framesLeft, 4);
    EXPECT_FALSE(puff->previous.HasImage());

    // Every frame change, in 0.05 s steps until the puff is gone.
    std::vector<std::string> shown{puff->current.name};
    std::vector<float> frameTimes{puff->frameTimer.duration};
    float life = 0.2f; // the spawning update was the puff's first
    bool fadedOut = false;
    // Five frame times last at most 5 x 4 = 20 s; the bound of 60 s ends the loop should the puff
    // never die.
    while (!generator.Puffs().empty() && life < 60.0f) {
        const std::string before = puff->current.name;
        const int32_t framesBefore = puff->framesLeft;
        generator.Update(0.05f);
        life += 0.05f;
        if (generator.Puffs().empty())
            break;
        // framesLeft is compared rather than the name, since the last change brings no new
        // picture: it adds a fifth frame time but no fifth name.
        if (puff->framesLeft != framesBefore) {
            EXPECT_EQ(puff->previous.name, before) << "the old frame fades out";
            frameTimes.push_back(puff->frameTimer.duration);
            if (puff->current.HasImage())
                shown.push_back(puff->current.name);
            else
                fadedOut = true;
        }
    }
    EXPECT_TRUE(generator.Puffs().empty());
    EXPECT_TRUE(fadedOut) << "the last change leaves only the old frame";
    ASSERT_EQ(shown.size(), 4u);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NE(shown[i], shown[i - 1]) << "four frames never repeat directly";
    ASSERT_EQ(frameTimes.size(), 5u);
    float total = 0.0f;
    for (float t : frameTimes) {
        EXPECT_GE(t, 2.0f);
        EXPECT_LE(t, 4.0f);
        total += t;
    }
    // A frame ends only at the first 0.05 s step after its time is up, so the measured life can
    // run over by about a step for each of the five frames.
    EXPECT_NEAR(life, total, 0.06f * 5) << "dead at the end of the fifth frame time";
}

TEST_F(SmokeTest, OnePuffASpawnWhateverTheFrameTime)
{
    vfx::SmokeGenerator generator;
    for (size_t calls = 1; calls <= 3; ++calls) {
        // 100 s is far longer than a puff's whole life, yet a puff changes at most one frame in an
        // Update: the first one still lives after three calls.
        generator.Update(100.0f);
        EXPECT_EQ(generator.Puffs().size(), calls);
    }
}

TEST_F(SmokeTest, PuffsAppearInTheSpreadBoxWithTheGeneratorsAlpha)
{
    vfx::SmokeGenerator generator;
    generator.spawnPosition = math::Vec2(0.5f, 0.5f);
    generator.spread = math::Vec2(0.1f, 0.2f);
    generator.spreadEnabled = true;
    generator.alpha = 0.5f;
    for (int i = 0; i < 20; ++i) {
        generator.Update(0.5f);
        const vfx::Smoke* puff = generator.Puffs().back();
        EXPECT_FLOAT_EQ(puff->alphaFactor, 0.5f);
        // Drifted by at most 0.05 a second, sideways only.
        EXPECT_GE(puff->position.x, 0.5f - 0.025f);
        EXPECT_LE(puff->position.x, 0.6f + 0.025f);
        // The box reaches from spawnPosition to spawnPosition + spread and is not centred on it: x
        // 0.5 to 0.6, y 0.5 to 0.7.
        EXPECT_GE(puff->position.y, 0.5f);
        EXPECT_LE(puff->position.y, 0.7f);
    }
}

TEST_F(SmokeTest, FramesOfTheSeries)
{
    struct Case {
        int32_t frameCount;
        bool repeats; // whether a frame may follow itself
    };
    // A direct repeat is ruled out from three frames on. With one frame there is no other choice,
    // and with two the rule would leave only a fixed alternation.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{5, false}}) {
        vfx::Smoke puff;
        // The count goes in first because SetBaseName already chooses a frame.
        puff.frameCount = c.frameCount;
        puff.SetBaseName("mist");
        std::set<int32_t> seen;
        bool repeated = false;
        for (int i = 0; i < 200; ++i) {
            const int32_t last = puff.lastFrame;
            puff.NextFrame();
            ASSERT_GE(puff.lastFrame, 1);
            ASSERT_LE(puff.lastFrame, c.frameCount);
            EXPECT_EQ(puff.current.name, "effects/mist_" + std::to_string(puff.lastFrame) + ".png");
            repeated = repeated || puff.lastFrame == last;
            seen.insert(puff.lastFrame);
        }
        EXPECT_EQ(repeated, c.repeats) << c.frameCount << " frames";
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.frameCount)) << "every frame shows";
    }
}

// A sprite-set registry that knows one entry.
struct OneEntryRegistry : ui::SpriteRegistry {
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        // The caller gets a pointer to the member and does not own it; with nullptr the puff uses
        // the picture file instead.
        return name == "mist_3" ? &entry : nullptr;
    }
    ui::SpriteInstance entry;
};

TEST_F(SmokeTest, ASpriteSetEntryWinsOverTheFile)
{
    OneEntryRegistry registry;
    ui::SpriteRegistry::Install(&registry);
    vfx::Smoke puff;
    puff.frameCount = 3;
    puff.SetBaseName("mist");
    std::set<std::string> names;
    for (int i = 0; i < 30; ++i) {
        puff.NextFrame();
        names.insert(puff.current.name);
    }
    // Either sprite may have come from the registry's entry, so both are let go while the registry
    // is still installed.
    puff.current.Release();
    puff.previous.Release();
    // The registry is a local variable, so the pointer to it must be taken out before the test
    // returns.
    ui::SpriteRegistry::Install(nullptr);
    EXPECT_EQ(names, (std::set<std::string>{"effects/mist_1.png", "effects/mist_2.png", "mist_3"}));
}

TEST_F(SmokeTest, ASeriesWithoutFramesIsRefused)
{
    testkit::LogCapture log;
    vfx::SmokeGenerator generator;
    generator.Configure(0.1f, 5, "mist", 0);
    EXPECT_TRUE(log.Contains("frame count of 0 is refused")) << log.All();
    EXPECT_EQ(generator.puffFrameCount, 4);
    generator.Update(0.2f);
    ASSERT_EQ(generator.Puffs().size(), 1u) << "the puffs keep the earlier count";
    EXPECT_TRUE(generator.Puffs()[0]->current.HasImage());

    // A puff given no frames directly dies with a line instead of choosing.
    log.Clear();
    vfx::Smoke puff;
    puff.frameCount = 0;
    puff.SetBaseName("mist");
    EXPECT_TRUE(puff.dead);
    EXPECT_FALSE(puff.current.HasImage());
    EXPECT_TRUE(log.Contains("Smoke 'mist' has 0 frames")) << log.All();
}

TEST_F(SmokeTest, FramesLeftZeroDiesInTheSameUpdate)
{
    vfx::SmokeGenerator generator;
    generator.Configure(0.1f, 0, "mist", 4);
    // The interval of 0.1 s has passed, so a puff is spawned, but it gets its first update in the
    // same call and, with no frames left, is gone before the call returns.
    generator.Update(0.2f);
    EXPECT_TRUE(generator.Puffs().empty());
}

TEST_F(SmokeTest, TheCrossFadeDrawsBothFramesRaisedAboveThePosition)
{
    vfx::Smoke puff;
    puff.frameCount = 3;
    puff.randomStartRotation = false;
    puff.maxRotationSpeed = 0.0f;
    puff.drift = math::Vec2();
    puff.colour = math::Vec4(1.0f, 0.5f, 0.25f, 0.8f);
    puff.SetBaseName("mist");
    puff.frameTimer.Start(2.0f);
    puff.NextFrame(); // a previous frame to fade out
    // Started again after the frame change, so that 0.5 s is exactly a quarter of the frame time.
    puff.frameTimer.Start(2.0f);
    puff.position = math::Vec2(0.5f, 0.5f);
    puff.Update(0.5f); // a quarter through the frame time
    graphics.ClearRecords();
    puff.Render(math::Vec2(0.1f, 0.0f), 2.0f);
    ASSERT_EQ(graphics.draws.size(), 2u);
    // Drawn 2 x 32 pixels wide, its centre 0.4 of the drawn height above
    // the position and scaled once more: (0.4 x 128) pixels up.
    const float h = 2.0f * 32.0f / 500.0f;
    for (const auto& draw : graphics.draws) {
        // A quad is two triangles that share a diagonal, so the mean of its six vertices is its
        // centre.
        float x = 0.0f, y = 0.0f;
        for (const ScreenVertex& v : draw.vertices) {
            x += v.x / 6.0f;
            y += v.y / 6.0f;
        }
        EXPECT_NEAR(x, (0.5f - 0.1f) * 2.0f * 1000.0f, 0.01f);
        // h is 0.128, so the centre lies at (0.5 - 0.0512) x 2 x 500 = 448.8 pixels.
        EXPECT_NEAR(y, (0.5f - 0.4f * h) * 2.0f * 500.0f, 0.01f);
    }
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0x33FF7F3Fu) << "current: 0.8 x 0.25 of the alpha";
    EXPECT_EQ(graphics.draws[1].vertices[0].colour, 0x99FF7F3Fu) << "previous: 0.8 x 0.75";
}

} // namespace
