#pragma once
// A software rasteriser builds a program's shading code anew for every
// combination of the states it compiles in (the form, shape and sampling of
// each texture the program reads, the blend, the target's form), inside the
// first draw that has it. For a program that chooses among every slot's
// texture that takes several frames' time. The warm-up draws the
// combinations that batches of full slots usually take once each, on a
// thread and in a context of its own, so that the driver's shader cache
// holds their code before a room first draws them: that draw then loads the
// code instead of building it. The driver keeps built code per context, so
// only its shader cache carries the work over.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace d3d9::detail {

class ShaderWarmup {
public:
    // Main thread, video started. Makes the worker's hidden window and
    // starts the worker; null (reported) when the window cannot be made.
    static std::unique_ptr<ShaderWarmup> Start();
    // Main thread: stops the worker once its current draw has ended,
    // waits for it, and closes its window.
    ~ShaderWarmup();
    ShaderWarmup(const ShaderWarmup&) = delete;
    ShaderWarmup& operator=(const ShaderWarmup&) = delete;

    // Any thread: has the worker stop once its current draw has ended.
    void Stop() { stop_.store(true); }

    // The combinations the worker draws, and those it has drawn.
    static size_t Combinations();
    size_t Drawn() const { return drawn_.load(); }
    // Blocks until the worker has ended: every combination drawn, stopped,
    // or given up (reported) for want of a context or the shaders.
    void WaitUntilEnded();

private:
    explicit ShaderWarmup(SDL_Window* window) : window_(window) {}
    void Run();
    void End();

    SDL_Window* window_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> drawn_{0};
    std::mutex lock_;
    std::condition_variable endedSignal_;
    bool ended_ = false;  // guarded by lock_
    std::thread worker_;
};

} // namespace d3d9::detail
