/*
 * Turns held keys into camera motion. OnKeyHeld only stores a direction on one of four axes;
 * Update applies the stored axes and zeroes them, so a key must be reported again before the next
 * Update for its motion to go on.
 */
#include "engine/camera/cam_controller_kb.h"

#include "engine/camera/abstract_camera.h"
#include "engine/camera/vector3_ops.h"
#include "engine/input/keyboard.h"

namespace camera {

namespace {
// Windows virtual-key codes.
constexpr int32_t kKeyA = 65;
constexpr int32_t kKeyD = 68;
constexpr int32_t kKeyS = 83;
constexpr int32_t kKeyW = 87;
constexpr int32_t kKeyLeft = 37;
constexpr int32_t kKeyUp = 38;
constexpr int32_t kKeyRight = 39;
constexpr int32_t kKeyDown = 40;
} // namespace

void CamControllerKB::OnKeyHeld(const input::KeyState& key)
{
    switch (key.code) {
    case kKeyA: strafe = -1.0f; break;
    case kKeyD: strafe = 1.0f; break;
    case kKeyS: forward = -1.0f; break;
    case kKeyW: forward = 1.0f; break;
    case kKeyLeft: turn = -1.0f; break;
    case kKeyRight: turn = 1.0f; break;
    case kKeyUp: tilt = 1.0f; break;
    case kKeyDown: tilt = -1.0f; break;
    default: break;
    }
}

void CamControllerKB::Update(AbstractCamera& camera, float dt)
{
    // A sum of squares is zero only when both axes are, so LookAt is skipped on an idle frame.
    // With W held and dt 0.02 the eye moves 100 * 0.02 = 2 units.
    if (strafe * strafe + forward * forward > 0.0f) {
        const float step = kMoveSpeed * dt;
        const math::Vector3D offset =
            Add(Scaled(camera.side, strafe * step), Scaled(camera.direction, forward * step));
        // The target is rebuilt from the moved eye, which keeps the view direction unchanged while
        // moving.
        const math::Vector3D eye = Add(camera.position, offset);
        camera.LookAt(eye, Add(eye, camera.direction), camera.up);
    }
    if (turn * turn + tilt * tilt > 0.0f) {
        const math::Vector3D offset = Subtract(Scaled(camera.side, turn * dt), Scaled(camera.up, tilt * dt));
        camera.LookAt(camera.position, Add(Add(camera.position, camera.direction), offset), camera.up);
    }
    strafe = forward = turn = tilt = 0.0f;
}

} // namespace camera
