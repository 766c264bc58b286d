#pragma once
// Image transition styles: for a progress from 0 to 1 a style draws an
// incoming image over an outgoing one, which the caller has drawn itself:
// a cross-fade, wipes and slides with a soft leading edge, a zoom,
// curtains that open strip by strip, strips that slide into place one
// after another, and grids of boxes that grow or shrink into place.
//
// The caller binds the new image's texture and asks the style to draw it
// into the same rectangle; the style decides which parts of the texture
// appear where, and with which alpha. A style object serves one
// transition and is deleted by its owner. Styles are made by name
// (fade_factory.h). Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/vfx/fade/fade_quad.h"

namespace vfx {

class Fade {
public:
    // columns: the strip count of vertical strips, the column count of
    // grids; rows: the band count of horizontal bands, the row count of grids.
    Fade(int32_t columns, int32_t rows) : columns(columns), rows(rows) {}
    virtual ~Fade() = default;
    Fade(const Fade&) = delete;
    Fade& operator=(const Fade&) = delete;

    // Draws the bound texture at that progress into the rectangle
    // position..size (screen fractions); uvMin..uvMax is the part of the
    // texture that fills it.
    virtual void Render(float progress, const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvMin,
                        const math::Vec2& uvMax) = 0;

    const int32_t columns;
    const int32_t rows;
};

// Styles that move, scale or fade the image as one piece.
class BaseFlatFade : public Fade {
public:
    using Fade::Fade;

    void Render(float progress, const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvMin,
                const math::Vec2& uvMax) override;

protected:
    // Shapes the whole-area piece for the progress.
    virtual void Update(float progress, FadeQuad& quad) = 0;
};

// Styles that cut the image into pieces, laid out once at construction.
class BaseQuadsFade : public Fade {
public:
    using Fade::Fade;

    // The pieces are drawn in list order.
    void Render(float progress, const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvMin,
                const math::Vec2& uvMax) override;

protected:
    // Shapes a copy of the pieces for the progress.
    virtual void Update(float progress, std::vector<FadeQuad>& quads) = 0;

    std::vector<FadeQuad> quads_;
};

} // namespace vfx
