#pragma once
// The base of the in-game minigame editors, which a kind opens from its
// OpenEditor: the minigame ticks and draws it and deletes it once it
// reports itself finished. An editor kind listens to the keyboard and the
// mouse itself.
#include "engine/math/vector.h"

namespace hom {

class HOMMinigameBase;

class HOMMinigameEditorBase {
public:
    explicit HOMMinigameEditorBase(HOMMinigameBase* edited) : minigame(edited) {}
    virtual ~HOMMinigameEditorBase() = default;
    HOMMinigameEditorBase(const HOMMinigameEditorBase&) = delete;
    HOMMinigameEditorBase& operator=(const HOMMinigameEditorBase&) = delete;

    virtual void Tick(float /*dt*/) {}
    virtual void Render(const math::Vec2& /*offset*/, float /*scale*/) {}
    // Stops listening; the minigame deletes it afterwards.
    virtual void Deactivate() { active = false; }

    HOMMinigameBase* minigame;
    bool active = true;
    bool finished = false;
};

} // namespace hom
