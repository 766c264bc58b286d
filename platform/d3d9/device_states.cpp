// The device's render, stage and sampler states, transforms and bindings:
// their defaults, their checks, and how they become GL state and pipeline
// uniforms before a draw.
#include <algorithm>
#include <cstring>

#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"

namespace d3d9 {

namespace {

// These counts come from DrawState, whose arrays the setters and getters index, so the bounds
// checks follow the array sizes.
constexpr uint32_t kStageStateCount = detail::DrawState::kStageStates;
constexpr uint32_t kSamplerStateCount = detail::DrawState::kSamplerStates;
constexpr uint32_t kTransformCount = detail::DrawState::kTransforms;

uint32_t Index(RenderState s) { return static_cast<uint32_t>(s); }

// Both ends belong to the range.
bool InRange(uint32_t v, uint32_t first, uint32_t last) { return v >= first && v <= last; }

// Values a state accepts; true for states that take any number.
bool ValidRenderStateValue(RenderState state, uint32_t v)
{
    // These ranges also guard the GL tables below: ApplyGlState looks the stored values up without
    // a check of its own, so a wider range here needs a longer table there. States that reach the
    // default case are only checked for being known.
    switch (state) {
    case RenderState::ZFunc:
    case RenderState::AlphaFunc:
    case RenderState::StencilFunc: return InRange(v, kCmpNever, kCmpAlways);
    case RenderState::FillMode: return InRange(v, kFillPoint, kFillSolid);
    case RenderState::CullMode: return InRange(v, kCullNone, kCullCounterClockwise);
    case RenderState::SrcBlend:
    case RenderState::DestBlend: return InRange(v, kBlendZero, kBlendSrcAlphaSat);
    case RenderState::BlendOp: return InRange(v, kBlendOpAdd, kBlendOpMax);
    case RenderState::StencilFail:
    case RenderState::StencilZFail:
    case RenderState::StencilPass: return InRange(v, kStencilOpKeep, kStencilOpDecr);
    case RenderState::AlphaRef: return v <= 0xFF;
    default: return state < RenderState::Count;
    }
}

GLenum GlCompare(uint32_t f)
{
    // The entries follow the order of the compare constants, with kCmpNever at index 0.
    // kCmpLessEqual lies three above it and so picks GL_LEQUAL. A value below kCmpNever would wrap
    // round to a huge index, hence the check in ValidRenderStateValue.
    static const GLenum table[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return table[f - kCmpNever];
}

GLenum GlBlend(uint32_t b)
{
    static const GLenum table[] = {GL_ZERO,      GL_ONE,           GL_SRC_COLOR,           GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA,    GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE};
    return table[b - kBlendZero];
}

GLenum GlBlendOp(uint32_t op)
{
    static const GLenum table[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
    return table[op - kBlendOpAdd];
}

GLenum GlStencilOp(uint32_t op)
{
    // GL_INCR and GL_DECR stop at the ends of the stencil range, while the _WRAP forms go round:
    // in an 8-bit buffer, 255 stays 255 with the first and becomes 0 with the second. Their places
    // in the table are therefore not interchangeable.
    static const GLenum table[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return table[op - kStencilOpKeep];
}

GLint GlAddress(uint32_t a)
{
    // Whatever is neither clamp nor mirror repeats. SetSamplerState admits values from
    // kAddressWrap to kAddressClamp only.
    return a == kAddressClamp ? GL_CLAMP_TO_EDGE : a == kAddressMirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
}

GLint GlMinFilter(uint32_t min, uint32_t mip)
{
    // GL packs the filter within a level and the choice between levels into one value. With a
    // linear min filter and a point mip filter the result is GL_LINEAR_MIPMAP_NEAREST; without a
    // mip filter GL reads the base level alone.
    const bool linear = min == kFilterLinear;
    if (mip == kFilterPoint)
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mip == kFilterLinear)
        return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return linear ? GL_LINEAR : GL_NEAREST;
}

bool ValidStageValue(TextureStageState state, uint32_t v)
{
    // States without a case of their own are taken as texture arguments. Their low four bits
    // choose the source, up to kTaSpecular, and the complement and alpha-replicate flags may be
    // added; another bit makes the value invalid. kTaTexture | kTaComplement passes, for example.
    switch (state) {
    case TextureStageState::ColorOp:
    case TextureStageState::AlphaOp: return InRange(v, kTopDisable, kTopBlendCurrentAlpha);
    case TextureStageState::TexCoordIndex: return v <= 1;
    case TextureStageState::TextureTransformFlags: return v == kTtfDisable || v == kTtfCount2;
    default: return (v & ~(kTaComplement | kTaAlphaReplicate | 15u)) == 0 && (v & 15u) <= kTaSpecular;
    }
}

void CopyMatrix(const Matrix& m, float* out)
{
    // Rows are laid one after another, so m[1][2] lands in out[6].
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[i * 4 + j] = m.m[i][j];
}

} // namespace

// Needs target_ to be set, as the viewport and scissor take its size. Pending draws were made
// under the old states and are sent before these are overwritten. Textures, stream and indices
// keep their bindings.
void Device::SetDefaultStates()
{
    SendDraws();
    using RS = RenderState;
    uint32_t* rs = state_.renderStates;
    // States not named below stay 0, which leaves alpha blending, the alpha test, the stencil test
    // and the scissor test off.
    std::fill(rs, rs + Index(RS::Count), 0u);
    rs[Index(RS::ZEnable)] = params_.enableAutoDepthStencil ? 1 : 0;
    rs[Index(RS::ZWriteEnable)] = 1;
    rs[Index(RS::ZFunc)] = kCmpLessEqual;
    rs[Index(RS::FillMode)] = kFillSolid;
    rs[Index(RS::CullMode)] = kCullCounterClockwise;
    rs[Index(RS::AlphaFunc)] = kCmpAlways;
    rs[Index(RS::SrcBlend)] = kBlendOne;
    rs[Index(RS::DestBlend)] = kBlendZero;
    rs[Index(RS::BlendOp)] = kBlendOpAdd;
    rs[Index(RS::StencilFail)] = kStencilOpKeep;
    rs[Index(RS::StencilZFail)] = kStencilOpKeep;
    rs[Index(RS::StencilPass)] = kStencilOpKeep;
    rs[Index(RS::StencilFunc)] = kCmpAlways;
    rs[Index(RS::StencilMask)] = 0xFFFFFFFF;
    rs[Index(RS::StencilWriteMask)] = 0xFFFFFFFF;
    rs[Index(RS::ColorWriteEnable)] = 0xF;
    rs[Index(RS::TextureFactor)] = 0xFFFFFFFF;
    rs[Index(RS::Lighting)] = 1;
    rs[Index(RS::Clipping)] = 1;

    // Stage 0 starts out modulating its texture with the current colour, and the stages after it
    // are disabled. Each stage reads the coordinate set of its own number.
    for (uint32_t s = 0; s < kStages; ++s) {
        uint32_t* st = state_.stageStates[s];
        st[static_cast<uint32_t>(TextureStageState::ColorOp)] = s == 0 ? kTopModulate : kTopDisable;
        st[static_cast<uint32_t>(TextureStageState::ColorArg1)] = kTaTexture;
        st[static_cast<uint32_t>(TextureStageState::ColorArg2)] = kTaCurrent;
        st[static_cast<uint32_t>(TextureStageState::AlphaOp)] = s == 0 ? kTopSelectArg1 : kTopDisable;
        st[static_cast<uint32_t>(TextureStageState::AlphaArg1)] = kTaTexture;
        st[static_cast<uint32_t>(TextureStageState::AlphaArg2)] = kTaCurrent;
        st[static_cast<uint32_t>(TextureStageState::TexCoordIndex)] = s;
        st[static_cast<uint32_t>(TextureStageState::TextureTransformFlags)] = kTtfDisable;
        uint32_t* sm = state_.samplerStates[s];
        sm[static_cast<uint32_t>(SamplerState::AddressU)] = kAddressWrap;
        sm[static_cast<uint32_t>(SamplerState::AddressV)] = kAddressWrap;
        sm[static_cast<uint32_t>(SamplerState::MagFilter)] = kFilterPoint;
        sm[static_cast<uint32_t>(SamplerState::MinFilter)] = kFilterPoint;
        sm[static_cast<uint32_t>(SamplerState::MipFilter)] = kFilterNone;
    }
    for (Matrix& m : state_.transforms)
        m = Matrix();
    state_.fvf = 0;
    state_.viewport = Viewport{0, 0, target_->Width(), target_->Height(), 0.0f, 1.0f};
    state_.scissor = Rect{0, 0, static_cast<int32_t>(target_->Width()), static_cast<int32_t>(target_->Height())};
    // The arrays were written directly, past the setters that normally raise these flags, so all
    // four are raised here to have everything applied again before the next draw.
    glStateDirty_ = samplersDirty_ = pipelineDirty_ = targetDirty_ = true;
}

// An unchanged value returns before SendDraws, so setting a state again does not break up the
// batch. For a real change the pending draws go out first; otherwise they would be drawn with the
// new value.
Result Device::SetRenderState(RenderState state, uint32_t value)
{
    if (!MainThread("SetRenderState") || state >= RenderState::Count || !ValidRenderStateValue(state, value))
        return Result::InvalidCall;
    if (state_.renderStates[Index(state)] == value)
        return Result::Ok;
    SendDraws();
    state_.renderStates[Index(state)] = value;
    // Some render states become GL state and others, such as the texture factor and the alpha
    // test, go into the pipeline setup. Both flags are raised instead of sorting the states here.
    glStateDirty_ = pipelineDirty_ = true;
    // States of the fixed pipeline that the shaders do not reproduce; only
    // their "off" value is drawn faithfully.
    if (value != 0) {
        // A state listed here is still stored and the call still returns Ok, so GetRenderState
        // gives back what was set.
        switch (state) {
        case RenderState::FogEnable: ReportOnce(Index(state), "fog is not reproduced"); break;
        case RenderState::ClipPlaneEnable: ReportOnce(Index(state), "user clip planes are not reproduced"); break;
        case RenderState::VertexBlend:
        case RenderState::IndexedVertexBlendEnable: ReportOnce(Index(state), "vertex blending is not reproduced"); break;
        case RenderState::Wrap0:
        case RenderState::Wrap1:
        case RenderState::Wrap2:
        case RenderState::Wrap3: ReportOnce(Index(state), "texture-coordinate wrapping is not reproduced"); break;
        default: break;
        }
    }
    return Result::Ok;
}

// Answers from the recorded state, not from GL, so a value can be read back before a draw has
// applied it.
Result Device::GetRenderState(RenderState state, uint32_t* out) const
{
    if (!out || state >= RenderState::Count)
        return Result::InvalidCall;
    *out = state_.renderStates[Index(state)];
    return Result::Ok;
}

Result Device::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value)
{
    const uint32_t kind = static_cast<uint32_t>(state);
    // The kind is checked before the value, because ValidStageValue would treat an unknown kind as
    // a texture argument and might accept it.
    if (!MainThread("SetTextureStageState") || stage >= kStages || kind >= kStageStateCount ||
        !ValidStageValue(state, value))
        return Result::InvalidCall;
    if (state_.stageStates[stage][kind] == value)
        return Result::Ok;
    SendDraws();
    state_.stageStates[stage][kind] = value;
    // Stage states reach the shaders through ApplyPipeline alone, so the other dirty flags can
    // stay as they are.
    pipelineDirty_ = true;
    return Result::Ok;
}

Result Device::GetTextureStageState(uint32_t stage, TextureStageState state, uint32_t* out) const
{
    const uint32_t kind = static_cast<uint32_t>(state);
    if (!out || stage >= kStages || kind >= kStageStateCount)
        return Result::InvalidCall;
    *out = state_.stageStates[stage][kind];
    return Result::Ok;
}

Result Device::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value)
{
    const uint32_t kind = static_cast<uint32_t>(state);
    if (!MainThread("SetSamplerState") || sampler >= kStages || kind >= kSamplerStateCount)
        return Result::InvalidCall;
    const bool address = state == SamplerState::AddressU || state == SamplerState::AddressV;
    // Address modes and the other sampler states use different ranges. Zero is refused for an
    // address, as it lies below kAddressWrap, but is accepted for a filter.
    if (address ? !InRange(value, kAddressWrap, kAddressClamp) : value > kFilterLinear)
        return Result::InvalidCall;
    if (state_.samplerStates[sampler][kind] == value)
        return Result::Ok;
    SendDraws();
    state_.samplerStates[sampler][kind] = value;
    // ApplyPipeline reads no sampler state, so only the sampler objects need an update.
    samplersDirty_ = true;
    return Result::Ok;
}

Result Device::GetSamplerState(uint32_t sampler, SamplerState state, uint32_t* out) const
{
    const uint32_t kind = static_cast<uint32_t>(state);
    if (!out || sampler >= kStages || kind >= kSamplerStateCount)
        return Result::InvalidCall;
    *out = state_.samplerStates[sampler][kind];
    return Result::Ok;
}

Result Device::SetTransform(Transform kind, const Matrix& matrix)
{
    const uint32_t k = static_cast<uint32_t>(kind);
    if (!MainThread("SetTransform") || k >= kTransformCount)
        return Result::InvalidCall;
    // The comparison is by bits. Matrices that differ only in 0.0 and -0.0 count as different,
    // which costs a needless send but loses no change.
    if (std::memcmp(&state_.transforms[k], &matrix, sizeof matrix) == 0)
        return Result::Ok;
    SendDraws();
    state_.transforms[k] = matrix;
    pipelineDirty_ = true;
    return Result::Ok;
}

Result Device::GetTransform(Transform kind, Matrix* out) const
{
    const uint32_t k = static_cast<uint32_t>(kind);
    if (!out || k >= kTransformCount)
        return Result::InvalidCall;
    *out = state_.transforms[k];
    return Result::Ok;
}

Result Device::SetTexture(uint32_t stage, BaseTexture* texture)
{
    if (!MainThread("SetTexture") || stage >= kStages)
        return Result::InvalidCall;
    // Binding the texture that is already there leaves its reference count and the batch alone,
    // but still reaches the upload at the end.
    if (texture != textures_[stage]) {
        // Pending draws keep the first stage's earlier textures in their
        // slots, so a change from one 2D texture to another need not send
        // them (Enqueue decides whether the next draw joins them).
        if (stage != 0 || !Flat(texture) || !Flat(textures_[0]))
            SendDraws();
        // The stage holds one reference to its texture: the new one gains it here and the old one
        // loses it below. Null unbinds the stage.
        if (texture)
            texture->AddRef();
        if (textures_[stage])
            textures_[stage]->Release();
        textures_[stage] = texture;
        if (texture && texture->Store()->IsCube())
            ReportOnce(40, "cube textures cannot be sampled by the 2D stages; the stage reads white");
        // ApplyPipeline records for each stage whether a 2D texture is bound, so it has to run
        // again. A cube texture counts there as no texture.
        pipelineDirty_ = true;
    }
    // Bring the pixels up now: a bind is an upload point (and a texture
    // that changes under pending draws has them sent first).
    if (texture)
        texture->Store()->Texture();
    return Result::Ok;
}

Result Device::SetFVF(uint32_t fvf)
{
    // Zero is let through and clears the format. Other values must describe a vertex for which
    // VertexStride finds a size.
    if (!MainThread("SetFVF") || (fvf != 0 && VertexStride(fvf) == 0))
        return Result::InvalidCall;
    if (state_.fvf == fvf)
        return Result::Ok;
    SendDraws();
    state_.fvf = fvf;
    pipelineDirty_ = true;
    return Result::Ok;
}

Result Device::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride)
{
    // Only stream 0 exists here, so another number is an error even with a null buffer.
    if (!MainThread("SetStreamSource") || stream != 0)
        return Result::InvalidCall;
    // The new buffer gains its reference before the old one is released, since both may be the
    // same object. Released first, a buffer held by nobody else could be destroyed while being
    // bound again.
    if (buffer)
        buffer->AddRef();
    if (stream_.buffer)
        stream_.buffer->Release();
    // The Apply methods do not read the stream, so no dirty flag is raised.
    stream_ = Stream{buffer, offset, stride};
    return Result::Ok;
}

