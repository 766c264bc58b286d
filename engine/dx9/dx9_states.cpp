// The fixed 2D state set, the engine's state numbers on the device with
// their caches, textures, filters, transforms, stencil and gamma.
#include <algorithm>

#include "engine/dx9/dx9_device_math.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_state_maps.h"
#include "engine/render/image.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"

namespace {

using d3d9::RenderState;
using d3d9::SamplerState;
using d3d9::TextureStageState;

#define STATE_LOG(level) LOG_MSG((level), "dx9_graphics")

// Rows stay rows, with no transposing: row 1, column 2 comes from element 6 of the flat array.
d3d9::Matrix ToDeviceMatrix(const math::Matrix4& matrix)
{
    d3d9::Matrix out;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            out.m[row][column] = matrix.m[row * 4 + column];
    return out;
}

} // namespace

// Writes straight to the device, past the engine's caches, and resets them afterwards. With the
// old entries left in place, SetRenderState and SetStageState could skip a value that the device
// no longer holds.
void Dx9Graphics::SetDefaultStates()
{
    if (!device)
        return;
    d3d9::Device& d = *device.Get();
    // With the alpha reference at 2 and the comparison "greater", pixels of alpha 0 to 2 are
    // dropped and those from 3 upwards are blended.
    const struct {
        RenderState state;
        uint32_t value;
    } renderStates[] = {
        {RenderState::Wrap0, 0},
        {RenderState::Wrap1, 0},
        {RenderState::Wrap2, 0},
        {RenderState::Wrap3, 0},
        {RenderState::Lighting, 0},
        {RenderState::AlphaBlendEnable, 1},
        {RenderState::SrcBlend, d3d9::kBlendSrcAlpha},
        {RenderState::DestBlend, d3d9::kBlendInvSrcAlpha},
        {RenderState::AlphaTestEnable, 1},
        {RenderState::AlphaRef, 2},
        {RenderState::AlphaFunc, d3d9::kCmpGreater},
        {RenderState::FillMode, d3d9::kFillSolid},
        {RenderState::CullMode, d3d9::kCullNone},
        {RenderState::ZEnable, 0},
        {RenderState::ZWriteEnable, 0},
        {RenderState::StencilEnable, 0},
        {RenderState::Clipping, 0},
        {RenderState::ClipPlaneEnable, 0},
        {RenderState::VertexBlend, 0},
        {RenderState::IndexedVertexBlendEnable, 0},
        {RenderState::FogEnable, 0},
    };
    for (const auto& entry : renderStates)
        d.SetRenderState(entry.state, entry.value);

    const struct {
        uint32_t stage;
        TextureStageState state;
        uint32_t value;
    } stageStates[] = {
        {0, TextureStageState::ColorOp, d3d9::kTopModulate},
        {0, TextureStageState::ColorArg1, d3d9::kTaTexture},
        {0, TextureStageState::ColorArg2, d3d9::kTaDiffuse},
        {0, TextureStageState::AlphaOp, d3d9::kTopModulate},
        {0, TextureStageState::AlphaArg1, d3d9::kTaTexture},
        {0, TextureStageState::AlphaArg2, d3d9::kTaDiffuse},
        {0, TextureStageState::TexCoordIndex, 0},
        {0, TextureStageState::TextureTransformFlags, d3d9::kTtfDisable},
        {1, TextureStageState::ColorOp, d3d9::kTopDisable},
        {1, TextureStageState::AlphaOp, d3d9::kTopDisable},
    };
    for (const auto& entry : stageStates)
        SetDeviceStageState(entry.stage, entry.state, entry.value);

    // The device and boundImages are cleared together so that neither names a texture the other
    // has let go.
    for (uint32_t stage = 0; stage < kStages; ++stage) {
        d.SetTexture(stage, nullptr);
        boundImages[stage] = nullptr;
    }
    ResetStateCaches();
    // Through both values, so that filtering ends linear whatever was cached.
    SetLinearFilter(false);
    // Had linearFilter been true already, this call alone would return before reaching the device,
    // and a newly created device would keep its own filter settings.
    SetLinearFilter(true);
    UseVertexFormat(d3d9::kFvfScreenVertex);
}

