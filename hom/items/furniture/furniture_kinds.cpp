#include "hom/items/furniture/furniture_kinds.h"

#include "hom/items/furniture/hom_item_book.h"
#include "hom/items/furniture/hom_item_proximity_indicator.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

namespace {

template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterFurnitureKinds(HOMItemFactory& items)
{
    items.AddKind("book", &Make<HOMItemBook>);
    items.AddKind("widget", &Make<HOMItemWidget>);
    items.AddKind("indicator", &Make<HOMItemIndicator>);
    items.AddKind("indicatorset", &Make<HOMItemIndicatorSet>);
    items.AddKind("indicatordist", &Make<HOMItemProximityIndicator>);
}

} // namespace hom
