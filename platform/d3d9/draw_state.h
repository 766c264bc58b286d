#pragma once
// What a draw reads of the device beside its vertices and textures: the
// render, stage and sampler states, the transforms, the vertex format, the
// viewport and the scissor rectangle. Every member is made of 4-byte values
// without gaps, so the bytes of two states compare and sign as the states.
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3d9::detail {

struct DrawState {
    static constexpr uint32_t kStages = 2;
    static constexpr uint32_t kStageStates = 8;
    static constexpr uint32_t kSamplerStates = 5;
    static constexpr uint32_t kTransforms = 11;  // world, view, projection, 8 texture matrices

    uint32_t renderStates[static_cast<uint32_t>(RenderState::Count)] = {};
    uint32_t stageStates[kStages][kStageStates] = {};
    uint32_t samplerStates[kStages][kSamplerStates] = {};
    Matrix transforms[kTransforms];
    uint32_t fvf = 0;
    Viewport viewport;
    Rect scissor;
};

// The pixels a draw with these states may reach: the viewport, within the
// scissor rectangle while the scissor test is on.
Rect DrawBounds(const DrawState& s);

} // namespace d3d9::detail
