/*
 * Measures two baseline costs of the renderer and prints a screen's cost as multiples of them.
 * MeasureScreenFloors times empty frames first, then frames with one textured quad, each through
 * its own OurScreen. A failure at either stage returns nothing, though the empty frame's line may
 * already be printed by then.
 */
#include "tools/bench/screen_floors.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics_types.h"
#include "engine/render/image.h"

namespace bench {

namespace {

// An opaque picture of the window's size, a gradient as a room's backdrop
// has, in a PNG as the game's pictures are.
std::vector<uint8_t> BackdropPng()
{
    std::vector<uint8_t> bgra(size_t(kBenchWidth) * kBenchHeight * 4);
    for (uint32_t y = 0; y < kBenchHeight; ++y)
        for (uint32_t x = 0; x < kBenchWidth; ++x) {
            // Bytes go blue, green, red, alpha: blue grows downwards and green to the right, so
            // halfway down an even height blue is 127. Alpha 255 keeps the picture opaque.
            uint8_t* p = &bgra[(size_t(y) * kBenchWidth + x) * 4];
            p[0] = static_cast<uint8_t>(y * 255 / kBenchHeight);
            p[1] = static_cast<uint8_t>(x * 255 / kBenchWidth);
            p[2] = 96;
            p[3] = 255;
        }
    return PicturePng(bgra, kBenchWidth, kBenchHeight);
}

} // namespace

std::optional<ScreenFloors> MeasureScreenFloors(const char* workload, uint32_t frames)
{
    ScreenFloors floors;
    {
        // The inner scope destroys this screen before the second one is created.
        OurScreen screen(workload);
        std::optional<Figures> empty = screen.TimeFrames(frames, [] {});
        if (!empty)
            return std::nullopt;
        floors.empty = *empty;
    }
    PrintFigures(workload, "floor empty frame", floors.empty);
    OurScreen screen(workload);
    // The renderer is used to load the picture before any frame is timed, so it is checked here.
    if (!screen.Renderer())
        return std::nullopt;
    const std::vector<uint8_t> png = BackdropPng();
    // Declared after `screen`, the image is destroyed before it, while the renderer still exists.
    std::unique_ptr<Image> image(screen.Renderer()->LoadImageFromMemory(png.data(), static_cast<uint32_t>(png.size())));
    if (!image)
        return std::nullopt;
    Dx9Graphics* graphics = screen.Renderer();
    std::optional<Figures> picture = screen.TimeFrames(frames, [&] {
        ScreenVertex* quad = Graphics::GetQuadVertices();
        graphics->SetTexture(0, image.get());
        // Positions and texture coordinates both run from 0 to 1, stretching the whole picture
        // over the whole window.
        const uint32_t count = Graphics::BuildQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, 0xFFFFFFFF, quad);
        graphics->DrawArray(quad, count, kPrimTriangleList);
    });
    if (!picture)
        return std::nullopt;
    floors.picture = *picture;
    PrintFigures(workload, "floor full-window picture", floors.picture);
    return floors;
}

void PrintFigures(const char* workload, const char* name, const Figures& f)
{
    std::printf("%s %s fps=%.1f cpu_ms/frame=%.2f drawcalls=%u api_draws=%u\n", workload, name, f.fps,
                f.cpuMsPerFrame, f.drawCalls, f.apiDraws);
    std::fflush(stdout);
}

void PrintFloorRatios(const char* workload, const char* name, double cpuMsPerFrame, const ScreenFloors& floors)
{
    // With 0.30 ms against floors of 0.10 and 0.15, this prints 3.00 and 2.00; both floor times
    // must be above zero for a meaningful ratio.
    std::printf("%s ratio %s cpu_ms/frame: /empty frame=%.2f /full-window picture=%.2f\n", workload, name,
                cpuMsPerFrame / floors.empty.cpuMsPerFrame, cpuMsPerFrame / floors.picture.cpuMsPerFrame);
}

} // namespace bench
