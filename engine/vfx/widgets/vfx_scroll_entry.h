#pragma once
// One entry of a scrolling image strip: a quad that travels towards the
// place its strip's layout gives it, with a darkened mirror image below.
// The plain entry draws its outlines through the debug drawing; the image
// entry draws a picture.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {

class VFXScrollData;

class VFXScrollEntry {
public:
    // Where the entry stands against the strip's middle.
    enum Side : int32_t { kLeft = 0, kRight = 1, kMiddle = 2 };
    // Corner order of the quads.
    enum Corner : int32_t { kTopLeft = 0, kBottomLeft = 1, kBottomRight = 2, kTopRight = 3 };

    explicit VFXScrollEntry(VFXScrollData& owner);
    virtual ~VFXScrollEntry() = default;
    VFXScrollEntry(const VFXScrollEntry&) = delete;
    VFXScrollEntry& operator=(const VFXScrollEntry&) = delete;

    // Outlines of the quad and of its mirror image.
    virtual void Render(const math::Vec2& offset, float scale);
    // Each corner travels straight towards its target at the strip's
    // corner speed.
    virtual void Update(float dt);

    // Each recomputes the target quad.
    void SetIndex(int32_t i);
    void SetPosition(float p);
    // The target quad for the index and the strip's position.
    void Layout();

    // x between the target quad's left and right, y between the inner ends
    // of the current left and right edges; edges count.
    bool HitTest(const math::Vec2& point) const;
    // A current corner on the screen, or the quad spanning the screen
    // from left to right.
    bool IsOnScreen(const math::Vec2& offset, float scale) const;
    // The mirror image below the current quad, in the quad's corner order.
    void GetReflection(math::Vec2 out[4]) const;

    VFXScrollData& owner;
    math::Vec2 corners[4];
    math::Vec2 targetCorners[4];
    math::Vec2 reflectionOffset;
    int32_t index = 0;
    float position = 0.0f;
    int32_t side = kLeft;
};

class VFXScrollImageEntry : public VFXScrollEntry {
public:
    explicit VFXScrollImageEntry(VFXScrollData& owner) : VFXScrollEntry(owner) {}

    // The picture mapped onto the quad as a grid, then its mirror image;
    // nothing off the screen or without a loaded picture.
    void Render(const math::Vec2& offset, float scale) override;
    // Also plays an animated picture.
    void Update(float dt) override;

    void BindTexture() const { sprite.BindTexture(); }

    std::string imageName;
    ui::UISprite sprite;
};

} // namespace vfx
