#pragma once
// "water[row]": the room's water surface as a room effect. Each frame the
// items behind the water (a layer number above the water's) are captured
// into it and it ripples; the effect then draws the items in front of it,
// while the "waterfx" item draws the surface itself at its layer through
// the ripple-layer face. Without render targets the surface is the row's
// picture laid over the room and the items are drawn as usual.
#include <memory>

#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/kinds/hom_water.h"
#include "hom/room_fx/hom_room_fx.h"

namespace hom {

class HOMRoomWater : public HOMRoomFX, public SceneWaterLayer {
public:
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    bool ShowsRoomItems() const override { return !(water && water->effects); }
    const void* GetEffectObject() const override { return water.get(); }
    // The room's "waterfx" item draws through it while the room lives.
    bool StaysWithRoom() const override { return true; }

    // The ripple layer the "waterfx" item drives.
    void SetLayer(int32_t layer) override;
    void SetEnabled(bool enabled) override { visible = enabled; }
    void Ripple(const math::Vec2& at, bool pressed) override;
    float RipplePeriod() const override { return 0.0f; }
    void Draw(const math::Vec2& offset, float scale) override;
    void* Object() override { return water.get(); }

    std::unique_ptr<HOMWater> water;
    bool ready = false;
};

} // namespace hom
