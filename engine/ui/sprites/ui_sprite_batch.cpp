/*
 * Collects sprites and draws them with few draw calls by joining neighbouring entries of the same
 * texture in the renderer's shared vertex array. Callers add entries and then call Render, which
 * leaves the batch empty for the next round. An entry holds a plain pointer, so its sprite must
 * live until Render. The position is copied when the sprite is added, while size, colour, window
 * and texture are read at Render.
 */
#include "engine/ui/sprites/ui_sprite_batch.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace ui {

UISpriteBatch::UISpriteBatch() = default;

bool UISpriteBatch::Add(UISprite* sprite, float degrees)
{
    if (count_ >= kCapacity)
        return false;
    // Nothing to draw is not a failure: false is kept for a full batch.
    if (!sprite)
        return true;
    sprite->rotation = degrees;
    Entry& entry = entries_[count_++];
    // Slots are used again after each Render, so a clip or rotation from an earlier round must be
    // wiped.
    entry = Entry();
    entry.sprite = sprite;
    // Copying the position lets one sprite be added several times at different places.
    entry.pos = sprite->pos;
    entry.angle = degrees;
    entry.rotated = std::fabs(degrees) > kRotationThreshold;
    return true;
}

bool UISpriteBatch::AddClipped(UISprite* sprite, const math::Vec2& clipMin, const math::Vec2& clipMax)
{
    if (count_ >= kCapacity)
        return false;
    if (!sprite)
        return true;
    Entry& entry = entries_[count_++];
    entry = Entry();
    entry.sprite = sprite;
    entry.pos = sprite->pos;
    entry.clipped = true;
    entry.clipMin = clipMin;
    entry.clipMax = clipMax;
    return true;
}

Image* UISpriteBatch::ImageOf(const Entry& entry)
{
    return entry.sprite ? entry.sprite->Texture() : nullptr;
}

// Sprites of the same file own separate Image objects but share one surface, so comparing surfaces
// lets them go into one draw call.
const void* UISpriteBatch::TextureKey(const Image* image)
{
    if (!image)
        return nullptr;
    const Surface* surface = image->GetSurface();
    return surface ? static_cast<const void*>(surface) : static_cast<const void*>(image);
}

uint32_t UISpriteBatch::BuildEntry(Entry& entry, const math::Vec2& offset, float scale, ScreenVertex* out) const
{
    UISprite& sprite = *entry.sprite;
    if (entry.clipped) {
        // BuildClipped takes the position from the sprite itself, so the shifted one is written
        // there and remains after the call.
        sprite.pos = entry.pos - offset;
        return sprite.BuildClipped(entry.clipMin, entry.clipMax, out);
    }
    // A position of 0.6 with offset 0.2 and scale 2 lands at 0.8. Rotation is tested before
    // quadMode, so a rotated entry ignores the mode.
    const math::Vec2 at = (entry.pos - offset) * scale;
    const math::Vec2 extent = sprite.size * scale;
    if (entry.rotated)
        return Graphics::BuildRotatedQuad(at, extent, entry.angle, sprite.uvMin, sprite.uvMax, sprite.colour, out);
    if (sprite.quadMode != 0)
        return Graphics::BuildQuadByMode(sprite.quadMode, at, extent, sprite.uvMin, sprite.uvMax, sprite.colour, out);
    return Graphics::BuildQuad(at, extent, sprite.uvMin, sprite.uvMax, sprite.colour, out);
}

void UISpriteBatch::Render(const math::Vec2& offset, float scale, bool sortByTexture)
{
    if (count_ == 0)
        return;
    Graphics* graphics = Graphics::Get();
    if (!graphics) {
        count_ = 0;
        return;
    }
    // Sorting gives up the order of adding, even among equal textures since std::sort is not
    // stable, so overlapping sprites may change places. std::less is used because plain < does not
    // guarantee an order for unrelated pointers.
    if (sortByTexture)
        std::sort(entries_, entries_ + count_, [](const Entry& a, const Entry& b) {
            return std::less<const void*>()(TextureKey(ImageOf(a)), TextureKey(ImageOf(b)));
        });
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    vertexCount_ = 0;
    Image* bound = ImageOf(entries_[0]);
    graphics->SetTexture(0, bound);
    for (int32_t i = 0; i < count_; ++i) {
        Entry& entry = entries_[i];
        Image* image = ImageOf(entry);
        if (!image)
            continue;
        // The collected quads belong to the old texture and must be drawn before the new one is
        // bound. If the first entry had no texture, this flush has nothing to draw.
        if (TextureKey(image) != TextureKey(bound)) {
            FlushVertices();
            bound = image;
            graphics->SetTexture(0, bound);
        } else if (vertexCount_ + Graphics::kQuadVertexCount > Graphics::kQuadVertexCapacity) {
            FlushVertices();
            graphics->SetTexture(0, bound);
        }
        // A sprite clipped away completely adds 0 vertices, and the next entry writes to the same
        // place.
        vertexCount_ += BuildEntry(entry, offset, scale, vertices + vertexCount_);
    }
    // The last run has no texture change after it to trigger its drawing.
    FlushVertices();
    count_ = 0;
}

void UISpriteBatch::FlushVertices()
{
    Graphics* graphics = Graphics::Get();
    if (graphics && vertexCount_ > 0)
        graphics->DrawArray(Graphics::GetQuadVertices(), vertexCount_, kPrimTriangleList);
    vertexCount_ = 0;
}

} // namespace ui
