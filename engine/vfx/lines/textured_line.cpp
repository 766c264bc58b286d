/*
 * Draws a picture along a line between two points, either as a row of rotated tiles or stretched
 * over a single quad. Load sets the picture, the tiling mode and the half width, SetEnds places
 * the line, and Render picks the path by mode. The tiles are worked out afresh at each Render from
 * the ends, the view and the scale, and one sprite is reused to draw them in turn.
 */
#include "engine/vfx/lines/textured_line.h"

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"

namespace vfx {

namespace {

constexpr float kRadiansToDegrees = 57.2957f;

} // namespace

bool VFXTexturedLine::Load(const std::string& imageName, int32_t mode, float width)
{
    ui::UISprite loaded;
    loaded.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    // Loading goes into a local sprite, so a failure leaves the present picture, mode and width as
    // they were.
    if (!loaded.instance && !loaded.Texture())
        return false;
    sprite = loaded;
    tilingMode = mode;
    // A width above 0 is taken as the half width itself; otherwise half the picture's own width is
    // used.
    halfWidth = width > 0.0f ? width : sprite.GetScaledSize(1.0f).x * 0.5f;
    return true;
}

void VFXTexturedLine::SetEnds(const math::Vec2& from, const math::Vec2& to)
{
    start = from;
    end = to;
}

void VFXTexturedLine::Tick(float dt) { sprite.Tick(dt); }

void VFXTexturedLine::BuildSegments(std::vector<Tile>& out, const math::Vec2& view, float scale)
{
    out.clear();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    const math::Vec2 a = (start - view) * scale;
    const math::Vec2 b = (end - view) * scale;
    const float T = sprite.GetScaledSize(scale).y * H;
    // Length and angle are measured in pixels, since screen fractions have different scales across
    // and down.
    const math::Vec2 A(a.x * W, a.y * H);
    const math::Vec2 d = math::Vec2(b.x * W, b.y * H) - A;
    const float L = std::sqrt(d.x * d.x + d.y * d.y);
    // The negated test also turns away a NaN, and it keeps T from being 0 in the division below.
    // Lines shorter than a quarter of their full width are not drawn.
    if (!(T >= 2.0f) || L < halfWidth * 0.5f * W || L <= 0.0f)
        return;
    // A line straight down the screen gives 0 + 180, and one to the right gives 90 + 180 = 270.
    const float rotation = std::atan2(d.x, d.y) * kRadiansToDegrees + 180.0f;
    // With L 250 and T 100 there are two tiles: 150 and 100 with the remainder first, 100 and 150
    // with it last, otherwise 125 each. A line shorter than T gets one tile squeezed to L.
    int32_t n = static_cast<int32_t>(L / T);
    float first = T, middle = T, last = T;
    if (n < 1) {
        n = 1;
        first = middle = last = L;
    } else if (tilingMode == kRemainderFirst) {
        first = L - static_cast<float>(n - 1) * T;
    } else if (tilingMode == kRemainderLast) {
        last = L - static_cast<float>(n - 1) * T;
    } else {
        first = middle = last = L / static_cast<float>(n);
    }
    const float width = 2.0f * halfWidth * W;
    float p = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const float length = i == 0 ? first : i == n - 1 ? last : middle;
        const float next = p + length;
        const math::Vec2 from = A + d * (p / L);
        const math::Vec2 to = A + d * (next / L);
        const math::Vec2 centre = (from + to) * 0.5f;
        // Whole pixels, so that neighbouring tiles leave no gap.
        const float covered = std::ceil(centre.y + (next - p) - std::floor(centre.y));
        // Back to screen fractions. A centre at y 10.3 with length 20 covers 20.3 pixels, rounded
        // up to 21.
        out.push_back(Tile{centre.x / W, centre.y / H, width / W, covered / H, rotation});
        p = next;
    }
}

void VFXTexturedLine::Render(const math::Vec2& view, float scale)
{
    // The switch is shared by the whole renderer, so its old value is put back once the line is
    // drawn.
    const bool snapping = Graphics::PixelSnap;
    Graphics::PixelSnap = false;
    if (tilingMode == kStretched) {
        RenderStretched(view, scale);
    } else {
        std::vector<Tile> tiles;
        BuildSegments(tiles, view, scale);
        for (const Tile& tile : tiles) {
            sprite.pos = math::Vec2(tile.x, tile.y);
            sprite.size = math::Vec2(tile.width, tile.length);
            sprite.rotation = tile.rotation;
            sprite.colour = colour;
            sprite.RenderRotated();
        }
    }
    Graphics::PixelSnap = snapping;
}

void VFXTexturedLine::RenderStretched(const math::Vec2& view, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    const math::Vec2 a = (start - view) * scale;
    const math::Vec2 b = (end - view) * scale;
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    // The quad is built in scaled screen fractions, so the half width has to be scaled like the
    // ends.
    const uint32_t count = Graphics::BuildLine(a, b, halfWidth * scale, colour, colour, vertices);
    sprite.BindTexture();
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

} // namespace vfx
