#pragma once
// The drawing device: one window's back buffer, its render states, two
// texture stages with their samplers, transforms, vertex streams, draw
// calls, render targets, copies between surfaces, the gamma ramp, and the
// lost / not-reset / reset life of a device.
//
// Targets are stored top row first, as the device's memory layout has them.
// When the window's own framebuffer can hold the back buffer (its size, an
// 8-bit colour format it matches, the depth and stencil asked for, and a
// swap effect that keeps nothing after Present), the back buffer lives there,
// rows from the bottom as GL keeps them, and Present only swaps: no copy.
// Otherwise it is an off-screen GL target that Present turns the right way
// up into the window; a window that changes size without a Reset moves the
// back buffer there at the next BeginScene. Present lets drawing run at most
// three frames ahead of the GPU.
//
// Kept pictures: unless D3D9_FULL_REDRAW=1 is in the environment (read at
// device creation), the back buffer is kept from frame to frame: in the
// window where the window's back buffer keeps its picture through a swap
// (a software rasteriser's does), else in a texture of its own that Present
// copies into the window. Its draws and clears wait in a
// record (frame_record.h) until its pixels are needed: at Present and the
// next BeginScene, before a read-back or a copy out of it or into it,
// before a texture they read changes on the GPU or is drawn into, and at
// Reset, loss and release. Then only what changed since the kept picture
// is drawn again, inside the changed area (a draw blended by its texture's
// alpha changes only the pixels round the texels that are not transparent,
// seen_area.h); a frame that draws what the
// window shows already is not drawn at all, and its Present leaves the
// window as it is; one that changed in parts covering at most half the
// window gives the window only those parts, where the window system can
// take a part of the back buffer alone (GLX on X11); unless the window was
// uncovered, shown or resized, or sixty presents have passed since the
// window was last given the whole picture. Every
// pixel read back is the pixel drawing each call at once would have made.
// D3D9_CHECK_REDRAW=1 also draws every call at once into a second target
// of the back buffer's shape (GetCheckBackBuffer), for tests that compare
// the two pictures.
//
// Pre-transformed vertices are in target pixels with pixel centres on whole
// coordinates, so a rectangle from (x - 0.5, y - 0.5) to (x + w - 0.5,
// y + h - 0.5) covers exactly pixels x .. x + w - 1.
//
// Drawing, state changes, render targets, copies and Present belong to the
// main thread (the one that made the Direct3D object); other threads get
// InvalidCall. Resources may be created, locked and released on any thread.
//
// Draws are held back and sent to GL together: consecutive draws with the
// same states, textures, transforms, viewport and target join one pending
// batch, which is sent as one GL draw when anything it depends on changes
// (only a real change counts: setting a state to the value it has does not),
// before clears, copies and read-backs, at EndScene and at Present, and before
// the pixels of a texture it reads change. What is drawn, and in what order,
// is the same as drawing each call at once. A change of the first stage's
// texture alone does not send the batch: draws after it read the new
// texture through a slot of their own (up to thirty-one textures a batch,
// as many as the driver's texture units hold, where each pixel reads only
// its own texture; where choosing reads them all, four,
// and only while the batch covers few pixels); D3D9_UNBATCHED=1 in the
// environment (read at device creation) does exactly that. A pre-transformed
// draw that lies wholly beyond an edge of the viewport (or, with the scissor
// test on, of the scissor rectangle) reaches no pixel: it
// is dropped without touching the batch, so drawing a scene into a small
// target does not break the batches of the few draws that land in it.
//
// Signing: between BeginSignature and EndSignature, each draw and clear
// that reaches a pixel folds what it draws into a signature (its states,
// vertices and indices, the textures it reads with the version of their
// pixels, the target), and EndSignature answers it: equal signatures draw
// the same pixels. Unless signing while drawing, the draws and clears reach
// no pixel and leave the pending batch alone. Copies into textures while
// signing happen for real and leave signatures no other equals.
//
// Device loss never happens by itself here (the GL context is not lost);
// ForceLost and FailNextResets make the loss and failure paths run for tests.
// While lost, drawing and clearing do nothing and succeed, Present fails with
// DeviceLost, and Reset succeeds once the device reports DeviceNotReset.
// Reset keeps every resource, default-pool ones included, and puts the
// states back to their defaults.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/d3d9/batch_contents.h"
#include "platform/d3d9/damage.h"
#include "platform/d3d9/draw_state.h"
#include "platform/d3d9/hidden_draws.h"
#include "platform/d3d9/pending_draws.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/signature.h"
#include "platform/d3d9/types.h"

