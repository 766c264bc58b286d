/*
 * Maps style names to book classes and draws the styles that do not curl. Create looks a name up
 * in one shared factory, and the book it returns then draws from the base class's two page images,
 * placed or faded by GetProgress.
 */
#include "engine/vfx/book/vfx_book_styles.h"

#include <cmath>

#include "engine/gameflow/transitions/sweep_lens.h"
#include "engine/vfx/render_target_quad.h"

namespace vfx {

namespace {

template <typename Style> VFXBook* Make() { return new Style; }

struct Styles : VFXBook::StyleFactory {
    Styles()
    {
        Register("default", &Make<VFXBook>);
        Register("book", &Make<VFXBook>);
        Register("swipe", &Make<VFXBookSwipe>);
        Register("natural_swipe", &Make<VFXBookNaturalSwipe>);
        Register("sweep", &Make<VFXBookSweep>);
        Register("fade", &Make<VFXBookFade>);
    }
};

} // namespace

VFXBook::StyleFactory& VFXBook::GetStyleFactory()
{
    static Styles factory;
    return factory;
}

std::unique_ptr<VFXBook> VFXBook::Create(const std::string& style)
{
    const StyleFactory& factory = GetStyleFactory();
    VFXBook* book = factory.Create(style);
    // An unknown name falls back to the page curl; the caller owns the new book either way.
    if (!book)
        book = factory.Create("default");
    return std::unique_ptr<VFXBook>(book ? book : new VFXBook);
}

void VFXBookSwipe::RenderCurl(bool forward)
{
    const float t = GetProgress(forward);
    const math::Vec2& e = extent;
    // At t = 0.25 the front's right three quarters fill the left of the rectangle and the back's
    // left quarter fills the rest, so the two meet without overlap.
    if (FrontImage() && t < 1.0f)
        DrawImageQuad(*FrontImage(), position, math::Vec2(size.x * (1.0f - t), size.y), math::Vec2(t * e.x, 0.0f), e);
    if (BackImage() && t > 0.0f)
        DrawImageQuad(*BackImage(), math::Vec2(position.x + size.x * (1.0f - t), position.y),
                      math::Vec2(size.x * t, size.y), math::Vec2(0.0f, 0.0f), math::Vec2(t * e.x, e.y));
}

float VFXBookNaturalSwipe::GetProgress(bool reverse) const
{
    // The base class is named because a plain call would recurse. Half way, r = 0.5 and s =
    // sin(0.39) = 0.38, so the result is 0.62; the motion eases at both ends.
    const float r = 1.0f - VFXBook::GetProgress(false);
    const float s = std::sin(r * r * 1.570795f);
    return reverse ? s : 1.0f - s;
}

void VFXBookSweep::RenderCurl(bool forward)
{
    if (!FrontImage() || !BackImage())
        return;
    const float t = GetProgress(false);
    if (forward)
        gameflow::DrawImageSweep(position, BackImage(), FrontImage(), 0, t, size, math::Vec2(0.0f, 0.0f), extent);
    else
        gameflow::DrawImageSweep(position, FrontImage(), BackImage(), 1, t, size, math::Vec2(0.0f, 0.0f), extent);
}

void VFXBookFade::RenderCurl(bool forward)
{
    ImageCache* image = forward ? FrontImage() : BackImage();
    const float t = GetProgress(false);
    if (!image || !(t < 1.0f))
        return;
    // At t = 0.25 the alpha is 191, the fraction cut off.
    const auto alpha = static_cast<uint32_t>((1.0f - t) * 255.0f);
    DrawImageQuad(*image, position, size, math::Vec2(0.0f, 0.0f), extent, alpha << 24 | 0x00FFFFFFu);
}

} // namespace vfx