Result Device::SetIndices(IndexBuffer* buffer)
{
    if (!MainThread("SetIndices"))
        return Result::InvalidCall;
    // Same order as in SetStreamSource, because the same index buffer may be set twice. Null
    // removes the binding.
    if (buffer)
        buffer->AddRef();
    if (indices_)
        indices_->Release();
    indices_ = buffer;
    return Result::Ok;
}

// Null counts as not flat, so in SetTexture a change from or to an empty first stage sends the
// pending draws.
bool Device::Flat(const BaseTexture* t) { return t && !t->Store()->IsCube(); }

bool Device::TargetBottomUp() const { return target_->Store()->InWindow(); }

bool Device::HasDepth(const Surface* target) const
{
    // The window was chosen for having the depth and stencil asked for;
    // the depth-stencil buffer serves every other target it is large
    // enough for.
    if (target->Store()->InWindow())
        return params_.enableAutoDepthStencil;
    // Both dimensions must fit: a 640x480 depth buffer serves a 512x256 target but not a 512x512
    // one.
    return depthStencil_ && depthWidth_ >= target->Width() && depthHeight_ >= target->Height();
}

// Top and bottom change places as they are turned over, which keeps top below bottom in value. In
// a window 480 high, rows 10 to 110 become 370 to 470. Other targets are stored top row first and
// need no change.
Rect Device::GlRect(const Rect& r) const
{
    if (!TargetBottomUp())
        return r;
    const int32_t height = static_cast<int32_t>(target_->Height());
    return {r.left, height - r.bottom, r.right, height - r.top};
}

