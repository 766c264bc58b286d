/*
 * Turns the text columns of an item state's row into typed drag, turn and shake settings, and does
 * the angle arithmetic for turning. Read parses the columns once and leaves the turn limits in
 * order, min not above max. Limit, ArcLength and Step rely on that order and on angles in [0,
 * 360). With invert set, the allowed arc is the one from max through 0 to min.
 */
#include "hom/items/item_state_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/num/param_set.h"
#include "engine/util/data_bounds.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

float Wrapped(float angle) { return math::NormalizeAngle(angle); }

// Names given without quotes (sounds, actions, cursors) stay names.
std::string Name(const std::string& line, const char* key)
{
    num::ParamSet names;
    names.ParseStrings(line, true);
    return names.GetString(key, "");
}

} // namespace

bool StateDragSettings::IsDraggable(const ItemStateInfo& row)
{
    return !row.canDragPath.empty() || !row.canDragRotate.empty() || row.canDragX || row.canDragY;
}

StateDragSettings StateDragSettings::Read(const ItemStateInfo& row)
{
    StateDragSettings s;
    s.canDragX = row.canDragX;
    s.canDragY = row.canDragY;
    s.pathDrag = !row.canDragPath.empty();
    s.turnDrag = !row.canDragRotate.empty();
    s.draggable = IsDraggable(row);
    s.shake = s.draggable && !row.canShake.empty();

    const num::ParamSet path(row.canDragPath);
    const num::ParamSet params(row.dragParams);
    s.jump = path.GetFlag("jump", false);
    s.pathSnap = path.GetFlag("snap", false);
    s.floatUp = (s.pathDrag && path.GetFlag("float", false)) || (s.draggable && params.GetFlag("float", false));
    s.stayOnTop =
        (s.pathDrag && path.GetFlag("stay_top", false)) || (s.draggable && params.GetFlag("stay_top", false));

    const num::ParamSet turn(row.canDragRotate);
    s.minAngle = turn.GetFloat("min", 0.0f);
    s.maxAngle = turn.GetFloat("max", 360.0f);
    // Without min or max the defaults stay unwrapped: 360 would wrap to 0, and HasLimits and
    // ArcLength would no longer see a full circle. An arc across 0 is written with invert: min 30,
    // max 330 and invert allow 330 round to 30.
    if (turn.Find("min") || turn.Find("max")) {
        s.minAngle = Wrapped(s.minAngle);
        s.maxAngle = Wrapped(s.maxAngle);
        if (s.maxAngle < s.minAngle)
            std::swap(s.minAngle, s.maxAngle);
    }
    s.steps = turn.GetInt("steps", 0);
    s.direction = turn.GetInt("dir", 0);
    s.invert = turn.GetFlag("invert", false);
    // Only reported: the settings stay in use, and Step answers minAngle before it would divide by
    // a step of 0.
    if (s.steps >= 2 && s.ArcLength() <= 0.0f)
        util::ReportDataProblem({ItemStateData::kFile, row.name}, "CanDragRotate", row.canDragRotate,
                                "gives steps on an arc of no length; the item stays at min");
    s.turnSnap = turn.GetFlag("snap", false);
    s.speed = std::clamp(turn.GetFloat("speed", 1.0f), 0.0f, 100.0f);
    s.stepSound = Name(row.canDragRotate, "sound");

    const num::ParamSet constrains(row.dragConstrains);
    // The row counts volumes from 1 and the setting from 0, so vol=1 gives 0; vol=0 gives -1, the
    // same as no volume.
    if (constrains.Find("vol"))
        s.volume = constrains.GetInt("vol", 0) - 1;
    s.noRoom = constrains.GetFlag("noroom", false);
    s.noScreen = constrains.GetFlag("noscreen", false);
    s.inParent = constrains.GetFlag("parent", false);

    const num::ParamSet shake(row.canShake);
    s.shakeCount = shake.GetInt("count", 5);
    s.shakeTime = shake.GetFloat("time", 0.2f);
    s.shakeMag = shake.GetFloat("mag", 0.05f);
    // Each missing strength is twice the one before it: mag=0.1 alone gives 0.2 and 0.4.
    s.shakeMag2 = shake.GetFloat("mag2", 2.0f * s.shakeMag);
    s.shakeMag3 = shake.GetFloat("mag3", 2.0f * s.shakeMag2);
    s.shakeSound = Name(row.canShake, "sound");
    s.shakeAction = Name(row.canShake, "action");

    s.clickDrag = params.GetFlag("click_drag", false);
    s.cursor = Name(row.dragParams, "cursor");
    s.loop = Name(row.dragParams, "loop");
    s.effect = Name(row.dragParams, "effect");
    if (s.effect.empty()) {
        s.effect = Name(row.dragParams, "effect_cursor");
        s.effectFollowsCursor = !s.effect.empty();
    }
    return s;
}

float StateDragSettings::Limit(float angle) const
{
    if (!HasLimits())
        return angle;
    const bool inside = angle >= minAngle && angle <= maxAngle;
    // Inverted, the stretch between min and max is the forbidden one, and its middle decides the
    // end: with 30 and 330, an angle of 100 goes to 30 and 200 goes to 330.
    if (invert)
        return !inside ? angle : (angle <= (minAngle + maxAngle) * 0.5f ? minAngle : maxAngle);
    if (inside)
        return angle;
    const float opposite = Wrapped((minAngle + maxAngle) * 0.5f + 180.0f);
    return angle < minAngle || angle > opposite ? minAngle : maxAngle;
}

float StateDragSettings::ArcLength() const
{
    return invert && HasLimits() ? minAngle + 360.0f - maxAngle : maxAngle - minAngle;
}

float StateDragSettings::Step(float angle) const
{
    if (steps < 2)
        return angle;
    const float length = ArcLength();
    if (length <= 0.0f)
        return minAngle;
    // Inverted, the allowed arc runs from max round to min.
    const float start = invert && HasLimits() ? maxAngle : minAngle;
    // Measured from the start of the arc, so that an arc across 0 needs no special case: from 330,
    // an angle of 10 lies 40 along.
    float along = Wrapped(angle - start);
    if (along > length)
        along = along - length < 360.0f - along ? length : 0.0f;
    // The steps are intervals, so 3 steps on 0 to 90 stop at 0, 30, 60 and 90, and 50 snaps to 60.
    // The outer wrap matters on a full circle: with 4 steps, 350 rounds to 360 and comes back as
    // 0.
    const float step = length / static_cast<float>(steps);
    return Wrapped(start + std::round(along / step) * step);
}

} // namespace hom
