#pragma once
// The item "environment": an invisible, unclickable room item that names
// an environment, or a layer of one, of the critter tables. The first such
// item of a room for an environment owns the simulation and ticks it;
// later ones share it. Each draws the critters given to it, at its own
// place in the room's layer order; a layer's critter kinds prefer its
// items. Killing or destroying the owner ends the simulation (its sharers
// are left without one); a sharer leaving takes its own critters along.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/items/hom_item.h"

namespace hom {

class HOMEnvCritter;
class HOMEnvironment;

class HOMEnvCritterItem : public HOMItem {
public:
    explicit HOMEnvCritterItem(HOMRoom* room) : HOMItem(room) {}
    ~HOMEnvCritterItem() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    // At once: a killed item leaves its room's ticks.
    void OnKilled() override { DetachEnvironment(); }
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2&) override { return false; }
    std::string GetKindName() const override { return "environment"; }
    bool CountsForRoomBounds() override { return false; }
    HOMEnvironment* GetEnvironment() const { return environment; }

    void AddCritter(HOMEnvCritter* critter);
    void ForgetCritter(HOMEnvCritter* critter);
    // True for an empty name, or one the item's layer lists.
    bool AllowsCritter(const std::string& kind) const;
    // Forgets the environment and the critters, destroying nothing.
    void DropEnvironment();

    const std::vector<HOMEnvCritter*>& Critters() const { return critters; }

private:
    void AttachEnvironment(const std::string& name);
    void DetachEnvironment();

    HOMEnvironment* environment = nullptr;
    std::vector<HOMEnvCritter*> critters;
    std::vector<uint32_t> layerCritters;
};

} // namespace hom
