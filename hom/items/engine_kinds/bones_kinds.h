#pragma once
// The skeletal animation subsystem's side of the engine-object item kinds:
// biped items play a bones::Biped, vertex animation items a bones::VAnim.
// The engine-object maker (services/engine_kind_maker.h) makes them through it.
#include "hom/items/engine_kinds/engine_kind_links.h"

namespace hom {

class BonesKindMaker : public SceneKindMaker {
public:
    static BonesKindMaker& Get();

    SceneBiped* CreateBiped() override;
    SceneVertexAnim* CreateVertexAnim() override;
};

} // namespace hom
