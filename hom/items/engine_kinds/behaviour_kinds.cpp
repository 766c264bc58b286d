/*
 * Fills an item factory with the behaviour kinds by pairing each key with an instance of the
 * MakeItemKind template for the item class. Only function pointers are handed over, so registering
 * makes no items.
 */
#include "hom/items/engine_kinds/behaviour_kinds.h"

#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_click_zone.h"
#include "hom/items/kinds/hom_item_colormix.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/items/kinds/hom_item_eyes.h"
#include "hom/items/kinds/hom_item_scroll.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/items/kinds/hom_item_zoom.h"

namespace hom {

void RegisterBehaviourKinds(HOMItemFactory& factory)
{
    factory.AddKind("clickzone", &MakeItemKind<HOMItemClickZone>);
    factory.AddKind("effect", &MakeItemKind<HOMItemEffect>);
    factory.AddKind("animsprite", &MakeItemKind<HOMItemAnimSprite>);
    factory.AddKind("zoom", &MakeItemKind<HOMItemZoom>);
    factory.AddKind("text", &MakeItemKind<HOMItemText>);
    // Both "text" and "font" make a HOMItemText, so a change to that class affects items of either
    // key.
    factory.AddKind("font", &MakeItemKind<HOMItemText>);
    factory.AddKind("colormix", &MakeItemKind<HOMItemColorMix>);
    factory.AddKind("eyes", &MakeItemKind<HOMItemEyes>);
    factory.AddKind("scroll", &MakeItemKind<HOMItemScroll>);
}

} // namespace hom