// Restores only the stage operations and arguments. The second alpha argument, the coordinate
// index and the texture transform flags of stage 0 stay as they are, unlike in SetDefaultStates.
void Dx9Graphics::SetDefaultTextureStages()
{
    if (!device)
        return;
    SetDeviceStageState(0, TextureStageState::ColorOp, d3d9::kTopModulate);
    SetDeviceStageState(0, TextureStageState::ColorArg1, d3d9::kTaTexture);
    SetDeviceStageState(0, TextureStageState::ColorArg2, d3d9::kTaDiffuse);
    SetDeviceStageState(0, TextureStageState::AlphaOp, d3d9::kTopModulate);
    SetDeviceStageState(0, TextureStageState::AlphaArg1, d3d9::kTaTexture);
    SetDeviceStageState(1, TextureStageState::ColorOp, d3d9::kTopDisable);
    SetDeviceStageState(1, TextureStageState::AlphaOp, d3d9::kTopDisable);
    // The device now holds these regardless of what the cache remembers.
    const uint32_t touched[] = {kStageColourOp, kStageColourArg1, kStageColourArg2, kStageAlphaOp, kStageAlphaArg1};
    // The marker makes the next SetStageState for these kinds see a difference and send its value,
    // even if it equals the one sent last.
    for (uint32_t kind : touched)
        stageStateCache[0][kind] = kNoStageValue;
    stageStateCache[1][kStageColourOp] = kNoStageValue;
    stageStateCache[1][kStageAlphaOp] = kNoStageValue;
}

// Needs a device, which it doesn't check: the methods that call it return early without one. It
// leaves the cache alone, so callers must keep that in step themselves.
void Dx9Graphics::SetDeviceStageState(uint32_t stage, TextureStageState state, uint32_t value)
{
    const d3d9::Result result = device->SetTextureStageState(stage, state, value);
    if (d3d9::Failed(result))
        STATE_LOG(util::MSG_WARNING) << "Unable to set texture stage because " << ErrorName(result);
}

// Sends a state only when its value differs from the last one requested. The range test stands
// before the cache lookup because kind is the array index.
void Dx9Graphics::SetRenderState(uint32_t kind, uint32_t value)
{
    if (!device || kind >= kRsKindCount || renderStateCache[kind] == value)
        return;
    // The cache holds the engine's value, not the translated one. Cull modes 1 and 3 both mean
    // counter-clockwise, yet a change from 1 to 3 still goes to the device.
    renderStateCache[kind] = value;
    RenderState state = RenderState::AlphaBlendEnable;
    uint32_t deviceValue = value;
    switch (kind) {
    case kRsAlphaBlend: state = RenderState::AlphaBlendEnable; break;
    case kRsAlphaTest: state = RenderState::AlphaTestEnable; break;
    case kRsAlphaRef: state = RenderState::AlphaRef; break;
    case kRsLighting: state = RenderState::Lighting; break;
    case kRsZWrite: state = RenderState::ZWriteEnable; break;
    case kRsZEnable: state = RenderState::ZEnable; break;
    case kRsSrcBlend: state = RenderState::SrcBlend; deviceValue = Dx9BlendFactor(value); break;
    case kRsDestBlend: state = RenderState::DestBlend; deviceValue = Dx9BlendFactor(value); break;
    case kRsCullMode: state = RenderState::CullMode; deviceValue = Dx9CullMode(value); break;
    // Unlike the blend and cull values this one is passed on untranslated, so callers must give
    // the device's own comparison number.
    case kRsAlphaFunc: state = RenderState::AlphaFunc; break;
    // Only the four colour channel bits get through: 0x1F is sent as 0xF.
    case kRsColourWrite: state = RenderState::ColorWriteEnable; deviceValue = value & 0xF; break;
    }
    const d3d9::Result result = device->SetRenderState(state, deviceValue);
    if (d3d9::Failed(result))
        STATE_LOG(util::MSG_WARNING) << "Unable to set render state " << kind << " to " << value << " because "
                                     << ErrorName(result);
}