union SDL_Event;

namespace d3d9 {

namespace detail {
class DrawBatch;
class FrameRecord;
class FramePacer;
class GlContext;
class ImageStore;
} // namespace detail
class BaseTexture;
class CubeTexture;
class Direct3D;
class IndexBuffer;
class Surface;
class Texture;
class VertexBuffer;

class Device final : public RefCounted, private detail::PendingDraws {
public:
    static constexpr uint32_t kStages = 2;

    // Device life.
    Result TestCooperativeLevel();
    // Zero back-buffer sizes in a window are filled in with the client size.
    Result Reset(PresentParameters* params);
    Result Present();
    Result GetDeviceCaps(Caps* out) const;
    Result GetDisplayMode(DisplayMode* out) const;
    const PresentParameters& GetPresentParameters() const { return params_; }
    uint32_t GetAvailableTextureMem() const;
    uint32_t CreationFlags() const { return flags_; }

    // Makes the device lost: the next `lostTests` cooperative-level tests
    // answer DeviceLost, the ones after them DeviceNotReset until a Reset.
    void ForceLost(uint32_t lostTests = 1);
    // The next `count` Resets fail with `result` and leave the device
    // waiting for another Reset.
    void FailNextResets(uint32_t count, Result result = Result::InvalidCall);

    // Frames.
    Result BeginScene();
    Result EndScene();
    bool InScene() const { return inScene_; }
    // GL draw calls the draws since the last BeginScene make (as many as
    // drawing the frame in full sends, whatever a kept picture spares).
    uint32_t SceneGlDraws() const { return sceneGlDraws_; }
    // Since the last BeginScene: the GL draws and clears that reached the
    // GPU, and the back buffer's pixels drawn again from its record.
    uint32_t SentGlDraws() const { return sentGlDraws_; }
    uint64_t RedrawnPixels() const { return redrawnPixels_; }
    // Draws left out of the kept picture for lying under later opaque ones (hidden_draws.h), so far.
    uint64_t HiddenDrawCount() const { return hiddenDraws_.LeftOut(); }
    // Whether the back buffer is kept from frame to frame and drawn again
    // only where it changes.
    bool KeepsPicture() const { return keepsPicture_; }
    // A kept picture drawn in full every frame from now on, and every
    // frame given to the window (on), or again only where it changes (off):
    // for measuring what drawing a screen costs.
    void SetRedrawInFull(bool on);
    // Whether the last Present gave the window a picture (a still frame's
    // does not).
    bool PresentShown() const { return presentShown_; }
    // The window pixels, in GL's window coordinates (rows from the bottom),
    // that a present of a back buffer of `backWidth` x `backHeight` pixels
    // into a window of `width` x `height` changes where the back buffer's
    // pixels of `changed` (rows from the top) changed: every pixel whose
    // nearest or bilinear sample reads one of them.
    static Rect WindowPartOf(const Rect& changed, uint32_t backWidth, uint32_t backHeight, int32_t width,
                             int32_t height);
    // With D3D9_CHECK_REDRAW=1: the back buffer as drawing every call at
    // once makes it (a new reference); null otherwise.
    Result GetCheckBackBuffer(Surface** out);
    // Clears the viewport (and the scissor rectangle when the scissor test
    // is on), further limited to `rects` when some are given. Depth and
    // stencil need the automatic depth-stencil buffer.
    Result Clear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z, uint32_t stencil);
    Result SetViewport(const Viewport& viewport);
    Result GetViewport(Viewport* out) const;
    Result SetScissorRect(const Rect& rect);
    Result GetScissorRect(Rect* out) const;