// Makes the device's window the context's current drawable. This has to come before framebuffer 0
// is bound or used, and costs only a comparison when the window is current already.
void Device::UseWindow()
{
    SDL_Window* window = params_.deviceWindow->Sdl();
    if (context_->Drawable() != window)
        context_->Bind(window);
}

void Device::BindTarget()
{
    // The window's rows run from the bottom: GL turns the picture over,
    // with the same rules for pixels on edges and for facing as when
    // drawing a texture top row first.
    if (target_->Store()->InWindow()) {
        UseWindow();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (targetDirty_) {
            targetDirty_ = false;
            targetHasDepth_ = HasDepth(target_);
            glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
        }
        return;
    }
    // The framebuffer is bound on each call, as copies such as StretchRect bind others in between.
    // The attachments belong to the framebuffer object and are only set again when the target was
    // marked dirty.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
    if (!targetDirty_)
        return;
    targetDirty_ = false;
    if (context_->HasClipControl())
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    target_->Store()->AttachColour(GL_DRAW_FRAMEBUFFER, target_->Face(), target_->Level());
    targetHasDepth_ = HasDepth(target_);
    const GLenum attachment = depthHasStencil_ ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    // Clearing the combined attachment point removes both depth and stencil, whichever way they
    // were attached. A buffer left from an earlier target could be smaller than this one and limit
    // drawing to the area they share.
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    if (targetHasDepth_)
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthStencil_);
    // An incomplete framebuffer is only reported; the method still returns normally.
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        ReportOnce(41, "the driver cannot draw into the current render target");
}

