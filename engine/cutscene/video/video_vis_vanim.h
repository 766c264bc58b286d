#pragma once
// The vertex-animation visual: one animation of the vertex-animation set,
// placed at the object, scaled, turned and mirrored with it.
#include <string>

#include "engine/bones/vanim.h"
#include "engine/cutscene/video/video_vis.h"

namespace cutscene {

class VideoVisVAnim : public VideoVisBase {
public:
    explicit VideoVisVAnim(VidObjBase* object) : VideoVisBase(object) {}

    void Render(const math::Vec2& position, float scale) override;
    // The boxes its pieces covered at the last drawing.
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Update(float dt) override;
    void Load(const std::string& resource) override;
    void ResetAnimation() override { anim.ResetTime(); }
    void Flush() override { anim.ReloadImages(); }
    // The animation at that many seconds, at its speed (wrapped when it loops).
    void SetAnimTime(float seconds) override;
    bool HitTest(const math::Vec2& point) override { return anim.HitTest(point) != nullptr; }
    bool HasHitShape() override { return anim.GetAnimation() != nullptr; }

    bones::VAnim anim;

private:
    // The object's state on the animation for a drawing.
    void Apply(float rotation);
};

} // namespace cutscene
