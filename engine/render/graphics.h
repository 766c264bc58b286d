#pragma once
// The renderer interface through which everything draws. One process-wide
// instance, made by the back end, reached through Graphics::Get.
//
// Positions in the engine are fractions of the logical screen (the design
// size, see SetSize). The quad builders turn them into logical pixels plus
// the border offsets; the back end's draws scale logical pixels to the
// real back buffer by `scale`.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/graphics_services.h"
#include "engine/render/graphics_types.h"
#include "engine/render/screen_vertex.h"

class DynamicImage;
class Font;
class Image;
class ImageCache;
class TheoraStream;

class Graphics {
public:
    // Capacities of the shared scratch arrays.
    static constexpr uint32_t kQuadVertexCapacity = 19968;
    static constexpr uint32_t kQuadIndexCapacity = 120000;
    // Every quad builder writes this many vertices: two triangles of a list.
    static constexpr uint32_t kQuadVertexCount = 6;

    // The card's capability classes (cardClass).
    enum CardClass : int32_t {
        kCardNoHardwareTnL = 0,
        kCardHardwareTnL = 1,
        kCardPixelShaders = 3,
    };
    // scaleClass: how `scale` compares with 1.
    enum ScaleClass : int32_t {
        kScaleOne = 0,
        kScaleDown = 1,
        kScaleUp = 2,
    };

    // --- Process-wide values ---------------------------------------------

    // Snap BuildQuad and BuildQuadColours rectangles to whole pixels.
    static inline bool PixelSnap = false;
    // Ask sprites to pull their texture windows in by half a texel, so that
    // filtering does not bleed in neighbouring pixels of a sheet.
    static inline bool TexelInsets = false;
    // Border offsets that the quad builders add, in logical pixels; taken
    // from the instance's pixel offsets at every BeginScene.
    static inline int32_t BorderX = 0;
    static inline int32_t BorderY = 0;
    // Set while a render-target image is being drawn into.
    static inline bool RenderTargetActive = false;
    // Create devices safe for texture creation from another thread.
    static inline bool MultithreadedDevice = false;
    // Finished frames; the resource manager uses it as a clock.
    // Read by resources loading on the worker thread.
    static inline std::atomic<uint32_t> FrameCount{0};

    // --- Instance --------------------------------------------------------

    // The renderer, or null before the back end makes it and after shut-down.
    static Graphics* Get();
    // Deletes the video manager, frees the render-target pool, shuts the
    // instance down and deletes it. Nothing without an instance.
    static void ShutdownInstance();

    // --- Virtual operations (the back end's contract) ---------------------

    // Deletes a pending screenshot request; a renderer that is still the
    // process-wide instance stops being it.
    virtual ~Graphics();

