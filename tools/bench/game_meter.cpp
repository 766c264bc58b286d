/*
 * Runs the game inside the benchmark process and measures stretches of its frames. RunGameMetered
 * prepares a temporary user folder, installs the meter and stays in WyrMain until the game ends.
 * Meanwhile the meter drives a FrameStretch through Start, a Count per frame and Print, and ends
 * the run with QuitGame.
 */
#include "tools/bench/game_meter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL2/SDL.h>

#include "engine/dx9/dx9_graphics.h"
#include "engine/gameflow/flow_relay.h"
#include "game/app/wyr_entry.h"
#include "platform/d3d9/device.h"

namespace bench {

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

uint32_t FramesToTime(uint32_t fallback)
{
    const char* set = std::getenv("FRAMES");
    // Text that is not a number parses as 0 and so becomes 1 frame, not the fallback.
    const uint32_t frames = set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : fallback;
    return frames > 0 ? frames : 1;
}

void FrameStretch::Start()
{
    // Only the clocks are set here, not the counters, so a new stretch needs a fresh FrameStretch.
    wall = Seconds(CLOCK_MONOTONIC);
    // Process time sums all threads, so it can exceed the wall time.
    cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameStretch::Count()
{
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    ++frames;
    apiDraws += graphics->frameDrawCalls;
    // Without a device the frame still counts towards the averages, but adds no GL draws.
    if (!graphics->Device())
        return;
    glDraws += graphics->Device()->SceneGlDraws();
    drawnFrames += graphics->Device()->SentGlDraws() > 0 ? 1 : 0;
}

void DrawEveryFrame(bool on)
{
    // Has no effect until the graphics and their device exist, so it must be called while the game
    // runs.
    if (auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get()); graphics && graphics->Device())
        graphics->Device()->SetRedrawInFull(on);
}

double FrameStretch::Print() const
{
    // The stretch ends at this call; 300 frames over 1500 ms of CPU time give 5.00 ms per frame.
    const double seconds = Seconds(CLOCK_MONOTONIC) - wall;
    const double cpuMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) * 1000.0;
    if (frames == 0) {
        std::printf("%s %s: no frames\n", workload, name);
        return 0;
    }
    std::printf("%s %s frames=%u drawn=%u fps=%.1f cpu_ms/frame=%.2f drawcalls=%.1f api_draws=%.1f\n", workload, name,
                frames, drawnFrames, frames / seconds, cpuMs / frames, double(glDraws) / frames,
                double(apiDraws) / frames);
    return cpuMs / frames;
}

void QuitGame()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // This only queues the event, so the meter may tick again before the game closes.
    SDL_PushEvent(&quit);
}

int RunGameMetered(const char* workload, gameflow::FlowRelay& meter, bool (*finished)(const gameflow::FlowRelay&))
{
    // Named for this process, so that a run beside another never clears the
    // other's user folder under it.
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       (std::string("quillfen-bench-") + workload + "-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would otherwise lend its saves to this
    // run.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "run");
    // Set before WyrMain so the game sees them from its start; they stay set after the return.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (data / "run").c_str(), 1);

    app::FlowLink::Install(&meter);
    const int code = WyrMain({"-size", "1366", "768"});
    // The caller owns the meter, so the link is cleared before it can go out of scope.
    app::FlowLink::Install(nullptr);
    std::filesystem::remove_all(data);
    // Even an exit code of 0 counts as failure if the meter had not finished.
    if (!finished(meter)) {
        std::fprintf(stderr, "%s: the game ended before the measurement did (exit %d)\n", workload, code);
        return 1;
    }
    return code;
}

} // namespace bench
