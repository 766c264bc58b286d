#pragma once
// The particle-system visual: a ready copy of a .p2d system from the
// particle system cache, emitting over the object's box while the object
// is visible, and moving its particles on whether or not it is.
#include <string>

#include "engine/cutscene/video/video_vis.h"

namespace part2d {
class Part2DSystem;
}

namespace cutscene {

class VideoVisP2D : public VideoVisBase {
public:
    explicit VideoVisP2D(VidObjBase* object) : VideoVisBase(object) {}
    // Gives the system back to the cache.
    ~VideoVisP2D() override;

    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2& /*position*/, float /*scale*/) override {}
    // Tints, advances and, while the object is visible, emits over its box,
    // which becomes the drawn box.
    bool Update(float dt) override;
    void Load(const std::string& resource) override;
    // Kills every particle.
    void Renew() override;
    bool HitTest(const math::Vec2& point) override { return BoxContains(point); }
    bool HasHitShape() override { return true; }

    part2d::Part2DSystem* system = nullptr; // the cache's, held until released

private:
    void ReleaseSystem();
};

} // namespace cutscene
