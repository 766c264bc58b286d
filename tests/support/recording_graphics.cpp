/*
 * Turns rendering calls into entries in public lists and counters that a test reads afterwards.
 * State calls append to their lists, and SetTexture also updates the two bound slots. The draw
 * calls share AddDraw, which snapshots those slots and the render-target flag, then each one
 * copies its vertices into the new entry. BeginScene and EndScene additionally change process-wide
 * Graphics values, so frames should be bracketed by them in that order.
 */
#include "tests/support/recording_graphics.h"

#include "tests/support/picture_images.h"

namespace testkit {

RecordingGraphics::RecordingGraphics(uint32_t logicalWidth, uint32_t logicalHeight)
{
    // These are static and outlive a single recorder. Graphics::FrameCount is not assigned here,
    // so compare differences in it rather than absolute values.
    Graphics::PixelSnap = false;
    Graphics::TexelInsets = false;
    Graphics::BorderX = 0;
    Graphics::BorderY = 0;
    Graphics::RenderTargetActive = false;
    SetSize(logicalWidth, logicalHeight);
    // With an earlier renderer still registered, this one records only what is called on it
    // directly.
    if (!Graphics::Get())
        SetInstance(this);
}

// States go too: a render state set before this call reads as the fallback afterwards. Canned
// results, pictures and the frame counters are kept.
void RecordingGraphics::ClearRecords()
{
    draws.clear();
    renderStates.clear();
    stageStates.clear();
    textureBinds.clear();
    transforms.clear();
    viewports.clear();
    clears.clear();
    imagesRequested.clear();
    beginScenes = endScenes = presents = shutdowns = stencilSets = stencilDisables = 0;
}

uint32_t RecordingGraphics::RenderState(uint32_t kind, uint32_t fallback) const
{
    // Newest first, so the last change wins: kind 7 set to 1 and then to 0 answers 0.
    for (auto it = renderStates.rbegin(); it != renderStates.rend(); ++it)
        if (it->kind == kind)
            return it->value;
    return fallback;
}

uint32_t RecordingGraphics::StageState(uint32_t stage, uint32_t kind, uint32_t fallback) const
{
    for (auto it = stageStates.rbegin(); it != stageStates.rend(); ++it)
        if (it->stage == stage && it->kind == kind)
            return it->value;
    return fallback;
}

bool RecordingGraphics::InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t)
{
    return ResetDevice(width, height, fullScreen);
}

void RecordingGraphics::SelectWideResolution(uint32_t& width, uint32_t& height, bool)
{
    // The parameters hide the members of the same name, hence this->. Whatever the caller passed
    // in is overwritten.
    width = this->width;
    height = this->height;
}

void RecordingGraphics::Select4x3Resolution(uint32_t& width, uint32_t& height, bool)
{
    width = this->width;
    height = this->height;
}

bool RecordingGraphics::Shutdown()
{
    ++shutdowns;
    return true;
}

// Only the window mode changes; the requested size is ignored, also when the call comes through
// InitDevice.
bool RecordingGraphics::ResetDevice(uint32_t, uint32_t, bool fullScreen)
{
    windowed = !fullScreen;
    return true;
}

bool RecordingGraphics::BeginScene()
{
    ++beginScenes;
    // This runs even when beginSceneResult is false, so a refused frame still restarts the
    // counters.
    framePrimitives = frameDrawCalls = 0;
    Graphics::BorderX = pixelOffsetX;
    Graphics::BorderY = pixelOffsetY;
    return beginSceneResult;
}

void RecordingGraphics::EndScene()
{
    ++endScenes;
    DrawBorders();
    ++Graphics::FrameCount;
}

void RecordingGraphics::Clear(uint32_t colour, float z, uint32_t stencil, bool target, bool depth,
                              bool stencilBuffer)
{
    clears.push_back(ClearCall{colour, z, stencil, target, depth, stencilBuffer});
}

bool RecordingGraphics::Present()
{
    ++presents;
    return presentResult;
}

void RecordingGraphics::SetStageState(uint32_t stage, uint32_t kind, uint32_t value)
{
    stageStates.push_back(StateChange{stage, kind, value});
}

void RecordingGraphics::SetRenderState(uint32_t kind, uint32_t value)
{
    renderStates.push_back(StateChange{0, kind, value});
}

void RecordingGraphics::SetTexture(uint32_t stage, Image* image)
{
    textureBinds.push_back(TextureBind{stage, image});
    // Only stages 0 and 1 have a slot; a bind to a higher stage appears in textureBinds alone.
    if (stage < 2)
        boundTextures[stage] = image;
}

void RecordingGraphics::SetTransform(uint32_t kind, const math::Matrix4& matrix)
{
    transforms.emplace_back(kind, matrix);
}

void RecordingGraphics::SetViewport(const Viewport& viewport)
{
    viewports.push_back(viewport);
}

// The returned reference points into draws and is good only until the next draw is added, so
// callers fill it at once. Texture pointers are stored as they are and do not keep the images
// alive.
RecordingGraphics::Draw& RecordingGraphics::AddDraw(DrawKind kind, uint32_t primitive, uint32_t count,
                                                    const uint16_t* indices, uint32_t indexCount)
{
    Draw draw{};
    draw.kind = kind;
    draw.primitive = primitive;
    draw.count = count;
    if (indices)
        draw.indices.assign(indices, indices + indexCount);
    draw.textures[0] = boundTextures[0];
    draw.textures[1] = boundTextures[1];
    draw.renderTargetActive = Graphics::RenderTargetActive;
    ++frameDrawCalls;
    draws.push_back(std::move(draw));
    return draws.back();
}

void RecordingGraphics::DrawArray(ScreenVertex* vertices, uint32_t count, uint32_t primitive)
{
    // The vertices are copied, so the caller may reuse its buffer after the call.
    AddDraw(DrawKind::kArray, primitive, count, nullptr, 0).vertices.assign(vertices, vertices + count);
}

void RecordingGraphics::DrawIndexed(ScreenVertex* vertices, uint32_t count, const uint16_t* indices,
                                    uint32_t indexCount, uint32_t primitive)
{
    AddDraw(DrawKind::kIndexed, primitive, count, indices, indexCount).vertices.assign(vertices, vertices + count);
}

void RecordingGraphics::DrawIndexedTwoTextures(ScreenVertex2* vertices, uint32_t count, const uint16_t* indices,
                                               uint32_t indexCount, uint32_t primitive)
{
    AddDraw(DrawKind::kIndexedTwoTextures, primitive, count, indices, indexCount)
        .vertices2.assign(vertices, vertices + count);
}

void RecordingGraphics::DrawArrayUP(SceneVertex* vertices, uint32_t count, uint32_t primitive)
{
    AddDraw(DrawKind::kArrayUP, primitive, count, nullptr, 0).sceneVertices.assign(vertices, vertices + count);
}

void RecordingGraphics::DrawIndexedUP(SceneVertex* vertices, uint32_t count, const uint16_t* indices,
                                      uint32_t indexCount, uint32_t primitive)
{
    AddDraw(DrawKind::kIndexedUP, primitive, count, indices, indexCount)
        .sceneVertices.assign(vertices, vertices + count);
}

Image* RecordingGraphics::LoadImage(const std::string& name)
{
    // Recorded before the lookup, so names that give null are listed too. Each successful load
    // makes a new image, to which the recorder keeps no pointer.
    imagesRequested.push_back(name);
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : new PictureImage(name, found->second);
}

} // namespace testkit
