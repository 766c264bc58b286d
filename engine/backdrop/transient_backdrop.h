#pragma once
// A light-weight background: one screen-filling image and image decals in
// layers, some drifting across the screen and wrapping round its edges,
// read from and written to a small Lua file (tables Transient and
// Transient_Background). An owner holds one through TransientAddon, updates
// and draws it every frame. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class State;
}

namespace script {
class WriteLua;
}

namespace backdrop {

class TransientBackdrop;

class TransientDecal {
public:
    explicit TransientDecal(TransientBackdrop* backdrop) : owner(backdrop) {}
    virtual ~TransientDecal() = default;

    // With move and a direction, drifts; leaving past one edge it comes
    // back in from the opposite one.
    virtual void Update(float dt, bool move);
    virtual void Render();

    void Init(const std::string& image, const math::Vec2& at, const math::Vec2& dir);
    bool HitTest(const math::Vec2& point) const;

    ui::UISprite sprite; // its size is the image's natural size
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 startPosition{0.0f, 0.0f}; // what the file keeps
    math::Vec2 Dir{0.0f, 0.0f};           // screen fractions per second
    int32_t Layer = 0;
    TransientBackdrop* owner; // not owned
    std::string Image;
    bool visible = true;
};

class TransientBackdrop {
public:
    TransientBackdrop() = default;
    virtual ~TransientBackdrop();
    TransientBackdrop(const TransientBackdrop&) = delete;
    TransientBackdrop& operator=(const TransientBackdrop&) = delete;

    virtual void Clear();
    virtual void Update(float dt, bool move);
    virtual void RenderBackground();
    // In list order, not snapped to whole pixels.
    virtual void RenderDecals();
    // False, logged, when the file cannot be read or run, and when it has
    // no Transient table.
    virtual bool Load(const std::string& path, bool clearFirst);
    // False when the file cannot be written.
    virtual bool Save(const std::string& path);
    virtual math::Vec2 GetOffset() const { return math::Vec2(0.0f, 0.0f); }
    virtual bool IsEmpty() const { return decals_.empty(); }

    void Render();
    // True when the state defines Transient as a table.
    bool ReadBody(luaplus::State& state);
    void WriteBody(script::WriteLua& writer) const;
    // The image over the screen at one pixel per screen pixel when it is
    // larger, stretched when smaller; false when it cannot be loaded.
    bool SetBackground(const std::string& image);
    // Placed after the decals of its layer and below.
    TransientDecal* AddDecal(const std::string& image, const math::Vec2& at, const math::Vec2& dir, int32_t layer);
    // The visible decal drawn last under the point.
    TransientDecal* PickDecal(const math::Vec2& point) const;
    // Takes every occurrence out; the decals left.
    int32_t RemoveDecal(TransientDecal* decal, bool destroy);

    const std::vector<TransientDecal*>& Decals() const { return decals_; }
    const std::string& GetPath() const { return path_; }
    const ui::UISprite& Background() const { return background_; }

private:
    ui::UISprite background_;
    std::string path_;
    std::vector<TransientDecal*> decals_; // owned; ascending Layer
};

// What an owner mixes in to hold a backdrop: none when it asked for none.
class TransientAddon {
public:
    explicit TransientAddon(bool createBackdrop);
    virtual ~TransientAddon();

    TransientDecal* AddDecal(const std::string& image, const math::Vec2& at, const math::Vec2& dir, int32_t layer);
    TransientDecal* PickDecal(const math::Vec2& point) const;
    int32_t RemoveDecal(TransientDecal* decal, bool destroy);

    std::unique_ptr<TransientBackdrop> backdrop;
};

} // namespace backdrop
