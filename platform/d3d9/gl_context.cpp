/*
 * Sets up a hidden window, a GL context and the fixed pipeline, reads the driver's limits into
 * fields, and then stands between the drawing code, the resources and the driver. Uploads and
 * deletions asked for off the main thread gather under queueLock_, with pending_ as the signal,
 * until RunPending carries them out. Batched draws have one holder at a time, flushed when another
 * takes over or when SendDrawsUsing finds that they use a given object. Answers about a window's
 * back buffer are kept for the window asked about last, and Bind drops the remembered viewport.
 */
#include "platform/d3d9/gl_context.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/report.h"
#include "platform/d3d9/shader_warmup.h"
#include "platform/win32/sdl_video.h"

// Last: the X headers define names (None, Bool, Status) the others use.
#include <SDL2/SDL_syswm.h>
#include <epoxy/glx.h>

namespace d3d9::detail {

namespace {

// glGetString gives null when it fails, and building a std::string from null is undefined, so the
// callers get an empty text instead.
const char* GlText(GLenum name)
{
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}

} // namespace

std::shared_ptr<GlContext> GlContext::Create()
{
    // Each early return below destroys this half-built object, so the destructor has to cope with
    // a missing context, window or pipeline.
    std::shared_ptr<GlContext> c(new GlContext());
    c->mainThread_ = std::this_thread::get_id();
    if (!platform::StartVideo()) {
        Report(Severity::Error, "no video subsystem: " + platform::VideoError());
        return nullptr;
    }
    // These attributes must be set before the window and context are made. They ask for at least
    // 3.3 core; a driver may give a later version, which is why the real version is tested further
    // down.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    c->hidden_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!c->hidden_) {
        Report(Severity::Error, "cannot create the context's window: " + platform::VideoError());
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->hidden_);
    if (!c->context_) {
        Report(Severity::Error, "no OpenGL 3.3 core context: " + platform::VideoError());
        return nullptr;
    }
    c->drawable_ = c->hidden_;
    c->renderer_ = GlText(GL_RENDERER);
    c->version_ = GlText(GL_VERSION);
    glGetIntegerv(GL_MAJOR_VERSION, &c->major_);
    glGetIntegerv(GL_MINOR_VERSION, &c->minor_);
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // Clamped at zero first, since a negative value cast to unsigned would become a huge limit.
    c->maxTextureSize_ = static_cast<uint32_t>(std::max(size, 0));
    // The extension and version queries need a current context, which SDL_GL_CreateContext has
    // just provided. epoxy_gl_version gives ten times the major version plus the minor, so 45
    // means 4.5.
    c->s3tc_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    c->clipControl_ = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    // A software rasteriser shades one primitive at a time, so a slot that
    // is the same over each primitive is the same over every shading call.
    c->software_ = c->renderer_.find("llvmpipe") != std::string::npos ||
                   c->renderer_.find("softpipe") != std::string::npos;
    c->pipeline_ = FixedPipeline::Create(c->software_ && epoxy_gl_version() >= 40);
    if (!c->pipeline_)
        return nullptr;
    return c;
}

GlContext::~GlContext()
{
    // The warm-up goes first, while the context and the hidden window still exist.
    warmup_.reset();
    if (context_ && OnMainThread()) {
        // Names queued by other threads are deleted here, while the context can still take GL
        // calls; the pipeline follows for the same reason.
        RunPending();
        pipeline_.reset();
    } else {
        // Another thread cannot reach the context; the driver frees
        // everything with it.
        (void)pipeline_.release();
    }
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (hidden_)
        SDL_DestroyWindow(hidden_);
}

void GlContext::WarmShaders()
{
    if (warmed_ || !OnMainThread() || !pipeline_->IndexedSlots() || !platform::HasVisibleDisplay())
        return;
    // Set only once every condition above holds, so a call made too early, say before a display is
    // visible, can be repeated later. After this the warm-up never starts again, even if it was
    // stopped.
    warmed_ = true;
    warmup_ = ShaderWarmup::Start();
}

void GlContext::StopWarmingShaders()
{
    if (warmup_)
        warmup_->Stop();
}

