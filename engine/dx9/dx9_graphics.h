#pragma once
// The renderer on Direct3D 9: the device's life (adapter probe, full-screen
// size, present parameters, window placement, creation with fallbacks, the
// first frame, loss, reset and recreation, presenting, shut-down) and its
// drawing (frames, the fixed 2D state set and the engine's state numbers,
// textures, draws through pools of dynamic buffers, stencil, gamma,
// screenshots, releasing device resources and the image factories).
//
// The window handler drives it: it makes the renderer (CreateInstance),
// sets `window`, calls InitAPI, InitSurfaces and InitDevice, and runs its
// reset sequence (ReleaseDeviceResources, ResetDevice until it answers
// true, RestoreDeviceResources) whenever the device is lost or the mode
// changes. What the renderer needs from the handler and the application
// comes through Dx9Host; what it needs from the video streams through
// Dx9VideoHooks. Everything runs on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dx9/dx9_buffers.h"
#include "engine/dx9/window_resolution.h"
#include "engine/render/graphics.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {
class Device;
class Direct3D;
} // namespace d3d9
namespace platform { class Window; }

class Dx9Graphics : public Graphics {
public:
    enum VertexProcessing : int32_t {
        kHardwareProcessing = 0,
        kSoftwareProcessing = 1,
        kMixedProcessing = 2,
    };
    static constexpr uint32_t kStages = 2;
    // Pause after a failed device call, so a lost device is not hammered.
    static constexpr uint32_t kRetryPauseMs = 100;
    // Nothing cached: the next call of the kind reaches the device.
    static constexpr uint32_t kNoRenderState = 0xFFFFFFFFu;
    static constexpr uint32_t kNoStageValue = 12;

    // Makes the renderer the process-wide instance (nothing when one
    // exists) and registers the image loaders.
    static void CreateInstance();
    // Deletes the process-wide instance.
    static void DestroyInstance();
    // The conventional name of a device result, "no error" when it has none.
    static const char* ErrorName(d3d9::Result result);

    // A renderer that is not the process-wide instance, for tools and tests.
    // Every renderer owns a render-target pool (DX9CachePool) from the start.
    Dx9Graphics();
    ~Dx9Graphics() override;

    // --- Graphics: device and window ---------------------------------------

