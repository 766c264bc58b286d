/*
 * Draws the pieces of a shattered interface sprite. The constructor copies the source's image,
 * texture rectangle, size and blending into a sprite of its own, and Render submits the caller's
 * vertices as one triangle list.
 */
#include "engine/vfx/shatter/shatter_element.h"

#include "engine/render/graphics.h"

namespace vfx {

VFXShatterSprite::VFXShatterSprite(const ui::UISprite& source)
{
    ImageName = source.GetImageName();
    Sprite.Create(ImageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), source.additive);
    Sprite.uvMin = source.uvMin;
    Sprite.uvMax = source.uvMax;
    Sprite.size = source.size;
}

void VFXShatterSprite::Update(float dt) { Sprite.Tick(dt); }

void VFXShatterSprite::Render(ScreenVertex* vertices, uint32_t count)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !vertices || count == 0)
        return;
    const math::Vec2& from = Sprite.uvMin;
    const math::Vec2& to = Sprite.uvMax;
    // The remap writes over the caller's vertices, so each call needs fresh 0..1 coordinates; with
    // a rectangle from 0.25 to 0.75, u = 1 becomes 0.75.
    if (from.x > 0.0f || from.y > 0.0f || to.x < 1.0f || to.y < 1.0f) {
        for (uint32_t i = 0; i < count; ++i) {
            vertices[i].u = from.x + (to.x - from.x) * vertices[i].u;
            vertices[i].v = from.y + (to.y - from.y) * vertices[i].v;
        }
    }
    Sprite.BindTexture();
    if (Sprite.additive)
        graphics->SetAdditive(true);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    if (Sprite.additive)
        graphics->SetAdditive(false);
}

} // namespace vfx
