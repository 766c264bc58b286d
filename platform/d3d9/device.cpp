/*
 * Carries out device calls on OpenGL, sending queued draws before the viewport, scissor or target
 * they rely on changes, and marking GL state dirty to be set again later. ApplyPresentParameters,
 * run by Init and Reset, decides whether the back buffer lives in the window or in a texture;
 * FitBackBufferToWindow revises that at BeginScene. Present uses the changes gathered in unshown_
 * to do nothing, show parts or swap the whole window. Loss is simulated through loss_, which a
 * successful Reset sets back to None. BeginScene, Clear, Present and Reset refuse to run off the
 * main thread.
 */
#include "platform/d3d9/device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/d3d9/buffers.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/draw_batch.h"
#include "platform/d3d9/frame_pacer.h"
#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/report.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"

namespace d3d9 {

namespace {

// Stands in for the total, 1 GiB, when GetAvailableTextureMem gets no figure from the driver.
constexpr uint64_t kAssumedTextureMemory = 1024ull << 20;

// The 16-bit formats are accepted here, but WindowHoldsBackBuffer turns them down, so they are
// drawn in a texture.
bool IsBackBufferFormat(Format f)
{
    return f == Format::A8R8G8B8 || f == Format::X8R8G8B8 || f == Format::R5G6B5 || f == Format::X1R5G5B5 ||
           f == Format::A1R5G5B5;
}

// Takes the new reference before dropping the old one, so putting the same object back into its
// slot cannot destroy it on the way. A null value just empties the slot.
template <class T>
void Replace(T*& slot, T* value)
{
    if (value)
        value->AddRef();
    if (slot)
        slot->Release();
    slot = value;
}

bool SameRect(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameViewport(const Viewport& a, const Viewport& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.minZ == b.minZ &&
           a.maxZ == b.maxZ;
}

// Whether a switch of the environment is set (and not "0"):
// D3D9_UNBATCHED sends every draw on its own, D3D9_FULL_REDRAW draws every
// frame in full into the window, D3D9_CHECK_REDRAW also draws every call at
// once into a picture to compare with the kept one.
bool SetInEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

// Presents in a row that leave the window as it is or give it only the
// parts that changed; the next one gives it the whole picture again, for a
// window whose contents were lost without a word.
constexpr uint32_t kWholeEvery = 60;

} // namespace

// Members are initialised in the order they are declared, so keepsPicture_ has to be declared
// before checking_, which reads it. Checking needs a kept picture to compare with and is therefore
// off under D3D9_FULL_REDRAW.
Device::Device(Direct3D* owner, std::shared_ptr<detail::GlContext> context, uint32_t adapter, uint32_t flags)
    : owner_(owner),
      context_(std::move(context)),
      adapter_(adapter),
      flags_(flags),
      batch_(std::make_unique<detail::DrawBatch>()),
      pacer_(std::make_unique<detail::FramePacer>()),
      unbatched_(SetInEnvironment("D3D9_UNBATCHED")),
      keepsPicture_(!SetInEnvironment("D3D9_FULL_REDRAW")),
      record_(std::make_unique<detail::FrameRecord>()),
      checking_(keepsPicture_ && SetInEnvironment("D3D9_CHECK_REDRAW"))
{
    owner_->AddRef();
}

// SDL may run a watch on whichever thread adds the event, so this only loads and stores atomics
// and leaves all GL work to Present, which takes the flags with exchange. SDL ignores the value a
// watch returns.
int Device::WatchWindow(void* user, SDL_Event* event)
{
    const auto* device = static_cast<const Device*>(user);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != device->windowId_.load())
        return 0;
    Device* watched = const_cast<Device*>(device);
    switch (event->window.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The window's buffers are made anew at the next swap.
        watched->windowResized_.store(true);
        // A resize counts as an exposure too, so the next present cannot skip the window or give
        // it only parts.
        [[fallthrough]];
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        watched->windowExposed_.store(true);
        break;
    default:
        break;
    }
    return 0;
}

Device::~Device()
{
    // Goes first, since the watch holds a bare pointer to this device and must not run while its
    // members are being torn down.
    SDL_DelEventWatch(&Device::WatchWindow, this);
    // Draws already made still land, in render targets that outlive the device.
    if (context_->OnMainThread())
        SendAll();
    context_->ReleaseDraws(this);
    ReleaseSlots();
    for (BaseTexture*& t : textures_)
        Replace<BaseTexture>(t, nullptr);
    Replace<VertexBuffer>(stream_.buffer, nullptr);
    Replace<IndexBuffer>(indices_, nullptr);
    Replace<Surface>(target_, nullptr);
    Replace<Surface>(backBuffer_, nullptr);
    Replace<Surface>(check_, nullptr);
    record_.reset();
    if (context_->OnMainThread()) {
        const GLuint framebuffers[] = {drawFramebuffer_, presentFramebuffer_, blitFramebuffer_};
        glDeleteFramebuffers(3, framebuffers);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteSamplers(kStages, samplers_);
        // The window may go next; the context stays usable without it.
        if (params_.deviceWindow && context_->Drawable() == params_.deviceWindow->Sdl())
            context_->Bind(nullptr);
    } else {
        Report(Severity::Warning, "a device was released off the main thread; its GL objects stay until exit");
        (void)batch_.release();
        (void)signBatch_.release();
        (void)pacer_.release();
    }
    // Gives back the reference taken in the constructor.
    owner_->Release();
}

bool Device::MainThread(const char* operation) const
{
    if (context_->OnMainThread())
        return true;
    Report(Severity::Error, std::string(operation) + " called off the main thread");
    return false;
}

// Binding comes before everything else because the GL calls below need a current context. The
// event watch is added only once the parameters have been applied, by which time windowId_ holds
// the window that WatchWindow compares with.
Result Device::Init(PresentParameters* params)
{
    platform::Window* window = params->deviceWindow;
    if (!(SDL_GetWindowFlags(window->Sdl()) & SDL_WINDOW_OPENGL))
        return Result::InvalidCall;
    if (!context_->Bind(window->Sdl()))
        return Result::NotAvailable;
    glGenFramebuffers(1, &drawFramebuffer_);
    glGenFramebuffers(1, &presentFramebuffer_);
    glGenFramebuffers(1, &blitFramebuffer_);
    glGenVertexArrays(1, &vertexArray_);
    glGenSamplers(kStages, samplers_);
    glBindVertexArray(vertexArray_);
    glFrontFace(GL_CCW);
    const Result r = ApplyPresentParameters(params);
    if (Failed(r))
        return r;
    SetDefaultStates();
    SDL_AddEventWatch(&Device::WatchWindow, this);
    context_->WarmShaders();
    return Result::Ok;
}

// Works on a copy, filling in defaults as it goes. Neither params_ nor the caller's structure is
// written until everything has succeeded, so a refused call leaves the caller's values as they
// were.
Result Device::ApplyPresentParameters(PresentParameters* params)
{
    PresentParameters p = *params;
    // A Reset may leave the window out and keep the one in use; on the first call there is none to
    // fall back on and the parameters are refused.
    if (!p.deviceWindow)
        p.deviceWindow = params_.deviceWindow;
    if (!p.deviceWindow)
        return Result::InvalidCall;
    if (p.windowed && p.backBufferFormat == Format::Unknown)
        p.backBufferFormat = Format::X8R8G8B8;
    if (!IsBackBufferFormat(p.backBufferFormat) || p.backBufferCount > 3)
        return Result::InvalidCall;
    if (p.backBufferCount == 0)
        p.backBufferCount = 1;
    if (p.enableAutoDepthStencil && p.autoDepthStencilFormat != Format::D24S8 &&
        p.autoDepthStencilFormat != Format::D16)
        return Result::InvalidCall;
    if (p.windowed && (p.backBufferWidth == 0 || p.backBufferHeight == 0)) {
        // Only a zero side is taken from the window: 0x480 with a client area 640 wide gives
        // 640x480. A client area with no size still gives 1, so the check below passes.
        const platform::WindowRect client = p.deviceWindow->ClientRect();
        if (p.backBufferWidth == 0)
            p.backBufferWidth = static_cast<uint32_t>(std::max(client.right, 1));
        if (p.backBufferHeight == 0)
            p.backBufferHeight = static_cast<uint32_t>(std::max(client.bottom, 1));
    }
    // Zero sizes are still possible here in full screen, where nothing fills them in.
    if (p.backBufferWidth == 0 || p.backBufferHeight == 0 || p.backBufferWidth > context_->MaxTextureSize() ||
        p.backBufferHeight > context_->MaxTextureSize())
        return Result::InvalidCall;

    if (p.deviceWindow->Sdl() != context_->Drawable() && !context_->Bind(p.deviceWindow->Sdl()))
        return Result::NotAvailable;
    // Done before WindowHoldsBackBuffer, which measures the drawable and has to see the size after
    // the change. A refusal is only reported, and the device goes on in the mode the window has.
    if (!p.deviceWindow->SetFullScreen(!p.windowed))
        Report(Severity::Warning, "the window cannot change to " + std::string(p.windowed ? "windowed" : "full screen"));
    // Applies to the current context, so it has to follow the Bind above.
    SDL_GL_SetSwapInterval(p.presentationInterval == PresentInterval::Immediate ? 0 : 1);

    // A kept picture lives in the window where the window keeps its back
    // buffer through a swap, else in a texture of its own, its rows the way
    // the window keeps them where GL can draw them so.
    detail::ImageStore::Shape shape;
    shape.width = p.backBufferWidth;
    shape.height = p.backBufferHeight;
    shape.format = p.backBufferFormat;
    shape.usage = kUsageRenderTarget;
    shape.window = WindowHoldsBackBuffer(p) &&
                   (!keepsPicture_ || context_->WindowKeepsBackBuffer(p.deviceWindow->Sdl()));
    // Lets FitBackBufferToWindow move the picture into the window later, should the window come to
    // fit it.
    mayEnterWindow_ = !shape.window && keepsPicture_ && p.swapEffect != SwapEffect::Copy;
    std::shared_ptr<detail::ImageStore> store;
    Result r = detail::ImageStore::Create(context_, shape, &store);
    if (Failed(r))
        return r;
    // The check picture is a texture of its own, which GL draws as the
    // window (a texture's rows stored top first are drawn on the same
    // pixels as a window's).
    std::shared_ptr<detail::ImageStore> checkStore;
    detail::ImageStore::Shape checkShape = shape;
    checkShape.window = false;
    if (checking_ && Failed(r = detail::ImageStore::Create(context_, checkShape, &checkStore)))
        return r;
    // The new surface starts with the reference held here; the two slots add their own, and the
    // Release below leaves them as its only owners.
    Surface* back = new Surface(store, 0, 0);
    Replace(backBuffer_, back);
    Replace(target_, back);
    back->Release();
    Surface* check = checkStore ? new Surface(checkStore, 0, 0) : nullptr;
    Replace(check_, check);
    if (check)
        check->Release();
    // A new picture: nothing kept to compare with, nothing shown yet.
    record_->Forget();
    UnshownAll();
    stateSigned_ = false;
    windowId_.store(p.deviceWindow->Id());
    // Present blits from this framebuffer, so it needs the new picture attached. A back buffer
    // inside the window needs no copy.
    if (!store->InWindow()) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, presentFramebuffer_);
        store->AttachColour(GL_DRAW_FRAMEBUFFER, 0, 0);
    }

    // GL ignores the name 0, so this also works when there was no depth buffer before.
    glDeleteRenderbuffers(1, &depthStencil_);
    depthStencil_ = 0;
    depthWidth_ = depthHeight_ = 0;
    depthHasStencil_ = false;
    if (p.enableAutoDepthStencil) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        depthHasStencil_ = p.autoDepthStencilFormat == Format::D24S8;
        glRenderbufferStorage(GL_RENDERBUFFER, depthHasStencil_ ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                              static_cast<GLsizei>(p.backBufferWidth), static_cast<GLsizei>(p.backBufferHeight));
        depthWidth_ = p.backBufferWidth;
        depthHeight_ = p.backBufferHeight;
    }
    params_ = p;
    *params = p;
    // The target, its depth buffer and perhaps the framebuffer they live in are all new, so
    // nothing set in GL earlier may be taken as still standing.
    targetDirty_ = glStateDirty_ = pipelineDirty_ = true;
    return Result::Ok;
}

