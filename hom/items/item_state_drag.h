#pragma once
// What an item state needs for dragging, turning and shaking its item: the
// settings its row gives (read when the state is entered), the turn limits
// and steps worked out from them, and what the state keeps while a pointer
// drags the item. The drag itself is HOMItemStateDrag's.
#include <cstdint>
#include <string>

#include "engine/math/shake_detector.h"
#include "engine/math/vector.h"

namespace hom {

class ItemEffect;
struct ItemStateInfo;
struct PathInfo;

struct StateDragSettings {
    // The row's columns CanDragX, CanDragY, CanDragPath, CanDragRotate,
    // CanShake, DragConstrains and DragParams.
    static StateDragSettings Read(const ItemStateInfo& row);
    // Whether the row makes its item draggable at all (cheaper than Read).
    static bool IsDraggable(const ItemStateInfo& row);

    // Whether turning is held between min and max (or out of them, inverted).
    bool HasLimits() const { return minAngle > 0.0f || maxAngle < 360.0f; }
    // The angle (in [0, 360)) brought into the allowed range.
    float Limit(float angle) const;
    // The degrees of the allowed arc; 0 when min and max wrap to one angle.
    float ArcLength() const;
    // The angle snapped to the nearest of the steps + 1 stops of the allowed
    // arc; angles off the arc go to its nearer end. Unchanged below 2 steps;
    // min on an arc of no length.
    float Step(float angle) const;

    bool canDragX = false;
    bool canDragY = false;
    bool pathDrag = false;
    bool turnDrag = false;
    bool draggable = false;
    bool shake = false;
    bool jump = false;
    bool pathSnap = false;
    bool floatUp = false;
    bool stayOnTop = false;
    // Turning.
    float minAngle = 0.0f;
    float maxAngle = 360.0f;
    int32_t steps = 0;
    int32_t direction = 0;
    bool invert = false;
    bool turnSnap = false;
    float speed = 1.0f;
    std::string stepSound;
    // Constraints: the layout volume (from 0; -1 none), and the bounds left out.
    int32_t volume = -1;
    bool noRoom = false;
    bool noScreen = false;
    bool inParent = false;
    // The shake detector.
    int32_t shakeCount = 5;
    float shakeTime = 0.2f;
    float shakeMag = 0.05f;
    float shakeMag2 = 0.1f;
    float shakeMag3 = 0.2f;
    std::string shakeSound;
    std::string shakeAction;
    // Picked with a click and carried until the next one.
    bool clickDrag = false;
    std::string cursor;
    std::string loop;
    std::string effect;
    // The effect came from effect_cursor: made without a size, it follows the pointer.
    bool effectFollowsCursor = false;
};

// What a state keeps of the drag of its item.
struct StateDragRun {
    // The drag session of the item; 0 for none.
    int32_t tracker = 0;
    bool moved = false;
    float dragTime = 0.0f;
    math::Vec2 grabOffset{0.0f, 0.0f};
    math::Vec2 dragStart{0.0f, 0.0f};
    float rotationOffset = 0.0f;
    // Signed sum of the turns, kept within (-360, 360).
    float directionTotal = 0.0f;
    float turnedTotal = 0.0f;
    int32_t fullTurns = 0;
    PathInfo* currentPath = nullptr;
    PathInfo* lastPath = nullptr;
    int32_t savedLayer = 0;
    bool cursorSaved = false;
    std::string savedCursor;
    bool loopPlaying = false;
    // Owned.
    ItemEffect* effect = nullptr;
    math::ShakeDetector detector{5, 0.2f, 0.05f, 0.1f, 0.2f};
    // The pointer where the last tick saw it.
    math::Vec2 pointer{0.0f, 0.0f};
};

} // namespace hom