    virtual bool InitAPI() = 0;
    virtual bool InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t ignored) = 0;
    // Registers the image loaders by file extension.
    virtual void InitSurfaces() = 0;
    virtual void* GetDevice() const { return nullptr; }
    virtual void* GetPlatformHandle() const = 0;
    virtual void SelectWideResolution(uint32_t& width, uint32_t& height, bool forBackBuffer) = 0;
    virtual void Select4x3Resolution(uint32_t& width, uint32_t& height, bool forBackBuffer) = 0;
    virtual bool Shutdown() = 0;
    virtual bool ReleaseDevice() = 0;
    // Stores the logical size and updates the screen metrics. A size the
    // fields cannot hold (0, or above 65535) is refused with a logged error.
    virtual bool SetSize(uint32_t width, uint32_t height);
    virtual bool ResetDevice(uint32_t width, uint32_t height, bool fullScreen) = 0;
    virtual bool CheckDevice() { return IsDeviceUsable(); }

    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    // colour 0xAARRGGBB; target, depth and stencilBuffer say what to clear.
    virtual void Clear(uint32_t colour, float z, uint32_t stencil, bool target, bool depth, bool stencilBuffer) = 0;
    virtual bool Present() = 0;

    virtual void SetDefaultStates() = 0;
    virtual void SetDefaultTextureStages() = 0;
    virtual void SetStageState(uint32_t stage, uint32_t kind, uint32_t value) = 0;
    virtual void SetRenderState(uint32_t kind, uint32_t value) = 0;
    // A null image unbinds the stage.
    virtual void SetTexture(uint32_t stage, Image* image) = 0;
    // true repeats the texture along that axis, false clamps it.
    virtual void SetAddressMode(uint32_t stage, bool wrapU, bool wrapV) = 0;
    virtual void SetTransform(uint32_t kind, const math::Matrix4& matrix) = 0;
    virtual void SetViewport(const Viewport& viewport) = 0;
    // Holds the draws that follow to a rectangle of the current target's
    // pixels (left and top in, right and bottom out; within any limit
    // already set) until EndDrawLimit. False when the back end keeps no
    // limit or one is already open: the draws then reach every pixel, as
    // they would without the call.
    virtual bool BeginDrawLimit(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/)
    {
        return false;
    }
    // Gives back the limit BeginDrawLimit replaced.
    virtual void EndDrawLimit() {}

    // Draws take the caller's array; the back end may scale x and y in place.
    virtual void DrawArray(ScreenVertex* vertices, uint32_t count, uint32_t primitive) = 0;
    virtual void DrawIndexed(ScreenVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                             uint32_t primitive) = 0;
    virtual void DrawIndexedTwoTextures(ScreenVertex2* vertices, uint32_t count, const uint16_t* indices,
                                        uint32_t indexCount, uint32_t primitive) = 0;
    virtual void DrawArrayUP(SceneVertex* vertices, uint32_t count, uint32_t primitive) = 0;
    virtual void DrawIndexedUP(SceneVertex* vertices, uint32_t count, const uint16_t* indices, uint32_t indexCount,
                               uint32_t primitive) = 0;

    virtual void SetStencil(uint32_t function, uint32_t reference, uint32_t writeMask, uint32_t failOp,
                            uint32_t passOp, uint32_t depthFailOp) = 0;
    virtual void DisableStencil() = 0;

    virtual std::string GetGraphicsInfo() const { return "Unknown Graphics Info"; }
    virtual std::string GetSystemInfo() const { return "Unknown System Info"; }
    virtual bool GetTextureMemory(uint32_t& /*amount*/, bool /*inMegabytes*/) { return false; }
    // Deletes every free image of the render-target pool.
    virtual void PurgeImageCache();
    virtual bool IsDeviceUsable() const { return true; }
    virtual bool UseLargeTextures() { return false; }
    virtual bool IsInScene() const { return true; }

    virtual Image* LoadImage(const std::string& name) = 0;
    virtual Image* LoadImageFromMemory(const uint8_t* bytes, uint32_t size) = 0;
    // Null (logged) for a size or format beyond 16 bits.
    virtual DynamicImage* CreateDynamicImage(uint32_t width, uint32_t height, uint32_t format) = 0;
    // A font of the back end with that name, to be created and set up by the
    // font manager.
    virtual Font* CreateFont(const std::string& name) = 0;
    virtual TheoraStream* CreateVideoImage(const std::string& name) = 0;

    // Signing: EndDrawSignature answers a signature of what the draws and
    // clears since BeginDrawSignature draw; equal signatures draw the same
    // pixels. Unless `drawing`, they put nothing on their targets. False
    // from BeginDrawSignature (and nothing changes) where the back end
    // cannot sign.
    virtual bool BeginDrawSignature(bool /*drawing*/ = false) { return false; }
    virtual uint64_t EndDrawSignature() { return 0; }

    virtual bool RenderTargetsEnabled() const { return !renderTargetsDisabled; }
    virtual bool IsDeviceLost() const { return false; }
    virtual bool NeedsRecreate() const { return false; }
    virtual bool IsInitializing() const { return false; }
    virtual bool IsResetting() const { return false; }
    virtual void SetLinearFilter(bool on) { linearFilter = on; }
    // Render-target images drop their device surfaces and alpha masks are
    // flagged for rebuilding, before a device reset.
    virtual void ReleaseDeviceResources();
    // Called after a successful reset; nothing to do in the base.
    virtual void RestoreDeviceResources() {}
    // Source alpha over inverse source alpha.
    virtual void SetDefaultBlend();
    // Clamps each factor into [0, 1] and stores it; 0.5 is neutral.
    virtual void SetGammaRamp(float red, float green, float blue);
    virtual bool IsFullScreen() const { return false; }

    // --- Render-target pool (nothing, zeros or null without one) ----------

    static ImageCache* AcquireCacheImage(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                         const char* sourceFile, const char* function, int32_t line);
    static void FreeCacheImage(ImageCache* image);
    static void GetCacheStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedBytes, uint32_t& freeBytes);
    // Every free image drops its device surfaces.
    static void ReleaseCacheImages();
    static bool HasImageCache();

    // --- Instance services -------------------------------------------------

    void GetPixelOffsets(int32_t& x, int32_t& y) const;
    void SetPixelOffsets(int32_t x, int32_t y);
    // Sets `scale` and derives scaleClass from it.
    void SetScale(float value);
    // On: alpha test off and additive blending. Off: the default blend;
    // alpha testing stays off.
    void SetAdditive(bool on);

    // A video stream registers itself while it lives. Adding twice keeps
    // one entry; removing an absent stream changes nothing.
    void AddStream(TheoraStream* stream);
    void RemoveStream(TheoraStream* stream);
    // Registered streams that have a clip open.
    uint32_t CountPlayingStreams() const;

    // Replaces any pending request; the next frame's end takes the shot.
    void RequestScreenshot(const std::string& name, uint8_t flags, ScreenshotRequest::Callback callback,
                           void* userData);
    // Opaque black pillars and bars over the borders; called by EndScene.
    void DrawBorders();

    // Copies rows of packed source pixels into a destination with its own
    // pitch. False, copying nothing, when a row is longer than the pitch.
    static bool CopyRows(uint8_t* destination, const uint8_t* source, uint32_t width, uint32_t rows,
                         uint32_t destinationPitch, uint32_t bytesPerPixel);

    // --- Shared scratch arrays (main thread, one call sequence at a time) --

    static ScreenVertex* GetQuadVertices();
    static uint16_t* GetQuadIndices();

    // --- Quad builders ---------------------------------------------------
    // Rectangles and points are screen fractions; the vertices come out in
    // logical pixels with the border offsets added, z 0 and rhw 1. Each
    // builder writes kQuadVertexCount vertices and returns that count.

    // An axis-aligned rectangle, shifted by half a pixel; snapped to whole
    // pixels while PixelSnap is on.
    static uint32_t BuildQuad(const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvTopLeft,
                              const math::Vec2& uvBottomRight, uint32_t colour, ScreenVertex* out);
    // The same rectangle with a colour per corner.
    static uint32_t BuildQuadColours(const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvTopLeft,
                                     const math::Vec2& uvBottomRight, uint32_t colourTopLeft,
                                     uint32_t colourTopRight, uint32_t colourBottomRight,
                                     uint32_t colourBottomLeft, ScreenVertex* out);
    // The texture turned in quarter steps: mode 1 a quarter turn clockwise,
    // 2 a half turn, 3 a quarter turn counter-clockwise; any other mode as
    // BuildQuad. The quarter turns exchange width and height on screen.
    static uint32_t BuildQuadByMode(int32_t mode, const math::Vec2& position, const math::Vec2& size,
                                    const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight, uint32_t colour,
                                    ScreenVertex* out);
    // Corners in the order top-left, bottom-left, top-right, bottom-right.
    // Null uvs give the unit square, null colours opaque white. Half-pixel
    // shift, no snapping.
    static uint32_t BuildQuadFromCorners(const math::Vec2 corners[4], const math::Vec2* uvs, const uint32_t* colours,
                                         ScreenVertex* out);
    // A rectangle of size centred on centre, turned by degrees, round on
    // screen. No half-pixel shift, no snapping.
    static uint32_t BuildRotatedQuad(const math::Vec2& centre, const math::Vec2& size, float degrees,
                                     const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight, uint32_t colour,
                                     ScreenVertex* out);
    // A band along from-to; thickness is a fraction of the screen width on
    // both axes.
    static uint32_t BuildLineQuad(const math::Vec2& from, const math::Vec2& to, float thickness, uint32_t colourA,
                                  uint32_t colourB, const math::Vec2& uvA, const math::Vec2& uvB, ScreenVertex* out);
    // BuildLineQuad with uvs (0, 0.5) and (1, 0.5).
    static uint32_t BuildLine(const math::Vec2& from, const math::Vec2& to, float thickness, uint32_t colourA,
                              uint32_t colourB, ScreenVertex* out);

    // --- Geometry helpers ------------------------------------------------

    // Turns a screen-fraction vector in place as if measured in pixels.
    static void RotateVector(math::Vec2& v, float radians);
    // Turns in place with the given aspect k (times W/H when useScreenAspect):
    // x' = x cos a - y sin a / k, y' = k x sin a + y cos a. A zero aspect is
    // refused with a logged error.
    static void RotateVectorAspect(math::Vec2& v, float radians, float aspect, bool useScreenAspect);
    // Moves a point onto the nearest whole pixel.
    static void SnapToPixel(math::Vec2& v);
    // Re-expresses a horizontal position and width given as fractions of a
    // source width as fractions of a target width that centres the source.
    // False, changing nothing, when there is nothing to do: both outputs
    // null, a zero size, equal sizes, or aspects within threshold.
    static bool FitToWidth(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight, float* x,
                           float* width, float threshold);
    // FitToWidth on position.x and size.x.
    static bool FitRectToWidth(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight,
                               math::Vec2& position, math::Vec2& size, float threshold);

    // --- State shared by every back end ------------------------------------
    // The back end and the application shell read and write these directly.

    std::vector<TheoraStream*> videoStreams; // not owned
    std::unique_ptr<RenderTargetPool> imageCachePool; // null when render targets are off
    uint16_t width = 0;  // logical screen size, set by SetSize
    uint16_t height = 0;
    int32_t windowX = -1; // last windowed position; -1 centres the window next time
    int32_t windowY = -1;
    float scale = 1.0f;   // back-buffer height / logical height
    bool windowed = false;
    bool linearFilter = false;
    int32_t pixelOffsetX = 0; // border widths, written by the application shell
    int32_t pixelOffsetY = 0;
    std::unique_ptr<ScreenshotRequest> screenshot;
    uint32_t framePrimitives = 0; // zeroed by BeginScene, increased by draws
    uint32_t frameDrawCalls = 0;
    int32_t cardClass = kCardPixelShaders;
    int32_t scaleClass = kScaleOne;
    float gammaRed = 0.5f;
    float gammaGreen = 0.5f;
    float gammaBlue = 0.5f;
    bool settingsFlag = false; // tested and cleared by the settings screen
    bool squareTexturesOnly = false;
    bool use16BitColour = false;
    bool osVista = false;
    bool softwareVertexProcessing = false;
    bool renderTargetsDisabled = false;
    bool vsync = false;
    bool osWindows7 = false;
    bool noGammaCalibration = false;
    bool lowTextureMemory = false;
    bool largeTexturesDisabled = false;
    bool shakeFlag = false; // read by the room-shake effects
    bool useNativeResolution = false;

protected:
    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Makes a renderer the process-wide instance (null clears it). The back
    // end's instance management calls it; the instance is not deleted here.
    static void SetInstance(Graphics* instance);
};