// Tells whether the window's own framebuffer can stand in for the back buffer: same size in
// pixels, same colour bits and, when a depth buffer is asked for, the same depth and stencil bits.
// Depth has to match because GL cannot attach a renderbuffer to the window's framebuffer.
bool Device::WindowHoldsBackBuffer(const PresentParameters& p) const
{
    if (p.swapEffect == SwapEffect::Copy || p.deviceWindow->Sdl() != context_->Drawable() ||
        !context_->HasClipControl())
        return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(p.deviceWindow->Sdl(), &width, &height);
    if (width != static_cast<int>(p.backBufferWidth) || height != static_cast<int>(p.backBufferHeight))
        return false;
    // The same bits exactly: a window with alpha would keep alpha that an X8
    // back buffer reads as opaque.
    const detail::GlContext::FramebufferBits bits = context_->DrawableBits();
    // A8R8G8B8 needs 8 bits of window alpha and X8R8G8B8 needs none; -1 marks the other formats,
    // which never match.
    const int alpha = p.backBufferFormat == Format::A8R8G8B8 ? 8 : p.backBufferFormat == Format::X8R8G8B8 ? 0 : -1;
    if (alpha < 0 || bits.red != 8 || bits.green != 8 || bits.blue != 8 || bits.alpha != alpha)
        return false;
    if (!p.enableAutoDepthStencil)
        return true;
    return p.autoDepthStencilFormat == Format::D24S8 ? bits.depth == 24 && bits.stencil == 8 : bits.depth == 16;
}

