#pragma once
// The item "critter": one animal or figure of the table "infos/critter.lua"
// named by the item's extra string, a biped playing its idle animation or
// a plain picture, clickable like any item. It can walk a straight route
// over the row's MoveTime: from the layout waypoint StartPoint (a UID; where
// the item stands without one) to the waypoint the row's Movement names (a
// tag or UID). Without a route it stays where it stands. Rows with MoveIdle
// walk at once; others when StartMove is called. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"
#include "hom/tables/critters/critter_data.h"

namespace bones {
class Biped;
}

namespace hom {

class HOMItemCritter : public HOMItem {
public:
    explicit HOMItemCritter(HOMRoom* room);
    ~HOMItemCritter() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "critter"; }

    void StartMove();

    // Held for the item's life, so a reload of the table cannot free it.
    CritterRow data;
    std::unique_ptr<bones::Biped> biped;
    ui::UISprite sprite;
    uint8_t moving = 0;
    math::Vec2 pathStart{0.0f, 0.0f};
    math::Vec2 pathEnd{0.0f, 0.0f};
    math::Counter moveTimer;
    math::Rotator pathHeading{0.0f, 0.0f, 180.0f, 0};

private:
    // The route from the room's layout, read when the walk begins (the
    // layout comes after the items).
    void ResolveRoute();
    bool routeResolved = false;
};

} // namespace hom
