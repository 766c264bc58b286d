/*
 * Gathers the quads of a sprite's copies in a static buffer and draws them in batches.
 * DrawSpriteBatch appends at the running count, and Flush draws what has gathered and sets the
 * count back to zero. As the buffer is shared, one batch has to end before another begins.
 */
#include "engine/background/sprite_batch_draw.h"

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace background {

namespace {

ScreenVertex* SharedBuffer()
{
    static ScreenVertex vertices[kBatchVertices];
    return vertices;
}

// The frame at share f of the playback; a share that gives no whole number
// of frames (not a number, or far out) shows the first.
int32_t FrameAt(float f, int32_t playbackCount)
{
    // A share of 0.55 in 8 frames gives 4.4, so frame 4. The range test comes before the cast,
    // which is undefined for values an int32_t cannot hold; comparisons with a NaN are false, so
    // it gives 0 too.
    const double frame = static_cast<double>(f) * playbackCount;
    return frame > -2147483648.0 && frame < 2147483648.0 ? static_cast<int32_t>(frame) : 0;
}

void Flush(Graphics& graphics, const ui::UISprite& sprite, ScreenVertex* vertices, uint32_t& count)
{
    sprite.BindTexture();
    if (sprite.additive)
        graphics.SetAdditive(true);
    graphics.DrawArray(vertices, count, kPrimTriangleList);
    if (sprite.additive)
        graphics.SetAdditive(false);
    count = 0;
}

} // namespace

void DrawSpriteBatch(ui::UISprite& sprite, const std::vector<SpriteBatchEntry>& entries)
{
    Graphics* graphics = Graphics::Get();
    const ui::SpriteInstance* frames = sprite.instance;
    if (!graphics || !sprite.HasImage() || entries.empty())
        return;
    ScreenVertex* vertices = SharedBuffer();
    uint32_t count = 0;
    for (const SpriteBatchEntry& entry : entries) {
        math::Vec2 uv0, uv1;
        if (frames)
            frames->GetFrameUV(FrameAt(entry.f, frames->frameCount), uv0, uv1);
        else
            sprite.GetUV(uv0, uv1);
        count += Graphics::BuildQuadByMode(sprite.quadMode, math::Vec2(entry.x, entry.y), sprite.size, uv0, uv1,
                                           sprite.colour, vertices + count);
        // Tested after each quad, so the next one has room before it is built. At six vertices a
        // quad, 3333 quads make 19998, and six more would pass 20000.
        if (count + Graphics::kQuadVertexCount > kBatchVertices)
            Flush(*graphics, sprite, vertices, count);
    }
    if (count > 0)
        Flush(*graphics, sprite, vertices, count);
}

} // namespace background
