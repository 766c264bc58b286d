// Point tests of the UI sprite and its alpha mask.
#include <algorithm>
#include <cmath>

#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/alpha_mask.h"
#include "engine/render/surface.h"
#include "engine/ui/sprite_instance.h"
#include "engine/ui/ui_sprite.h"

namespace ui {

namespace {

// Takes signed coordinates because a mapped point can fall left of or above the mask.
bool InMask(const AlphaMask& mask, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < mask.Width() && y < mask.Height();
}

// A crop counts when it leaves part of the side.
uint32_t Cropped(uint32_t side, int32_t clip)
{
    // A side of 256 with a clip of 200 leaves 56; a clip of 0, 256 or less than zero leaves 256.
    // The clip >= 1 test comes first so that a negative value never reaches the unsigned cast.
    return (clip >= 1 && static_cast<uint32_t>(clip) < side) ? side - static_cast<uint32_t>(clip) : side;
}

} // namespace

// Growth is a fraction of the size, split over both sides: size 0.2 with growth 0.5 gives an
// extent of 0.3 that starts 0.05 before pos. Uncentred, pos is the top-left corner and the
// rotation is ignored; centred, pos is the middle.
bool UISprite::Contains(const math::Vec2& point, bool centred, float growth) const
{
    const math::Vec2 grown = size * growth;
    const math::Vec2 extent = size + grown;
    if (!centred) {
        const math::Vec2 corner = pos - grown * 0.5f;
        return point.x >= corner.x && point.x <= corner.x + extent.x && point.y >= corner.y &&
               point.y <= corner.y + extent.y;
    }
    // A cheap circle test ahead of the rotated one: an extent of 0.4 by 0.2 gives radius 0.2 and a
    // squared limit of 0.08.
    const float radius = std::max(extent.x, extent.y) * 0.5f;
    const math::Vec2 d = point - pos;
    if (d.x * d.x + d.y * d.y > 2.0f * radius * radius)
        return false;
    return math::PointInRotatedRect(point, pos, extent, rotation, true);
}

// Runs from cheap to exact: mask state, rectangle, then single mask bits. It is not const because
// a stale mask is rebuilt on the way, and that rebuild can fail, so the mask is tested again
// afterwards.
bool UISprite::HitTest(const math::Vec2& point, bool centred, float growth)
{
    if (mask && mask->IsDirty())
        RefreshMask(); // the device was reset since the mask was built
    if (!mask || !mask->HasBits() || !Contains(point, centred, growth))
        return false;
    // Both sides are divisors below.
    if (size.x <= 0.0f || size.y <= 0.0f)
        return false;

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const math::Vec2 natural = GetScaledSize(1.0f);
    const math::Vec2 k(natural.x / size.x, natural.y / size.y);
    math::Vec2 m;
    if (!centred) {
        // Scales from the drawn size to the natural size in pixels: drawn 0.2 wide, natural 0.1,
        // on a screen 1000 wide, a point 0.1 from the left edge maps to 0.1 * 0.5 * 1000 = 50.
        m = math::Vec2((point.x - pos.x) * k.x * w, (point.y - pos.y) * k.y * h);
    } else {
        math::Vec2 d = point - pos;
        if (d.x != 0.0f || d.y != 0.0f) {
            // Turned back in pixels, where the turn is round.
            const float a = rotation * math::kDegToRad;
            const float px = d.x * w;
            const float py = d.y * h;
            d = math::Vec2((std::cos(a) * px - std::sin(a) * py) / w, (std::sin(a) * px + std::cos(a) * py) / h);
        }
        m = math::Vec2((d.x + natural.x * 0.5f) * k.x * w, (d.y + natural.y * 0.5f) * k.y * h);
    }

    int32_t ix, iy;
    if (instance && instance->frameCount >= 2) {
        math::Vec2 frame0, frame1;
        instance->GetFrameUVAtTime(animTime, frame0, frame1);
        // The mask covers the whole sheet, so the current frame's corner is added to the offset
        // within the frame.
        ix = static_cast<int32_t>(static_cast<float>(mask->Width()) * frame0.x) + static_cast<int32_t>(m.x) + 2;
        iy = static_cast<int32_t>(static_cast<float>(mask->Height()) * frame0.y) + static_cast<int32_t>(m.y) + 2;
        if (!InMask(*mask, ix, iy))
            return false;
    } else {
        ix = static_cast<int32_t>(m.x) + 2;
        iy = static_cast<int32_t>(m.y) + 2;
        // With growth, a point just outside the mask may still have set bits within reach, so here
        // only an ungrown test gives up early.
        if (growth <= 0.0f && !InMask(*mask, ix, iy))
            return false;
    }

    // Reach in mask pixels: width 64 with growth 0.1 gives 6, so columns ix - 6 to ix + 6 are
    // searched. Zero or negative growth leaves the single bit at ix, iy.
    const int32_t rx = std::max(static_cast<int32_t>(static_cast<float>(mask->Width()) * growth), 0);
    const int32_t ry = std::max(static_cast<int32_t>(static_cast<float>(mask->Height()) * growth), 0);
    for (int32_t y = std::max(iy - ry, 0); y <= std::min(iy + ry, mask->Height() - 1); ++y)
        for (int32_t x = std::max(ix - rx, 0); x <= std::min(ix + rx, mask->Width() - 1); ++x)
            if (mask->TestBit(x, y))
                return true;
    return false;
}

bool UISprite::CreateMask()
{
    FreeMask();
    Image* texture = EnsureTexture();
    Surface* surface = texture ? texture->GetSurface() : nullptr;
    if (!surface)
        return false;
    uint32_t width, height;
    if (instance) {
        width = Cropped(texture->width, instance->clipX);
        height = Cropped(texture->height, instance->clipY);
    } else {
        // Without an instance the mask spans the texture up to uvMax, rounded up so that a partly
        // used column counts: 101 pixels at 0.5 give 51.
        width = static_cast<uint32_t>(std::ceil(static_cast<float>(texture->width) * uvMax.x));
        height = static_cast<uint32_t>(std::ceil(static_cast<float>(texture->height) * uvMax.y));
    }
    mask = surface->CreateAlphaMask(width, height);
    return mask != nullptr;
}

void UISprite::RefreshMask()
{
    // Rebuilds only an existing mask; a sprite that has none does not gain one here.
    if (mask)
        CreateMask();
}

void UISprite::FreeMask()
{
    AlphaMask::Release(&mask);
}

} // namespace ui
