#pragma once
// "part2d[widget[name],part2d[file],width[pixels]]": one burst of particles
// along the outline of an interface widget when it first shows; done once
// the last particle has died (the overlay then drops it while it stays
// open).
#include "engine/num/param_set.h"
#include "hom/items/hom_object_edge.h"
#include "hom/overlays/backdrops/hom_shadow.h"

namespace part2d {
class Part2DSystem;
}
namespace ui {
class UIWidget;
}

namespace hom {

class HOMShadowPart2D : public HOMShadowBase {
public:
    using HOMShadowBase::HOMShadowBase;
    ~HOMShadowPart2D() override;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;

    part2d::Part2DSystem* system = nullptr;
    HOMObjectEdge edge;
    ui::UIWidget* widget = nullptr;
    bool emitted = false;
    num::ParamSet settings;
};

} // namespace hom
