#pragma once
// Invisible room items that take clicks in a rectangle placed against the
// edges of the visible part of the room: a strip along the bottom of the
// screen that leads back, a corner button, a band across the whole width.
// The zone's image names its place ("topleft" ... "bottom"); the Properties
// flags FillW and FillH of its item record stretch it over the visible
// width or height. The rectangle is worked out again on the first tick
// after the place or the room changed and whenever the screen size
// changes. A click mask is a zone whose clicks count only on the opaque
// pixels of a picture; code makes it from the picture. Main thread only.
#include <cstdint>
#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

class GameApp;

namespace hom {

class HOMItemClickZone : public HOMItem {
public:
    // Places by the image name; 0 leaves the layout's position.
    enum Alignment : int32_t {
        kNone = 0,
        kTopLeft,
        kTopRight,
        kTop,
        kLeft,
        kCenter,
        kRight,
        kBottomLeft,
        kBottomRight,
        kBottom
    };

    // Hears the application's screen-size changes while it lives.
    explicit HOMItemClickZone(HOMRoom* room);
    ~HOMItemClickZone() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void OnRoomReady() override { layoutPending = true; }
    void Tick(float dt) override;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    // The place named; the rectangle follows at the next tick.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "clickzone"; }
    bool CountsForRoomBounds() override { return false; }

    // Stretches and places the item in the visible part of its room; waits
    // while the room loads.
    void Layout();

    int32_t alignment = kNone;
    bool fillWidth = false;
    bool fillHeight = false;
    bool layoutPending = false;

private:
    static void OnScreenSizeChanged(GameApp* app, void* self, void* user);

    GameApp* app_ = nullptr;
};

class HOMItemClickMask : public HOMItemClickZone {
public:
    using HOMItemClickZone::HOMItemClickZone;
    ~HOMItemClickMask() override;

    // Only over the picture's opaque pixels.
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "clickmask"; }
    void* GetKindData() override { return &picture; }

    // The picture maskImage and an item of its natural size at the position;
    // false when the picture cannot be loaded.
    bool InitFromMask(const std::string& name, const std::string& maskImage, const math::Vec2& position,
                      int32_t layer, const std::string& image);

    ui::UISprite picture;
};

} // namespace hom
