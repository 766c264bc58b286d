#pragma once
// The player of one vertex animation of the set: one entry per object,
// kept in draw order, each with the sprite of its current texture. Owners
// set the public fields (position, scale, speed, blending, mirroring, loop,
// interpolation, texture suffixes, the entries' colours) and call Update
// then Render every frame, on the main thread.
//
// Sources: vanim.cpp (animation, time, order, geometry), vanim_render.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bones/vanim_data.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/value_parsers.h"

namespace bones {

struct VAnimEntry {
    // Drawn instead of the keyframe textures when not empty.
    std::string forcedTexture;
    bool visible = true;
    util::HashedName currentTexture; // the texture loaded in the sprite
    ui::UISprite sprite;
    uint32_t colour = 0xFFFFFFFFu; // owners set it to fade
    const VAnimObject* object = nullptr;
    float sort = 0.0f; // the current keyframe's
    // Replaces the player's suffix when not empty.
    std::string textureSuffix;
    // The object's box as last drawn; empty until drawn.
    math::Vec2 screenMin{1e11f, 1e11f};
    math::Vec2 screenMax{-1e11f, -1e11f};
};

class VAnim {
public:
    VAnim();
    ~VAnim();
    VAnim(const VAnim&) = delete;
    VAnim& operator=(const VAnim&) = delete;

    // The set's animation of exactly that name; the entries are made anew.
    // Returns what the first Update returns (false without an animation).
    bool SetAnimation(const std::string& name);
    // False when the time ran past either end (with loop it then wraps).
    bool Update(float dt);
    // Draws each object as one indexed triangle list.
    void Render(const math::Vec2& offset, float zoom);
    void SetRotation(float degrees);
    // Turns, scales, mirrors (unless facing) and places a point.
    void TransformPoint(math::Vec2& point) const;
    // The union of the objects' boxes, unscaled and untransformed.
    void GetBounds(math::Vec2& min, math::Vec2& max) const;
    // The first entry in draw order whose last drawn box holds the point.
    VAnimEntry* HitTest(const math::Vec2& point) const;
    // Every entry loads its texture again at its next draw.
    void ReloadImages();

    const VAnimData* GetAnimation() const { return animation; }
    const std::vector<std::unique_ptr<VAnimEntry>>& Entries() const { return entries; }
    const std::string& GetAnimationName() const { return animationName; }
    float GetTime() const { return time; }
    // Back to the first frame.
    void ResetTime() { time = 0.0f; }

    // --- Set by owners -----------------------------------------------------------
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 scale{1.0f, 1.0f};
    float speed = 1.0f;
    bool additive = false;
    bool facing = false; // false mirrors the drawing about the position
    bool loop = true;
    bool interpolate = true; // blend vertices between frames
    std::string textureSuffix;

private:
    const VAnimData* animation = nullptr;
    std::vector<std::unique_ptr<VAnimEntry>> entries; // sorted by sort value
    std::string animationName;
    float time = 0.0f;
    float lastStep = 0.0f;
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{1.0f, 1.0f};
    float rotation = 0.0f;
    float rotationCos = 1.0f;
    float rotationSin = 0.0f;
};

} // namespace bones