    // States.
    Result SetRenderState(RenderState state, uint32_t value);
    Result GetRenderState(RenderState state, uint32_t* out) const;
    Result SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value);
    Result GetTextureStageState(uint32_t stage, TextureStageState state, uint32_t* out) const;
    Result SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value);
    Result GetSamplerState(uint32_t sampler, SamplerState state, uint32_t* out) const;
    Result SetTransform(Transform kind, const Matrix& matrix);
    Result GetTransform(Transform kind, Matrix* out) const;
    // Null unbinds; the stage then reads white. Cube textures are kept
    // bound but the 2D stages cannot sample them (reported once).
    Result SetTexture(uint32_t stage, BaseTexture* texture);
    Result SetFVF(uint32_t fvf);
    uint32_t GetFVF() const { return state_.fvf; }
    Result SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride);
    Result SetIndices(IndexBuffer* buffer);

    // Drawing with the current vertex format. The "UP" forms draw from
    // memory and afterwards leave no stream source and no index buffer set.
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices,
                                uint32_t startIndex, uint32_t primitiveCount);
    Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride);
    Result DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices,
                                  uint32_t primitiveCount, const void* indices, IndexFormat indexFormat,
                                  const void* vertices, uint32_t stride);

    // Resources. Levels 0 makes the full mip chain. Render targets live in
    // the default pool; dynamic textures not in the managed one.
    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool,
                         Texture** out);
    Result CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool,
                             CubeTexture** out);
    Result CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** out);
    Result CreateIndexBuffer(uint32_t length, uint32_t usage, IndexFormat format, Pool pool, IndexBuffer** out);
    // A lockable surface of its own, in system memory whatever the pool.
    Result CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** out);

    // Targets and copies.
    Result GetBackBuffer(uint32_t swapChain, uint32_t index, Surface** out);
    Result GetRenderTarget(uint32_t index, Surface** out);
    // Also sets the viewport and the scissor rectangle to the whole new target.
    Result SetRenderTarget(uint32_t index, Surface* target);
    // Reads a render target into a lockable surface of the same size and format.
    Result GetRenderTargetData(Surface* renderTarget, Surface* destination);
    // Copies (and scales) a rectangle into a render target, from another
    // render target or from a lockable surface; null rectangles are whole.
    Result StretchRect(Surface* source, const Rect* sourceRect, Surface* destination, const Rect* destinationRect,
                       TextureFilterType filter);
    // Copies every level of a system-memory texture into a texture of the
    // same kind, format, size and level count.
    Result UpdateTexture(BaseTexture* source, BaseTexture* destination);

    // Signing (see above), `drawing` as well or not. Signings nest: one
    // begun while signing signs alone until it ends, and decides whether
    // draws land meanwhile; EndSignature ends the innermost (0 when none).
    void BeginSignature(bool drawing = false);
    uint64_t EndSignature();
    bool Signing() const { return !signing_.empty(); }

    // The ramp is kept and handed back; it reaches the display only in full
    // screen, and only where the display takes one.
    void SetGammaRamp(uint32_t swapChain, uint32_t flags, const GammaRamp& ramp);
    void GetGammaRamp(uint32_t swapChain, GammaRamp* out) const;

