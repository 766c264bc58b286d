#pragma once
// The effects a minigame plays after a win or a round: a plain wait
// ("default"), a particle grid set from an effect file ("graphfx"), a
// cutscene video ("video") and the animation of a video or biped item of
// the minigame's room ("animobj"). Each is made by the end-effect factory
// from the row's text, with the text between the brackets as its params.
// The visual kinds keep re-checking their end while the minigame ticks
// them, so a finished one fires EndEffectFinished on every tick.
#include <memory>
#include <string>

#include "hom/minigames/hom_minigame_enddelay.h"

namespace gameflow {
class CutsceneVideo;
}
namespace vfx {
class VFXGridSet;
}

namespace hom {

class HOMItem;

// What every kind shares: the params, the wait and the click-to-continue
// message.
class HOMMinigameEndDelayKind : public HOMMinigameEndDelay {
public:
    explicit HOMMinigameEndDelayKind(HOMMinigameBase* owner);

    std::string params;
    float duration;
    float remaining;
    bool ticksCounter = false;

protected:
    // Renews the click-to-continue message, or clears it once finished.
    void Update();
    // Fires EndEffectFinished while finished.
    void OnFinished();
    // Logs the missing params at the bad-data level and finishes at once;
    // false then.
    bool RequireParams(const char* what);
};

class HOMMinigameEndDefault : public HOMMinigameEndDelayKind {
public:
    explicit HOMMinigameEndDefault(HOMMinigameBase* owner);
    bool HasVisuals() override { return false; }
    void Start() override;
    void Reset() override;
    bool Finish(bool force) override;
    void Tick(float dt) override;
};

class HOMMinigameEndGraphFX : public HOMMinigameEndDelayKind {
public:
    explicit HOMMinigameEndGraphFX(HOMMinigameBase* owner);
    ~HOMMinigameEndGraphFX() override;
    void Start() override;
    void Reset() override;
    bool Finish(bool force) override;
    void Tick(float dt) override;
    void RenderTop(const math::Vec2& offset, float scale) override;

    std::unique_ptr<vfx::VFXGridSet> grids;
    bool forced = false;
};

class HOMMinigameEndVideoFX : public HOMMinigameEndDelayKind {
public:
    using HOMMinigameEndDelayKind::HOMMinigameEndDelayKind;
    void Start() override;
    void Reset() override;
    bool Finish(bool force) override;
    void Tick(float dt) override;
    void RenderTop(const math::Vec2& offset, float scale) override;

    // The video cache's (not owned).
    gameflow::CutsceneVideo* video = nullptr;
    bool forced = false;

private:
    bool AtEnd() const;
};

class HOMMinigameEndAnimObjFX : public HOMMinigameEndDelayKind {
public:
    using HOMMinigameEndDelayKind::HOMMinigameEndDelayKind;
    void Start() override;
    void Reset() override;
    bool Finish(bool force) override;
    void Tick(float dt) override;

    HOMItem* item = nullptr;
    bool forced = false;
    bool animationEnded = false;

private:
    // False unless the item is a video or biped item.
    bool RestartAnimation();
    void AdvanceAnimation(float dt);
};

} // namespace hom
