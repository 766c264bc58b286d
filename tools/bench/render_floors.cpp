/*
 * Times two baseline costs on a single bench screen: frames that draw nothing, then frames that
 * each draw one textured quad. The picture is shaded in memory, encoded as PNG and loaded back
 * through the renderer, so it needs no asset file. Each timing is printed as it finishes, and the
 * result reports success only when both gave figures.
 */
#include "tools/bench/render_floors.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics_types.h"
#include "engine/render/image.h"
#include "platform/d3dx9/image_encode.h"
#include "tools/bench/peer_compare.h"

namespace bench {
namespace {

// A room background's picture size: the window's, rounded up to powers of
// two as the game's pictures are painted.
constexpr uint32_t kPictureWidth = 2048, kPictureHeight = 1024;

// An opaque picture of that size, shaded across and down, as a PNG.
std::vector<uint8_t> BackgroundPng()
{
    std::vector<uint8_t> bgra(size_t{kPictureWidth} * kPictureHeight * 4);
    for (uint32_t y = 0; y < kPictureHeight; ++y)
        for (uint32_t x = 0; x < kPictureWidth; ++x) {
            uint8_t* p = &bgra[(size_t{y} * kPictureWidth + x) * 4];
            // Scaling before dividing keeps the ramp within a byte: the last row gives 1023 * 255
            // / 1024 = 254.
            p[0] = static_cast<uint8_t>(y * 255 / kPictureHeight);
            p[1] = static_cast<uint8_t>(x * 255 / kPictureWidth);
            // Wraps every 256 pixels along a row or column: x = 200, y = 100 gives 300 & 0xFF =
            // 44.
            p[2] = static_cast<uint8_t>((x + y) & 0xFF);
            p[3] = 255;
        }
    d3dx9::ImageView view;
    view.bgra = bgra.data();
    view.width = kPictureWidth;
    view.height = kPictureHeight;
    // Bytes per row, 2048 * 4 = 8192, as the rows are packed without padding.
    view.pitch = kPictureWidth * 4;
    std::vector<uint8_t> png;
    d3dx9::EncodeImage(d3dx9::FileFormat::Png, view, &png);
    return png;
}

void Print(const char* workload, const char* what, const std::optional<Figures>& figures, uint32_t frames)
{
    if (!figures) {
        std::printf("%s floor %s: not measured\n", workload, what);
        return;
    }
    std::printf("%s floor %s frames=%u fps=%.1f cpu_ms/frame=%.2f drawcalls=%u api_draws=%u\n", workload, what, frames,
                figures->fps, figures->cpuMsPerFrame, figures->drawCalls, figures->apiDraws);
}

} // namespace

int PrintFloors(const char* workload, uint32_t frames)
{
    OurScreen screen(workload);
    Dx9Graphics* graphics = screen.Renderer();
    if (!graphics)
        return 1;
    // An empty result does not return early: it prints as not measured, the picture is still
    // timed, and the final return gives 1.
    const std::optional<Figures> empty = screen.TimeFrames(frames, [] {});
    Print(workload, "empty frame", empty, frames);

    const std::vector<uint8_t> png = BackgroundPng();
    // Declared after screen, so the picture is released before the screen it was loaded through.
    std::unique_ptr<Image> picture(graphics->LoadImageFromMemory(png.data(), static_cast<uint32_t>(png.size())));
    if (!picture) {
        std::fprintf(stderr, "%s: the floor's picture did not load\n", workload);
        return 1;
    }
    // Its window-sized part over the whole window, in screen fractions.
    const math::Vec2 uvEnd{float(kBenchWidth) / kPictureWidth, float(kBenchHeight) / kPictureHeight};
    const std::optional<Figures> full = screen.TimeFrames(frames, [&] {
        ScreenVertex* quad = Graphics::GetQuadVertices();
        graphics->SetTexture(0, picture.get());
        const uint32_t count = Graphics::BuildQuad({0, 0}, {1, 1}, {0, 0}, uvEnd, 0xFFFFFFFF, quad);
        graphics->DrawArray(quad, count, kPrimTriangleList);
    });
    Print(workload, "full-window picture", full, frames);
    return empty && full ? 0 : 1;
}

} // namespace bench