void Dx9Graphics::SetStageState(uint32_t stage, uint32_t kind, uint32_t value)
{
    // The device has two stages; calls for others have nothing to reach.
    if (!device || stage >= kStages)
        return;
    // Kinds beyond the cache are sent on every call, since there is no slot to compare them with.
    if (kind < kStageKindCount) {
        if (stageStateCache[stage][kind] == value)
            return;
        stageStateCache[stage][kind] = value;
    }
    const uint32_t deviceValue = Dx9StageValue(value);
    // In Direct3D 9 the mip filter belongs to the sampler and not to the texture stage, so it
    // needs another device call and must leave before Dx9StageState is asked.
    if (kind == kStageMipFilter) {
        const d3d9::Result result = device->SetSamplerState(stage, SamplerState::MipFilter, deviceValue);
        if (d3d9::Failed(result))
            STATE_LOG(util::MSG_WARNING) << "Unable to set texture stage because " << ErrorName(result);
        return;
    }
    SetDeviceStageState(stage, Dx9StageState(kind), deviceValue);
}

// Notes the image and then lets it bind itself. The pointer in boundImages owns nothing, so the
// image has to stay alive until another image or null replaces it there.
void Dx9Graphics::SetTexture(uint32_t stage, Image* image)
{
    if (!device || stage >= kStages)
        return;
    boundImages[stage] = image;
    if (!image) {
        device->SetTexture(stage, nullptr);
        return;
    }
    image->Bind(stage);
}

// There is no cache here; both directions go to the device on every call.
void Dx9Graphics::SetAddressMode(uint32_t stage, bool wrapU, bool wrapV)
{
    if (!device || stage >= kStages)
        return;
    device->SetSamplerState(stage, SamplerState::AddressU, wrapU ? d3d9::kAddressWrap : d3d9::kAddressClamp);
    device->SetSamplerState(stage, SamplerState::AddressV, wrapV ? d3d9::kAddressWrap : d3d9::kAddressClamp);
}

void Dx9Graphics::SetLinearFilter(bool on)
{
    if (linearFilter == on)
        return;
    // Remembered even without a device. SetDefaultStates later switches through both values, so
    // the device is brought into line then.
    linearFilter = on;
    if (!device)
        return;
    const uint32_t filter = on ? d3d9::kFilterLinear : d3d9::kFilterPoint;
    device->SetSamplerState(0, SamplerState::MagFilter, filter);
    device->SetSamplerState(0, SamplerState::MinFilter, filter);
    // Switching to point filtering leaves the mip filter as it was; only switching to linear sets
    // it. All of this concerns stage 0 alone.
    if (on)
        device->SetSamplerState(0, SamplerState::MipFilter, d3d9::kFilterLinear);
}

void Dx9Graphics::SetTransform(uint32_t kind, const math::Matrix4& matrix)
{
    if (!device)
        return;
    const d3d9::Result result = device->SetTransform(Dx9TransformKind(kind), ToDeviceMatrix(matrix));
    if (d3d9::Failed(result))
        STATE_LOG(util::MSG_ERROR) << "Failed to set transform " << kind << " for Camera : " << ErrorName(result);
}

// Also does nothing while the device is lost, so the caller has to set the viewport again
// afterwards.
void Dx9Graphics::SetViewport(const Viewport& viewport)
{
    if (!device || lost)
        return;
    d3d9::Viewport v;
    v.x = viewport.x;
    v.y = viewport.y;
    v.width = viewport.width;
    v.height = viewport.height;
    v.minZ = viewport.minZ;
    v.maxZ = viewport.maxZ;
    const d3d9::Result result = device->SetViewport(v);
    if (d3d9::Failed(result))
        STATE_LOG(util::MSG_ERROR) << "Failed to set viewport " << viewport.width << "x" << viewport.height
                                   << " for Camera : " << ErrorName(result);
}

