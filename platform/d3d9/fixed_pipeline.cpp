#include "platform/d3d9/fixed_pipeline.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/d3d9/report.h"
#include "platform/d3d9/types.h"

namespace d3d9::detail {

namespace {

enum StageSlot { kColourOp, kColourArg1, kColourArg2, kAlphaOp, kAlphaArg1, kAlphaArg2, kFlags };
enum StageFlag : uint8_t { kTextured = 1, kSecondUv = 2, kTransformedUv = 4 };

const char* kVertexInputs = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in uint a_slot;
out vec4 v_colour;
uniform vec4 u_viewport;
uniform mat4 u_worldViewProjection;
uniform mat4 u_textureMatrix0;
uniform mat4 u_textureMatrix1;
)";

// Pixel centres sit on whole coordinates in pre-transformed vertices and on
// halves in GL.
const char* kPretransformedPosition = R"(
    float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;
    vec2 ndc = (a_position.xy + 0.5 - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
    gl_Position = vec4(ndc * w, (a_position.z * 2.0 - 1.0) * w, w);
)";

// Targets are stored top row first, so up in clip space is down in GL;
// depth runs from 0 here and from -1 in GL.
const char* kTransformedPosition = R"(
    vec4 clip = u_worldViewProjection * vec4(a_position.xyz, 1.0);
    gl_Position = vec4(clip.x, -clip.y, clip.z * 2.0 - clip.w, clip.w);
)";

const char* kFragmentInputs = R"(
in vec4 v_colour;
out vec4 o_colour;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform vec4 u_factor;
uniform float u_alphaRef;
)";

// A textured stage's coordinates. Two-component coordinates carry 1 in the
// third place, so a texture matrix's third row moves them.
std::string StageUv(const uint8_t* stage, int s)
{
    const std::string uv = (stage[kFlags] & kSecondUv) ? "a_uv1" : "a_uv0";
    if (stage[kFlags] & kTransformedUv)
        return "(u_textureMatrix" + std::to_string(s) + " * vec4(" + uv + ", 1.0, 0.0)).xy";
    return uv;
}

// An argument: its source, then its complement and alpha replication.
std::string Arg(uint32_t a)
{
    std::string v;
    switch (a & 15u) {
    case kTaDiffuse: v = "v_colour"; break;
    case kTaCurrent: v = "current"; break;
    case kTaTexture: v = "texel"; break;
    case kTaTFactor: v = "u_factor"; break;
    default: v = "vec4(0.0)"; break;  // specular: no vertex format carries it
    }
    if (a & kTaComplement)
        v = "(vec4(1.0) - " + v + ")";
    if (a & kTaAlphaReplicate)
        v = "vec4(" + v + ".a)";
    return v;
}

// Operations whose result can leave 0 .. 1 when their arguments do not.
bool MayLeaveRange(uint32_t op)
{
    return op == kTopModulate2x || op == kTopModulate4x || op == kTopAdd || op == kTopAddSigned ||
           op == kTopSubtract;
}

std::string Op(uint32_t op, uint32_t arg1, uint32_t arg2)
{
    const std::string a1 = Arg(arg1), a2 = Arg(arg2);
    switch (op) {
    case kTopSelectArg1: return a1;
    case kTopSelectArg2: return a2;
    case kTopModulate2x: return "(" + a1 + " * " + a2 + " * 2.0)";
    case kTopModulate4x: return "(" + a1 + " * " + a2 + " * 4.0)";
    case kTopAdd: return "(" + a1 + " + " + a2 + ")";
    case kTopAddSigned: return "(" + a1 + " + " + a2 + " - vec4(0.5))";
    case kTopSubtract: return "(" + a1 + " - " + a2 + ")";
    case kTopBlendDiffuseAlpha: return "mix(" + a2 + ", " + a1 + ", v_colour.a)";
    case kTopBlendTextureAlpha: return "mix(" + a2 + ", " + a1 + ", texel.a)";
    case kTopBlendFactorAlpha: return "mix(" + a2 + ", " + a1 + ", u_factor.a)";
    case kTopBlendCurrentAlpha: return "mix(" + a2 + ", " + a1 + ", current.a)";
    default: return "(" + a1 + " * " + a2 + ")";
    }
}

