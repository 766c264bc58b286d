#pragma once
// The OpenGL 3.3 core context behind one Direct3D object, shared by its
// devices and every resource made on them, so that resources outlive a
// device that is released and created again. GL calls happen only on the
// main thread (the one that created the context; the shader warm-up
// draws in a context of its own); other threads hand work over: objects
// whose system copy changed are queued for upload, and GL names of objects
// released elsewhere are queued for deletion.
#include <epoxy/gl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/d3d9/pending_draws.h"
#include "platform/d3d9/types.h"

struct SDL_Window;

namespace d3d9::detail {

class FixedPipeline;
class ShaderWarmup;

// Something whose system-memory copy must reach the GPU on the main thread.
class GpuObject {
public:
    virtual void SyncToGpu() = 0;

protected:
    ~GpuObject() = default;

private:
    friend class GlContext;
    bool queued_ = false;  // guarded by the context's queue lock
};

class GlContext {
public:
    // Starts SDL video, makes a hidden window to own the context and
    // creates the context; null (reported) when any step fails.
    static std::shared_ptr<GlContext> Create();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Draws into this window from now on; null goes back to the hidden one.
    bool Bind(SDL_Window* window);
    SDL_Window* Drawable() const { return drawable_; }

    // Any thread.
    void QueueSync(GpuObject* object);
    void Forget(GpuObject* object);
    void DeleteTexture(GLuint name);
    void DeleteBuffer(GLuint name);

    // Main thread: uploads queued objects and deletes queued names.
    void RunPending();

    FixedPipeline& Pipeline() { return *pipeline_; }

    // Main thread, once a window exists: where a software rasteriser draws
    // batches of full slots for a player, starts building their shading
    // code ahead (shader_warmup.h), once for the context. Runs off screen
    // (tests, tools) have no player waiting for a room.
    void WarmShaders();
    // Any thread: the warm-up stops after its current draw.
    void StopWarmingShaders();

    // Main thread: GL's viewport and depth range, set only when they
    // change. A software rasteriser asks the window system for the
    // window's size at the next draw after every glViewport, same or not.
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height, float nearZ, float farZ);

    // Main thread. One holder of pending draws at a time: a new holder
    // has the previous one's draws sent first, since they share GL state.
    void HoldDraws(PendingDraws* holder);
    void ReleaseDraws(PendingDraws* holder);
    // Has the held draws sent when they use `object` (every time when null),
    // before its GL copy changes.
    void SendDrawsUsing(const GpuObject* object);

    const std::string& RendererText() const { return renderer_; }
    const std::string& VersionText() const { return version_; }
    int MajorVersion() const { return major_; }
    int MinorVersion() const { return minor_; }
    uint32_t MaxTextureSize() const { return maxTextureSize_; }
    bool HasS3tc() const { return s3tc_; }
    // The window origin can be put at the top (GL 4.5 clip control).
    bool HasClipControl() const { return clipControl_; }
    // The driver draws on the processor (a software rasteriser).
    bool Software() const { return software_; }
    // Main thread, drawing into `window`: whether its back buffer still
    // holds the picture it had once a swap has shown it, as a software
    // rasteriser that copies the picture out keeps it. Found by showing
    // a black picture, then two near-black ones, each read back after its
    // swap; asked once a window.
    bool WindowKeepsBackBuffer(SDL_Window* window);
    // Main thread, drawing into `window`: whether the window system can
    // give the window parts of its back buffer alone (else only a swap
    // gives the window its picture); asked once a window.
    bool ShowsParts(SDL_Window* window);
    // Main thread, where ShowsParts: gives the drawable the pixels of
    // `parts` (GL's window coordinates) of its back buffer, leaving the
    // rest of the window, and the back buffer, as they are.
    void ShowParts(const std::vector<Rect>& parts);

    // Bytes of texture storage that exist on the GPU.
    void AddTextureBytes(int64_t delta) { textureBytes_.fetch_add(delta); }
    uint64_t TextureBytes() const
    {
        const int64_t v = textureBytes_.load();
        return v > 0 ? static_cast<uint64_t>(v) : 0;
    }
    // Main thread: bits of each part of the current drawable's framebuffer.
    struct FramebufferBits {
        int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
    };
    FramebufferBits DrawableBits() const;

    // The driver's own figure in bytes when it reports one, else 0.
    uint64_t DriverFreeMemory() const;

private:
    GlContext() = default;

    std::thread::id mainThread_;
    SDL_Window* hidden_ = nullptr;
    SDL_Window* drawable_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FixedPipeline> pipeline_;
    std::unique_ptr<ShaderWarmup> warmup_;
    bool warmed_ = false;  // the warm-up was started once
    PendingDraws* held_ = nullptr;
    // The viewport and depth range GL has; unknown after a change of drawable.
    struct View {
        int32_t x = 0, y = 0, width = 0, height = 0;
        float nearZ = 0.0f, farZ = 1.0f;
        bool known = false;
    };
    View view_;

    std::string renderer_, version_;
    int major_ = 0, minor_ = 0;
    uint32_t maxTextureSize_ = 0;
    bool s3tc_ = false;
    bool clipControl_ = false;
    bool software_ = false;
    uint32_t keepsWindow_ = 0;  // the SDL id of the window asked about last
    bool keeps_ = false;
    uint32_t partsWindow_ = 0;  // the SDL id of the window asked about last
    bool showsParts_ = false;
    std::atomic<int64_t> textureBytes_{0};

    std::mutex queueLock_;
    std::atomic<bool> pending_{false};
    std::vector<GpuObject*> syncQueue_;
    std::vector<GLuint> deadTextures_, deadBuffers_;
};

} // namespace d3d9::detail