// Has to run after BindTarget, which works out targetHasDepth_ for the current target. As the flag
// below guards the whole method, code that marks the target dirty must mark the GL state dirty
// too, or the depth and stencil tests keep the settings of the old target.
void Device::ApplyGlState()
{
    if (!glStateDirty_)
        return;
    glStateDirty_ = false;
    const uint32_t* rs = state_.renderStates;
    using RS = RenderState;

    if (rs[Index(RS::AlphaBlendEnable)])
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(GlBlend(rs[Index(RS::SrcBlend)]), GlBlend(rs[Index(RS::DestBlend)]));
    glBlendEquation(GlBlendOp(rs[Index(RS::BlendOp)]));

    // With the depth test disabled GL writes no depth either, so the depth mask needs no setting
    // in the other branch.
    if (targetHasDepth_ && rs[Index(RS::ZEnable)]) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GlCompare(rs[Index(RS::ZFunc)]));
        glDepthMask(rs[Index(RS::ZWriteEnable)] ? GL_TRUE : GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }

    if (targetHasDepth_ && depthHasStencil_ && rs[Index(RS::StencilEnable)]) {
        glEnable(GL_STENCIL_TEST);
        // GL clamps a reference that is too large, while the mask keeps its low byte: on an 8-bit
        // stencil buffer 0x100 would be used as 255, but becomes 0 here.
        glStencilFunc(GlCompare(rs[Index(RS::StencilFunc)]), static_cast<GLint>(rs[Index(RS::StencilRef)] & 0xFF),
                      rs[Index(RS::StencilMask)]);
        glStencilOp(GlStencilOp(rs[Index(RS::StencilFail)]), GlStencilOp(rs[Index(RS::StencilZFail)]),
                    GlStencilOp(rs[Index(RS::StencilPass)]));
        glStencilMask(rs[Index(RS::StencilWriteMask)]);
    } else {
        glDisable(GL_STENCIL_TEST);
    }

    // Targets are stored top row first, so a triangle that turns clockwise
    // on the target turns counter-clockwise in GL's window coordinates,
    // which with GL_CCW front faces makes it a front face.
    switch (rs[Index(RS::CullMode)]) {
    case kCullNone: glDisable(GL_CULL_FACE); break;
    case kCullClockwise: glEnable(GL_CULL_FACE); glCullFace(GL_FRONT); break;
    default: glEnable(GL_CULL_FACE); glCullFace(GL_BACK); break;
    }

    const uint32_t fill = rs[Index(RS::FillMode)];
    glPolygonMode(GL_FRONT_AND_BACK, fill == kFillPoint ? GL_POINT : fill == kFillWireframe ? GL_LINE : GL_FILL);

    // The channels are tested one by one, so the order of the bits in the state need not match
    // GL's order of red, green, blue and alpha.
    const uint32_t mask = rs[Index(RS::ColorWriteEnable)];
    glColorMask((mask & kColorWriteRed) != 0, (mask & kColorWriteGreen) != 0, (mask & kColorWriteBlue) != 0,
                (mask & kColorWriteAlpha) != 0);

}

