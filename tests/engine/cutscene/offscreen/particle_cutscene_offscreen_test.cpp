// A particle cutscene group drawn for real on an offscreen device (64 x 64
// pixels) and read back: one additive burst of a seeded group over a blue
// screen, where overlapping particles add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/math/random.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

constexpr uint32_t kBackground = 0xFF000040u;
constexpr uint32_t kDimRed = 0xFF500000u; // red 80: three overlaps still fit a byte

class ParticleCutsceneOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        saved_ = math::Random::Instance();
        math::Random::Instance().Seed(1218u);
    }
    void TearDown() override
    {
        math::Random::Instance() = saved_;
        ImageEnv::TearDown();
    }

private:
    math::Random saved_;
};

TEST_F(ParticleCutsceneOffscreenTest, AnAdditiveBurstAddsItsParticlesToWhatIsBehindThem)
{
    testkit::Picture picture;
    picture.width = picture.height = 8;
    picture.argb.assign(64, kDimRed);
    Write("part_square.png", testkit::MakePng(picture, testkit::PngOptions()));

    cutscene::ParticleSystem system;
    cutscene::ParticleCutsceneGroup group(&system);
    group.additive = true;
    group.SetTexture("part_square.png");
    ASSERT_GT(group.TextureSize().x, 0.0f);
    group.SetCapacity(12);
    group.rotating = false;
    group.initialForce = 0.0f;
    group.lifespan = math::Vec2(5.0f, 5.0f);
    group.emitterSize = math::Vec2(0.3f, 0.3f);
    // A whole cycle in one step: every slot is born at once.
    group.Update(1.0f);
    ASSERT_GE(group.LiveCount(), 10);

    ASSERT_TRUE(Begin(kBackground));
    g_->SetRenderState(kRsAlphaBlend, 1);
    group.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    End();
    const testkit::Picture shown = dev_.Read();
    ASSERT_EQ(shown.width, kScreen);

    // Each particle is a square of the picture's size around its place;
    // pixels near an edge are left out.
    const float side = group.TextureSize().x * kScreen;
    int compared = 0, overlapped = 0;
    for (uint32_t y = 0; y < kScreen; ++y)
        for (uint32_t x = 0; x < kScreen; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            int covering = 0;
            bool nearEdge = false;
            for (const vfx::CyclicParticle& p : group.Particles()) {
                if (p.IsDead())
                    continue;
                const float dx = std::fabs(px - (system.position.x + p.position.x) * kScreen);
                const float dy = std::fabs(py - (system.position.y + p.position.y) * kScreen);
                const float half = side * 0.5f;
                if (std::fabs(dx - half) < 1.0f || std::fabs(dy - half) < 1.0f)
                    nearEdge = dx < half + 1.0f && dy < half + 1.0f;
                if (dx < half && dy < half)
                    ++covering;
                if (nearEdge)
                    break;
            }
            if (nearEdge)
                continue;
            ++compared;
            overlapped += covering > 1 ? 1 : 0;
            const uint32_t red = std::min(255u, 0x50u * static_cast<uint32_t>(covering));
            const uint32_t expected = 0xFF000040u | red << 16;
            if (!testkit::NearColour(shown.At(x, y) | 0xFF000000u, expected, 3))
                ADD_FAILURE() << "at " << x << ", " << y << " under " << covering << ": " << std::hex
                              << shown.At(x, y);
        }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(overlapped, 0) << "the seed gives overlapping particles";
}

} // namespace