bool GlContext::Bind(SDL_Window* window)
{
    SDL_Window* target = window ? window : hidden_;
    // On failure drawable_ and view_ keep their values, so the recorded target changes only with a
    // successful switch.
    if (SDL_GL_MakeCurrent(target, context_) != 0) {
        Report(Severity::Error, "cannot draw into the window: " + platform::VideoError());
        return false;
    }
    drawable_ = target;
    // Forces the next SetViewport to reach GL even when its numbers equal the last ones.
    view_.known = false;
    return true;
}

void GlContext::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height, float nearZ, float farZ)
{
    const View v{x, y, width, height, nearZ, farZ, true};
    if (view_.known && v.x == view_.x && v.y == view_.y && v.width == view_.width && v.height == view_.height &&
        v.nearZ == view_.nearZ && v.farZ == view_.farZ)
        return;
    glViewport(x, y, width, height);
    glDepthRange(nearZ, farZ);
    view_ = v;
}

bool GlContext::WindowKeepsBackBuffer(SDL_Window* window)
{
    // Keyed by SDL's id rather than the pointer, because a new window may get the address of a
    // destroyed one. The initial 0 matches no real window, as SDL's ids start above it.
    const uint32_t id = SDL_GetWindowID(window);
    if (id == keepsWindow_)
        return keeps_;
    keepsWindow_ = id;
    keeps_ = false;
    if (!software_ || drawable_ != window)
        return false;
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    // GL_FRAMEBUFFER sets both the draw and the read binding, so the clears and the read-back
    // below both use the window's own framebuffer. That is why the two old bindings were saved
    // separately.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A driver that swaps between buffers hands back another one, which
    // does not hold the picture just shown. The first swap after the
    // window changed size may make the buffers anew: it goes first.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    keeps_ = true;
    // The two pictures share no channel value: (3, 4, 5), then (6, 7, 8). With two buffers swapped
    // in turn, the first read finds the earlier black instead of 3, and the answer is false. One
    // mismatch settles it, as keeps_ cannot become true again.
    for (const uint8_t level : {3, 6}) {
        glClearColor(level / 255.0f, (level + 1) / 255.0f, (level + 2) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        uint8_t pixel[4] = {};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        keeps_ = keeps_ && pixel[0] == level && pixel[1] == level + 1 && pixel[2] == level + 2;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    return keeps_;
}

bool GlContext::ShowsParts(SDL_Window* window)
{
    // Tested before the remembered answer and without storing anything, so asking while another
    // window is bound does not fix a wrong answer for this one.
    if (drawable_ != window)
        return false;
    const uint32_t id = SDL_GetWindowID(window);
    if (id == partsWindow_)
        return showsParts_;
    // Only a GLX drawable of an X window copies a part of its back buffer
    // to the window (GLX_MESA_copy_sub_buffer); SDL draws through GLX on
    // X11 unless told to use EGL.
    partsWindow_ = id;
    // SDL_GetWindowWMInfo needs the version filled in beforehand. The tests below depend on their
    // order: the x11 member of the union is valid only once the subsystem is known to be X11.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    showsParts_ = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
                  !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) && glXGetCurrentContext() &&
                  glXGetCurrentDrawable() == info.info.x11.window &&
                  epoxy_has_glx_extension(info.info.x11.display, DefaultScreen(info.info.x11.display),
                                          "GLX_MESA_copy_sub_buffer");
    return showsParts_;
}

void GlContext::ShowParts(const std::vector<Rect>& parts)
{
    // Display and drawable come from the current GLX context, so the window must be the bound one.
    // GL's y runs upwards, so r.top is the lower edge on screen: {10, 20, 110, 70} copies 100 by
    // 50 pixels from (10, 20).
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    for (const Rect& r : parts)
        glXCopySubBufferMESA(display, drawable, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void GlContext::QueueSync(GpuObject* object)
{
    // queued_ keeps an object in the queue at most once, however often its system copy changes
    // before the next upload.
    std::lock_guard<std::mutex> hold(queueLock_);
    if (object->queued_)
        return;
    object->queued_ = true;
    syncQueue_.push_back(object);
    pending_.store(true);
}

void GlContext::Forget(GpuObject* object)
{
    // Must run before a queued object dies, as the queue holds bare pointers. pending_ may stay
    // set, which costs only one RunPending with less or nothing to do.
    std::lock_guard<std::mutex> hold(queueLock_);
    if (!object->queued_)
        return;
    object->queued_ = false;
    syncQueue_.erase(std::remove(syncQueue_.begin(), syncQueue_.end(), object), syncQueue_.end());
}

void GlContext::DeleteTexture(GLuint name)
{
    // Zero is GL's name for no texture, so there is nothing to delete or queue.
    if (!name)
        return;
    if (OnMainThread()) {
        glDeleteTextures(1, &name);
        return;
    }
    std::lock_guard<std::mutex> hold(queueLock_);
    deadTextures_.push_back(name);
    pending_.store(true);
}

void GlContext::DeleteBuffer(GLuint name)
{
    if (!name)
        return;
    // The main thread deletes at once without taking the lock, so this can also be called from
    // within SyncToGpu during RunPending.
    if (OnMainThread()) {
        glDeleteBuffers(1, &name);
        return;
    }
    std::lock_guard<std::mutex> hold(queueLock_);
    deadBuffers_.push_back(name);
    pending_.store(true);
}

void GlContext::RunPending()
{
    if (!pending_.load() || !OnMainThread())
        return;
    // The lock stays held while uploading, so that an object released on
    // another thread waits in Forget until its upload has finished.
    std::lock_guard<std::mutex> hold(queueLock_);
    // Cleared under the lock that every request holds while setting it, so a request arriving
    // later raises it again and none is lost. The lock is not recursive: SyncToGpu must not call
    // QueueSync or Forget, or it would deadlock.
    pending_.store(false);
    std::vector<GpuObject*> queue;
    queue.swap(syncQueue_);
    for (GpuObject* object : queue)
        object->queued_ = false;
    for (GpuObject* object : queue)
        object->SyncToGpu();
    if (!deadTextures_.empty())
        glDeleteTextures(static_cast<GLsizei>(deadTextures_.size()), deadTextures_.data());
    if (!deadBuffers_.empty())
        glDeleteBuffers(static_cast<GLsizei>(deadBuffers_.size()), deadBuffers_.data());
    deadTextures_.clear();
    deadBuffers_.clear();
}

void GlContext::HoldDraws(PendingDraws* holder)
{
    // The same holder may call again without a flush, so its batch can go on growing.
    if (held_ && held_ != holder)
        held_->FlushDraws();
    held_ = holder;
}

void GlContext::ReleaseDraws(PendingDraws* holder)
{
    // Only the current holder is cleared, so a late release by an earlier one leaves its successor
    // in place. Nothing is flushed here.
    if (held_ == holder)
        held_ = nullptr;
}

void GlContext::SendDrawsUsing(const GpuObject* object)
{
    if (held_ && (!object || held_->Uses(object)))
        held_->FlushDraws();
}

GlContext::FramebufferBits GlContext::DrawableBits() const
{
    GLint drawn = 0;
    // The caller's draw binding is saved and put back at the end, because the sizes can be asked
    // only of the bound framebuffer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A part the framebuffer lacks has no size to ask for.
    auto bits = [](GLenum attachment, GLenum size) {
        GLint type = GL_NONE, value = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &type);
        if (type != GL_NONE)
            glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, size, &value);
        return static_cast<int>(value);
    };
    FramebufferBits b;
    b.red = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
    b.green = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE);
    b.blue = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
    b.alpha = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    b.depth = bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    b.stencil = bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    return b;
}

uint64_t GlContext::DriverFreeMemory() const
{
    // The ATI query writes four integers and the NVX one a single integer, so the array has room
    // for either. Both count in kilobytes.
    GLint kilobytes[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX, kilobytes);
    else if (epoxy_has_gl_extension("GL_ATI_meminfo"))
        glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kilobytes);
    // Widened before multiplying: 8388608 kilobytes are 8 GiB, which would overflow 32 bits.
    return kilobytes[0] > 0 ? static_cast<uint64_t>(kilobytes[0]) * 1024 : 0;
}

} // namespace d3d9::detail
