/*
 * Turns one progress value, running from 0 to 1, into the place, size and alpha of the pieces of
 * an image that is coming in. The flat styles move a single piece, while the others cut the image
 * into a list in their constructors and let a piece's index in that list decide when it starts.
 * Order and mirroring therefore change which place an index gets, not the timing formula. Several
 * updates shift or scale the piece they are handed, so they need it at its resting place each
 * time.
 */
#include "engine/vfx/fade/fade_kinds.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/math/crt_rand.h"

namespace vfx {

namespace {

float Unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A piece at its place, showing the same part of the texture.
FadeQuad PieceAt(float x, float y, float w, float h)
{
    FadeQuad quad;
    quad.x = quad.uMin = x;
    quad.y = quad.vMin = y;
    quad.w = w;
    quad.h = h;
    quad.uMax = x + w;
    quad.vMax = y + h;
    return quad;
}

// The place of each list entry for the order; the shuffle draws from the
// C library's generator.
std::vector<int32_t> Places(int32_t n, BaseSliceFade::Order order)
{
    std::vector<int32_t> places(static_cast<size_t>(n));
    std::iota(places.begin(), places.end(), 0);
    if (order == BaseSliceFade::kReversed)
        std::reverse(places.begin(), places.end());
    else if (order == BaseSliceFade::kRandom)
        for (int32_t i = 0; i < n; ++i)
            std::swap(places[i], places[math::CrtRand() % (n - i)]);
    return places;
}

} // namespace

// --- One piece ------------------------------------------------------------------------

void AlphaFade::Update(float progress, FadeQuad& quad)
{
    // Setting alpha[0] alone is enough because a piece is uniform until SetEdgeAlpha is called on
    // it.
    quad.alpha[0] = Unit(progress);
}

SlideFade::SlideFade(int32_t columns, int32_t rows, Mode xMode, Mode yMode)
    : BaseFlatFade(columns, rows)
    , xMode_(xMode)
    , yMode_(yMode)
{
}

void SlideFade::Update(float progress, FadeQuad& quad)
{
    // Forward along x at progress 0.25: travelled is 0.5, x is -0.5, the body alpha is 0.5 and the
    // right edge is still 0. At 0.75 the piece rests at x 0 and its edge is at 0.5.
    const float travelled = Unit(2.0f * progress);
    FadeQuad::Edge leading = FadeQuad::kRightEdge;
    if (xMode_ != kNone) {
        quad.x = xMode_ == kForward ? travelled - 1.0f : 1.0f - travelled;
        leading = xMode_ == kForward ? FadeQuad::kRightEdge : FadeQuad::kLeftEdge;
    }
    // With both modes set the piece moves diagonally, but the y edge replaces the x edge as the
    // leading one.
    if (yMode_ != kNone) {
        quad.y = yMode_ == kForward ? travelled - 1.0f : 1.0f - travelled;
        leading = yMode_ == kForward ? FadeQuad::kBottomEdge : FadeQuad::kTopEdge;
    }
    quad.SetEdgeAlpha(leading, travelled, Unit(2.0f * progress - 1.0f));
    quad.clip = true;
}

void PanFade::Update(float progress, FadeQuad& quad)
{
    SlideFade::Update(progress, quad);
    // Has to follow the slide's update, which sets clip; without it the texture travels with the
    // piece.
    quad.clip = false;
}

void ZoomFade::Update(float progress, FadeQuad& quad)
{
    quad.clip = false;
    // The scale uses progress unclamped, so the piece lands exactly on its own size only when
    // progress ends at 1.
    quad.Scale(2.0f - progress);
    quad.alpha[0] = Unit(progress);
}

// --- Strips and bands -------------------------------------------------------------------

BaseSliceFade::BaseSliceFade(int32_t columns, int32_t rows, Orientation orientation, Order order)
    : BaseQuadsFade(columns, rows)
    , orientation_(orientation)
{
    // At least two pieces, because PieceProgress divides by n - 1.
    const int32_t n = std::max(orientation == kStrips ? columns : rows, 2);
    const float size = 1.0f / static_cast<float>(n);
    // The list index stays the order of motion. Reversed with n = 4 gives places 3, 2, 1, 0, so
    // the first piece to move is the one at 0.75.
    for (int32_t place : Places(n, order)) {
        const float at = static_cast<float>(place) / static_cast<float>(n);
        quads_.push_back(orientation == kStrips ? PieceAt(at, 0.0f, size, 1.0f) : PieceAt(0.0f, at, 1.0f, size));
    }
}

float BaseSliceFade::PieceProgress(float progress, size_t i, size_t n)
{
    // With n = 5 at progress 0.5, piece 0 has finished, piece 2 is at 0.5 and piece 4 is just
    // starting.
    return Unit(2.0f * progress - static_cast<float>(i) / static_cast<float>(n - 1));
}

void CurtainFade::Update(float progress, std::vector<FadeQuad>& quads)
{
    for (size_t i = 0; i < quads.size(); ++i) {
        FadeQuad& quad = quads[i];
        const float t = PieceProgress(progress, i, quads.size());
        quad.clip = true;
        if (orientation_ == kStrips) {
            // A strip 0.25 wide at t = 0.5 becomes 0.125 wide and moves right by 0.0625, which
            // keeps its middle line still.
            const float opened = quad.w * t;
            quad.x += 0.5f * (quad.w - opened);
            quad.w = opened;
        } else {
            const float opened = quad.h * t;
            quad.y += 0.5f * (quad.h - opened);
            quad.h = opened;
        }
        quad.alpha[0] = t;
    }
}

SliceToFade::SliceToFade(int32_t columns, int32_t rows, Orientation orientation, Order order, Mode mode)
    : BaseSliceFade(columns, rows, orientation, order)
    , mode_(mode)
{
}

void SliceToFade::Update(float progress, std::vector<FadeQuad>& quads)
{
    for (size_t i = 0; i < quads.size(); ++i) {
        FadeQuad& quad = quads[i];
        const float t = PieceProgress(progress, i, quads.size());
        Mode mode = mode_;
        // Parity is that of the list index, not of the place, so neighbours in a shuffled order
        // may come from the same side.
        if (mode == kAlternate)
            mode = i % 2 == 0 ? kFromAfter : kFromBefore;
        float& moving = orientation_ == kStrips ? quad.y : quad.x;
        // A piece is 1 long in this direction, so an offset of -1 or 1 puts it just outside the
        // rectangle at t = 0.
        moving = mode == kFromBefore ? t - 1.0f : 1.0f - t;
        quad.alpha[0] = t;
    }
}

// --- Boxes --------------------------------------------------------------------------------

BaseBoxFade::BaseBoxFade(int32_t columns, int32_t rows, bool mirrorColumns, bool mirrorRows)
    : BaseQuadsFade(columns, rows)
    , gridColumns_(std::max(columns, 2))
    , gridRows_(std::max(rows, 2))
{
    const float w = 1.0f / static_cast<float>(gridColumns_);
    const float h = 1.0f / static_cast<float>(gridRows_);
    for (int32_t r = 0; r < gridRows_; ++r) {
        for (int32_t c = 0; c < gridColumns_; ++c) {
            // Mirroring moves the boxes but not their list indices, so the wave starts from the
            // opposite side.
            const int32_t column = mirrorColumns ? gridColumns_ - 1 - c : c;
            const int32_t row = mirrorRows ? gridRows_ - 1 - r : r;
            quads_.push_back(PieceAt(static_cast<float>(column) * w, static_cast<float>(row) * h, w, h));
        }
    }
}

BoxSlideFade::BoxSlideFade(int32_t columns, int32_t rows, bool mirrorColumns, bool mirrorRows, bool byRows,
                           bool out)
    : BaseBoxFade(columns, rows, mirrorColumns, mirrorRows)
    , byRows_(byRows)
    , out_(out)
{
}

void BoxSlideFade::Update(float progress, std::vector<FadeQuad>& quads)
{
    const float last = static_cast<float>((byRows_ ? gridRows_ : gridColumns_) - 1);
    for (size_t i = 0; i < quads.size(); ++i) {
        // Recovers the row or column from the row-by-row list. With 4 columns and 3 rows, box 5 is
        // in row 1, so at progress 0.5 a wave over the rows gives it t = 1 - 1/2 = 0.5.
        const size_t wave = byRows_ ? i / static_cast<size_t>(gridColumns_) : i % static_cast<size_t>(gridColumns_);
        const float t = Unit(2.0f * progress - static_cast<float>(wave) / last);
        quads[i].Scale(out_ ? 2.0f - t : t);
        quads[i].alpha[0] = t;
    }
}

} // namespace vfx
