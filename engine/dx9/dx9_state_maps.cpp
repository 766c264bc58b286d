/*
 * Translates the engine's state numbers into Direct3D 9 values through plain switches that keep no
 * state and can be called in any order. Each function has a default, so an unknown number still
 * yields a valid device value and no caller has to handle an error. The state setters of
 * Dx9Graphics call these just before they reach the device, while their caches hold the engine's
 * own numbers.
 */
#include "engine/dx9/dx9_state_maps.h"

#include "engine/render/graphics_types.h"

uint32_t Dx9BlendFactor(uint32_t engineValue)
{
    switch (engineValue) {
    case kBlendOne: return d3d9::kBlendOne;
    case kBlendZero: return d3d9::kBlendZero;
    case kBlendSrcColour: return d3d9::kBlendSrcColor;
    case kBlendInvSrcColour: return d3d9::kBlendInvSrcColor;
    case kBlendSrcAlpha: return d3d9::kBlendSrcAlpha;
    case kBlendInvSrcAlpha: return d3d9::kBlendInvSrcAlpha;
    case kBlendDestColour: return d3d9::kBlendDestColor;
    case kBlendInvDestColour: return d3d9::kBlendInvDestColor;
    case kBlendDestAlpha: return d3d9::kBlendDestAlpha;
    case kBlendInvDestAlpha: return d3d9::kBlendInvDestAlpha;
    default: return d3d9::kBlendSrcAlpha;
    }
}

uint32_t Dx9CullMode(uint32_t engineValue)
{
    switch (engineValue) {
    case 0: return d3d9::kCullClockwise;
    case 2: return d3d9::kCullNone;
    default: return d3d9::kCullCounterClockwise;
    }
}

uint32_t Dx9StageValue(uint32_t engineValue)
{
    switch (engineValue) {
    case kStageOpAdd: return d3d9::kTopAdd;
    case kStageOpSelectArg1: return d3d9::kTopSelectArg1;
    case kStageOpSelectArg2: return d3d9::kTopSelectArg2;
    case kStageOpDisable: return d3d9::kTopDisable;
    // One case can serve both meanings because Direct3D 9 uses 0 for the diffuse argument and for
    // "no filter" alike.
    case kStageArgDiffuse: return d3d9::kTaDiffuse;  // also "no mip filter"
    case kStageArgCurrent: return d3d9::kTaCurrent;
    case kStageArgTexture: return d3d9::kTaTexture;
    case kStageArgTFactor: return d3d9::kTaTFactor;
    case kStageMipLinear: return d3d9::kFilterLinear;
    case 11: return d3d9::kTaDiffuse;
    default: return d3d9::kTopModulate;  // modulate, or the specular argument
    }
}

d3d9::TextureStageState Dx9StageState(uint32_t kind)
{
    switch (kind) {
    case kStageColourArg1: return d3d9::TextureStageState::ColorArg1;
    case kStageColourArg2: return d3d9::TextureStageState::ColorArg2;
    case kStageAlphaArg1: return d3d9::TextureStageState::AlphaArg1;
    case kStageAlphaArg2: return d3d9::TextureStageState::AlphaArg2;
    case kStageAlphaOp: return d3d9::TextureStageState::AlphaOp;
    // The mip filter kind would end up here as a colour operation, so SetStageState has to sort it
    // out first.
    default: return d3d9::TextureStageState::ColorOp;
    }
}

uint32_t Dx9StencilFunction(uint32_t engineValue)
{
    switch (engineValue) {
    case kStencilAlways: return d3d9::kCmpAlways;
    case kStencilLess: return d3d9::kCmpLess;
    case kStencilEqual: return d3d9::kCmpEqual;
    case kStencilGreater: return d3d9::kCmpGreater;
    case kStencilGreaterEqual: return d3d9::kCmpGreaterEqual;
    // An unknown function makes the stencil test fail everywhere, so nothing is drawn rather than
    // everything.
    default: return d3d9::kCmpNever;
    }
}

uint32_t Dx9StencilOperation(uint32_t engineValue)
{
    switch (engineValue) {
    case kStencilOpZero: return d3d9::kStencilOpZero;
    case kStencilOpReplace: return d3d9::kStencilOpReplace;
    case kStencilOpIncrSat: return d3d9::kStencilOpIncrSat;
    case kStencilOpDecrSat: return d3d9::kStencilOpDecrSat;
    default: return d3d9::kStencilOpKeep;
    }
}

d3d9::Transform Dx9TransformKind(uint32_t kind)
{
    switch (kind) {
    case kTransformWorld: return d3d9::Transform::World;
    case kTransformProjection: return d3d9::Transform::Projection;
    default:
        // The eight texture matrices follow each other: kTransformTexture0 gives index 0, and
        // kTransformTexture0 + 7 gives index 7. One more falls through to the view.
        if (kind >= kTransformTexture0 && kind <= kTransformTexture0 + 7)
            return d3d9::TextureTransform(kind - kTransformTexture0);
        return d3d9::Transform::View;
    }
}

Dx9Primitive Dx9PrimitiveFromKind(uint32_t kind, uint32_t count)
{
    using d3d9::PrimitiveType;
    switch (kind) {
    case kPrimPointList: return {PrimitiveType::PointList, count};
    case kPrimLineList: return {PrimitiveType::LineList, count / 2};
    // The count is unsigned, so without the test 0 - 1 would wrap to 4294967295 lines.
    case kPrimLineStrip: return {PrimitiveType::LineStrip, count > 0 ? count - 1 : 0};
    // Each vertex after the second adds a triangle: 5 vertices make 3, and 0, 1 or 2 make none.
    case kPrimTriangleStrip: return {PrimitiveType::TriangleStrip, count > 1 ? count - 2 : 0};
    case kPrimTriangleFan: return {PrimitiveType::TriangleFan, count > 1 ? count - 2 : 0};
    // Left-over vertices are dropped by the division, so 7 vertices give 2 triangles.
    default: return {PrimitiveType::TriangleList, count / 3};
    }
}
