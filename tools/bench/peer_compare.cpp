/*
 * Measures our renderer in this process and the peer's program in a child process, and brings both
 * to the same Figures so that they can be compared. CompareWithPeer alternates the two: the
 * workload's callback builds an OurScreen and times its frames, then RunPeer starts the peer and
 * reads its figures from its output. OurScreen also serves workloads that have no peer. It works
 * through the one global Graphics instance, created in its constructor and shut down in its
 * destructor, so two of them must not overlap.
 */
#include "tools/bench/peer_compare.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "platform/d3d9/device.h"
#include "platform/d3dx9/image_encode.h"
#include "platform/win32/sdl_input.h"
#include "platform/win32/window.h"
#include "tools/bench/game_meter.h"

namespace bench {

namespace {

constexpr uint32_t kWarmUpFrames = 10;
constexpr uint32_t kClearColour = 0xFF1A1A1A; // the peer clears to 0.1 grey

bool PeerInstalled() { return std::system("command -v love >/dev/null 2>&1") == 0; }

// The number after `key` in the line; false without one.
bool Field(const char* line, const char* key, double& out)
{
    // Callers put a space before the key and "=" after it, so that " fps=" matches a whole field
    // name and not the tail of a longer one.
    const char* at = std::strstr(line, key);
    if (!at)
        return false;
    char* end = nullptr;
    out = std::strtod(at + std::strlen(key), &end);
    // strtod leaves end at its start when no number follows, so "fps=" with nothing usable behind
    // it counts as missing.
    return end != at + std::strlen(key);
}

// One run of the peer: the line of its figures.
std::optional<Figures> RunPeer(const std::string& folder, const char* countVariable, uint32_t count, uint32_t frames)
{
    // The assignments before the command hold for the peer's process alone. Its stderr is dropped,
    // so only its standard output reaches the parser.
    const std::string command = std::string(countVariable) + "=" + std::to_string(count) +
                                " FRAMES=" + std::to_string(frames) + " SDL_VIDEODRIVER=offscreen love '" + folder +
                                "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::optional<Figures> figures;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        Figures f;
        double drawCalls = 0;
        // Other output is passed over, and a line lacking one of the three fields is ignored
        // whole. If several lines qualify, the last one wins; if none does, the result stays
        // empty.
        if (std::strncmp(line, "love ", 5) == 0 && Field(line, " fps=", f.fps) &&
            Field(line, " cpu_ms/frame=", f.cpuMsPerFrame) && Field(line, " drawcalls=", drawCalls)) {
            f.drawCalls = static_cast<uint32_t>(drawCalls);
            f.apiDraws = count; // one draw of the peer's per sprite or emitter
            figures = f;
        }
    }
    pclose(pipe);
    return figures;
}

// Needs at least one run. It takes a copy because nth_element reorders the list. The two medians
// are found separately and may come from different runs: fps of 90, 120 and 100 give 100,
// whichever run had the middle CPU time. An even number of runs gives the upper of the two middle
// values.
Figures Median(std::vector<Figures> runs)
{
    // Read before the reordering, so the draw counts are those of the last run made.
    Figures m = runs.back();
    const size_t middle = runs.size() / 2;
    std::nth_element(runs.begin(), runs.begin() + middle, runs.end(),
                     [](const Figures& a, const Figures& b) { return a.fps < b.fps; });
    m.fps = runs[middle].fps;
    std::nth_element(runs.begin(), runs.begin() + middle, runs.end(),
                     [](const Figures& a, const Figures& b) { return a.cpuMsPerFrame < b.cpuMsPerFrame; });
    m.cpuMsPerFrame = runs[middle].cpuMsPerFrame;
    return m;
}

void Print(const char* who, const std::string& countKey, uint32_t count, uint32_t frames, const Figures& f,
           size_t runs)
{
    std::printf("%-5s %s=%u frames=%u runs=%zu fps=%.1f cpu_ms/frame=%.2f drawcalls=%u api_draws=%u\n", who,
                countKey.c_str(), count, frames, runs, f.fps, f.cpuMsPerFrame, f.drawCalls, f.apiDraws);
    std::fflush(stdout); // a long measurement shows each run as it ends
}

} // namespace