// Moves the back buffer between window and texture as the window's size changes. BeginScene calls
// it after SendAll, so no draw of the last frame is still waiting when the picture moves in.
void Device::FitBackBufferToWindow()
{
    detail::ImageStore& store = *backBuffer_->Store();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(params_.deviceWindow->Sdl(), &width, &height);
    const bool fits =
        width == static_cast<int>(params_.backBufferWidth) && height == static_cast<int>(params_.backBufferHeight);
    if (!store.InWindow()) {
        // A window that reaches the back buffer's size after the device was
        // made (a window manager sizes it later) can hold a kept picture.
        if (!fits || !mayEnterWindow_)
            return;
        // One try for each set of parameters: the flag is cleared before the bit checks, so a
        // window that fits in size but not in format is not examined again at every scene.
        mayEnterWindow_ = false;
        if (!WindowHoldsBackBuffer(params_) || !context_->WindowKeepsBackBuffer(params_.deviceWindow->Sdl()))
            return;
        store.EnterWindow();
        targetDirty_ = glStateDirty_ = pipelineDirty_ = true;
        BackBufferOverwritten();
        return;
    }
    if (fits)
        return;
    // Queued draws were made for the picture in the window and have to land there before it moves
    // out.
    SendAll();
    store.LeaveWindow();
    BackBufferOverwritten();
    // The store now has a texture of its own, which Present will read through this framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, presentFramebuffer_);
    store.AttachColour(GL_DRAW_FRAMEBUFFER, 0, 0);
    targetDirty_ = glStateDirty_ = pipelineDirty_ = true;
    ReportOnce(43, "the window changed size without a Reset; the back buffer is drawn off screen and scaled");
}

