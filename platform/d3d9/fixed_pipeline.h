#pragma once
// The shaders that stand in for the fixed-function pipeline: positions
// either pre-transformed (target pixels, with the pixel centre on whole
// coordinates) or multiplied by world, view and projection; two texture
// stages with their colour and alpha operations; and the alpha test.
//
// The first stage may read one of several textures, chosen per primitive
// by a slot each vertex carries, so that draws differing only in that
// texture go to GL as one draw. Where every shading call covers a single
// primitive (software rasterisers), the slot indexes an array of samplers
// and each pixel samples one texture; elsewhere pixels of several
// primitives are shaded together and the slot chooses by branches.
//
// Each configuration of operations, arguments, textures and alpha test that
// is drawn gets a program of its own, generated and cached on first use, so
// that a pixel runs only the arithmetic its configuration needs. Numbers
// (viewport, matrices, texture factor, alpha reference) are uniforms, sent
// only when they change.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3d9/slot_fill.h"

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
    uint32_t textureSlots = 1;              // textures the first stage chooses from by the vertices' slots
};

class FixedPipeline {
public:
    // Null (reported) when the driver refuses the shaders. `indexedSlots`:
    // the driver shades each primitive on its own and takes GLSL 4.00.
    static std::unique_ptr<FixedPipeline> Create(bool indexedSlots);
    // The engine's usual configuration: the first stage modulates its
    // texture by the vertex colour, the second is off, and pixels whose
    // alpha is not above the reference are dropped.
    static PipelineSetup Usual();
    ~FixedPipeline();
    FixedPipeline(const FixedPipeline&) = delete;
    FixedPipeline& operator=(const FixedPipeline&) = delete;

    // Makes the setup's program current and brings its uniforms up to date.
    // False when the driver refused to build the program (reported once).
    bool Apply(const PipelineSetup& setup);

    // Whether a slot costs each pixel one texture read, whatever the
    // number of slots (else one read for every slot).
    bool IndexedSlots() const { return indexedSlots_; }

    // Programs built so far.
    size_t ProgramCount() const { return programs_.size(); }

    // Attribute slots of the vertex streams.
    static constexpr GLuint kPosition = 0, kColour = 1, kUv0 = 2, kUv1 = 3, kSlot = 4;

    // Textures the first stage can choose from, and the texture unit of
    // each: slot 0 is unit 0 (the second stage has unit 1), the others
    // units 2 and on, within the units the driver has for a fragment
    // program (16 at least, often 32). Uploads bind kUploadUnit between
    // draws; every draw binds its units again.
    static constexpr uint32_t kMaxSlots = 31;
    static constexpr GLenum kUploadUnit = GL_TEXTURE7;
    static constexpr GLuint SlotUnit(uint32_t slot) { return slot == 0 ? 0 : slot + 1; }
    // The slots a batch may use: as many as the driver's units hold where
    // each pixel reads only its own; where choosing reads every slot, a few.
    uint32_t MaxSlots() const { return indexedSlots_ ? unitSlots_ : 4; }
    // The slots of the program that draws a batch of `used` textures. Where
    // slots index an array, a batch of several takes them all, its unused
    // ones filled (slot_fill.h), so that every such batch shares one
    // program and the driver's code for it: building that code for a new
    // count costs more than a frame. Where choosing reads every slot, just
    // those used.
    uint32_t ProgramSlots(uint32_t used) const { return indexedSlots_ && used > 1 ? MaxSlots() : used; }
    // The textures that fill a program's unused slots.
    SlotFill& Fill() { return fill_; }

    // What a program is generated from: only what changes the arithmetic.
    struct Key {
        uint8_t pretransformed = 0, alphaOnly = 0;
        uint8_t alphaFunc = 0;  // 0: no alpha test
        uint8_t slots = 0;      // textures of the first stage beyond one
        // Per stage: colour op, args 1 and 2, alpha op, args 1 and 2, then
        // bit 0 texture bound, bit 1 second coordinate set, bit 2 transformed.
        uint8_t stages[2][7] = {};
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const PipelineSetup& setup);

private:
    struct Program;

    explicit FixedPipeline(bool indexedSlots);
    Program* Find(const Key& key);

    bool indexedSlots_;
    uint32_t unitSlots_ = 15;  // slots the driver's fragment texture units hold

    std::vector<std::unique_ptr<Program>> programs_;
    Program* current_ = nullptr;
    SlotFill fill_;
};

} // namespace d3d9::detail
