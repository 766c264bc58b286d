#include "platform/d3d9/fixed_pipeline.h"

#include <string>

#include "platform/d3d9/report.h"
#include "platform/d3d9/types.h"

namespace d3d9::detail {

namespace {

const char* kVertexShader = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_uv1;

uniform bool u_pretransformed;
uniform vec4 u_viewport;
uniform mat4 u_worldViewProjection;
uniform int u_texCoordIndex[2];
uniform bool u_textureTransform[2];
uniform mat4 u_textureMatrix[2];

out vec4 v_colour;
out vec2 v_uv0;
out vec2 v_uv1;

vec2 StageUv(int s)
{
    vec2 uv = u_texCoordIndex[s] == 1 ? a_uv1 : a_uv0;
    // Two-component coordinates carry 1 in the third place, so the
    // matrix's third row moves them.
    if (u_textureTransform[s])
        uv = (u_textureMatrix[s] * vec4(uv, 1.0, 0.0)).xy;
    return uv;
}

void main()
{
    if (u_pretransformed) {
        // Pixel centres sit on whole coordinates here and on halves in GL.
        float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;
        vec2 ndc = (a_position.xy + 0.5 - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
        gl_Position = vec4(ndc * w, (a_position.z * 2.0 - 1.0) * w, w);
    } else {
        // Targets are stored top row first, so up in clip space is down in GL;
        // depth runs from 0 here and from -1 in GL.
        vec4 clip = u_worldViewProjection * vec4(a_position.xyz, 1.0);
        gl_Position = vec4(clip.x, -clip.y, clip.z * 2.0 - clip.w, clip.w);
    }
    v_colour = a_colour;
    v_uv0 = StageUv(0);
    v_uv1 = StageUv(1);
}
)";

const char* kFragmentShader = R"(
in vec4 v_colour;
in vec2 v_uv0;
in vec2 v_uv1;
out vec4 o_colour;

uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform int u_colourOp[2];
uniform int u_colourArg1[2];
uniform int u_colourArg2[2];
uniform int u_alphaOp[2];
uniform int u_alphaArg1[2];
uniform int u_alphaArg2[2];
uniform bool u_hasTexture[2];
uniform vec4 u_factor;
uniform bool u_alphaTest;
uniform int u_alphaFunc;
uniform int u_alphaRef;
uniform bool u_alphaOnly;

vec4 Arg(int a, vec4 current, vec4 texel)
{
    int which = a & 15;
    vec4 v = vec4(0.0);
    if (which == TA_DIFFUSE) v = v_colour;
    else if (which == TA_CURRENT) v = current;
    else if (which == TA_TEXTURE) v = texel;
    else if (which == TA_TFACTOR) v = u_factor;
    if ((a & TA_COMPLEMENT) != 0) v = vec4(1.0) - v;
    if ((a & TA_ALPHAREPLICATE) != 0) v = vec4(v.a);
    return v;
}

vec4 Op(int op, vec4 a1, vec4 a2, vec4 current, vec4 texel)
{
    if (op == TOP_SELECTARG1) return a1;
    if (op == TOP_SELECTARG2) return a2;
    if (op == TOP_MODULATE2X) return a1 * a2 * 2.0;
    if (op == TOP_MODULATE4X) return a1 * a2 * 4.0;
    if (op == TOP_ADD) return a1 + a2;
    if (op == TOP_ADDSIGNED) return a1 + a2 - vec4(0.5);
    if (op == TOP_SUBTRACT) return a1 - a2;
    if (op == TOP_BLENDDIFFUSEALPHA) return mix(a2, a1, v_colour.a);
    if (op == TOP_BLENDTEXTUREALPHA) return mix(a2, a1, texel.a);
    if (op == TOP_BLENDFACTORALPHA) return mix(a2, a1, u_factor.a);
    if (op == TOP_BLENDCURRENTALPHA) return mix(a2, a1, current.a);
    return a1 * a2;
}

vec4 Stage(int s, vec4 current, vec4 texel)
{
    vec4 c = Op(u_colourOp[s], Arg(u_colourArg1[s], current, texel), Arg(u_colourArg2[s], current, texel),
                current, texel);
    float a = current.a;
    if (u_alphaOp[s] != TOP_DISABLE)
        a = Op(u_alphaOp[s], Arg(u_alphaArg1[s], current, texel), Arg(u_alphaArg2[s], current, texel),
               current, texel).a;
    return clamp(vec4(c.rgb, a), 0.0, 1.0);
}

bool Passes(int f, int a, int ref)
{
    if (f == CMP_NEVER) return false;
    if (f == CMP_LESS) return a < ref;
    if (f == CMP_EQUAL) return a == ref;
    if (f == CMP_LESSEQUAL) return a <= ref;
    if (f == CMP_GREATER) return a > ref;
    if (f == CMP_NOTEQUAL) return a != ref;
    if (f == CMP_GREATEREQUAL) return a >= ref;
    return true;
}

void main()
{
    vec4 current = v_colour;
    // A stage without a texture reads white, so untextured drawing shows
    // the vertex colours.
    if (u_colourOp[0] != TOP_DISABLE) {
        current = Stage(0, current, u_hasTexture[0] ? texture(u_texture0, v_uv0) : vec4(1.0));
        if (u_colourOp[1] != TOP_DISABLE)
            current = Stage(1, current, u_hasTexture[1] ? texture(u_texture1, v_uv1) : vec4(1.0));
    }
    if (u_alphaTest && !Passes(u_alphaFunc, int(floor(current.a * 255.0 + 0.5)), u_alphaRef))
        discard;
    o_colour = u_alphaOnly ? vec4(current.a) : current;
}
)";

std::string Define(const char* name, uint32_t value)
{
    return std::string("#define ") + name + " " + std::to_string(value) + "\n";
}

// The numbers of the device's enumerations, shared with the shaders.
std::string Prelude()
{
    return "#version 330 core\n" + Define("TA_DIFFUSE", kTaDiffuse) + Define("TA_CURRENT", kTaCurrent) +
           Define("TA_TEXTURE", kTaTexture) + Define("TA_TFACTOR", kTaTFactor) +
           Define("TA_COMPLEMENT", kTaComplement) + Define("TA_ALPHAREPLICATE", kTaAlphaReplicate) +
           Define("TOP_DISABLE", kTopDisable) + Define("TOP_SELECTARG1", kTopSelectArg1) +
           Define("TOP_SELECTARG2", kTopSelectArg2) + Define("TOP_MODULATE2X", kTopModulate2x) +
           Define("TOP_MODULATE4X", kTopModulate4x) + Define("TOP_ADD", kTopAdd) +
           Define("TOP_ADDSIGNED", kTopAddSigned) + Define("TOP_SUBTRACT", kTopSubtract) +
           Define("TOP_BLENDDIFFUSEALPHA", kTopBlendDiffuseAlpha) +
           Define("TOP_BLENDTEXTUREALPHA", kTopBlendTextureAlpha) +
           Define("TOP_BLENDFACTORALPHA", kTopBlendFactorAlpha) +
           Define("TOP_BLENDCURRENTALPHA", kTopBlendCurrentAlpha) + Define("CMP_NEVER", kCmpNever) +
           Define("CMP_LESS", kCmpLess) + Define("CMP_EQUAL", kCmpEqual) + Define("CMP_LESSEQUAL", kCmpLessEqual) +
           Define("CMP_GREATER", kCmpGreater) + Define("CMP_NOTEQUAL", kCmpNotEqual) +
           Define("CMP_GREATEREQUAL", kCmpGreaterEqual);
}

GLuint Compile(GLenum kind, const char* body)
{
    const std::string source = Prelude() + body;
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

void Matrix4(GLint at, const float* m, GLsizei count = 1)
{
    // Stored as rows for row vectors; read as columns, the same numbers
    // make the transposed matrix, which multiplies column vectors.
    glUniformMatrix4fv(at, count, GL_FALSE, m);
}

} // namespace

std::unique_ptr<FixedPipeline> FixedPipeline::Create()
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    std::unique_ptr<FixedPipeline> p(new FixedPipeline());
    p->program_ = glCreateProgram();
    glAttachShader(p->program_, vs);
    glAttachShader(p->program_, fs);
    glLinkProgram(p->program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p->program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p->program_, sizeof log, nullptr, log);
        Report(Severity::Error, std::string("the driver refused to link the pipeline: ") + log);
        return nullptr;
    }
    const GLuint prog = p->program_;
    auto at = [prog](const char* name) { return glGetUniformLocation(prog, name); };
    p->at_ = {at("u_pretransformed"), at("u_viewport"),  at("u_worldViewProjection"), at("u_texCoordIndex"),
              at("u_textureTransform"), at("u_textureMatrix"), at("u_colourOp"), at("u_colourArg1"),
              at("u_colourArg2"), at("u_alphaOp"), at("u_alphaArg1"), at("u_alphaArg2"), at("u_hasTexture"),
              at("u_factor"), at("u_alphaTest"), at("u_alphaFunc"), at("u_alphaRef"), at("u_alphaOnly")};
    glUseProgram(prog);
    glUniform1i(at("u_texture0"), 0);
    glUniform1i(at("u_texture1"), 1);
    return p;
}

