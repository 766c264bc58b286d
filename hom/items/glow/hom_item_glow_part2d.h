#pragma once
// "partfx" and "partfx_in": the item covered with particles while on. The
// parameter names the particle file ("effects/<name>.p2d", from the
// particle cache); "partfx_in" keeps only particles born over the item's
// visible shape.
#include "hom/items/glow/hom_item_glow.h"

namespace part2d {
class Part2DSystem;
struct Part2DParticle;
} // namespace part2d

namespace hom {

class HOMItemGlowPart2D : public HOMItemGlow {
public:
    HOMItemGlowPart2D(HOMItem* owner, bool inside) : HOMItemGlow(owner), keepInside(inside) {}
    ~HOMItemGlowPart2D() override;

    void Init() override;
    void TurnOn() override;
    void TurnOff() override;
    void TurnOffNow() override { TurnOff(); }
    void Tick(float dt) override;
    bool RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool IsAdditive() const override { return false; }

    part2d::Part2DSystem* system = nullptr;
    bool emitting = false;
    const bool keepInside;

private:
    static void OnBirth(part2d::Part2DParticle* particle, void* self);
};

} // namespace hom
