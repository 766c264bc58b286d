// What lies under a point of a biped, and where its parts are for owners
// that attach things to them.
#include "engine/bones/biped.h"
#include "engine/math/angles.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"

namespace bones {

// Returns the first part in list order whose quad holds the point and, with pixelHitTest on, whose
// image is hit there too. The tolerance matters just for the mask test.
BipedPart* Biped::HitTest(const math::Vec2& point, float tolerance)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 local = point - position;
    for (const std::unique_ptr<BipedPart>& slot : parts) {
        if (!slot || !slot->HasImage())
            continue;
        BipedPart& part = *slot;
        math::Vec2 p, d;
        GetPartTransform(part, p, d);
        // The pivot goes from part space to screen fractions, while the direction, measured in
        // screen heights, shrinks to fractions of the width. On a 1000 by 500 screen a direction
        // of (1, 0) becomes (0.5, 0).
        d.x *= screen.heightOverWidth;
        p.x *= screen.widthOverHeight;
        const math::Vec2 size = part.sprite.size * scale;
        const math::Vec2 n(d.y, -d.x);
        const float h = size.x / 2.0f;
        // Two corners lie beside the pivot, two at the far end. With p = (0, 0), d = (0, 1) and
        // size (2, 4), n is (1, 0) and the corners are (1, 0), (1, 4), (-1, 4), (-1, 0).
        const math::Vec2 quad[4] = {p + n * h, p + n * h + d * size.y, p - n * h + d * size.y, p - n * h};
        if (!math::PointInPolygon(local, quad, 4))
            continue;
        if (!pixelHitTest)
            return &part;
        // The point in the sprite's own upright frame, its corner at (0, 0).
        const math::Vec2 middle = position + p + d * (size.y / 2.0f);
        math::Vec2 q = point - middle;
        q.Rotate(math::VectorToAngle(d));
        q += size * 0.5f;
        // The part's own sprite is used for the test and keeps this position and size afterwards;
        // RenderPart sets the size anew before drawing.
        part.sprite.pos = {0.0f, 0.0f};
        part.sprite.size = size;
        part.sprite.RefreshMask();
        // A part without a mask falls back to the sprite's rectangle.
        const bool hit = part.sprite.mask ? part.sprite.HitTest(q, false, tolerance) : part.sprite.Contains(q, false, 0.0f);
        if (hit)
            return &part;
    }
    return nullptr;
}

// Tests the line from each pivot along the part's height instead of its picture, so parts without
// images can be hit too.
BipedPart* Biped::HitTestBones(const math::Vec2& point)
{
    if (!animation)
        return nullptr;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 local = point - position;
    math::Vec2 min, max;
    GetAnimationBounds(min, max);
    if (local.x < min.x || local.y < min.y || local.x > max.x || local.y > max.y)
        return nullptr;
    // Ten pixels as a fraction of the width: 0.01 on a screen 1000 wide.
    const float radius = 10.0f * screen.invWidth;
    for (const std::unique_ptr<BipedPart>& part : parts) {
        math::Vec2 p, d;
        // A true result also means that animationPart is set, which the tip below relies on.
        if (!part || !GetPartTransform(*part, p, d))
            continue;
        // In screen fractions, as the point is.
        p.x *= screen.widthOverHeight;
        d.x *= screen.heightOverWidth;
        const math::Vec2 tip = p + d * (part->animationPart->height * screen.invHeight);
        float depth = 0.0f;
        math::Vec2 normal;
        if (math::CircleSegmentContact(local, radius, p, tip, radius, depth, normal))
            return part.get();
    }
    return nullptr;
}

void Biped::SetImagesLoaded(bool on, bool force)
{
    // The flag doubles as the record of what was done last, so an unchanged state skips the parts
    // unless forced.
    if (!force && on == pixelHitTest)
        return;
    pixelHitTest = on;
    for (const std::unique_ptr<BipedPart>& part : parts) {
        if (!part || !part->HasImage())
            continue;
        if (on)
            part->sprite.CreateMask();
        else
            part->sprite.FreeMask();
    }
}

// Unlike GetPartTransform this leaves out scale and does not pass loop on. The results stay in
// part space, relative to the biped.
bool Biped::GetPartPose(const BipedPart* part, math::Vec2& pivot, math::Vec2& tip, math::Vec2& direction,
                        float& angle) const
{
    if (!part || !part->animationPart || !part->animationPart->InterpolateAngle(time, pivot, angle))
        return false;
    const math::Vec2 size = part->sprite.GetScaledSize(1.0f);
    direction = math::AngleToDirection(angle);
    // Flipping mirrors pivot and direction; angle stays as interpolated.
    if (flipped) {
        pivot.x = -pivot.x;
        direction.x = -direction.x;
    }
    tip = pivot + direction * size.y;
    return true;
}

} // namespace bones
