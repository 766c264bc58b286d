#pragma once
// The soft-body visual: a picture on a spring grid read from a soft-body
// file, its top-left corner at the object's position, settled from the
// soft-body cache when it can be.
#include <memory>
#include <string>

#include "engine/cutscene/video/video_vis.h"

namespace vfx {
class SFXSoftbody;
}

namespace cutscene {

class VideoVisSoftbody : public VideoVisBase {
public:
    explicit VideoVisSoftbody(VidObjBase* object);
    ~VideoVisSoftbody() override;

    void Render(const math::Vec2& position, float scale) override;
    // A white box over the body's extent, then the body's own debug drawing.
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Update(float dt) override;
    // A new body from the file; the object takes its size.
    void Load(const std::string& resource) override;
    // The picture's texture goes until it is drawn again.
    void Flush() override;
    bool HitTest(const math::Vec2& point) override;
    bool HasHitShape() override { return body != nullptr; }

    std::unique_ptr<vfx::SFXSoftbody> body;

private:
    // The object's state on the body for a drawing.
    void Apply();
};

} // namespace cutscene
