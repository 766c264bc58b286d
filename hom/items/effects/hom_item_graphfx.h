#pragma once
// The item "graphfx": a grid set (engine/vfx/particles) standing in a
// room, ticked, drawn and hit-tested along its paths like an item. Its set
// file is named by the item's parameter, else its image, else its name,
// used as the path it is. Main thread only.
#include <cstdint>
#include <string>

#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemGraphFX : public HOMItemSourced {
public:
    explicit HOMItemGraphFX(HOMRoom* room) : HOMItemSourced(room) {}

    // Loads the set file of that path.
    void SetImage(const std::string& name) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // Near a line of one of the paths, while shown and active and its row
    // allows interaction.
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "graphfx"; }
    void* GetKindData() override { return &gridSet; }
    bool CountsForRoomBounds() override { return false; }

    // Empties the set (the item stays).
    void ResetGridSet() { gridSet.Clear(); }

    vfx::VFXGridSet gridSet;
};

} // namespace hom
