/*
 * Builds outline points by letting an item answer the edge generator through a small adapter.
 */
#include "hom/items/hom_object_edge.h"

#include "hom/items/hom_item.h"

namespace hom {

bool HOMObjEdgeItem::Contains(const math::Vec2& point) const { return item_->HitTestForced(point); }

math::Vec2 HOMObjEdgeItem::GetOrigin() const { return item_->GetPos(true); }

math::Vec2 HOMObjEdgeItem::GetSize() const { return item_->size; }

void HOMObjectEdge::BuildForItem(HOMItem* item, float granularity, float offset, bool interpolate, int kind)
{
    // Without an item nothing is built, and this object is left as it was.
    if (!item)
        return;
    const HOMObjEdgeItem source(item);
    Build(source, granularity, offset, interpolate, kind);
}

} // namespace hom
