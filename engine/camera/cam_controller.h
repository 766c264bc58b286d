#pragma once
// Something that steers a camera: the camera hands itself and the frame
// time to its controller at every update.

namespace camera {

class AbstractCamera;

class CamController {
public:
    virtual ~CamController() = default;
    virtual void Update(AbstractCamera& camera, float dt) = 0;
};

} // namespace camera
