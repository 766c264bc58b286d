#pragma once
// The item "smoke": smoke or mist puffs (hom_smoke.h) rising from the
// item's rectangle. Setting the item's image to a state name cross-fades
// to that state, showing the item again if it was hidden; once the smoke
// has faded out to nothing the item hides itself, unless its row's
// properties say Persistent. ClickThru makes it never hit; PreTick[s]
// runs the smoke ahead by s seconds when it is first shown. A state an
// action keeps on the item (SetKeptImage) is set again on the smoke when the
// room is built again. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "hom/items/effects/hom_smoke.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemSmoke : public HOMItem {
public:
    static constexpr float kWarmStep = 0.1f;

    explicit HOMItemSmoke(HOMRoom* room) : HOMItem(room) {}

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // The first call reads "effects/<name>.lua"; later ones change state.
    void SetImage(const std::string& name) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // The item's rectangle while the smoke lives, unless ClickThru.
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "smoke"; }
    void* GetKindData() override { return smoke.get(); }
    bool CountsForRoomBounds() override { return false; }

    // Drops the smoke.
    void Clear();

    std::unique_ptr<HOMSmoke> smoke;
    bool preTickPending = false;
    bool vanishGuard = false;
    bool ClickThru = false;
    bool Persistent = false;
};

} // namespace hom
