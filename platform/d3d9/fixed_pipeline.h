#pragma once
// The shaders that stand in for the fixed-function pipeline: positions
// either pre-transformed (target pixels, with the pixel centre on whole
// coordinates) or multiplied by world, view and projection; two texture
// stages with their colour and alpha operations; and the alpha test.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

namespace d3d9::detail {

struct StageSetup {
    uint32_t colourOp = 0, colourArg1 = 0, colourArg2 = 0;
    uint32_t alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    uint32_t texCoordIndex = 0;
    bool hasTexture = false;
    bool textureTransform = false;
    float textureMatrix[16] = {};
};

struct PipelineSetup {
    bool pretransformed = true;
    float viewport[4] = {0, 0, 1, 1};       // x, y, width, height in target pixels
    float worldViewProjection[16] = {};     // row-vector convention, as stored
    StageSetup stages[2];
    float textureFactor[4] = {1, 1, 1, 1};  // r, g, b, a
    bool alphaTest = false;
    uint32_t alphaFunc = 0;
    uint32_t alphaRef = 0;
    bool alphaOnlyTarget = false;           // write alpha into the red channel
};

class FixedPipeline {
public:
    // Null (reported) when the driver refuses the shaders.
    static std::unique_ptr<FixedPipeline> Create();
    ~FixedPipeline();
    FixedPipeline(const FixedPipeline&) = delete;
    FixedPipeline& operator=(const FixedPipeline&) = delete;

    // Makes the program current and loads the setup into it.
    void Apply(const PipelineSetup& setup);

    // Attribute slots of the vertex streams.
    static constexpr GLuint kPosition = 0, kColour = 1, kUv0 = 2, kUv1 = 3;

private:
    FixedPipeline() = default;

    GLuint program_ = 0;
    struct Locations {
        GLint pretransformed, viewport, worldViewProjection, texCoordIndex, textureTransform, textureMatrix;
        GLint colourOp, colourArg1, colourArg2, alphaOp, alphaArg1, alphaArg2, hasTexture;
        GLint factor, alphaTest, alphaFunc, alphaRef, alphaOnly;
    } at_{};
};

} // namespace d3d9::detail