uint32_t EnvNumber(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    // Unset, zero, negative and non-numeric text all give the fallback, which is why RUNS can
    // never lead to an empty list of our own runs.
    return value > 0 ? static_cast<uint32_t>(value) : fallback;
}

std::vector<uint8_t> SquarePng(const std::vector<uint8_t>& bgra, uint32_t side) { return PicturePng(bgra, side, side); }

std::vector<uint8_t> PicturePng(const std::vector<uint8_t>& bgra, uint32_t width, uint32_t height)
{
    d3dx9::ImageView view;
    view.bgra = bgra.data();
    view.width = width;
    view.height = height;
    // Rows are packed without padding, so bgra must hold width * height * 4 bytes. The view only
    // points at them.
    view.pitch = width * 4;
    std::vector<uint8_t> png;
    d3dx9::EncodeImage(d3dx9::FileFormat::Png, view, &png);
    return png;
}

OurScreen::OurScreen(const char* workload) : workload_(workload)
{
    platform::Window::Options options;
    options.title = std::string("bench ") + workload;
    options.clientWidth = kBenchWidth;
    options.clientHeight = kBenchHeight;
    std::string error;
    window_ = platform::Window::Create(options, &error);
    if (!window_) {
        std::fprintf(stderr, "%s: no window: %s\n", workload, error.c_str());
        return;
    }
    Dx9Graphics::CreateInstance();
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    graphics->window = window_.get();
    if (!graphics->InitAPI() || !graphics->InitDevice(kBenchWidth, kBenchHeight, false, 0)) {
        std::fprintf(stderr, "%s: the renderer did not start\n", workload);
        return;
    }
    graphics->InitSurfaces();
    graphics->SetSize(kBenchWidth, kBenchHeight);
    // Set only after every step has succeeded, so a non-null Renderer() means that the window, the
    // device and the surfaces are ready.
    graphics_ = graphics;
}

OurScreen::~OurScreen()
{
    // Without a window the instance was never created. With one it is shut down even if the device
    // failed to start, and before window_ is destroyed, since members go after this body.
    if (window_)
        Graphics::ShutdownInstance();
}

std::optional<Figures> OurScreen::TimeFrames(uint32_t frames, const std::function<void()>& draw)
{
    if (!graphics_)
        return std::nullopt;
    // This setting is shared by all rendering in the process, so the old value is kept and put
    // back below, also after an interrupted run.
    const bool snap = Graphics::PixelSnap;
    Graphics::PixelSnap = true; // as the game runs
    double wall = 0, cpu = 0;
    Figures f;
    bool quit = false;
    for (uint32_t frame = 0; frame < frames + kWarmUpFrames && !quit; ++frame) {
        // The clocks start once frames 0 to 9 are done, so 300 timed frames take 310 passes.
        if (frame == kWarmUpFrames) {
            wall = Seconds(CLOCK_MONOTONIC);
            cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        }
        platform::PumpEvents([](const platform::WindowMessage&) {},
                             [this, &quit](const SDL_Event& event) {
                                 if (event.type == SDL_QUIT && !quit)
                                     std::fprintf(stderr, "%s: interrupted\n", workload_);
                                 // The flag stays set once raised. The current frame is still
                                 // finished, then the loop condition ends the run.
                                 quit = quit || event.type == SDL_QUIT;
                             });
        if (!graphics_->BeginScene()) {
            std::fprintf(stderr, "%s: the device cannot draw\n", workload_);
            quit = true;
            break;
        }
        graphics_->SetDefaultStates();
        graphics_->Clear(kClearColour, 1.0f, 0, true, false, false);
        draw();
        graphics_->EndScene();
        f.apiDraws = graphics_->frameDrawCalls;
        graphics_->Present();
        f.drawCalls = graphics_->Device()->SceneGlDraws();
    }
    // With 300 frames in 2.5 s of wall time and 0.6 s of CPU time this gives 120 fps and 2.0 ms a
    // frame. The CPU clock covers all threads of the process, so it can exceed the wall time. The
    // frame count must not be zero.
    f.fps = frames / (Seconds(CLOCK_MONOTONIC) - wall);
    f.cpuMsPerFrame = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) * 1000.0 / frames;
    Graphics::PixelSnap = snap;
    if (quit)
        return std::nullopt;
    return f;
}

