// Frames, clearing and the draw calls with their buffer pools.
#include <cmath>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_host.h"
#include "engine/dx9/dx9_state_maps.h"
#include "engine/util/log.h"
#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/win32/sys_thread.h"

namespace {

#define DRAW_LOG(level) LOG_MSG((level), "dx9_graphics")

// Failures are only logged, never passed back, so callers of the draw methods cannot tell that a
// picture is incomplete.
void LogDrawFailure(d3d9::Result result)
{
    if (d3d9::Failed(result))
        DRAW_LOG(util::MSG_ERROR) << "Unable to draw array : DX Error: " << Dx9Graphics::ErrorName(result);
}

// The cast is unchecked: the buffer must come from GetVertexBuffer, because an index buffer passed
// here would be read as the wrong type. DeviceIndexBufferOf has the same rule with GetIndexBuffer.
d3d9::VertexBuffer* DeviceVertexBufferOf(GraphicsBuffer* buffer)
{
    return static_cast<DX9VertexBuffer*>(buffer)->buffer.Get();
}

d3d9::IndexBuffer* DeviceIndexBufferOf(GraphicsBuffer* buffer)
{
    return static_cast<DX9IndexBuffer*>(buffer)->buffer.Get();
}

} // namespace

// Answers whether this frame may draw. The counters and inScene are cleared before the first exit,
// so a frame that fails to begin reports no draws and EndScene knows to skip the device.
bool Dx9Graphics::BeginScene()
{
    framePrimitives = frameDrawCalls = 0;
    inScene = false;
    if (lost || !device)
        return false;
    const d3d9::Result level = device->TestCooperativeLevel();
    if (d3d9::Failed(level)) {
        lost = true;
        // Direct3D answers DeviceLost while the device cannot be reset yet and DeviceNotReset once
        // it can, so this flag separates waiting from being ready for a reset.
        lostNotResettable = level == d3d9::Result::DeviceLost;
        if (!Dx9Host::Current().Idle())
            DRAW_LOG(util::MSG_WARNING) << "Failed D3D device TestCooperativeLevel! [" << ErrorName(level) << "]";
        platform::SleepMilliseconds(kRetryPauseMs);
        return false;
    }
    BorderX = pixelOffsetX;
    BorderY = pixelOffsetY;
    // The viewport is set back to the whole back buffer for each frame, so one narrowed during the
    // previous frame does not carry over.
    Viewport viewport;
    viewport.width = backBufferWidth;
    viewport.height = backBufferHeight;
    SetViewport(viewport);
    if (d3d9::Failed(device->BeginScene())) {
        DRAW_LOG(util::MSG_WARNING) << "Failed D3D device BeginScene!";
        // Once set, this flag makes later calls leave at the top, without touching the device,
        // until it is cleared elsewhere.
        lost = true;
        return false;
    }
    inScene = true;
    return true;
}

void Dx9Graphics::EndScene()
{
    // A frame that never began draws nothing and serves no screenshot.
    if (inScene && device) {
        // The borders are draw calls, so they have to come before the device's EndScene. The
        // screenshot comes after it, when the picture including the borders is finished.
        DrawBorders();
        device->EndScene();
        if (screenshot)
            TakeScreenshot();
    }
    // Counted even when the frame never began, so FrameCount advances with the calls and not with
    // the pictures drawn.
    ++FrameCount;
    inScene = false;
}

bool Dx9Graphics::IsInScene() const
{
    return inScene || RenderTargetActive;
}

bool Dx9Graphics::BeginDrawSignature(bool drawing)
{
    if (!device)
        return false;
    device->BeginSignature(drawing);
    return true;
}

uint64_t Dx9Graphics::EndDrawSignature() { return device ? device->EndSignature() : 0; }

// Depth and stencil requests are dropped when the device has no such buffer, since Direct3D 9
// fails the whole clear, colour included, if asked for a missing one. When nothing is left to
// clear, the device is not called.
void Dx9Graphics::Clear(uint32_t colour, float z, uint32_t stencil, bool target, bool depth, bool stencilBuffer)
{
    if (!device)
        return;
    uint32_t flags = 0;
    if (target)
        flags |= d3d9::kClearTarget;
    if (depth && hasDepthBuffer)
        flags |= d3d9::kClearZBuffer;
    if (stencilBuffer && hasStencilBuffer)
        flags |= d3d9::kClearStencil;
    if (flags == 0)
        return;
    // No rectangles are passed, so the clear covers the current viewport and not necessarily the
    // whole target.
    const d3d9::Result result = device->Clear(0, nullptr, flags, colour, z, stencil);
    if (d3d9::Failed(result))
        DRAW_LOG(util::MSG_ERROR) << "Error in clearing target! : " << ErrorName(result);
}