// Narrows drawing to a rectangle until EndDrawLimit. Limits don't nest: a second call while one is
// active returns false and changes nothing. After a false result there is nothing to end.
bool Dx9Graphics::BeginDrawLimit(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!device || lost || drawLimit_)
        return false;
    d3d9::Device& d = *device.Get();
    SavedScissor saved;
    // Both old values must be read before anything is changed, because EndDrawLimit puts exactly
    // these back.
    if (d3d9::Failed(d.GetRenderState(RenderState::ScissorTestEnable, &saved.enabled)) ||
        d3d9::Failed(d.GetScissorRect(&saved.rect)))
        return false;
    d3d9::Rect limit{left, top, right, bottom};
    // An active scissor is narrowed, not replaced. With 0,0,400,300 in force, a limit of
    // 100,100,500,200 becomes 100,100,400,200.
    if (saved.enabled)
        limit = {std::max(left, saved.rect.left), std::max(top, saved.rect.top), std::min(right, saved.rect.right),
                 std::min(bottom, saved.rect.bottom)};
    // An empty limit stays empty rather than turning inside out.
    limit.right = std::max(limit.right, limit.left);
    // The same correction is made sideways: with left at 450 and right cut to 400, right is raised
    // to 450, which gives a width of 0.
    limit.bottom = std::max(limit.bottom, limit.top);
    // The rectangle goes in before the test is switched on, so the test doesn't start with the old
    // one. If it is refused, the scissor flag is still untouched.
    if (d3d9::Failed(d.SetScissorRect(limit)))
        return false;
    d.SetRenderState(RenderState::ScissorTestEnable, 1);
    // Stored last, so that an attempt which failed earlier doesn't count as an active limit.
    drawLimit_ = saved;
    return true;
}

// May be called without an active limit and then does nothing.
void Dx9Graphics::EndDrawLimit()
{
    if (!drawLimit_)
        return;
    // Copied out first because the reset destroys the stored value. Resetting before the device
    // check ends the limit even when the device is gone, so a later BeginDrawLimit isn't turned
    // away.
    const SavedScissor saved = *drawLimit_;
    drawLimit_.reset();
    if (!device)
        return;
    device->SetScissorRect(saved.rect);
    device->SetRenderState(RenderState::ScissorTestEnable, saved.enabled);
}

// Sets the complete stencil state on each call, past the render state cache. Note the parameter
// order: the operation for passing comes before the one for a failed depth test.
void Dx9Graphics::SetStencil(uint32_t function, uint32_t reference, uint32_t writeMask, uint32_t failOp,
                             uint32_t passOp, uint32_t depthFailOp)
{
    if (!device)
        return;
    d3d9::Device& d = *device.Get();
    d.SetRenderState(RenderState::StencilEnable, 1);
    d.SetRenderState(RenderState::StencilWriteMask, writeMask);
    d.SetRenderState(RenderState::StencilRef, reference);
    d.SetRenderState(RenderState::StencilFunc, Dx9StencilFunction(function));
    // The comparison uses the low eight bits of the reference and of the stored value; writeMask
    // limits writing only.
    d.SetRenderState(RenderState::StencilMask, 0xFF);
    d.SetRenderState(RenderState::StencilFail, Dx9StencilOperation(failOp));
    d.SetRenderState(RenderState::StencilZFail, Dx9StencilOperation(depthFailOp));
    d.SetRenderState(RenderState::StencilPass, Dx9StencilOperation(passOp));
}

void Dx9Graphics::DisableStencil()
{
    if (!device)
        return;
    device->SetRenderState(RenderState::StencilEnable, 0);
    // Clearing the write mask as well means that enabling the test alone would not write stencil
    // values again; SetStencil sets both.
    device->SetRenderState(RenderState::StencilWriteMask, 0);
}

// In a window the call is dropped entirely, before the base class sees the values, so they have to
// be given again after a switch to full screen.
void Dx9Graphics::SetGammaRamp(float red, float green, float blue)
{
    if (!device || !IsFullScreen())
        return;
    Graphics::SetGammaRamp(red, green, blue);
    d3d9::GammaRamp ramp;
    // The ramp is built from the members and not from the arguments, which is why the base class
    // call has to come first.
    Dx9BuildGammaRamp(gammaRed, gammaGreen, gammaBlue, &ramp);
    // Calibration is asked for unless LogCapabilities found that the card can't do it.
    device->SetGammaRamp(0, noGammaCalibration ? d3d9::kGammaNoCalibration : d3d9::kGammaCalibrate, ramp);
}
