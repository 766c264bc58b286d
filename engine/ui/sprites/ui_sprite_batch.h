#pragma once
// Many sprites drawn in few calls: up to kCapacity sprites are queued, then
// drawn as triangle lists, one draw call per run of sprites that share a
// texture (optionally ordered by texture first, so that each texture makes
// one run). Room frames and card-table tiles draw through it.
//
// Sprites are not owned and must live until the batch is drawn. Main
// thread only.
#include <cstdint>

#include "engine/math/vector.h"

class Image;
struct ScreenVertex;

namespace ui {

class UISprite;

class UISpriteBatch {
public:
    static constexpr int32_t kCapacity = 1000;
    // Turns within this many degrees count as none.
    static constexpr float kRotationThreshold = 0.1f;

    UISpriteBatch();

    // Queues the sprite at its position, turned by degrees (stored in its
    // rotation). False once kCapacity sprites are queued: draw, then queue
    // again. A null sprite is accepted and ignored.
    bool Add(UISprite* sprite, float degrees);
    // Queues the sprite to be drawn cut to clipMin..clipMax.
    bool AddClipped(UISprite* sprite, const math::Vec2& clipMin, const math::Vec2& clipMax);
    // Draws the queue at (position - offset) x scale and empties it; with
    // sortByTexture the sprites are first ordered by texture (the order
    // among sprites of one texture is not kept). Sprites without a texture
    // are left out.
    void Render(const math::Vec2& offset, float scale, bool sortByTexture);
    // Draws the vertices gathered so far with the bound texture.
    void FlushVertices();

    int32_t Count() const { return count_; }

private:
    struct Entry {
        UISprite* sprite = nullptr;
        math::Vec2 pos;
        bool clipped = false;
        bool rotated = false;
        math::Vec2 clipMin;
        math::Vec2 clipMax;
        float angle = 0.0f;
    };

    // The sprite's image, and the texture it shows by which entries are
    // ordered and runs are cut: images of one file share their surface.
    static Image* ImageOf(const Entry& entry);
    static const void* TextureKey(const Image* image);
    // The entry's vertices at the end of the gathered ones; the count written.
    uint32_t BuildEntry(Entry& entry, const math::Vec2& offset, float scale, ScreenVertex* out) const;

    Entry entries_[kCapacity];
    int32_t count_ = 0;
    uint32_t vertexCount_ = 0;
};

} // namespace ui
