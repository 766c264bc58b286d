#include "hom/items/effects/effect_item_kinds.h"

#include "hom/items/effects/hom_item_graphfx.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_item_smoke.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

namespace {

template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterEffectItemKinds(HOMItemFactory& factory)
{
    factory.AddKind("graphfx", &Make<HOMItemGraphFX>);
    factory.AddKind("lightning", &Make<HOMItemLightning>);
    factory.AddKind("smoke", &Make<HOMItemSmoke>);
}

} // namespace hom
