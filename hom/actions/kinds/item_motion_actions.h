#pragma once
// The actions that move an item: in a straight line to a point or by an
// offset (MOVE_ITEM, MOVE_ITEM_RELATIVE), to a layout waypoint picked at
// random from a list (MOVE_ITEM_WAYPOINT, MOVE_ITEM_WAYPOINTSET), at once
// onto another item (PLACE_ITEM), or continuously onto an object inside a
// playing video (SYNC_TO_VIDEO). Positions are screen fractions.
#include <cstdint>

#include "engine/math/vector.h"
#include "hom/actions/core/hom_action.h"

namespace hom {

// MOVE_ITEM and MOVE_ITEM_RELATIVE; variant: the target is an offset from
// the item's position.
class HOMActionMover : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;

    math::Vec2 startPos{0.0f, 0.0f};
    math::Vec2 endPos{0.0f, 0.0f};
    bool moving = false;

protected:
    // The item's position in the mover's frame: its own (parent-relative)
    // position for point and offset moves, the absolute one for waypoints.
    math::Vec2 ItemPos() const;
    void MoveItem(const math::Vec2& to);

    bool absolute_ = false;
};

class HOMActionMoverWaypoint : public HOMActionMover {
public:
    HOMActionMoverWaypoint(HOMItem* item, ActionInfo* row, HOMRoom* room, bool byType);
    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;

    int32_t fromLayer = 0;
    int32_t toLayer = 0;
    bool byType;
    bool changeLayer = false;

private:
    bool Fail(const char* message);
};

class HOMActionPlaceItem : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
    bool IsBlocking() const override { return false; }
};

class HOMActionSyncToVideo : public HOMAction {
public:
    using HOMAction::HOMAction;
    ~HOMActionSyncToVideo() override;

    void Execute() override;
    void Tick(float dt) override;
    bool HasAlpha() const override { return synced_ != nullptr; }
    bool HasRotation() const override { return synced_ != nullptr; }
    bool HasScale() const override { return synced_ != nullptr; }
    bool HasPosition() const override { return synced_ != nullptr; }
    math::Vec2 GetPosition() const override { return syncPos; }
    bool IsBlocking() const override { return false; }
    bool IsSourceDriven() const override { return true; }

    // The video item while the action waits for its player.
    HOMItem* videoItem = nullptr;
    math::Vec2 syncPos{0.0f, 0.0f};

private:
    static void OnItemDestroyed(HOMItem* source, void* self, void* user);
    void Attach();
    void Follow();

    // The video item whose object the item follows, once found.
    HOMItem* synced_ = nullptr;
    bool listening_ = false;
};

// Registers the motion kinds with the action factory.
void RegisterItemMotionActions();

} // namespace hom
