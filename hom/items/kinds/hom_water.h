#pragma once
// The water surface of a room: a rippling, refracting water effect set up
// from one row of the water table, or, where the renderer has no render
// targets, the row's surface picture laid faintly over the screen. The
// room's water effect makes one, captures the items behind the water into
// it every frame and draws it; items ripple it at points, and idle ripples
// may come by themselves at random places and times. Positions are room
// coordinates (screen fractions at view (0, 0)). Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {
class VFXWater;
}

namespace hom {

class HOMItem;
class HOMRoom;
struct WaterInfo;

class HOMWater {
public:
    // The row of the name, else "old_style"; without either the surface
    // draws nothing and never ripples.
    HOMWater(HOMRoom* room, const std::string& name);
    virtual ~HOMWater();
    HOMWater(const HOMWater&) = delete;
    HOMWater& operator=(const HOMWater&) = delete;

    // The following draws go into the water's capture, until EndCapture.
    // False without render targets or effect.
    virtual bool BeginCapture();
    virtual void EndCapture();
    virtual void Render(const math::Vec2& offset, float scale);
    virtual void Update(float dt);

    // The effect exists with everything it draws with.
    bool IsReady() const;
    // A drop at the point, strong when pressed; with checkCover none where
    // an item in front of the water covers the point.
    void Ripple(bool pressed, const math::Vec2& point, bool checkCover);

    // The water surface made last for the room; null without one.
    static HOMWater* FindForRoom(const HOMRoom* room);

    HOMRoom* room;
    vfx::VFXWater* effect = nullptr; // owned
    const WaterInfo* info = nullptr;
    // Items of this layer and above lie behind the water.
    int32_t waterLayer = 0;
    math::Counter rippleTimer;
    ui::UISprite fallback;
    // The renderer has render targets (asked once).
    bool effects = false;
    bool capturing = false;

private:
    // Whether the room's topmost item at the point lies in front of the water.
    bool IsCovered(const math::Vec2& point) const;
    void RestartRippleTimer();
};

} // namespace hom
