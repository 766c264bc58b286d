#pragma once
// One simulated picture of an ambient environment: spawned by it, moved by
// its own physics step under the environment's wind, gravity and friction
// and the forces of its mover, behaviours and the pushes of others, turned
// toward the direction of those forces, and drawn by the environment item
// it belongs to. The environment owns it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/environment/hom_env_force_sum.h"
#include "hom/environment/hom_env_interfaces.h"

namespace hom {

class HOMEnvCritterItem;

class HOMEnvCritter {
public:
    HOMEnvCritter(HOMEnvironment* environment, HOMEnvCritterItem* item);
    HOMEnvCritter(const HOMEnvCritter&) = delete;
    HOMEnvCritter& operator=(const HOMEnvCritter&) = delete;

    virtual ~HOMEnvCritter();
    // Takes the kind's mover and behaviours (unknown keys are skipped).
    virtual void Spawn(const EnvCritterInfo* kind, const math::Vec2& at);
    // Its item forgets it.
    virtual void Remove();
    virtual void Tick(float dt, const math::Vec2& wind, float gravity, float friction);
    virtual void TickAnimation(float dt) = 0;
    virtual void Render(const math::Vec2& offset, float scale) = 0;
    // Within twice its radius of the environment's area.
    virtual bool IsOnScreen();

    HOMEnvironment* environment;
    HOMEnvCritterItem* item;
    const EnvCritterInfo* info = nullptr;
    std::unique_ptr<HOMEnvCritterMover> mover;
    HOMEnvForceSum pushes;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 velocity{0.0f, 0.0f};
    math::Rotator heading{0.0f, 0.0f, 180.0f, 0};
    float radius = 0.0f;
    uint32_t tint = 0xFFFFFFFFu;
    std::vector<std::unique_ptr<HOMEnvCritterBehavior>> behaviours;
    uint8_t dead = 0;
    uint8_t firstStep = 1;

protected:
    bool IsWithinArea(float margin) const;
};

class HOMEnvCritterSprite : public HOMEnvCritter {
public:
    using HOMEnvCritter::HOMEnvCritter;
    // One of the kind's pictures at random; dead without one that loads.
    void Spawn(const EnvCritterInfo* kind, const math::Vec2& at) override;
    void TickAnimation(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    // The radius is half the picture's diagonal.
    virtual bool LoadImage(const std::string& name);

    ui::UISprite sprite;
    math::Vec2 drawOffset{0.0f, 0.0f};
};

// A picture taller than wide collides with its square head and is drawn
// hanging below it, and counts as on screen by its whole length.
class HOMEnvCritterSpriteTail : public HOMEnvCritterSprite {
public:
    using HOMEnvCritterSprite::HOMEnvCritterSprite;
    bool IsOnScreen() override;
    bool LoadImage(const std::string& name) override;

    float fullRadius = 0.0f;
};

// Critter kinds by key; unknown keys give the "default" kind.
class HOMEnvCritterFactory {
public:
    using Create = HOMEnvCritter* (*)(HOMEnvironment* environment, HOMEnvCritterItem* item);
    static HOMEnvCritterFactory& Get();
    HOMEnvCritter* Make(const std::string& key, HOMEnvironment* environment, HOMEnvCritterItem* item) const;

private:
    HOMEnvCritterFactory();
    struct Entry {
        Create create;
    };
    num::NamedSet<Entry*> kinds_{true, true, false};
};

} // namespace hom
