#pragma once
// A grid that fades its picture around shapes: circles whose alpha falls to
// 0 inside (sharply, or as a ramp from the rim inwards) and sprite shapes
// that cut the picture where their own pixels are solid. With `invert` the
// picture shows only inside the shapes. The alphas are worked out again
// before the next texture is bound once the grid is marked dirty (adding or
// removing a shape marks it; an owner that changes a shape's fields marks
// it itself).
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/grids/vert_grid.h"

namespace vfx {

struct AlphaShape {
    math::Vec2 centre;
    float radius = 0.0f;
    // Share of the radius inside which the picture is cut away: 1 cuts a
    // hard hole, 0 ramps the alpha from the centre to the rim.
    float innerFraction = 0.0f;
    float scale = 1.0f;
    // With an image the shape is the sprite's solid pixels, else a circle.
    ui::UISprite sprite;
    bool enabled = true;
};

class VFXAlphaGrid : public VFXVertGrid {
public:
    // Works the alphas out when dirty.
    void Prepare() override;

    // An enabled circle with the inner fraction clamped to [0, 1]; null
    // (nothing added) for a radius below 0.00001.
    AlphaShape* AddShape(const math::Vec2& centre, float radius, float innerFraction);
    // Deletes a shape the grid holds; the others keep their order.
    void RemoveShape(AlphaShape* shape);
    const std::vector<std::unique_ptr<AlphaShape>>& Shapes() const { return shapes_; }

    bool invert = false;
    bool dirty = true;

private:
    // 0 where the shape cuts the picture at the point, 1 where it leaves it.
    static float Cover(AlphaShape& shape, const math::Vec2& point);
    // Places a sprite shape's sprite over its centre at its scale.
    static void PlaceSprite(AlphaShape& shape);

    std::vector<std::unique_ptr<AlphaShape>> shapes_;
};

} // namespace vfx
