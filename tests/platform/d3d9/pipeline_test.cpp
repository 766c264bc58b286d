// The programs that stand in for the fixed pipeline, drawn for real: the
// stage operations and arguments whose results leave 0 .. 1 and must be
// clamped, every alpha-test comparison at the levels around its reference,
// and one program per configuration, built once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_context.h"
#include "tests/platform/d3d9/scene_fixture.h"

namespace {

using namespace d3d9;
using testkit::NearColour;
using testkit::Picture;

class PipelineTest : public d3d9test::SceneTest {
protected:
    // A 2 x 2 quad of one vertex colour at cell `i` of an 8-wide grid of 4 x 4 cells.
    void Cell(int i, uint32_t colour) { Quad(float(i % 8) * 4, float(i / 8) * 4, 2, 2, colour); }
    static uint32_t CellPixel(const Picture& p, int i) { return p.At((i % 8) * 4, (i / 8) * 4); }

    size_t Programs() const { return dev_.Direct3D()->Context()->Pipeline().ProgramCount(); }
};

TEST_F(PipelineTest, StageOperationsClampWhereTheirResultsLeaveTheRange)
{
    // No texture is bound, so TEXTURE reads white; the factor is 0x90 grey.
    // A second stage, when there is one, takes the first one's result.
    struct Stage {
        uint32_t op = kTopDisable, arg1 = kTaTexture, arg2 = kTaCurrent;
    };
    struct Case {
        Stage first;
        uint32_t diffuse;
        uint32_t expected;
        Stage second = {};
    };
    const Case cases[] = {
        {{kTopAdd, kTaDiffuse, kTaTFactor}, 0xFF808080, 0xFFFFFFFF},          // 0x80 + 0x90: clamped
        {{kTopAdd, kTaDiffuse, kTaTFactor}, 0xFF102030, 0xFFA0B0C0},
        {{kTopSubtract, kTaDiffuse, kTaTFactor}, 0xFF40A0F0, 0xFF001060},     // below 0: clamped
        {{kTopAddSigned, kTaDiffuse, kTaTFactor}, 0xFF000080, 0xFF101090},    // a + b - 0.5
        {{kTopModulate2x, kTaDiffuse, kTaTFactor}, 0xFF204080, 0xFF244891},
        {{kTopModulate4x, kTaDiffuse, kTaTexture}, 0xFF102080, 0xFF4080FF},
        {{kTopModulate, kTaDiffuse | kTaComplement, kTaTexture}, 0xFF30C0FF, 0xFFCF3F00},
        {{kTopSelectArg2, kTaDiffuse, kTaDiffuse | kTaAlphaReplicate}, 0x80102030, 0xFF808080},
        {{kTopAdd, kTaSpecular, kTaDiffuse}, 0xFF102030, 0xFF102030},        // no vertex format carries it
        {{kTopBlendDiffuseAlpha, kTaTFactor, kTaTexture}, 0x40000000, 0xFFE3E3E3},
        // The first stage's result is clamped before the second reads it.
        {{kTopAdd, kTaDiffuse, kTaTFactor}, 0xFF808080, 0xFF6F6F6F, {kTopSubtract, kTaCurrent, kTaTFactor}},
        {{kTopSubtract, kTaDiffuse, kTaTFactor}, 0xFF404040, 0xFF909090, {kTopAdd, kTaCurrent, kTaTFactor}},
    };
    d_->SetRenderState(RenderState::TextureFactor, 0xFF909090);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Stage* stages[2] = {&c.first, &c.second};
        for (uint32_t s = 0; s < 2; ++s) {
            d_->SetTextureStageState(s, TextureStageState::ColorOp, stages[s]->op);
            d_->SetTextureStageState(s, TextureStageState::ColorArg1, stages[s]->arg1);
            d_->SetTextureStageState(s, TextureStageState::ColorArg2, stages[s]->arg2);
        }
        Cell(static_cast<int>(i), c.diffuse);
    }
    const Picture p = dev_.Read();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(NearColour(CellPixel(p, static_cast<int>(i)), cases[i].expected, 1))
            << "case " << i << ": " << std::hex << CellPixel(p, static_cast<int>(i));
}

TEST_F(PipelineTest, AlphaTestComparesWholeLevels)
{
    // The alpha comes from the vertex colour; each comparison against 128
    // with the levels around it.
    d_->SetTextureStageState(0, TextureStageState::AlphaOp, kTopSelectArg1);
    d_->SetTextureStageState(0, TextureStageState::AlphaArg1, kTaDiffuse);
    d_->SetRenderState(RenderState::AlphaTestEnable, 1);
    d_->SetRenderState(RenderState::AlphaRef, 128);
    struct Case {
        uint32_t func;
        bool drawn[3];  // for alpha 127, 128, 129
    };
    const Case cases[] = {
        {kCmpNever, {false, false, false}},   {kCmpLess, {true, false, false}},
        {kCmpEqual, {false, true, false}},    {kCmpLessEqual, {true, true, false}},
        {kCmpGreater, {false, false, true}},  {kCmpNotEqual, {true, false, true}},
        {kCmpGreaterEqual, {false, true, true}}, {kCmpAlways, {true, true, true}},
    };
    const uint32_t alphas[3] = {127, 128, 129};
    int cell = 0;
    for (const Case& c : cases) {
        d_->SetRenderState(RenderState::AlphaFunc, c.func);
        for (uint32_t a : alphas)
            Cell(cell++, (a << 24) | 0xFFFFFF);
    }
    const Picture p = dev_.Read();
    cell = 0;
    for (const Case& c : cases)
        for (int k = 0; k < 3; ++k, ++cell)
            EXPECT_EQ(CellPixel(p, cell) != kBlack, c.drawn[k]) << "function " << c.func << ", alpha " << alphas[k];
}

TEST_F(PipelineTest, EachConfigurationBuildsOneProgramOnce)
{
    const size_t before = Programs();
    auto drawWith = [&](uint32_t colourOp) {
        d_->SetTextureStageState(0, TextureStageState::ColorOp, colourOp);
        Cell(0, 0xFFFFFFFF);
        d_->EndScene();  // sends the draw
        d_->BeginScene();
    };
    drawWith(kTopAdd);
    drawWith(kTopSubtract);
    const size_t built = Programs();
    EXPECT_EQ(built, before + 2);
    // Back and forth between them, and a value the arithmetic ignores.
    drawWith(kTopAdd);
    drawWith(kTopSubtract);
    d_->SetRenderState(RenderState::TextureFactor, 0xFF123456);
    drawWith(kTopAdd);
    EXPECT_EQ(Programs(), built);
}

} // namespace
