// The sprite workload: N alpha-blended 64 x 64 sprites at fixed random
// places on a 1366 x 768 window, drawn the way the game draws images (one
// SetTexture, BuildQuad and DrawArray per sprite through the renderer), no
// vsync; frames 10 to F + 9 are timed. The same workload written for the
// peer engine lives in tools/bench/peer-sprites; when the peer engine is
// installed it runs too, alternating with ours, and the medians are compared.
//
//   bench sprites [-- N]      N from the argument, else SPRITES, else 2000
//   FRAMES (300)              timed frames
//   RUNS (3)                  alternating runs of each; medians are printed
//   PEER_SPRITES              the peer workload's folder, when not found by
//                             walking up from the program's folder
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/math/random.h"
#include "engine/render/graphics_types.h"
#include "engine/render/image.h"
#include "tools/bench/bench.h"
#include "tools/bench/peer_compare.h"

namespace {

constexpr uint32_t kSide = 64;
using bench::kBenchHeight;
using bench::kBenchWidth;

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
    return bench::SquarePng(bgra, kSide);
}

// One run of our renderer: a fresh window and device, the timed frames.
std::optional<bench::Figures> RunOurs(uint32_t sprites, uint32_t frames)
{
    bench::OurScreen screen("sprites");
    if (!screen.Renderer())
        return std::nullopt;
    const std::vector<uint8_t> png = SpritePng();
    std::unique_ptr<Image> image(screen.Renderer()->LoadImageFromMemory(png.data(), static_cast<uint32_t>(png.size())));
    if (!image)
        return std::nullopt;
    // Fixed places, in screen fractions as the game positions pictures.
    math::Random random;
    random.Seed(1);
    std::vector<math::Vec2> places(sprites);
    for (math::Vec2& p : places)
        p = {float(random.RangeInt(0, kBenchWidth - kSide)) / kBenchWidth,
             float(random.RangeInt(0, kBenchHeight - kSide)) / kBenchHeight};
    const math::Vec2 size{float(kSide) / kBenchWidth, float(kSide) / kBenchHeight};
    Dx9Graphics* graphics = screen.Renderer();
    return screen.TimeFrames(frames, [&] {
        ScreenVertex* quad = Graphics::GetQuadVertices();
        for (const math::Vec2& p : places) {
            graphics->SetTexture(0, image.get());
            const uint32_t count = Graphics::BuildQuad(p, size, {0, 0}, {1, 1}, 0xFFFFFFFF, quad);
            graphics->DrawArray(quad, count, kPrimTriangleList);
        }
    });
}

int RunSprites(const std::vector<std::string>& args)
{
    uint32_t sprites = bench::EnvNumber("SPRITES", 2000);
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
    const uint32_t frames = bench::EnvNumber("FRAMES", 300);
    return bench::CompareWithPeer("sprites", "SPRITES", sprites, frames,
                                  bench::FindPeerFolder("PEER_SPRITES", "tools/bench/peer-sprites"),
                                  [&] { return RunOurs(sprites, frames); });
}

const bench::Registrar kSprites("sprites", "N alpha-blended 64x64 sprites drawn as the game draws images, beside the peer",
                                RunSprites);

} // namespace
