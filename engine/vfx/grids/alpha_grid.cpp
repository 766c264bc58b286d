/*
 * Works out the alpha of each grid point as the product of what the shapes leave there, so
 * overlapping holes add up without any order between them. Shape changes only set the dirty flag,
 * and the next Prepare does the work once for all of them.
 */
#include "engine/vfx/grids/alpha_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/vfx/owned_list.h"

namespace vfx {

AlphaShape* VFXAlphaGrid::AddShape(const math::Vec2& centre, float radius, float innerFraction)
{
    if (radius < math::kEpsilon)
        return nullptr;
    auto shape = std::make_unique<AlphaShape>();
    shape->centre = centre;
    shape->radius = radius;
    shape->innerFraction = std::clamp(innerFraction, 0.0f, 1.0f);
    shapes_.push_back(std::move(shape));
    dirty = true;
    // The grid keeps ownership. The pointer stays valid while other shapes come and go, since the
    // list holds pointers and not the shapes themselves.
    return shapes_.back().get();
}

void VFXAlphaGrid::RemoveShape(AlphaShape* shape)
{
    if (EraseOwned(shapes_, shape))
        dirty = true;
}

void VFXAlphaGrid::PlaceSprite(AlphaShape& shape)
{
    ui::UISprite& sprite = shape.sprite;
    sprite.size = sprite.GetScaledSize(shape.scale);
    sprite.pos = shape.centre - sprite.size * 0.5f;
    sprite.rotation = 0.0f;
    // The pixel test reads the sprite's alpha mask.
    if (!sprite.mask)
        sprite.CreateMask();
}

float VFXAlphaGrid::Cover(AlphaShape& shape, const math::Vec2& point)
{
    if (!shape.enabled)
        return 1.0f;
    if (shape.sprite.HasImage())
        return shape.sprite.HitTest(point, false, 0.0f) ? 0.0f : 1.0f;
    // Brings y into units of the screen's width, so that the radius counts in widths and the hole
    // looks round on screen.
    const math::Vec2 d(point.x - shape.centre.x, (point.y - shape.centre.y) * math::GetScreenMetrics().heightOverWidth);
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float outer = shape.radius * shape.scale;
    if (distance >= outer)
        return 1.0f;
    const float inner = shape.innerFraction * outer;
    if (distance < inner)
        return 0.0f;
    // With radius 0.2 and inner fraction 0.5, a point at 0.15 gets (0.15 - 0.1) / 0.1 = 0.5. The
    // divisor cannot be 0: were inner equal to outer, one of the returns above would have been
    // taken.
    return (distance - inner) / (outer - inner);
}

void VFXAlphaGrid::Prepare()
{
    if (!dirty)
        return;
    dirty = false;
    for (const std::unique_ptr<AlphaShape>& shape : shapes_)
        if (shape->enabled && shape->sprite.HasImage())
            PlaceSprite(*shape);
    for (GridPoint& point : points) {
        // Starts again from opaque, or the products of earlier passes would pile up.
        point.colour.w = 1.0f;
        for (const std::unique_ptr<AlphaShape>& shape : shapes_) {
            const float c = Cover(*shape, point.pos);
            point.colour.w *= invert ? 1.0f - c : c;
        }
    }
}

} // namespace vfx
