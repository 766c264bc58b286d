// The sprite workload: N alpha-blended 64 x 64 sprites at fixed random
// places on a 1366 x 768 window, drawn the way the game draws images (one
// SetTexture, BuildQuad and DrawArray per sprite through the renderer), no
// vsync; frames 10 to F + 9 are timed. The same workload written for the
// peer engine lives in shared/bench/peer-sprites; when the peer's program is
// installed it runs too, alternating with ours, and the medians are compared.
//
//   bench sprites [-- N]      N from the argument, else SPRITES, else 2000
//   FRAMES (300)              timed frames
//   RUNS (3)                  alternating runs of each; medians are printed
//   PEER_SPRITES              the peer workload's folder, when not found by
//                             walking up from the program's folder
#include <SDL2/SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/math/random.h"
#include "engine/render/graphics_types.h"
#include "engine/render/image.h"
#include "platform/d3d9/device.h"
#include "platform/d3dx9/image_encode.h"
#include "platform/win32/sdl_input.h"
#include "platform/win32/window.h"
#include "tools/bench/bench.h"

namespace {

constexpr uint32_t kWidth = 1366, kHeight = 768, kSide = 64;
constexpr uint32_t kWarmUpFrames = 10;
constexpr uint32_t kClearColour = 0xFF1A1A1A;  // the peer clears to 0.1 grey

struct Figures {
    double fps = 0, cpuMsPerFrame = 0;
    uint32_t drawCalls = 0;   // draws that reached the GPU in the last frame
    uint32_t apiDraws = 0;    // draw calls the game made in the last frame
};

uint32_t EnvNumber(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    return value > 0 ? static_cast<uint32_t>(value) : fallback;
}

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The peer's sprite: red, green across, blue down, alpha falling from 1 at
// the centre to 0 at the edge of the inscribed circle. A PNG, as the game's
// pictures are.
std::vector<uint8_t> SpritePng()
{
    std::vector<uint8_t> bgra(kSide * kSide * 4);
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            const float dx = float(x) - 32.0f, dy = float(y) - 32.0f;
            const float alpha = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 32.0f);
            uint8_t* p = &bgra[(y * kSide + x) * 4];
            p[0] = static_cast<uint8_t>(std::lround(float(y) / 64.0f * 255.0f));
            p[1] = static_cast<uint8_t>(std::lround(float(x) / 64.0f * 255.0f));
            p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    d3dx9::ImageView view;
    view.bgra = bgra.data();
    view.width = view.height = kSide;
    view.pitch = kSide * 4;
    std::vector<uint8_t> png;
    d3dx9::EncodeImage(d3dx9::FileFormat::Png, view, &png);
    return png;
}

// One run of our renderer: a fresh window and device, the timed frames.
std::optional<Figures> RunOurs(uint32_t sprites, uint32_t frames)
{
    platform::Window::Options options;
    options.title = "bench sprites";
    options.clientWidth = kWidth;
    options.clientHeight = kHeight;
    std::string error;
    std::unique_ptr<platform::Window> window = platform::Window::Create(options, &error);
    if (!window) {
        std::fprintf(stderr, "sprites: no window: %s\n", error.c_str());
        return std::nullopt;
    }
    Dx9Graphics::CreateInstance();
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    graphics->window = window.get();
    std::optional<Figures> figures;
    Image* image = nullptr;
    if (!graphics->InitAPI() || !graphics->InitDevice(kWidth, kHeight, false, 0)) {
        std::fprintf(stderr, "sprites: the renderer did not start\n");
    } else {
        graphics->InitSurfaces();
        graphics->SetSize(kWidth, kHeight);
        const std::vector<uint8_t> png = SpritePng();
        image = graphics->LoadImageFromMemory(png.data(), static_cast<uint32_t>(png.size()));
    }
    if (image) {
        // Fixed places, in screen fractions as the game positions pictures.
        math::Random random;
        random.Seed(1);
        std::vector<math::Vec2> places(sprites);
        for (math::Vec2& p : places)
            p = {float(random.RangeInt(0, kWidth - kSide)) / kWidth, float(random.RangeInt(0, kHeight - kSide)) / kHeight};
        const math::Vec2 size{float(kSide) / kWidth, float(kSide) / kHeight};
        const bool snap = Graphics::PixelSnap;
        Graphics::PixelSnap = true;  // as the game runs
        double wall = 0, cpu = 0;
        Figures f;
        bool quit = false;  // Ctrl-C, the window closed, or the device gone
        for (uint32_t frame = 0; frame < frames + kWarmUpFrames && !quit; ++frame) {
            if (frame == kWarmUpFrames) {
                wall = Seconds(CLOCK_MONOTONIC);
                cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            }
            platform::PumpEvents([](const platform::WindowMessage&) {},
                                 [&quit](const SDL_Event& event) {
                                     if (event.type == SDL_QUIT && !quit)
                                         std::fprintf(stderr, "sprites: interrupted\n");
                                     quit = quit || event.type == SDL_QUIT;
                                 });
            if (!graphics->BeginScene()) {
                std::fprintf(stderr, "sprites: the device cannot draw\n");
                quit = true;
                break;
            }
            graphics->SetDefaultStates();
            graphics->Clear(kClearColour, 1.0f, 0, true, false, false);
            ScreenVertex* quad = Graphics::GetQuadVertices();
            for (const math::Vec2& p : places) {
                graphics->SetTexture(0, image);
                const uint32_t count = Graphics::BuildQuad(p, size, {0, 0}, {1, 1}, 0xFFFFFFFF, quad);
                graphics->DrawArray(quad, count, kPrimTriangleList);
            }
            graphics->EndScene();
            f.apiDraws = graphics->frameDrawCalls;
            graphics->Present();
            f.drawCalls = graphics->Device()->SceneGlDraws();
        }
        const double seconds = Seconds(CLOCK_MONOTONIC) - wall;
        f.fps = frames / seconds;
        f.cpuMsPerFrame = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) * 1000.0 / frames;
        if (!quit)
            figures = f;
        Graphics::PixelSnap = snap;
        delete image;
    }
    Graphics::ShutdownInstance();
    return figures;
}