FixedPipeline::~FixedPipeline()
{
    if (program_)
        glDeleteProgram(program_);
}

void FixedPipeline::Apply(const PipelineSetup& s)
{
    glUseProgram(program_);
    glUniform1i(at_.pretransformed, s.pretransformed);
    glUniform4fv(at_.viewport, 1, s.viewport);
    Matrix4(at_.worldViewProjection, s.worldViewProjection);

    GLint texCoord[2], transform[2], colourOp[2], colourArg1[2], colourArg2[2];
    GLint alphaOp[2], alphaArg1[2], alphaArg2[2], hasTexture[2];
    float matrices[32];
    for (int i = 0; i < 2; ++i) {
        const StageSetup& st = s.stages[i];
        texCoord[i] = static_cast<GLint>(st.texCoordIndex);
        transform[i] = st.textureTransform;
        colourOp[i] = static_cast<GLint>(st.colourOp);
        colourArg1[i] = static_cast<GLint>(st.colourArg1);
        colourArg2[i] = static_cast<GLint>(st.colourArg2);
        alphaOp[i] = static_cast<GLint>(st.alphaOp);
        alphaArg1[i] = static_cast<GLint>(st.alphaArg1);
        alphaArg2[i] = static_cast<GLint>(st.alphaArg2);
        hasTexture[i] = st.hasTexture;
        for (int k = 0; k < 16; ++k)
            matrices[i * 16 + k] = st.textureMatrix[k];
    }
    glUniform1iv(at_.texCoordIndex, 2, texCoord);
    glUniform1iv(at_.textureTransform, 2, transform);
    Matrix4(at_.textureMatrix, matrices, 2);
    glUniform1iv(at_.colourOp, 2, colourOp);
    glUniform1iv(at_.colourArg1, 2, colourArg1);
    glUniform1iv(at_.colourArg2, 2, colourArg2);
    glUniform1iv(at_.alphaOp, 2, alphaOp);
    glUniform1iv(at_.alphaArg1, 2, alphaArg1);
    glUniform1iv(at_.alphaArg2, 2, alphaArg2);
    glUniform1iv(at_.hasTexture, 2, hasTexture);
    glUniform4fv(at_.factor, 1, s.textureFactor);
    glUniform1i(at_.alphaTest, s.alphaTest);
    glUniform1i(at_.alphaFunc, static_cast<GLint>(s.alphaFunc));
    glUniform1i(at_.alphaRef, static_cast<GLint>(s.alphaRef));
    glUniform1i(at_.alphaOnly, s.alphaOnlyTarget);
}

} // namespace d3d9::detail
