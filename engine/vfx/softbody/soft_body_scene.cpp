/*
 * Connects the background's soft-body element to the simulation through an adapter that forwards
 * its calls to one owned SFXSoftbody. The installed maker builds a new adapter for each Create
 * call, and the caller owns the result.
 */
#include "engine/vfx/softbody/soft_body_scene.h"

#include "engine/vfx/softbody/soft_body.h"

namespace vfx {

namespace {

// Hands the element's position, colour and blending to the body before
// each draw.
class SceneSoftbody : public background::SoftbodyBody {
public:
    bool Load(const std::string& file) override { return body_.Load(file, true); }
    void Update(float dt) override { body_.Update(dt); }
    void Draw(const math::Vec2& view, float zoom) override
    {
        body_.position = position;
        body_.colour = colour;
        body_.additive = additive;
        body_.Render(view, zoom);
    }
    void DrawDebug(const math::Vec2& view, float zoom) override
    {
        // Colour and blending are not copied here, so body_ keeps those of the last Draw.
        body_.position = position;
        body_.RenderDebug(view, zoom);
    }
    void Click() override { body_.StartClickForces(); }
    void ReloadImage() override { body_.sprite.ReloadImage(); }
    math::Vec2 GetSize() const override { return body_.size; }
    float GetRotation() const override { return body_.tilt; }

private:
    SFXSoftbody body_{true};
};

} // namespace

std::unique_ptr<background::SoftbodyBody> SoftbodySceneMaker::Create() { return std::make_unique<SceneSoftbody>(); }

void InstallSoftbodyScenes()
{
    // A static maker lives until the program exits, so the pointer handed to Install stays valid
    // after this returns.
    static SoftbodySceneMaker maker;
    background::SoftbodyMaker::Install(&maker);
}

void UninstallSoftbodyScenes() { background::SoftbodyMaker::Install(nullptr); }

} // namespace vfx