// The peer workload's folder: PEER_SPRITES, else shared/bench/peer-sprites
// in the nearest folder above the program that has one.
std::string PeerFolder()
{
    std::error_code ignored;
    auto holdsPeer = [&ignored](const std::filesystem::path& folder) {
        return std::filesystem::exists(folder / "main.lua", ignored);
    };
    if (const char* set = std::getenv("PEER_SPRITES"))
        return holdsPeer(set) ? std::string(set) : std::string();
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (; !at.empty() && at != at.parent_path(); at = at.parent_path()) {
        const std::filesystem::path candidate = at / "shared" / "bench" / "peer-sprites";
        if (holdsPeer(candidate))
            return candidate.string();
    }
    return {};
}

bool PeerInstalled()
{
    return std::system("command -v love >/dev/null 2>&1") == 0;
}

// One run of the peer; its line reads "love sprites=N frames=F fps=..
// cpu_ms/frame=.. drawcalls=.. batched=..".
std::optional<Figures> RunPeer(const std::string& folder, uint32_t sprites, uint32_t frames)
{
    const std::string command = "SPRITES=" + std::to_string(sprites) + " FRAMES=" + std::to_string(frames) +
                                " SDL_VIDEODRIVER=offscreen love '" + folder + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::optional<Figures> figures;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        Figures f;
        unsigned n = 0, count = 0, drawCalls = 0;
        if (std::sscanf(line, "love sprites=%u frames=%u fps=%lf cpu_ms/frame=%lf drawcalls=%u", &n, &count, &f.fps,
                        &f.cpuMsPerFrame, &drawCalls) == 5) {
            f.drawCalls = drawCalls;
            f.apiDraws = n;
            figures = f;
        }
    }
    pclose(pipe);
    return figures;
}

Figures Median(std::vector<Figures> runs)
{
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

void Print(const char* who, uint32_t sprites, uint32_t frames, const Figures& f, size_t runs)
{
    std::printf("%-5s sprites=%u frames=%u runs=%zu fps=%.1f cpu_ms/frame=%.2f drawcalls=%u api_draws=%u\n", who,
                sprites, frames, runs, f.fps, f.cpuMsPerFrame, f.drawCalls, f.apiDraws);
    std::fflush(stdout);  // a long measurement shows each run as it ends
}

int RunSprites(const std::vector<std::string>& args)
{
    uint32_t sprites = EnvNumber("SPRITES", 2000);
    if (!args.empty()) {
        const long n = std::strtol(args[0].c_str(), nullptr, 10);
        if (n <= 0) {
            std::fprintf(stderr, "sprites: the sprite count must be a positive number, not %s\n", args[0].c_str());
            return 1;
        }
        sprites = static_cast<uint32_t>(n);
    }
    // Ctrl-C ends the program as usual instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const uint32_t frames = EnvNumber("FRAMES", 300);
    const uint32_t runs = EnvNumber("RUNS", 3);
    const std::string folder = PeerFolder();
    const bool peer = !folder.empty() && PeerInstalled();

    std::vector<Figures> ours, theirs;
    for (uint32_t run = 0; run < runs; ++run) {
        std::optional<Figures> f = RunOurs(sprites, frames);
        if (!f)
            return 1;
        ours.push_back(*f);
        Print("  run ours", sprites, frames, *f, 1);
        if (peer) {
            if (std::optional<Figures> p = RunPeer(folder, sprites, frames)) {
                theirs.push_back(*p);
                Print("  run peer", sprites, frames, *p, 1);
            } else {
                std::fprintf(stderr, "sprites: the peer printed no figures\n");
            }
        }
    }
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("sprites: load average %.2f over %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const Figures mine = Median(ours);
    Print("ours", sprites, frames, mine, ours.size());
    if (!peer) {
        std::printf("peer  not installed%s\n", folder.empty() ? " (no peer-sprites folder found)" : "");
        return 0;
    }
    if (theirs.empty())
        return 1;
    const Figures other = Median(theirs);
    Print("peer", sprites, frames, other, theirs.size());
    std::printf("ratio ours/peer fps=%.2f cpu_ms/frame=%.2f\n", mine.fps / other.fps,
                mine.cpuMsPerFrame / other.cpuMsPerFrame);
    return 0;
}

const bench::Registrar kSprites("sprites", "N alpha-blended 64x64 sprites drawn as the game draws images, beside the peer",
                                RunSprites);

} // namespace
