#pragma once
// The engine's small numbers for blend factors, cull modes, texture-stage
// values, stencil settings, transforms and primitive kinds, mapped onto the
// device's own values.
#include <cstdint>

#include "platform/d3d9/types.h"

// SRCBLEND / DESTBLEND from an engine BlendFactor; unknown values give
// source alpha.
uint32_t Dx9BlendFactor(uint32_t engineValue);
// 0 culls clockwise, 2 culls nothing, anything else counter-clockwise.
uint32_t Dx9CullMode(uint32_t engineValue);
// One number for an operation, an argument or a mip filter: the device gets
// the same number whatever the stage-state kind is.
uint32_t Dx9StageValue(uint32_t engineValue);
// The device stage state of an engine stage-state kind 0 to 5 (anything
// else: the colour operation). Kind 6 is the sampler's mip filter instead.
d3d9::TextureStageState Dx9StageState(uint32_t kind);
uint32_t Dx9StencilFunction(uint32_t engineValue);
uint32_t Dx9StencilOperation(uint32_t engineValue);
// 0 world, 1 view, 2 projection, 3 to 10 the texture matrices; anything
// else the view.
d3d9::Transform Dx9TransformKind(uint32_t kind);

struct Dx9Primitive {
    d3d9::PrimitiveType type;
    uint32_t count; // primitives
};
// From an engine primitive kind and a vertex (or index) count.
Dx9Primitive Dx9PrimitiveFromKind(uint32_t kind, uint32_t count);
