/*
 * Keeps a picture's sprite, image name and quarter turns in step, and draws it at its table
 * position less the view offset passed in.
 */
#include "hom/tabletop/table_deco.h"

#include <utility>

namespace tabletop {

void TableDeco::SetImage(const std::string& imageName)
{
    image = imageName;
    // The turns are read before Create and put back afterwards, so a new picture keeps the old
    // rotation whatever Create does to quadMode.
    const int32_t turns = sprite.quadMode;
    sprite.Create(imageName, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    sprite.SetTransform({0.0f, 0.0f}, sprite.GetScaledSize(1.0f), 0.0f, 0xFFFFFFFFu);
    sprite.quadMode = turns;
}

void TableDeco::Tick(float dt)
{
    sprite.Tick(dt);
}

void TableDeco::Render(const math::Vec2& offset)
{
    RenderAt(position - offset);
}

void TableDeco::RenderAt(const math::Vec2& p)
{
    if (!sprite.HasImage())
        return;
    sprite.pos = p;
    sprite.Render();
}

bool TableDeco::Contains(const math::Vec2& point) const
{
    math::Vec2 extent = sprite.size;
    // A 0.2 by 0.1 picture turned once is tested as 0.1 by 0.2.
    if (GetRotation() == 1 || GetRotation() == 3)
        std::swap(extent.x, extent.y);
    return point.x >= position.x && point.x <= position.x + extent.x && point.y >= position.y &&
           point.y <= position.y + extent.y;
}

} // namespace tabletop
