/*
 * Wraps the renderer's scene calls for one frame, in the order Begin, drawing, End, Present. Each
 * step looks the renderer up again and returns false without one, so no pointer to it is kept
 * between calls.
 */
#include "engine/camera/fb_camera.h"

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace camera {

namespace {

// Logs the step that was attempted when there is no renderer; the caller still has to test for
// null.
Graphics* Renderer(const char* what)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        LOG_MSG(util::MSG_ERROR, "fb_camera") << "No renderer to " << what;
    return graphics;
}

} // namespace

FbCamera::FbCamera(const math::Vector3D& eye, const math::Vector3D& target, const math::Vector3D& up,
                   float fieldOfView, float aspect, const math::Vec2& range)
    : AbstractCamera(eye, target, up, fieldOfView, aspect, range)
{
    const math::ScreenMetrics& metrics = math::GetScreenMetrics();
    screenWidth = static_cast<int32_t>(metrics.width);
    screenHeight = static_cast<int32_t>(metrics.height);
    // Runs after the base constructor, so the screen's ratio is set last, not `aspect`: 1024 by
    // 768 gives about 1.33.
    SetProjection(range, fieldOfView, static_cast<float>(metrics.width) / static_cast<float>(metrics.height));
}

bool FbCamera::Begin(bool clear)
{
    Graphics* graphics = Renderer("begin a frame on");
    if (!graphics || !graphics->BeginScene())
        return false;
    graphics->SetTransform(kTransformView, view);
    graphics->SetTransform(kTransformProjection, projection);
    Clear(clear, clear, clear);
    return true;
}

bool FbCamera::End()
{
    Graphics* graphics = Renderer("end a frame on");
    if (!graphics)
        return false;
    graphics->EndScene();
    return true;
}

bool FbCamera::Present()
{
    Graphics* graphics = Renderer("present");
    return graphics && graphics->Present();
}

} // namespace camera