    // Creates the Direct3D object and probes adapters and display modes.
    // False when Direct3D is missing or no adapter can be used.
    bool InitAPI() override;
    bool InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t ignored) override;
    void InitSurfaces() override;
    void* GetDevice() const override;
    void* GetPlatformHandle() const override { return nullptr; }
    void SelectWideResolution(uint32_t& width, uint32_t& height, bool forBackBuffer) override;
    void Select4x3Resolution(uint32_t& width, uint32_t& height, bool forBackBuffer) override;
    bool Shutdown() override;
    bool ReleaseDevice() override;
    // Mode change or lost-device recovery; true when the device is usable.
    bool ResetDevice(uint32_t width, uint32_t height, bool fullScreen) override;
    bool CheckDevice() override;
    bool Present() override;
    std::string GetGraphicsInfo() const override { return graphicsInfo; }
    std::string GetSystemInfo() const override { return systemInfo; }
    bool GetTextureMemory(uint32_t& amount, bool inMegabytes) override;
    bool UseLargeTextures() override;
    bool IsDeviceUsable() const override { return !IsDeviceLost(); }
    bool IsDeviceLost() const override { return lost || needsRecreate || initializing || resetting; }
    bool NeedsRecreate() const override { return needsRecreate; }
    bool IsInitializing() const override { return initializing; }
    bool IsResetting() const override { return resetting; }
    bool IsFullScreen() const override { return !windowed; }

    // --- Graphics: frames, states and drawing --------------------------------

    bool BeginScene() override;
    // Draws the borders, ends the scene, takes a pending screenshot and
    // counts the frame.
    void EndScene() override;
    void Clear(uint32_t colour, float z, uint32_t stencil, bool target, bool depth, bool stencilBuffer) override;
    bool IsInScene() const override;
    bool BeginDrawSignature(bool drawing = false) override;
    uint64_t EndDrawSignature() override;
    void SetDefaultStates() override;
    void SetDefaultTextureStages() override;
    void SetStageState(uint32_t stage, uint32_t kind, uint32_t value) override;
    void SetRenderState(uint32_t kind, uint32_t value) override;
    void SetTexture(uint32_t stage, Image* image) override;
    void SetAddressMode(uint32_t stage, bool wrapU, bool wrapV) override;
    void SetLinearFilter(bool on) override;
    void SetTransform(uint32_t kind, const math::Matrix4& matrix) override;
    void SetViewport(const Viewport& viewport) override;
    bool BeginDrawLimit(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void EndDrawLimit() override;
    void DrawArray(ScreenVertex* vertices, uint32_t count, uint32_t primitive) override;
    void DrawIndexed(ScreenVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                     uint32_t primitive) override;
    void DrawIndexedTwoTextures(ScreenVertex2* vertices, uint32_t count, const uint16_t* indices,
                                uint32_t indexCount, uint32_t primitive) override;
    void DrawArrayUP(SceneVertex* vertices, uint32_t count, uint32_t primitive) override;
    void DrawIndexedUP(SceneVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                       uint32_t primitive) override;
    void SetStencil(uint32_t function, uint32_t reference, uint32_t writeMask, uint32_t failOp, uint32_t passOp,
                    uint32_t depthFailOp) override;
    void DisableStencil() override;
    // Sets the ramp in full screen only; in a window nothing changes.
    void SetGammaRamp(float red, float green, float blue) override;

    // --- Graphics: resources ---------------------------------------------------

    // Unbinds the stages, lets render targets drop their surfaces, flags
    // alpha masks, frees the buffer pools and releases every texture.
    void ReleaseDeviceResources() override;
    // By extension (the last three letters); a ".dds" of the same name wins.
    // Pictures come through the resource manager, clips ("ogg", "ogv")
    // through Dx9VideoHooks.
    Image* LoadImage(const std::string& name) override;
    Image* LoadImageFromMemory(const uint8_t* bytes, uint32_t size) override;
    DynamicImage* CreateDynamicImage(uint32_t width, uint32_t height, uint32_t format) override;
    // A DX9FreetypeFont.
    Font* CreateFont(const std::string& name) override;
    // Through Dx9VideoHooks.
    TheoraStream* CreateVideoImage(const std::string& name) override;

    // --- Steps of the device's life ------------------------------------------

    // Whether render targets can be drawn now: the device is usable and,
    // in full screen, the window is active and not minimised.
    bool CanRender() const;
    // Adapters, capabilities, system description and display modes. False
    // when no adapter answers for its capabilities.
    bool ProbeAdapters();
    // The capabilities of `adapter`, else of adapter 1 (which then becomes
    // `adapter`). When neither answers: logged, a message box, false.
    bool ReadAdapterCaps(d3d9::Caps* caps);
    // Collects the adapter's display modes of one format and offers them
    // to the full-screen choosers.
    void EnumerateModes(d3d9::Format format, uint32_t minWidth, uint32_t minHeight, uint32_t minRefresh,
                        bool resetChoosers);
    // Fills presentParams; keeps the previous ones when the desktop mode
    // cannot be read.
    void BuildPresentParams(uint32_t width, uint32_t height, bool fullScreen);
    void SetupWindow(uint32_t width, uint32_t height, bool fullScreen, bool initializingWindow);
    // Hardware, then mixed, then software vertex processing.
    bool CreateDevice(uint32_t width, uint32_t height, bool fullScreen);
    // Every resource released, video streams closed, a new device.
    bool RecreateDevice(uint32_t width, uint32_t height, bool fullScreen);
    // The logical size from the handler, the draw scale for this back
    // buffer, then the application fits the picture.
    void ApplySize(uint32_t width, uint32_t height);

    // --- Drawing internals -----------------------------------------------------

    // Multiplies x and y of count vertices (stride bytes apart, x and y
    // first) by the draw scale, at most 1 while a render target is drawn.
    void ScaleVertices(void* vertices, uint32_t count, uint32_t stride) const;
    // A buffer of the pools for count elements; null when none fits.
    GraphicsBuffer* GetVertexBuffer(uint32_t count);
    GraphicsBuffer* GetIndexBuffer(uint32_t count);
    void FreeBufferPools();
    // Serves the pending screenshot request. Its callback hears of every
    // outcome through `succeeded`: true only for a shot that was taken and,
    // unless kept in memory, saved; every failure is logged and answered
    // false, and the request is dropped either way.
    bool TakeScreenshot();
    // Takes and saves or keeps the shot; false with a logged reason.
    bool CaptureScreenshot(ScreenshotRequest& request);

    d3d9::Device* Device() const { return device.Get(); }

    // --- State -------------------------------------------------------------------

    d3d9::Ref<d3d9::Direct3D> d3d;
    d3d9::Ref<d3d9::Device> device;
    d3d9::DisplayMode desktopMode;          // adapter 0, read with the present parameters
    d3d9::PresentParameters presentParams;  // of the last creation or reset
    int32_t vertexProcessing = kMixedProcessing;
    bool hardwareTnL = true;
    // The device carries a depth-stencil buffer; Clear honours depth and
    // stencil requests only when these are set.
    bool hasDepthBuffer = false;
    bool hasStencilBuffer = false;
    bool lost = true;               // lost, or not yet usable
    bool lostNotResettable = false; // the last failure said "lost", not "not reset"
    bool needsRecreate = false;
    bool initializing = false;
    bool resetting = false;
    bool inScene = false;
    std::vector<d3d9::DisplayMode> modes; // collected by the probe
    std::string graphicsInfo;
    std::string systemInfo;
    uint32_t adapter = 0;
    uint32_t backBufferWidth = 0; // of the last successful reset
    uint32_t backBufferHeight = 0;
    GraphicsBufferTiers vertexBufferSets;
    GraphicsBufferTiers indexBufferSets;
    Image* boundImages[kStages] = {nullptr, nullptr};
    uint32_t renderStateCache[kRsKindCount];
    uint32_t stageStateCache[kStages][kStageKindCount];
    platform::Window* window = nullptr; // set by the window handler before InitAPI
    // A display mode of exactly the requested window size, when the probe
    // found one; 0 when none.
    uint32_t exactModeWidth = 0;
    uint32_t exactModeHeight = 0;
    uint32_t exactModeBits = 0;
    WindowResolution resolution32; // over the 32-bit display modes
    WindowResolution resolution16; // over the 16-bit ones
    bool found32BitModes = false;
    // ResetDevice's retries: cooperative-level tests while lost, failed resets.
    uint32_t cooperativeRetries = 0;
    uint32_t failedResets = 0;

private:
    void ResetStateCaches();
    void GatherSystemInfo();
    void LogCapabilities(const d3d9::Caps& caps);
    // Sets one stage state of stage 0 or 1 on the device, logging a failure.
    void SetDeviceStageState(uint32_t stage, d3d9::TextureStageState state, uint32_t value);
    // The vertex format a draw needs, set only when another one is current.
    void UseVertexFormat(uint32_t fvf);
    // Counts the draw and returns its device primitive; count 0 when there
    // is nothing to draw.
    struct DrawShape {
        d3d9::PrimitiveType type;
        uint32_t primitives;
    };
    DrawShape CountDraw(uint32_t primitive, uint32_t count);

    std::optional<bool> largeTexturesAllowed_;
    // The device's scissor as BeginDrawLimit found it, while a limit is open.
    struct SavedScissor {
        uint32_t enabled = 0;
        d3d9::Rect rect{};
    };
    std::optional<SavedScissor> drawLimit_;
};
