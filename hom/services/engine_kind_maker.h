#pragma once
// The maker of the engine objects that room items hold, as the policy
// object installs it: each kind from the subsystem that provides it
// (bipeds and vertex animations from the skeletal animation, background
// scenes from the background scene cache, characters from the cutscene
// characters); the kinds no subsystem provides yet keep the default answers.
#include "hom/items/engine_kinds/engine_kind_links.h"

namespace hom {

class EngineKindMaker : public SceneKindMaker {
public:
    static EngineKindMaker& Get();

    SceneBackground* AcquireBackground(const std::string& file) override;
    void ReleaseBackground(SceneBackground* scene) override;
    SceneBiped* CreateBiped() override;
    SceneVertexAnim* CreateVertexAnim() override;
    SceneCharacter* CreateCharacter() override;
    // The room's "water" room effect, started in its list.
    SceneWaterLayer* StartWater(HOMRoom* room, const std::string& text) override;
};

} // namespace hom