std::string FindPeerFolder(const char* variable, const std::string& relative)
{
    std::error_code ignored;
    auto holdsPeer = [&ignored](const std::filesystem::path& folder) {
        return std::filesystem::exists(folder / "main.lua", ignored);
    };
    // A set variable is final: if its folder has no main.lua the result is empty and no search
    // follows.
    if (const char* set = std::getenv(variable))
        return holdsPeer(set) ? std::string(set) : std::string();
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // From /a/b/bin/bench it tries /a/b/bin, /a/b and /a. The root is its own parent, which ends
    // the walk before it is tried. A failed read of the link leaves the path empty and skips the
    // loop.
    for (; !at.empty() && at != at.parent_path(); at = at.parent_path()) {
        const std::filesystem::path candidate = at / relative;
        if (holdsPeer(candidate))
            return candidate.string();
    }
    return {};
}

int CompareWithPeer(const char* workload, const char* countVariable, uint32_t count, uint32_t frames,
                    const std::string& peerFolder, const std::function<std::optional<Figures>()>& ours)
{
    std::string countKey(countVariable);
    std::transform(countKey.begin(), countKey.end(), countKey.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const uint32_t runs = EnvNumber("RUNS", 3);
    // The shell is asked for the peer only when a folder was found.
    const bool peer = !peerFolder.empty() && PeerInstalled();
    std::vector<Figures> mine, theirs;
    for (uint32_t run = 0; run < runs; ++run) {
        std::optional<Figures> f = ours();
        // A failed run of ours ends the whole comparison, while a failed peer run is only reported
        // and left out, so the peer's median may rest on fewer runs.
        if (!f)
            return 1;
        mine.push_back(*f);
        Print("  run ours", countKey, count, frames, *f, 1);
        if (!peer)
            continue;
        // Running the peer right after ours, instead of in a block of its own, spreads slow
        // changes in machine load over both sides.
        if (std::optional<Figures> p = RunPeer(peerFolder, countVariable, count, frames)) {
            theirs.push_back(*p);
            Print("  run peer", countKey, count, frames, *p, 1);
        } else {
            std::fprintf(stderr, "%s: the peer printed no figures\n", workload);
        }
    }
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("%s: load average %.2f over %ld processors\n", workload, load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const Figures ourMedian = Median(mine);
    Print("ours", countKey, count, frames, ourMedian, mine.size());
    // A missing peer is no failure: our figures stand alone. An installed peer that never gave
    // figures is one, and returning there also keeps Median from an empty list.
    if (!peer) {
        std::printf("peer  not installed%s\n", peerFolder.empty() ? " (no peer program folder found)" : "");
        return 0;
    }
    if (theirs.empty())
        return 1;
    const Figures peerMedian = Median(theirs);
    Print("peer", countKey, count, frames, peerMedian, theirs.size());
    // Above 1 is better for us in fps, below 1 in CPU time: 120 fps against 100 prints 1.20, and 2
    // ms against 4 ms prints 0.50.
    std::printf("ratio ours/peer fps=%.2f cpu_ms/frame=%.2f\n", ourMedian.fps / peerMedian.fps,
                ourMedian.cpuMsPerFrame / peerMedian.cpuMsPerFrame);
    return 0;
}

} // namespace bench
