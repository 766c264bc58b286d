#pragma once
// The tutorial trigger of a hidden-object game state: a record fires while
// no cutscene bars show and no overlay animates, its keywords hold and its
// flags allow it ("nopopup": no popup or overlay open; "nodialog": no dialog
// or interaction overlay). It starts a tutorial in the state, or, for a
// TriggerBranch record, an interrupt step of the running one, and sets the
// keyword Name + "_tutorial_triggered" so that it fires once per profile.
// The game state owns it through its trigger slot. Main thread only.
#include "engine/tutorial/tutorial_trigger.h"
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMGameState;

class HOMTutorialTrigger : public tutorial::TutorialTrigger, public StateTutorialTrigger {
public:
    static constexpr const char* kFiredSuffix = "_tutorial_triggered";

    explicit HOMTutorialTrigger(HOMGameState* state);

    bool CanFire() override;
    bool CanBranch() override;
    bool HasTutorial() override;
    bool Test(tutorial::TutorialInfo* record) override;
    bool Fire(tutorial::TutorialInfo* record) override;
    bool WasFired(tutorial::TutorialInfo* record) override;

    // Nothing stays armed: the state then drops the trigger.
    void DisarmAll() { disarmed_ = true; }

    // --- The game state's slot ------------------------------------------------
    void Start() override { Arm(); }
    void Stop() override { Reset(); }
    bool Tick(float dt) override { return !disarmed_ && Update(dt); }
    bool HasEntries() const override { return !disarmed_ && !GetArmed().empty(); }
    void RenderDebug() override { DebugDraw({0.0f, 0.0f}, 1.0f); }

private:
    HOMGameState* state_;
    bool disarmed_ = false;
};

} // namespace hom
