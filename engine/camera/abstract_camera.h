#pragma once
// A camera brackets the drawing of one frame on the renderer and keeps a 3D
// look-at basis with projection values. All drawing uses pre-transformed
// screen vertices, so the view and projection it hands over stay identity:
// the basis and projection values are kept, copied and steered but do not
// change the picture.
#include <cstdint>
#include <memory>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace camera {

class CamController;

class AbstractCamera {
public:
    // Renderer transform kinds the camera sets.
    static constexpr uint32_t kTransformView = 1;
    static constexpr uint32_t kTransformProjection = 2;

    // Logs "Camera created", then LookAt and SetProjection.
    AbstractCamera(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& up,
                   float fieldOfView, float aspect, const math::Vec2& range);
    // Logs "Camera Destroyed"; the controller goes with the camera.
    virtual ~AbstractCamera();
    AbstractCamera(const AbstractCamera&) = delete;
    AbstractCamera& operator=(const AbstractCamera&) = delete;

    // Starts a frame; false when the renderer cannot, and then the caller
    // draws nothing and calls neither End nor Present.
    virtual bool Begin(bool clear) = 0;
    virtual bool End() = 0;
    // Takes the other camera's basis and projection values.
    virtual void CopyFrom(const AbstractCamera& other);
    // Lets the controller steer, when one is attached.
    virtual void Update(float dt);

    // Eye, unit direction towards the target, and an orthonormal up and
    // side (side = up x direction). A zero-length vector normalises to zero.
    void LookAt(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& up);
    void SetProjection(const math::Vec2& range, float fieldOfView, float aspect);
    // Clears the renderer's target with clearColour, depth 1 and stencil 0;
    // the flags say which of the three are cleared. False without a renderer.
    bool Clear(bool target, bool depth, bool stencil);

    // Owned; null detaches.
    void SetController(std::unique_ptr<CamController> controller);
    CamController* GetController() const { return controller_.get(); }

    math::Matrix4 view;
    math::Vector3D position;
    math::Vector3D direction;
    math::Vector3D up;
    math::Vector3D side;
    math::Matrix4 projection;
    float fieldOfView = 0.0f; // degrees
    float aspect = 1.0f;      // width over height
    math::Vec2 range;         // near and far distance
    math::Frustum frustum;
    math::Matrix4 derived[4];
    uint32_t clearColour = 0xFF000000u;
    int32_t screenHeight = 1;
    int32_t screenWidth = 1;

private:
    void UpdateMatrices();

    std::unique_ptr<CamController> controller_;
};

} // namespace camera
