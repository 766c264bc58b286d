#pragma once
// The members of an animated flock (hom_item_animsprite.h): each wanders
// from waypoint to waypoint of its item's layout, idles there for a while,
// turns, bobs, leaves fading trails and may ripple the room's water. A
// member is a sprite (drawn with a ui::UISprite, its position its centre)
// or a skeletal figure (a bones::Biped, its position its feet). An
// optional behaviour, made by key, changes how it idles, moves or picks
// its targets. Positions are room coordinates. Main thread only.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bones/biped.h"
#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace hom {

class HOMAnimSpriteBehaviour;
class HOMItemAnimSprite;
struct AnimSpriteInfo;

// A faded copy of a moving member, left where it was.
struct AnimSpriteTrail {
    math::Vec2 position{0.0f, 0.0f};
    math::Counter life;
    float animTime = 0.0f;
    bool facingLeft = false;
};

class HOMAnimSpriteObj {
public:
    // The behaviour of the settings' key, when the factory knows it.
    HOMAnimSpriteObj(HOMItemAnimSprite* item, const AnimSpriteInfo* info);
    virtual ~HOMAnimSpriteObj();
    HOMAnimSpriteObj(const HOMAnimSpriteObj&) = delete;
    HOMAnimSpriteObj& operator=(const HOMAnimSpriteObj&) = delete;

    // Stands the member on the point with one of the item's images.
    virtual void Spawn(const math::Vec2& point) = 0;
    // The straight leg toward the target, turning, bobbing, trails, idling.
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& offset, float scale);
    // Boxes round the member and its target while the pointer is near.
    virtual void RenderDebug(const math::Vec2& offset, float scale);
    virtual bool HitTest(const math::Vec2& point) = 0;
    virtual float GetAnimTime() = 0;
    virtual void SetAnimTime(float time) = 0;
    // Counts the idle time down; when it runs out a new leg begins.
    virtual void TickIdle(float dt);
    // Ripples the room's water: strongly when setting off, gently on arrival.
    virtual void DisturbWater(const math::Vec2& point, bool settingOff);
    // colour: packed ARGB.
    virtual void Draw(const math::Vec2& screenPoint, float scale, bool mirrored, bool additive, uint32_t colour) = 0;
    // The moving picture, else the standing one.
    virtual void SetAnimation(bool moving) = 0;

    // Turns toward the angle (at once with snap); without CanRotate the
    // member stays upright.
    void SetAngle(float angle, bool snap);
    // A fresh idle time, from a tenth of IdleTime to IdleTime.
    float RandomIdleTime() const;
    // The least squared side: a target nearer than that is where the member
    // stands already.
    float NearSquared() const { return std::min(size.x * size.x, size.y * size.y); }

    HOMItemAnimSprite* item;
    const AnimSpriteInfo* info;
    std::string imageName;
    math::Counter trailTimer;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    math::Vec2 target{0.0f, 0.0f};
    math::Rotator rotation;
    // Above 0 while idling, below 0 while travelling.
    float idleTimer = 0.0f;
    HOMAnimSpriteBehaviour* behaviour = nullptr; // owned
    std::vector<AnimSpriteTrail> trails;
    float bobOffset = 0.0f;
    float bobPhase = 0.0f;
    bool facingLeft = false;

protected:
    // What both kinds do first when they spawn.
    void SpawnOn(const math::Vec2& point);
};

class HOMAnimSprite : public HOMAnimSpriteObj {
public:
    using HOMAnimSpriteObj::HOMAnimSpriteObj;

    void Spawn(const math::Vec2& point) override;
    void Tick(float dt) override;
    // The box centred on the position.
    bool HitTest(const math::Vec2& point) override;
    float GetAnimTime() override { return sprite.GetAnimTime(); }
    void SetAnimTime(float time) override;
    void Draw(const math::Vec2& screenPoint, float scale, bool mirrored, bool additive, uint32_t colour) override;
    void SetAnimation(bool moving) override;

    ui::UISprite sprite;
};

class HOMAnimBiped : public HOMAnimSpriteObj {
public:
    using HOMAnimSpriteObj::HOMAnimSpriteObj;

    void Spawn(const math::Vec2& point) override;
    void Tick(float dt) override;
    // The box standing on the position.
    bool HitTest(const math::Vec2& point) override;
    float GetAnimTime() override { return biped.GetTime(); }
    void SetAnimTime(float time) override { biped.SetTime(time); }
    void Draw(const math::Vec2& screenPoint, float scale, bool mirrored, bool additive, uint32_t colour) override;
    void SetAnimation(bool moving) override;

    bones::Biped biped;
    bool firstAnimation = true;
};

} // namespace hom
