#pragma once
// "cubestart_l", "cubeend_l", "cubestart_r", "cubeend_r": the closing and
// the opening minigame turn like two faces of a cube. The opening one finds
// the closing one (or the other way round) and follows its clock, so both
// faces move and end together; the leader ends its follower.
#include <cstdint>

#include "hom/overlays/anim/hom_overlay_anim.h"

namespace hom {

class HOMMinigameBase;

class HOMCubeRotOverlayAnim : public HOMOverlayAnim {
public:
    static constexpr float kSeconds = 0.5f;

    HOMCubeRotOverlayAnim(HOMOverlay* animated, bool right, bool opens);
    ~HOMCubeRotOverlayAnim() override;
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;
    std::string GetName() const override { return "cube_rot"; }

    // The face's corners (top-left, top-right, bottom-right, bottom-left)
    // in screen fractions at the clock's progress.
    void GetCorners(math::Vec2 corners[4]) const;
    float Progress() const;

    HOMMinigameBase* minigame = nullptr;
    PooledImage image;
    math::Vec2 pos{0.0f, 0.0f};
    math::Vec2 size{1.0f, 1.0f};
    math::Vec2 uvMin{0.0f, 0.0f};
    math::Vec2 uvMax{1.0f, 1.0f};
    float depth = 0.2f;
    int32_t toRight;
    bool opening;
    bool closes;
    HOMCubeRotOverlayAnim* leader = nullptr;
    HOMCubeRotOverlayAnim* follower = nullptr;

private:
    void Pair();
    void Unlink();
};

} // namespace hom
