#pragma once
// Tests that draw on an offscreen device: a scene begun and cleared to black
// with culling off, and quads that cover exactly the pixels they name.
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "tests/support/offscreen_device.h"

namespace d3d9test {

class SceneTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlack = 0xFF000000;

    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        d_ = dev_.Device();
        d_->SetRenderState(d3d9::RenderState::CullMode, d3d9::kCullNone);
        ASSERT_EQ(d_->BeginScene(), d3d9::Result::Ok);
        ASSERT_EQ(d_->Clear(0, nullptr, d3d9::kClearTarget, kBlack, 1.0f, 0), d3d9::Result::Ok);
    }
    void TearDown() override
    {
        if (d_)
            d_->EndScene();
    }

    // Pixels x .. x + w - 1 and y .. y + h - 1, pre-transformed.
    void Quad(float x, float y, float w, float h, uint32_t colour = 0xFFFFFFFF)
    {
        testkit::ScreenVertex v[6];
        testkit::BuildPixelQuad(x, y, w, h, colour, v);
        ASSERT_TRUE(dev_.DrawQuads(v, 6));
    }

    testkit::OffscreenDevice dev_;
    d3d9::Device* d_ = nullptr;
};

} // namespace d3d9test
