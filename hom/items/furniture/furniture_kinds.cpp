/*
 * Binds each kind name to a MakeItemKind instance for its class, so the factory can build an item
 * from the name alone; a further furniture class needs its own AddKind line here.
 */
#include "hom/items/furniture/furniture_kinds.h"

#include "hom/items/furniture/hom_item_book.h"
#include "hom/items/furniture/hom_item_proximity_indicator.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

void RegisterFurnitureKinds(HOMItemFactory& items)
{
    items.AddKind("book", &MakeItemKind<HOMItemBook>);
    items.AddKind("widget", &MakeItemKind<HOMItemWidget>);
    items.AddKind("indicator", &MakeItemKind<HOMItemIndicator>);
    items.AddKind("indicatorset", &MakeItemKind<HOMItemIndicatorSet>);
    items.AddKind("indicatordist", &MakeItemKind<HOMItemProximityIndicator>);
}

} // namespace hom
