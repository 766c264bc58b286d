#pragma once
// One piece of a picture that shatters, and the colour it is drawn in: the
// shatter effect keeps an array of pieces, moves them and draws the live
// ones in their colour, which with fading loses its alpha over the piece's
// life.
#include <cstdint>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace vfx {

struct ShatterPiece {
    ShatterPiece() { life.duration = life.remaining = 0.0f; }

    math::Vec2 centre; // in the picture's frame, screen fractions
    math::Vec2 size;
    math::Vec2 corners[4]; // worked out at each draw; a triangle uses 3
    math::Vec2 uv[4];
    int32_t cornerCount = 0;
    math::Vec2 velocity; // screen fractions per second
    float angle = 0.0f;  // degrees
    float spin = 0.0f;   // degrees per second
    math::Counter life;
    bool lowerRight = false; // a triangle's half of its cell
    bool alive = false;
};

// The colour settings of a shatter effect.
struct ShatterColour {
    // Transparent black for a dead piece; the colour, whose alpha byte with
    // fading becomes 255 x (1 - (p - FadeStart) x FadeRate) truncated, held
    // within 0..255, once the piece's life progress p passes FadeStart.
    uint32_t PieceColour(const ShatterPiece& piece) const;

    uint32_t Colour = 0xFFFFFFFFu;
    bool Fade = false;
    float FadeStart = 0.0f;
    float FadeRate = 1.0f;
};

} // namespace vfx