// Starts a simulated loss. ForceLost(2) makes TestCooperativeLevel answer DeviceLost twice and
// DeviceNotReset from the third call on; 0 goes straight to DeviceNotReset. Draws made before the
// loss are still sent.
void Device::ForceLost(uint32_t lostTests)
{
    if (context_->OnMainThread())
        SendAll();
    lostTests_ = lostTests;
    loss_ = lostTests > 0 ? Loss::Lost : Loss::NotReset;
    context_->StopWarmingShaders();
}

void Device::FailNextResets(uint32_t count, Result result)
{
    failResets_ = count;
    failResult_ = result;
}

Result Device::TestCooperativeLevel()
{
    switch (loss_) {
    case Loss::None:
        return Result::Ok;
    case Loss::Lost:
        // The call that brings the count to zero still answers DeviceLost; the change shows from
        // the next one.
        if (lostTests_ > 0 && --lostTests_ == 0)
            loss_ = Loss::NotReset;
        return Result::DeviceLost;
    case Loss::NotReset:
        break;
    }
    return Result::DeviceNotReset;
}

Result Device::Reset(PresentParameters* params)
{
    if (!params || !MainThread("Reset"))
        return Result::InvalidCall;
    // As long as the state is Lost, Reset is refused without using up one of the failures set by
    // FailNextResets.
    if (loss_ == Loss::Lost)
        return Result::DeviceLost;
    if (failResets_ > 0) {
        --failResets_;
        loss_ = Loss::NotReset;
        return failResult_;
    }
    // Sends what is queued while the old target and its buffers are still there.
    SendAll();
    const Result r = ApplyPresentParameters(params);
    // A failed Reset leaves the device in NotReset even if it was healthy before, so Present fails
    // until a later Reset succeeds. Textures and buffers stay bound, as they are only dropped
    // below.
    if (Failed(r)) {
        loss_ = Loss::NotReset;
        return r;
    }
    for (BaseTexture*& t : textures_)
        Replace<BaseTexture>(t, nullptr);
    Replace<VertexBuffer>(stream_.buffer, nullptr);
    Replace<IndexBuffer>(indices_, nullptr);
    SetDefaultStates();
    inScene_ = false;
    loss_ = Loss::None;
    return Result::Ok;
}

