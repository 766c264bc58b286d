#pragma once
// Soft bodies standing in a room. The item "softbody" is a hanging cloth,
// flag or banner that sways in its wind and swings when clicked; the item
// "rope" is a soft body stretched between two other items of the room and
// fitted again whenever they move. Both take their soft-body file from the
// row of "infos/softbodies.lua" that their image names (the item's
// parameter, else its image, else its name, when the room sets it up).
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/vfx/softbody/soft_body.h"
#include "hom/items/hom_item.h"

namespace hom {

struct SoftbodyInfo;

class HOMItemSoftbody : public HOMItemSourced {
public:
    explicit HOMItemSoftbody(HOMRoom* room) : HOMItemSourced(room) {}

    // The body steps unless the item is paused.
    void Tick(float dt) override;
    void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed) override;
    void PreRender(const math::Vec2& offset, float scale) override;
    // The body drawn from the item's top-left.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // A hotspot decides when there is one; otherwise the body's mesh, while
    // the item is shown and active.
    bool HitTest(const math::Vec2& point) override;
    // Starts the body's click forces, then the item's own click.
    void OnClicked(const math::Vec2& point) override;
    // Loads the body of the row of that name (logged when there is none or
    // its file does not load).
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "softbody"; }
    void* GetKindData() override { return &body; }

    vfx::SFXSoftbody body{true};
    const SoftbodyInfo* row = nullptr;
};

class HOMItemRope : public HOMItemSoftbody {
public:
    static constexpr float kSettleTime = 0.3f;

    explicit HOMItemRope(HOMRoom* room);

    // Fits the rope between its end items: every tick with AlwaysUpdate,
    // else once they have stood still for the settle time.
    void Tick(float dt) override;
    // Also has the rope fitted again.
    void SetPos(const math::Vec2& pos, bool absolute) override;

    // Places, turns and stretches the body from the first end to the second.
    void Fit();

    HOMItem* item1 = nullptr; // the start; the rope hangs in it as a child
    HOMItem* item2 = nullptr; // the end
    bool linked = false;
    math::Vec2 lastItem1{0.0f, 0.0f};
    math::Vec2 lastItem2{0.0f, 0.0f};
    // The start when there is no item1: where the rope stood at linking.
    math::Vec2 anchor{0.0f, 0.0f};
    bool dirty = true;
    math::Counter settle;

private:
    // Finds the end items named by the row (once).
    void Link();
    // The end item's centre, or the anchor without one.
    math::Vec2 EndPoint(const HOMItem* item) const;
};

} // namespace hom
