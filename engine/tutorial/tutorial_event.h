#pragma once
// A tutorial step: the running form of one record of the tutorial data. It
// waits until its firing conditions hold (checked every PollInterval
// seconds, every frame without one), then fires: runs the record's action,
// tells the step-fired listeners and shows what its kind shows. It is done
// at once, after the player answers, or when its end conditions hold,
// depending on its kind. While its conditions fail, RepeatInterval seconds
// send the runner to the record's Repeat, or, without one, begin the step
// again.
//
// Steps are made by the record's Type through the step factory, which
// knows "default", "wait", "prompt" and "starter" from its first use; other
// layers add their kinds by key. The runner (tutorial.h) owns the steps.
// Main thread only.
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "engine/tutorial/tutorial_data.h"

namespace tutorial {

class Tutorial;

class TutorialEvent {
public:
    using Factory = num::MetaFactory2<TutorialEvent, Tutorial*, TutorialInfo*>;

    // The kinds by Type; the four engine kinds are there from the first use.
    static Factory& GetFactory();
    // A new step of the type, owned by the caller; null for an unknown type.
    static TutorialEvent* Create(const std::string& type, Tutorial* tutorial, TutorialInfo* record);

    // The "wait" kind: fires, then is done once its end conditions hold.
    TutorialEvent(Tutorial* tutorial, TutorialInfo* record);
    virtual ~TutorialEvent() = default;
    TutorialEvent(const TutorialEvent&) = delete;
    TutorialEvent& operator=(const TutorialEvent&) = delete;

    // Every prerequisite passes (an unknown condition passes); none: true.
    virtual bool CheckPrerequisites();
    // Every firing condition passes (an unknown condition passes); none: true.
    virtual bool CheckConditions();
    // Every end condition passes (an unknown condition fails); none: false.
    virtual bool CheckEndConditions();
    // A held step is not begun and does not update itself.
    virtual bool IsHeld() { return false; }
    virtual bool AllowsInterrupt() { return true; }
    virtual void Update(float dt);
    // Begun, not fired; tells the step-begun listeners.
    virtual void Begin();
    // The runner removes the step before it is done.
    virtual void Cancel() {}
    // Fired; runs the record's action when it names one; tells the
    // step-fired listeners.
    virtual void Fire();
    virtual void Render(const math::Vec2& /*offset*/, float /*alpha*/) {}
    virtual void RenderOverlay(const math::Vec2& /*offset*/, float /*alpha*/) {}
    // The step's state as lines of text on the screen.
    virtual void DebugDump(const math::Vec2& offset, float alpha);

    Tutorial* GetTutorial() const { return tutorial; }
    TutorialInfo* GetInfo() const { return record; }
    bool IsDone() const { return done; }
    bool HasBegun() const { return begun; }
    bool HasFired() const { return fired; }

protected:
    Tutorial* tutorial;
    TutorialInfo* record;
    math::Counter pollTimer;
    math::Counter repeatTimer;
    bool done = false;
    bool begun = false;
    bool fired = false;

private:
    bool AllPass(const TutorialConditionList& conditions, bool fallback);

    TutorialRecordHold hold_; // the record stays while the step points at it
};

} // namespace tutorial
