#pragma once
// The drag half of the item states: a state whose row allows it makes its
// item draggable, freely or along one axis, along a path of its layout, or
// by turning it about its centre, with bounds, volume constraints, turn
// limits and steps, a loop sound and an effect while dragging, a cursor,
// shake detection, and actions when the item is dropped, turned full
// circles or dropped over layout volumes. The pointer input comes from a
// drag session of the item, polled once per tick; one table for all items
// says which item each pointer drags. The policy object installs the one
// object once its data is loaded.
//
// Sources: hom_item_state_drag.cpp (sessions, phases, drop, effect, loop,
// cursor), hom_item_state_drag_motion.cpp (moving, turning, paths, shakes).
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/items/hom_item_state_links.h"

namespace hom {

class HOMItem;
class HOMItemState;

class HOMItemStateDrag : public ItemStateLinks {
public:
    static constexpr float kOffsetRampSeconds = 0.15f;

    static HOMItemStateDrag& Get();

    bool CanDrag(const ItemStateInfo& row) override;
    void OnEntered(HOMItemState& state) override;
    bool EndDrag(HOMItemState& state, bool accepted) override;
    bool IsDragging(const HOMItemState& state) override;
    bool IsDragActive(const HOMItemState& state) override;
    bool PointerBusy(const HOMItemState& state) override;
    HOMItem* DraggedItem(int32_t pointer) override;
    void TickDrag(HOMItemState& state, float dt) override;
    void Render(HOMItemState& state, const math::Vec2& offset, float scale) override;
    void TickEffects(HOMItemState& state, float dt) override;
    void Release(HOMItemState& state) override;

    // Moves or turns the item toward a pointer target (its top-left corner).
    void OnDrag(HOMItemState& state, const math::Vec2& target);
    // The carried item's offset on the cursor, grown in over the first
    // moments of the drag.
    math::Vec2 GetDragOffset(const HOMItemState& state) const;
    void CancelDrag(HOMItemState& state) override;
    // While the item is dragged with a full-screen window: how far the
    // pointer moved since the last tick.
    math::Vec2 GetDragPointerDelta(const HOMItemState& state) const;
    // The layout's marks, the item's drop points and the turn total while
    // the item is moved.
    void RenderDebug(HOMItemState& state, const math::Vec2& viewOffset, float viewScale) override;

private:
    HOMItemStateDrag() = default;

    void SetDragged(const HOMItemState& state, HOMItem* item);
    void Press(HOMItemState& state);
    void BeginDrag(HOMItemState& state, const math::Vec2& pointer);
    void EndTracker(HOMItemState& state);
    void PutBackCursor(HOMItemState& state);
    // Raises the item above the room's items, and lays it back.
    void Raise(HOMItemState& state);
    void Lower(HOMItemState& state);
    void StartEffect(HOMItemState& state);
    void ExpireEffect(HOMItemState& state);
    void DeleteEffect(HOMItemState& state);
    void TickLoop(HOMItemState& state);
    void RunDropActions(HOMItemState& state);

    // hom_item_state_drag_motion.cpp
    void MoveBy(HOMItemState& state, math::Vec2 delta);
    void Turn(HOMItemState& state, const math::Vec2& target);
    void SetTurn(HOMItemState& state, float angle);
    void FollowPath(HOMItemState& state, const math::Vec2& target);
    void CheckShake(HOMItemState& state);
    void SnapToPath(HOMItemState& state);
    void PlaySound(const std::string& name);

    HOMItem* dragged_[HOMDragSession::kPointerCount] = {};
};

// Installs the one object as the item states' drag (the policy object's
// data stage does).
void InstallItemStateDrag();

} // namespace hom