// Sends the remaining draws, then picks the cheapest way to bring the window up to date: nothing,
// only the changed parts, or a full swap. An early return on failure comes before the exposure
// flag is taken, so a later present still sees it.
Result Device::Present()
{
    if (!MainThread("Present"))
        return Result::InvalidCall;
    if (loss_ != Loss::None)
        return Result::DeviceLost;
    SendAll();
    context_->RunPending();
    SDL_Window* window = params_.deviceWindow->Sdl();
    if (context_->Drawable() != window && !context_->Bind(window))
        return Result::DeviceLost;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A back buffer of its own is copied into the window; one that lives
    // there is already in place. A kept picture the window shows already
    // is left there, and one that changed in small parts gives the window
    // only those, where the window system can take parts.
    const bool exposed = windowExposed_.exchange(false);
    // The window is trusted to show the last picture only if it was not exposed, has the same size
    // and had a full present recently. After a full one the counter is 0, so up to 60 lighter
    // presents can follow before the 61st is full again.
    const bool kept = keepsPicture_ && !redrawInFull_ && !exposed && width == shownWidth_ &&
                      height == shownHeight_ && presentsSinceWhole_ < kWholeEvery;
    if (kept && unshown_.Empty()) {
        ++presentsSinceWhole_;
        presentShown_ = false;
        return Result::Ok;
    }
    // Uses a member so that its storage is kept from one present to the next.
    std::vector<Rect>& parts = presentParts_;
    parts.clear();
    uint64_t partsArea = 0;
    const uint32_t bw = params_.backBufferWidth, bh = params_.backBufferHeight;
    for (const Rect& r : unshown_.Rects()) {
        parts.push_back(WindowPartOf(r, bw, bh, width, height));
        partsArea += detail::RectArea(parts.back());
    }
    // Past half the window, one swap of all of it costs no more.
    const bool inParts =
        kept && partsArea * 2 <= uint64_t(width) * uint64_t(height) && context_->ShowsParts(window);
    // At 800x600, parts adding up to 240000 pixels are still shown as parts; anything more takes
    // the whole window.
    if (!backBuffer_->Store()->InWindow()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, presentFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A blit obeys the scissor but not the colour mask, and the scissor is set or switched off
        // explicitly in both branches below.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The back buffer is stored top row first; the window wants it
        // bottom up. A part is the whole blit cut by the scissor, so that
        // each of its pixels is the one the whole blit makes.
        const GLenum filter =
            (static_cast<int32_t>(bw) == width && static_cast<int32_t>(bh) == height) ? GL_NEAREST : GL_LINEAR;
        // Giving the destination rows as height to 0 turns the picture over. Nearest sampling is
        // enough when the sizes agree, as each window pixel then has a texel of its own.
        const auto blit = [&] {
            glBlitFramebuffer(0, 0, static_cast<GLint>(bw), static_cast<GLint>(bh), 0, height, width, 0,
                              GL_COLOR_BUFFER_BIT, filter);
        };
        if (inParts) {
            glEnable(GL_SCISSOR_TEST);
            for (const Rect& r : parts) {
                glScissor(r.left, r.top, r.right - r.left, r.bottom - r.top);
                blit();
            }
        } else {
            glDisable(GL_SCISSOR_TEST);
            blit();
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        targetDirty_ = glStateDirty_ = true;
    }
    // From here on the window counts as showing the current picture at this size, which is what
    // the next present compares with.
    unshown_.Clear();
    shownWidth_ = width;
    shownHeight_ = height;
    presentShown_ = true;
    pacer_->FramePresented();
    if (inParts) {
        context_->ShowParts(parts);
        ++presentsSinceWhole_;
        return Result::Ok;
    }
    presentsSinceWhole_ = 0;
    // Only a full swap takes this flag. A resize also marks the window exposed, which leads to
    // such a swap.
    const bool resized = windowResized_.exchange(false);
    SDL_GL_SwapWindow(window);
    // A window that changed size may hand back a new, empty back buffer,
    // and the driver may have shown this picture at the size it had before:
    // the next present gives the window the whole picture again.
    if (resized && backBuffer_->Store()->InWindow())
        BackBufferOverwritten();
    else if (resized)
        UnshownAll();
    return Result::Ok;
}

// Works out which window pixels a changed back buffer rectangle can affect, and turns the rows
// over to GL's bottom-up order. With a back buffer 100 high, a window 200 high and changed rows 10
// to 20, `from` gives 9 * 200 / 100 - 1 = 17 and `to` gives 42 + 1 = 43, so the result spans 200 -
// 43 = 157 to 200 - 17 = 183.
Rect Device::WindowPartOf(const Rect& changed, uint32_t backWidth, uint32_t backHeight, int32_t width,
                          int32_t height)
{
    // Window pixel x samples the back buffer at (x + 0.5) * backWidth /
    // width: bilinearly the texels round it, nearest the one under it. A
    // texel's neighbours on either side take it in, rounded outwards, and a
    // window pixel more for a driver that rounds its sample points.
    const auto from = [](int32_t first, uint32_t back, int32_t size) {
        const int64_t texel = std::max<int64_t>(first - 1, 0);
        return static_cast<int32_t>(std::max<int64_t>(texel * size / back - 1, 0));
    };
    const auto to = [](int32_t end, uint32_t back, int32_t size) {
        // Adding back - 1 rounds the division up, and 64-bit products keep large sizes from
        // overflowing.
        const int64_t texel = std::min<int64_t>(int64_t(end) + 1, back);
        return static_cast<int32_t>(std::min<int64_t>((texel * size + back - 1) / back + 1, size));
    };
    const int32_t top = from(changed.top, backHeight, height), bottom = to(changed.bottom, backHeight, height);
    return {from(changed.left, backWidth, width), height - bottom, to(changed.right, backWidth, width),
            height - top};
}

void Device::UnshownAll()
{
    unshown_.Clear();
    unshown_.Add({0, 0, static_cast<int32_t>(params_.backBufferWidth), static_cast<int32_t>(params_.backBufferHeight)});
}

Result Device::GetDeviceCaps(Caps* out) const
{
    return owner_->GetDeviceCaps(adapter_, DeviceType::Hardware, out);
}

Result Device::GetDisplayMode(DisplayMode* out) const { return owner_->GetAdapterDisplayMode(adapter_, out); }

// Falls back on the assumed total less the textures' bytes when the driver gives no figure or the
// call comes from another thread. The answer is cut to whole megabytes, so 723.5 MB is told as
// 723, and the cap is the largest such value that 32 bits hold.
uint32_t Device::GetAvailableTextureMem() const
{
    uint64_t free = context_->OnMainThread() ? context_->DriverFreeMemory() : 0;
    if (free == 0) {
        const uint64_t used = context_->TextureBytes();
        free = used < kAssumedTextureMemory ? kAssumedTextureMemory - used : 0;
    }
    free &= ~((1ull << 20) - 1);
    return static_cast<uint32_t>(std::min<uint64_t>(free, 0xFFF00000u));
}

// Scenes do not nest: a second call before EndScene is refused. The window is fitted only after
// the old draws have been sent, and before any draw of this scene can choose its target.
Result Device::BeginScene()
{
    if (!MainThread("BeginScene") || inScene_)
        return Result::InvalidCall;
    // A frame drawn and never presented lands before the next one begins.
    SendAll();
    context_->RunPending();
    FitBackBufferToWindow();
    inScene_ = true;
    sceneGlDraws_ = sentGlDraws_ = 0;
    redrawnPixels_ = 0;
    return Result::Ok;
}

Result Device::EndScene()
{
    if (!MainThread("EndScene") || !inScene_)
        return Result::InvalidCall;
    // Ends the batch but does not show anything; that waits for Present.
    SendDraws();
    inScene_ = false;
    return Result::Ok;
}

// Clears at once, records the clear for later or only adds it to a signature, depending on the
// mode. On a lost device it reports success and does nothing.
Result Device::Clear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z,
                     uint32_t stencil)
{
    if (!MainThread("Clear") || (rectCount > 0 && !rects) || (flags & ~(kClearTarget | kClearZBuffer | kClearStencil)))
        return Result::InvalidCall;
    if (loss_ != Loss::None)
        return Result::Ok;
    if (!signing_.empty()) {
        // The signature takes in what decides the clear's result, including the target, viewport
        // and scissor, so that the same call under other state gives another signature.
        detail::Signature& s = signing_.back().signature;
        s.AddValue(target_->Store()->Serial());
        s.AddValue(flags);
        s.AddValue(colour);
        s.AddValue(z);
        s.AddValue(stencil);
        s.AddValue(state_.viewport);
        s.AddValue(state_.scissor);
        s.AddValue(state_.renderStates[static_cast<uint32_t>(RenderState::ScissorTestEnable)]);
        s.Add(rects, sizeof(Rect) * rectCount);
        if (!signing_.back().drawing)
            return Result::Ok;
    }
    // Draws queued earlier belong under the clear and must be sent before it.
    SendDraws();
    if (((flags & kClearZBuffer) && !HasDepth(target_)) ||
        ((flags & kClearStencil) && !(HasDepth(target_) && depthHasStencil_)))
        return Result::InvalidCall;
    if (!(flags & (kClearTarget | kClearZBuffer | kClearStencil)))
        return Result::Ok;
    target_->Store()->Touch();
    // When recording, the clear reaches the real target later, but the check picture gets it right
    // away.
    if (Records()) {
        AlsoIntoCheck([&] { ClearNow(rectCount, rects, flags, colour, z, stencil); });
        RecordClear(rectCount, rects, flags, colour, z, stencil);
        return Result::Ok;
    }
    BeforeWriting(target_->Store().get());
    ClearNow(rectCount, rects, flags, colour, z, stencil);
    return Result::Ok;
}