// Works in place on the caller's array, so vertices have to be filled afresh for each draw: at
// scale 0.5 a point (100, 40) becomes (50, 20), and submitting the same array again would give
// (25, 10). Each vertex must begin with x and y as floats; the bytes after them are untouched.
void Dx9Graphics::ScaleVertices(void* vertices, uint32_t count, uint32_t stride) const
{
    float factor = scale;
    if (RenderTargetActive && factor > 1.0f)
        factor = 1.0f;
    if (std::fabs(factor - 1.0f) <= 0.00001f)
        return;
    uint8_t* bytes = static_cast<uint8_t*>(vertices);
    for (uint32_t i = 0; i < count; ++i, bytes += stride) {
        float* position = reinterpret_cast<float*>(bytes);
        position[0] *= factor;
        position[1] *= factor;
    }
}

// The draw is counted before its buffers are fetched or filled, so the frame's figures also
// include draws that are given up afterwards.
Dx9Graphics::DrawShape Dx9Graphics::CountDraw(uint32_t primitive, uint32_t count)
{
    const Dx9Primitive converted = Dx9PrimitiveFromKind(primitive, count);
    framePrimitives += converted.count;
    ++frameDrawCalls;
    return {converted.type, converted.count};
}

// The device is used without a check, so callers test it first.
void Dx9Graphics::UseVertexFormat(uint32_t fvf)
{
    if (device->GetFVF() != fvf)
        device->SetFVF(fvf);
}

// The tiers are created together on the first request that finds a device, which also rebuilds
// them after FreeBufferPools. Without a device the list stays empty and the next call tries again.
GraphicsBuffer* Dx9Graphics::GetVertexBuffer(uint32_t count)
{
    if (vertexBufferSets.empty() && device)
        for (const GraphicsBufferTier& tier : kVertexBufferTiers)
            vertexBufferSets.push_back(
                std::make_unique<DX9VBSet>(*device.Get(), tier.buffers, tier.capacity, softwareVertexProcessing));
    return PickGraphicsBuffer(vertexBufferSets, count);
}

GraphicsBuffer* Dx9Graphics::GetIndexBuffer(uint32_t count)
{
    if (indexBufferSets.empty() && device)
        for (const GraphicsBufferTier& tier : kIndexBufferTiers)
            indexBufferSets.push_back(
                std::make_unique<DX9IBSet>(*device.Get(), tier.buffers, tier.capacity, softwareVertexProcessing));
    return PickGraphicsBuffer(indexBufferSets, count);
}

// Buffers obtained earlier must not be used after this call. The next draw creates the sets anew
// on the device of that moment.
void Dx9Graphics::FreeBufferPools()
{
    vertexBufferSets.clear();
    indexBufferSets.clear();
}

void Dx9Graphics::DrawArray(ScreenVertex* vertices, uint32_t count, uint32_t primitive)
{
    if (!device || count == 0 || !vertices)
        return;
    ScaleVertices(vertices, count, sizeof(ScreenVertex));
    const DrawShape shape = CountDraw(primitive, count);
    GraphicsBuffer* buffer = GetVertexBuffer(count);
    // The upload is the last test, so nothing is written to the buffer when there is no device
    // buffer or no complete primitive to draw.
    if (!buffer || !buffer->HasDeviceBuffer() || shape.primitives == 0 || !buffer->Upload(vertices, count))
        return;
    // A two-texture or memory draw may have left its own vertex format.
    UseVertexFormat(d3d9::kFvfScreenVertex);
    device->SetStreamSource(0, DeviceVertexBufferOf(buffer), 0, sizeof(ScreenVertex));
    LogDrawFailure(device->DrawPrimitive(shape.type, 0, shape.primitives));
}

void Dx9Graphics::DrawIndexed(ScreenVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                              uint32_t primitive)
{
    if (!device || count == 0 || indexCount == 0 || !vertices || !indices)
        return;
    ScaleVertices(vertices, count, sizeof(ScreenVertex));
    const DrawShape shape = CountDraw(primitive, indexCount);
    // Vertices and indices are sized separately: a quad drawn as two triangles asks for 4 vertices
    // and 6 indices, which may come from different tiers.
    GraphicsBuffer* vertexBuffer = GetVertexBuffer(count);
    GraphicsBuffer* indexBuffer = GetIndexBuffer(indexCount);
    if (!vertexBuffer || !indexBuffer || !vertexBuffer->HasDeviceBuffer() || !indexBuffer->HasDeviceBuffer() ||
        shape.primitives == 0 || !vertexBuffer->Upload(vertices, count) || !indexBuffer->Upload(indices, indexCount))
        return;
    UseVertexFormat(d3d9::kFvfScreenVertex);
    // Stream 0 and the indices are bound for each draw because Direct3D 9 unsets them after a draw
    // from user memory, such as those further down.
    device->SetStreamSource(0, DeviceVertexBufferOf(vertexBuffer), 0, sizeof(ScreenVertex));
    device->SetIndices(DeviceIndexBufferOf(indexBuffer));
    // The draw starts at vertex 0 and declares count vertices, so each index must be below count.
    LogDrawFailure(device->DrawIndexedPrimitive(shape.type, 0, 0, count, 0, shape.primitives));
}

