#pragma once
// The frame camera every game state draws with: begins the scene on the
// renderer, hands over its (identity) view and projection, clears, and ends
// and presents the scene.
#include "engine/camera/abstract_camera.h"

namespace camera {

class FbCamera : public AbstractCamera {
public:
    // Takes the screen size in pixels from the screen metrics and sets the
    // projection's aspect to width / height.
    FbCamera(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& up, float fieldOfView,
             float aspect, const math::Vec2& range);

    // BeginScene, the view and projection transforms, then a clear of
    // colour, depth and stencil when `clear` is set. False, doing nothing
    // more, when the scene cannot begin (a lost device, no renderer).
    bool Begin(bool clear) override;
    // EndScene; false without a renderer.
    bool End() override;
    // Presents the back buffer; false when the present failed (the device
    // is lost) or there is no renderer.
    virtual bool Present();
};

} // namespace camera
