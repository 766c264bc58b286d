/*
 * Ties four kind names to functions that create their items, so that the factory can make one from
 * a name.
 */
#include "hom/items/kinds/behaviour_kinds.h"

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_animsprite.h"
#include "hom/items/kinds/hom_item_click_zone.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/items/kinds/hom_item_zoom.h"

namespace hom {

namespace {

// One instance per kind gives the factory plain functions of one signature; the item comes from
// new.
template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterBehaviourKinds(HOMItemFactory& factory)
{
    factory.AddKind("clickzone", &Make<HOMItemClickZone>);
    factory.AddKind("effect", &Make<HOMItemEffect>);
    factory.AddKind("animsprite", &Make<HOMItemAnimSprite>);
    factory.AddKind("zoom", &Make<HOMItemZoom>);
}

} // namespace hom
