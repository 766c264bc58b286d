#pragma once
// The image transition styles that the fade factory makes by name.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/vfx/fade/fade.h"

namespace vfx {

// --- One piece ------------------------------------------------------------------------

// A cross-fade.
class AlphaFade : public BaseFlatFade {
public:
    using BaseFlatFade::BaseFlatFade;

protected:
    void Update(float progress, FadeQuad& quad) override;
};

// The image revealed in place behind a soft edge that sweeps across the
// area in the first half; the edge itself turns opaque in the second.
class SlideFade : public BaseFlatFade {
public:
    // The sweep's direction: along x (kForward: left to right, kBack: right
    // to left) or along y (kForward: downwards, kBack: upwards).
    enum Mode : int32_t { kNone = -1, kForward = 0, kBack = 1 };

    SlideFade(int32_t columns, int32_t rows, Mode xMode, Mode yMode);

protected:
    void Update(float progress, FadeQuad& quad) override;

    const Mode xMode_;
    const Mode yMode_;
};

// As the slide, with the image itself sliding in.
class PanFade : public SlideFade {
public:
    using SlideFade::SlideFade;

protected:
    void Update(float progress, FadeQuad& quad) override;
};

// The image shrinks from twice its size into place as it fades in.
class ZoomFade : public BaseFlatFade {
public:
    using BaseFlatFade::BaseFlatFade;

protected:
    void Update(float progress, FadeQuad& quad) override;
};

// --- Strips and bands -------------------------------------------------------------------

// Vertical strips side by side (as many as the columns) or horizontal
// bands stacked (as many as the rows), at least two; each piece shows its
// own part of the texture. Piece i of the list starts its motion at
// progress i / (2 (n - 1)), so the last one starts half way.
class BaseSliceFade : public BaseQuadsFade {
public:
    enum Orientation : int32_t { kStrips = 0, kBands = 1 };
    // Which place each piece of the list takes: in place order, reversed,
    // or shuffled once at construction.
    enum Order : int32_t { kInOrder = 0, kReversed = 1, kRandom = 2 };

    BaseSliceFade(int32_t columns, int32_t rows, Orientation orientation, Order order);

protected:
    // How far piece i of n has got: clamp(2p - i / (n - 1)).
    static float PieceProgress(float progress, size_t i, size_t n);

    const Orientation orientation_;
};

// Each piece opens from its middle line, revealing the image in place.
class CurtainFade : public BaseSliceFade {
public:
    using BaseSliceFade::BaseSliceFade;

protected:
    void Update(float progress, std::vector<FadeQuad>& quads) override;
};

// Each piece slides into place across its length, carrying its part of
// the image.
class SliceToFade : public BaseSliceFade {
public:
    // From before (above or left), from after, or alternately (even pieces
    // from after, odd ones from before).
    enum Mode : int32_t { kFromBefore = 0, kFromAfter = 1, kAlternate = 3 };

    SliceToFade(int32_t columns, int32_t rows, Orientation orientation, Order order, Mode mode);

protected:
    void Update(float progress, std::vector<FadeQuad>& quads) override;

    const Mode mode_;
};

// --- Boxes --------------------------------------------------------------------------------

// A grid of at least two columns and two rows, in list order row by row;
// each order mirrors the grid's places along its axis.
class BaseBoxFade : public BaseQuadsFade {
public:
    BaseBoxFade(int32_t columns, int32_t rows, bool mirrorColumns, bool mirrorRows);

protected:
    const int32_t gridColumns_;
    const int32_t gridRows_;
};

// The boxes grow into place (or shrink into it from twice their size) in a
// wave that runs over the columns or over the rows.
class BoxSlideFade : public BaseBoxFade {
public:
    BoxSlideFade(int32_t columns, int32_t rows, bool mirrorColumns, bool mirrorRows, bool byRows, bool out);

protected:
    void Update(float progress, std::vector<FadeQuad>& quads) override;

    const bool byRows_;
    const bool out_;
};

} // namespace vfx