// The texel of a stage; the first stage's from the primitive's slot when
// it chooses among `slots` textures. The slot is the same over a
// primitive, so every branch is taken by whole pixel quads and implicit
// derivatives stay defined. A stage without a texture reads white, so
// untextured drawing shows the vertex colours.
std::string Texel(const uint8_t* stage, int s, int slots, bool indexed)
{
    const std::string n = std::to_string(s);
    if (!(stage[kFlags] & kTextured))
        return "        vec4 texel = vec4(1.0);\n";
    const std::string uv = "v_uv" + n;
    if (s != 0 || slots <= 1)
        return "        vec4 texel = texture(u_texture" + n + ", " + uv + ");\n";
    if (indexed)
        return "        vec4 texel = texture(u_slots[v_slot], " + uv + ");\n";
    std::string code = "        vec4 texel;\n        switch (v_slot) {\n";
    for (int i = 1; i < slots; ++i)
        code += "        case " + std::to_string(i) + "u: texel = texture(u_slot" + std::to_string(i) + ", " + uv +
                "); break;\n";
    code += "        default: texel = texture(u_texture0, " + uv + "); break;\n        }\n";
    return code;
}

// One stage: colour and alpha from the stage's input, kept within 0 .. 1.
std::string StageCode(const uint8_t* stage, int s, int slots, bool indexed)
{
    std::string code = "    {\n" + Texel(stage, s, slots, indexed);
    code += "        vec4 c = " + Op(stage[kColourOp], stage[kColourArg1], stage[kColourArg2]) + ";\n";
    code += "        float a = ";
    code += stage[kAlphaOp] == kTopDisable ? std::string("current.a")
                                           : Op(stage[kAlphaOp], stage[kAlphaArg1], stage[kAlphaArg2]) + ".a";
    // Every source is within range, so only some operations need the clamp.
    const bool clamp = MayLeaveRange(stage[kColourOp]) || MayLeaveRange(stage[kAlphaOp]);
    code += clamp ? ";\n        current = clamp(vec4(c.rgb, a), 0.0, 1.0);\n    }\n"
                  : ";\n        current = vec4(c.rgb, a);\n    }\n";
    return code;
}

// The alpha test compares whole levels, as an 8-bit alpha would: level =
// floor(x) with x = alpha * 255 + 0.5. Against a whole reference r,
// floor(x) < r is x < r and floor(x) > r is x >= r + 1, and so on, which
// spares the shader the rounding. The condition under which a pixel is
// dropped.
std::string AlphaFails(uint32_t f)
{
    const std::string x = "(current.a * 255.0 + 0.5)", r = "u_alphaRef", next = "(u_alphaRef + 1.0)";
    switch (f) {
    case kCmpLess: return x + " >= " + r;
    case kCmpEqual: return x + " < " + r + " || " + x + " >= " + next;
    case kCmpLessEqual: return x + " >= " + next;
    case kCmpGreater: return x + " < " + next;
    case kCmpNotEqual: return x + " >= " + r + " && " + x + " < " + next;
    case kCmpGreaterEqual: return x + " < " + r;
    default: return "true";  // never
    }
}

// Texture coordinates pass only to stages that sample a texture: every
// value passed on costs the rasteriser for each triangle and pixel.
std::string Varyings(const FixedPipeline::Key& key, const char* direction)
{
    std::string s;
    for (int i = 0; i < 2; ++i)
        if (key.stages[i][kFlags] & kTextured)
            s += std::string(direction) + " vec2 v_uv" + std::to_string(i) + ";\n";
    return s;
}

// Samplers of the first stage's further slots: an array of every slot
// when indexed, else one each beyond the first.
std::string SlotSamplers(const FixedPipeline::Key& key, bool indexed)
{
    if (indexed)
        return "uniform sampler2D u_slots[" + std::to_string(key.slots + 1) + "];\n";
    std::string s;
    for (int i = 1; i <= key.slots; ++i)
        s += "uniform sampler2D u_slot" + std::to_string(i) + ";\n";
    return s;
}

// Indexing an array of samplers by a value that is not constant takes 4.00.
const char* Version(const FixedPipeline::Key& key, bool indexed)
{
    return key.slots && indexed ? "#version 400 core\n" : "#version 330 core\n";
}

