// A particle cutscene as the game plays one: a looping "PartCutscene" of
// one group of PARTICLES (1000) recycled particles, sparks blown out of a
// wide source in the middle of the screen in every direction, sinking a
// little and fading over one to two seconds, drawn with one generated soft
// disc. The cutscene comes from the cutscene cache by its file, which the
// workload writes with its picture into a folder of its own; it is ticked
// by 1/60 s a frame and drawn as the game does it, after running a
// lifetime ahead so that every particle is in the air. Beside it, the
// floors: an empty frame and one full-window picture per frame.
//
//   bench particle_cutscene   FRAMES (300) timed frames, of the cutscene
//                             and of each floor; PARTICLES (1000)
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "tools/bench/bench.h"
#include "tools/bench/peer_compare.h"
#include "tools/bench/scratch_folder.h"
#include "tools/bench/screen_floors.h"

namespace {

constexpr const char* kWorkload = "particle_cutscene";
constexpr uint32_t kSide = 16;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kLongestLife = 2.0f;

std::vector<uint8_t> SparkPng()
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

std::string CutsceneFile(uint32_t particles)
{
    char text[2048];
    std::snprintf(text, sizeof text,
                  "ParticleCutscene = {\n"
                  "  Settings = { Looping = true, NativeWidth = %u, NativeHeight = %u },\n"
                  "  Particles = { {\n"
                  "    Name = \"sparks\", MaxC = %u, Lifespan = { 1.0, %.1f }, UniformSize = false,\n"
                  "    SquareSize = true, IsAdditive = true, Rotating = true,\n"
                  "    Timeline = {\n"
                  "      { Name = \"Pos\", Values = { { Frame = 0, Value = { 0, 0 } } } },\n"
                  "      { Name = \"Size\", Values = { { Frame = 0, Value = { 0.3, 0.3 } } } },\n"
                  "      { Name = \"Texture\", Values = { { Frame = 0, Value = \"spark.png\" } } },\n"
                  "      { Name = \"PartSize\", Values = { { Frame = 0, Value = { 1.0, 1.0 } } } },\n"
                  "      { Name = \"Gravity\", Values = { { Frame = 0, Value = { 0, 0.01 } } } },\n"
                  "      { Name = \"ColorStart\", Values = { { Frame = 0, Value = { 1, 0.8, 0.4, 0 } } } },\n"
                  "      { Name = \"ColorMid\", Values = { { Frame = 0, Value = { 1, 0.9, 0.6, 0.8 } } } },\n"
                  "      { Name = \"ColorEnd\", Values = { { Frame = 0, Value = { 1, 0.5, 0.2, 0 } } } },\n"
                  "      { Name = \"Direction\", Values = { { Frame = 0, Value = 0 }, { Frame = 240, Value = 360 } } },\n"
                  "      { Name = \"DirRandom\", Values = { { Frame = 0, Value = 180 } } },\n"
                  "      { Name = \"InitialForce\", Values = { { Frame = 0, Value = 0.05 } } },\n"
                  "    },\n"
                  "    Source = { Type = \"sphere\" },\n"
                  "  } },\n"
                  "}\n",
                  bench::kBenchWidth, bench::kBenchHeight, particles, kLongestLife);
    return text;
}

// One run on a fresh window: the figures, and the particles alive at the
// end.
std::optional<bench::Figures> RunCutscene(uint32_t particles, uint32_t frames, int32_t& alive)
{
    bench::OurScreen screen(kWorkload);
    bench::WorkingScratch scratch(kWorkload);
    const std::vector<uint8_t> png = SparkPng();
    if (!screen.Renderer() || !scratch.Write("spark.png", png.data(), png.size()) ||
        !scratch.Write("cutscenes/bench_sparks.lua", CutsceneFile(particles))) {
        std::fprintf(stderr, "%s: no renderer or no folder for the cutscene\n", kWorkload);
        return std::nullopt;
    }
    cutscene::VFXEntryCacheSet cache(cutscene::VFXEntryFactory::Get());
    auto* sparks = dynamic_cast<cutscene::ParticleSystem*>(cache.Acquire(cutscene::ParticleSystem::kKind, "bench_sparks"));
    if (!sparks || sparks->Groups().empty()) {
        std::fprintf(stderr, "%s: the particle cutscene did not load\n", kWorkload);
        if (sparks)
            cache.Release(sparks);
        return std::nullopt;
    }
    sparks->Start();
    for (float ahead = 0.0f; ahead < kLongestLife; ahead += kStep)
        sparks->Tick(kStep, false);
    const std::optional<bench::Figures> figures = screen.TimeFrames(frames, [sparks] {
        sparks->Tick(kStep, false);
        sparks->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    });
    alive = 0;
    for (const auto& group : sparks->Groups())
        alive += group->LiveCount();
    cache.Release(sparks);
    cache.Clear(false);
    return figures;
}

int RunParticleCutscene(const std::vector<std::string>&)
{
    // Ctrl-C ends the program as usual instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const uint32_t frames = bench::EnvNumber("FRAMES", 300);
    const uint32_t particles = bench::EnvNumber("PARTICLES", 1000);
    int32_t alive = 0;
    const std::optional<bench::Figures> figures = RunCutscene(particles, frames, alive);
    if (!figures)
        return 1;
    const std::string name = "cutscene particles=" + std::to_string(particles) + " alive=" + std::to_string(alive);
    bench::PrintFigures(kWorkload, name.c_str(), *figures);
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors(kWorkload, frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios(kWorkload, "cutscene", figures->cpuMsPerFrame, *floors);
    return 0;
}

const bench::Registrar kParticleCutscene("particle_cutscene",
                                         "a particle cutscene of 1,000 particles, beside the floors",
                                         &RunParticleCutscene);

} // namespace
