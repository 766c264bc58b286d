// Point tests of the UI sprite and its alpha mask.
#include <algorithm>
#include <cmath>

#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/alpha_mask.h"
#include "engine/render/surface.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace ui {

namespace {

bool InMask(const AlphaMask& mask, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < mask.Width() && y < mask.Height();
}

// Beyond this many pixels from the mask's corner a point lies outside any
// mask; it also keeps the conversion to int defined.
constexpr float kMaskReach = 1.0e9f;

// The mask column (row) of an offset in mask pixels, with the two pixels
// the hit test has always added; false beyond any mask or for a NaN.
bool MaskIndex(float pixels, int32_t& index)
{
    if (!(std::fabs(pixels) < kMaskReach))
        return false;
    index = static_cast<int32_t>(pixels) + 2;
    return true;
}

// Pixels around the point that a grown test searches along a side of the
// mask; never more than the side.
int32_t SearchReach(int32_t side, float growth)
{
    const float reach = static_cast<float>(side) * growth;
    return reach > 0.0f ? static_cast<int32_t>(std::min(reach, static_cast<float>(side))) : 0;
}

// The pixels of a side up to a texture window's end: the whole side when
// the window ends past it or its end is no number.
uint32_t WindowPixels(uint32_t side, float end)
{
    const float pixels = std::ceil(static_cast<float>(side) * end);
    if (!(pixels < static_cast<float>(side)))
        return side;
    return pixels > 0.0f ? static_cast<uint32_t>(pixels) : 0u;
}

// A crop counts when it leaves part of the side.
uint32_t Cropped(uint32_t side, int32_t clip)
{
    return (clip >= 1 && static_cast<uint32_t>(clip) < side) ? side - static_cast<uint32_t>(clip) : side;
}

} // namespace

bool UISprite::Contains(const math::Vec2& point, bool centred, float growth) const
{
    const math::Vec2 grown = size * growth;
    const math::Vec2 extent = size + grown;
    if (!centred) {
        const math::Vec2 corner = pos - grown * 0.5f;
        return point.x >= corner.x && point.x <= corner.x + extent.x && point.y >= corner.y &&
               point.y <= corner.y + extent.y;
    }
    const float radius = std::max(extent.x, extent.y) * 0.5f;
    const math::Vec2 d = point - pos;
    if (d.x * d.x + d.y * d.y > 2.0f * radius * radius)
        return false;
    return math::PointInRotatedRect(point, pos, extent, rotation, true);
}

bool UISprite::HitTest(const math::Vec2& point, bool centred, float growth)
{
    if (mask && mask->IsDirty())
        RefreshMask(); // the device was reset since the mask was built
    if (!mask || !mask->HasBits() || !Contains(point, centred, growth))
        return false;
    if (size.x <= 0.0f || size.y <= 0.0f)
        return false;

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const math::Vec2 natural = GetScaledSize(1.0f);
    const math::Vec2 k(natural.x / size.x, natural.y / size.y);
    math::Vec2 m;
    if (!centred) {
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
    if (!MaskIndex(m.x, ix) || !MaskIndex(m.y, iy))
        return false;
    if (instance && instance->frameCount >= 2) {
        math::Vec2 frame0, frame1;
        instance->GetFrameUVAtTime(animTime, frame0, frame1);
        ix += static_cast<int32_t>(static_cast<float>(mask->Width()) * frame0.x);
        iy += static_cast<int32_t>(static_cast<float>(mask->Height()) * frame0.y);
        if (!InMask(*mask, ix, iy))
            return false;
    } else if (growth <= 0.0f && !InMask(*mask, ix, iy)) {
        return false;
    }

    const int32_t rx = SearchReach(mask->Width(), growth);
    const int32_t ry = SearchReach(mask->Height(), growth);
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
        width = WindowPixels(texture->width, uvMax.x);
        height = WindowPixels(texture->height, uvMax.y);
    }
    mask = surface->CreateAlphaMask(width, height);
    return mask != nullptr;
}

void UISprite::RefreshMask()
{
    if (mask)
        CreateMask();
}

void UISprite::FreeMask()
{
    AlphaMask::Release(&mask);
}

} // namespace ui
