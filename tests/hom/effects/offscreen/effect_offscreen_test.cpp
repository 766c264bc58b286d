// Effects drawn for real on the offscreen device (64 x 64 pixels), their
// pixels read back: a fading image half way through its life has grown
// about its centre and shows at half strength.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "hom/effects/hom_effect_manager.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/engine/vfx/offscreen/effect_env.h"

namespace {

using fx_test::Channel;
using fx_test::kBlack;
using fx_test::kWhite;

class EffectOffscreenTest : public fx_test::EffectEnv {
protected:
    void TearDown() override
    {
        hom::HOMEffectManager::Get().Clear();
        EffectEnv::TearDown();
    }
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
};

TEST_F(EffectOffscreenTest, AFadingImageAtHalfItsLifeHasGrownAboutItsCentreAtHalfStrength)
{
    Picture("fx/fade_white.png", 16, kWhite, kWhite);
    hom::EffectInfo record;
    record.Name = "fade";
    record.Type = "fadeimage";
    record.File = "fx/fade_white.png";
    record.Duration = 2.0f;
    // Pixels 16 to 48; at half its life 1.25 times that, 12 to 52.
    ASSERT_NE(effects.CreateFromData(&record, {0.25f, 0.25f}, {0.5f, 0.5f}, "", true, 0, nullptr, false), nullptr);
    effects.Tick(1.0f, 1.0f);

    ASSERT_TRUE(BeginBlended(kBlack));
    effects.RenderAbove({0.0f, 0.0f}, 1.0f);
    End();
    for (const auto& [x, y] : {std::pair{32u, 32u}, std::pair{14u, 32u}, std::pair{50u, 50u}, std::pair{32u, 13u}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_NEAR(Channel(Pixel(x, y), 16), 128, 10) << "half faded";
    }
    for (const auto& [x, y] : {std::pair{9u, 32u}, std::pair{55u, 32u}, std::pair{32u, 55u}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(Pixel(x, y), kBlack) << "beyond the grown image";
    }
}

} // namespace