// GL clears have no rectangles of their own but obey the scissor, so each rectangle becomes one
// scissored glClear.
void Device::ClearNow(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z,
                      uint32_t stencil)
{
    BindTarget();
    GLbitfield bits = 0;
    if (flags & kClearTarget) {
        bits |= GL_COLOR_BUFFER_BIT;
        // glClear obeys the write masks, so each buffer being cleared has its mask opened first,
        // whatever the last draw left there.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The colour is packed as ARGB: 0x80FF0000 gives red 1.0, green and blue 0, and alpha 128
        // / 255, about 0.5.
        glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f, (colour & 0xFF) / 255.0f,
                     ((colour >> 24) & 0xFF) / 255.0f);
    }
    if (flags & kClearZBuffer) {
        bits |= GL_DEPTH_BUFFER_BIT;
        glDepthMask(GL_TRUE);
        glClearDepth(std::clamp(z, 0.0f, 1.0f));
    }
    if (flags & kClearStencil) {
        bits |= GL_STENCIL_BUFFER_BIT;
        glStencilMask(0xFF);
        glClearStencil(static_cast<GLint>(stencil & 0xFF));
    }
    // Masks and scissor no longer match what the draws expect, so they have to be set again.
    glStateDirty_ = true;
    Rect area = Bounds();
    if (clipping_)
        area = detail::IntersectRects(area, clip_);
    glEnable(GL_SCISSOR_TEST);
    // Without rectangles the loop still runs once, over the whole area.
    for (uint32_t i = 0; i < std::max(rectCount, 1u); ++i) {
        const Rect r = rectCount ? detail::IntersectRects(area, rects[i]) : area;
        if (detail::IsEmptyRect(r))
            continue;
        const Rect gl = GlRect(r);
        glScissor(gl.left, gl.top, gl.right - gl.left, gl.bottom - gl.top);
        glClear(bits);
    }
    // Counts one for the call, however many rectangles it had.
    ++sentGlDraws_;
}

