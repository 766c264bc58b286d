#pragma once
// What a minigame asks of the effect that plays after a win (or after a
// round that is not the last): started, ticked, finished on request, reset
// and drawn by the minigame that owns it. An effect stays active from its
// start until it is reset, also after it finished. The effect kinds and
// their factory are reached through MinigameLinks::CreateEndEffect.
#include "engine/math/vector.h"

namespace hom {

class HOMMinigameBase;

class HOMMinigameEndDelay {
public:
    explicit HOMMinigameEndDelay(HOMMinigameBase* owner) : minigame(owner) {}
    virtual ~HOMMinigameEndDelay() = default;
    HOMMinigameEndDelay(const HOMMinigameEndDelay&) = delete;
    HOMMinigameEndDelay& operator=(const HOMMinigameEndDelay&) = delete;

    virtual bool HasVisuals() { return true; }
    virtual void Start() = 0;
    virtual void Reset()
    {
        active = false;
        finished = false;
    }
    // With force the effect ends now; the answer is whether it has ended.
    virtual bool Finish(bool force) = 0;
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual void RenderTop(const math::Vec2& /*offset*/, float /*scale*/) {}

    // The same draws, leaving the target's alpha channel alone.
    void RenderColourOnly(const math::Vec2& offset, float scale);
    void RenderTopColourOnly(const math::Vec2& offset, float scale);

    HOMMinigameBase* minigame;
    bool active = false;
    bool finished = false;
};

} // namespace hom