std::string VertexSource(const FixedPipeline::Key& key, bool indexed)
{
    std::string s = Version(key, indexed);
    s += kVertexInputs;
    s += Varyings(key, "out");
    if (key.slots)
        s += "flat out uint v_slot;\n";
    s += "void main()\n{\n";
    s += key.pretransformed ? kPretransformedPosition : kTransformedPosition;
    s += "    v_colour = a_colour;\n";
    if (key.slots)
        s += "    v_slot = a_slot;\n";
    for (int i = 0; i < 2; ++i)
        if (key.stages[i][kFlags] & kTextured)
            s += "    v_uv" + std::to_string(i) + " = " + StageUv(key.stages[i], i) + ";\n";
    s += "}\n";
    return s;
}

std::string FragmentSource(const FixedPipeline::Key& key, bool indexed)
{
    std::string s = Version(key, indexed);
    s += kFragmentInputs;
    s += Varyings(key, "in");
    if (key.slots)
        s += "flat in uint v_slot;\n" + SlotSamplers(key, indexed);
    s += "void main()\n{\n";
    s += "    vec4 current = v_colour;\n";
    for (int i = 0; i < 2; ++i)
        if (key.stages[i][kColourOp] != kTopDisable)
            s += StageCode(key.stages[i], i, key.slots + 1, indexed);
    if (key.alphaFunc)
        s += "    if (" + AlphaFails(key.alphaFunc) + ")\n        discard;\n";
    s += key.alphaOnly ? "    o_colour = vec4(current.a);\n}\n" : "    o_colour = current;\n}\n";
    return s;
}

