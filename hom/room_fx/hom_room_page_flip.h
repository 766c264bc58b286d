#pragma once
// "pageflip[item,picture]": one room item turns a page to a new picture
// over a second.
#include <memory>
#include <string>

#include "hom/overlays/anim/hom_page_flip_obj.h"
#include "hom/room_fx/hom_room_fx.h"

namespace hom {

class HOMRoomPageFlip : public HOMRoomFX {
public:
    static constexpr float kSeconds = 1.0f;
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    const void* GetEffectObject() const override { return driver.get(); }

    std::unique_ptr<HOMItemPageTurn> driver;
};

} // namespace hom
