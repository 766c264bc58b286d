#pragma once
// The room's hit tests for a pointer: the topmost item under a point, a
// click on an item with connected items handed to the connected item under
// the point (else the nearest one), and the vote among several points of a
// moved item. The carried item (drag/hom_drag_item.h) runs them for the
// room and its minigames, with the queued trigger item first and its icon's
// drag offset added to the point when asked.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMDragItem;
class HOMItem;
class HOMRoom;

// The first item of the list (from its end when direction < 0) of that hit
// kind whose hit test contains the point; an inactive item of kind 0 counts
// as kind 1.
HOMItem* FindTopItemAt(const std::vector<HOMItem*>& items, const math::Vec2& point, int32_t kind, int32_t direction);
// The room's topmost item of kind 0 under the point; null without a room.
HOMItem* FindTopRoomItem(const math::Vec2& point, HOMRoom* room);
// For a click on an item whose record lists connected items: the visible,
// active connected item under the point, else the one whose edge is
// nearest; the item itself when it has none.
HOMItem* RefineRoomHit(const math::Vec2& point, HOMItem* found);

// Votes for the best item among several hit points.
class HOMAreaHitTesterDefault {
public:
    explicit HOMAreaHitTesterDefault(HOMDragItem* owner) : owner_(owner) {}
    virtual ~HOMAreaHitTesterDefault() = default;

    virtual void Begin(HOMItem* reference, int32_t pointCount);
    virtual void Add(HOMItem* item);
    virtual HOMItem* Result();
    virtual bool IsDone() { return false; }

protected:
    struct Candidate {
        HOMItem* item = nullptr;
        float votes = 0.0f;
    };
    HOMDragItem* owner_;
    std::vector<Candidate> candidates_;
    HOMItem* preferred_ = nullptr;
    int32_t preferredIndex_ = -1;
    HOMItem* reference_ = nullptr;
};

} // namespace hom
