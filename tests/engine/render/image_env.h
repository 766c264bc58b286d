#pragma once
// A renderer on a real offscreen device for the image and surface tests: a
// Direct3D 9 renderer attached to the test kit's device, the image loaders
// registered, and a temporary program folder as the working
// folder. Surfaces stay registered with the process's resource manager
// for the whole run, so each test names its own files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/math/vector.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/res/res_man.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3dx9/image_decode.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/device_graphics.h"
#include "tests/support/log_capture.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/temp_dir.h"

namespace image_test {

constexpr uint32_t kScreen = 64;

// A point given in pixels of the offscreen screen, as the 0..1 coordinates
// that widgets and sprites are placed in.
inline math::Vec2 Px(float x, float y) { return math::Vec2(x / kScreen, y / kScreen); }

class ImageEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kScreen, kScreen);
        ASSERT_NE(g_, nullptr);
        log_.Clear();
    }

    void TearDown() override
    {
        if (!g_)
            return;
        g_->lost = false;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    // Writes a file into the program folder.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(dir_.WriteFile(name, std::string(bytes.begin(), bytes.end())));
    }

    // Starts a frame cleared to `colour`, with blending and alpha testing
    // off so that drawn pixels show the texture's colour as it is.
    bool Begin(uint32_t colour = 0xFF000000)
    {
        if (!g_->BeginScene())
            return false;
        g_->SetDefaultStates();
        g_->SetRenderState(kRsAlphaBlend, 0);
        g_->SetRenderState(kRsAlphaTest, 0);
        g_->Clear(colour, 1.0f, 0, true, false, false);
        return true;
    }

    // Draws the image 1:1 with its top-left corner at pixel (x, y).
    void Draw(Image* image, uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t colour = 0xFFFFFFFF)
    {
        g_->SetTexture(0, image);
        ScreenVertex* v = Graphics::GetQuadVertices();
        const float s = float(kScreen);
        Graphics::BuildQuad({x / s, y / s}, {w / s, h / s}, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, v);
        g_->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }

    void End() { g_->EndScene(); }

    // The back buffer's w x h pixels from (x, y), as 0xAARRGGBB.
    std::vector<uint32_t> Screen(uint32_t x, uint32_t y, uint32_t w, uint32_t h) const
    {
        const testkit::Picture picture = dev_.Read();
        std::vector<uint32_t> out;
        for (uint32_t row = y; row < y + h; ++row)
            for (uint32_t column = x; column < x + w; ++column)
                out.push_back(picture.At(column, row));
        return out;
    }

    testkit::OffscreenDevice dev_;
    Dx9Graphics* g_ = nullptr;
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::LogCapture log_;
};

// The first level of the file's first face, as 0xAARRGGBB.
inline std::vector<uint32_t> DecodedPixels(const std::vector<uint8_t>& file)
{
    d3dx9::DecodedImage image;
    d3dx9::DecodeImage(file.data(), file.size(), &image);
    if (image.surfaces.empty())
        return {};
    return testkit::ArgbFromBgra(image.At(0, 0).bgra);
}

// Colours with the alpha channel set, as an opaque target shows them.
inline std::vector<uint32_t> Opaque(std::vector<uint32_t> pixels)
{
    for (uint32_t& p : pixels)
        p |= 0xFF000000u;
    return pixels;
}

} // namespace image_test