// Draws straight from the caller's memory, mixing a second texture over stage 0's result, then
// puts stage 1 back to disabled. The caller binds both textures beforehand.
void Dx9Graphics::DrawIndexedTwoTextures(ScreenVertex2* vertices, uint32_t count, const uint16_t* indices,
                                         uint32_t indexCount, uint32_t primitive)
{
    if (!device || count == 0 || indexCount == 0 || !vertices || !indices)
        return;
    ScaleVertices(vertices, count, sizeof(ScreenVertex2));
    const DrawShape shape = CountDraw(primitive, indexCount);
    using TSS = d3d9::TextureStageState;
    // The colour is current * a + texture * (1 - a), where a is the alpha that stage 0 produced:
    // with a = 0.25 a quarter of stage 0's colour is kept and three quarters come from the second
    // texture. The resulting alpha is taken from the second texture alone.
    SetDeviceStageState(1, TSS::ColorOp, d3d9::kTopBlendCurrentAlpha);
    SetDeviceStageState(1, TSS::ColorArg1, d3d9::kTaCurrent);
    SetDeviceStageState(1, TSS::ColorArg2, d3d9::kTaTexture);
    SetDeviceStageState(1, TSS::AlphaOp, d3d9::kTopSelectArg2);
    SetDeviceStageState(1, TSS::AlphaArg1, d3d9::kTaCurrent);
    SetDeviceStageState(1, TSS::AlphaArg2, d3d9::kTaTexture);
    UseVertexFormat(d3d9::kFvfScreenVertex2);
    if (shape.primitives > 0)
        LogDrawFailure(device->DrawIndexedPrimitiveUP(shape.type, 0, count, shape.primitives, indices,
                                                      d3d9::IndexFormat::Index16, vertices, sizeof(ScreenVertex2)));
    // The device's texture and the renderer's record of it are cleared together. If boundImages
    // kept the old image, it would claim a binding that no longer exists.
    device->SetTexture(0, nullptr);
    boundImages[0] = nullptr;
    SetDeviceStageState(1, TSS::ColorOp, d3d9::kTopDisable);
    SetDeviceStageState(1, TSS::AlphaOp, d3d9::kTopDisable);
    // Stage 1 was set behind the cache's back: its operations are disabled
    // now, its arguments unknown.
    for (uint32_t& value : stageStateCache[1])
        value = kNoStageValue;
    // These two have to follow the loop, which would otherwise wipe them; they match the
    // operations just disabled on the device.
    stageStateCache[1][kStageColourOp] = kStageOpDisable;
    stageStateCache[1][kStageAlphaOp] = kStageOpDisable;
}

// Needs no pooled buffer, as the device reads the vertices from the caller's memory during the
// call. They are still scaled in place first.
void Dx9Graphics::DrawArrayUP(SceneVertex* vertices, uint32_t count, uint32_t primitive)
{
    if (!device || count == 0 || !vertices)
        return;
    ScaleVertices(vertices, count, sizeof(SceneVertex));
    const DrawShape shape = CountDraw(primitive, count);
    UseVertexFormat(d3d9::kFvfSceneVertex);
    if (shape.primitives > 0)
        LogDrawFailure(device->DrawPrimitiveUP(shape.type, shape.primitives, vertices, sizeof(SceneVertex)));
}

// As in DrawIndexed, indices count from the start of the vertex array. They are 16 bits wide, so
// one draw can address at most 65536 vertices.
void Dx9Graphics::DrawIndexedUP(SceneVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                                uint32_t primitive)
{
    if (!device || count == 0 || indexCount == 0 || !vertices || !indices)
        return;
    ScaleVertices(vertices, count, sizeof(SceneVertex));
    const DrawShape shape = CountDraw(primitive, indexCount);
    UseVertexFormat(d3d9::kFvfSceneVertex);
    if (shape.primitives > 0)
        LogDrawFailure(device->DrawIndexedPrimitiveUP(shape.type, 0, count, shape.primitives, indices,
                                                      d3d9::IndexFormat::Index16, vertices, sizeof(SceneVertex)));
}
