#pragma once
// The offscreen device (64 x 64 pixels) as the effect tests use it: plain
// colours, two-coloured pictures written into the program folder, frames
// blended as rooms draw their effects, and single pixels read back.
#include <cstdint>
#include <string>

#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"

namespace fx_test {

using testkit::kBlack;
using testkit::kBlue;
using testkit::kGreen;
using testkit::kRed;
using testkit::kWhite;

// One 8-bit channel of an ARGB pixel (shift 16 red, 8 green, 0 blue).
inline int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// A plain rectangle of `colour`, untextured, in screen fractions.
inline void Fill(Graphics& graphics, const math::Vec2& position, const math::Vec2& size, uint32_t colour)
{
    graphics.SetTexture(0, nullptr);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    graphics.DrawArray(vertices,
                       Graphics::BuildQuad(position, size, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), colour,
                                           vertices),
                       kPrimTriangleList);
}

class EffectEnv : public image_test::ImageEnv {
protected:
    // A picture of side x side pixels, left half `left` and right half `right`.
    void Picture(const std::string& name, uint32_t side, uint32_t left, uint32_t right)
    {
        testkit::Picture picture;
        picture.width = picture.height = side;
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x)
                picture.argb.push_back(x < side / 2 ? left : right);
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }

    // A frame cleared to the colour, blending as rooms draw their effects.
    bool BeginBlended(uint32_t colour)
    {
        if (!Begin(colour))
            return false;
        g_->SetRenderState(kRsAlphaBlend, 1);
        g_->SetDefaultBlend();
        return true;
    }

    // The back buffer's pixel, its alpha set as an opaque screen shows it.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
};

} // namespace fx_test