Result Device::SetViewport(const Viewport& v)
{
    if (!MainThread("SetViewport") || v.width == 0 || v.height == 0 || v.x + v.width > target_->Width() ||
        v.y + v.height > target_->Height() || v.minZ < 0.0f || v.maxZ > 1.0f || v.minZ > v.maxZ)
        return Result::InvalidCall;
    // Setting the same viewport again returns before SendDraws, so it does not break up the batch.
    if (SameViewport(v, state_.viewport))
        return Result::Ok;
    // Queued draws were made under the old viewport and have to be sent before it is replaced.
    SendDraws();
    state_.viewport = v;
    pipelineDirty_ = true;
    return Result::Ok;
}

Result Device::GetViewport(Viewport* out) const
{
    if (!out)
        return Result::InvalidCall;
    *out = state_.viewport;
    return Result::Ok;
}

Result Device::SetScissorRect(const Rect& rect)
{
    // A rectangle with no width or height is allowed; only one turned inside out is refused.
    if (!MainThread("SetScissorRect") || rect.right < rect.left || rect.bottom < rect.top)
        return Result::InvalidCall;
    if (SameRect(rect, state_.scissor))
        return Result::Ok;
    SendDraws();
    state_.scissor = rect;
    glStateDirty_ = true;
    return Result::Ok;
}

