// Posing and drawing a biped. Poses are worked out in part space (screen
// fractions with x times H / W); each part is one quad standing on its
// pivot and reaching along its direction as far as its image is high.
#include <cmath>

#include "engine/bones/biped.h"
#include "engine/bones/pak_fields.h"
#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"

namespace bones {

namespace {

// fmin and fmax pass over a NaN, so a bad coordinate leaves the box as it was.
void Widen(math::Vec2& min, math::Vec2& max, const math::Vec2& p)
{
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y)};
}

} // namespace

// Scale is applied to the pivot but not to the direction, so callers multiply lengths along it by
// scale themselves. The biped's position is not added either.
bool Biped::GetPartTransform(const BipedPart& part, math::Vec2& pivot, math::Vec2& direction) const
{
    if (!part.animationPart || !part.animationPart->InterpolateDirection(time, loop, pivot, direction))
        return false;
    pivot = pivot * scale;
    if (flipped) {
        // Mirrors about the biped's own origin; pivot and direction must turn together or the part
        // would point the wrong way.
        pivot.x = -pivot.x;
        direction.x = -direction.x;
    }
    return true;
}

bool Biped::IsPartShown(const BipedPart& part) const
{
    const BipedAnimationPart* source = part.animationPart;
    // The modulo below divides by the keyframe count, so an empty part has to leave here.
    if (!source || source->keyframeCount() == 0)
        return false;
    // Time counts in frames here: 7.9 with five keyframes gives 7 % 5 = 2.
    const int32_t index = TruncToInt(time) % source->keyframeCount();
    const BipedKeyframe* key = source->Sample(index, true);
    return key && (key->flags & BipedKeyframe::kVisible) != 0;
}

void Biped::Render(const math::Vec2& offset)
{
    if (!animation || !Graphics::Get())
        return;
    if (trackBounds) {
        // Inside out, so the first vertex drawn sets both corners; when nothing is drawn the box
        // stays this way.
        drawnMin = {1e11f, 1e11f};
        drawnMax = {-1e11f, -1e11f};
    }
    // List order is drawing order.
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part)
            RenderPart(*part, offset);
}

void Biped::RenderPart(BipedPart& part, const math::Vec2& offset)
{
    // IsPartShown has confirmed that the part has keyframes before the pose is asked for below.
    if (!part.visible || !part.animationPart || !part.HasImage() || !part.sprite.Texture() || !IsPartShown(part))
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    math::Vec2 p, d;
    GetPartTransform(part, p, d);
    p.x *= screen.widthOverHeight;
    // Turned before the tip is worked out, so the part swings about its pivot, and before x is
    // scaled to the screen, so the turn is not skewed.
    if (std::fabs(part.extraRotation) > math::kEpsilon)
        Graphics::RotateVector(d, part.extraRotation * math::kDegToRad);
    const math::Vec2 pivot = position - offset + p;

    Graphics* graphics = Graphics::Get();
    if (additive)
        graphics->SetAdditive(true);
    const math::Vec2 size = part.sprite.GetScaledSize(1.0f);
    part.sprite.size = size;
    // The length is in screen heights, hence the correction of x: size.y = 0.2, scale = 2 and d =
    // (1, 0) give (0.4, 0), which is (0.2, 0) on a screen twice as wide as high.
    math::Vec2 v = d * (size.y * scale);
    v.x *= screen.heightOverWidth;
    const math::Vec2 tip = pivot + v;
    math::Vec2 uvA, uvB;
    part.sprite.GetUV(uvA, uvB);
    // The pose is mirrored already; swapping the horizontal texture coordinates mirrors the
    // picture to match.
    if (flipped)
        std::swap(uvA.x, uvB.x);
    part.sprite.BindTexture();
    // Taken from the final points, so it contains flipping and extra rotation.
    const float angle = math::ScreenAngleBetweenPoints(pivot, tip);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count =
        Graphics::BuildRotatedQuad((pivot + tip) * 0.5f, size * scale, angle, uvA, uvB, colour, vertices);
    // Vertices are in pixels with the border included: x = 110.7 with a border of 10 on a screen
    // 1000 wide gives (110 - 10) / 1000 = 0.1.
    if (trackBounds)
        for (uint32_t i = 0; i < count; ++i)
            Widen(drawnMin, drawnMax,
                  {(std::floor(vertices[i].x) - static_cast<float>(Graphics::BorderX)) * screen.invWidth,
                   (std::floor(vertices[i].y) - static_cast<float>(Graphics::BorderY)) * screen.invHeight});
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    // Switched back after each part, so that later drawing does not inherit the additive state.
    if (additive)
        graphics->SetAdditive(false);
}

// An estimate relative to the biped's position, not the exact quads. False means that no part had
// an image and the box is the animation's own; without an animation it then stays inside out.
bool Biped::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    min = {1000.0f, 1000.0f};
    max = {-1000.0f, -1000.0f};
    bool any = false;
    for (const std::unique_ptr<BipedPart>& part : parts) {
        if (!part || !part->HasImage())
            continue;
        any = true;
        math::Vec2 p, d;
        GetPartTransform(*part, p, d);
        // Screen fractions, as every user of the box takes it.
        p.x *= screen.widthOverHeight;
        d.x *= screen.heightOverWidth;
        const math::Vec2 size = part->sprite.size;
        const math::Vec2 c = p + d * (size.y * scale);
        // Half the mean of width and height: a size of (0.2, 0.6) puts a square reaching 0.2 to
        // each side around the far end.
        const float r = (size.x + size.y) * 0.25f;
        Widen(min, max, p);
        Widen(min, max, c - math::Vec2(r, r));
        Widen(min, max, c + math::Vec2(r, r));
    }
    if (!any)
        GetAnimationBounds(min, max);
    return any;
}

// Without an animation min and max are left untouched, so a caller that has not checked for one
// must set them first.
void Biped::GetAnimationBounds(math::Vec2& min, math::Vec2& max) const
{
    if (!animation)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    min = {animation->boundsMin.x * screen.invWidth, animation->boundsMin.y * screen.invHeight};
    max = {animation->boundsMax.x * screen.invWidth, animation->boundsMax.y * screen.invHeight};
}

} // namespace bones
