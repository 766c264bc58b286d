/*
 * Enters each effect kind in the factory under its name, paired with the MakeItemKind function for
 * the class that runs it.
 */
#include "hom/items/effects/effect_item_kinds.h"

#include "hom/items/effects/hom_item_graphfx.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_item_smoke.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

void RegisterEffectItemKinds(HOMItemFactory& factory)
{
    factory.AddKind("graphfx", &MakeItemKind<HOMItemGraphFX>);
    factory.AddKind("lightning", &MakeItemKind<HOMItemLightning>);
    factory.AddKind("smoke", &MakeItemKind<HOMItemSmoke>);
}

} // namespace hom