// Runs without a dirty flag, since the result depends on the target's size and the clip rect as
// well as on the scissor state. The test is turned off only if neither the scissor state nor
// clipping asks for it.
void Device::ApplyScissor()
{
    const bool scissor = state_.renderStates[Index(RenderState::ScissorTestEnable)] != 0;
    if (!scissor && !clipping_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Without a scissor state the whole target is the starting rect, so that clipping alone still
    // has something to cut down.
    Rect r = scissor ? state_.scissor
                     : Rect{0, 0, static_cast<int32_t>(target_->Width()), static_cast<int32_t>(target_->Height())};
    if (clipping_)
        r = detail::IntersectRects(r, clip_);
    // Rects that do not meet could give a negative width or height, which glScissor rejects,
    // keeping its earlier box. The zero rect has a size of 0 by 0, so nothing is drawn.
    if (detail::IsEmptyRect(r))
        r = {};
    glEnable(GL_SCISSOR_TEST);
    const Rect gl = GlRect(r);
    glScissor(gl.left, gl.top, gl.right - gl.left, gl.bottom - gl.top);
}

void Device::ApplySamplers()
{
    if (!samplersDirty_)
        return;
    samplersDirty_ = false;
    // The settings go into sampler objects, which override the parameters of the texture on the
    // same unit. One texture can thus be sampled differently by two stages.
    for (uint32_t s = 0; s < kStages; ++s) {
        const uint32_t* sm = state_.samplerStates[s];
        const GLuint sampler = samplers_[s];
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GlAddress(sm[static_cast<uint32_t>(SamplerState::AddressU)]));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GlAddress(sm[static_cast<uint32_t>(SamplerState::AddressV)]));
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                            sm[static_cast<uint32_t>(SamplerState::MagFilter)] == kFilterLinear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            GlMinFilter(sm[static_cast<uint32_t>(SamplerState::MinFilter)],
                                        sm[static_cast<uint32_t>(SamplerState::MipFilter)]));
        glBindSampler(s, sampler);
    }
}

