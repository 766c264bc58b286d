#pragma once
// The engine's tutorial step kinds besides "wait" (the plain step):
//
//   "default"  done as soon as it fires
//   "prompt"   fires, then shows the record's Message in the prompt box
//              (the record's Name as its title) until OK is pressed
//   "starter"  asks the record's Message as a yes/no question instead of
//              firing: yes fires the step and accepts the tutorial, no
//              declines it
//
// A prompt or question without a Message is done at once. A step that goes
// away while its box is still open takes its answer with it, so a late
// press of the box's button calls nothing; a prompt also closes its box.
// Main thread only.
#include <cstdint>

#include "engine/tutorial/tutorial_event.h"

namespace ui {
class UIWidget;
}

namespace tutorial {

// The base of the step kinds that show something once they fire and are
// done when it is gone (the hidden-object layer's messages and dialogs).
class TutorialGenMessage : public TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;

protected:
    // The base update; then, for a step that had fired before this update
    // and has shown its thing, the first update that sees it showing marks
    // it seen, and a later one that no longer does marks the step done.
    template <typename Showing> void UpdateShown(float dt, bool shown, bool& seen, const Showing& showing)
    {
        const bool hadBegun = begun, hadFired = fired;
        TutorialEvent::Update(dt);
        if (!hadBegun || !hadFired || done || !fired || !shown)
            return;
        if (!seen)
            seen = showing();
        else
            done = !showing();
    }
};

class TutorialEventDefault : public TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    void Fire() override;
};

class TutorialPrompt : public TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    ~TutorialPrompt() override;
    void Fire() override;

private:
    static void OnOk(void* self, int32_t event, ui::UIWidget* widget);

    bool asked_ = false;
};

class TutorialStarter : public TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    ~TutorialStarter() override;
    void Fire() override;

private:
    static void OnYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnNo(void* self, int32_t event, ui::UIWidget* widget);

    bool asked_ = false;
};

// Adds the four engine kinds to the factory, each only where its key is free.
void RegisterEngineEventKinds(TutorialEvent::Factory& factory);

} // namespace tutorial