private:
    friend class Direct3D;
    enum class Loss { None, Lost, NotReset };
    struct Stream {
        VertexBuffer* buffer = nullptr;
        uint32_t offset = 0, stride = 0;
    };

    Device(Direct3D* owner, std::shared_ptr<detail::GlContext> context, uint32_t adapter, uint32_t flags);
    // Watches the window's events (on whatever thread sends them) for the
    // ones after which it needs its picture again.
    static int WatchWindow(void* user, SDL_Event* event);
    ~Device() override;
    Result Init(PresentParameters* params);
    Result ApplyPresentParameters(PresentParameters* params);
    bool WindowHoldsBackBuffer(const PresentParameters& p) const;
    void FitBackBufferToWindow();
    void SetDefaultStates();
    bool MainThread(const char* operation) const;

    // Drawing helpers (device_draw.cpp).
    // Checks a draw and appends it (through `add` (true)) to the pending
    // batch, sending what was pending first when the draw cannot join it.
    // A draw that `covers` no pixel only runs `add` (false) for its side
    // effects, and the batch stays as it is.
    // What a draw's vertices reach: `covers` is false only when they all
    // lie beyond one edge of the viewport, so that the draw reaches none of
    // its pixels; `area` is their bounding box in target pixels, infinite
    // when not known before the pipeline runs (a vertex behind the eye).
    // `reaches` is false when every vertex the draw may use lies beyond
    // one edge: it draws nothing, though it is checked (and, indexed,
    // held) in full.
    struct Reach {
        bool covers = true;
        float area = 0.0f;
        bool reaches = true;
        Rect box;  // the pixels it may reach
    };
    template <class Add>
    Result Enqueue(const char* operation, PrimitiveType type, uint32_t stride, uint32_t vertexCount,
                   uint32_t indexCount, const Reach& reach, Add&& add);
    Reach ReachOf(const uint8_t* vertices, uint32_t count, uint32_t stride) const;
    // The pixels a draw or clear may reach at most: the viewport, within
    // the scissor rectangle while the scissor test is on.
    Rect Bounds() const;
    // The pending batch's textures of the first stage: the draw about to
    // be added reads the current one through its slot. False when it
    // cannot join (no slot left, or too many pixels would choose).
    bool JoinSlot(float area);
    // A new batch reads the current texture through slot 0.
    void StartSlots();
    void ReleaseSlots();
    bool Uses(const detail::GpuObject* object) const override;
    void FlushDraws() override;
    // Sends the pending batch: into the record when it draws into a kept
    // back buffer, else to GL.
    void SendDraws();
    // The GL draw of a batch's contents with the current states, the first
    // stage reading `slots`.
    void DrawContents(const detail::BatchContents& contents, BaseTexture* const* slots, uint32_t slotCount);
    // The GL part of a clear of the viewport (and scissor rectangle)
    // limited to `rects` when some are given.
    void ClearNow(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z, uint32_t stencil);
    bool HasDepth(const Surface* target) const;
    // Kept pictures (device_record.cpp).
    bool Records() const;
    void RecordDraws();
    void RecordClear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z,
                     uint32_t stencil);
    // The pixels of `box` that the draw just added to the batch after
    // `from` may change, where the states let a texel of alpha 0 leave a
    // pixel as it was: only round its texture's texels that are not
    // transparent (seen_area.h).
    Rect SeenBox(const detail::BatchPosition& from, const Rect& box) const;
    // Marks the draw just added to the batch after `from`.
    void MarkDraw(const detail::BatchPosition& from, const Rect& box);
    // Draws what the record holds where it changed, and empties it.
    void Resolve();
    // The pending batch and the record, drawn.
    void SendAll();
    // Before GL writes into `store` or changes its pixels: the record is
    // drawn first when it reads them.
    void BeforeWriting(const detail::ImageStore* store);
    // The back buffer was written in a way the record cannot tell.
    void BackBufferOverwritten();
    // The check picture: a draw or clear made at once into it as well.
    void AlsoIntoCheck(const std::function<void()>& draw);
    void BindTarget();
    // Framebuffer 0 is the window the context draws into: make it ours.
    void UseWindow();
    // The current target's rows run from the bottom (it is the window's).
    bool TargetBottomUp() const;
    // A rectangle on the target (rows from the top) in GL's window coordinates.
    Rect GlRect(const Rect& r) const;
    void ApplyGlState();
    void ApplySamplers();
    void ApplyPipeline();
    void BindTextures(BaseTexture* const* slots, uint32_t slotCount);
    // The scissor test as the states and the redraw clip ask for it.
    void ApplyScissor();
    // A texture the 2D stages can sample: bound, and not a cube.
    static bool Flat(const BaseTexture* t);
    void SetupVertexStreams(uint32_t buffer, uintptr_t offset, uint32_t stride, uintptr_t slotOffset);
    void ReportOnce(uint32_t key, const char* text);
    // What a draw added to `batch` after `from` draws: the states, the
    // target, the pixels of the textures it reads, its vertices.
    uint64_t DrawSignature(const detail::DrawBatch& batch, const detail::BatchPosition& from);
    // Leaves the primitives of a list that reach no pixel out of the draw
    // a batch holds; false when none is left.
    bool KeepReachingPrimitives(detail::DrawBatch& batch);
    // Signing: folds the draw just put in the signing batch into the signature.
    void SignDraw();
    // Signing: what the target holds changed in a way the signature cannot tell.
    void SignUnknownWrite();

    Direct3D* owner_;
    std::shared_ptr<detail::GlContext> context_;
    uint32_t adapter_;
    uint32_t flags_;
    PresentParameters params_;
    Loss loss_ = Loss::None;
    uint32_t lostTests_ = 0;
    uint32_t failResets_ = 0;
    Result failResult_ = Result::InvalidCall;
    bool inScene_ = false;
    uint32_t sceneGlDraws_ = 0;

    Surface* backBuffer_ = nullptr;
    Surface* target_ = nullptr;
    uint32_t depthStencil_ = 0;            // GL renderbuffer; 0 when none
    uint32_t depthWidth_ = 0, depthHeight_ = 0;
    bool depthHasStencil_ = false;
    bool targetHasDepth_ = false;          // the depth buffer is attached to the current target

    uint32_t drawFramebuffer_ = 0, presentFramebuffer_ = 0, blitFramebuffer_ = 0;
    uint32_t vertexArray_ = 0;
    uint32_t samplers_[kStages] = {};

    detail::DrawState state_;
    BaseTexture* textures_[kStages] = {};
    Stream stream_;
    IndexBuffer* indices_ = nullptr;
    // A signature of state_ and the target, known until the states change.
    uint64_t stateSignature_ = 0;
    bool stateSigned_ = false;
    GammaRamp gamma_;
    uint64_t reported_ = 0;
    std::unique_ptr<detail::DrawBatch> batch_;
    // Textures (one reference each) the pending batch reads in the first
    // stage, by slot; the pixels its draws cover, by bounding box.
    static constexpr uint32_t kMaxSlots = 31;
    BaseTexture* slotTextures_[kMaxSlots] = {};
    uint32_t slotCount_ = 0;
    float batchArea_ = 0.0f;
    Rect batchBox_;  // the pixels its draws may reach
    std::vector<detail::DrawSpan> batchSpans_;  // its draws, when they go into the record
    uint32_t pipelineSlots_ = 1;  // slots of the program applied
    std::unique_ptr<detail::FramePacer> pacer_;
    bool unbatched_ = false;
    // Signings begun and not ended, the innermost last: draws and clears
    // are signed by the innermost, and drawn when it draws.
    struct SignLevel {
        detail::Signature signature;
        bool drawing = false;
    };
    std::vector<SignLevel> signing_;
    // Takes a signed draw's vertices in place of the pending batch.
    std::unique_ptr<detail::DrawBatch> signBatch_;

    // Kept pictures.
    bool keepsPicture_ = false;
    bool redrawInFull_ = false;
    bool mayEnterWindow_ = false;  // a kept picture made off screen may move into the window once
    std::unique_ptr<detail::FrameRecord> record_;
    detail::BatchContents selected_;  // the draws of a command that reach a redrawn area
    detail::HiddenDraws hiddenDraws_;  // the commands later ones paint over, left out when drawing again
    bool resolving_ = false;
    // Redrawing from the record: GL draws only inside clip_.
    bool clipping_ = false;
    Rect clip_;
    uint32_t sentGlDraws_ = 0;
    uint64_t redrawnPixels_ = 0;
    // The back buffer's pixels changed since the window was given them.
    void Unshown(const Rect& area) { unshown_.Add(area); }
    void UnshownAll();
    // The window's picture: what of the back buffer changed since it was
    // given, whether the window asks for it again, its size then, and the
    // presents since it was given the whole picture.
    detail::Damage unshown_;
    bool presentShown_ = false;
    std::vector<Rect> presentParts_;  // the window's parts a present gives it
    std::atomic<bool> windowExposed_{false};
    std::atomic<bool> windowResized_{false};
    std::atomic<uint32_t> windowId_{0};
    int32_t shownWidth_ = 0, shownHeight_ = 0;
    uint32_t presentsSinceWhole_ = 0;
    // D3D9_CHECK_REDRAW: the back buffer drawn at once.
    bool checking_ = false;
    Surface* check_ = nullptr;

    bool targetDirty_ = true;
    bool glStateDirty_ = true;
    bool samplersDirty_ = true;
    bool pipelineDirty_ = true;
    bool pipelineReady_ = false;  // the driver built the program for the current states
};

} // namespace d3d9
