#pragma once
// A keyboard camera controller: A/D strafe, S/W move back and forward,
// Left/Right turn and Up/Down tilt, each only while its key is held.
#include "engine/camera/cam_controller.h"
#include "engine/input/keyboard_listener.h"

namespace camera {

class CamControllerKB : public CamController, public input::KeyboardListener {
public:
    // Units per second along the side and direction axes.
    static constexpr float kMoveSpeed = 100.0f;

    void OnKeyHeld(const input::KeyState& key) override;
    // Moves, then turns, then forgets the axes so that movement lasts only
    // while keys are held.
    void Update(AbstractCamera& camera, float dt) override;

    float strafe = 0.0f;
    float forward = 0.0f;
    float turn = 0.0f;
    float tilt = 0.0f;
};

} // namespace camera
