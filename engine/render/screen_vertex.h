#pragma once
// The vertex layouts the renderer draws. The byte layouts are fixed: the
// back end hands arrays of them to the device as they are.
#include <cstdint>

// A pre-transformed vertex of the 2D pipeline: position in logical pixels
// (border offsets included), depth 0, rhw 1, colour 0xAARRGGBB, one uv pair.
struct ScreenVertex {
    static constexpr uint32_t kFormat = 0x144; // XYZRHW | DIFFUSE | TEX1

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rhw = 1.0f;
    uint32_t colour = 0;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(ScreenVertex) == 28, "ScreenVertex is uploaded as 28-byte records");

// As ScreenVertex with a second uv pair, for two-texture draws.
struct ScreenVertex2 {
    static constexpr uint32_t kFormat = 0x244; // XYZRHW | DIFFUSE | TEX2

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rhw = 1.0f;
    uint32_t colour = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};
static_assert(sizeof(ScreenVertex2) == 36, "ScreenVertex2 is uploaded as 36-byte records");

// An untransformed vertex, placed by the world, view and projection transforms.
struct SceneVertex {
    static constexpr uint32_t kFormat = 0x142; // XYZ | DIFFUSE | TEX1

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t colour = 0;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(SceneVertex) == 24, "SceneVertex is uploaded as 24-byte records");