// A batch may draw with several first-stage textures. Slot 0 uses unit 0, the later stages use the
// units of their own number, and slots from 1 on use the units given by SlotUnit. With no slots,
// unit 0 takes the texture bound to stage 0.
void Device::BindTextures(BaseTexture* const* slots, uint32_t slotCount)
{
    // As they were when the draws were made: uploads since then sent them
    // first. The first stage's textures are the batch's slots.
    const auto bind = [](GLuint unit, const BaseTexture* t) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, Flat(t) ? t->Store()->GlName() : 0);
    };
    bind(0, slotCount > 0 ? slots[0] : textures_[0]);
    for (uint32_t s = 1; s < kStages; ++s)
        bind(s, textures_[s]);
    for (uint32_t slot = 1; slot < slotCount; ++slot) {
        const GLuint unit = detail::FixedPipeline::SlotUnit(slot);
        bind(unit, slots[slot]);
        // Every slot stands for the first stage, so the extra units share its sampler object, and
        // a later change to that object reaches them too.
        glBindSampler(unit, samplers_[0]);
    }
}

// Gathers in one setup all that the shaders need and hands it over at the end. Whatever it reads
// must raise pipelineDirty_ when it changes, including the viewport, the target and the number of
// slots.
void Device::ApplyPipeline()
{
    if (!pipelineDirty_)
        return;
    pipelineDirty_ = false;
    detail::PipelineSetup setup;
    setup.pretransformed = (state_.fvf & kFvfXyzRhw) != 0;
    setup.viewport[0] = static_cast<float>(state_.viewport.x);
    setup.viewport[1] = static_cast<float>(state_.viewport.y);
    setup.viewport[2] = static_cast<float>(state_.viewport.width);
    setup.viewport[3] = static_cast<float>(state_.viewport.height);
    Matrix worldView, all;
    // Transforms 0, 1 and 2 are world, view and projection, combined in that order. Matrix
    // products do not commute, so the order of the arguments matters.
    Multiply(state_.transforms[0], state_.transforms[1], &worldView);
    Multiply(worldView, state_.transforms[2], &all);
    CopyMatrix(all, setup.worldViewProjection);
    for (uint32_t s = 0; s < kStages; ++s) {
        const uint32_t* st = state_.stageStates[s];
        detail::StageSetup& out = setup.stages[s];
        out.colourOp = st[static_cast<uint32_t>(TextureStageState::ColorOp)];
        out.colourArg1 = st[static_cast<uint32_t>(TextureStageState::ColorArg1)];
        out.colourArg2 = st[static_cast<uint32_t>(TextureStageState::ColorArg2)];
        out.alphaOp = st[static_cast<uint32_t>(TextureStageState::AlphaOp)];
        out.alphaArg1 = st[static_cast<uint32_t>(TextureStageState::AlphaArg1)];
        out.alphaArg2 = st[static_cast<uint32_t>(TextureStageState::AlphaArg2)];
        out.texCoordIndex = st[static_cast<uint32_t>(TextureStageState::TexCoordIndex)];
        out.textureTransform = st[static_cast<uint32_t>(TextureStageState::TextureTransformFlags)] == kTtfCount2;
        // The texture matrices follow the first three transforms: stage 0 uses number 3 and stage
        // 1 number 4.
        CopyMatrix(state_.transforms[3 + s], out.textureMatrix);
        out.hasTexture = Flat(textures_[s]);
    }
    // The factor is packed as alpha, red, green and blue from the top byte down, while the setup
    // wants red first and alpha last. 0x80FF4000 gives red 1.0, green about 0.25, blue 0 and alpha
    // about 0.5.
    const uint32_t factor = state_.renderStates[Index(RenderState::TextureFactor)];
    setup.textureFactor[0] = ((factor >> 16) & 0xFF) / 255.0f;
    setup.textureFactor[1] = ((factor >> 8) & 0xFF) / 255.0f;
    setup.textureFactor[2] = (factor & 0xFF) / 255.0f;
    setup.textureFactor[3] = ((factor >> 24) & 0xFF) / 255.0f;
    setup.alphaTest = state_.renderStates[Index(RenderState::AlphaTestEnable)] != 0;
    setup.alphaFunc = state_.renderStates[Index(RenderState::AlphaFunc)];
    setup.alphaRef = state_.renderStates[Index(RenderState::AlphaRef)];
    // This is a property of the target and not of a render state, so a new target can call for
    // another setup even when no state has changed.
    setup.alphaOnlyTarget = target_->Store()->Gl().alphaOnly;
    setup.textureSlots = pipelineSlots_;
    // The result is kept for later use. Since the dirty flag is already cleared, a setup that
    // fails is not tried again until something marks the pipeline dirty.
    pipelineReady_ = context_->Pipeline().Apply(setup);
}

} // namespace d3d9