GLuint Compile(GLenum kind, const std::string& source)
{
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Report(Severity::Error, std::string("the driver refused a pipeline shader: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const FixedPipeline::Key& key, bool indexed)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, VertexSource(key, indexed));
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentSource(key, indexed));
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Report(Severity::Error, std::string("the driver refused to link the pipeline: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Matrices are stored as rows for row vectors; read as columns, the same
// numbers make the transposed matrix, which multiplies column vectors.
void SendMatrix(GLint at, const float* m) { glUniformMatrix4fv(at, 1, GL_FALSE, m); }
void SendVector(GLint at, const float* v) { glUniform4fv(at, 1, v); }
void SendFloat(GLint at, const float* v) { glUniform1f(at, *v); }

} // namespace

// A linked program, where its uniforms are, and what they were last sent.
struct FixedPipeline::Program {
    Key key;
    GLuint name = 0;  // 0: the driver refused it
    GLint viewport = -1, worldViewProjection = -1, textureMatrix[2] = {-1, -1}, factor = -1, alphaRef = -1;
    bool sent = false;
    float sentViewport[4] = {}, sentWorldViewProjection[16] = {}, sentTextureMatrix[2][16] = {}, sentFactor[4] = {};
    float sentAlphaRef[1] = {};

    // Sends `value` unless it is what the program already holds.
    template <size_t N>
    void Update(GLint at, float (&held)[N], const float* value, void (*send)(GLint, const float*))
    {
        if (at < 0 || (sent && std::memcmp(held, value, sizeof held) == 0))
            return;
        std::memcpy(held, value, sizeof held);
        send(at, value);
    }
};

FixedPipeline::Key FixedPipeline::KeyOf(const PipelineSetup& s)
{
    Key key;
    key.pretransformed = s.pretransformed;
    key.alphaOnly = s.alphaOnlyTarget;
    key.alphaFunc = s.alphaTest && s.alphaFunc != kCmpAlways ? static_cast<uint8_t>(s.alphaFunc) : 0;
    // Stages after a disabled one do not run; arguments of a disabled
    // alpha operation are not read.
    for (int i = 0; i < 2; ++i) {
        const StageSetup& st = s.stages[i];
        uint8_t* k = key.stages[i];
        if (st.colourOp == kTopDisable || (i > 0 && key.stages[i - 1][kColourOp] == kTopDisable)) {
            k[kColourOp] = kTopDisable;
            continue;
        }
        k[kColourOp] = static_cast<uint8_t>(st.colourOp);
        k[kColourArg1] = static_cast<uint8_t>(st.colourArg1);
        k[kColourArg2] = static_cast<uint8_t>(st.colourArg2);
        k[kAlphaOp] = static_cast<uint8_t>(st.alphaOp);
        if (st.alphaOp != kTopDisable) {
            k[kAlphaArg1] = static_cast<uint8_t>(st.alphaArg1);
            k[kAlphaArg2] = static_cast<uint8_t>(st.alphaArg2);
        }
        if (st.hasTexture)
            k[kFlags] = kTextured | (st.texCoordIndex == 1 ? kSecondUv : 0) | (st.textureTransform ? kTransformedUv : 0);
    }
    // Slots matter only where the first stage samples its texture.
    if ((key.stages[0][kFlags] & kTextured) && s.textureSlots > 1)
        key.slots = static_cast<uint8_t>(std::min(s.textureSlots, kMaxSlots) - 1);
    return key;
}

FixedPipeline::FixedPipeline(bool indexedSlots) : indexedSlots_(indexedSlots) {}

std::unique_ptr<FixedPipeline> FixedPipeline::Create(bool indexedSlots)
{
    std::unique_ptr<FixedPipeline> p(new FixedPipeline(indexedSlots));
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // Every unit but the second stage's holds a slot.
    if (units > 16)
        p->unitSlots_ = std::min<uint32_t>(static_cast<uint32_t>(units) - 1, kMaxSlots);
    // Built now to learn whether the driver takes our shaders at all.
    if (!p->Find(KeyOf(Usual()))->name)
        return nullptr;
    return p;
}

PipelineSetup FixedPipeline::Usual()
{
    PipelineSetup usual;
    usual.stages[0] = {kTopModulate, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture, kTaDiffuse, 0, true, false, {}};
    usual.stages[1].colourOp = kTopDisable;
    usual.alphaTest = true;
    usual.alphaFunc = kCmpGreater;
    return usual;
}

FixedPipeline::~FixedPipeline()
{
    for (const std::unique_ptr<Program>& program : programs_)
        if (program->name)
            glDeleteProgram(program->name);
}

FixedPipeline::Program* FixedPipeline::Find(const Key& key)
{
    if (current_ && current_->key == key)
        return current_;
    for (const std::unique_ptr<Program>& program : programs_)
        if (program->key == key)
            return program.get();
    auto program = std::make_unique<Program>();
    program->key = key;
    program->name = Link(key, indexedSlots_);
    if (const GLuint name = program->name) {
        auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
        program->viewport = at("u_viewport");
        program->worldViewProjection = at("u_worldViewProjection");
        program->textureMatrix[0] = at("u_textureMatrix0");
        program->textureMatrix[1] = at("u_textureMatrix1");
        program->factor = at("u_factor");
        program->alphaRef = at("u_alphaRef");
        glUseProgram(name);
        glUniform1i(at("u_texture0"), 0);
        glUniform1i(at("u_texture1"), 1);
        for (uint32_t i = indexedSlots_ ? 0 : 1; i <= key.slots; ++i) {
            const std::string slot = indexedSlots_ ? "u_slots[" + std::to_string(i) + "]" : "u_slot" + std::to_string(i);
            glUniform1i(at(slot.c_str()), static_cast<GLint>(SlotUnit(i)));
        }
        glUseProgram(current_ ? current_->name : 0);
    }
    programs_.push_back(std::move(program));
    return programs_.back().get();
}

bool FixedPipeline::Apply(const PipelineSetup& s)
{
    Program* p = Find(KeyOf(s));
    if (p != current_) {
        glUseProgram(p->name);
        current_ = p;
    }
    if (!p->name)
        return false;
    p->Update(p->viewport, p->sentViewport, s.viewport, SendVector);
    p->Update(p->worldViewProjection, p->sentWorldViewProjection, s.worldViewProjection, SendMatrix);
    for (int i = 0; i < 2; ++i)
        p->Update(p->textureMatrix[i], p->sentTextureMatrix[i], s.stages[i].textureMatrix, SendMatrix);
    p->Update(p->factor, p->sentFactor, s.textureFactor, SendVector);
    const float alphaRef = static_cast<float>(s.alphaRef);
    p->Update(p->alphaRef, p->sentAlphaRef, &alphaRef, SendFloat);
    p->sent = true;
    return true;
}

} // namespace d3d9::detail
