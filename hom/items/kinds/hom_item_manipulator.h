#pragma once
// A small control that sits on another room item and follows it: it shows
// a normal, a hover or a pressed picture and tells its owner's callback
// when the mouse enters it (1), leaves it (2) and clicks it (0: released
// over it after a press over it). A press released elsewhere still counts
// as a click the next time the mouse is over the control with the button
// up. Piece-swapping minigames attach one to a piece as its rotate button,
// with the policy object's rotate icons; code makes it, not the item
// factory. Main thread only.
#include <cstdint>
#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemManipulator : public HOMItem {
public:
    enum Event : int32_t { kClick = 0, kEnter = 1, kLeave = 2 };
    using Callback = void (*)(HOMItemManipulator* control, int32_t event, void* user);

    explicit HOMItemManipulator(HOMRoom* room) : HOMItem(room) {}
    ~HOMItemManipulator() override;

    // Detached, initialised, active.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    // The current picture at its own size, centred in the item's rectangle.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // The hotspot when it has one, else the opaque pixels of the normal picture.
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "manipulator"; }

    // No target, callback or user data; not inside.
    virtual void Detach();
    // Sits on the target, one layer in front of it, with the policy's
    // rotate icons; the callback hears the control's events.
    void Attach(HOMItem* target, Callback callback, void* user);

    ui::UISprite normal;
    ui::UISprite hover;
    ui::UISprite pressedPicture;
    ui::UISprite* current = &normal;
    bool inside = false;
    bool pressed = false;
    HOMItem* target = nullptr;
    Callback callback = nullptr;
    void* user = nullptr;

private:
    // The normal picture placed where it is drawn, its mask up to date.
    void PlaceNormal();
    void Notify(int32_t event);
};

} // namespace hom
