#pragma once
// The tutorial of one hidden-object game state: the engine's tutorial
// runner with the highlight effect, the input filters of the current step
// (white and black lists) and the progress kept in the current profile.
// The game state owns it through its tutorial slot and ticks it every
// frame; the room's input checks, the hint actions and the message overlay
// reach it through Current(). A game derives from it for CreateFX (its
// highlight effect) and OnAccepted. Main thread only.
#include <memory>
#include <string>

#include "engine/tutorial/tutorial.h"
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMGameState;
class HOMTutorialFXBase;

class HOMTutorial : public tutorial::Tutorial, public StateTutorial {
public:
    // The tutorial of the game state that owns it; made current.
    static HOMTutorial* Current();

    explicit HOMTutorial(HOMGameState* state);
    ~HOMTutorial() override;

    // --- The runner ---------------------------------------------------------------
    void Start(const std::string& name) override;
    // Waits while the state changes room, overlays animate or an item flies.
    void Update(float dt) override;
    // Nothing armed stays in the state's trigger and the profile forgets
    // this state's tutorial; finished.
    void Decline() override;
    void Abort() override;
    void Render(const math::Vec2& offset, float alpha) override;
    bool PausesGame() override;
    void OnEventFinished(tutorial::TutorialEvent* step) override;
    // Whether the current step lets the player use the named thing: its
    // white list holds it, else its black list does not.
    virtual bool IsNameAllowed(const std::string& name);
    // The highlight effect; none in the framework.
    virtual HOMTutorialFXBase* CreateFX() { return nullptr; }

    // Refused by the top interrupt step's or the current step's lists.
    bool IsAllowed(const std::string& name);

    // --- The game state's slot ----------------------------------------------------
    Step Tick(float dt) override;
    // The first pass (the highlight) under the interface; the overlay and
    // debug passes over it.
    void RenderUnderUI() override;
    void Render(bool debug) override;
    tutorial::Tutorial* GetRunner() override { return this; }

    HOMGameState* GetState() const { return state_; }
    HOMTutorialFXBase* GetFX() const { return fx_.get(); }

private:
    // The game state's trigger forgets its records and the profile this state.
    void Forget();

    HOMGameState* state_;
    std::unique_ptr<HOMTutorialFXBase> fx_;
};

} // namespace hom
