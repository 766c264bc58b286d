// A video cutscene as the game draws its masked ones: OBJECTS (50) objects
// on one looping clock, one of them a wide soft window that masks the
// others, which cross the screen on their keys. The masked objects go
// through the video's render target, redrawn every frame as they move. The
// video comes from the cutscene cache by its file, which the workload
// writes with its pictures into a folder of its own; it is ticked by 1/60 s
// a frame and drawn as the game does it. Beside it, the floors: an empty
// frame and one full-window picture per frame, drawn by the same renderer.
//
//   bench masked_video        FRAMES (300) timed frames, of the video and
//                             of each floor; OBJECTS (50) objects in all
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/video.h"
#include "engine/math/random.h"
#include "tools/bench/bench.h"
#include "tools/bench/peer_compare.h"
#include "tools/bench/scratch_folder.h"
#include "tools/bench/screen_floors.h"

namespace {

constexpr const char* kWorkload = "masked_video";
constexpr uint32_t kSpriteSide = 64, kWindowSide = 512;
constexpr uint32_t kColours = 4;
constexpr int kLoopFrames = 120; // 4 s at the video's 30 frames a second
constexpr float kStep = 1.0f / 60.0f;

// A disc of the colour, alpha falling off towards its rim.
std::vector<uint8_t> DiscPng(uint32_t side, uint8_t blue, uint8_t green, uint8_t red)
{
    std::vector<uint8_t> bgra(size_t(side) * side * 4);
    const float half = side / 2.0f;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = float(x) + 0.5f - half, dy = float(y) + 0.5f - half;
            const float alpha = std::clamp(1.5f * (1.0f - std::sqrt(dx * dx + dy * dy) / half), 0.0f, 1.0f);
            uint8_t* p = &bgra[(size_t(y) * side + x) * 4];
            p[0] = blue;
            p[1] = green;
            p[2] = red;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    return bench::SquarePng(bgra, side);
}

// The video file: the window first, still in the middle, then the objects,
// each from one place to another and back over the loop.
std::string VideoFile(uint32_t objects)
{
    std::string text = "VideoSettings = { NativeWidth = " + std::to_string(bench::kBenchWidth) +
                       ", NativeHeight = " + std::to_string(bench::kBenchHeight) +
                       ", Looping = true, TotalMin = { 0, 0 }, TotalMax = { 1, 1 } }\nVideoObjects = {\n"
                       "  { Type = \"sprite\", Name = \"window\", ID = 0, Vis = \"sprite\", VisImage = \"window.png\","
                       " Mask = true, Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = \"window.png\" },"
                       " { Frame = " + std::to_string(kLoopFrames) + ", Pos = { 0.5, 0.5 }, Image = \"window.png\" } } },\n";
    math::Random random;
    random.Seed(1);
    char line[512];
    for (uint32_t id = 1; id < objects; ++id) {
        const std::string image = "ball_" + std::to_string(id % kColours) + ".png";
        const float fromX = random.RangeFloat(0.05f, 0.95f), fromY = random.RangeFloat(0.05f, 0.95f);
        const float toX = random.RangeFloat(0.05f, 0.95f), toY = random.RangeFloat(0.05f, 0.95f);
        std::snprintf(line, sizeof line,
                      "  { Type = \"sprite\", Name = \"ball%u\", ID = %u, Vis = \"sprite\", VisImage = \"%s\","
                      " Timeline = { { Frame = 0, Pos = { %.4f, %.4f }, Image = \"%s\" },"
                      " { Frame = %d, Pos = { %.4f, %.4f } }, { Frame = %d, Pos = { %.4f, %.4f } } } },\n",
                      id, id, image.c_str(), fromX, fromY, image.c_str(), kLoopFrames / 2, toX, toY, kLoopFrames,
                      fromX, fromY);
        text += line;
    }
    return text + "}\n";
}

bool WriteContent(const bench::WorkingScratch& scratch, uint32_t objects)
{
    const std::vector<uint8_t> window = DiscPng(kWindowSide, 255, 255, 255);
    bool written = scratch.Write("window.png", window.data(), window.size());
    const uint8_t tints[kColours][3] = {{40, 80, 230}, {60, 200, 90}, {220, 120, 40}, {200, 60, 200}};
    for (uint32_t c = 0; c < kColours; ++c) {
        const std::vector<uint8_t> ball = DiscPng(kSpriteSide, tints[c][0], tints[c][1], tints[c][2]);
        written = written && scratch.Write("ball_" + std::to_string(c) + ".png", ball.data(), ball.size());
    }
    return written && scratch.Write("cutscenes/bench_masked.lua", VideoFile(objects));
}

// One run on a fresh window: the figures, and whether the objects went
// through the mask target.
std::optional<bench::Figures> RunVideo(uint32_t objects, uint32_t frames, bool& masked)
{
    bench::OurScreen screen(kWorkload);
    bench::WorkingScratch scratch(kWorkload);
    if (!screen.Renderer() || !WriteContent(scratch, objects)) {
        std::fprintf(stderr, "%s: no renderer or no folder for the video\n", kWorkload);
        return std::nullopt;
    }
    cutscene::VFXEntryCacheSet cache(cutscene::VFXEntryFactory::Get());
    auto* video = dynamic_cast<cutscene::Video*>(cache.Acquire("video", "bench_masked"));
    if (!video) {
        std::fprintf(stderr, "%s: the video did not load\n", kWorkload);
        return std::nullopt;
    }
    video->Start();
    const std::optional<bench::Figures> figures = screen.TimeFrames(frames, [video] {
        video->Tick(kStep, false);
        video->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    });
    masked = video->hasMask && video->GetMaskTarget();
    cache.Release(video);
    cache.Clear(false);
    return figures;
}

int RunMaskedVideo(const std::vector<std::string>&)
{
    // Ctrl-C ends the program as usual instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const uint32_t frames = bench::EnvNumber("FRAMES", 300);
    const uint32_t objects = std::max(2u, bench::EnvNumber("OBJECTS", 50));
    bool masked = false;
    const std::optional<bench::Figures> figures = RunVideo(objects, frames, masked);
    if (!figures)
        return 1;
    const std::string name = "video objects=" + std::to_string(objects) + (masked ? " masked" : " unmasked");
    bench::PrintFigures(kWorkload, name.c_str(), *figures);
    if (!masked)
        std::fprintf(stderr, "%s: the objects were drawn without the mask target\n", kWorkload);
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors(kWorkload, frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios(kWorkload, "video", figures->cpuMsPerFrame, *floors);
    return masked ? 0 : 1;
}

const bench::Registrar kMaskedVideo("masked_video",
                                    "a masked video cutscene of 50 objects, beside the floors", &RunMaskedVideo);

} // namespace
