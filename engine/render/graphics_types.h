#pragma once
// The small vocabulary of the renderer interface: the engine's own numbers
// for primitives, render states, blend factors, texture-stage settings,
// stencil settings and transforms (each back end maps them onto its API),
// the viewport and the pending screenshot request.
#include <cstdint>
#include <string>
#include <vector>

enum PrimitiveKind : uint32_t {
    kPrimPointList = 0,
    kPrimLineList = 1,
    kPrimLineStrip = 2,
    kPrimTriangleList = 3,
    kPrimTriangleStrip = 4,
    kPrimTriangleFan = 5,
};

// Kinds of Graphics::SetRenderState.
enum RenderStateKind : uint32_t {
    kRsAlphaBlend = 0,
    kRsAlphaTest = 1,
    kRsAlphaRef = 2,
    kRsLighting = 3,
    kRsZWrite = 4,
    kRsZEnable = 5,
    kRsSrcBlend = 6,   // value: a BlendFactor
    kRsDestBlend = 7,  // value: a BlendFactor
    kRsCullMode = 8,   // value: 0 clockwise, 2 none, anything else counter-clockwise
    kRsAlphaFunc = 9,  // value: a device comparison function
    kRsColourWrite = 10, // value: bits 1 red, 2 green, 4 blue, 8 alpha
    kRsKindCount = 11,
};

enum BlendFactor : uint32_t {
    kBlendOne = 3,
    kBlendZero = 4,
    kBlendSrcColour = 5,
    kBlendInvSrcColour = 6,
    kBlendSrcAlpha = 7,
    kBlendInvSrcAlpha = 8,
    kBlendDestColour = 9,
    kBlendInvDestColour = 10,
    kBlendDestAlpha = 11,
    kBlendInvDestAlpha = 12,
};

// Kinds of Graphics::SetStageState.
enum StageStateKind : uint32_t {
    kStageColourArg1 = 0,
    kStageColourArg2 = 1,
    kStageAlphaArg1 = 2,
    kStageAlphaArg2 = 3,
    kStageColourOp = 4,
    kStageAlphaOp = 5,
    kStageMipFilter = 6,
    kStageKindCount = 7,
};

// Values of Graphics::SetStageState: one list for operations, arguments and
// the mip filter (6 is the diffuse argument and also "no mip filtering").
enum StageValue : uint32_t {
    kStageOpModulate = 0,
    kStageOpAdd = 1,
    kStageOpSelectArg1 = 3,
    kStageOpSelectArg2 = 4,
    kStageOpDisable = 5,
    kStageArgDiffuse = 6,
    kStageMipNone = 6,
    kStageArgCurrent = 7,
    kStageArgTexture = 8,
    kStageArgTFactor = 9,
    kStageMipLinear = 10,
};

// Functions and operations of Graphics::SetStencil.
enum StencilFunction : uint32_t {
    kStencilNever = 0,
    kStencilAlways = 1,
    kStencilLess = 2,
    kStencilEqual = 3,
    kStencilGreater = 4,
    kStencilGreaterEqual = 5,
};

enum StencilOp : uint32_t {
    kStencilOpKeep = 0,
    kStencilOpZero = 1,
    kStencilOpReplace = 2,
    kStencilOpIncrSat = 3,
    kStencilOpDecrSat = 4,
};

// Kinds of Graphics::SetTransform; 3 to 10 are the eight texture transforms.
enum TransformKind : uint32_t {
    kTransformWorld = 0,
    kTransformView = 1,
    kTransformProjection = 2,
    kTransformTexture0 = 3,
};

struct Viewport {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};

// A screenshot asked for by Graphics::RequestScreenshot; the renderer owns
// it until the end of the next frame takes the shot.
struct ScreenshotRequest {
    enum Flag : uint8_t {
        kInMemory = 2, // keep the pixels instead of writing a file
        kHalfSize = 4, // half width and half height
        kJpeg = 8,     // JPEG, otherwise PNG
    };
    // Called once the shot is over, taken or not (`succeeded` says which),
    // before the request is deleted.
    using Callback = void (*)(ScreenshotRequest* request);

    std::string baseName; // the requested name without its extension
    std::string path;     // baseName plus ".jpg" or ".png", filled when taken
    uint8_t flags = 0;
    Callback callback = nullptr;
    void* userData = nullptr;
    bool succeeded = false;
    uint32_t width = 0;
    uint32_t height = 0;
    // The back buffer's pixel format; in memory mode the bytes per pixel.
    uint32_t format = 0;
    // In memory mode: the shot, rows at the locked pitch, size bytes.
    std::vector<uint8_t> pixels;
    uint32_t size = 0;
};
