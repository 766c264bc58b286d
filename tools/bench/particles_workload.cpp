// The particle workload: E emitters at fixed random places on a 1366 x 768
// window, each a particle system of one group that emits RATE particles a
// second living LIFE seconds, rising at 40 to 80 pixels a second, drawn
// 16 x 16 pixels with one generated soft disc, alpha-blended, no vsync.
// The systems come from the particle cache by their .p2d file and are
// updated, fed and drawn as the game does it, with a fixed step of 1/60 s;
// each run first runs them a lifetime ahead so that every emitter is full.
// The same workload for the peer engine is tools/bench/peer-particles; when
// the peer engine is installed it runs too, alternating with ours, and the
// medians are compared.
//
//   bench particles [-- E]    E from the argument, else EMITTERS, else each
//                             of 10, 100 and 1000 in turn
//   FRAMES (300)              timed frames
//   RUNS (3)                  alternating runs of each; medians are printed
//   PEER_PARTICLES            the peer workload's folder, when not found by
//                             walking up from the program's folder
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "tools/bench/bench.h"
#include "tools/bench/peer_compare.h"
#include "tools/bench/scratch_folder.h"

namespace {

using bench::kBenchHeight;
using bench::kBenchWidth;

// Shared with the peer's program (tools/bench/peer-particles/main.lua).
constexpr uint32_t kSide = 16;
constexpr float kRate = 20.0f;  // particles a second per emitter
constexpr float kLife = 1.0f;   // seconds
constexpr float kSlowest = 40.0f, kFastest = 80.0f; // pixels a second, upwards
constexpr float kStep = 1.0f / 60.0f;
constexpr uint32_t kMargin = 32;

// The disc every particle shows: white, alpha falling from 1 at the centre
// to 0 at the edge of the inscribed circle.
std::vector<uint8_t> DiscPng()
{
    std::vector<uint8_t> bgra(kSide * kSide * 4, 255);
    const float half = kSide / 2.0f;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            const float dx = float(x) + 0.5f - half, dy = float(y) + 0.5f - half;
            const float alpha = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / half);
            bgra[(y * kSide + x) * 4 + 3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    return bench::SquarePng(bgra, kSide);
}

// The particle file of one emitter, showing the picture at `image`.
std::string EmitterFile(const std::string& image)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "Part2D = { { Image = \"%s\", MaxC = %d, LockSize = 1, SizeFromMin = { %f, %f },\n"
                  "  SizeFromMax = { %f, %f }, Lifespan = { %f, %f }, GenRate = %f,\n"
                  "  MinSpeed = { 0, %f }, MaxSpeed = { 0, %f } } }\n"
                  "System = { SrcWidth = %u, SrcHeight = %u }\n",
                  image.c_str(), static_cast<int>(2.0f * kRate * kLife), float(kSide) / kBenchWidth,
                  float(kSide) / kBenchHeight, float(kSide) / kBenchWidth, float(kSide) / kBenchHeight, kLife, kLife,
                  1.0f / kRate, -kFastest / kBenchHeight, -kSlowest / kBenchHeight, kBenchWidth, kBenchHeight);
    return text;
}

// One run of our renderer: a fresh window and device, the emitters' systems
// from the cache, the timed frames.
std::optional<bench::Figures> RunOurs(uint32_t emitters, uint32_t frames)
{
    bench::OurScreen screen("particles");
    bench::WorkingScratch scratch("particles");
    const std::vector<uint8_t> png = DiscPng();
    const std::string file = "emitter.p2d";
    const std::string text = EmitterFile("disc.png");
    if (!screen.Renderer() || scratch.folder.empty() || !scratch.Write("disc.png", png.data(), png.size()) ||
        !scratch.Write("emitter.p2d", text.data(), text.size()))
        return std::nullopt;
    part2d::Part2DCache cache;
    math::Random random;
    random.Seed(1);
    struct Emitter {
        part2d::Part2DSystem* system;
        math::Vec2 place;
    };
    std::vector<Emitter> placed;
    for (uint32_t i = 0; i < emitters; ++i) {
        part2d::Part2DSystem* system = cache.Acquire(file);
        if (!system) {
            std::fprintf(stderr, "particles: the emitter's file did not load\n");
            break;
        }
        placed.push_back({system, {float(random.RangeInt(kMargin, kBenchWidth - kMargin)) / kBenchWidth,
                                   float(random.RangeInt(kMargin, kBenchHeight - kMargin)) / kBenchHeight}});
    }
    const auto step = [&placed] {
        for (const Emitter& e : placed) {
            e.system->Update(kStep);
            e.system->Generate(kStep, e.place, math::Vec2(), true);
        }
    };
    std::optional<bench::Figures> figures;
    if (placed.size() == emitters) {
        for (float ahead = 0.0f; ahead < kLife; ahead += kStep)
            step();
        figures = screen.TimeFrames(frames, [&] {
            step();
            for (const Emitter& e : placed)
                e.system->Render(math::Vec2(), 1.0f);
        });
    }
    for (const Emitter& e : placed)
        cache.Release(e.system);
    return figures;
}

int RunParticles(const std::vector<std::string>& args)
{
    std::vector<uint32_t> counts{10, 100, 1000};
    if (const uint32_t set = bench::EnvNumber("EMITTERS", 0))
        counts = {set};
    if (!args.empty()) {
        const long n = std::strtol(args[0].c_str(), nullptr, 10);
        if (n <= 0) {
            std::fprintf(stderr, "particles: the emitter count must be a positive number, not %s\n",
                         args[0].c_str());
            return 1;
        }
        counts = {static_cast<uint32_t>(n)};
    }
    // Ctrl-C ends the program as usual instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const uint32_t frames = bench::EnvNumber("FRAMES", 300);
    const std::string peer = bench::FindPeerFolder("PEER_PARTICLES", "tools/bench/peer-particles");
    int failed = 0;
    for (const uint32_t emitters : counts)
        failed |= bench::CompareWithPeer("particles", "EMITTERS", emitters, frames, peer,
                                         [&] { return RunOurs(emitters, frames); });
    return failed;
}

const bench::Registrar kParticles("particles",
                                  "E particle emitters drawn as the game draws particle systems, beside the peer",
                                  RunParticles);

} // namespace