Result Device::GetScissorRect(Rect* out) const
{
    if (!out)
        return Result::InvalidCall;
    *out = state_.scissor;
    return Result::Ok;
}

// Only index 0 can be fetched, whatever back buffer count was accepted. The caller gets a
// reference of its own and must release it.
Result Device::GetBackBuffer(uint32_t swapChain, uint32_t index, Surface** out)
{
    if (!out || swapChain != 0 || index != 0)
        return Result::InvalidCall;
    backBuffer_->AddRef();
    *out = backBuffer_;
    return Result::Ok;
}

Result Device::GetRenderTarget(uint32_t index, Surface** out)
{
    if (!out || index != 0)
        return Result::InvalidCall;
    target_->AddRef();
    *out = target_;
    return Result::Ok;
}

// As in Direct3D 9, setting a target resets the viewport and scissor to cover all of it, even when
// it is the target already in use.
Result Device::SetRenderTarget(uint32_t index, Surface* target)
{
    if (!MainThread("SetRenderTarget") || index != 0 || !target || !target->Store()->IsRenderTarget())
        return Result::InvalidCall;
    const Viewport whole{0, 0, target->Width(), target->Height(), 0.0f, 1.0f};
    const Rect all{0, 0, static_cast<int32_t>(target->Width()), static_cast<int32_t>(target->Height())};
    // Surfaces are views: another view of the same level is the same target.
    const bool sameTarget = target->Store() == target_->Store() && target->Face() == target_->Face() &&
                            target->Level() == target_->Level();
    if (!sameTarget || !SameViewport(whole, state_.viewport) || !SameRect(all, state_.scissor)) {
        SendDraws();
        state_.viewport = whole;
        state_.scissor = all;
        // Adds to the flag instead of overwriting it, so a change still waiting to be bound is not
        // forgotten.
        targetDirty_ = targetDirty_ || !sameTarget;
        pipelineDirty_ = glStateDirty_ = true;
    }
    // Done even for the same image, so that GetRenderTarget returns the very surface that was set
    // last.
    Replace(target_, target);
    return Result::Ok;
}

// The ramp is always kept for GetGammaRamp, but given to the display only in full screen, since it
// would change the whole desktop.
void Device::SetGammaRamp(uint32_t swapChain, uint32_t flags, const GammaRamp& ramp)
{
    (void)swapChain;
    (void)flags;  // there is no calibrator to apply
    gamma_ = ramp;
    if (!params_.windowed &&
        SDL_SetWindowGammaRamp(params_.deviceWindow->Sdl(), ramp.red, ramp.green, ramp.blue) != 0)
        ReportOnce(63, "the display takes no gamma ramp; the values are kept");
}

void Device::GetGammaRamp(uint32_t swapChain, GammaRamp* out) const
{
    (void)swapChain;
    if (out)
        *out = gamma_;
}

// Keeps one bit a key in a 64-bit word, so keys must differ in their low six bits: 107 would share
// the bit of 43 and be silenced by it.
void Device::ReportOnce(uint32_t key, const char* text)
{
    const uint64_t bit = 1ull << (key & 63);
    if (reported_ & bit)
        return;
    reported_ |= bit;
    Report(Severity::Warning, text);
}

} // namespace d3d9
