#pragma once
// The picture a shatter effect cuts into pieces and draws: the effect
// builds the pieces' triangles and hands them to the element, which draws
// them with its texture. Its one kind is a copy of an interface sprite.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

struct ScreenVertex;

namespace vfx {

class VFXShatterElement {
public:
    virtual ~VFXShatterElement() = default;
    // Advances the picture's animation.
    virtual void Update(float dt) = 0;
    // Draws the triangle list with the picture's texture; the vertices'
    // texture coordinates run over the whole picture.
    virtual void Render(ScreenVertex* vertices, uint32_t count) = 0;
    // The picture's size in screen fractions.
    virtual void GetSize(math::Vec2& size) const = 0;

    std::string ImageName;
};

class VFXShatterSprite : public VFXShatterElement {
public:
    // The source's image loaded afresh (no alpha mask), with the source's
    // texture rectangle and size.
    explicit VFXShatterSprite(const ui::UISprite& source);

    void Update(float dt) override;
    // Texture coordinates mapped into the sprite's texture rectangle when it
    // is not the whole texture; additive for an additive sprite.
    void Render(ScreenVertex* vertices, uint32_t count) override;
    void GetSize(math::Vec2& size) const override { size = Sprite.size; }

    ui::UISprite Sprite;
};

} // namespace vfx
