/*
 * Turns the pet's head after the pointer. Update locates the head, HeadTargetAngle turns the
 * pointer's direction into a target, and headTurn moves towards it before the result goes to both
 * head bones.
 */
#include "game/hud/wyr_elsin.h"

#include <cmath>

#include "engine/bones/biped.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"

namespace {

// Nearer than this the pointer is on the head; from the far distance on it
// is too far away to watch (screen fractions).
constexpr float kNearDistance = 0.01f;
constexpr float kFarDistance = 0.33f;
constexpr float kLeftAngle = -15.0f;
constexpr float kRightAngle = 10.0f;

pet::Pet* CreateElsin(const pet::PetInfo* info) { return new WyrElsin(info); }

} // namespace

void WyrElsin::Register() { pet::Pet::Register(kClassKey, &CreateElsin); }

float WyrElsin::HeadTargetAngle(const math::Vec2& head, const math::Vec2& pointer)
{
    const math::Vec2 apart = pointer - head;
    const float distance = std::sqrt(math::Dot(apart, apart));
    // Too close or too far, the head returns to straight.
    if (distance <= kNearDistance || distance >= kFarDistance)
        return 0.0f;
    const float a = math::AngleBetweenPoints(head, pointer);
    if (a >= 90.0f && a <= 270.0f)
        return kLeftAngle;
    // Joins the two fixed angles without a jump: 15 degrees gives 10, 45 gives 0, and close to 90
    // gives almost -15.
    if (a >= 15.0f && a < 90.0f)
        return 15.0f - a / 3.0f;
    return kRightAngle;
}

WyrElsin::WyrElsin(const pet::PetInfo* info) : pet::Pet(info) {}

WyrElsin::~WyrElsin() = default;

void WyrElsin::Render(const math::Vec2& offset, float scale) { pet::Pet::Render(offset, scale); }

void WyrElsin::SetHeadTracking(bool on)
{
    // The bones and headTurn go back to 0 together, so that tracking switched on again starts from
    // a straight head.
    if (headTracking && !on) {
        SetHeadRotation(0.0f);
        headTurn.Snap(0.0f);
    }
    headTracking = on;
}

void WyrElsin::SetHeadRotation(float degrees)
{
    // A bone the body lacks is skipped.
    for (const char* name : {kHeadBone, kSecondHeadBone})
        if (bones::BipedPart* part = body.FindPart(name))
            part->extraRotation = degrees;
}

void WyrElsin::Update(float dt)
{
    pet::Pet::Update(dt);
    if (!headTracking || dt <= 0.0f)
        return;
    const bones::BipedPart* head = body.FindPart(kHeadBone);
    if (!head)
        return;
    // Without a pose for the head, the distance and angle are taken from the pet's own position.
    math::Vec2 headPoint = position;
    math::Vec2 pivot, tip, direction;
    float angle = 0.0f;
    if (body.GetPartPose(head, pivot, tip, direction, angle)) {
        // Poses are in part space: x in screen heights.
        pivot = pivot * body.scale;
        pivot.x *= math::GetScreenMetrics().widthOverHeight;
        headPoint = headPoint + pivot;
    }
    headTurn.SetTarget(HeadTargetAngle(headPoint, input::Mouse::Instance().pointers[0].position));
    headTurn.Tick(dt);
    SetHeadRotation(headTurn.current);
}
