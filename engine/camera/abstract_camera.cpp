/*
 * Keeps a camera's look-at basis and projection values, lets an attached controller steer them and
 * clears the renderer's target. LookAt and SetProjection store their values and both end in
 * UpdateMatrices, which resets the derived matrices to identity rather than building them from the
 * basis. The constructor and CopyFrom go through the same two calls.
 */
#include "engine/camera/abstract_camera.h"

#include "engine/camera/cam_controller.h"
#include "engine/camera/vector3_ops.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace camera {

AbstractCamera::AbstractCamera(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& up,
                               float fieldOfView, float aspect, const math::Vec2& range)
{
    LOG_MSG(util::MSG_INIT, "abstract_camera") << "Camera created";
    LookAt(eye, target, up);
    SetProjection(range, fieldOfView, aspect);
}

AbstractCamera::~AbstractCamera()
{
    LOG_MSG(util::MSG_COMMENT, "abstract_camera") << "Camera Destroyed";
}

void AbstractCamera::CopyFrom(const AbstractCamera& other)
{
    // LookAt wants a point, so one is made a unit step ahead of the eye.
    LookAt(other.position, Add(other.position, other.direction), other.up);
    SetProjection(other.range, other.fieldOfView, other.aspect);
}

void AbstractCamera::Update(float dt)
{
    if (controller_)
        controller_->Update(*this, dt);
}

void AbstractCamera::LookAt(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& upHint)
{
    position = eye;
    direction = Subtract(target, eye);
    direction.Normalize();
    up = upHint;
    up.Normalize();
    // The hint need not be square to the direction: side comes from it, then up is rebuilt from
    // direction and side. Up (0,1,0) and direction (0,0,1) give side (1,0,0). A hint parallel to
    // the direction leaves both side and up zero.
    side = math::Cross(up, direction);
    side.Normalize();
    up = math::Cross(direction, side);
    up.Normalize();
    UpdateMatrices();
}

void AbstractCamera::SetProjection(const math::Vec2& newRange, float newFieldOfView, float newAspect)
{
    projection.SetIdentity();
    fieldOfView = newFieldOfView;
    aspect = newAspect;
    range = newRange;
    UpdateMatrices();
}

bool AbstractCamera::Clear(bool target, bool depth, bool stencil)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics) {
        LOG_MSG(util::MSG_ERROR, "abstract_camera") << "No renderer to clear";
        return false;
    }
    graphics->Clear(clearColour, 1.0f, 0, target, depth, stencil);
    return true;
}

void AbstractCamera::SetController(std::unique_ptr<CamController> controller)
{
    controller_ = std::move(controller);
}

void AbstractCamera::UpdateMatrices()
{
    for (math::Matrix4& m : derived)
        m.SetIdentity();
    frustum.SetClipVolume();
}

} // namespace camera
