#pragma once
// One piece of an image transition: a part of the target rectangle in unit
// coordinates (0 to 1 spans the rectangle) with its part of the texture and
// its alphas, and the drawing of such a piece with the texture bound.
#include <cstdint>

#include "engine/math/vector.h"

namespace vfx {

struct FadeQuad {
    // Corner indices of alpha, clockwise from the top-left.
    enum Corner : int32_t { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3 };
    // The edge that leads a wipe.
    enum Edge : int32_t { kLeftEdge, kTopEdge, kRightEdge, kBottomEdge };

    // Corner alphas: every corner `body`, the two corners of the edge
    // `leading`; the piece is no longer of one alpha.
    void SetEdgeAlpha(Edge edge, float body, float leading);
    // Grows (or shrinks) the piece by s about its centre.
    void Scale(float s);

    float x = 0.0f;
    float y = 0.0f;
    float w = 1.0f;
    float h = 1.0f;
    bool clip = false; // the texture stays fixed to the rectangle (a reveal) instead of moving with the piece
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 1.0f;
    float vMax = 1.0f;
    bool uniform = true; // alpha[0] stands for the whole piece
    float alpha[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// Draws the piece of the bound texture into the rectangle position..size
// (screen fractions), uvMin..uvMax being the part of the texture that fills
// the whole rectangle. Pieces wholly outside the rectangle or wholly
// transparent draw nothing.
void DrawFadeQuad(const FadeQuad& quad, const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvMin,
                  const math::Vec2& uvMax);

} // namespace vfx
