#pragma once
// "inkblot": ink blots spread from the scene being left into the room
// entered, optionally with particles along their edges. The outgoing half
// ends at once; the incoming half captures the whole scene (still the old
// room) when it starts and shows the new room through the blots. Games
// derive their own inkblot transitions and override the blot queries.
#include <memory>
#include <string>
#include <vector>

#include "engine/vfx/splash/splash.h"
#include "hom/items/hom_object_edge.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace part2d {
class Part2DSystem;
}

namespace hom {

class HOMRoomTransitionInkblot;

// The old scene as picture A, the room entered as picture B.
class HOMRoomTransitionSplash : public vfx::VFXSplash {
public:
    struct EdgeEffect {
        std::unique_ptr<HOMObjectEdge> outline;
        part2d::Part2DSystem* particles = nullptr; // from the particle cache
        vfx::VFXSplashPrimitive* primitive = nullptr;
        math::Vec2 halfSize;
    };

    HOMRoomTransitionSplash(uint32_t width, uint32_t height, HOMRoomTransitionInkblot* owner);
    ~HOMRoomTransitionSplash() override;

    // Captures the owner's whole scene into the old-scene picture, kept in
    // memory too so that a lost device does not lose it.
    void Setup();
    // Particles of "effects/" + effect + ".p2d" thrown along the outline of
    // the picture as the primitive grows; nothing when either cannot load.
    void AttachEdgeEffect(vfx::VFXSplashPrimitive* primitive, const std::string& effect, const std::string& picture);

    void Render(const math::Vec2& position, float scale) override;
    void Update(float dt) override;
    bool IsReady() const override;
    void RenderPictureA() override;
    void RenderPictureB() override;
    // The room entered is drawn with all its draws, which may write alpha.
    bool PictureBKeepsAlpha() const override { return false; }

    HOMRoomTransitionInkblot* owner;
    RoomCapture oldScene;
    std::vector<EdgeEffect> edgeEffects;
};

class HOMRoomTransitionInkblot : public HOMRoomTransition {
public:
    using HOMRoomTransition::HOMRoomTransition;

    bool AllowsRoomTick() const override { return false; }
    bool RendersSceneUnder() const override { return oldSceneAlpha < 1.0f; }
    float GetSpeedUp() const override { return -1.0f; }
    void Tick(float dt) override;
    void OnFromCompleted() override;
    void Render() override;

    virtual void OnOldSceneDrawn() {}
    virtual void OnNewSceneDrawn() {}
    virtual void CreateSplash();
    virtual void AddBlots();
    // The blot's picture; empty keeps the primitive's own.
    virtual std::string GetBlotImage() const { return ""; }
    virtual std::string GetBlotKind() const { return "inkblot"; }
    virtual int GetBlotCount() const { return 3; }
    // The scale range (from, to) each blot grows through.
    virtual math::Vec2 GetBlotScale() const { return {1.0f, 1.0f}; }
    // The range (min, max) each blot's growth time is drawn from.
    virtual math::Vec2 GetBlotTime() const { return {1.0f, 1.0f}; }
    virtual math::Vec2 GetBlotPosition(int index) const;

    // The opacity of the old scene inside the splash.
    float oldSceneAlpha = 1.0f;
    std::unique_ptr<HOMRoomTransitionSplash> splash;
};

} // namespace hom
