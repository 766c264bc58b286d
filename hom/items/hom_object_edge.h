#pragma once
// Points on the outline of a room item, for the effects that send particles
// along or inside it: the item answers the edge generator's questions (is
// a point on you, where are you, how big are you) through the adapter, with
// its hit test forced, so that the outline follows the item's pixels or its
// hotspot whether or not the item is shown just now. The adapter lives for
// one build. Main thread only.
#include "engine/math/object_edges.h"
#include "engine/ui/sprites/widget_outline.h"

namespace hom {

class HOMItem;

class HOMObjEdgeItem : public math::ObjectEdgeBase {
public:
    explicit HOMObjEdgeItem(HOMItem* item) : item_(item) {}

    // The item's forced hit test: visibility skipped, the hotspot kept.
    bool Contains(const math::Vec2& point) const override;
    math::Vec2 GetOrigin() const override;
    math::Vec2 GetSize() const override;

private:
    HOMItem* item_;
};

class HOMObjectEdge : public ui::UIObjectEdge {
public:
    // The generator's points of the kind over the item.
    void BuildForItem(HOMItem* item, float granularity, float offset, bool interpolate, int kind);
};

} // namespace hom
