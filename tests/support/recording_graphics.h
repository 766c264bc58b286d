#pragma once
// A renderer that draws nothing and records what it is asked to do: draws
// with copies of their vertices and indices, textures bound, render and
// stage states, transforms, viewports, clears and stencil settings.
//
// While it lives it is the process-wide renderer (Graphics::Get), unless
// another renderer already is. Construction also resets the process-wide
// drawing values (pixel snap, texel insets, borders, render-target flag)
// and sets the logical size, so tests start from the same screen.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/graphics.h"
#include "tests/support/picture.h"

namespace testkit {

class RecordingGraphics : public Graphics {
public:
    enum class DrawKind { kArray, kIndexed, kIndexedTwoTextures, kArrayUP, kIndexedUP };

    struct Draw {
        DrawKind kind;
        uint32_t primitive;
        uint32_t count; // vertices passed
        std::vector<ScreenVertex> vertices;   // kArray, kIndexed
        std::vector<ScreenVertex2> vertices2; // kIndexedTwoTextures
        std::vector<SceneVertex> sceneVertices; // kArrayUP, kIndexedUP
        std::vector<uint16_t> indices;
        Image* textures[2]; // bound to stages 0 and 1 when drawn
        bool renderTargetActive; // Graphics::RenderTargetActive when drawn
    };
    struct StateChange {
        uint32_t stage; // 0 for render states
        uint32_t kind;
        uint32_t value;
    };
    struct TextureBind {
        uint32_t stage;
        Image* image;
    };
    struct ClearCall {
        uint32_t colour;
        float z;
        uint32_t stencil;
        bool target;
        bool depth;
        bool stencilBuffer;
    };

    explicit RecordingGraphics(uint32_t logicalWidth = 1366, uint32_t logicalHeight = 768);

    // Forgets everything recorded so far; the bound textures stay.
    void ClearRecords();
    // The last value set for a render state or stage state, or `fallback`.
    uint32_t RenderState(uint32_t kind, uint32_t fallback = 0xFFFFFFFFu) const;
    uint32_t StageState(uint32_t stage, uint32_t kind, uint32_t fallback = 0xFFFFFFFFu) const;

    std::function<TheoraStream*(const std::string&)> videoImages;
    std::vector<Draw> draws;
    std::vector<StateChange> renderStates;
    std::vector<StateChange> stageStates;
    std::vector<TextureBind> textureBinds;
    Image* boundTextures[2] = {nullptr, nullptr};
    std::vector<std::pair<uint32_t, math::Matrix4>> transforms;
    std::vector<Viewport> viewports;
    std::vector<ClearCall> clears;
    std::vector<std::string> imagesRequested; // LoadImage names
    // Names LoadImage answers with an image of the picture (a PictureImage);
    // every other name gives null.
    std::map<std::string, Picture> pictures;
    int beginScenes = 0;
    int endScenes = 0;
    int presents = 0;
    int shutdowns = 0;
    int stencilSets = 0;
    int stencilDisables = 0;
    bool beginSceneResult = true;
    bool presentResult = true; // false: the present fails, as on a lost device

    // Graphics
    bool InitAPI() override { return true; }
    bool InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t ignored) override;
    void InitSurfaces() override {}
    void* GetPlatformHandle() const override { return nullptr; }
    void SelectWideResolution(uint32_t& width, uint32_t& height, bool forBackBuffer) override;
    void Select4x3Resolution(uint32_t& width, uint32_t& height, bool forBackBuffer) override;
    bool Shutdown() override;
    bool ReleaseDevice() override { return true; }
    bool ResetDevice(uint32_t width, uint32_t height, bool fullScreen) override;
    // Starts a frame as every back end does: counters zeroed, the pixel
    // offsets become the border offsets.
    bool BeginScene() override;
    // Ends it as every back end does: borders drawn, frame counted. Draws
    // count in frameDrawCalls.
    void EndScene() override;
    void Clear(uint32_t colour, float z, uint32_t stencil, bool target, bool depth, bool stencilBuffer) override;
    bool Present() override;
    void SetDefaultStates() override {}
    void SetDefaultTextureStages() override {}
    void SetStageState(uint32_t stage, uint32_t kind, uint32_t value) override;
    void SetRenderState(uint32_t kind, uint32_t value) override;
    void SetTexture(uint32_t stage, Image* image) override;
    void SetAddressMode(uint32_t, bool, bool) override {}
    void SetTransform(uint32_t kind, const math::Matrix4& matrix) override;
    void SetViewport(const Viewport& viewport) override;
    void DrawArray(ScreenVertex* vertices, uint32_t count, uint32_t primitive) override;
    void DrawIndexed(ScreenVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                     uint32_t primitive) override;
    void DrawIndexedTwoTextures(ScreenVertex2* vertices, uint32_t count, const uint16_t* indices,
                                uint32_t indexCount, uint32_t primitive) override;
    void DrawArrayUP(SceneVertex* vertices, uint32_t count, uint32_t primitive) override;
    void DrawIndexedUP(SceneVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                       uint32_t primitive) override;
    void SetStencil(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { ++stencilSets; }
    void DisableStencil() override { ++stencilDisables; }
    Image* LoadImage(const std::string& name) override;
    Image* LoadImageFromMemory(const uint8_t*, uint32_t) override { return nullptr; }
    DynamicImage* CreateDynamicImage(uint32_t, uint32_t, uint32_t) override { return nullptr; }
    Font* CreateFont(const std::string&) override { return nullptr; }
    // Video images come from `videoImages` when a test sets it; else none.
    TheoraStream* CreateVideoImage(const std::string& name) override
    {
        return videoImages ? videoImages(name) : nullptr;
    }

private:
    Draw& AddDraw(DrawKind kind, uint32_t primitive, uint32_t count, const uint16_t* indices, uint32_t indexCount);
};

} // namespace testkit
